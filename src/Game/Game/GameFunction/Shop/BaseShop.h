// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The abstract market: it numbers, lists, sells and withdraws orders, and at every completed
// cycle of days lets the concrete market complete some orders and put new ones on sale.
//
// Goods and coins only move through queued events (the warehouse and the purse own them). An
// order that is not, or no longer, in the list it is sold or withdrawn from moves nothing: a
// stale screen row or a repeated event can never hand the same goods out twice.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Json/Archive.h"
#include "Game/GameFunction/Ant/TimePassedObject.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"
#include "Game/GameFunction/Shop/Order/OrderBase.h"

namespace Game::GameFunction::Shop {

class BaseShop : public Ant::TimePassedObject {
  public:
    ~BaseShop() override = default;

    std::vector<OrderPtr> OtherOrders;
    std::vector<OrderPtr> MyOrders;

    // Read by all, changed only by the shop. A loaded shop reads its counter back; the timer
    // starts again at 0.
    std::int32_t serialId() const { return m_serialId; }
    std::int32_t timer() const { return m_timer; }

    virtual std::int32_t cycleTime() const = 0;
    virtual void Init() {}
    virtual void InitOrder() = 0;
    virtual void GenOrder() = 0;
    virtual void CompleteOrder() = 0;

    void TimePassed(int days) override;

    // Post-increment: hands out 0, 1, 2, ...
    std::int32_t GenSerialId();
    // Moves the counter above every order listed, so that a save whose counter is missing or
    // behind (older games did not read it back) never hands out a number an order carries.
    void ContinueNumbering();
    void UpOrder(const OrderPtr& orderBase);
    void Buy(const OrderPtr& orderBase);
    void DownOrder(const OrderPtr& orderBase);
    // Settles a completed order (pays the player for their own); the caller unlists it.
    void CloseOrder(const OrderPtr& orderBase);
    void UpdateOrder();

    template <class T> std::vector<std::shared_ptr<T>> GetAllMyOrders() const { return OfKind<T>(MyOrders); }
    template <class T> std::vector<std::shared_ptr<T>> GetAllOtherOrders() const {
        return OfKind<T>(OtherOrders);
    }
    std::vector<std::shared_ptr<AntOrder>> GetAllMyAntOrders() const { return GetAllMyOrders<AntOrder>(); }
    std::vector<std::shared_ptr<BreedingBoxOrder>> GetAllMyBreedingBoxOrders() const {
        return GetAllMyOrders<BreedingBoxOrder>();
    }
    std::vector<std::shared_ptr<AntOrder>> GetAllOtherAntOrders() const {
        return GetAllOtherOrders<AntOrder>();
    }
    std::vector<std::shared_ptr<BreedingBoxOrder>> GetAllOtherBreedingBoxOrders() const {
        return GetAllOtherOrders<BreedingBoxOrder>();
    }

    // The order lists may hold only the two order kinds; the timer is written, not read.
    virtual void Describe(Engine::Json::Archive& a) {
        a.Member("OtherOrders", OtherOrders, Engine::Json::OneOf<AntOrder, BreedingBoxOrder>{});
        a.Member("MyOrders", MyOrders, Engine::Json::OneOf<AntOrder, BreedingBoxOrder>{});
        a.Member("serialId", m_serialId);
        a.ReadOnly("timer", m_timer);
    }

    static bool Contains(const std::vector<OrderPtr>& list, const OrderBase* order);
    // Removes that very object; false when it is not in the list.
    static bool Remove(std::vector<OrderPtr>& list, const OrderBase* order);

  protected:
    BaseShop() = default;

  private:
    template <class T> static std::vector<std::shared_ptr<T>> OfKind(const std::vector<OrderPtr>& list) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& order : list) {
            if (!order) continue;
            const auto& placed = *order; // typeid of a plain reference: no call inside it
            if (typeid(placed) == typeid(T)) found.push_back(std::static_pointer_cast<T>(order));
        }
        return found;
    }
    void GiveGoods(const OrderBase& order);

    std::int32_t m_serialId = 0;
    std::int32_t m_timer = 0;
};

} // namespace Game::GameFunction::Shop
