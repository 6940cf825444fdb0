// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's program: the desktop game's start-up (GameApplication::Run) with the frames
// driven by the browser's animation frames instead of a loop of our own. The page (shell.html)
// has by then mounted the player's folder from IndexedDB at /data, fetched an automation script
// when the address names one, and made sure no other tab of the game is open.
#include <emscripten.h>

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Automation/LaunchOptions.h"
#include "Engine/Framework/Procedure/ProcedureBase.h"
#include "Engine/Framework/Procedure/ProcedureManager.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/StartupMark.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/UI/UIForm/MainUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"
#include "GameApplication.h"

namespace {

// The browser draws at the display's rate (60 Hz on most): every second animation frame holds
// the game's 30 frames a second.
int AnimationFramesPerGameFrame(int targetFrameRate) {
    if (targetFrameRate <= 0) return 1;
    return std::max(1, static_cast<int>(std::lround(60.0 / targetFrameRate)));
}

// The time of the frames that drew, for the page's measurements (bench/web).
struct FrameTimes {
    double total = 0;
    int count = 0;
} g_frameTimes;

// --draw-every-frame (the page's measurements): no frame is skipped for showing what the last one
// showed, so that every frame's drawing is timed.
bool g_drawEveryFrame = false;

// The frames up to the first one that shows the main menu, as performance marks (the page's
// measurements show them): which procedure each drew in, and when the menu first showed.
std::string Demangled(const char* mangled) {
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

class StartupFrames {
  public:
    void AfterFrame(bool drawn, double ms) {
        if (m_menuShown) return;
        if (!drawn) {
            ++m_undrawn;
            return;
        }
        ++m_drawn;
        auto* procedures = Game::Base::GameEntry::Procedure;
        const auto* current = procedures ? procedures->CurrentProcedure() : nullptr;
        const std::string name = current ? Demangled(typeid(*current).name()) : "none";
        auto* ui = Game::Base::GameEntry::UI;
        m_menuShown =
            ui && ui->HasUIForm(Game::Extension::UIExtension::GetUIFormName<Game::UI::MainUIForm>());
        // Frames that drew nothing (nothing changed) since the last mark are counted in it.
        char took[64];
        if (m_undrawn > 0)
            std::snprintf(took, sizeof took, " (%.1f ms, after %d undrawn)", ms, m_undrawn);
        else
            std::snprintf(took, sizeof took, " (%.1f ms)", ms);
        m_undrawn = 0;
        const std::string mark = (m_menuShown ? std::string("quillara: first main-menu frame")
                                              : "quillara: frame " + std::to_string(m_drawn) + " " + name) +
                                 took;
        Engine::Platform::MarkStartup(mark.c_str());
    }

    // Until the main menu first shows (at most the first seconds: a first visit waits on the
    // consent) every animation frame runs a game frame: the start-up's frames load the package,
    // open the menu's form and draw it, and at the game's pace of every second animation frame
    // the menu would show a frame later. The frames take their real time, so nothing of the game
    // goes faster.
    bool Hurrying() const { return !m_menuShown && m_frames < HurriedFrames; }
    void Counted() { ++m_frames; }

  private:
    static constexpr int HurriedFrames = 120;
    int m_drawn = 0;
    int m_undrawn = 0;
    int m_frames = 0;
    bool m_menuShown = false;
} g_startupFrames;

void Frame(void* arg) {
    auto& loop = *static_cast<Engine::Platform::FrameLoop*>(arg);
    static int interval = 0;
    g_startupFrames.Counted();
    const int wanted = g_startupFrames.Hurrying() ? 1 : AnimationFramesPerGameFrame(loop.TargetFrameRate());
    if (wanted != interval) {
        interval = wanted;
        emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
    }
    const auto drawnBefore = loop.DrawnFrames();
    const double start = emscripten_get_now();
    loop.RunFrame();
    const double took = emscripten_get_now() - start;
    const bool drawn = loop.DrawnFrames() != drawnBefore;
    if (drawn) {
        g_frameTimes.total += took;
        ++g_frameTimes.count;
    }
    g_startupFrames.AfterFrame(drawn, took);
    if (!loop.QuitRequested()) return;
    emscripten_cancel_main_loop();
    const int code = loop.ExitCode();
    std::cout << "quillara: the game ended with code " << code << std::endl;
    // clang-format off
    EM_ASM({ if (typeof Module.quillaraEnded === "function") Module.quillaraEnded($0); }, code);
    // clang-format on
}

} // namespace

// Asked by the page before it is closed or reloaded: the browser then asks the player whether to
// leave, as the desktop's close guard asks whether to save.
extern "C" EMSCRIPTEN_KEEPALIVE int quillara_unsaved_changes() {
    auto* functions = Game::Base::GameEntry::Function;
    return functions && functions->HasUnsavedChanges() ? 1 : 0;
}

// Milliseconds per drawn frame since the last call, for the page's measurements.
extern "C" EMSCRIPTEN_KEEPALIVE double quillara_frame_ms() {
    const double ms = g_frameTimes.count ? g_frameTimes.total / g_frameTimes.count : 0;
    g_frameTimes = {};
    return ms;
}

int main(int argc, char** argv) {
    Engine::Platform::MarkStartup("quillara: main");
    std::vector<const char*> args;
    bool dataDir = false;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--draw-every-frame") {
            g_drawEveryFrame = true;
            continue;
        }
        dataDir = dataDir || a == "--data-dir";
        args.push_back(argv[i]);
    }
    if (!dataDir) {
        args.push_back("--data-dir");
        args.push_back("/data");
    }
    auto parsed = Engine::Automation::ParseCommandLine(static_cast<int>(args.size()), args.data());
    if (!parsed.Ok()) {
        std::cerr << "quillara: " << parsed.Error << "\n" << Engine::Automation::Usage();
        return 2;
    }
    // The runner never returns: the browser calls Frame from here on, and everything Run set up
    // stays where it is (leaving main this way unwinds no C++ frame).
    return Quillara::GameApplication::Run(parsed.Options, std::cerr, [](Engine::Platform::FrameLoop& loop) {
        if (g_drawEveryFrame) loop.SetSkipUnchangedFrames(false);
        emscripten_set_main_loop_arg(Frame, &loop, 0, 1);
        return 0;
    });
}
