// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/RenderTargets.h"

#include <unordered_map>

#include "Engine/UI/Sprite.h"

namespace Engine::UI {

namespace {
std::unordered_map<SDL_Renderer*, std::uint64_t>& Generations() {
    static std::unordered_map<SDL_Renderer*, std::uint64_t> map;
    return map;
}
std::uint64_t g_next = 1;
} // namespace

// Asked for by every picture drawn, every frame: a renderer seen before costs a lookup, no node.
std::uint64_t RenderTargets::Generation(SDL_Renderer* renderer) {
    auto& generations = Generations();
    if (auto it = generations.find(renderer); it != generations.end()) return it->second;
    return generations.emplace(renderer, g_next++).first->second;
}

void RenderTargets::Forget(SDL_Renderer* renderer) {
    Generations()[renderer] = g_next++;
    ForgetSprites(renderer);
}

} // namespace Engine::UI
