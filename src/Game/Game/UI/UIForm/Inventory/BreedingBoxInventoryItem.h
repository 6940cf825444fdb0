// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One box type of the warehouse with its count, and a listing button: ten boxes of the type go on
// sale at the type's unit price, confirmed first.
//
// Template properties: those of BaseUIItem, and "FunctionButton".
#include <cstdint>

#include "Game/UI/UILogic/BaseUIItem.h"

namespace Game::UI {

class BreedingBoxInventoryItem : public Engine::Scene::ComponentT<BreedingBoxInventoryItem, BaseUIItem> {
  public:
    static constexpr std::int32_t ListingLot = 10;

    void SetInfo(std::int32_t breedingBoxId, std::int32_t number);
    void OpenFunction();
    void Listing();

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

    Engine::UI::Button* FunctionButton = nullptr;
    std::int32_t id = 0;
    std::int32_t Number = 0;
};

} // namespace Game::UI
