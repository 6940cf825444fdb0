// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Shop/MyAntOrderItem.h"

#include "Engine/Event/EventService.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Shop/DownAntOrderEventArgs.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"

namespace Game::UI {

using Engine::Framework::Language::Tr;

// Shows one colony order of the player and withdraws it after a confirmation. The button is wired
// once and DownOrder reads m_order at the click, so SetInfo can give the row another order without
// rewiring.
void MyAntOrderItem::Start() {
    BaseOrderItem::Start();
    WireAction(DownOrderButton, [this] { DownOrder(); });
}

void MyAntOrderItem::DownOrder() {
    // The dialog's action holds the order itself, not the row, so it still withdraws the right one
    // if the row is refilled or gone by then. Hence also the null sender.
    Confirm(Tr("下架商品"), Tr("即将下架蚂蚁商品"), [order = m_order] {
        if (auto* events = Base::GameEntry::Event)
            events->Fire(nullptr, Game::Event::DownAntOrderEventArgs::Creat(order));
    });
}

void MyAntOrderItem::SetInfo(std::shared_ptr<GameFunction::Shop::AntOrder> order) {
    m_order = std::move(order);
    // A null order leaves the old texts standing, while SerialId then reports 0.
    if (m_order) ShowAntOrder(*m_order);
}

std::int32_t MyAntOrderItem::SerialId() const {
    return m_order ? m_order->SerialId : 0;
}

void MyAntOrderItem::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    BaseOrderItem::Load(properties, ctx);
    ctx.ReadComponent(properties, "DownOrderButton", DownOrderButton);
}

void MyAntOrderItem::OnCloned(const Engine::Scene::CloneMap& map) {
    BaseOrderItem::OnCloned(map);
    DownOrderButton = map.Map(DownOrderButton);
}

} // namespace Game::UI
