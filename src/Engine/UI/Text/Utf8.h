#pragma once
// UTF-8 to code points and back. Texts come from layouts, saves and translations, so a broken
// byte sequence decodes to U+FFFD per bad byte instead of being trusted.
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI::Text {

inline constexpr char32_t ReplacementChar = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(std::u32string_view text);

} // namespace Engine::UI::Text
