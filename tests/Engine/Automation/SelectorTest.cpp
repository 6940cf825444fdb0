// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/Selector.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Engine::Automation;

// Matches selector paths against small hand-built trees and checks which nodes come back and in
// what order. N builds a node from a name and children, and the forests are nested calls to it.
// Match returns pointers into the forest it was given, so a forest has to outlive the matches. For
// long lists it can also report rows that have no object yet, which the last test covers.
ViewNode N(std::string name, std::vector<ViewNode> children = {}) {
    ViewNode n;
    n.Name = std::move(name);
    n.Children = std::move(children);
    return n;
}

// Dialog / DialogUI / Panel / {Title, Buttons / {Button, Button, Exit}}, Default / BottomUI / Item x3
ViewForest Forest() {
    return {
        N("Dialog",
          {N("DialogUI", {N("Panel", {N("Title"), N("Buttons", {N("Button"), N("Button"), N("Exit")})})})}),
        N("Default",
          {N("BottomUI", {N("List", {N("Item", {N("Name")}), N("Item", {N("Name")}), N("Item")})})}),
        N("GameView"),
    };
}

// Returns the names of the matched nodes in match order. A selector that does not parse is
// recorded as a failure and gives an empty list, so callers can go on.
std::vector<std::string> Paths(const std::string& sel, const ViewForest& f) {
    auto s = Selector::Parse(sel);
    EXPECT_TRUE(s.has_value()) << sel;
    std::vector<std::string> names;
    if (!s) return names;
    for (const ViewNode* n : s->Match(f))
        names.push_back(n->Name);
    return names;
}

TEST(Selector, MatchesPathsWithWildcardsAndIndices) {
    const ViewForest f = Forest();
    struct Case {
        const char* sel;
        std::size_t count;
        const char* firstName;
    };
    const Case cases[] = {
        {"Dialog/DialogUI/Panel/Title", 1, "Title"},
        {"Dialog/DialogUI/Title", 0, ""}, // a level missing
        {"DialogUI/Panel/Title", 0, ""},  // must start at a root
        {"Dialog/*/Panel", 1, "Panel"},
        {"Dialog/*/Title", 0, ""}, // * is exactly one level
        {"Dialog/**/Title", 1, "Title"},
        {"**/Title", 1, "Title"},
        {"**", 17, "Dialog"}, // everything
        {"Dialog/**/**/Button", 2, "Button"},
        {"**/Button[1]", 1, "Button"},
        {"**/Button[2]", 0, ""},
        {"**/Exit[0]", 1, "Exit"},
        {"Default/BottomUI/List/Item[2]", 1, "Item"},
        {"Default/BottomUI/List/Item[2]/Name", 0, ""},
        {"**/Item/Name", 2, "Name"},
        {"Dialog/**/Buttons/*[2]", 1, "Exit"},
        {"*", 3, "Dialog"},
        {"GameView/**", 0, ""}, // ** at the end needs something below
    };
    for (const auto& k : cases) {
        auto names = Paths(k.sel, f);
        EXPECT_EQ(names.size(), k.count) << k.sel;
        // Calling front() on an empty list is undefined, so rows that expect no match stop at the
        // count.
        if (!names.empty()) {
            EXPECT_EQ(names.front(), k.firstName) << k.sel;
        }
    }
}

TEST(Selector, IndexCountsOnlySameNamedSiblings) {
    ViewForest f = {N("R", {N("A"), N("B"), N("A")})};
    auto s = Selector::Parse("R/A[1]");
    ASSERT_TRUE(s);
    auto m = s->Match(f);
    ASSERT_EQ(m.size(), 1u);
    // The address is compared, not the name, as both candidates are called A. B is skipped in the
    // count, which makes A[1] the third child.
    EXPECT_EQ(m[0], &f[0].Children[2]);
}

TEST(Selector, RejectsMalformedPaths) {
    for (const char* bad :
         {"", "/", "a/", "/a", "a//b", "a[", "a[]", "a[-1]", "a[1x]", "[3]", "a[1234567]"}) {
        // The reason is optional for the caller, but when asked for it must be filled in. The
        // seven-digit index shows that an index has an upper limit even when it is written
        // correctly.
        std::string why;
        EXPECT_FALSE(Selector::Parse(bad, &why).has_value()) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

TEST(Selector, ManyDoubleStarsStayCheapAndFindEachNodeOnce) {
    // A deep chain: without collapsing repeated ** and de-duplicating, matches multiply.
    ViewNode leaf = N("Leaf");
    // Wraps the leaf in 40 nodes named L, so the tree is one chain with a single Leaf at the
    // bottom.
    for (int i = 0; i < 40; ++i)
        leaf = N("L", {leaf});
    ViewForest f = {leaf};
    auto names = Paths("**/**/**/**/Leaf", f);
    EXPECT_EQ(names.size(), 1u);
    // Many pairs of the 40 levels can stand for the two L steps, and each pair leads to the same
    // leaf, which must still be listed once.
    EXPECT_EQ(Paths("**/L/**/L/**/Leaf", f).size(), 1u);
}

} // namespace

namespace {

// A long list of 100 rows whose objects exist for rows 40 to 44 only (and a title beside them).
ViewForest LongList() {
    ViewNode content = N("Content");
    // The id is how a missing row is tied to its list: it comes back as the list field of
    // UnmadeRow.
    content.Id = 7;
    content.VirtualRows = 100;
    for (long long row = 40; row < 45; ++row) {
        ViewNode r = N("Row", {N("Name")});
        // The place is the row's number in the list, not its position among the children. Row 42
        // sits at child position 3, behind Title and rows 40 and 41.
        r.Place = row;
        r.Children[0].Text = std::to_string(row);
        content.Children.push_back(r);
    }
    // Title goes in front without a place, so a search that mixed up positions and row numbers
    // would be off.
    content.Children.insert(content.Children.begin(), N("Title"));
    return {N("Dialog", {N("List", {content})})};
}

TEST(Selector, RowsOfALongListAreNamedByTheirRowMadeOrNot) {
    const ViewForest f = LongList();
    struct Case {
        const char* path;
        const char* text;                  // of the one match, or null for none
        std::optional<std::size_t> unmade; // the row to make first
    };
    // Row[3] and Row[99] lie within the 100 rows but have no object, so they are reported as rows
    // to make. Row[100] is one past the end and is a plain miss. Title[1] is a miss too, although
    // 1 is a valid row number, since Title does not name rows. *[44] goes by row number as well,
    // as Content has just six children.
    const Case cases[] = {
        {"Dialog/List/Content/Row[42]/Name", "42", std::nullopt},
        {"**/Row[40]/Name", "40", std::nullopt},
        {"**/Content/*[44]/Name", "44", std::nullopt},
        {"Dialog/List/Content/Row[3]/Name", nullptr, 3},
        {"**/Row[99]", nullptr, 99},
        {"**/Row[100]", nullptr, std::nullopt},
        {"**/Title[1]", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto s = Selector::Parse(c.path);
        ASSERT_TRUE(s.has_value());
        std::vector<Selector::UnmadeRow> unmade;
        // Match fills the second argument with rows that would have to be made before the path can
        // go further.
        const auto found = s->Match(f, &unmade);
        if (c.text) {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0]->Text, c.text);
        } else {
            EXPECT_TRUE(found.empty());
        }
        ASSERT_EQ(unmade.size(), c.unmade ? 1u : 0u);
        if (c.unmade) {
            EXPECT_EQ(unmade[0].list, 7u);
            EXPECT_EQ(unmade[0].row, *c.unmade);
        }
    }
}

} // namespace
