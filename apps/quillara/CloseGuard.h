// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the window's close button. Outside a game, or in a game with nothing changed since it was
// entered or last saved, the game ends at once; otherwise the player is asked, in the game's own
// dialog, whether to save and quit (保存并退出), quit without saving (直接退出) or go back (取消).
// A save that fails keeps the game open (the save store tells why). The back key and SIGTERM
// (SDL's quit) are not this guard's: they end the game as before.
#include <optional>

namespace Engine::Platform {
class FrameLoop;
}

namespace Quillara {

class CloseGuard {
  public:
    static constexpr const char* Title = "退出游戏";
    static constexpr const char* Content = "有尚未保存的进度。退出前要保存吗？";
    static constexpr const char* SaveAndQuit = "保存并退出";
    static constexpr const char* QuitWithoutSaving = "直接退出";
    static constexpr const char* Cancel = "取消";

    // Listens to the loop's window events for the loop's lifetime.
    explicit CloseGuard(Engine::Platform::FrameLoop& loop);

  private:
    void OnCloseRequest();

    bool m_requested = false;
    std::optional<int> m_dialog; // the open question, if any
};

} // namespace Quillara
