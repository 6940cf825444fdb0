// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the screens a player opens from the house, had ready as the game is entered,
// before the house's first frame: a screen's first opening would otherwise read and decode every picture of
// its layout in that very frame. The set is what the screens' layouts name (their rows' templates included),
// read through the resource service; the application says how a picture is made ready (its
// texture cache decodes it). The font sizes their labels are drawn at are opened then too: opening
// one costs a few tenths of a millisecond, and a screen's first frames would open several.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::UI {

class ScreenPictures {
  public:
    using Preparer = std::function<void(const std::string& picture)>;
    static void SetPreparer(Preparer preparer);

    // The layouts of the screens opened from the house.
    static const std::vector<std::string>& Layouts();
    // Every picture a layout's text names, each once; none when the text is not a layout.
    static std::vector<std::string> PicturesOf(std::string_view layout);
    // The font sizes of a layout's labels (canvas units), each once, smallest first.
    static std::vector<int> FontSizesOf(std::string_view layout);
    // Reads the layouts (a layout that cannot be read is skipped: its screen decodes its pictures
    // when it first opens, as it would anyway) and has their pictures made ready and their font
    // sizes opened at the scale the canvas was last drawn at; once for each preparer set.
    static void Prepare();
};

} // namespace Game::UI
