// SPDX-License-Identifier: GPL-3.0-or-later
#include "UIFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScaledCopies.h"
#include "Engine/UI/Sprite.h"

namespace UITest {
namespace {

using Engine::UI::Image;

// A 64x64 picture with a different colour in every pixel and see-through corners, so any piece
// drawn off by a pixel or blended twice shows.
SDL_Texture* MakePicture(SDL_Renderer* renderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Uint8 a = (x < 6 && y < 6) ? 0 : (x + y) % 3 == 0 ? 128 : 255;
            static_cast<Uint32*>(s->pixels)[y * 64 + x] =
                SDL_MapRGBA(s->format, Uint8(x * 4), Uint8(y * 4), 90, a);
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

std::vector<Uint8> Pixels(SDL_Surface* target) {
    const auto* p = static_cast<const Uint8*>(target->pixels);
    return {p, p + target->pitch * target->h};
}

// Channels more than 2 apart: scaling filters may round a step differently, nothing more.
std::size_t ChannelsOff(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
    std::size_t off = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        off += std::abs(int(a[i]) - int(b[i])) > 2;
    return off;
}

// The first frame scales every piece while drawing; the frames after it draw from the copies made
// at the drawn size, and must look the same. `frame` draws one and returns its pixels.
template <typename Frame>
void ExpectCopiesLookLikeScaledDrawing(Frame frame, const std::vector<Image*>& images) {
    const auto direct = frame();
    frame();
    const auto fromCopies = frame();
    for (Image* image : images)
        EXPECT_TRUE(image->HasScaledCopy());
    const std::size_t off = ChannelsOff(direct, fromCopies);
    EXPECT_LT(off, direct.size() / 1000) << off << " channels differ";
}

// Sliced and simple images at scaled sizes, a tinted one among them: the frames drawn from the
// copies at the drawn size look like the first frame, which scaled every piece while drawing.
TEST_F(UIFixture, ImagesDrawnFromTheirScaledCopiesLookLikeScaledDrawing) {
    SDL_Texture* picture = MakePicture(renderer);
    GameObject& canvas = MakeCanvas("C", 0);
    struct Case {
        Rect rect;
        bool sliced;
        Engine::UI::Color color;
    };
    const Case cases[] = {{{140.5f, 582.25f, 956.0f, 128.0f}, true, Engine::UI::Color::White()},
                          {{230.0f, 12.0f, 820.0f, 76.0f}, true, {1.0f, 0.8f, 0.6f, 0.7f}},
                          {{861.0f, 300.0f, 56.0f, 56.0f}, false, Engine::UI::Color::White()},
                          {{300.3f, 300.6f, 200.0f, 90.0f}, false, Engine::UI::Color::White()}};
    std::vector<Image*> images;
    for (const Case& c : cases) {
        auto& image = MakeElement("Image", canvas, c.rect).AddComponent<Image>();
        Engine::UI::Sprite sprite{picture, 0, 0, 64, 64, {22, 22, 22, 22}};
        image.SetSprite(sprite);
        image.type = c.sliced ? Image::Type::Sliced : Image::Type::Simple;
        image.color = c.color;
        images.push_back(&image);
    }
    ExpectCopiesLookLikeScaledDrawing(
        [this] {
            Render();
            return Pixels(target);
        },
        images);
    worldPtr.reset();
    SDL_DestroyTexture(picture);
}

// An opaque picture's copy is copied without blending; faded, it must still blend with what is
// under it. Over a coloured backdrop, both look as when every piece was scaled while drawing.
TEST_F(UIFixture, OpaqueCopiesCoverAndFadedOnesStillBlend) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            static_cast<Uint32*>(s->pixels)[y * 64 + x] =
                SDL_MapRGBA(s->format, Uint8(x * 4), Uint8(y * 4), 200, 255);
    SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    GameObject& canvas = MakeCanvas("C", 0);
    auto& backdrop = MakeElement("Backdrop", canvas, {0.0f, 0.0f, 1280.0f, 720.0f}).AddComponent<Image>();
    backdrop.color = {0.9f, 0.2f, 0.1f, 1.0f};
    std::vector<Image*> images;
    for (float alpha : {1.0f, 0.5f}) {
        auto& image = MakeElement("Image", canvas, {100.0f + 600.0f * (1.0f - alpha), 100.0f, 500.0f, 300.0f})
                          .AddComponent<Image>();
        image.SetSprite(Engine::UI::Sprite{picture, 0, 0, 64, 64, {20, 20, 20, 20}});
        image.type = Image::Type::Sliced;
        image.color = {1.0f, 1.0f, 1.0f, alpha};
        images.push_back(&image);
    }
    ExpectCopiesLookLikeScaledDrawing(
        [this] {
            Render();
            return Pixels(target);
        },
        images);
    worldPtr.reset();
    SDL_DestroyTexture(picture);
}

// A sprite known to be opaque is copied without blending: at full alpha that looks exactly like
// blending it, and faded it still blends.
TEST_F(UIFixture, OpaqueSpritesLookTheSameCopiedAsBlended) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            static_cast<Uint32*>(s->pixels)[y * 64 + x] =
                SDL_MapRGBA(s->format, Uint8(x * 4), Uint8(y * 4), 70, 255);
    SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    GameObject& canvas = MakeCanvas("C", 0);
    MakeElement("Backdrop", canvas, {0, 0, 1280, 720}).AddComponent<Image>().color = {0.2f, 0.6f, 0.9f, 1.0f};
    std::vector<Image*> images;
    for (float alpha : {1.0f, 0.4f}) {
        auto& image = MakeElement("Image", canvas, {100.0f + 300.0f * (1.0f - alpha), 100.0f, 64.0f, 64.0f})
                          .AddComponent<Image>();
        image.color = {1.0f, 0.9f, 0.8f, alpha};
        images.push_back(&image);
    }
    auto drawWith = [&](bool opaque) {
        for (Image* image : images)
            image->SetSprite(Engine::UI::Sprite{picture, 0, 0, 64, 64, {0, 0, 0, 0}, opaque});
        Render();
        return Pixels(target);
    };
    const auto blended = drawWith(false);
    EXPECT_TRUE(drawWith(true) == blended);
    worldPtr.reset();
    SDL_DestroyTexture(picture);
}

// A panel as the screens' windows and row cards are: opaque inside, with a soft shadow and
// see-through rounded corners in its 16-pixel borders.
SDL_Texture* MakePanel(SDL_Renderer* renderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const int edge = std::min(std::min(x, y), std::min(47 - x, 47 - y));
            const int cx = std::max(0, 12 - std::min(x, 47 - x)), cy = std::max(0, 12 - std::min(y, 47 - y));
            const bool cornerOut = cx * cx + cy * cy > 64;
            const Uint8 a = edge < 4 ? Uint8(40 * edge) : cornerOut ? Uint8(60) : 255;
            static_cast<Uint32*>(s->pixels)[y * 48 + x] =
                SDL_MapRGBA(s->format, Uint8(200 + x), Uint8(150 + y), Uint8(3 * x + y), a);
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

// A screen over a picture of the house: a window and rows drawn from copies whose opaque inside
// is copied without blending and whose borders blend look as when every piece was scaled and
// blended while drawing, tinted or faded alike.
TEST_F(UIFixture, PanelsWithTranslucentBordersLookTheSameWithTheirInsideCopied) {
    SDL_Texture* house = MakePicture(renderer);
    SDL_Texture* panel = MakePanel(renderer);
    GameObject& canvas = MakeCanvas("C", 0);
    auto& backdrop = MakeElement("House", canvas, {0.0f, 0.0f, 1280.0f, 720.0f}).AddComponent<Image>();
    backdrop.SetSprite(Engine::UI::Sprite{house, 0, 0, 64, 64, {0, 0, 0, 0}});
    struct Case {
        Rect rect;
        Engine::UI::Color color;
    };
    const Case cases[] = {{{40.5f, 30.25f, 1200.0f, 660.0f}, Engine::UI::Color::White()},
                          {{80.0f, 100.0f, 900.0f, 96.0f}, Engine::UI::Color::White()},
                          {{80.0f, 210.0f, 900.0f, 96.0f}, {0.8f, 0.9f, 0.7f, 1.0f}},
                          {{80.0f, 320.0f, 900.0f, 96.0f}, {1.0f, 1.0f, 1.0f, 0.6f}},
                          {{1000.0f, 100.0f, 20.0f, 300.0f}, Engine::UI::Color::White()}};
    std::vector<Image*> images;
    for (const Case& c : cases) {
        auto& image = MakeElement("Panel", canvas, c.rect).AddComponent<Image>();
        image.SetSprite(Engine::UI::Sprite{panel, 0, 0, 48, 48, {16, 16, 16, 16}});
        image.type = Image::Type::Sliced;
        image.color = c.color;
        images.push_back(&image);
    }
    ExpectCopiesLookLikeScaledDrawing(
        [this] {
            Render();
            return Pixels(target);
        },
        images);
    worldPtr.reset();
    SDL_DestroyTexture(panel);
    SDL_DestroyTexture(house);
}

// A window's picture: paper of one colour in an opaque frame, in a shaded, partly see-through rim.
SDL_Surface* MakeWindowPicture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool paper = x >= 10 && x < 54 && y >= 12 && y < 52;
            const bool frame = x >= 6 && x < 58 && y >= 8 && y < 56;
            const Uint8 a = frame ? 255 : Uint8(120 + 2 * x);
            static_cast<Uint32*>(s->pixels)[y * 64 + x] =
                paper ? SDL_MapRGBA(s->format, 251, 240, 217, 255)
                      : SDL_MapRGBA(s->format, Uint8(3 * x), Uint8(4 * y), 60, a);
        }
    return s;
}

// A nine-slice whose middle is plain paper fills it instead of scaling it, and its copy keeps only
// the bands around the middle: drawn directly and from that copy, plain, tinted or faded, over a
// backdrop, it looks as when its middle is scaled.
TEST_F(UIFixture, APlainMiddleIsFilledAndLooksAsScaled) {
    SDL_Surface* surface = MakeWindowPicture();
    auto texture = Engine::Render::Texture::FromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    ASSERT_TRUE(texture);
    const auto& plain = texture->PlainInside();
    EXPECT_EQ(std::vector<int>({plain.x, plain.y, plain.w, plain.h}), std::vector<int>({10, 12, 44, 40}));
    const unsigned char* colour = texture->PlainColour();
    EXPECT_EQ(std::vector<int>(colour, colour + 4), std::vector<int>({251, 240, 217, 255}));

    GameObject& canvas = MakeCanvas("C", 0);
    MakeElement("Backdrop", canvas, {0, 0, 1280, 720}).AddComponent<Image>().color = {0.2f, 0.5f, 0.4f, 1.0f};
    const Engine::UI::Color colours[] = {
        Engine::UI::Color::White(), {0.9f, 0.7f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.6f}};
    // New windows each time: the first frame of each draws its picture directly.
    GameObject* windows = nullptr;
    std::vector<Image*> images;
    const auto& opaque = texture->OpaqueInside();
    EXPECT_EQ(std::vector<int>({opaque.x, opaque.y, opaque.w, opaque.h}), std::vector<int>({6, 8, 52, 48}));
    auto drawWith = [&](bool plainKnown, bool opaqueKnown = false) {
        images.clear();
        if (windows) windows->SetActive(false);
        windows = &MakeElement("Windows", canvas, {0, 0, 1280, 720});
        Engine::UI::Sprite sprite{texture->Sdl(), 0, 0, 64, 64, {16, 16, 16, 16}};
        if (plainKnown) {
            const int region[4] = {plain.x, plain.y, plain.w, plain.h};
            std::copy(std::begin(region), std::end(region), std::begin(sprite.plainInside));
            std::copy_n(colour, 4, sprite.plainColour);
        }
        if (opaqueKnown) {
            const int region[4] = {opaque.x, opaque.y, opaque.w, opaque.h};
            std::copy(std::begin(region), std::end(region), std::begin(sprite.opaqueInside));
        }
        for (int i = 0; i < 3; ++i) {
            auto& image = MakeElement("Window", *windows, {40.5f + 410.0f * i, 60.25f, 390.0f, 600.0f})
                              .AddComponent<Image>();
            image.type = Image::Type::Sliced;
            image.color = colours[i];
            image.SetSprite(sprite);
            images.push_back(&image);
        }
        Render();
        return Pixels(target);
    };
    const auto scaled = drawWith(false);
    const auto filled = drawWith(true);
    Render();
    const auto fromCopies = Pixels(target);
    for (Image* image : images)
        EXPECT_TRUE(image->HasScaledCopy()) << "the bands around the middle";
    // The untinted window covers its paper and its frame, found opaque in the bands.
    const Rect window{40.5f, 60.25f, 390.0f, 600.0f};
    Rect cover;
    ASSERT_TRUE(images[0]->OpaqueArea(window, 1.0f, 1.0f, cover));
    EXPECT_TRUE(cover.x <= window.x + 7.0f && cover.XMax() >= window.XMax() - 7.0f &&
                cover.y <= window.y + 9.0f && cover.YMax() >= window.YMax() - 9.0f)
        << cover.x << "," << cover.y << " " << cover.w << "x" << cover.h;
    EXPECT_LT(ChannelsOff(scaled, filled), scaled.size() / 1000);
    EXPECT_LT(ChannelsOff(scaled, fromCopies), scaled.size() / 1000);

    // Known opaque in its frame as well, the window covers its frame from its first frame, and its
    // copy takes that as its opaque inside instead of reading its bands back: drawn from the copy,
    // the frame copied without blending, it still looks as scaled.
    drawWith(true, true);
    Rect known;
    ASSERT_TRUE(images[0]->OpaqueArea(window, 1.0f, 1.0f, known));
    EXPECT_TRUE(known.x <= window.x + 7.5f && known.XMax() >= window.XMax() - 7.5f &&
                known.y <= window.y + 9.5f && known.YMax() >= window.YMax() - 9.5f)
        << known.x << "," << known.y << " " << known.w << "x" << known.h;
    Render();
    for (Image* image : images)
        EXPECT_TRUE(image->HasScaledCopy());
    EXPECT_LT(ChannelsOff(scaled, Pixels(target)), scaled.size() / 1000);
    worldPtr.reset();
}

// The UI on a GL renderer, which gives a piece the pixels whose centres lie inside it where the
// software renderer cuts its corner and size to whole pixels. Skipped where no GL renderer can be
// made. The GL driver keeps allocations to the end of the process, so what is allocated while a
// GL renderer lives is left out of the leak check (the UI's own allocations are checked by every
// other test).
class GlRendererTest : public UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        m_video = true;
        for (const char* driver : {"opengles2", "opengl"}) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
            m_window = SDL_CreateWindow("gl", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (!m_window) continue;
            if (SDL_Renderer* gl = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED)) {
                SDL_RendererInfo info{};
                SDL_GetRendererInfo(gl, &info);
                if (std::string(info.name) == driver) {
                    SDL_DestroyRenderer(renderer);
                    renderer = gl;
                    SDL_RenderSetLogicalSize(renderer, 1280, 720);
                    break;
                }
                SDL_DestroyRenderer(gl);
            }
            SDL_DestroyWindow(m_window);
            m_window = nullptr;
        }
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        if (!m_window) GTEST_SKIP() << "no GL renderer here";
    }
    void TearDown() override {
        UIFixture::TearDown();
        renderer = nullptr;
        if (m_window) SDL_DestroyWindow(m_window);
        if (m_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    std::vector<Uint8> ReadBack() {
        std::vector<Uint8> pixels(1280 * 720 * 4);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 1280 * 4),
                  0)
            << SDL_GetError();
        return pixels;
    }

  private:
    SDL_Window* m_window = nullptr;
    bool m_video = false;
};

// Windows at corners and sizes between whole pixels (as a canvas scaled to a phone's screen puts
// them): drawn from their copies, they look as drawn piece by piece, without a see-through line
// where the middle meets a band.
TEST_F(GlRendererTest, PlainMiddleCopiesOpenNoSeamBetweenTheirBands) {
    SDL_Surface* surface = MakeWindowPicture();
    auto texture = Engine::Render::Texture::FromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    ASSERT_TRUE(texture);
    const auto& plain = texture->PlainInside();
    const unsigned char* colour = texture->PlainColour();
    GameObject& canvas = MakeCanvas("C", 0);
    MakeElement("Backdrop", canvas, {0, 0, 1280, 720}).AddComponent<Image>().color = {0.1f, 0.1f, 0.1f, 1.0f};
    const Rect windows[] = {{40.7f, 60.7f, 280.3f, 300.6f},
                            {340.25f, 60.2f, 280.9f, 300.1f},
                            {640.5f, 380.5f, 280.5f, 300.5f},
                            {940.9f, 380.9f, 280.05f, 300.7f}};
    std::vector<Image*> images;
    for (const Rect& at : windows) {
        Engine::UI::Sprite sprite{texture->Sdl(), 0, 0, 64, 64, {16, 16, 16, 16}};
        const int region[4] = {plain.x, plain.y, plain.w, plain.h};
        std::copy(std::begin(region), std::end(region), std::begin(sprite.plainInside));
        std::copy_n(colour, 4, sprite.plainColour);
        auto& image = MakeElement("Window", canvas, at).AddComponent<Image>();
        image.type = Image::Type::Sliced;
        image.SetSprite(sprite);
        images.push_back(&image);
    }
    Render();
    const auto direct = ReadBack();
    Render();
    Render();
    const auto fromCopies = ReadBack();
    for (Image* image : images)
        EXPECT_TRUE(image->HasScaledCopy());
    // A seam lies inside a window, where its middle meets a band; along the window's outside a
    // whole row may round to the other side of a half pixel, as copies at whole pixels do.
    std::size_t off = 0;
    for (const Rect& at : windows)
        for (int y = static_cast<int>(at.y) + 2; y < static_cast<int>(at.YMax()) - 2; ++y)
            for (int x = static_cast<int>(at.x) + 2; x < static_cast<int>(at.XMax()) - 2; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x)) * 4;
                for (std::size_t c = 0; c < 3; ++c)
                    if (std::abs(int(direct[i + c]) - int(fromCopies[i + c])) > 40) {
                        ++off;
                        break;
                    }
            }
    EXPECT_LT(off, 40u) << off << " pixels differ";
    worldPtr.reset();
}

// Pictures by name, as layouts use them: the resolver hands out one texture per name for the
// renderer's life, which is what lets images share their copies.
class NamedPictures {
  public:
    explicit NamedPictures(SDL_Renderer* renderer)
        : m_picture(MakePicture(renderer)), m_panel(MakePanel(renderer)) {
        Engine::UI::SetSpriteResolver([this](SDL_Renderer*, const std::string& name) {
            // "panel" is known to be opaque within its borders, as a decoded picture would say;
            // "unknown panel" is the same picture without that knowledge.
            const bool panel = name == "panel" || name == "unknown panel";
            Engine::UI::Sprite sprite{panel ? m_panel : m_picture, 0, 0, panel ? 48 : 64, panel ? 48 : 64};
            if (name == "panel") std::copy_n(std::begin({16, 16, 16, 16}), 4, sprite.opaqueInside);
            return sprite;
        });
    }
    ~NamedPictures() {
        Engine::UI::SetSpriteResolver({});
        SDL_DestroyTexture(m_panel);
        SDL_DestroyTexture(m_picture);
    }

  private:
    SDL_Texture* m_picture;
    SDL_Texture* m_panel;
};

class SharedCopiesTest : public UIFixture {
  protected:
    GameObject& NamedPanel(GameObject& parent, const std::string& sprite, Rect rect,
                           Engine::UI::Color color = Engine::UI::Color::White()) {
        GameObject& object = MakeElement("Row", parent, rect);
        auto& image = object.AddComponent<Image>();
        image.SetSpriteName(sprite);
        image.type = Image::Type::Sliced;
        image.SetBorder(16, 16, 16, 16);
        image.color = color;
        return object;
    }
};

// A list's rows: cards and buttons of one picture at one size draw from one copy, made once, and
// look as when each was scaled while drawing; a card of another size gets its own copy. Hidden
// (a form closed, rows pooled) and shown again, they draw from the kept copies at once, the same
// pixels, without making any copy again.
TEST_F(SharedCopiesTest, RowsOfOnePictureShareOneCopyKeptWhileHidden) {
    NamedPictures pictures(renderer);
    GameObject& canvas = MakeCanvas("C", 0);
    struct Case {
        const char* sprite;
        Rect rect;
        Engine::UI::Color color;
    };
    const Case cases[] = {{"panel", {100.0f, 100.0f, 900.0f, 96.0f}, Engine::UI::Color::White()},
                          {"panel", {100.0f, 210.0f, 900.0f, 96.0f}, {0.8f, 0.9f, 0.7f, 1.0f}},
                          {"panel", {100.0f, 320.0f, 900.0f, 96.0f}, {1.0f, 1.0f, 1.0f, 0.6f}},
                          {"panel", {100.0f, 430.0f, 700.0f, 96.0f}, Engine::UI::Color::White()},
                          {"picture", {1020.0f, 100.0f, 104.0f, 64.0f}, Engine::UI::Color::White()},
                          {"picture", {1020.0f, 210.0f, 104.0f, 64.0f}, Engine::UI::Color::White()}};
    std::vector<Image*> images;
    std::vector<GameObject*> objects;
    for (const Case& c : cases) {
        objects.push_back(&NamedPanel(canvas, c.sprite, c.rect, c.color));
        images.push_back(objects.back()->GetComponent<Image>());
    }
    Render();
    const auto direct = Pixels(target);
    const auto madeBefore = Engine::UI::ScaledPicture::MadeCount();
    // Made within each frame's budget, over a few frames.
    for (int frame = 0; frame < 4; ++frame)
        Render();
    EXPECT_EQ(Engine::UI::ScaledPicture::MadeCount() - madeBefore, 3u) << "one copy per picture and size";
    for (Image* image : images)
        EXPECT_TRUE(image->HasScaledCopy());
    const auto fromCopies = Pixels(target);
    EXPECT_LT(ChannelsOff(direct, fromCopies), direct.size() / 1000);

    for (GameObject* object : objects)
        object->SetActive(false);
    Render();
    EXPECT_EQ(Engine::UI::ScaledCopies::Of(world).KeptCount(), 3u);
    for (GameObject* object : objects)
        object->SetActive(true);
    Render();
    for (Image* image : images)
        EXPECT_TRUE(image->HasScaledCopy()) << "drawn from the kept copy on the first frame shown";
    EXPECT_EQ(Engine::UI::ScaledPicture::MadeCount() - madeBefore, 3u);
    EXPECT_TRUE(Pixels(target) == fromCopies);
}

// A row card's copy is made first, its texture and its picture in two frames, as no step is
// taken beyond the frame's budget but the frame's first. A window-sized copy waits until the
// window has been drawn for a while, then is made over two frames; the frames meanwhile draw it
// directly. Opaque inside its rim, the window then covers what lies under it; closed and opened
// again, it says so before its first frame is drawn, from the copy kept for it, and once that copy
// is gone it waits until it has drawn from a new one.
TEST_F(SharedCopiesTest, AWindowsCopyIsSpreadOverFramesAndCoversAgainWhenReopened) {
    NamedPictures pictures(renderer);
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& window = NamedPanel(canvas, "unknown panel", {90.0f, 50.0f, 1100.0f, 620.0f});
    GameObject& row = NamedPanel(canvas, "picture", {140.0f, 120.0f, 1000.0f, 104.0f});
    auto* windowImage = window.GetComponent<Image>();
    auto* rowImage = row.GetComponent<Image>();
    Render();
    const auto direct = Pixels(target);
    const int frames = Engine::UI::ScaledPicture::LargeCopyWait;
    std::vector<std::pair<bool, bool>> held;
    for (int frame = 0; frame < frames; ++frame) {
        Render();
        if (frame == 0) {
            EXPECT_TRUE(Pixels(target) == direct) << "drawn directly while the copy is made";
        }
        held.emplace_back(windowImage->HasScaledCopy(), rowImage->HasScaledCopy());
    }
    // The window first asked in the frame before these, its copy starts on its LargeCopyWait-th.
    std::vector<std::pair<bool, bool>> expected(frames, {false, true});
    expected.front() = {false, false};
    expected.back() = {true, true};
    EXPECT_EQ(held, expected);
    Rect before;
    ASSERT_TRUE(UI().OpaqueCover(1.0f, before));
    window.SetActive(false);
    Render();
    window.SetActive(true);
    Rect again;
    ASSERT_TRUE(UI().OpaqueCover(1.0f, again));
    EXPECT_TRUE(again == before);

    window.SetActive(false);
    // Other pictures released after it push its copy out of the budget.
    for (int i = 0; i < 5; ++i) {
        GameObject& other = NamedPanel(canvas, "picture", {0.0f, 0.0f, 1250.0f - 10.0f * i, 800.0f});
        for (int frame = 0; frame < frames; ++frame)
            Render();
        other.SetActive(false);
    }
    window.SetActive(true);
    EXPECT_FALSE(UI().OpaqueCover(1.0f, again));
    for (int frame = 0; frame < 3; ++frame)
        Render();
    EXPECT_TRUE(UI().OpaqueCover(1.0f, again));
}

// A window named in a layout is looked up before the frame that first shows it is drawn, so that
// frame already knows it covers what lies under it.
TEST_F(SharedCopiesTest, ANamedWindowIsLookedUpForItsCoverBeforeItsFirstFrame) {
    NamedPictures pictures(renderer);
    GameObject& canvas = MakeCanvas("C", 0);
    NamedPanel(canvas, "panel", {90.0f, 50.0f, 1100.0f, 620.0f});
    Rect cover;
    EXPECT_FALSE(UI().OpaqueCover(1.0f, cover)) << "not looked up yet";
    ASSERT_TRUE(UI().OpaqueCover(1.0f, cover, renderer));
    EXPECT_TRUE(cover.w > 1000.0f && cover.h > 500.0f) << cover.w << "x" << cover.h;
}

// Copies let go of are kept only up to the budget, the most recently released first; a picture
// handed over directly (its texture may be freed and its address reused) is never shared.
TEST_F(SharedCopiesTest, KeptCopiesStayWithinTheBudgetAndDirectPicturesAreNotShared) {
    NamedPictures pictures(renderer);
    GameObject& canvas = MakeCanvas("C", 0);
    std::vector<GameObject*> objects;
    // Each near a quarter of the budget: only the four released last can stay. Each is shown
    // long enough for a copy of its size to be started.
    for (int i = 0; i < 5; ++i)
        objects.push_back(&NamedPanel(canvas, "panel", {0.0f, 0.0f, 1250.0f - 10.0f * i, 800.0f}));
    for (int frame = 0; frame < Engine::UI::ScaledPicture::LargeCopyWait; ++frame)
        Render();
    for (GameObject* object : objects)
        object->SetActive(false);
    const auto& copies = Engine::UI::ScaledCopies::Of(world);
    EXPECT_LE(copies.KeptPixels(), Engine::UI::ScaledCopies::KeptPixelBudget);
    EXPECT_EQ(copies.KeptCount(), 4u);

    SDL_Texture* picture = MakePicture(renderer);
    for (int i = 0; i < 2; ++i) {
        auto& image =
            MakeElement("Direct", canvas, {100.0f, 100.0f + 200.0f * i, 300.0f, 90.0f}).AddComponent<Image>();
        image.SetSprite(Engine::UI::Sprite{picture, 0, 0, 64, 64, {22, 22, 22, 22}});
        image.type = Image::Type::Sliced;
    }
    const auto madeBefore = Engine::UI::ScaledPicture::MadeCount();
    Render();
    Render();
    EXPECT_EQ(Engine::UI::ScaledPicture::MadeCount() - madeBefore, 2u);
    worldPtr.reset();
    SDL_DestroyTexture(picture);
}

} // namespace
} // namespace UITest
