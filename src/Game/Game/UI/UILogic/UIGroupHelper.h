// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object of one form group: a canvas of its own whose sorting order is the group's depth
// times DepthFactor, so every form of a deeper group draws over every form of a shallower one,
// and a rectangle stretched over the whole screen.
#include "Engine/Framework/UI/UIGroupHelperBase.h"

namespace Engine::UI {
class Canvas;
}

namespace Game::UI {

class UIGroupHelper : public Engine::Framework::UI::UIGroupHelperBase {
  public:
    static constexpr int DepthFactor = 10000;

    void SetDepth(int depth) override;
    Engine::UI::Canvas* CachedCanvas() const { return m_CachedCanvas; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ApplyDepth();

    int m_Depth = 0;
    Engine::UI::Canvas* m_CachedCanvas = nullptr;
};

} // namespace Game::UI
