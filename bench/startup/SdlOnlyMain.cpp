// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: what any program showing the game's first frame has to do, with nothing of
// the game around it. It initialises SDL, opens the game's headless window, finds the same font
// through fontconfig (a face for Simplified Chinese), draws one line of Chinese and presents.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <string>

#include "Engine/Platform/Window.h"

namespace {

std::string ChineseFont(int& index) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcLangSetDestroy(langs);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<char*>(file);
    if (match && FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

} // namespace

int main() {
    Engine::Platform::WindowOptions options;
    options.headless = true;
    auto window = Engine::Platform::Window::Create(options);
    if (!window) return 1;
    int index = 0;
    const std::string path = ChineseFont(index);
    if (path.empty() || TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 40, index);
    if (!font) return 1;
    SDL_Renderer* renderer = window->SdlRenderer();
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "开始游戏", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (text) {
        const SDL_Rect at{540, 340, line->w, line->h};
        SDL_RenderCopy(renderer, text, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(text);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    TTF_Quit();
    return text ? 0 : 1;
}
