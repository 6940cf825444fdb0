// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenshotNote.h"

#include <filesystem>

#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Platform/FrameLoop.h"

namespace Quillara {

// Listens to the frame loop for saved screenshots and shows a note with the file's name alone, its
// folders cut off.
ScreenshotNote::ScreenshotNote(Engine::Platform::FrameLoop& loop) : m_note(loop, Top), m_loop(&loop) {
    loop.SetScreenshotSavedListener([this](const std::string& path) {
        m_note.Show(
            Engine::Framework::Language::Tr(Prefix, {std::filesystem::path(path).filename().string()}));
    });
}

ScreenshotNote::~ScreenshotNote() {
    // The listener holds a pointer to this object, so it is unhooked before m_note goes.
    if (m_loop) m_loop->SetScreenshotSavedListener({});
}

} // namespace Quillara
