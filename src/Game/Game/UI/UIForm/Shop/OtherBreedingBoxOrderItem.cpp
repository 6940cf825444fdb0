// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Shop/OtherBreedingBoxOrderItem.h"

#include "Engine/Core/TextKey.h"
#include "Engine/Event/EventService.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Event/Shop/BuyBreedingBoxOrderEventArgs.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"

namespace Game::UI {

using Engine::Framework::Language::Tr;

// Offers a breeding-box lot for purchase and reports the outcome as an event. The press goes
// through BuyOrder and its confirmation dialog to Buy, while TryBuy reaches Buy directly. Buy
// works on the order it is given and touches no row state, so the row serves only to display the
// lot and to start the purchase. Removing the row is left to the list manager, which listens for
// the same event.
void OtherBreedingBoxOrderItem::Start() {
    BaseOrderItem::Start();
    WireAction(BuyButton, [this] { BuyOrder(); });
}

void OtherBreedingBoxOrderItem::BuyOrder() {
    Confirm(Tr("购买商品"), Tr("即将购买繁殖箱商品"), [order = m_order] { Buy(order); });
}

void OtherBreedingBoxOrderItem::TryBuy() {
    Buy(m_order);
}

// The order is the one the dialog was opened for, even if the row has been reused since.
void OtherBreedingBoxOrderItem::Buy(const std::shared_ptr<GameFunction::Shop::BreedingBoxOrder>& order) {
    // With no event service, or for a row that was never given an order, the purchase ends
    // silently: there is neither a notice nor an event.
    auto* events = Base::GameEntry::Event;
    if (!events || !order) return;
    if (Money() < order->Price) {
        events->Fire(nullptr,
                     Game::Event::NoticePopupEventArgs::Creat(
                         Engine::Core::TextKey("购买失败"),
                         Engine::Core::TextKey("金币不足，无法购买,可通过售出仓库中的道具获得金币")));
        return;
    }
    events->Fire(nullptr, Game::Event::BuyBreedingBoxOrderEventArgs::Creat(order));
}

void OtherBreedingBoxOrderItem::SetInfo(std::shared_ptr<GameFunction::Shop::BreedingBoxOrder> order) {
    // The pointer is replaced even by null; SerialId then reports 0 and Buy does nothing, while
    // the texts shown before stay as they are.
    m_order = std::move(order);
    if (m_order) ShowBreedingBoxOrder(*m_order);
}

std::int32_t OtherBreedingBoxOrderItem::SerialId() const {
    return m_order ? m_order->SerialId : 0;
}

void OtherBreedingBoxOrderItem::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    BaseOrderItem::Load(properties, ctx);
    ctx.ReadComponent(properties, "BuyButton", BuyButton);
}

void OtherBreedingBoxOrderItem::OnCloned(const Engine::Scene::CloneMap& map) {
    BaseOrderItem::OnCloned(map);
    BuyButton = map.Map(BuyButton);
}

} // namespace Game::UI
