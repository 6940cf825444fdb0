// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model's fixture for the colony tests, with the cabinets' change notices collected.
#include <string>
#include <utility>
#include <vector>

#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Support/GameTest.h"

namespace ColonyTest {

using namespace Game::GameFunction;

// Collects the cabinets' change notices (the market raises its own weekly notice too).
struct NoticeRecorder {
    std::vector<std::pair<std::string, std::string>> notices;
    void OnNotice(Engine::Event::Sender, Game::Event::NoticePopupEventArgs& e) {
        if (e.Title == "蚂蚁变化") notices.emplace_back(e.Title, e.Content);
    }
};

class ColonyWorld : public TestSupport::GameTest {
  protected:
    ColonyWorld() { events.Subscribe(&notices, &NoticeRecorder::OnNotice); }
    ~ColonyWorld() override { events.Unsubscribe(&notices, &NoticeRecorder::OnNotice); }

    NoticeRecorder notices;
};

} // namespace ColonyTest
