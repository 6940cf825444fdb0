// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloseGuard.h"

#include <SDL.h>

#include "Engine/Platform/FrameLoop.h"
#include "Game/Procedure/QuitQuestion.h"

namespace Quillara {

CloseGuard::CloseGuard(Engine::Platform::FrameLoop& loop) {
    loop.AddEventListener([this](const SDL_Event& e) {
        if (e.type != SDL_WINDOWEVENT || e.window.event != SDL_WINDOWEVENT_CLOSE) return false;
        m_requested = true;
        return true;
    });
    // Answered at the procedure step, where the game's own buttons and keys are answered too.
    loop.AddStep(Engine::Platform::FramePhase::Procedure, [this](Engine::Platform::FrameContext&) {
        if (!m_requested) return;
        m_requested = false;
        Game::Procedure::QuitQuestion::Ask();
    });
}

} // namespace Quillara
