// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short line of text on a dark plate, centred at a height of the canvas and drawn over
// everything (after the canvases) for a few seconds: the screenshot note and the notes that
// tell the player what an action did. A new note replaces the one shown. Light ink on a dark,
// nearly opaque plate reads over the bright house and the dark screens alike (about 15:1).
// A note never hides a control: where its plate would cover buttons the UI's last pass found
// pressable, it moves up or down to the nearest height covering the least of them (none where
// any such height exists), never into the top band a game keeps for its head bar. Nor does it
// lie on another note shown at the same time (the screenshot note and an action note): it moves
// off the other's plate as it would off a control, before it would cover a control. It is no UI
// element, so presses pass it by to whatever lies under it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Color.h"
#include "Engine/Scene/Rect.h"

namespace Engine::Platform {
class FrameLoop;
}
namespace Engine::Scene {
class World;
}
namespace Engine::Render {
class Renderer;
class Texture;
} // namespace Engine::Render

namespace Engine::UI {

class ScreenNote {
  public:
    static constexpr std::uint64_t ShownMs = 3000;
    static constexpr int FontSize = 22;
    static constexpr Scene::Color Ink = Scene::Color::FromBytes(255, 248, 230);
    static constexpr Scene::Color Plate = Scene::Color::FromBytes(40, 26, 18, 220);
    // The highest text top: the plate starts where a head bar of 88 units ends.
    static constexpr float HighestTop = 96.0f;

    // `top` is where the text starts, in canvas units from the top; the plate reaches 8 above it.
    ScreenNote(Platform::FrameLoop& loop, float top);
    ScreenNote(const ScreenNote&) = delete;
    ScreenNote& operator=(const ScreenNote&) = delete;
    ~ScreenNote();

    void Show(std::string text);
    // The text shown now (empty when none).
    const std::string& Text() const { return m_text; }

    // Where the plate was drawn last, while the note shows (empty otherwise).
    Scene::Rect ShownPlate() const { return m_text.empty() ? Scene::Rect{} : m_plate; }

    // Where the text of a note w x h wanting `top` starts, kept clear of the plates of `notes`
    // first and of `pressable` next.
    static float TopClearOf(float top, float w, float h, const std::vector<Scene::Rect>& pressable,
                            const std::vector<Scene::Rect>& notes = {});
    static Scene::Rect PlateAt(float top, float w, float h) {
        return {(1280.0f - w) / 2.0f - 16.0f, top - 8.0f, w + 32.0f, h + 16.0f};
    }

  private:
    void Draw(Render::Renderer& renderer);

    float m_top;
    Scene::World* m_world = nullptr; // whose UI the note keeps clear of
    std::string m_text;
    std::unique_ptr<Render::Texture> m_texture;
    std::uint64_t m_until = 0;
    std::uint64_t m_serial = 0; // changes whenever the note appears or goes, for the redraw check
    Scene::Rect m_plate{};
};

} // namespace Engine::UI
