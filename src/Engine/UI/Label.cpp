#include "Engine/UI/Label.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RenderTargets.h"
#include "Engine/UI/Text/FontLibrary.h"
#include "Engine/UI/Text/TextRasterizer.h"

namespace Engine::UI {

namespace {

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

constexpr const char* kAlignmentNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                           "MiddleLeft", "MiddleCenter", "MiddleRight",
                                           "LowerLeft",  "LowerCenter",  "LowerRight"};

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
      m_fontSize(other.m_fontSize), m_alignment(other.m_alignment), m_wrap(other.m_wrap),
      m_richText(other.m_richText) {}

Label::~Label() {
    ReleaseTexture();
}

void Label::ReleaseTexture() {
    if (m_texture && RenderTargets::Generation(m_textureRenderer) == m_textureGeneration)
        SDL_DestroyTexture(m_texture);
    m_texture = nullptr;
    m_textureRenderer = nullptr;
}

void Label::SetText(std::string_view markup) {
    if (markup == m_text) return;
    m_text = std::string(markup);
    ++m_textVersion;
}

void Label::SetFontSize(int size) {
    m_fontSize = std::clamp(size, 1, 512);
}

void Label::SetRichText(bool on) {
    if (on == m_richText) return;
    m_richText = on;
    ++m_textVersion;
}

const Text::RichText& Label::Parsed() {
    if (m_parsedVersion != m_textVersion || !(m_parsedColor == color)) {
        m_parsed = Text::RichText::Parse(m_text, color, m_richText);
        m_parsedVersion = m_textVersion;
        m_parsedColor = color;
    }
    return m_parsed;
}

std::string Label::PlainText() const {
    return Text::RichText::Parse(m_text, color, m_richText).PlainText();
}

const std::vector<Text::LinkInfo>& Label::Links() {
    return Parsed().Links();
}

int Label::PixelSize(float scale) const {
    const float px = static_cast<float>(m_fontSize) * scale;
    if (!(px >= 1.0f)) return 1;
    return std::min(512, static_cast<int>(std::lround(px)));
}

const Text::TextLayout& Label::LayoutFor(float width, float scale) {
    const Text::RichText& text = Parsed();
    const int px = PixelSize(scale);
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
    m_layout = Text::TextLayout::Build(
        text, [&](char32_t c) { return fonts.Advance(px, c == '\t' ? U' ' : c); }, s);
    m_layoutKey = key;
    m_lastScale = scale;
    return m_layout;
}

float Label::VerticalOffset(float rectHeight, float scale) const {
    const float used = static_cast<float>(m_layout.Lines().size()) *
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
    return layout.LinkAt(Parsed(), (p.x - r.x) * scale, (p.y - r.y) * scale - VerticalOffset(r.h, scale));
}

const Text::LinkInfo* Label::LinkAt(Vector2 p) {
    const int i = FindLinkAt(p);
    const auto& links = Links();
    return i >= 0 && static_cast<std::size_t>(i) < links.size() ? &links[static_cast<std::size_t>(i)]
                                                                : nullptr;
}

float Label::PreferredHeight(float width) {
    const float scale = m_lastScale;
    const Text::TextLayout& layout = LayoutFor(width, scale);
    const auto lines = static_cast<float>(layout.Lines().size());
    return lines * static_cast<float>(Text::FontLibrary::Shared().LineHeight(PixelSize(scale))) / scale;
}

float Label::PreferredWidth() {
    const bool wrap = m_wrap;
    m_wrap = false;
    const float scale = m_lastScale;
    const Text::TextLayout& layout = LayoutFor(0.0f, scale);
    float w = 0;
    for (const auto& line : layout.Lines())
        w = std::max(w, line.span.width);
    m_wrap = wrap;
    return w / scale;
}

void Label::EnsureTexture(SDL_Renderer* renderer) {
    const LayoutKey key = m_layoutKey;
    if (m_texture && m_textureRenderer == renderer &&
        m_textureGeneration == RenderTargets::Generation(renderer) &&
        key.textVersion == m_textureKey.textVersion && key.color == m_textureKey.color &&
        key.pixelSize == m_textureKey.pixelSize && key.alignment == m_textureKey.alignment &&
        SameLines(m_textureLines, m_layout.Lines()))
        return;
    ReleaseTexture();
    m_textureKey = key;
    m_textureLines.clear();
    for (const auto& line : m_layout.Lines())
        m_textureLines.push_back(line.span);
    SDL_Surface* surface =
        Text::TextRasterizer::Rasterize(Text::FontLibrary::Shared(), key.pixelSize, Parsed(), m_layout);
    ++m_rasterizeCount;
    if (!surface) {
        m_textureRenderer = renderer; // nothing to draw; remembered so an empty text is not retried
        m_textureGeneration = RenderTargets::Generation(renderer);
        return;
    }
    m_texture = SDL_CreateTextureFromSurface(renderer, surface);
    m_textureW = surface->w;
    m_textureH = surface->h;
    SDL_FreeSurface(surface);
    if (m_texture) SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    m_textureRenderer = renderer;
    m_textureGeneration = RenderTargets::Generation(renderer);
}

void Label::Draw(DrawContext& ctx, const Rect& rect, float groupAlpha) {
    if (m_text.empty() || !ctx.renderer) return;
    const float scale = ctx.scale > 0.0f ? ctx.scale : 1.0f;
    const Text::TextLayout& layout = LayoutFor(rect.w, scale);
    EnsureTexture(ctx.renderer);
    if (!m_texture) return;
    const Color tint = Tint();
    const float a = std::clamp(tint.a * groupAlpha, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    SDL_SetTextureColorMod(m_texture, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(m_texture, static_cast<Uint8>(a * 255.0f + 0.5f));
    const Text::GlyphBox& b = layout.Bounds();
    const float dy = VerticalOffset(rect.h, scale);
    m_lastDrawRect = {rect.x + b.x / scale, rect.y + (b.y + dy) / scale,
                      static_cast<float>(m_textureW) / scale, static_cast<float>(m_textureH) / scale};
    const SDL_FRect dst = ctx.ToRenderer(m_lastDrawRect);
    SDL_RenderCopyF(ctx.renderer, m_texture, nullptr, &dst);
}

void Label::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "Label");
    if (!r.OnlyKeys({"text", "fontSize", "color", "alignment", "wrap", "richText", "raycastTarget"})) return;
    LoadGraphic(r);
    std::string text;
    r.Read("text", text);
    SetText(text);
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
            m_alignment = static_cast<Alignment>(i);
            return;
        }
    r.Fail("unknown alignment '" + align + "'");
}

} // namespace Engine::UI
