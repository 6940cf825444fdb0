// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One request to the shared dialog: which buttons it shows (Mode), what each runs, and its texts.
#include <functional>
#include <string>

namespace Game::UI {

class DialogInfo {
  public:
    using Action = std::function<void()>;

    int Mode = 0; // 1: confirm; 2: confirm and cancel; 3: confirm, other and cancel; else none
    Action ConfirmAction;
    Action OtherAction;
    Action CancelAction;
    std::string Title;
    std::string ContentText;
    std::string CancelText;
    std::string OtherText;
    std::string ConfirmText;
};

} // namespace Game::UI
