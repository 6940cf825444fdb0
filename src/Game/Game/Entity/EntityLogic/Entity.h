// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the game's entity logic: the component the entity service puts on a shown house asset.
#include "Engine/Framework/Entity/EntityLogic.h"

namespace Game::Entity::EntityLogic {

class Entity : public Engine::Framework::Entity::EntityLogic {};

} // namespace Game::Entity::EntityLogic
