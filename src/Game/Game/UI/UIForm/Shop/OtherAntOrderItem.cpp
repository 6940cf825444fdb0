// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Shop/OtherAntOrderItem.h"

#include "Engine/Core/TextKey.h"
#include "Engine/Event/EventService.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Event/Shop/BuyAntOrderEventArgs.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"

namespace Game::UI {

using Engine::Framework::Language::Tr;

// Turns a press on the buy button into a purchase event for the colony order the row holds.
// BuyOrder asks for confirmation first and TryBuy skips the question; both end in Buy, which fires
// either a notice or the purchase event. Neither coins nor market change here, and the row is
// hidden by its list manager when the event is delivered.
void OtherAntOrderItem::Start() {
    BaseOrderItem::Start();
    WireAction(BuyButton, [this] { BuyOrder(); });
}

void OtherAntOrderItem::BuyOrder() {
    // The callback holds its own shared pointer and not the row, so the order stays alive while
    // the dialog is open.
    Confirm(Tr("购买商品"), Tr("即将购买蚂蚁商品"), [order = m_order] { Buy(order); });
}

void OtherAntOrderItem::TryBuy() {
    Buy(m_order);
}

// The order is the one the dialog was opened for, even if the row has been reused since.
void OtherAntOrderItem::Buy(const std::shared_ptr<GameFunction::Shop::AntOrder>& order) {
    auto* events = Base::GameEntry::Event;
    if (!events || !order) return;
    // The coins are read when the purchase is confirmed, not when the dialog opens. At a price of
    // 100, 100 coins pass and 99 bring the notice.
    if (Money() < order->Price) {
        events->Fire(nullptr,
                     Game::Event::NoticePopupEventArgs::Creat(Engine::Core::TextKey("购买失败"),
                                                              Engine::Core::TextKey("金币不足，无法购买")));
        return;
    }
    events->Fire(nullptr, Game::Event::BuyAntOrderEventArgs::Creat(order));
}

void OtherAntOrderItem::SetInfo(std::shared_ptr<GameFunction::Shop::AntOrder> order) {
    m_order = std::move(order);
    if (m_order) ShowAntOrder(*m_order);
}

std::int32_t OtherAntOrderItem::SerialId() const {
    return m_order ? m_order->SerialId : 0;
}

void OtherAntOrderItem::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    BaseOrderItem::Load(properties, ctx);
    ctx.ReadComponent(properties, "BuyButton", BuyButton);
}

void OtherAntOrderItem::OnCloned(const Engine::Scene::CloneMap& map) {
    BaseOrderItem::OnCloned(map);
    BuyButton = map.Map(BuyButton);
}

} // namespace Game::UI
