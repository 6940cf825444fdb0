// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a frame hands to SDL, recorded in front of SDL's own drawing calls (the program defines
// them and passes each on), so a benchmark can replay exactly that work with nothing of the game
// around it: every copy with its source, destination, tint, blend mode, flip and clip, and every
// filled rectangle with its colour and blend mode. Drawing into a texture (a cached copy being
// made) is not part of the frame's picture and is not recorded.
#include <SDL.h>

#include <optional>
#include <vector>

namespace GameBench {

struct DrawCall {
    SDL_Texture* texture = nullptr; // null: a filled rectangle, or a clear when `clear` is set
    bool clear = false;
    std::optional<SDL_Rect> source;
    SDL_FRect destination{};
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::optional<SDL_Rect> clip;
};

class DrawRecorder {
  public:
    // Records the calls made until Stop.
    static void Start();
    static std::vector<DrawCall> Stop();
    static bool Recording();
    static void Add(SDL_Renderer* renderer, DrawCall call);

    // Draws the calls as recorded, with the state each was made with, and presents.
    static void Replay(SDL_Renderer* renderer, const std::vector<DrawCall>& calls);
};

} // namespace GameBench
