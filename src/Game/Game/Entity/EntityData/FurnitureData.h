// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the records of furniture that a tap opens.
#include "Game/Entity/EntityData/EntityData.h"

namespace Game::Entity::EntityData {

class FurnitureData : public EntityData {};

} // namespace Game::Entity::EntityData
