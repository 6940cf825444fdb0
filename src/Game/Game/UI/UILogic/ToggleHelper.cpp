// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UILogic/ToggleHelper.h"

#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/JsonValues.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"

namespace Game::UI {

// Reads an option's id, toggle and label from its template properties, and after cloning redirects
// the copy's references to its own parts.
void ToggleHelper::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    if (!Engine::Scene::ReadInt(properties, "UserID", UserID)) ctx.Fail("\"UserID\" must be an int");
    ctx.ReadComponent(properties, "toggle", toggle);
    ctx.ReadComponent(properties, "Name", Name);
}

void ToggleHelper::OnCloned(const Engine::Scene::CloneMap& map) {
    Component::OnCloned(map);
    // Until mapped, these pointers still refer to the source's components, so changing the copy
    // would alter the source.
    toggle = map.Map(toggle);
    Name = map.Map(Name);
}

} // namespace Game::UI
