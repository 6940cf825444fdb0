#include "Game/UI/UILogic/BaseUIItem.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Base/GameEntry.h"
#include "Game/Extension/UIExtension.h"
#include "Game/UI/UIForm/DialogInfo.h"

namespace Game::UI {

void BaseUIItem::Start() {
    if (!DetailButton) return;
    DetailButton->onClick.RemoveAllListeners();
    DetailButton->onClick.AddListener([this] { OpenDetail(); });
}

void BaseUIItem::OpenDetail() {
    auto* ui = Base::GameEntry::UI;
    if (!ui) return;
    DialogInfo info;
    info.Mode = 1;
    info.Title = "详细";
    info.ConfirmText = "确认";
    info.ContentText = "该功能暂未开放";
    Extension::UIExtension::OpenDialogUIForm(*ui, info);
}

void BaseUIItem::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    if (properties.contains("NameText"))
        NameText = ctx.RequireComponent<Engine::UI::Label>(properties["NameText"].get<std::string>());
    if (properties.contains("DesText"))
        DesText = ctx.RequireComponent<Engine::UI::Label>(properties["DesText"].get<std::string>());
    if (properties.contains("DetailButton"))
        DetailButton =
            ctx.RequireComponent<Engine::UI::Button>(properties["DetailButton"].get<std::string>());
}

void BaseUIItem::OnCloned(const Engine::Scene::CloneMap& map) {
    UIItem::OnCloned(map);
    NameText = map.Map(NameText);
    DesText = map.Map(DesText);
    DetailButton = map.Map(DetailButton);
}

} // namespace Game::UI
