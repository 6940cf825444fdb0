// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form kept for its layout slot; it has no behaviour beyond the base and nothing opens it.
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Game::UI {

class GameHeadUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "GameHeadUIForm";
};

} // namespace Game::UI
