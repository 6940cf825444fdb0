#include "Game/UI/UILogic/ToggleHelper.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"

namespace Game::UI {

void ToggleHelper::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    if (properties.contains("UserID")) UserID = properties["UserID"].get<std::int32_t>();
    if (properties.contains("toggle"))
        toggle = ctx.RequireComponent<Engine::UI::Toggle>(properties["toggle"].get<std::string>());
    if (properties.contains("Name"))
        Name = ctx.RequireComponent<Engine::UI::Label>(properties["Name"].get<std::string>());
}

void ToggleHelper::OnCloned(const Engine::Scene::CloneMap& map) {
    Component::OnCloned(map);
    toggle = map.Map(toggle);
    Name = map.Map(Name);
}

} // namespace Game::UI
