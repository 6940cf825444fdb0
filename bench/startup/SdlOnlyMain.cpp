// The start-up baseline: a process that only initialises SDL, opens the game's headless window
// and draws one empty frame.
#include <SDL.h>

#include "Engine/Platform/Window.h"

int main() {
    Engine::Platform::WindowOptions options;
    options.headless = true;
    auto window = Engine::Platform::Window::Create(options);
    if (!window) return 1;
    SDL_SetRenderDrawColor(window->SdlRenderer(), 0, 0, 0, 255);
    SDL_RenderClear(window->SdlRenderer());
    SDL_RenderPresent(window->SdlRenderer());
    return 0;
}
