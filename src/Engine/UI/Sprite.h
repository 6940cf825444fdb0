// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture for images: a texture region with optional nine-slice borders (in texture pixels:
// left, top, right, bottom). Textures are owned by whoever resolved the sprite (the texture cache).
#include <functional>
#include <string>

struct SDL_Texture;
struct SDL_Renderer;

namespace Engine::UI {

struct Sprite {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    int border[4] = {0, 0, 0, 0}; // left, top, right, bottom
    // Every pixel of the region is opaque (when the resolver knows it): shown at full alpha it
    // covers what is under it, and is copied without blending.
    bool opaque = false;
    // A rectangle of the texture (x, y, w, h in texture pixels) known to be opaque, as a panel is
    // inside its rim (when the resolver knows it; empty otherwise).
    int opaqueInside[4] = {0, 0, 0, 0};
    // A rectangle of the texture all of one colour (RGBA in plainColour), as a window's paper is:
    // a nine-slice whose middle lies in it fills its middle instead of scaling it.
    int plainInside[4] = {0, 0, 0, 0};
    unsigned char plainColour[4] = {0, 0, 0, 0};
    explicit operator bool() const { return texture != nullptr; }
};

// Turns a sprite name from a layout into a sprite for a renderer. The default loads the named
// PNG file once per renderer; the application replaces it to read through its resources.
using SpriteResolver = std::function<Sprite(SDL_Renderer*, const std::string& name)>;
void SetSpriteResolver(SpriteResolver resolver);
Sprite ResolveSprite(SDL_Renderer* renderer, const std::string& name);
// Frees the default resolver's textures (before their renderer goes away).
void ClearSpriteCache();
// Drops (without freeing) the default resolver's textures of a renderer that is going away.
void ForgetSprites(SDL_Renderer* renderer);

} // namespace Engine::UI
