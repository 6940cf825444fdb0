// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failure on the way to the main menu, as the loading screen tells it: what failed in plain
// words, and whether the built-in package can serve instead.
#include "Engine/Core/TextKey.h"
#include <optional>
#include <string>

namespace Common::Resource {
struct ResourceFailure;
}

namespace Game::Procedure {

struct StartupProblem {
    std::string Message;
    bool CanUseBuiltin = false;

    // The words for a failed resource initialisation.
    static std::string MessageFor(const Common::Resource::ResourceFailure& failure);
    static constexpr const char* MainMenuFailed =
        Engine::Core::TextKey("游戏界面加载失败：资源文件缺失或已损坏。");
};

// A procedure of start-up that can stop on a problem and offers the player the way on.
class IStartupRecovery {
  public:
    virtual ~IStartupRecovery() = default;
    virtual const std::optional<StartupProblem>& Problem() const = 0;
    virtual void Retry() = 0;
    virtual void UseBuiltin() = 0;
};

} // namespace Game::Procedure
