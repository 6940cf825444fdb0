// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scrolling list of rows of kind T, pooled: rows are copies of the hidden template itemTemp
// under itemRoot, made only when the pool is empty; a listing hides and pools every shown row,
// then takes rows from the pool (last in, first out), each moved to the end of itemRoot's
// children so rows appear in the order they were taken. Derived managers override ShowList with a
// routine that runs this one first and then adds their rows, spread over frames.
//
// A derived manager that shows what a model holds fills through FollowModel: the rows end equal to
// what is held, in its order, however the model changes while the rows come, and follow it after.
//
// Template properties: "itemTemp" (path of the template row), "itemRoot" (path of the rows'
// parent), "scrollRect" (ignored: the scroll view on the manager's own object is used).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Framework/UserData.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/UI/UILogic/UIItem.h"

namespace Game::UI {

template <class T> class UIItemManager : public Engine::Scene::Component {
    static_assert(std::is_base_of_v<UIItem, T>, "rows derive from UIItem");

  public:
    using UserData = Engine::Framework::UserData;

    T* itemTemp = nullptr;
    Engine::Scene::GameObject* itemRoot = nullptr;
    Engine::UI::ScrollRect* scrollRect = nullptr;

    void ResetStack() {
        if (!itemRoot) return;
        for (const auto& child : itemRoot->Children()) {
            if (!child->ActiveSelf()) continue;
            if (T* row = child->GetComponent<T>(); row && row != itemTemp) PushItem(row);
        }
    }

    void SetInfoAndShow(UserData userData) { StartRoutine(ShowList(std::move(userData))); }

    virtual Engine::Scene::Routine ShowList(UserData userData) {
        (void)userData;
        ResetStack();
        if (scrollRect) {
            scrollRect->SetVerticalNormalizedPosition(1.0f);
            if (scrollRect->content)
                Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollRect->content);
        }
        co_await Engine::Scene::NextFrame{};
    }

    std::size_t PooledCount() const { return itemStack.size(); }

    // The rows shown, in their order.
    std::vector<T*> ShownItems() const {
        std::vector<T*> rows;
        if (!itemRoot) return rows;
        for (const auto& child : itemRoot->Children()) {
            if (!child->ActiveSelf()) continue;
            if (T* row = child->GetComponent<T>(); row && row != itemTemp) rows.push_back(row);
        }
        return rows;
    }

    // How a shown row stands to one element of the model.
    enum class RowMatch { Other, Stale, Same };

    // What FollowModel needs of a model whose elements are H:
    //   revision  changes whenever what is held may have changed; none: the model is gone
    //   held      what is held now, in the list's order (read again only after a change)
    //   match     whether a row shows that element (Same), shows it with old details (Stale), or
    //             shows something else
    //   show      fills a row with an element
    template <class H> struct Model {
        std::function<std::optional<std::uint64_t>()> revision;
        std::function<std::vector<H>()> held;
        std::function<RowMatch(const T&, const H&)> match;
        std::function<void(T&, const H&)> show;
    };

  protected:
    // Adds one row per element, `interval` of game time apart, after the rows already shown.
    // When the model changes, the shown rows that still lead what is held stay (stale details
    // refreshed); from the first that does not, rows are pooled and the fill goes on from there.
    // Once every row is shown the whole model is compared once (a change made past the class's
    // counting is seen too); afterwards the list follows the model's revision until the routine
    // is stopped with its owner.
    template <class H> Engine::Scene::Routine FollowModel(Model<H> model, float interval) {
        std::optional<std::uint64_t> revision = model.revision();
        if (!revision) co_return;
        std::vector<H> held = model.held();
        std::size_t shown = Reconcile(model, held);
        bool wholeChecked = false;
        while (true) {
            const std::optional<std::uint64_t> now = model.revision();
            if (!now) co_return;
            const bool atEnd = shown >= held.size();
            if (*now != *revision || (atEnd && !wholeChecked)) {
                revision = now;
                held = model.held();
                shown = Reconcile(model, held);
                wholeChecked = shown >= held.size();
            }
            if (shown < held.size()) {
                if (T* row = GetNewItem()) model.show(*row, held[shown]);
                ++shown;
                co_await Engine::Scene::WaitSeconds{interval};
            } else {
                co_await Engine::Scene::NextFrame{};
            }
        }
    }

  public:
    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override {
        ctx.ReadComponent(properties, "itemTemp", itemTemp);
        ctx.ReadObject(properties, "itemRoot", itemRoot);
    }
    void OnCloned(const Engine::Scene::CloneMap& map) override {
        Component::OnCloned(map);
        itemTemp = map.Map(itemTemp);
        itemRoot = map.Map(itemRoot);
        scrollRect = nullptr;
    }

  protected:
    // The creation step: an empty pool, the scroll view of the manager's own object, the template hidden.
    void Awake() override {
        itemStack.clear();
        scrollRect = GetComponent<Engine::UI::ScrollRect>();
        if (itemTemp) itemTemp->Object()->SetActive(false);
    }

    T* GetNewItem() {
        if (itemStack.empty() && itemTemp && itemRoot && GetWorld()) {
            Engine::Scene::GameObject& copy = GetWorld()->Instantiate(*itemTemp->Object(), itemRoot);
            copy.SetActive(false);
            if (T* row = copy.GetComponent<T>()) itemStack.push_back(row);
        }
        return PopItem();
    }

  private:
    // Keeps the shown rows that match the head of `held`, pools the rest; returns how many stay.
    template <class H> std::size_t Reconcile(const Model<H>& model, const std::vector<H>& held) {
        const std::vector<T*> rows = ShownItems();
        std::size_t kept = 0;
        for (; kept < rows.size() && kept < held.size(); ++kept) {
            const RowMatch m = model.match(*rows[kept], held[kept]);
            if (m == RowMatch::Other) break;
            if (m == RowMatch::Stale) model.show(*rows[kept], held[kept]);
        }
        for (std::size_t i = kept; i < rows.size(); ++i)
            PushItem(rows[i]);
        return kept;
    }

    void PushItem(T* item) {
        item->Object()->SetActive(false);
        itemStack.push_back(item);
    }

    T* PopItem() {
        if (itemStack.empty()) return nullptr;
        T* item = itemStack.back();
        itemStack.pop_back();
        item->Object()->SetActive(true);
        item->Object()->SetAsLastSibling();
        return item;
    }

    std::vector<T*> itemStack;
};

} // namespace Game::UI
