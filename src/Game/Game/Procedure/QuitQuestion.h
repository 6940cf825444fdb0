// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ending the application from the game, by the window's close button or by the back key in the
// house: with nothing changed since the game was entered or last saved, it ends at once;
// otherwise the player is asked, in the game's own dialog, whether to save and quit
// (保存并退出), quit without saving (直接退出) or go back (取消). A save that fails keeps the
// game open (the save store tells why).
#include "Engine/Core/TextKey.h"

namespace Game::Procedure {

class QuitQuestion {
  public:
    static constexpr const char* Title = Engine::Core::TextKey("退出游戏");
    static constexpr const char* Content = Engine::Core::TextKey("有尚未保存的进度。退出前要保存吗？");
    static constexpr const char* SaveAndQuit = Engine::Core::TextKey("保存并退出");
    static constexpr const char* QuitWithoutSaving = Engine::Core::TextKey("直接退出");
    static constexpr const char* Cancel = Engine::Core::TextKey("取消");

    // Quits, or opens the question; while it is open, asking again changes nothing.
    static void Ask();
};

} // namespace Game::Procedure
