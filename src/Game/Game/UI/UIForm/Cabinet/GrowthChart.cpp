// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Cabinet/GrowthChart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LineChart.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"

namespace Game::UI {

using Engine::Framework::Language::Number;
using Engine::Framework::Language::Tr;
namespace {

using Engine::Scene::GameObject;
using Engine::UI::Color;
using Engine::UI::Label;
using Engine::UI::LineChart;
using Engine::UI::RectTransform;
using GameFunction::Ant::BoxOutlook;
using GameFunction::Ant::ColonyOutlookData;
using GameFunction::Ant::ColonyWeek;

// Draws a colony's past and projected counts as two charts with a legend beneath. Build trims the
// recorded weeks, scans every count that will be drawn to find one common scale, then calls Panel
// twice with the same bounds. The Stages table drives the scan, the lines and the legend alike, so
// the three agree on which counts appear and in which colour. Everything is created as children of
// the given area and nothing is remembered, so a second Build on the same area would add a second
// set.
constexpr Color Ink = Color::FromBytes(0x4a, 0x2c, 0x17);
constexpr Color Wood = Color::FromBytes(0x8a, 0x5a, 0x2b);
constexpr Color Room = Color::FromBytes(0xd0, 0x30, 0x30);
struct Stage {
    const char* name;
    Color color;
    // A pointer to member lets one loop read whichever count the stage stands for, as
    // week.*stage.count.
    std::int32_t ColonyWeek::*count;
};
// The order here is the order of both the lines and the legend. A new row joins the scale and the
// plots by itself, but takes another 112 units from the legend's closing note.
constexpr Stage Stages[] = {
    {GrowthChart::WorkersName, Color::FromBytes(0xb2, 0x56, 0x1a), &ColonyWeek::Workers},
    {GrowthChart::EggsName, Color::FromBytes(0xd8, 0xa4, 0x00), &ColonyWeek::Eggs},
    {GrowthChart::LarvaeName, Color::FromBytes(0x4f, 0x9a, 0x34), &ColonyWeek::Larvae},
    {GrowthChart::PupaeName, Color::FromBytes(0x3f, 0x74, 0xc0), &ColonyWeek::Pupae},
};

// A child placed at (x, y) of its parent's top-left corner, of the given size.
GameObject& Place(GameObject& parent, const char* name, float x, float y, float w, float h) {
    GameObject& child = parent.CreateChild(name);
    auto& rect = child.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = {x, y};
    rect.sizeDelta = {w, h};
    return child;
}

Label& Text(GameObject& parent, const char* name, const std::string& text, float x, float y, float w, float h,
            int size, Color color, Label::Alignment align = Label::Alignment::MiddleCenter) {
    auto& label = Place(parent, name, x, y, w, h).AddComponent<Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.color = color;
    label.SetAlignment(align);
    label.SetWrap(false);
    label.raycastTarget = false;
    return label;
}

float WeeksFromNow(const ColonyWeek& week, const ColonyWeek& now) {
    // Weeks before now come out negative, now is 0 and projected weeks are positive; this is the x
    // axis of both plots.
    return static_cast<float>(week.Time - now.Time) /
           static_cast<float>(GameFunction::Ant::ColonyOutlook::WeekDays);
}

// A round top for the scale: 1, 2 or 5 times a power of ten, at least `value`.
float NiceTop(float value) {
    // The floor of 5 keeps a nearly empty colony from being stretched over the full height, and
    // keeps zero and negative values away from the logarithm.
    if (value <= 5.0f) return 5.0f;
    // p is the power of ten at or below the value. For 340 it is 100; 100 and 200 are too small,
    // so the top becomes 500. For 1200 it is 1000 and the top becomes 2000.
    const float p = std::pow(10.0f, std::floor(std::log10(value)));
    for (float m : {1.0f, 2.0f, 5.0f, 10.0f})
        if (m * p >= value) return m * p;
    return 10.0f * p;
}

std::vector<ColonyWeek> RecentPast(const ColonyOutlookData& data) {
    std::vector<ColonyWeek> past;
    // A week exactly PastWeeks old is kept. The order of data.Past is preserved, and Build relies
    // on it by taking the first entry as the oldest.
    for (const ColonyWeek& w : data.Past)
        if (WeeksFromNow(w, data.Now) >= -static_cast<float>(GrowthChart::PastWeeks)) past.push_back(w);
    return past;
}

void Panel(GameObject& area, const char* name, float x, const std::string& title, const BoxOutlook* box,
           const ColonyOutlookData& data, const std::vector<ColonyWeek>& past, LineChart::Bounds bounds) {
    const float w = 400.0f;
    GameObject& panel = Place(area, name, x, 0.0f, w, 352.0f);
    Text(panel, "Title", title, 0, 0, w, 34, 26, Ink);
    auto& back = Place(panel, "Plot", 0, 40, w, 270).AddComponent<Engine::UI::Image>();
    back.color = Color::FromBytes(0xff, 0xfb, 0xf2);
    back.raycastTarget = false;
    GameObject& plot = *back.Object();
    // The left margin holds the scale numbers and the bottom one the week marks, leaving a plot of
    // 336 by 230 units.
    const float left = 52.0f, top = 10.0f, plotW = w - left - 12.0f, plotH = 270.0f - top - 30.0f;
    Text(plot, "Top", std::to_string(static_cast<long long>(bounds.yMax)), 0, top - 10, left - 6, 20, 18,
         Wood, Label::Alignment::MiddleRight);
    Text(plot, "Bottom", std::to_string(static_cast<long long>(bounds.yMin)), 0, top + plotH - 10, left - 6,
         20, 18, Wood, Label::Alignment::MiddleRight);
    // Places the mark under x = 0. With bounds from -12 to 12 it lands at 52 + 336 * 12 / 24 =
    // 220; with no past, xMin is 0 and it sits at the left edge, where the mark for the oldest
    // week is left out.
    const float nowX = left + plotW * (0.0f - bounds.xMin) / (bounds.xMax - bounds.xMin);
    if (bounds.xMin < 0.0f)
        Text(plot, "From", GrowthChart::WeeksAgo(static_cast<int>(-bounds.xMin)), left, top + plotH + 4, 80,
             22, 18, Wood, Label::Alignment::MiddleLeft);
    Text(plot, "Now", Tr(GrowthChart::NowMark), nowX - 40, top + plotH + 4, 80, 22, 18, Wood);
    Text(plot, "To", GrowthChart::WeeksAhead(GameFunction::Ant::ColonyOutlook::Weeks), left + plotW - 70,
         top + plotH + 4, 80, 22, 18, Wood, Label::Alignment::MiddleRight);
    auto& chart = Place(plot, "Chart", left, top, plotW, plotH).AddComponent<LineChart>();
    chart.color = Color::FromBytes(0x8a, 0x5a, 0x2b, 0x50);
    chart.raycastTarget = false;
    chart.SetBounds(bounds);
    chart.SetMarkerX(0.0f);
    // Without a box the frame, scale and marker still appear with the note in the middle. The
    // return also keeps the code below from reading a null box.
    if (!box) {
        Text(plot, "None", Tr(GrowthChart::NoLargerBox), left, top + plotH / 2 - 20, plotW, 40, 24, Wood);
        return;
    }
    std::vector<LineChart::Series> series;
    for (const Stage& stage : Stages) {
        LineChart::Series lived{.points = {}, .color = stage.color};
        for (const ColonyWeek& week : past)
            lived.points.push_back({WeeksFromNow(week, data.Now), static_cast<float>(week.*stage.count)});
        // The solid line ends at the present counts, and the dashed one starts from that same
        // point, so the two meet without a gap.
        lived.points.push_back({0.0f, static_cast<float>(data.Now.*stage.count)});
        LineChart::Series ahead{.points = {}, .color = stage.color, .width = 3.0f, .dashed = true};
        ahead.points.push_back(lived.points.back());
        for (const ColonyWeek& week : box->Weeks)
            ahead.points.push_back({WeeksFromNow(week, data.Now), static_cast<float>(week.*stage.count)});
        // The dashed line has already copied its starting point, so lived may be moved away only
        // now.
        series.push_back(std::move(lived));
        series.push_back(std::move(ahead));
    }
    chart.SetSeries(std::move(series));
    chart.SetGuides({{static_cast<float>(box->Capacity), Room}});
    Text(panel, "Crowding", GrowthChart::Crowding(*box), 0, 316, w, 32, 22, Room);
}

} // namespace

std::string GrowthChart::Crowding(const BoxOutlook& box) {
    const std::string room = Tr("(可住{0}工)", {Number(box.Capacity)});
    for (std::size_t week = 0; week < box.Weeks.size(); ++week)
        if (box.Weeks[week].Workers >= box.Capacity)
            return Tr("第{0}周住满{1}", {std::to_string(week + 1), room});
    return Tr("{0}周内住得下{1}", {std::to_string(box.Weeks.size()), room});
}

void GrowthChart::Build(GameObject& area, const ColonyOutlookData& data) {
    const std::vector<ColonyWeek> past = RecentPast(data);
    // Starting from the current box's capacity keeps its guide line inside the scale even when the
    // colony is far smaller. Starting lowest at zero means only a negative count can pull the
    // bottom down.
    float lowest = 0.0f, highest = static_cast<float>(data.Current.Capacity);
    const auto see = [&](const ColonyWeek& w) {
        for (const Stage& s : Stages) {
            lowest = std::min(lowest, static_cast<float>(w.*s.count));
            highest = std::max(highest, static_cast<float>(w.*s.count));
        }
    };
    see(data.Now);
    for (const ColonyWeek& w : past)
        see(w);
    for (const ColonyWeek& w : data.Current.Weeks)
        see(w);
    if (data.Larger)
        for (const ColonyWeek& w : data.Larger->Weeks)
            see(w);
    LineChart::Bounds bounds;
    // Rounding down to a whole week keeps the oldest point inside the plot: 3.4 weeks ago gives
    // -4, and the mark below then reads 4 weeks.
    bounds.xMin = past.empty() ? 0.0f : std::floor(std::min(0.0f, WeeksFromNow(past.front(), data.Now)));
    bounds.xMax = static_cast<float>(GameFunction::Ant::ColonyOutlook::Weeks);
    // NiceTop works on positive values, so a negative low is flipped, rounded and flipped back: -3
    // gives -5.
    bounds.yMin = lowest < 0.0f ? -NiceTop(-lowest) : 0.0f;
    bounds.yMax = NiceTop(highest);
    Panel(area, "CurrentBox", 0.0f, CurrentTitle(ColonyLookup::BoxName(data.Current.BoxTypeId)),
          &data.Current, data, past, bounds);
    // Two panels of 400 with a gap of 20 fill the width of 820. With no larger box the title falls
    // back to the general one and the null pointer makes Panel show its note.
    Panel(area, "LargerBox", 420.0f,
          data.Larger ? LargerTitle(ColonyLookup::BoxName(data.Larger->BoxTypeId)) : Tr(LargerBoxTitle),
          data.Larger ? &*data.Larger : nullptr, data, past, bounds);
    GameObject& legend = Place(area, "Legend", 0.0f, 360.0f, 820.0f, 32.0f);
    float x = 0.0f;
    for (const Stage& stage : Stages) {
        auto& swatch = Place(legend, "Swatch", x, 8.0f, 28.0f, 16.0f).AddComponent<Engine::UI::Image>();
        swatch.color = stage.color;
        swatch.raycastTarget = false;
        Text(legend, "Name", Tr(stage.name), x + 34.0f, 0, 70, 32, 22, Ink, Label::Alignment::MiddleLeft);
        x += 112.0f;
    }
    // After four entries x is 448, so the note gets the remaining 372 units.
    Text(legend, "Dashed", Tr(DashedIsProjection), x, 0, 820.0f - x, 32, 22, Wood,
         Label::Alignment::MiddleLeft);
}

} // namespace Game::UI
