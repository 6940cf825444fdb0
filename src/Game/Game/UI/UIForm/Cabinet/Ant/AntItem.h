// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One colony of a cabinet: its species, "{queens}后{workers}工", and four actions: details (all
// counts, read at the press), change its box, store it in the warehouse, pack it for sale. Store
// and pack are confirmed first. The row keeps a copy of the colony and finds the live one by its
// cabinet and serial number whenever it acts, so it never holds a pointer into the cabinet's list.
//
// Template properties: those of BaseUIItem, and "ReplaceBoxButton", "StrageButton", "PackButton".
#include "Game/GameFunction/Ant/Ant.h"
#include "Game/UI/UILogic/BaseUIItem.h"

namespace Game::UI {

class AntItem : public Engine::Scene::ComponentT<AntItem, BaseUIItem> {
  public:
    void SetInfo(const GameFunction::Ant::Ant& colony);
    void OpenDetail() override;
    void ReplaceBox();
    void Storage();
    void Pack();

    std::int32_t SerialId() const { return ant.SerialId(); }
    // The colony as it stands in its cabinet now, or the row's copy when it has left.
    const GameFunction::Ant::Ant& Current() const;

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

    Engine::UI::Button* ReplaceBoxButton = nullptr;
    Engine::UI::Button* StrageButton = nullptr;
    Engine::UI::Button* PackButton = nullptr;
    GameFunction::Ant::Ant ant;

  protected:
    void Start() override;
};

} // namespace Game::UI
