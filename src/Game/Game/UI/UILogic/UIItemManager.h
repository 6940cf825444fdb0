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
#include <algorithm>
#include <cstddef>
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
#include "Engine/UI/VerticalLayoutGroup.h"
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
        EndVirtualRows();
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
    // The row objects in use: in a list that follows a model, those of the rows in view and a few
    // beyond, in row order from the first of them.
    const std::vector<T*>& MadeRows() const { return m_made; }
    std::size_t FirstMadeRow() const { return m_first; }
    // The rows the list shows, made or not (a list that follows a model), else the rows shown.
    std::size_t RowCount() const {
        if (m_rowCount) return m_rowCount();
        std::size_t shown = 0;
        if (itemRoot)
            for (const auto& child : itemRoot->Children())
                if (child->ActiveSelf() && child->GetComponent<T>() && child->GetComponent<T>() != itemTemp)
                    ++shown;
        return shown;
    }

    // How a row of the list stands to one element of the model.
    enum class RowMatch { Other, Stale, Same };

    // What FollowModel needs of a model whose elements are H:
    //   revision  changes whenever what is held may have changed; none: the model is gone
    //   size, at  how many elements are held now, and element i, in the list's order
    //   match     whether a row's element is that held element (Same), the same one with old
    //             details (Stale), or another
    //   show      fills a row object with an element
    template <class H> struct Model {
        std::function<std::optional<std::uint64_t>()> revision;
        std::function<std::size_t()> size;
        std::function<H(std::size_t)> at;
        std::function<RowMatch(const H&, const H&)> match;
        std::function<void(T&, const H&)> show;
    };

  protected:
    static constexpr std::size_t RowsBeyondView = 3;

    // Fills `rows` (the derived manager's copy of what the list shows) with one element per
    // `interval` of game time, in the model's order. When the model changes, the rows that still
    // lead what is held stay (stale details refreshed); from the first that does not, rows go and
    // the fill goes on from there. Once every row is in, the whole model is compared once (a
    // change made past the model's counting is seen too); afterwards the list follows the model's
    // revision until the routine is stopped with its owner.
    //
    // Only the rows in view and a few beyond get row objects, reused as the list scrolls; the
    // layout group places them at their rows and is as tall as all the rows.
    template <class H>
    Engine::Scene::Routine FollowModel(Model<H> model, std::vector<H>* rows, float interval) {
        rows->clear();
        m_rowCount = [rows] { return rows->size(); };
        m_bindRow = [rows, show = model.show](T& row, std::size_t i) { show(row, (*rows)[i]); };
        RowsDroppedFrom(0);
        std::optional<std::uint64_t> revision = model.revision();
        if (!revision) co_return;
        bool wholeChecked = false;
        while (true) {
            const std::optional<std::uint64_t> now = model.revision();
            if (!now) co_return;
            std::size_t held = model.size();
            if (*now != *revision || m_recheck || (rows->size() >= held && !wholeChecked)) {
                revision = now;
                m_recheck = false;
                Reconcile(model, *rows);
                held = model.size();
                wholeChecked = rows->size() >= held;
            }
            if (rows->size() < held) {
                rows->push_back(model.at(rows->size()));
                Refresh();
                co_await Engine::Scene::WaitSeconds{interval};
            } else {
                co_await Engine::Scene::NextFrame{};
            }
        }
    }

    // A row taken away in answer to an event: the objects of the rows after it move up, and the
    // next step of the fill compares with the model (which may have refused what the event asked).
    void RowErased(std::size_t index) {
        for (Bound& b : m_bound) {
            if (b.row == index) b.valid = false;
            if (b.row > index) --b.row;
        }
        m_recheck = true;
        Refresh();
    }
    // A row's element changed in place: its object shows it again.
    void RowChanged(std::size_t index) {
        for (Bound& b : m_bound)
            if (b.row == index) b.rebind = true;
        m_recheck = true;
        Refresh();
    }
    // The rows from `index` on went.
    void RowsDroppedFrom(std::size_t index) {
        for (Bound& b : m_bound)
            if (b.row >= index) b.valid = false;
        Refresh();
    }

    // Gives row objects to the rows in view and a few beyond, each keeping its row while it stays
    // in view; tells the layout group which rows they are.
    void Refresh() {
        if (!m_rowCount || !itemRoot) return;
        auto* group = itemRoot->GetComponent<Engine::UI::VerticalLayoutGroup>();
        const std::size_t count = m_rowCount();
        std::size_t first = 0, last = count;
        const float rowHeight = RowHeight();
        if (group && scrollRect && rowHeight > 0.0f) {
            const float stride = rowHeight + group->spacing;
            const float top = std::max(0.0f, Offset() - group->padding[2]);
            const auto inView = static_cast<std::size_t>(top / stride);
            first = std::min(count, inView > RowsBeyondView ? inView - RowsBeyondView : 0);
            last =
                std::min(count, static_cast<std::size_t>((top + ViewHeight()) / stride) + 1 + RowsBeyondView);
            if (first > last) first = last;
        }
        if (Unchanged(group, count, first, last, rowHeight)) return;
        // Objects keep the row they show while it stays in the window; the others are bound anew.
        std::vector<T*> made(last - first, nullptr);
        std::vector<bool> rebind(made.size(), true);
        std::vector<T*> spare;
        for (std::size_t k = 0; k < m_made.size(); ++k) {
            const Bound& b = m_bound[k];
            if (b.valid && b.row >= first && b.row < last && !made[b.row - first]) {
                made[b.row - first] = m_made[k];
                rebind[b.row - first] = b.rebind;
            } else {
                spare.push_back(m_made[k]);
            }
        }
        std::reverse(spare.begin(), spare.end());
        std::vector<Bound> bound(made.size());
        for (std::size_t k = 0; k < made.size(); ++k) {
            if (!made[k]) {
                if (!spare.empty()) {
                    made[k] = spare.back();
                    spare.pop_back();
                } else {
                    made[k] = GetNewItem();
                }
            }
            if (!made[k]) {
                made.resize(k);
                bound.resize(k);
                break;
            }
            if (rebind[k]) m_bindRow(*made[k], first + k);
            bound[k] = {first + k, true, false};
        }
        for (T* row : spare)
            PushItem(row);
        for (T* row : made)
            row->Object()->SetAsLastSibling();
        m_made = std::move(made);
        m_bound = std::move(bound);
        m_first = first;
        if (group) {
            Engine::UI::VerticalLayoutGroup::VirtualRows v;
            v.count = count;
            v.first = first;
            v.rowHeight = rowHeight;
            v.reveal = [this](std::size_t row) { Reveal(row); };
            group->virtualRows = std::move(v);
        }
    }

    // The rows in the window are the ones last given, each showing its row with fresh details, and
    // the layout group knows them: a still list's frame has nothing to do.
    bool Unchanged(const Engine::UI::VerticalLayoutGroup* group, std::size_t count, std::size_t first,
                   std::size_t last, float rowHeight) const {
        if (first != m_first || m_made.size() != last - first) return false;
        for (std::size_t k = 0; k < m_bound.size(); ++k)
            if (!m_bound[k].valid || m_bound[k].rebind || m_bound[k].row != first + k) return false;
        if (!group) return true;
        const auto& v = group->virtualRows;
        return v && v->count == count && v->first == first && v->rowHeight == rowHeight;
    }

    // Scrolls so that the row is in the middle of the view (as far as the list lets it).
    void Reveal(std::size_t row) {
        auto* group = itemRoot ? itemRoot->GetComponent<Engine::UI::VerticalLayoutGroup>() : nullptr;
        if (!group || !scrollRect) return;
        scrollRect->LayoutContent();
        const float range = scrollRect->ScrollRange().y;
        if (range > 0.0f) {
            const float stride = RowHeight() + group->spacing;
            const float want =
                group->padding[2] + static_cast<float>(row) * stride - (ViewHeight() - RowHeight()) / 2.0f;
            scrollRect->SetVerticalNormalizedPosition(1.0f - std::clamp(want / range, 0.0f, 1.0f));
        }
        Refresh();
    }

    // Scrolling by the pointer happens before the frame's updates; the rows follow it here.
    void Update(float deltaTime) override {
        (void)deltaTime;
        Refresh();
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
    struct Bound {
        std::size_t row = 0;
        bool valid = false;  // the object shows that row
        bool rebind = false; // ... with old details
    };

    // Keeps the rows that match the head of what is held (refreshing stale ones), drops the rest.
    template <class H> void Reconcile(const Model<H>& model, std::vector<H>& rows) {
        const std::size_t held = model.size();
        std::size_t kept = 0;
        for (; kept < rows.size() && kept < held; ++kept) {
            H element = model.at(kept);
            const RowMatch m = model.match(rows[kept], element);
            if (m == RowMatch::Other) break;
            if (m == RowMatch::Stale) {
                rows[kept] = std::move(element);
                for (Bound& b : m_bound)
                    if (b.row == kept) b.rebind = true;
            }
        }
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(kept), rows.end());
        RowsDroppedFrom(kept);
    }

    void EndVirtualRows() {
        m_rowCount = nullptr;
        m_bindRow = nullptr;
        m_made.clear();
        m_bound.clear();
        m_first = 0;
        if (itemRoot)
            if (auto* group = itemRoot->GetComponent<Engine::UI::VerticalLayoutGroup>())
                group->virtualRows.reset();
    }

    float RowHeight() const {
        auto* rt = itemTemp ? itemTemp->template GetComponent<Engine::UI::RectTransform>() : nullptr;
        return rt ? rt->sizeDelta.y : 0.0f;
    }
    float ViewHeight() const {
        if (!scrollRect) return 0.0f;
        if (scrollRect->viewport) return scrollRect->viewport->ScreenRect().h;
        auto* rt = scrollRect->template GetComponent<Engine::UI::RectTransform>();
        return rt ? rt->ScreenRect().h : 0.0f;
    }
    // How far the list is scrolled down from its top, in canvas units.
    float Offset() const {
        return (1.0f - scrollRect->VerticalNormalizedPosition()) * scrollRect->ScrollRange().y;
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
    std::function<std::size_t()> m_rowCount;
    std::function<void(T&, std::size_t)> m_bindRow;
    std::vector<T*> m_made;
    std::vector<Bound> m_bound;
    std::size_t m_first = 0;
    bool m_recheck = false;
};

} // namespace Game::UI
