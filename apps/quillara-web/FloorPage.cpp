// SPDX-License-Identifier: GPL-3.0-or-later
// The floor page: what bare SDL does in the browser with the work the game's first frames do.
// It opens SDL with a WebGL renderer, loads the shipped font and draws one Chinese line (the
// floor of the time to the first main-menu frame). With ?draw-log=URL it replays a frame's draw
// log instead (the copies, fills and clips a house frame of the game made, with that frame's
// pictures, see Engine/Render/DrawLog.h), frame after frame: the floor of a house frame. It
// prints its lines to the console, which the browser tests read; after the frames it keeps its
// last one as /floor.png.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <string>
#include <vector>

// The house floor alone replays a draw log: the menu's floor stays as small as bare SDL with a font.
#ifdef QUILLARA_FLOOR_HOUSE
#include <emscripten/wget.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "Engine/Render/DrawLogReplay.h"
#endif

namespace {

struct Page {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* line = nullptr;
    SDL_Rect lineAt{};
#ifdef QUILLARA_FLOOR_HOUSE
    Engine::Render::DrawLogReplay replay;
#endif
    bool replaying = false;
    int frames = 0;
    int framesWanted = 0;
    double firstFrameMs = 0;
    double drawingMs = 0;
};

#ifdef QUILLARA_FLOOR_HOUSE
void Screenshot(SDL_Renderer* renderer, const char* path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0)
        IMG_SavePNG(s, path);
    SDL_FreeSurface(s);
}
#endif

void Frame(void* arg) {
    auto& page = *static_cast<Page*>(arg);
    const double start = emscripten_get_now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
#ifdef QUILLARA_FLOOR_HOUSE
    if (page.replaying) {
        page.replay.Draw(page.renderer);
    } else
#endif
    {
        SDL_SetRenderDrawColor(page.renderer, 40, 44, 52, 255);
        SDL_RenderClear(page.renderer);
        SDL_RenderCopy(page.renderer, page.line, nullptr, &page.lineAt);
    }
    double end = 0;
#ifdef QUILLARA_FLOOR_HOUSE
    if (page.framesWanted > 0 && page.frames == page.framesWanted) {
        end = emscripten_get_now() - start; // the read-back is no part of the frame
        Screenshot(page.renderer, "/floor.png");
        SDL_RenderPresent(page.renderer);
    } else
#endif
    {
        SDL_RenderPresent(page.renderer);
        end = emscripten_get_now() - start;
    }
    if (page.frames == 0) {
        page.firstFrameMs = start + end;
        std::printf("floor page: first frame %.1f ms\n", page.firstFrameMs);
    } else {
        page.drawingMs += end;
    }
    if (++page.frames == page.framesWanted + 1 && page.framesWanted > 0)
        std::printf("floor page: %d frames, %.3f ms per frame\n", page.framesWanted,
                    page.drawingMs / page.framesWanted);
}

Page* g_page = nullptr;

void Start() {
    std::printf("floor page: ready\n");
    emscripten_set_main_loop_arg(Frame, g_page, 0, 1);
}

#ifdef QUILLARA_FLOOR_HOUSE
// The draw log is fetched from the page's host, then its pictures one after another.
std::string g_log;
std::vector<std::string> g_pictureFiles; // of the log, named once it is read
std::size_t g_nextPicture = 0;

void FetchFailed(const char* file) {
    std::printf("floor page: cannot fetch %s\n", file);
}

void PictureFetched(const char*) {
    if (++g_nextPicture < g_pictureFiles.size()) {
        const std::string& file = g_pictureFiles[g_nextPicture];
        emscripten_async_wget(file.c_str(), file.c_str(), PictureFetched, FetchFailed);
        return;
    }
    std::string error;
    if (!g_page->replay.LoadPictures(g_log, &error) ||
        !g_page->replay.MakeTextures(g_page->renderer, &error)) {
        std::printf("floor page: the draw log's pictures: %s\n", error.c_str());
        return;
    }
    g_page->replaying = true;
    std::printf("floor page: replaying %zu copies of %zu pictures\n", g_page->replay.CopyCount(),
                g_page->replay.PictureCount());
    Start();
}

void LogFetched(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!g_page->replay.Parse(text.str(), &error)) {
        std::printf("floor page: the draw log: %s\n", error.c_str());
        return;
    }
    g_nextPicture = 0;
    g_pictureFiles = g_page->replay.PictureFiles(g_log);
    if (g_pictureFiles.empty()) {
        PictureFetched("");
        return;
    }
    const std::string& first = g_pictureFiles[0];
    emscripten_async_wget(first.c_str(), first.c_str(), PictureFetched, FetchFailed);
}
#endif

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
    g_page = &page;
#ifdef QUILLARA_FLOOR_HOUSE
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--draw-log") g_log = argv[i + 1];
        if (std::string(argv[i]) == "--frames") page.framesWanted = std::atoi(argv[i + 1]);
    }
    if (!g_log.empty()) {
        // The log's files keep their paths from the page's host in the page's own files.
        for (std::size_t slash = g_log.find('/', 1); slash != std::string::npos;
             slash = g_log.find('/', slash + 1))
            mkdir(g_log.substr(0, slash).c_str(), 0755);
        emscripten_async_wget(g_log.c_str(), g_log.c_str(), LogFetched, FetchFailed);
        return 0;
    }
#else
    (void)argc, (void)argv;
#endif
    Start();
    return 0;
}
