// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of a scrolling list, as its list sees it: the scene object it sits on.
namespace Engine::Scene {
class GameObject;
}

namespace Game::UI {

class IUIItem {
  public:
    virtual ~IUIItem() = default;
    virtual Engine::Scene::GameObject* go() const = 0;
};

} // namespace Game::UI
