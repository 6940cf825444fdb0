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

std::uint64_t RenderTargets::Generation(SDL_Renderer* renderer) {
    auto [it, added] = Generations().emplace(renderer, 0);
    if (added) it->second = g_next++;
    return it->second;
}

void RenderTargets::Forget(SDL_Renderer* renderer) {
    Generations()[renderer] = g_next++;
    ForgetSprites(renderer);
}

} // namespace Engine::UI
