// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The component that the form service puts on each group's object. The game derives its own to
// give the group a canvas whose sorting order follows the depth; the base only remembers it.
#include <memory>

#include "Engine/Scene/Component.h"

namespace Engine::Framework::UI {

class UIGroupHelperBase : public ::Engine::Scene::Component {
  public:
    virtual void SetDepth(int depth) { m_depth = depth; }
    int Depth() const { return m_depth; }
    std::unique_ptr<::Engine::Scene::Component> Clone() const override { return nullptr; }

  private:
    int m_depth = 0;
};

} // namespace Engine::Framework::UI
