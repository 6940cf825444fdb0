// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The market and collection screens' view of a game with its screens (ScreenGame): a seeded game,
// the first open form of a class, the dialogs oldest first, and the rows a list shows.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Support/ScreenGame.h"
#include "Game/UI/UIForm/DialogUIForm.h"

namespace TradingTest {

class TradingWorld : public TestSupport::ScreenGame {
  public:
    static constexpr float Delta = DeltaTime;

    explicit TradingWorld(std::uint64_t seed = 1) : ScreenGame(seed) { Frames(2); }

    // Long enough for a fade-out (0.3 s) to end.
    void Settle() { Frames(12); }

    template <class T> T* Open(const std::string& group, Engine::Framework::UserData data = {}) {
        OpenForm<T>(std::move(data), group);
        Frames(3);
        return Form<T>();
    }
    // The first open form of T, or null.
    template <class T> T* Form() const {
        auto forms = OpenForms<T>();
        return forms.empty() ? nullptr : forms.front();
    }
    template <class T> std::size_t Count() const { return OpenForms<T>().size(); }
    // The dialogs open now, oldest first.
    std::vector<Game::UI::DialogUIForm*> Dialogs() const {
        auto out = OpenForms<Game::UI::DialogUIForm>();
        std::reverse(out.begin(), out.end());
        return out;
    }
    Game::UI::DialogUIForm* TopDialog() const {
        auto all = Dialogs();
        return all.empty() ? nullptr : all.back();
    }
    // Presses "确认" of the top dialog and lets it fade out.
    void Confirm() {
        if (auto* dialog = TopDialog()) dialog->ConfirmButton->Press();
        Settle();
    }
    void Cancel() {
        if (auto* dialog = TopDialog()) dialog->CancelButton->Press();
        Settle();
    }

    // Shown children of `root` carrying T, in sibling order (the template row is hidden).
    template <class T> static std::vector<T*> ShownRows(Engine::Scene::GameObject* root) {
        std::vector<T*> rows;
        if (!root) return rows;
        for (const auto& child : root->Children())
            if (child->ActiveSelf())
                if (T* row = child->GetComponent<T>()) rows.push_back(row);
        return rows;
    }

    static std::string Text(const Engine::UI::Label* label) { return label ? label->PlainText() : "<none>"; }
};

} // namespace TradingTest
