// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rich-text markup of labels: <color=red>..</color>, <color=#rrggbb[aa]>..</color> and
// <link="id">..</link>, nested. Anything that is not well-formed markup (an unknown tag, a bad
// colour, a stray closing tag, a lone '<') is shown as the text it is; parsing never fails.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Color.h"

namespace Engine::UI {
using Scene::Color;
} // namespace Engine::UI

namespace Engine::UI::Text {

struct StyledChar {
    char32_t cp = 0;
    Color color;
    int link = -1; // index into RichText::Links(), -1 outside links
};

struct LinkInfo {
    std::string id;
    std::string text; // the link's text without markup
    int firstChar = 0;
    int charCount = 0;
};

class RichText {
  public:
    static RichText Parse(std::string_view markup, Color baseColor, bool richText = true);

    const std::vector<StyledChar>& Chars() const { return m_chars; }
    const std::vector<LinkInfo>& Links() const { return m_links; }
    std::string PlainText() const;

    // A colour name (red, white, ...) or #rgb, #rgba, #rrggbb, #rrggbbaa; false when it is neither.
    static bool ParseColor(std::string_view value, Color& out);

  private:
    std::vector<StyledChar> m_chars;
    std::vector<LinkInfo> m_links;
};

} // namespace Engine::UI::Text
