// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which SDL renderers UI textures may still be freed with. SDL_DestroyRenderer frees every texture
// of the renderer, so a label that outlives its renderer must not free its texture again: the
// owner of a renderer calls Forget before destroying it, and textures made before that are
// left alone.
#include <cstdint>

struct SDL_Renderer;

namespace Engine::UI {

class RenderTargets {
  public:
    // A number that changes when the renderer is forgotten (an address reused by a new renderer
    // gets a new number too).
    static std::uint64_t Generation(SDL_Renderer* renderer);
    static void Forget(SDL_Renderer* renderer);
};

} // namespace Engine::UI
