// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the font that fontconfig picked can show the game's text: a few of its characters must
// be in the face. Without a Chinese font the labels would draw boxes or nothing, so the game says
// which package to install instead.
#include <string>

namespace Quillara {

class FontCheck {
  public:
    // Starts looking for the font (fontconfig's search runs on a thread) so that the answer is
    // ready by the time Covers asks.
    static void StartLooking();
    // Characters every screen of the game uses.
    static constexpr const char* Sample = "蚂蚁保存设置确认取消";
    // True when the UI font covers Sample; otherwise false and the message for the player.
    static bool Covers(std::string& message);
    // The font file in use (empty when none was found).
    static std::string FontFile();
};

} // namespace Quillara
