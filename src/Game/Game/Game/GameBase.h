// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view that drives one visit of the game; the game procedure makes it, calls Init once and
// Update every frame, and drops it when the game is left.
namespace Game {

class GameBase {
  public:
    virtual ~GameBase() = default;
    virtual void Init() {}
    virtual void Update(float elapseSeconds, float realElapseSeconds) {
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    virtual void Clear() {}
};

} // namespace Game
