// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another trader's breeding-box lot, with its buy button: too few coins are refused with a notice.
// Template property: "BuyButton" (path below the row), besides those of BaseOrderItem.
#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/UI/UIForm/Shop/BaseOrderItem.h"

namespace Game::UI {

class OtherBreedingBoxOrderItem : public Engine::Scene::ComponentT<OtherBreedingBoxOrderItem, BaseOrderItem> {
  public:
    Engine::UI::Button* BuyButton = nullptr;

    void SetInfo(std::shared_ptr<GameFunction::Shop::BreedingBoxOrder> order);
    std::int32_t SerialId() const override;
    const std::shared_ptr<GameFunction::Shop::BreedingBoxOrder>& Order() const { return m_order; }
    void BuyOrder();
    // Buys when the coins reach the price (equal is enough), else shows "购买失败".
    void TryBuy();
    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

  protected:
    void Start() override;

  private:
    static void Buy(const std::shared_ptr<GameFunction::Shop::BreedingBoxOrder>& order);

    std::shared_ptr<GameFunction::Shop::BreedingBoxOrder> m_order;
};

} // namespace Game::UI
