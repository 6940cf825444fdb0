// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of the player's own breeding-box lots on the market, with its withdraw button.
// Template property: "DownOrderButton" (path below the row), besides those of BaseOrderItem.
#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/UI/UIForm/Shop/BaseOrderItem.h"

namespace Game::UI {

class MyBreedingBoxOrderItem : public Engine::Scene::ComponentT<MyBreedingBoxOrderItem, BaseOrderItem> {
  public:
    Engine::UI::Button* DownOrderButton = nullptr;

    void SetInfo(std::shared_ptr<GameFunction::Shop::BreedingBoxOrder> order);
    std::int32_t SerialId() const override;
    const std::shared_ptr<GameFunction::Shop::BreedingBoxOrder>& Order() const { return m_order; }
    void DownOrder();
    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

  protected:
    void Start() override;

  private:
    std::shared_ptr<GameFunction::Shop::BreedingBoxOrder> m_order;
};

} // namespace Game::UI
