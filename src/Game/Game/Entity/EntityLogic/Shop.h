// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer: placed at its record's position; its tap area comes with its asset. A tap opens
// the market screen.
#include <memory>

#include "Game/Entity/EntityData/ShopData.h"
#include "Game/Entity/EntityLogic/Furniture.h"

namespace Game::Entity::EntityLogic {

class Shop : public Furniture {
  public:
    void OnShow(const Engine::Framework::UserData& userData) override;
    void OnClick() override;
    void ShowFurniture() override;

  private:
    std::shared_ptr<EntityData::ShopData> m_data;
};

} // namespace Game::Entity::EntityLogic
