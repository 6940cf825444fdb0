// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-button notice for the player: title first, then content, both in the source language
// (the screen looks them up). A content the rules compose (a week's report) comes with its lines
// as phrases too, for a screen in another language.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Phrase.h"

#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class NoticePopupEventArgs final : public Engine::Event::Pooled<NoticePopupEventArgs, GameEventArgs> {
  public:
    std::string Title{};
    std::string Content{};
    std::vector<Engine::Core::Phrase> ContentLines{};

    static NoticePopupEventArgs* Creat(std::string title, std::string content,
                                       std::vector<Engine::Core::Phrase> lines = {}) {
        NoticePopupEventArgs* e = Acquire();
        e->Title = std::move(title);
        e->Content = std::move(content);
        e->ContentLines = std::move(lines);
        return e;
    }

    void Clear() override {
        Title.clear();
        Content.clear();
        ContentLines.clear();
    }
};

} // namespace Game::Event
