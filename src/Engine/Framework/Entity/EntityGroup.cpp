// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Entity/EntityGroup.h"

#include "Engine/Framework/Entity/Entity.h"

namespace Engine::Framework::Entity {

// Finds an entity by id with a linear walk in showing order; an unknown id gives null.
Entity* EntityGroup::GetEntity(int entityId) const {
    for (Entity* e : m_entities)
        if (e->Id() == entityId) return e;
    return nullptr;
}

} // namespace Engine::Framework::Entity
