// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain screen shown while start-up waits for the resource service (in host mode the first
// start downloads its package): a bar filled by the progress the application reports, or one
// that sweeps while no figure is known. When start-up stops on a problem (the server cannot be
// reached, its answer is unusable, the main menu's form cannot be loaded) it shows what failed and
// offers 重试 and, where the built-in package can serve, 使用内置资源. It hides once the main menu
// shows. It lives beside the start-up procedures because it reads their state and their problem.
// Template properties: "bar" (path of the fill, a RectTransform stretched from the left), "text"
// (path of the label), and for problems "error" (label), "retry" and "builtin" (buttons).
#include <functional>

#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Button;
class Canvas;
class RectTransform;
class Label;
} // namespace Engine::UI

namespace Game::Procedure {
struct StartupProblem;
class IStartupRecovery;
} // namespace Game::Procedure

namespace Game::UI {

class LoadingScreen : public Engine::Scene::ComponentT<LoadingScreen> {
  public:
    // A fraction in [0, 1], or a negative value while the amount is unknown.
    using ProgressSource = std::function<float()>;
    static void SetProgressSource(ProgressSource source);

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

    float Shown() const { return m_shown; }

  protected:
    void Awake() override;
    void Update(float deltaTime) override;

  private:
    static Procedure::IStartupRecovery* CurrentRecovery();
    bool StartUpDone() const;
    void SetVisible(bool visible);
    void ShowProblem(const Procedure::StartupProblem* problem);
    void ShowProgress(float deltaTime);
    void Fill(float fraction, float offset);

    Engine::UI::RectTransform* bar = nullptr;
    Engine::UI::Label* text = nullptr;
    Engine::UI::Label* error = nullptr;
    Engine::UI::Button* retry = nullptr;
    Engine::UI::Button* builtin = nullptr;
    float m_sweep = 0.0f;
    float m_shown = 0.0f;
    float m_retryX = 0.0f;
};

} // namespace Game::UI
