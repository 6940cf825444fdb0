// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A market row: the name, description and detail button of every list row, plus the price. Each
// row kind holds one order and offers one action on it, confirmed in a two-button dialog.
// Template property: "PriceText" (path below the row), besides those of BaseUIItem.
#include <cstdint>
#include <functional>
#include <string>

#include "Game/UI/UILogic/BaseUIItem.h"

namespace Game::GameFunction::Shop {
class AntOrder;
class BreedingBoxOrder;
} // namespace Game::GameFunction::Shop

namespace Game::UI {

class BaseOrderItem : public BaseUIItem {
  public:
    Engine::UI::Label* PriceText = nullptr;

    virtual std::int32_t SerialId() const = 0;

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

  protected:
    // Species name, "{0}后{1}工" and the price.
    void ShowAntOrder(const GameFunction::Shop::AntOrder& order);
    // Box type name, the number of boxes and the price.
    void ShowBreedingBoxOrder(const GameFunction::Shop::BreedingBoxOrder& order);
    // The action button of the row kind, wired once when the row first becomes active.
    void WireAction(Engine::UI::Button* button, std::function<void()> action);
    // A mode-2 dialog; `onConfirm` runs only on "确认".
    static void Confirm(const std::string& title, const std::string& content,
                        std::function<void()> onConfirm);
    // Coins of the player, or 0 without a purse.
    static std::int32_t Money();

  private:
    void ShowTexts(const std::string& name, const std::string& description, std::int32_t price);
};

} // namespace Game::UI
