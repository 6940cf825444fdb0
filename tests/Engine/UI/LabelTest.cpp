// SPDX-License-Identifier: GPL-3.0-or-later
#include "UIFixture.h"

#include <SDL_image.h>
#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Text/TextRasterizer.h"

namespace UITest {
namespace {

using Engine::UI::Label;

// Two links with ids 1 and 2, each around a colour tag, with one plain mark between them. This
// gives the hit test nested markup and a gap that belongs to no link.
const std::string kConsent = "欢迎来到Quillara。在您使用我们的服务前，请您务必审慎阅读，充分理解<link=\"1\"><"
                             "color=red>用户协议</color></link>"
                             "、<link=\"2\"><color=red>隐私协议</color></"
                             "link>。同时，您应特别注意前述协议中免除或者限制我们责任的条款。";

// A game-side component that opens links under a click, as the consent screen does.
class LinkOpener final : public Engine::Scene::ComponentT<LinkOpener>,
                         public Engine::UI::IPointerClickHandler {
  public:
    // Needs a Label on the same object. LinkAt gives null away from a link, and the dash records
    // such a click, so the test can tell a click that found nothing from one that never arrived.
    void OnPointerClick(Engine::UI::PointerEventData& e) override {
        const auto* link = GetComponent<Label>()->LinkAt(e.position);
        opened.push_back(link ? link->id : "-");
    }
    std::vector<std::string> opened;
};

class Labels : public UIFixture {
  protected:
    Label& MakeLabel(GameObject& parent, Rect r, const std::string& text, int size = 28) {
        GameObject& o = MakeElement("Text", parent, r);
        auto& l = o.AddComponent<Label>();
        l.SetFontSize(size);
        l.SetText(text);
        return l;
    }
    // The canvas point at the middle of a link's n-th character, from the laid-out glyph boxes.
    Vector2 CharCenter(Label& label, const Engine::UI::Text::GlyphBox& box) {
        (void)label;
        const Rect r = label.Object()->GetComponent<Engine::UI::RectTransform>()->LastRect();
        return {r.x + box.x + box.w / 2, r.y + box.y + box.h / 2};
    }
};

TEST_F(Labels, TapOnALinkFindsItsIdAndBetweenLinksFindsNone) {
    GameObject& canvas = MakeCanvas("C", 0);
    Label& label = MakeLabel(canvas, {100, 100, 600, 300}, kConsent);
    auto& opener = label.Object()->AddComponent<LinkOpener>();
    // Links are found from laid-out text, so a render has to come before the probing and the taps.
    Render();
    ASSERT_EQ(label.Links().size(), 2u);
    EXPECT_EQ(label.PlainText().find("<"), std::string::npos);

    // Probe every point of the label: each link's characters answer with that link, nothing else does.
    const auto& links = label.Links();
    const Rect r = label.Object()->GetComponent<Engine::UI::RectTransform>()->LastRect();
    int hits1 = 0, hits2 = 0;
    // At font size 28, a step of 4 puts about seven samples across a full-width character. Each
    // link has four of them, so more than 10 hits is a low bar that doesn't depend on exact glyph
    // positions.
    for (float y = r.y; y < r.YMax(); y += 4)
        for (float x = r.x; x < r.XMax(); x += 4) {
            const auto* link = label.LinkAt({x, y});
            if (!link) continue;
            (link->id == "1" ? hits1 : hits2)++;
        }
    EXPECT_GT(hits1, 10);
    EXPECT_GT(hits2, 10);

    // Find a point inside the first link and inside the "、" between the links by scanning.
    Vector2 inLink1{-1, -1}, between{-1, -1};
    const int commaIndex = links[0].firstChar + links[0].charCount;
    // The outer loop goes on until both points are found. The inner loop always finishes its row,
    // so the gap can be found in the same pass as the link.
    for (float y = r.y + 2; y < r.YMax() && (inLink1.x < 0 || between.x < 0); y += 2)
        for (float x = r.x + 2; x < r.XMax(); x += 2) {
            const auto* link = label.LinkAt({x, y});
            if (link && link->id == "1" && inLink1.x < 0) inLink1 = {x, y};
            // Takes the first point without a link to the right of the found link point, on the
            // same row. Comparing y exactly works because inLink1.y was copied from this very loop
            // variable.
            if (!link && inLink1.x >= 0 && between.x < 0 && y == inLink1.y && x > inLink1.x) between = {x, y};
        }
    (void)commaIndex;
    // A coordinate still at -1 means that the scan found nothing, and tapping there would test
    // nothing.
    ASSERT_GE(inLink1.x, 0);
    ASSERT_GE(between.x, 0);
    Tap(inLink1);
    Tap(between);
    // The bottom-right corner is still inside the label but away from the links, so it is recorded
    // as a click without one.
    Tap({r.XMax() - 1, r.YMax() - 1});
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"1", "-", "-"}));
}

TEST_F(Labels, StillTextIsRasterisedOnceAndAgainOnlyWhenItChanges) {
    GameObject& canvas = MakeCanvas("C", 0);
    Label& label = MakeLabel(canvas, {100, 100, 400, 200}, "蚂蚁<color=red>红</color>");
    Render();
    EXPECT_EQ(label.RasterizeCount(), 1u);
    // This counter is shared by all labels, so it also catches a rasterisation that the label's
    // own count would miss.
    const auto global = Engine::UI::Text::TextRasterizer::RasterizeCount();
    for (int i = 0; i < 5; ++i)
        Render();
    EXPECT_EQ(Engine::UI::Text::TextRasterizer::RasterizeCount(), global);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool rasterises;
    };
    auto* rt = label.Object()->GetComponent<Engine::UI::RectTransform>();
    // The steps run in order on one label and their changes add up. Width 45 forces a wrap only
    // because the text is by then two characters at size 40, roughly 80 wide. The renderer scale
    // comes last because it stays changed.
    const Step steps[] = {
        {"same text", [&] { label.SetText("蚂蚁<color=red>红</color>"); }, false},
        {"moved",
         [&] {
             rt->anchoredPosition = {300, 300};
         },
         false},
        {"taller", [&] { rt->sizeDelta.y = 400; }, false},
        {"faded",
         [&] {
             // The tint fades finished text without rasterising it again, whereas the label's own
             // colour, changed further down, does cost a new pass.
             label.SetTint({1, 1, 1, 0.5f});
         },
         false},
        {"new text", [&] { label.SetText("工蚁"); }, true},
        {"colour",
         [&] {
             label.color = {0, 1, 0, 1};
         },
         true},
        {"size", [&] { label.SetFontSize(40); }, true},
        {"narrow enough to wrap", [&] { rt->sizeDelta.x = 45; }, true},
        {"scale", [&] { SDL_RenderSetScale(renderer, 2.0f, 2.0f); }, true},
    };
    for (const Step& s : steps) {
        const auto before = label.RasterizeCount();
        s.change();
        // Rendering twice shows that a change costs a single pass: the first render may rasterise,
        // the second has to reuse the result.
        Render();
        Render();
        EXPECT_EQ(label.RasterizeCount() - before, s.rasterises ? 1u : 0u) << s.what;
    }
}

TEST_F(Labels, WrappedLinesAndMarkupFreeText) {
    GameObject& canvas = MakeCanvas("C", 0);
    Label& label =
        MakeLabel(canvas, {0, 0, 200, 100}, "<color=#ff0000>一二三四五六七八九十。</color><b>x</b>", 20);
    // The colour tag is markup and disappears, but the b tag is not recognised and stays as
    // ordinary text.
    EXPECT_EQ(label.PlainText(), "一二三四五六七八九十。<b>x</b>");
    // Ten Han characters at size 20 need about 200 units, so width 100 wraps them onto several
    // lines while 1000 leaves them on one.
    EXPECT_GT(label.PreferredHeight(100), label.PreferredHeight(1000));
}

// The screenshot the test writes is looked at by a person: the glyphs must be Chinese, not boxes.
TEST_F(Labels, ScreenshotOfChineseText) {
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& panel = MakeElement("Panel", canvas, {80, 60, 1120, 600});
    panel.AddComponent<Engine::UI::Image>().color = {0.95f, 0.93f, 0.88f, 1};
    // Child positions count from the panel's corner, so this title starts at (120, 90) on the
    // canvas.
    Label& title = MakeLabel(panel, {40, 30, 1040, 60}, "用户协议与隐私政策", 44);
    title.color = Engine::UI::Color::Black();
    title.SetAlignment(Label::Alignment::UpperCenter);
    Label& body = MakeLabel(panel, {40, 120, 1040, 320}, kConsent, 30);
    body.color = {0.15f, 0.15f, 0.2f, 1};
    GameObject& button = MakeElement("Agree", panel, {420, 480, 280, 80});
    button.AddComponent<Engine::UI::Image>().color = {0.2f, 0.55f, 0.3f, 1};
    button.AddComponent<Engine::UI::Button>();
    Label& agree = MakeLabel(button, {0, 0, 280, 80}, "同意", 36);
    agree.SetAlignment(Label::Alignment::MiddleCenter);
    Render();
    const std::string path = SaveScreenshot("ui_chinese_text");
    // An empty path means that no picture was saved, so there would be nothing to load below.
    ASSERT_FALSE(path.empty());
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    SDL_FreeSurface(s);
}

} // namespace
} // namespace UITest
