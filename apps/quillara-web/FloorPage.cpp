// SPDX-License-Identifier: GPL-3.0-or-later
// The floor page: what bare SDL does in the browser with the work the game's first frames do.
// It opens SDL with a WebGL renderer, loads the shipped font and draws one Chinese line (the
// floor of the time to the first main-menu frame); with ?pictures=LIST it also draws those
// pictures at the sizes given, frame after frame (the floor of a house frame). It prints its
// lines to the console, which the browser tests read.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Picture {
    SDL_Texture* texture = nullptr;
    SDL_Rect at{};
};

struct Page {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* line = nullptr;
    SDL_Rect lineAt{};
    std::vector<Picture> pictures;
    int frames = 0;
    int framesWanted = 0;
    double firstFrameMs = 0;
    double drawingMs = 0;
};

void Frame(void* arg) {
    auto& page = *static_cast<Page*>(arg);
    const double start = emscripten_get_now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(page.renderer, 40, 44, 52, 255);
    SDL_RenderClear(page.renderer);
    for (const auto& p : page.pictures)
        SDL_RenderCopy(page.renderer, p.texture, nullptr, &p.at);
    SDL_RenderCopy(page.renderer, page.line, nullptr, &page.lineAt);
    SDL_RenderPresent(page.renderer);
    const double end = emscripten_get_now();
    if (page.frames == 0) {
        page.firstFrameMs = end;
        std::printf("floor page: first frame %.1f ms\n", end);
    } else {
        page.drawingMs += end - start;
    }
    if (++page.frames == page.framesWanted + 1 && page.framesWanted > 0)
        std::printf("floor page: %d frames, %.3f ms per frame\n", page.framesWanted,
                    page.drawingMs / page.framesWanted);
}

// "path:w:h,path:w:h" from the page's query: pictures of the package drawn at those sizes.
std::vector<Picture> LoadPictures(SDL_Renderer* renderer, const std::string& list) {
    std::vector<Picture> out;
    std::size_t at = 0;
    int x = 0;
    while (at < list.size()) {
        std::size_t end = list.find(',', at);
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(at, end - at);
        at = end + 1;
        int w = 0, h = 0;
        const std::size_t c1 = item.find(':');
        const std::size_t c2 = c1 == std::string::npos ? c1 : item.find(':', c1 + 1);
        if (c2 == std::string::npos) continue;
        w = std::atoi(item.substr(c1 + 1, c2 - c1 - 1).c_str());
        h = std::atoi(item.substr(c2 + 1).c_str());
        SDL_Texture* t = IMG_LoadTexture(renderer, item.substr(0, c1).c_str());
        if (!t) {
            std::printf("floor page: no picture %s: %s\n", item.substr(0, c1).c_str(), IMG_GetError());
            continue;
        }
        out.push_back({t, SDL_Rect{x % 1280, (x / 1280) * 40, w, h}});
        x += 37;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::printf("floor page: SDL failed: %s\n", SDL_GetError());
        return 1;
    }
    static Page page;
    page.window = SDL_CreateWindow("floor", 0, 0, 1280, 720, SDL_WINDOW_ALLOW_HIGHDPI);
    page.renderer = SDL_CreateRenderer(page.window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (!page.renderer || SDL_GetRendererInfo(page.renderer, &info) != 0) {
        std::printf("floor page: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("floor page: renderer %s\n", info.name);
    TTF_Font* font = TTF_OpenFont("/font/quillara.ttf", 32);
    if (!font) {
        std::printf("floor page: no font: %s\n", TTF_GetError());
        return 1;
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "开始游戏", SDL_Color{255, 255, 255, 255});
    page.line = SDL_CreateTextureFromSurface(page.renderer, text);
    page.lineAt = SDL_Rect{560, 340, text->w, text->h};
    SDL_FreeSurface(text);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--pictures") page.pictures = LoadPictures(page.renderer, argv[i + 1]);
        if (std::string(argv[i]) == "--frames") page.framesWanted = std::atoi(argv[i + 1]);
    }
    std::printf("floor page: ready\n");
    emscripten_set_main_loop_arg(Frame, &page, 0, 1);
    return 0;
}
