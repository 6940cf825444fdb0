// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-button notice for the player: title first, then content.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <string>
#include <utility>

#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class NoticePopupEventArgs final : public Engine::Event::Pooled<NoticePopupEventArgs, GameEventArgs> {
  public:
    std::string Title{};
    std::string Content{};

    static NoticePopupEventArgs* Creat(std::string title, std::string content) {
        NoticePopupEventArgs* e = Acquire();
        e->Title = std::move(title);
        e->Content = std::move(content);
        return e;
    }

    void Clear() override {
        Title.clear();
        Content.clear();
    }
};

} // namespace Game::Event
