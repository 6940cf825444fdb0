#pragma once
// A game in progress with the market and collection screens: the headless game of GameHarness (events, the
// eight functions, the save store) plus the UI form service with the game's three groups, loading the real
// layouts of the source tree. A frame runs the way the application's does: resources, event delivery, forms,
// components, routines.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Framework/Resource/FileResourceManager.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Framework/UI/UIForm.h"
#include "Engine/Framework/UI/UIGroup.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIComponents.h"
#include "Game/Support/GameForms.h"
#include "Game/Support/GameHarness.h"
#include "Game/UI/UIForm/DialogUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"
#include "Game/UI/UILogic/UIGroupHelper.h"
#include "Startup/ComponentRegistry.h"

namespace TradingTest {

// The source tree, whose Assets/ holds the layouts.
inline std::string SourceDir() {
    return QUILLARA_SOURCE_DIR;
}

class TradingWorld {
  public:
    static constexpr float Delta = TestSupport::GameHarness::DeltaTime;

    explicit TradingWorld(std::uint64_t seed = 1)
        : game(seed),
          resource(std::make_unique<Engine::Framework::Resource::FileResourceManager>(SourceDir())),
          ui(*game.World, resource) {
        TestSupport::SetUpGameForms(ui);
        game.EnterGame();
        Frames(2);
    }
    ~TradingWorld() {
        ui.Shutdown();
        Game::Base::GameEntry::UI = nullptr;
    }

    void Frame() {
        game.World->BeginFrame(Delta);
        resource.Update();
        game.Events.Update();
        ui.Update(Delta, Delta);
        game.World->UpdateComponents();
        game.World->ResumeRoutines();
        game.World->EndOfFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Long enough for a fade-out (0.3 s) to end.
    void Settle() { Frames(12); }

    template <class T> T* Open(const std::string& group, Engine::Framework::UserData data = {}) {
        Game::Extension::UIExtension::OpenUIForm<T>(ui, std::move(data), group);
        Frames(3);
        return Form<T>();
    }
    // The first open form of T, or null.
    template <class T> T* Form() const {
        auto forms = ui.GetUIForms(Game::Extension::UIExtension::GetUIFormName<T>());
        return forms.empty() ? nullptr : dynamic_cast<T*>(forms.front()->Logic());
    }
    template <class T> std::size_t Count() const {
        return ui.GetUIForms(Game::Extension::UIExtension::GetUIFormName<T>()).size();
    }
    // The dialogs open now, oldest first.
    std::vector<Game::UI::DialogUIForm*> Dialogs() const {
        std::vector<Game::UI::DialogUIForm*> out;
        for (auto* form :
             ui.GetUIForms(Game::Extension::UIExtension::GetUIFormName<Game::UI::DialogUIForm>()))
            if (auto* dialog = dynamic_cast<Game::UI::DialogUIForm*>(form->Logic())) out.push_back(dialog);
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

    TestSupport::GameHarness game;
    Engine::Framework::Resource::ResourceComponent resource;
    Engine::Framework::UI::UIComponent ui;
};

} // namespace TradingTest
