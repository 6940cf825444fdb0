// SPDX-License-Identifier: GPL-3.0-or-later
// Presses the real Escape key on the X display the game's window is on, once for each screenshot
// the game's script writes: quillara_x_back_key FOLDER NAME... waits for FOLDER/NAME.png, then
// presses and releases Escape through the XTest extension, as a keyboard would. The X libraries
// are opened at run time, so building needs no X headers. Exit 0 when every key went out, 1 when
// the display, XTest or a screenshot is missing (after 60 seconds).
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

namespace {

struct Display;
using OpenDisplay = Display* (*)(const char*);
using CloseDisplay = int (*)(Display*);
using KeysymToKeycode = unsigned char (*)(Display*, unsigned long);
using Sync = int (*)(Display*, int);
using QueryExtension = int (*)(Display*, int*, int*, int*, int*);
using FakeKey = int (*)(Display*, unsigned int, int, unsigned long);
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);

constexpr unsigned long EscapeKeysym = 0xff1b;

template <class F> F Symbol(void* library, const char* name) {
    return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}

bool WaitFor(const std::filesystem::path& file) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The game goes on with its script after the screenshot; let it settle on the next command.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER NAME...\n", argv[0]);
        return 2;
    }
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    const auto open = Symbol<OpenDisplay>(x11, "XOpenDisplay");
    const auto close = Symbol<CloseDisplay>(x11, "XCloseDisplay");
    const auto keycode = Symbol<KeysymToKeycode>(x11, "XKeysymToKeycode");
    const auto sync = Symbol<Sync>(x11, "XSync");
    const auto query = Symbol<QueryExtension>(xtst, "XTestQueryExtension");
    const auto key = Symbol<FakeKey>(xtst, "XTestFakeKeyEvent");
    const auto motion = Symbol<FakeMotion>(xtst, "XTestFakeMotionEvent");
    if (!open || !close || !keycode || !sync || !query || !key || !motion) {
        std::fprintf(stderr, "libX11.so.6 or libXtst.so.6 is missing\n");
        return 1;
    }
    Display* display = open(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display || !query(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "no X display with the XTest extension\n");
        return 1;
    }
    const unsigned int escape = keycode(display, EscapeKeysym);
    for (int i = 2; i < argc; ++i) {
        if (!WaitFor(std::filesystem::path(argv[1]) / (std::string(argv[i]) + ".png"))) {
            std::fprintf(stderr, "no screenshot %s\n", argv[i]);
            close(display);
            return 1;
        }
        // The pointer over the window: without a window manager the key goes where it points.
        motion(display, -1, 640, 360, 0);
        key(display, escape, 1, 0);
        key(display, escape, 0, 0);
        sync(display, 0);
        std::printf("Escape after %s\n", argv[i]);
        std::fflush(stdout);
    }
    close(display);
    return 0;
}
