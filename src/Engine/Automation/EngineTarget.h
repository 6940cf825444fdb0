// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The automation target over the running engine: snapshots are built from the UI form groups
// ("Top", "Default", "Dialog" as roots) and the world's other root objects, with what the UI
// toolkit says of each object (shown, takes a pointer, rectangle, label text); input goes to the
// frame's input through the sink the frame loop gives; screenshots are read back from the
// renderer after the frame is drawn and before it is presented.
//
// World objects that take a pointer without being UI (furniture with a collider) are reported
// through the WorldPointer hook, which the game view wires to the camera and the 2D physics.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "Engine/Automation/AutomationTarget.h"
#include "Engine/Scene/Vector.h"

struct SDL_Renderer;

namespace Engine::Scene {
class World;
class GameObject;
} // namespace Engine::Scene
namespace Engine::Framework::UI {
class UIComponent;
}

namespace Engine::Automation {

class EngineTarget : public AutomationTarget {
  public:
    // Input for the frame about to run, in logical canvas coordinates (origin top-left, y down).
    struct InputSink {
        std::function<void(float x, float y)> TouchDown;
        std::function<void(float x, float y)> TouchMove;
        std::function<void(float x, float y)> TouchUp;
        std::function<void()> BackRelease;
        std::function<void()> WindowClose = nullptr;
        std::function<void(const std::string& name)> KeyPress = nullptr;
    };
    // Logical canvas coordinates of the object's centre.
    using PointerSpot = ::Engine::Scene::Vector2;
    using WorldPointer = std::function<std::optional<PointerSpot>(const ::Engine::Scene::GameObject&)>;
    using ScreenshotDone = std::function<void(bool ok, const std::string& error)>;
    // Writes the frame being drawn to a path once it is drawn, then reports (the frame loop's own).
    using ScreenshotRequester = std::function<void(const std::string& path, ScreenshotDone done)>;

    EngineTarget(::Engine::Scene::World& world, ::Engine::Framework::UI::UIComponent* ui, InputSink input);

    void SetWorldPointer(WorldPointer hook) { m_worldPointer = std::move(hook); }
    // Without one, the frame loop must call AfterRender itself.
    void SetScreenshotRequester(ScreenshotRequester requester) { m_requester = std::move(requester); }

    ViewForest Snapshot() override;
    bool Reaches(const ViewNode& node) override;
    void RevealRow(std::uint64_t list, std::size_t row) override;
    void PressTouch(float x, float y) override;
    void MoveTouch(float x, float y) override;
    void ReleaseTouch(float x, float y) override;
    void ReleaseBackKey() override;
    void PressKey(const std::string& name) override;
    void RequestWindowClose() override;
    void RequestScreenshot(const std::string& path) override;
    bool ScreenshotResult(std::string& error) override;

    // The frame loop calls this after drawing and before presenting.
    void AfterRender(SDL_Renderer* renderer);
    // Writes what the renderer holds now to a PNG file; false with a reason.
    static bool SaveRendererPNG(SDL_Renderer* renderer, const std::string& path, std::string& error);

  private:
    void Add(const ::Engine::Scene::GameObject& object, std::vector<ViewNode>& out, long long& order);

    ::Engine::Scene::World& m_world;
    ::Engine::Framework::UI::UIComponent* m_ui;
    InputSink m_input;
    WorldPointer m_worldPointer;
    ScreenshotRequester m_requester;
    std::unordered_map<std::uint64_t, long long> m_ranks; // UI draw ranks of the snapshot being built
    // The UI elements taking a pointer in the last snapshot, valid within its frame.
    std::unordered_map<std::uint64_t, const ::Engine::Scene::GameObject*> m_pointerNodes;
    // The long lists of the last snapshot.
    std::unordered_map<std::uint64_t, const ::Engine::Scene::GameObject*> m_virtualLists;
    std::string m_shotPath;
    bool m_shotPending = false;
    bool m_shotDone = false;
    std::string m_shotError;
};

} // namespace Engine::Automation
