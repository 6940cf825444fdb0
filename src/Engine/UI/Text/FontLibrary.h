// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UI's font: a CJK-capable face that fontconfig picks for Simplified Chinese, opened once per
// pixel size, with each size's glyph advances cached (SDL2_ttf's own cache has 256 slots, far
// fewer than a screen of Chinese text uses, so measuring through it would reload glyphs).
// fontconfig's search takes milliseconds: the application may start it on a thread (LookAhead)
// and the first question that needs its answer waits for it. Every size reads the one file from
// shared memory instead of opening it again and seeking in it for each glyph.
#include <future>
#include <memory>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace Engine::UI::Text {

class FontLibrary {
  public:
    // The library every label uses; initialises SDL2_ttf on first use.
    static FontLibrary& Shared();
    // Makes the shared library with fontconfig's search running on a thread. Nothing may set
    // environment variables meanwhile: fontconfig's parser reads them, and setenv does not go
    // with a getenv on another thread.
    static void LookAhead();

    explicit FontLibrary(bool lookAhead = false);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file fontconfig chooses for lang "zh-cn" (empty when it finds none).
    static std::string FindCjkFont(int* faceIndex = nullptr);
    // Replaces the face (platforms without fontconfig ship the file); closes open sizes.
    void SetFontFile(std::string path, int faceIndex = 0);
    const std::string& FontFile();

    // A second face for the characters the first lacks (Latin symbols, arrows): what fontconfig
    // chooses for lang "en", unless that is the first face again. Empty when there is none.
    static std::string FindFallbackFont(int* faceIndex = nullptr);
    void SetFallbackFontFile(std::string path, int faceIndex = 0);
    const std::string& FallbackFontFile();

    // Which face draws a character: Primary, or Fallback when only the second face has it (a
    // character neither has is drawn by the first, as its missing-glyph box).
    enum Face : int { Primary = 0, Fallback = 1 };
    Face FaceOf(int pixelSize, char32_t cp);
    // The face at a pixel size (clamped to 1..512), or null when no font could be opened. With
    // `kerning` a run is drawn as shaped (kerning pairs applied), as RunWidth measures it; a text
    // measured by summing advances is drawn without.
    TTF_Font* Get(int pixelSize, Face face = Primary, bool kerning = false);
    // The advance of one character in the face that draws it.
    float Advance(int pixelSize, char32_t cp);
    // The width of a run of one face as SDL2_ttf draws it, shaped (`utf8` must not be empty).
    float RunWidth(int pixelSize, Face face, const std::string& utf8);
    // How far below its own top a face's baseline lies; a fallback run is moved down by the
    // difference to the first face's, so both stand on one baseline.
    int Ascent(int pixelSize, Face face);
    int LineHeight(int pixelSize);

  private:
    struct Size;
    struct Found {
        std::string path;
        int faceIndex = 0;
        std::string fallbackPath;
        int fallbackIndex = 0;
    };
    class FileBytes;
    Size* SizeFor(int pixelSize);
    TTF_Font* Open(FileBytes* bytes, const std::string& path, int faceIndex, int pixelSize);
    // Takes fontconfig's answer once it is needed (waiting for it), unless a file was set.
    void TakeLookup();

    std::future<Found> m_lookup;
    std::string m_path;
    int m_faceIndex = 0;
    std::string m_fallbackPath;
    int m_fallbackIndex = 0;
    // The font files' bytes, shared by every open size (closed after them).
    std::unique_ptr<FileBytes> m_bytes;
    std::unique_ptr<FileBytes> m_fallbackBytes;
    bool m_initialisedTtf = false;
    std::unordered_map<int, std::unique_ptr<Size>> m_sizes;
    // The size asked for last: a text is measured at one size, character after character.
    int m_lastPixelSize = 0;
    Size* m_lastSize = nullptr;
};

} // namespace Engine::UI::Text
