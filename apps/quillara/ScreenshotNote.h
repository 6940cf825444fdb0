// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// After F12, a short note on the screen names the file the screenshot went to (the log line gives
// the whole path). It is drawn over everything for a few seconds, after the screenshot was taken,
// so it never shows in the picture it talks about. It is a ScreenNote, like the notes that tell
// what a player's action did.
#include <string>

#include "Engine/Core/TextKey.h"
#include "Engine/UI/ScreenNote.h"

namespace Engine::Platform {
class FrameLoop;
}

namespace Quillara {

class ScreenshotNote {
  public:
    static constexpr const char* Prefix = Engine::Core::TextKey("截图已保存: {0}");
    static constexpr float Top = 104.0f;

    explicit ScreenshotNote(Engine::Platform::FrameLoop& loop);
    ~ScreenshotNote();
    ScreenshotNote(const ScreenshotNote&) = delete;
    ScreenshotNote& operator=(const ScreenshotNote&) = delete;

    // The text shown now (empty when none), for tests.
    const std::string& Text() const { return m_note.Text(); }

  private:
    Engine::UI::ScreenNote m_note;
    Engine::Platform::FrameLoop* m_loop = nullptr;
};

} // namespace Quillara
