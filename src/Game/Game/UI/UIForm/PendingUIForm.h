#pragma once
// Opens a screen whose logic class is built by a later part of the game, by its class name.
// Until its layout exists the open request fails through the form service's failure path
// (logged); once it exists, this plain form shows it with the base behaviour only.
#include <optional>
#include <string_view>

#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::Framework::UI {
class UIComponent;
}

namespace Game::UI {

class PendingUIForm : public BaseUILogic {
  public:
    static std::optional<int> Open(Engine::Framework::UI::UIComponent& ui, std::string_view className,
                                   UserData userData, const std::string& group);
};

} // namespace Game::UI
