// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the window's close button the way the back key is answered in the house: at once with
// nothing to lose, otherwise the game's quit question (Game::Procedure::QuitQuestion). SIGTERM
// (SDL's quit) is not this guard's: it ends the game as before.

namespace Engine::Platform {
class FrameLoop;
}

namespace Quillara {

class CloseGuard {
  public:
    // Listens to the loop's window events for the loop's lifetime.
    explicit CloseGuard(Engine::Platform::FrameLoop& loop);

  private:
    bool m_requested = false;
};

} // namespace Quillara
