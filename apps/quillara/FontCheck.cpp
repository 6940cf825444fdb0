// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontCheck.h"

#include <SDL_ttf.h>

#include "Engine/UI/Text/FontLibrary.h"

namespace Quillara {
namespace {

// UTF-8 to code points, enough for the fixed sample.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // Keeps the payload bits of the lead byte. For E8 9A 82, extra is 2 and the mask 0x0F,
        // leaving 8; the loop then makes 0x21A and 0x8682, the first character of Sample.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        // The size test keeps a sequence cut off at the end of the text from reading past it.
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace

void FontCheck::StartLooking() {
    Engine::UI::Text::FontLibrary::LookAhead();
}

std::string FontCheck::FontFile() {
    return Engine::UI::Text::FontLibrary::Shared().FontFile();
}

bool FontCheck::Covers(std::string& message) {
    auto& fonts = Engine::UI::Text::FontLibrary::Shared();
    const std::string file = fonts.FontFile();
    // With no font file no face is asked for, and the empty name later picks the first wording of
    // the message.
    TTF_Font* face = file.empty() ? nullptr : fonts.Get(24);
    if (face) {
        bool all = true;
        for (char32_t cp : Decode(Sample))
            all = all && TTF_GlyphIsProvided32(face, cp) != 0;
        // A face that could not be opened and one lacking a single glyph both end in the message
        // below.
        if (all) return true;
    }
    message = (file.empty() ? std::string("no font was found through fontconfig")
                            : "the font " + file + " that fontconfig chose cannot show Chinese text") +
              ". Install a Chinese font: on Debian or Ubuntu, sudo apt install fonts-wqy-microhei";
    return false;
}

} // namespace Quillara
