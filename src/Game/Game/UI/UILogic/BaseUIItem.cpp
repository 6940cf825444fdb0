// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UILogic/BaseUIItem.h"

#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Base/GameEntry.h"
#include "Game/UI/UIForm/DialogInfo.h"
#include "Game/UI/UILogic/UIExtension.h"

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
    info.Title = Engine::Framework::Language::Tr("详细");
    info.ConfirmText = Engine::Framework::Language::Tr("确认");
    info.ContentText = Engine::Framework::Language::Tr("该功能暂未开放");
    Extension::UIExtension::OpenDialogUIForm(*ui, info);
}

void BaseUIItem::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    ctx.ReadComponent(properties, "NameText", NameText);
    ctx.ReadComponent(properties, "DesText", DesText);
    ctx.ReadComponent(properties, "DetailButton", DetailButton);
}

void BaseUIItem::OnCloned(const Engine::Scene::CloneMap& map) {
    UIItem::OnCloned(map);
    NameText = map.Map(NameText);
    DesText = map.Map(DesText);
    DetailButton = map.Map(DetailButton);
}

} // namespace Game::UI
