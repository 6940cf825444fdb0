// SPDX-License-Identifier: GPL-3.0-or-later
#include "UIFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text/FontLibrary.h"
#include "Engine/UI/Text/RichText.h"
#include "Engine/UI/Text/TextLayout.h"

namespace UITest {
namespace {

using Engine::UI::Label;
using Engine::UI::RectTransform;

constexpr int kLines = 30000;
constexpr Rect kView{100, 100, 800, 400};

std::string LineText(int i) {
    return "第" + std::to_string(i) + "号柜子：工蚁 +" + std::to_string(i % 97) + "，兵蚁 -" +
           std::to_string(i % 13);
}

// A weekly notice of 30,000 lines in a scroll view, as the notice dialog holds it.
class LongText : public UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = &MakeCanvas("C", 0);
        view = &MakeElement("Scroll", *canvas, kView);
        view->AddComponent<Engine::UI::RectMask>();
        scroll = &view->AddComponent<Engine::UI::ScrollRect>();
        content = &TopAnchored("Content", *view);
        content->Object()->AddComponent<Engine::UI::ContentSizeFitter>();
        std::string text;
        for (int i = 0; i < kLines; ++i)
            text += LineText(i) + "\n";
        label = &content->Object()->AddComponent<Label>();
        label->SetText(text);
        label->SetFontSize(24);
        scroll->content = content;
        lineHeight = static_cast<float>(Engine::UI::Text::FontLibrary::Shared().LineHeight(24));
    }

    RectTransform& TopAnchored(const std::string& name, GameObject& parent) {
        GameObject& o = world.CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 0};
        rt.pivot = {0.5f, 0};
        rt.sizeDelta = {0, 0};
        return rt;
    }

    // The pixels of the view as drawn now.
    std::vector<Uint32> ViewPixels() {
        std::vector<Uint32> out;
        for (int y = static_cast<int>(kView.y); y < static_cast<int>(kView.YMax()); ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) +
                                                              y * target->pitch);
            out.insert(out.end(), row + static_cast<int>(kView.x), row + static_cast<int>(kView.XMax()));
        }
        return out;
    }

    // What the view must show at a scroll offset: a small label of only the lines around the view,
    // placed where those lines lie, drawn the ordinary one-texture way.
    std::vector<Uint32> ReferencePixels(float offset) {
        content->Object()->SetActive(false);
        const int first = std::max(0, static_cast<int>(offset / lineHeight) - 2);
        const int last = std::min(kLines - 1, static_cast<int>((offset + kView.h) / lineHeight) + 2);
        std::string text;
        for (int i = first; i <= last; ++i)
            text += LineText(i) + "\n";
        RectTransform& ref = TopAnchored("Reference", *view);
        ref.anchoredPosition = {0, static_cast<float>(first) * lineHeight - offset};
        ref.sizeDelta = {0, static_cast<float>(last - first + 1) * lineHeight};
        auto& small = ref.Object()->AddComponent<Label>();
        small.SetAlignment(label->GetAlignment());
        small.SetFontSize(24);
        small.SetText(text);
        Render();
        auto pixels = ViewPixels();
        world.DestroyImmediate(*ref.Object());
        content->Object()->SetActive(true);
        return pixels;
    }

    // Pixels of the view's rows from `fromRow` on that differ between two drawings. A centred line
    // starts half a pixel off when its text's widest line differs in parity; a short reference has
    // other widest lines than the whole text, so a row may be a pixel to either side. Each row is
    // compared at its best shift.
    std::size_t DifferingPixels(const std::vector<Uint32>& shown, const std::vector<Uint32>& expected,
                                std::size_t fromRow) const {
        const int slack = label->GetAlignment() == Label::Alignment::UpperLeft ? 0 : 1;
        const int w = static_cast<int>(kView.w);
        std::size_t differing = 0;
        for (std::size_t row = fromRow; row < shown.size() / static_cast<std::size_t>(w); ++row) {
            std::size_t best = SIZE_MAX;
            for (int dx = -slack; dx <= slack; ++dx) {
                std::size_t d = 0;
                for (int x = slack; x < w - slack; ++x)
                    d += shown[row * w + x] != expected[row * w + x + dx];
                best = std::min(best, d);
            }
            differing += best;
        }
        return differing;
    }

    void ExpectOwnLinesAtEveryScrollPosition();

    GameObject* canvas = nullptr;
    GameObject* view = nullptr;
    Engine::UI::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Label* label = nullptr;
    float lineHeight = 0;
};

// Far down the text (beyond what one texture could hold) the lines shown are the lines that lie
// there, drawn exactly as a short label draws them; and only the few bands near the view are
// rasterised and kept.
TEST_F(LongText, EveryScrollPositionShowsItsOwnLinesAndHoldsOnlyBandsNearTheView) {
    ExpectOwnLinesAtEveryScrollPosition();
}

// Centred, as the notice is: every line is placed on its own, whatever the widest line is.
TEST_F(LongText, CentredLinesToo) {
    label->SetAlignment(Label::Alignment::UpperCenter);
    ExpectOwnLinesAtEveryScrollPosition();
}

void LongText::ExpectOwnLinesAtEveryScrollPosition() {
    Render();
    const float range = scroll->ScrollRange().y;
    ASSERT_GT(range, 65536.0f * 2);
    const float offsets[] = {0.0f,
                             lineHeight * 2100.0f + 7.0f, // past the height one texture could hold
                             range * 0.5f + 3.0f,
                             range * 0.8123f,
                             range - lineHeight * 0.5f,
                             range};
    for (float wanted : offsets) {
        const float offset = std::round(wanted);
        scroll->SetVerticalNormalizedPosition(1.0f - offset / range);
        const auto rasterisedBefore = label->RasterizeCount();
        Render();
        const auto shown = ViewPixels();
        EXPECT_LE(label->RasterizeCount() - rasterisedBefore, 2u) << "offset " << offset;
        EXPECT_LE(label->CachedBandCount(), 6u) << "offset " << offset;
        const auto expected = ReferencePixels(offset);
        EXPECT_EQ(DifferingPixels(shown, expected, 0), 0u) << "offset " << offset;
    }
}

// The scroll range (and so the scroll bar) comes from the long text's measuring; it is what laying
// out the whole text at once gives, wrapped paragraphs included, and the end of the range shows
// the last line.
TEST_F(LongText, ContentHeightIsTheWholeLayoutsAndTheEndShowsTheLastLine) {
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        text += LineText(i);
        if (i % 97 == 0)
            text += "，这一行很长很长，长到在视图的宽度里要折成两行或者更多行才能放得下，再加一些字";
        text += "\n";
    }
    text += "最后一行";
    label->SetText(text);
    label->SetAlignment(Label::Alignment::UpperCenter);
    Render();

    auto& fonts = Engine::UI::Text::FontLibrary::Shared();
    Engine::UI::Text::LayoutSettings s;
    s.boxWidth = kView.w;
    s.lineHeight = lineHeight;
    s.horizontal = Engine::UI::Text::HorizontalAlign::Center;
    const auto whole = Engine::UI::Text::TextLayout::Build(
        Engine::UI::Text::RichText::Parse(text, label->color),
        [&](char32_t c) { return fonts.Advance(24, c == '\t' ? U' ' : c); }, s);
    ASSERT_GT(whole.Lines().size(), static_cast<std::size_t>(kLines) + 300);
    const float height = static_cast<float>(whole.Lines().size()) * lineHeight;
    EXPECT_EQ(label->PreferredHeight(kView.w), height);
    EXPECT_EQ(scroll->ScrollRange().y, height - kView.h);

    // At the end of the range the last line sits at the bottom of the view: its pixels are those of
    // a label of that one line placed there.
    scroll->SetVerticalNormalizedPosition(0.0f);
    Render();
    const auto shown = ViewPixels();
    content->Object()->SetActive(false);
    RectTransform& ref = TopAnchored("Reference", *view);
    ref.anchoredPosition = {0, kView.h - lineHeight};
    ref.sizeDelta = {0, lineHeight};
    auto& last = ref.Object()->AddComponent<Label>();
    last.SetAlignment(Label::Alignment::UpperCenter);
    last.SetFontSize(24);
    last.SetText("最后一行");
    Render();
    const auto expected = ViewPixels();
    ASSERT_EQ(shown.size(), expected.size());
    const auto w = static_cast<std::size_t>(kView.w);
    const auto lastRow = static_cast<std::size_t>(kView.h - lineHeight);
    const std::size_t inked = static_cast<std::size_t>(
        std::count_if(expected.begin() + static_cast<std::ptrdiff_t>(lastRow * w), expected.end(),
                      [&](Uint32 p) { return p != expected[lastRow * w]; }));
    EXPECT_GT(inked, 50u);
    EXPECT_EQ(DifferingPixels(shown, expected, lastRow), 0u);
}

TEST_F(LongText, ScrollingBackDrawsFromTheKeptBandsAndHidingReleasesThem) {
    Render();
    scroll->SetVerticalNormalizedPosition(0.5f);
    Render();
    const auto count = label->RasterizeCount();
    scroll->SetVerticalNormalizedPosition(1.0f);
    Render();
    scroll->SetVerticalNormalizedPosition(0.5f);
    Render();
    EXPECT_EQ(label->RasterizeCount(), count);
    ASSERT_GT(label->CachedBandCount(), 0u);

    content->Object()->SetActive(false);
    EXPECT_EQ(label->CachedBandCount(), 0u);
    EXPECT_EQ(label->CachedTexture(), nullptr);
    content->Object()->SetActive(true);
    Render();
    EXPECT_GT(label->CachedBandCount(), 0u);
    EXPECT_EQ(label->PlainText().substr(0, LineText(0).size()), LineText(0));
}

} // namespace
} // namespace UITest
