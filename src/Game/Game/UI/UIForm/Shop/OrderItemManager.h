// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of one kind of market order: shows an array of orders, one pooled row each, all in the
// frame after the list is reset; and, while its object is active, hides the row of an order that
// left the market when the event of that (purchase or withdrawal) is delivered. Rows only
// disappear within one view; the list is rebuilt from the market when it is shown again.
//
// Template property, besides those of UIItemManager: "emptyHint" (optional path of an object shown
// while the list has no row, so an empty market reads as empty rather than broken).
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/UI/UILogic/UIItemManager.h"

namespace Game::UI {

template <class TRow, class TOrder, class TEvent> class OrderItemManager : public UIItemManager<TRow> {
  public:
    using Orders = std::vector<std::shared_ptr<TOrder>>;
    using UserData = typename UIItemManager<TRow>::UserData;

    // `userData` is an Orders array; anything else shows an empty list.
    Engine::Scene::GameObject* emptyHint = nullptr;

    Engine::Scene::Routine ShowList(UserData userData) override {
        if (emptyHint) emptyHint->SetActive(false);
        co_await UIItemManager<TRow>::ShowList(userData);
        if (const auto* orders = std::any_cast<Orders>(&userData))
            for (const auto& order : *orders)
                if (TRow* row = this->GetNewItem()) row->SetInfo(order);
        ShowHintIfEmpty();
    }

    // Hides the first shown row with that serial number; the row is not pooled again.
    void RemoveOrderItem(std::int32_t serialId) {
        if (!this->itemRoot) return;
        for (const auto& child : this->itemRoot->Children()) {
            if (!child->ActiveSelf()) continue;
            TRow* row = child->template GetComponent<TRow>();
            if (!row || row == this->itemTemp || row->SerialId() != serialId) continue;
            child->SetActive(false);
            ShowHintIfEmpty();
            return;
        }
    }

    void OnOrderLeft(Engine::Event::Sender, TEvent& e) {
        if (e.Order) RemoveOrderItem(e.Order->SerialId);
    }

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override {
        UIItemManager<TRow>::Load(properties, ctx);
        ctx.ReadObject(properties, "emptyHint", emptyHint);
    }
    void OnCloned(const Engine::Scene::CloneMap& map) override {
        UIItemManager<TRow>::OnCloned(map);
        emptyHint = map.Map(emptyHint);
        m_events = nullptr;
    }

  protected:
    void OnEnable() override {
        UIItemManager<TRow>::OnEnable();
        m_events = Base::GameEntry::Event;
        if (m_events) m_events->Subscribe(this, &OrderItemManager::OnOrderLeft);
    }
    void OnDisable() override {
        if (m_events) m_events->Unsubscribe(this, &OrderItemManager::OnOrderLeft);
        m_events = nullptr;
        UIItemManager<TRow>::OnDisable();
    }

  private:
    void ShowHintIfEmpty() {
        if (!emptyHint || !this->itemRoot) return;
        bool empty = true;
        for (const auto& child : this->itemRoot->Children()) {
            TRow* row = child->ActiveSelf() ? child->template GetComponent<TRow>() : nullptr;
            if (row && row != this->itemTemp) empty = false;
        }
        emptyHint->SetActive(empty);
    }

    // The service subscribed to, so the handler leaves the same one even if the game's changed.
    Engine::Event::EventService* m_events = nullptr;
};

} // namespace Game::UI
