// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colony screens' view of a game with its screens (ScreenGame): frames as steps, the form of
// a class drawn on top, and the rows and options a screen shows.
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"
#include "Game/Support/ScreenGame.h"
#include "Game/UI/UIForm/DialogUIForm.h"
#include "Game/UI/UILogic/ToggleHelper.h"

namespace ScreenTest {

class ScreenWorld : public TestSupport::ScreenGame {
  public:
    ScreenWorld() {
        Step(); // what a new game's functions fired at start
    }

    void Step() { Frame(); }
    void Steps(int n) { Frames(n); }

    template <class T> T* Open(Engine::Framework::UserData data = {}, const std::string& group = "Dialog") {
        OpenForm<T>(std::move(data), group);
        Steps(2);
        return Top<T>();
    }
    // The open form of T drawn on top of the others of its class, or null.
    template <class T> T* Top() const {
        auto forms = OpenForms<T>();
        return forms.empty() ? nullptr : forms.back();
    }
    template <class T> std::size_t OpenCount() const { return OpenForms<T>().size(); }

    // The rows of type T that are shown, in list order.
    template <class T> static std::vector<T*> ShownRows(const Engine::Scene::GameObject& form) {
        std::vector<T*> all, shown;
        form.GetComponentsInChildren(all, false);
        for (T* row : all)
            if (row->Object()->ActiveInHierarchy()) shown.push_back(row);
        return shown;
    }
    static std::vector<Game::UI::ToggleHelper*> ShownOptions(const Engine::Scene::GameObject& form) {
        return ShownRows<Game::UI::ToggleHelper>(form);
    }
    static std::vector<std::string> Labels(const std::vector<Game::UI::ToggleHelper*>& options) {
        std::vector<std::string> out;
        for (auto* o : options)
            out.push_back(o->Name ? o->Name->PlainText() : "");
        return out;
    }
    static void Press(Engine::UI::Button* button) {
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    static void Choose(Game::UI::ToggleHelper* option) {
        ASSERT_NE(option, nullptr);
        option->toggle->SetIsOn(true);
    }
    // Presses the confirm button of the dialog on top.
    void Confirm() {
        auto* dialog = Top<Game::UI::DialogUIForm>();
        ASSERT_NE(dialog, nullptr);
        Press(dialog->ConfirmButton);
        Seconds(0.4f);
    }
    std::string DialogTitle() const {
        auto* dialog = Top<Game::UI::DialogUIForm>();
        return dialog && dialog->TitleText ? dialog->TitleText->PlainText() : "";
    }
    std::string DialogContent() const {
        auto* dialog = Top<Game::UI::DialogUIForm>();
        return dialog && dialog->ContentText ? dialog->ContentText->PlainText() : "";
    }
};

} // namespace ScreenTest
