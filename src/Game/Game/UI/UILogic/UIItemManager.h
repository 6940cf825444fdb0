// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scrolling list of rows of kind T, pooled: rows are copies of the hidden template itemTemp
// under itemRoot, made only when the pool is empty; a listing hides and pools every shown row,
// then takes rows from the pool (last in, first out), each moved to the end of itemRoot's
// children so rows appear in the order they were taken. Derived managers override ShowList with a
// routine that runs this one first and then adds their rows, spread over frames.
//
// Template properties: "itemTemp" (path of the template row), "itemRoot" (path of the rows'
// parent), "scrollRect" (ignored: the scroll view on the manager's own object is used).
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
