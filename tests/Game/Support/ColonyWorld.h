#pragma once
// A headless game for the colony tests: the event service, every game function in the game's
// order, and a frame driver (deliver events, resume routines).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Event/EventService.h"
#include "Engine/Scene/RoutineScheduler.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace ColonyTest {

using namespace Game::GameFunction;

// Collects the cabinets' change notices (the market raises its own weekly notice too).
struct NoticeRecorder {
    std::vector<std::pair<std::string, std::string>> notices;
    void OnNotice(Engine::Event::Sender, Game::Event::NoticePopupEventArgs& e) {
        if (e.Title == "蚂蚁变化") notices.emplace_back(e.Title, e.Content);
    }
};

class ColonyWorld : public testing::Test {
  protected:
    void SetUp() override {
        Game::Base::GameEntry::Event = &events;
        Game::Base::GameEntry::Function = &functions;
        functions.SetRoutineScheduler(&routines);
        events.Subscribe(&notices, &NoticeRecorder::OnNotice);
    }
    void TearDown() override {
        functions.ClearFunction();
        events.ClearQueue();
        routines.StopEverything();
        events.Unsubscribe(&notices, &NoticeRecorder::OnNotice);
        Game::Base::GameEntry::Event = nullptr;
        Game::Base::GameEntry::Function = nullptr;
    }

    // Creates every game function in the game's order and initialises them (no save: fresh).
    void EnterGame() { functions.Init(); }

    // One frame: events first, then routines.
    void Frame() {
        routines.BeginFrame(1.0f / 30.0f);
        events.Update();
        routines.ResumeUpdate();
        routines.ResumeEndOfFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    template <class T> T& Get() { return *functions.GetFunction<T>(); }

    Engine::Event::EventService events;
    Engine::Scene::RoutineScheduler routines;
    Game::GameFunction::GameFunctionManager functions;
    NoticeRecorder notices;
};

} // namespace ColonyTest
