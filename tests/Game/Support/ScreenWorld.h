#pragma once
// The real model (GameHarness) with the real form service over the game's own layouts: a frame
// delivers events, updates the forms and resumes routines the way the application does. The
// forms are driven through their buttons and toggles, as a player would.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Framework/Resource/FileResourceManager.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIComponents.h"
#include "Game/Support/GameForms.h"
#include "Game/Support/GameHarness.h"
#include "Game/UI/UIForm/DialogUIForm.h"
#include "Game/UI/UILogic/ToggleHelper.h"
#include "Game/UI/UILogic/UIExtension.h"
#include "Game/UI/UILogic/UIGroupHelper.h"
#include "Startup/ComponentRegistry.h"

namespace ScreenTest {

class ScreenWorld : public TestSupport::GameHarness {
  public:
    ScreenWorld()
        : resource(std::make_unique<Engine::Framework::Resource::FileResourceManager>(QUILLARA_SOURCE_DIR)),
          ui(*World, resource) {
        TestSupport::SetUpGameForms(ui);
        EnterGame();
        Step(); // what a new game's functions fired at start
    }
    ~ScreenWorld() {
        ui.Shutdown();
        Game::Base::GameEntry::UI = nullptr;
    }

    void Step() {
        World->BeginFrame(DeltaTime);
        resource.Update();
        Events.Update();
        ui.Update(DeltaTime, DeltaTime);
        World->UpdateComponents();
        World->ResumeRoutines();
        World->EndOfFrame();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }
    void Seconds(float s) { Steps(static_cast<int>(s / DeltaTime + 0.5f)); }

    template <class T> T* Open(Engine::Framework::UserData data = {}, const std::string& group = "Dialog") {
        Game::Extension::UIExtension::OpenUIForm<T>(ui, std::move(data), group);
        Steps(2);
        return Top<T>();
    }
    // The open form of T drawn on top of the others of its class, or null.
    template <class T> T* Top() const {
        T* found = nullptr;
        for (auto* form : ui.GetUIForms(Game::Extension::UIExtension::GetUIFormName<T>()))
            if (auto* logic = dynamic_cast<T*>(form->Logic())) found = logic;
        return found;
    }
    template <class T> std::size_t OpenCount() const {
        return ui.GetUIForms(Game::Extension::UIExtension::GetUIFormName<T>()).size();
    }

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

    Engine::Framework::Resource::ResourceComponent resource;
    Engine::Framework::UI::UIComponent ui;
};

} // namespace ScreenTest
