// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Refusal.h"

#include "Engine/Core/Log.h"
#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/NoticePopupEventArgs.h"

namespace Game::GameFunction {

// Writes the error line before looking for the event service, so a refusal is still logged when
// there is no service to carry the popup to the player.
void Refuse(const void* sender, const std::string& title, const std::string& content,
            const std::string& errorLine) {
    Engine::Log::Error(errorLine);
    if (auto* events = Base::GameEntry::Event)
        events->Fire(sender, Game::Event::NoticePopupEventArgs::Creat(title, content));
}

} // namespace Game::GameFunction
