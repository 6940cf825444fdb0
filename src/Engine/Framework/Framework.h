// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application framework: owns every service the game reaches through GameEntry and runs
// their per-frame work at its place in the frame:
//   PreUpdate(dt, real)  after input: resource completions, event delivery, the procedure step
//   Update(dt, real)     with the component updates: forms' and entities' OnUpdate, and the
//                        console overlay (shown above everything while the console is active)
// The frame loop (or a test) calls both each frame. Services are torn down in the reverse order
// of their dependencies: procedures, forms and entities before the resource service and the world.
#include <filesystem>
#include <memory>
#include <optional>

#include "Engine/Framework/BaseComponent.h"
#include "Engine/Framework/DebuggerComponent.h"
#include "Engine/Framework/DebuggerOverlay.h"
#include "Engine/Storage/StoreOpening.h"

namespace Engine::Scene {
class World;
}
namespace Engine::Event {
class EventService;
}
namespace Engine::Storage {
class SettingStore;
}
namespace Engine::Platform {
class FrameLoop;
}

namespace Engine::Framework {

namespace Entity {
class EntityComponent;
}
namespace Procedure {
class ProcedureManager;
}
namespace Resource {
class ResourceComponent;
class IResourceManager;
} // namespace Resource
namespace UI {
class UIComponent;
}
namespace Sound {
class SoundComponent;
}

class Framework {
  public:
    struct Options {
        // Where settings.db lives (the player's data folder).
        std::filesystem::path DataFolder{};
        // When set, assets are read as plain files below this folder (it holds "Assets/"); the
        // start-up code sets the package manager otherwise.
        std::filesystem::path PlainFilesProjectFolder{};
        // The form groups the game opens into, with their depths (a higher depth draws on top).
        bool AddDefaultUIGroups = true;
        bool AddDefaultEntityGroups = true;
    };

    Framework(::Engine::Scene::World& world, Options options);
    ~Framework();
    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

    BaseComponent& Base() { return *m_base; }
    DebuggerComponent& Debugger() { return *m_debugger; }
    Entity::EntityComponent& Entity() { return *m_entity; }
    ::Engine::Event::EventService& Event() { return *m_event; }
    Procedure::ProcedureManager& Procedure() { return *m_procedure; }
    Resource::ResourceComponent& Resource() { return *m_resource; }
    // Opened on a thread from the constructor on (SQLite reads every entry then): the first call
    // waits for it, and logs when it could not be opened.
    ::Engine::Storage::SettingStore& Setting();
    UI::UIComponent& UI() { return *m_ui; }
    // Silent until the application opens it (see SoundComponent::Open).
    Sound::SoundComponent& Sound() { return *m_sound; }
    ::Engine::Scene::World& World() { return m_world; }
    DebuggerOverlay& Overlay() { return *m_overlay; }

    // Adds the framework's steps to a frame loop: PreUpdate's work at the Events and Procedure
    // phases, Update right after, the target frame rate and a requested quit at the end of the frame.
    void AttachTo(::Engine::Platform::FrameLoop& loop);

    void PreUpdate(float elapseSeconds, float realElapseSeconds);
    void Update(float elapseSeconds, float realElapseSeconds);
    // True once Base().Shutdown was asked for: the loop ends after this frame.
    bool QuitRequested() const { return m_base->ShutdownRequested(); }
    // Leaves the procedure, closes every form and hides every entity; the destructor calls it.
    void Shutdown();

    // The groups the game uses, with the depths that put dialogs over the head bar over the rest.
    static constexpr int DefaultGroupDepth = 0;
    static constexpr int TopGroupDepth = 1;
    static constexpr int DialogGroupDepth = 2;

  private:
    ::Engine::Scene::World& m_world;
    std::unique_ptr<BaseComponent> m_base;
    // Early, so it closes last: a form that plays while it closes still finds it.
    std::unique_ptr<Sound::SoundComponent> m_sound;
    std::unique_ptr<DebuggerComponent> m_debugger;
    std::unique_ptr<DebuggerOverlay> m_overlay;
    std::unique_ptr<::Engine::Event::EventService> m_event;
    std::unique_ptr<::Engine::Storage::SettingStore> m_setting;
    std::unique_ptr<Resource::ResourceComponent> m_resource;
    std::unique_ptr<UI::UIComponent> m_ui;
    std::unique_ptr<Entity::EntityComponent> m_entity;
    std::unique_ptr<Procedure::ProcedureManager> m_procedure;
    // Last, so that it is waited for (and a failure logged) before the store goes.
    std::optional<::Engine::Storage::StoreOpening<::Engine::Storage::SettingStore>> m_settingOpening;
    bool m_shutDown = false;
};

} // namespace Engine::Framework
