// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Entity/EntityLogic.h"

#include "Engine/Scene/GameObject.h"

namespace Engine::Framework::Entity {

namespace {
// Supplies do-nothing defaults for the callbacks, so a logic overrides just those it needs. Name
// returns a reference, so a logic without an object needs this lasting empty string.
const std::string NoName;
}

const std::string& EntityLogic::Name() const {
    return Object() ? Object()->Name() : NoName;
}

void EntityLogic::OnInit(const UserData&) {}
void EntityLogic::OnRecycle() {}
void EntityLogic::OnShow(const UserData&) {}
void EntityLogic::OnHide(bool, const UserData&) {}
void EntityLogic::OnUpdate(float, float) {}

} // namespace Engine::Framework::Entity
