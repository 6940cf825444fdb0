// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Shop/MyBreedingBoxOrderItem.h"

#include "Engine/Event/EventService.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Shop/DownBreedingBoxOrderEventArgs.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"

namespace Game::UI {

using Engine::Framework::Language::Tr;

// Shows one box order of the player and, once confirmed, fires the event that withdraws it. Start
// wires the button a single time; the order is looked up at the click, so a row given a new one by
// SetInfo acts on that.
void MyBreedingBoxOrderItem::Start() {
    BaseOrderItem::Start();
    WireAction(DownOrderButton, [this] { DownOrder(); });
}

void MyBreedingBoxOrderItem::DownOrder() {
    // The shared pointer is copied into the action, which keeps the order alive while the dialog
    // is open and ties the withdrawal to the order shown at the click.
    Confirm(Tr("下架商品"), Tr("即将下架繁殖箱商品"), [order = m_order] {
        if (auto* events = Base::GameEntry::Event)
            events->Fire(nullptr, Game::Event::DownBreedingBoxOrderEventArgs::Creat(order));
    });
}

void MyBreedingBoxOrderItem::SetInfo(std::shared_ptr<GameFunction::Shop::BreedingBoxOrder> order) {
    m_order = std::move(order);
    // Texts are refreshed only for a real order; null just clears the held one.
    if (m_order) ShowBreedingBoxOrder(*m_order);
}

std::int32_t MyBreedingBoxOrderItem::SerialId() const {
    // 0 stands for a row without an order.
    return m_order ? m_order->SerialId : 0;
}

void MyBreedingBoxOrderItem::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    BaseOrderItem::Load(properties, ctx);
    ctx.ReadComponent(properties, "DownOrderButton", DownOrderButton);
}

void MyBreedingBoxOrderItem::OnCloned(const Engine::Scene::CloneMap& map) {
    BaseOrderItem::OnCloned(map);
    // Points the clone at its own button, so that Start does not wire the source row's.
    DownOrderButton = map.Map(DownOrderButton);
}

} // namespace Game::UI
