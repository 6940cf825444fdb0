// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game in progress with its screens: the headless game of GameHarness (events, the eight
// functions, the save store) plus the resource service over the source tree's layouts and the UI
// form service set up as the game's start-up sets it up. A frame runs the way the application's
// does: resources, event delivery, forms, components, routines. The screen tests drive the forms
// through their buttons and toggles, as a player would; ScreenWorld and TradingWorld only add the
// lookups their tests read best with.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Framework/Resource/FileResourceManager.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Framework/UI/UIForm.h"
#include "Game/Base/GameEntry.h"
#include "Game/Support/GameForms.h"
#include "Game/Support/GameHarness.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace TestSupport {

class ScreenGame : public GameHarness {
  public:
    explicit ScreenGame(std::uint64_t seed = 1)
        : GameHarness(seed),
          resource(std::make_unique<Engine::Framework::Resource::FileResourceManager>(QUILLARA_SOURCE_DIR)),
          ui(*World, resource) {
        SetUpGameForms(ui);
        EnterGame();
    }
    ~ScreenGame() {
        ui.Shutdown();
        Game::Base::GameEntry::UI = nullptr;
    }

    // One frame of the application; hides GameHarness's frame, which has no forms.
    void Frame() {
        World->BeginFrame(DeltaTime);
        resource.Update();
        Events.Update();
        ui.Update(DeltaTime, DeltaTime);
        World->UpdateComponents();
        World->ResumeRoutines();
        World->EndOfFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s / DeltaTime + 0.5f)); }

    // Asks for T's form the way the game does; it shows after the frames that load it.
    template <class T> void OpenForm(Engine::Framework::UserData data, const std::string& group) {
        Game::Extension::UIExtension::OpenUIForm<T>(ui, std::move(data), group);
    }
    // The open forms of T, in the form service's order.
    template <class T> std::vector<T*> OpenForms() const {
        std::vector<T*> out;
        for (auto* form : ui.GetUIForms(Game::Extension::UIExtension::GetUIFormName<T>()))
            if (auto* logic = dynamic_cast<T*>(form->Logic())) out.push_back(logic);
        return out;
    }

    Engine::Framework::Resource::ResourceComponent resource;
    Engine::Framework::UI::UIComponent ui;
};

} // namespace TestSupport
