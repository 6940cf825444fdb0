// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One colony of the warehouse: its species, "{queens}后{workers}工", a place button (choose a
// cabinet, then a box) and a listing button (offer it on the market at its price, confirmed first).
//
// Template properties: those of BaseUIItem, and "FunctionButton", "ListingButton".
#include <cstdint>

#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/UI/UIForm/Inventory/PlaceAntInfo.h"
#include "Game/UI/UILogic/BaseUIItem.h"

namespace Game::UI {

class AntInventoryItem : public Engine::Scene::ComponentT<AntInventoryItem, BaseUIItem> {
  public:
    void SetInfo(const GameFunction::Ant::AntInfo& info);
    void OpenFunction();
    void Place();
    void Listing();

    std::int32_t SerialId() const { return info.SerialId; }
    const GameFunction::Ant::AntInfo& Info() const { return info; }
    const PlaceAntInfoPtr& Placement() const { return placeAntInfo; }

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

    Engine::UI::Button* FunctionButton = nullptr;
    Engine::UI::Button* ListingButton = nullptr;

  private:
    GameFunction::Ant::AntInfo info;
    PlaceAntInfoPtr placeAntInfo;
};

} // namespace Game::UI
