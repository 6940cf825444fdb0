// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One request to the shared dialog: which buttons it shows (Mode), what each runs, and its texts.
#include <functional>
#include <string>

namespace Engine::Scene {
class GameObject;
}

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
    // Something of the caller's own shown beside the text (a colony's growth chart): the dialog
    // widens, keeps the text in a column on the left and lets this build into an empty area of
    // ExtraWidth x ExtraHeight canvas units on the right. Unset: the plain dialog.
    std::function<void(Engine::Scene::GameObject& area)> Extra;
    static constexpr float ExtraWidth = 820.0f;
    static constexpr float ExtraHeight = 400.0f;
};

} // namespace Game::UI
