// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// After F12, a short note on the screen names the file the screenshot went to (the log line gives
// the whole path). It is drawn over everything for a few seconds, after the screenshot was taken,
// so it never shows in the picture it talks about.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Scene/Color.h"

namespace Engine::Platform {
class FrameLoop;
}
namespace Engine::Render {
class Renderer;
class Texture;
} // namespace Engine::Render

namespace Quillara {

class ScreenshotNote {
  public:
    static constexpr std::uint64_t ShownMs = 3000;
    static constexpr const char* Prefix = "截图已保存: ";
    // Light ink on a dark, nearly opaque plate: readable over the bright house and the dark
    // screens alike (about 15:1). Other short notes drawn over the game use the same pair.
    static constexpr Engine::Scene::Color Ink = Engine::Scene::Color::FromBytes(255, 248, 230);
    static constexpr Engine::Scene::Color Plate = Engine::Scene::Color::FromBytes(40, 26, 18, 220);

    explicit ScreenshotNote(Engine::Platform::FrameLoop& loop);
    ~ScreenshotNote();
    ScreenshotNote(const ScreenshotNote&) = delete;
    ScreenshotNote& operator=(const ScreenshotNote&) = delete;

    // The text shown now (empty when none), for tests.
    const std::string& Text() const { return m_text; }

  private:
    void Show(const std::string& path);
    void Draw(Engine::Render::Renderer& renderer);

    std::string m_text;
    std::unique_ptr<Engine::Render::Texture> m_texture;
    std::uint64_t m_until = 0;
    std::uint64_t m_serial = 0; // changes whenever the note appears or goes, for the redraw check
    Engine::Platform::FrameLoop* m_loop = nullptr;
};

} // namespace Quillara
