// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer, the market's terminal.
#include "Game/Entity/EntityData/EntityData.h"

namespace Game::Entity::EntityData {

class ShopData : public EntityData {};

} // namespace Game::Entity::EntityData
