// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rich-text label: colour and link markup, Chinese-aware wrapping, nine alignments. The text is
// rasterised into one texture the first time it is drawn and again only when its text, colour,
// size, line breaks or the output scale change; a still screen draws the cached texture.
// A text taller than one texture should be (a long list in a scroll view) is rasterised in bands
// of lines instead, only the bands that can be seen, kept while they stay near the view; a long
// text without markup is also laid out only band by band (see ParagraphLayout). So its cost
// follows the viewport, not the length of the text. A label that is hidden (its form closed)
// lets its textures and layout go; they are made again when it is shown.
// PlainText() is the text without markup (what the player reads; the automation driver compares
// it), FindLinkAt() the link under a canvas point.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text/ParagraphLayout.h"
#include "Engine/UI/Text/RichText.h"
#include "Engine/UI/Text/TextLayout.h"

struct SDL_Texture;

namespace Engine::UI {

class Label final : public Scene::ComponentT<Label, Graphic> {
  public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    Label();
    Label(const Label& other);
    ~Label() override;

    // A text set here is shown as given: code puts it in the player's language itself.
    void SetText(std::string_view markup);
    const std::string& Text() const;
    std::string PlainText() const;

    // Texts a layout gives are looked up through this, so they follow the player's language,
    // also when it changes while the label lives (the language service sets it; none: as written).
    using Translator = std::function<std::string(std::string_view)>;
    static void SetTranslator(Translator translator);

    void SetFontSize(int size);
    int FontSize() const { return m_fontSize; }
    // A text wider than its rectangle (or of more lines than it holds) is drawn smaller, down to
    // this share of the font size, so a longer language keeps to the box a layout made for
    // another; a text that fits is drawn at its size. The size of the last draw:
    static constexpr int MinimumFitPercent = 60;
    int ShownFontSize() const { return m_shownSize ? m_shownSize : m_fontSize; }
    // Whether the text as last drawn spills out of the rectangle it was drawn in (even at the
    // smallest fitting size): wider than it, or more lines than it is tall.
    bool Overflows() const { return m_overflows; }
    // The pixel size a label of `fontSize` is rasterised at when the canvas is drawn at `scale`.
    static int PixelSizeFor(int fontSize, float scale);
    void SetAlignment(Alignment a) { m_alignment = a; }
    Alignment GetAlignment() const { return m_alignment; }
    void SetWrap(bool wrap) { m_wrap = wrap; }
    bool Wrap() const { return m_wrap; }
    // Off: markup is shown as typed.
    void SetRichText(bool on);
    bool RichText() const { return m_richText; }

    const std::vector<Text::LinkInfo>& Links();
    // The index of the link under a canvas point, or -1 (the label's rectangle as last drawn,
    // or as its RectTransform places it now if it was never drawn).
    int FindLinkAt(Vector2 canvasPoint);
    const Text::LinkInfo* LinkAt(Vector2 canvasPoint);

    // The height the text needs at a given width (logical units); what size fitters use.
    float PreferredHeight(float width);
    float PreferredWidth();

    void Draw(DrawContext& ctx, const Rect& rect, float groupAlpha) override;
    void AddToSignature(Render::DrawSignature& signature) const override;
    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

    // How often this label has been rasterised, one band counting once (tests and benchmarks).
    std::uint64_t RasterizeCount() const { return m_rasterizeCount; }
    // The texture of the last draw (the first band of a banded text) and where the whole text went
    // on the canvas (benchmarks compare against it).
    SDL_Texture* CachedTexture() const { return m_bands.empty() ? nullptr : m_bands.front().texture; }
    const Rect& LastDrawRect() const { return m_lastDrawRect; }
    // Bands held as textures now (1 for a text that fits one texture once drawn).
    std::size_t CachedBandCount() const { return m_bands.size(); }

    // Texts up to this many pixels tall are one texture; taller ones are banded.
    static constexpr int MaxSingleTextureHeight = 2048;
    // Lines per band of a banded text.
    static constexpr int LinesPerBand = 16;

  protected:
    void OnDisable() override;

  private:
    struct LayoutKey {
        std::uint64_t textVersion = 0;
        Color color;
        int pixelSize = 0;
        float width = -1;
        Alignment alignment = Alignment::UpperLeft;
        bool wrap = true;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };

    const Text::RichText& Parsed();
    int PixelSize(float scale) const;
    void FitToRect(const Rect& rect, float scale);
    // Laid out top-aligned; the vertical alignment is an offset applied when drawing and hit-testing,
    // so a size fitter's measuring and the drawing share one layout.
    const Text::TextLayout& LayoutFor(float width, float scale);
    Text::TextLayout::Measure MeasureAt(int pixelSize) const;
    Text::TextLayout::Shaping ShapingAt(int pixelSize, bool shaped) const;
    // Of the whole text, whichever way it is laid out.
    std::size_t LineCount() const;
    const Text::GlyphBox& TextBounds() const;
    float VerticalOffset(float rectHeight, float scale) const;
    struct Band {
        int index = 0;
        SDL_Texture* texture = nullptr;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    // Drops the bands when what they show no longer matches the layout.
    void ValidateBands(SDL_Renderer* renderer);
    Band* BandFor(SDL_Renderer* renderer, int index, int top, int height);
    void DropUnusedBands(std::size_t keep);
    void ReleaseTexture();
    Rect CurrentRect() const;

    // Looks the layout's text up again when the language changed since.
    void FollowLanguage() const;

    // Mutable: a text of the layout changes with the language when it is read.
    mutable std::string m_text;
    mutable std::uint64_t m_textVersion = 1;
    // The layout's text (empty once code set one) and the translator generation it was looked up in.
    std::string m_layoutText;
    mutable std::uint64_t m_translatedIn = 0;
    int m_fontSize = 24;
    Alignment m_alignment = Alignment::UpperLeft;
    bool m_wrap = true;
    bool m_richText = true;

    Text::RichText m_parsed;
    std::uint64_t m_parsedVersion = 0;
    Color m_parsedColor;

    int m_shownSize = 0; // 0: m_fontSize
    bool m_overflows = false;
    struct FitKey {
        std::uint64_t textVersion = 0;
        int fontSize = 0;
        float w = -1, h = -1, scale = 0;
        bool wrap = true;
        friend bool operator==(const FitKey&, const FitKey&) = default;
    };
    FitKey m_fitKey;

    Text::TextLayout m_layout;
    // A long plain text is measured by paragraph and laid out a band at a time instead.
    bool m_long = false;
    Text::ParagraphLayout m_paragraphs;
    LayoutKey m_layoutKey;
    float m_lastScale = 1.0f;

    std::vector<Band> m_bands;
    std::uint64_t m_drawSerial = 0;
    SDL_Renderer* m_textureRenderer = nullptr;
    std::uint64_t m_textureGeneration = 0; // of m_textureRenderer, see RenderTargets
    LayoutKey m_textureKey;
    std::vector<Text::LineSpan> m_textureLines;
    std::uint64_t m_rasterizeCount = 0;
    Rect m_lastDrawRect;
};

} // namespace Engine::UI
