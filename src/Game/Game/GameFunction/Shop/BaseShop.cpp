// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Shop/BaseShop.h"

#include <algorithm>
#include <string>

#include "Common/Utils/Runtime/Saturating.h"
#include "Engine/Core/Log.h"
#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/AntAddToInventoryEventArgs.h"
#include "Game/Event/Avatar/IncreaseMoneyEventArgs.h"
#include "Game/Event/Avatar/ReduceMoneyEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxAddToInventoryEventArgs.h"

namespace Game::GameFunction::Shop {

namespace {

// Runs the market's order book: orders are numbered and listed, then bought, withdrawn or settled,
// while goods and coins travel as events fired without a sender. Membership in the two lists
// decides whether a purchase or withdrawal may go ahead, and the owner flag decides which list an
// order belongs to. Passing days drive the refresh, in which the concrete market completes old
// orders and creates new ones.
void Fire(Engine::Event::EventArgs* e) {
    Base::GameEntry::Event->Fire(nullptr, e);
}

std::string OrderLine(const char* what, const OrderBase& order) {
    return std::string(what) + std::to_string(order.SerialId) + ",价格" + std::to_string(order.Price);
}

} // namespace

bool BaseShop::Contains(const std::vector<OrderPtr>& list, const OrderBase* order) {
    return std::any_of(list.begin(), list.end(), [order](const OrderPtr& o) { return o.get() == order; });
}

bool BaseShop::Remove(std::vector<OrderPtr>& list, const OrderBase* order) {
    // Orders are matched by object, not by number or content, so an equal copy does not count as
    // listed.
    auto it = std::find_if(list.begin(), list.end(), [order](const OrderPtr& o) { return o.get() == order; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void BaseShop::TimePassed(int days) {
    m_timer = Common::Utils::SaturatingAdd(m_timer, days);
    const std::int32_t cycle = cycleTime();
    // A cycle of zero or less would keep the loop below from ending; the days are still added up.
    if (cycle <= 0) return;
    // Several cycles may end in one call, and left-over days carry on: with a cycle of 7 and the
    // timer at 5, 10 more days give 15, which means two refreshes and a timer of 1.
    while (m_timer >= cycle) {
        m_timer -= cycle;
        UpdateOrder();
    }
}

std::int32_t BaseShop::GenSerialId() {
    const std::int32_t id = m_serialId;
    m_serialId = Common::Utils::SaturatingAdd(m_serialId, 1);
    return id;
}

void BaseShop::ContinueNumbering() {
    // The counter only moves up: at 3, with orders 4 and 9 listed, it becomes 10, while at 12 it
    // stays 12.
    std::int32_t next = std::max(m_serialId, 0);
    for (const auto* list : {&OtherOrders, &MyOrders}) {
        for (const OrderPtr& order : *list) {
            if (order) next = std::max(next, Common::Utils::SaturatingAdd(order->SerialId, 1));
        }
    }
    m_serialId = next;
}

// An order that is already listed is not listed a second time: one object in two places could
// be sold twice.
void BaseShop::UpOrder(const OrderPtr& orderBase) {
    if (!orderBase) return;
    if (Contains(OtherOrders, orderBase.get()) || Contains(MyOrders, orderBase.get())) {
        Engine::Log::Info(OrderLine("订单已在架上,忽略上架", *orderBase));
        return;
    }
    // An order that already carries a number other than zero keeps it when listed.
    if (orderBase->SerialId == 0) orderBase->SerialId = GenSerialId();
    (orderBase->OwnerIsPlayer ? MyOrders : OtherOrders).push_back(orderBase);
    Engine::Log::Info(OrderLine("上架订单", *orderBase));
}

void BaseShop::GiveGoods(const OrderBase& order) {
    // The concrete order kind decides which event delivers the goods; any other kind delivers
    // nothing.
    if (const auto* ant = dynamic_cast<const AntOrder*>(&order)) {
        Fire(Event::AntAddToInventoryEventArgs::Creat(ant->Info));
    } else if (const auto* box = dynamic_cast<const BreedingBoxOrder*>(&order)) {
        Fire(Event::BreedingBoxAddToInventoryEventArgs::Creat(box->BreedingBoxTypeId, box->Number));
    }
}

// The caller may pass the list's own element: the order is held here before it is unlisted, so
// the reference (which then names the next element, or nothing) is not read again.
void BaseShop::Buy(const OrderPtr& orderBase) {
    const OrderPtr order = orderBase;
    if (!order || order->OwnerIsPlayer) return;
    // A second purchase of the same order stops here, before coins are taken or goods are handed
    // over.
    if (!Contains(OtherOrders, order.get())) {
        Engine::Log::Info(OrderLine("订单已不在商店中,忽略购买", *order));
        return;
    }
    Fire(Event::ReduceMoneyEventArgs::Creat(order->Price));
    GiveGoods(*order);
    Remove(OtherOrders, order.get());
    Engine::Log::Info(OrderLine("购买订单", *order));
}

void BaseShop::DownOrder(const OrderPtr& orderBase) {
    const OrderPtr order = orderBase;
    if (!order) return;
    auto& list = order->OwnerIsPlayer ? MyOrders : OtherOrders;
    // Unlisting comes before the goods are returned, so withdrawing the same order again returns
    // nothing.
    if (!Remove(list, order.get())) {
        Engine::Log::Info(OrderLine("订单已不在商店中,忽略下架", *order));
        return;
    }
    // Only the player's own goods go back to the warehouse; a withdrawn order of another seller
    // simply disappears.
    if (order->OwnerIsPlayer) GiveGoods(*order);
    Engine::Log::Info(OrderLine("下架订单", *order));
}

void BaseShop::CloseOrder(const OrderPtr& orderBase) {
    const OrderPtr order = orderBase;
    if (!order) return;
    // The lists are not consulted here, so the caller must settle each order once: every call for
    // a player's order pays its price.
    if (order->OwnerIsPlayer) Fire(Event::IncreaseMoneyEventArgs::Creat(order->Price));
    Engine::Log::Info(OrderLine("成交订单", *order));
}

void BaseShop::UpdateOrder() {
    TimePassedMessage.clear();
    TimePassedLines.clear();
    // Completion runs before generation, so orders created in this refresh cannot be completed
    // until a later one.
    CompleteOrder();
    GenOrder();
    Engine::Log::Info("订单刷新");
}

} // namespace Game::GameFunction::Shop
