// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Framework.h"

#include "Engine/Core/Log.h"
#include "Engine/Event/EventService.h"
#include "Engine/Framework/Entity/EntityComponent.h"
#include "Engine/Framework/Procedure/ProcedureManager.h"
#include "Engine/Framework/Resource/FileResourceManager.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/Sound/SoundComponent.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Storage/SettingStore.h"

namespace Engine::Framework {

// Builds the services, drives them each frame and winds them down. The initialisers follow the
// members' order in the class, because later services take references to earlier ones: the
// debugger to the base, the overlay to the debugger, forms and entities to the resources. A frame
// runs either through the steps of AttachTo or through PreUpdate and then Update. The store opens
// in the background just when a data folder is given.
Framework::Framework(::Engine::Scene::World& world, Options options)
    : m_world(world), m_base(std::make_unique<BaseComponent>()),
      m_sound(std::make_unique<Sound::SoundComponent>()),
      m_debugger(std::make_unique<DebuggerComponent>(*m_base)),
      m_overlay(std::make_unique<DebuggerOverlay>(world, *m_debugger)),
      m_event(std::make_unique<::Engine::Event::EventService>()),
      m_setting(std::make_unique<::Engine::Storage::SettingStore>(options.DataFolder)),
      m_resource(std::make_unique<Resource::ResourceComponent>()),
      m_ui(std::make_unique<UI::UIComponent>(world, *m_resource)),
      m_entity(std::make_unique<Entity::EntityComponent>(world, *m_resource)),
      m_procedure(std::make_unique<Procedure::ProcedureManager>()) {
    if (!options.PlainFilesProjectFolder.empty())
        m_resource->SetResourceManager(
            std::make_unique<Resource::FileResourceManager>(options.PlainFilesProjectFolder));
    if (!options.DataFolder.empty())
        m_settingOpening.emplace(*m_setting, "Framework: the settings store could not be opened: ");
    if (options.AddDefaultUIGroups) {
        m_ui->AddUIGroup("Default", DefaultGroupDepth);
        m_ui->AddUIGroup("Top", TopGroupDepth);
        m_ui->AddUIGroup("Dialog", DialogGroupDepth);
    }
    if (options.AddDefaultEntityGroups) {
        m_entity->AddEntityGroup("Floor");
        m_entity->AddEntityGroup("Furniture");
    }
}

// The body runs before the members are destroyed, so Shutdown still finds every service alive.
Framework::~Framework() {
    Shutdown();
}

::Engine::Storage::SettingStore& Framework::Setting() {
    // Without a data folder no opening was started, so the store is returned as it is, with
    // nothing to wait for.
    return m_settingOpening ? m_settingOpening->Wait() : *m_setting;
}

// The steps capture this framework, so it must outlive the loop's use of them. They do PreUpdate's
// work themselves; calling PreUpdate as well would count the frame and step the procedure twice.
void Framework::AttachTo(::Engine::Platform::FrameLoop& loop) {
    using ::Engine::Platform::FrameContext;
    using ::Engine::Platform::FramePhase;
    if (!loop.Headless()) {
        ::Engine::Platform::Window& window = loop.GetWindow();
        m_base->ConnectFullscreen({[&window] { return window.Fullscreen(); },
                                   [&window](bool on) {
                                       // The window can just toggle, so a request for the state it
                                       // already has must do nothing or it would flip the wrong
                                       // way.
                                       if (on != window.Fullscreen()) window.ToggleFullscreen();
                                   }});
    }
    loop.AddStep(FramePhase::Events, [this](FrameContext& ctx) {
        m_base->CountFrame(ctx.deltaTime);
        m_resource->Update();
        m_event->Update();
    });
    loop.AddStep(FramePhase::Procedure, [this](FrameContext& ctx) {
        m_procedure->Update(ctx.deltaTime, ctx.deltaTime);
        Update(ctx.deltaTime, ctx.deltaTime);
    });
    loop.AddStep(FramePhase::EndOfFrame, [this](FrameContext& ctx) {
        if (ctx.loop.PacedInRealTime()) ctx.loop.SetTargetFrameRate(m_base->FrameRate());
        // A quit already asked for this frame (the automation driver's failure) keeps its exit code.
        if (m_base->ShutdownRequested() && !ctx.loop.QuitRequested()) ctx.loop.RequestQuit(0);
    });
}

void Framework::PreUpdate(float elapseSeconds, float realElapseSeconds) {
    m_base->CountFrame(realElapseSeconds);
    m_resource->Update();
    m_event->Update();
    m_procedure->Update(elapseSeconds, realElapseSeconds);
}

// The overlay comes last, after forms and entities have done their work for the frame.
void Framework::Update(float elapseSeconds, float realElapseSeconds) {
    m_ui->Update(elapseSeconds, realElapseSeconds);
    m_entity->Update(elapseSeconds, realElapseSeconds);
    m_overlay->Refresh();
}

void Framework::Shutdown() {
    // An explicit call may be followed by the destructor's; the flag makes the second one do
    // nothing.
    if (m_shutDown) return;
    m_shutDown = true;
    m_procedure->Shutdown();
    m_ui->Shutdown();
    m_entity->Shutdown();
    // Cleared last, so events queued while the procedure, forms and entities were closing are
    // dropped too.
    m_event->ClearQueue();
}

} // namespace Engine::Framework
