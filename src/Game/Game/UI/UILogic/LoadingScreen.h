#pragma once
// The plain screen shown while start-up waits for the resource service (in host mode the first
// start downloads its package): a bar filled by the progress the application reports, or one
// that sweeps while no figure is known. It goes away for good once the main menu shows.
// Template properties: "bar" (path of the fill, a RectTransform stretched from the left) and
// "text" (path of the label).
#include <functional>

#include "Engine/Scene/Component.h"

namespace Engine::UI {
class RectTransform;
class Label;
} // namespace Engine::UI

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
    void Update(float deltaTime) override;

  private:
    bool StartUpDone() const;
    void Fill(float fraction, float offset);

    Engine::UI::RectTransform* bar = nullptr;
    Engine::UI::Label* text = nullptr;
    float m_sweep = 0.0f;
    float m_shown = 0.0f;
};

} // namespace Game::UI
