// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UILogic/BaseUIItem.h"

#include <algorithm>

#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Base/GameEntry.h"
#include "Game/UI/UIForm/DialogInfo.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {

// Gives list rows their detail button and a description that shrinks to fit its place. Start wires
// the button, and SetDescription measures the text at the layout's font size before choosing a
// smaller one. The default detail is a dialog saying the function is not open yet.
void BaseUIItem::Start() {
    if (!DetailButton) return;
    DetailButton->onClick.RemoveAllListeners();
    DetailButton->onClick.AddListener([this] { OpenDetail(); });
}

void BaseUIItem::SetDescription(const std::string& text) {
    if (!DesText) return;
    // Taken once only, because after a shrink the label would report the reduced size and a reused
    // row would get smaller with each text.
    if (m_desFontSize <= 0) m_desFontSize = DesText->FontSize();
    DesText->SetFontSize(m_desFontSize);
    DesText->SetText(text);
    const auto* place = DesText->Object()->GetComponent<Engine::UI::RectTransform>();
    if (!place) return;
    // With equal anchors sizeDelta is the width itself; a stretched label has its width only from
    // the last layout pass. A width of zero leaves the font unchanged below.
    const float width = place->anchorMin.x == place->anchorMax.x ? place->sizeDelta.x : place->LastRect().w;
    const float needed = DesText->PreferredWidth();
    if (width <= 0.0f || needed <= width) return;
    // At size 30 in a place 200 wide, a text needing 250 gets 24; one needing 500 would get 12 and
    // is raised to 16. The cast rounds down, so the result does not exceed the computed size.
    const int fitted = static_cast<int>(static_cast<float>(m_desFontSize) * width / needed);
    DesText->SetFontSize(std::max(MinDescriptionFontSize, fitted));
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
