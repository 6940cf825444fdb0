// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Label.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "Engine/Render/DrawLog.h"
#include "Engine/Render/DrawSignature.h"
#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RenderTargets.h"
#include "Engine/UI/Text/FontLibrary.h"
#include "Engine/UI/Text/TextRasterizer.h"
#include "Engine/UI/Text/Utf8.h"

namespace Engine::UI {

namespace {

// The alignments are numbered row by row, three to a row, so the remainder by 3 is the column and
// the quotient is the row. MiddleRight is 5: 5 % 3 = 2 gives Right here, and 5 / 3 = 1 gives
// Middle in VerticalOf. Reordering the enum breaks both.
Text::HorizontalAlign HorizontalOf(Label::Alignment a) {
    const int col = static_cast<int>(a) % 3;
    return col == 0   ? Text::HorizontalAlign::Left
           : col == 1 ? Text::HorizontalAlign::Center
                      : Text::HorizontalAlign::Right;
}

Text::VerticalAlign VerticalOf(Label::Alignment a) {
    const int row = static_cast<int>(a) / 3;
    return row == 0   ? Text::VerticalAlign::Top
           : row == 1 ? Text::VerticalAlign::Middle
                      : Text::VerticalAlign::Bottom;
}

// In the order of the Alignment enum, because Load casts the index of the matching name straight
// to an Alignment.
constexpr const char* kAlignmentNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                           "MiddleLeft", "MiddleCenter", "MiddleRight",
                                           "LowerLeft",  "LowerCenter",  "LowerRight"};

// A static inside the function is built on first use, so a translator can be set even while other
// static objects are still being initialised.
Label::Translator& CurrentTranslator() {
    static Label::Translator translator;
    return translator;
}
// Starts at 1 so that a label's m_translatedIn of 0 means its text was not looked up yet.
std::uint64_t g_translatorGeneration = 1;

// Compares only where each line begins and ends in the text, not its width or position.
// ValidateBands uses it to keep a texture when a new box width leaves the line breaks as they
// were.
bool SameLines(const std::vector<Text::LineSpan>& a, const std::vector<Text::LaidOutLine>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].begin != b[i].span.begin || a[i].end != b[i].span.end) return false;
    return true;
}

} // namespace

Label::Label() {
    raycastTarget = true;
}

// The copy shares no texture: it rasterises its own when first drawn.
Label::Label(const Label& other)
    : ComponentT(other), m_text(other.m_text), m_textVersion(other.m_textVersion),
      m_layoutText(other.m_layoutText), m_translatedIn(other.m_translatedIn), m_fontSize(other.m_fontSize),
      m_alignment(other.m_alignment), m_wrap(other.m_wrap), m_richText(other.m_richText) {}

Label::~Label() {
    ReleaseTexture();
}

void Label::ReleaseTexture() {
    // Textures are destroyed only while the renderer's generation is still the one noted when they
    // were made. After a change the handles are merely forgotten, and SDL is not asked to destroy
    // them.
    const bool live = RenderTargets::Generation(m_textureRenderer) == m_textureGeneration;
    for (Band& band : m_bands)
        if (band.texture && live) SDL_DestroyTexture(band.texture);
    m_bands.clear();
    m_textureRenderer = nullptr;
}

// A closed form keeps its objects for the next opening but not what they drew: a long notice's
// textures and layout would otherwise stay for the rest of the session.
void Label::OnDisable() {
    ReleaseTexture();
    m_textureLines = {};
    m_layout = {};
    m_long = false;
    m_paragraphs = {};
    // Text versions start at 1, so the version 0 in an empty key, and in m_parsedVersion below,
    // matches no text and forces a rebuild at the next use. The fitted size is kept: it still
    // holds if text and rectangle come back unchanged.
    m_layoutKey = {};
    m_parsed = {};
    m_parsedVersion = 0;
}

void Label::SetTranslator(Translator translator) {
    CurrentTranslator() = std::move(translator);
    // No label is told of the change. Each one compares this number with its own at its next read
    // and looks its text up then.
    ++g_translatorGeneration;
}

// Must run before anything that reads m_text or m_textVersion, since it may change both. The
// lookup starts from the layout's text, not from the last translation, so languages can be
// switched back and forth.
void Label::FollowLanguage() const {
    if (m_layoutText.empty() || m_translatedIn == g_translatorGeneration) return;
    m_translatedIn = g_translatorGeneration;
    const auto& translate = CurrentTranslator();
    std::string text = translate ? translate(m_layoutText) : m_layoutText;
    // A translation equal to the present text leaves the version alone, so the parse, layout and
    // textures stay valid.
    if (text == m_text) return;
    m_text = std::move(text);
    ++m_textVersion;
}

const std::string& Label::Text() const {
    FollowLanguage();
    return m_text;
}

void Label::SetText(std::string_view markup) {
    // Cleared before the comparison below, so that setting even the same text stops the label from
    // following the language.
    m_layoutText.clear();
    if (markup == m_text) return;
    // Into the buffer the label has: a long text set again (the next week's notice) is then
    // copied without fresh pages.
    m_text.assign(markup);
    // The parse, fit, layout and texture caches notice a new text by this number alone; a change
    // to m_text without it would go on showing the old one.
    ++m_textVersion;
}

void Label::SetFontSize(int size) {
    // Needs no new text version: the size is part of the fit key, and reaches the layout key as a
    // pixel size.
    m_fontSize = std::clamp(size, 1, 512);
}

void Label::SetRichText(bool on) {
    if (on == m_richText) return;
    m_richText = on;
    // No cache key holds the rich text switch, so the version is raised to have the text parsed
    // and laid out again.
    ++m_textVersion;
}

// The parse takes the base colour as well as the text, so a change of either makes a new one.
// References into the result, such as those from Links, last only until then.
const Text::RichText& Label::Parsed() {
    FollowLanguage();
    if (m_parsedVersion != m_textVersion || !(m_parsedColor == color)) {
        m_parsed = Text::RichText::Parse(m_text, color, m_richText);
        m_parsedVersion = m_textVersion;
        m_parsedColor = color;
    }
    return m_parsed;
}

std::string Label::PlainText() const {
    FollowLanguage();
    // Parses afresh on each call, because a const method cannot fill the cache that Parsed keeps.
    // Avoid calling it every frame for a long text.
    return Text::RichText::Parse(m_text, color, m_richText).PlainText();
}

const std::vector<Text::LinkInfo>& Label::Links() {
    return Parsed().Links();
}

int Label::PixelSizeFor(int fontSize, float scale) {
    const float px = static_cast<float>(fontSize) * scale;
    // Written as a negation so that NaN gives 1 as well. Size 24 at scale 1.5 gives 36 pixels;
    // size 1 at scale 0.4 gives 1 instead of 0.
    if (!(px >= 1.0f)) return 1;
    return std::min(512, static_cast<int>(std::lround(px)));
}

int Label::PixelSize(float scale) const {
    return PixelSizeFor(ShownFontSize(), scale);
}

// Found again only when the text, its size or its rectangle changed, so a still label lays out
// once. A long text measured by paragraph is never made smaller.
void Label::FitToRect(const Rect& rect, float scale) {
    // FollowLanguage must have run before this key is made, as Draw sees to, or the fit would be
    // filed under the version of the previous language.
    const FitKey key{m_textVersion, m_fontSize, rect.w, rect.h, scale, m_wrap};
    if (key == m_fitKey) return;
    // Stored before the early return below, so an empty rectangle or a long text is also settled
    // once and not looked at again each frame.
    m_fitKey = key;
    m_shownSize = 0;
    m_overflows = false;
    if (rect.w <= 0.0f || rect.h <= 0.0f || Text::ParagraphLayout::Suits(m_text, m_richText)) return;
    // The 50 rounds to the nearest whole size: for size 24, (1440 + 50) / 100 = 14.
    const int minimum = std::max(1, (m_fontSize * MinimumFitPercent + 50) / 100);
    for (int size = m_fontSize;;) {
        // Set before LayoutFor, which takes its pixel size from it through PixelSize. When the
        // loop ends, the layout of the chosen size is the current one.
        m_shownSize = size == m_fontSize ? 0 : size;
        LayoutFor(rect.w, scale);
        // A single line taller than its box cuts no word: only a second line of text counts
        // (not the empty line after a closing line break).
        const Text::GlyphBox& drawn = TextBounds();
        // The layout is top-aligned, so y + h is how far down the text reaches. The half pixel
        // keeps rounding from shrinking a text that just fits.
        const bool fits = drawn.w <= rect.w * scale + 0.5f &&
                          (LineCount() <= 1 || drawn.y + drawn.h <= rect.h * scale + 0.5f);
        if (fits) return;
        if (size <= minimum) {
            m_overflows = true;
            return;
        }
        // Steps of a twelfth, at least 1, so the loop always reaches the minimum: 60 goes 55, 51,
        // 47, 44, 41, 38 and then 36, its minimum. Each step is a full layout, which larger steps
        // at large sizes keep few.
        size = std::max(minimum, size - std::max(1, size / 12));
    }
}

Text::TextLayout::Measure Label::MeasureAt(int pixelSize) const {
    return [pixelSize](char32_t c) {
        // A tab is measured as one space.
        return Text::FontLibrary::Shared().Advance(pixelSize, c == '\t' ? U' ' : c);
    };
}

// Measured as drawn: runs shaped by the font (kerning, the fallback face where the first lacks a
// glyph). The long texts measured by paragraph keep to advances, which their runs are drawn by.
Text::TextLayout::Shaping Label::ShapingAt(int pixelSize, bool shaped) const {
    Text::TextLayout::Shaping shaping;
    shaping.face = [pixelSize](char32_t c) {
        return static_cast<int>(Text::FontLibrary::Shared().FaceOf(pixelSize, c));
    };
    // Without runWidth only the choice of face is given. The buffer lives in the lambda, hence
    // mutable, so its memory is reused from run to run.
    if (shaped)
        shaping.runWidth = [pixelSize, utf8 = std::string()](std::u32string_view run, int face) mutable {
            utf8.clear();
            for (char32_t c : run)
                Text::AppendUtf8(utf8, c);
            return Text::FontLibrary::Shared().RunWidth(pixelSize, static_cast<Text::FontLibrary::Face>(face),
                                                        utf8);
        };
    return shaping;
}

std::size_t Label::LineCount() const {
    // Exactly one of the two layouts is filled, and m_long says which. Ask here and in TextBounds
    // instead of reading m_layout, which is empty for a long text.
    return m_long ? static_cast<std::size_t>(m_paragraphs.LineCount()) : m_layout.Lines().size();
}

const Text::GlyphBox& Label::TextBounds() const {
    return m_long ? m_paragraphs.Bounds() : m_layout.Bounds();
}

const Text::TextLayout& Label::LayoutFor(float width, float scale) {
    FollowLanguage();
    const int px = PixelSize(scale);
    // Holds all that the layout depends on, with the width in pixels. A new setting that affects
    // the layout must be added here or raise the text version, otherwise the old layout is
    // returned.
    const LayoutKey key{m_textVersion, color, px, width * scale, m_alignment, m_wrap};
    if (key == m_layoutKey) return m_layout;
    auto& fonts = Text::FontLibrary::Shared();
    Text::LayoutSettings s;
    s.boxWidth = key.width;
    s.boxHeight = 0.0f;
    s.lineHeight = static_cast<float>(fonts.LineHeight(px));
    s.wrap = m_wrap;
    s.horizontal = HorizontalOf(m_alignment);
    s.vertical = Text::VerticalAlign::Top;
    m_long = Text::ParagraphLayout::Suits(m_text, m_richText);
    if (m_long) {
        m_paragraphs = Text::ParagraphLayout::Build(m_text, MeasureAt(px), s);
        // The layout not in use is emptied, so a long text returns an empty TextLayout and callers
        // have to check m_long.
        m_layout = {};
    } else {
        m_paragraphs = {};
        const Text::TextLayout::Shaping shaping = ShapingAt(px, true);
        m_layout = Text::TextLayout::Build(Parsed(), MeasureAt(px), s, &shaping);
    }
    m_layoutKey = key;
    m_lastScale = scale;
    return m_layout;
}

// In pixels, and only valid after LayoutFor, whose line count it reads. A rectangle 100 high at
// scale 2 with three lines of 40 pixels leaves 200 - 120 = 80 free: Middle moves the text down 40,
// Lower 80. For a text taller than its box the result is negative and the text spills out upwards.
float Label::VerticalOffset(float rectHeight, float scale) const {
    const float used = static_cast<float>(LineCount()) *
                       static_cast<float>(Text::FontLibrary::Shared().LineHeight(PixelSize(scale)));
    const float free = rectHeight * scale - used;
    switch (VerticalOf(m_alignment)) {
    case Text::VerticalAlign::Top:
        return 0.0f;
    case Text::VerticalAlign::Middle:
        return free * 0.5f;
    case Text::VerticalAlign::Bottom:
        return free;
    }
    return 0.0f;
}

Rect Label::CurrentRect() const {
    const auto* rt = GetComponent<RectTransform>();
    if (!rt) return {0, 0, 0, 0};
    const Rect& last = rt->LastRect();
    return (last.w > 0 || last.h > 0) ? last : rt->ScreenRect();
}

int Label::FindLinkAt(Vector2 p) {
    const Rect r = CurrentRect();
    const float scale = m_lastScale;
    const Text::TextLayout& layout = LayoutFor(r.w, scale);
    if (m_long) return -1; // no markup, no links
    // Turns the canvas point into layout pixels. With the rectangle at y 100, scale 2 and an
    // offset of 40, a point at y 130 becomes 60 - 40 = 20.
    return layout.LinkAt(Parsed(), (p.x - r.x) * scale, (p.y - r.y) * scale - VerticalOffset(r.h, scale));
}

// The pointer goes into the cached parse, so it must not be kept past a change of text or colour,
// or past the label being hidden.
const Text::LinkInfo* Label::LinkAt(Vector2 p) {
    const int i = FindLinkAt(p);
    if (i < 0) return nullptr;
    const auto& links = Links();
    return i >= 0 && static_cast<std::size_t>(i) < links.size() ? &links[static_cast<std::size_t>(i)]
                                                                : nullptr;
}

float Label::PreferredHeight(float width) {
    // What the text needs at its own size: a fitter gives it that, and then it need not shrink.
    m_shownSize = 0;
    // Forgetting the fit makes the next Draw fit the text again; otherwise it would find its key
    // unchanged and draw at full size without a check.
    m_fitKey = {};
    const float scale = m_lastScale;
    LayoutFor(width, scale);
    const auto lines = static_cast<float>(LineCount());
    // Back from pixels to logical units: three lines of 36 pixels at scale 1.5 need 72.
    return lines * static_cast<float>(Text::FontLibrary::Shared().LineHeight(PixelSize(scale))) / scale;
}

float Label::PreferredWidth() {
    m_shownSize = 0;
    m_fitKey = {};
    const float scale = m_lastScale;
    // A long text's widest paragraph is known from its measuring, whatever it was measured for.
    if (m_long && m_layoutKey.textVersion == m_textVersion && m_layoutKey.pixelSize == PixelSize(scale))
        return m_paragraphs.WidestParagraph() / scale;
    const bool wrap = m_wrap;
    // Wrap is part of the layout key, so this unwrapped layout is never taken for a wrapped one.
    // The setting is put back below, and the next draw lays out anew.
    m_wrap = false;
    const Text::TextLayout& layout = LayoutFor(0.0f, scale);
    float w = 0;
    for (const auto& line : layout.Lines())
        w = std::max(w, line.span.width);
    m_wrap = wrap;
    return w / scale;
}

// A short text may change its box width and keep its texture while the same words stand on each
// line, because Draw takes the position from the current bounds. A long text has no line spans in
// m_layout to compare, so its width and wrap must match instead.
void Label::ValidateBands(SDL_Renderer* renderer) {
    const LayoutKey key = m_layoutKey;
    if (m_textureRenderer == renderer && m_textureGeneration == RenderTargets::Generation(renderer) &&
        key.textVersion == m_textureKey.textVersion && key.color == m_textureKey.color &&
        key.pixelSize == m_textureKey.pixelSize && key.alignment == m_textureKey.alignment &&
        (m_long ? key.width == m_textureKey.width && key.wrap == m_textureKey.wrap
                : SameLines(m_textureLines, m_layout.Lines())))
        return;
    // Comes before the new renderer and generation are noted, since the old textures are judged by
    // the old ones.
    ReleaseTexture();
    m_textureKey = key;
    m_textureLines.clear();
    for (const auto& line : m_layout.Lines())
        m_textureLines.push_back(line.span);
    m_textureRenderer = renderer;
    m_textureGeneration = RenderTargets::Generation(renderer);
}

// A band without a picture (blank lines, no font) is kept too, so it is not tried again.
Label::Band* Label::BandFor(SDL_Renderer* renderer, int index, int top, int height) {
    for (Band& band : m_bands)
        if (band.index == index) return &band;
    auto& fonts = Text::FontLibrary::Shared();
    SDL_Surface* surface = nullptr;
    if (m_long) {
        // The lines reaching into the band (one more above: a line's picture may hang below it).
        const float lineHeight = static_cast<float>(std::max(1, fonts.LineHeight(m_textureKey.pixelSize)));
        const float from = m_paragraphs.Bounds().y + static_cast<float>(top);
        const int first = std::max(0, static_cast<int>(std::floor(from / lineHeight)) - 1);
        const int last =
            std::min(m_paragraphs.LineCount() - 1,
                     static_cast<int>(std::floor((from + static_cast<float>(height)) / lineHeight)));
        const Text::TextLayout::Shaping faces = ShapingAt(m_textureKey.pixelSize, false);
        const auto piece =
            m_paragraphs.Lay(m_text, color, first, last, MeasureAt(m_textureKey.pixelSize), &faces);
        surface = Text::TextRasterizer::RasterizeBand(fonts, m_textureKey.pixelSize, piece.text, piece.layout,
                                                      top, height);
    } else {
        surface = Text::TextRasterizer::RasterizeBand(fonts, m_textureKey.pixelSize, Parsed(), m_layout, top,
                                                      height);
    }
    ++m_rasterizeCount;
    Band band{index, nullptr, height, 0};
    if (surface) {
        band.texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (band.texture) SDL_SetTextureBlendMode(band.texture, SDL_BLENDMODE_BLEND);
        if (band.texture && Render::DrawLog::Naming())
            Render::DrawLog::Name(band.texture,
                                  "text " + std::to_string(m_textureKey.pixelSize) + "px: " + m_text);
    }
    m_bands.push_back(band);
    return &m_bands.back();
}

// Keeps the bands drawn this time and, of the others, the most recently drawn up to `keep` in all.
void Label::DropUnusedBands(std::size_t keep) {
    if (m_bands.size() <= keep) return;
    // Puts the bands of this draw first, then older ones by age. The vector is therefore not in
    // index order, which is why BandFor searches all of it.
    std::sort(m_bands.begin(), m_bands.end(),
              [](const Band& a, const Band& b) { return a.lastUsed > b.lastUsed; });
    const bool live = RenderTargets::Generation(m_textureRenderer) == m_textureGeneration;
    for (std::size_t i = keep; i < m_bands.size(); ++i)
        if (m_bands[i].lastUsed != m_drawSerial && m_bands[i].texture && live)
            SDL_DestroyTexture(m_bands[i].texture);
    std::size_t kept = keep;
    // Should more than `keep` bands have been drawn this time, they all stay; the loop above has
    // not destroyed them either.
    while (kept < m_bands.size() && m_bands[kept].lastUsed == m_drawSerial)
        ++kept;
    m_bands.resize(kept);
}

void Label::Draw(DrawContext& ctx, const Rect& rect, float groupAlpha) {
    FollowLanguage();
    if (m_text.empty() || !ctx.renderer) return;
    const float scale = ctx.scale > 0.0f ? ctx.scale : 1.0f;
    FitToRect(rect, scale);
    // FitToRect returns without a layout when its key is unchanged or the text is long, so the
    // layout is asked for here too. It costs only a key comparison when already there, and
    // ValidateBands relies on its key.
    LayoutFor(rect.w, scale);
    ValidateBands(ctx.renderer);
    const Text::GlyphBox& b = TextBounds();
    if (b.w <= 0.0f || b.h <= 0.0f) return;
    const Color tint = Tint();
    const float a = std::clamp(tint.a * groupAlpha, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    const int width = static_cast<int>(std::ceil(b.w));
    const int height = static_cast<int>(std::ceil(b.h));
    const float dy = VerticalOffset(rect.h, scale);
    // The bounds are in pixels and the rectangle in canvas units, hence the divisions. The
    // vertical offset is added only here, as the layout itself is top-aligned.
    m_lastDrawRect = {rect.x + b.x / scale, rect.y + (b.y + dy) / scale, static_cast<float>(width) / scale,
                      static_cast<float>(height) / scale};
    const SDL_FRect whole = ctx.ToRenderer(m_lastDrawRect);
    // Renderer pixels per texture pixel: 1 on a letterboxed canvas, SDL's own scale otherwise.
    float k = whole.h / static_cast<float>(height);
    // Float noise is snapped to exactly 1, because the rounding of originY below tests for
    // equality.
    if (std::fabs(k - 1.0f) < 1e-4f) k = 1.0f;

    int bandHeight = height, first = 0, last = 0;
    if (height > MaxSingleTextureHeight) {
        const int lineHeight = std::max(1, Text::FontLibrary::Shared().LineHeight(m_textureKey.pixelSize));
        bandHeight = lineHeight * LinesPerBand;
        const float top = (ctx.visible.y - m_lastDrawRect.y) * scale;
        const float bottom = (ctx.visible.YMax() - m_lastDrawRect.y) * scale;
        const int bands = (height + bandHeight - 1) / bandHeight;
        // With lines of 40 pixels a band is 640 high, and a text of 10000 has 16 bands. A view
        // from 1500 to 2580 draws bands 2 to 4. The clamp keeps the indices valid when the text
        // lies wholly outside the view; the nearest end band is then used.
        first = std::clamp(static_cast<int>(std::floor(top / static_cast<float>(bandHeight))), 0, bands - 1);
        last =
            std::clamp(static_cast<int>(std::floor(bottom / static_cast<float>(bandHeight))), 0, bands - 1);
    }
    // Far down a long text the scroll offset carries float noise: the bands go to the nearest
    // whole pixel, so a line lands on the same row whichever side of zero it is scrolled to.
    const float originY = height > MaxSingleTextureHeight && k == 1.0f ? std::round(whole.y) : whole.y;
    ++m_drawSerial;
    for (int i = first; i <= last; ++i) {
        const int top = i * bandHeight;
        // The last band may be shorter: band 15 of a text 10000 high starts at 9600 and has 400
        // pixels left.
        Band* band = BandFor(ctx.renderer, i, top, std::min(bandHeight, height - top));
        band->lastUsed = m_drawSerial;
        if (!band->texture) continue;
        SDL_SetTextureColorMod(band->texture, tint.R8(), tint.G8(), tint.B8());
        // Opacity is applied while copying and is in no texture key, so fading a group does not
        // rasterise its text again.
        SDL_SetTextureAlphaMod(band->texture, static_cast<Uint8>(a * 255.0f + 0.5f));
        const SDL_FRect dst{whole.x, originY + static_cast<float>(top) * k, static_cast<float>(width) * k,
                            static_cast<float>(band->height) * k};
        Render::RenderCopy(ctx.renderer, band->texture, nullptr, &dst);
    }
    // A few bands beyond the view are kept, so scrolling back and forth does not rasterise again.
    DropUnusedBands(static_cast<std::size_t>(last - first + 1) + 4);
}

void Label::AddToSignature(Render::DrawSignature& signature) const {
    Graphic::AddToSignature(signature);
    // Before the version is added, so that a change of language shows in the signature and leads
    // to a redraw.
    FollowLanguage();
    signature.Add(m_textVersion).Add(m_fontSize).Add(m_alignment).Add(m_wrap).Add(m_richText);
}

void Label::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "Label");
    if (!r.OnlyKeys({"text", "fontSize", "color", "alignment", "wrap", "richText", "raycastTarget"})) return;
    LoadGraphic(r);
    std::string text;
    r.Read("text", text);
    SetText(text);
    // Only after SetText, which clears it. The generation of 0 then makes the first read look the
    // text up.
    m_layoutText = text;
    m_translatedIn = 0;
    int size = m_fontSize;
    r.Read("fontSize", size);
    SetFontSize(size);
    r.Read("wrap", m_wrap);
    bool rich = m_richText;
    r.Read("richText", rich);
    SetRichText(rich);
    std::string align;
    r.Read("alignment", align);
    if (align.empty()) return;
    for (int i = 0; i < 9; ++i)
        if (align == kAlignmentNames[i]) {
            // The index is the enum value: "MiddleRight" is found at 5. An unknown name is
            // reported below and leaves the alignment as it was.
            m_alignment = static_cast<Alignment>(i);
            return;
        }
    r.Fail("unknown alignment '" + align + "'");
}

} // namespace Engine::UI
