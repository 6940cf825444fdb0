// SPDX-License-Identifier: GPL-3.0-or-later
// The ordered map's enumeration order is part of the save format, so it is tested exactly:
// freed slots are reused last-freed-first, new keys otherwise go last.
#include "Engine/Core/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Core::Dictionary;

namespace {

std::vector<int> KeysOf(const Dictionary<int, int>& d) {
    return d.Keys();
}

TEST(Dictionary, EnumeratesInInsertionOrder) {
    Dictionary<int, int> d;
    d[5] = 50;
    d[1] = 10;
    d[3] = 30;
    EXPECT_EQ(KeysOf(d), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(d.Count(), 3u);
}

TEST(Dictionary, ReAddedKeyTakesTheFreedSlot) {
    // Box type 0 leaves the map and comes back: it is enumerated where it was, not at the end.
    Dictionary<int, int> d;
    d[0] = 10;
    d[1] = 1;
    d[2] = 2;
    d.Remove(0);
    d[0] = 3;
    EXPECT_EQ(KeysOf(d), (std::vector<int>{0, 1, 2}));
}

TEST(Dictionary, FreedSlotsAreReusedMostRecentFirst) {
    Dictionary<int, int> d;
    for (int k : {10, 11, 12, 13})
        d[k] = k;
    d.Remove(11);
    d.Remove(13);
    d.Add(20, 0); // takes 13's slot
    d.Add(21, 0); // takes 11's slot
    d.Add(22, 0); // appended
    EXPECT_EQ(KeysOf(d), (std::vector<int>{10, 21, 12, 20, 22}));
}

TEST(Dictionary, SetReplacesInPlaceAndAddRefusesExisting) {
    Dictionary<int, std::string> d;
    EXPECT_TRUE(d.Add(1, "a"));
    EXPECT_TRUE(d.Add(2, "b"));
    EXPECT_FALSE(d.Add(1, "c"));
    d.Set(1, "d");
    ASSERT_NE(d.Find(1), nullptr);
    EXPECT_EQ(*d.Find(1), "d");
    EXPECT_EQ(d.begin()->first, 1);
    EXPECT_EQ(d.Find(3), nullptr);
    EXPECT_FALSE(d.Remove(3));
}

TEST(Dictionary, ClearForgetsFreedSlots) {
    Dictionary<int, int> d;
    d[1] = 1;
    d[2] = 2;
    d.Remove(1);
    d.Clear();
    EXPECT_EQ(d.Count(), 0u);
    d[7] = 7;
    d[8] = 8;
    EXPECT_EQ(KeysOf(d), (std::vector<int>{7, 8}));
}

TEST(Dictionary, RemoveWhileEnumeratingSkipsTheRemovedEntry) {
    Dictionary<int, int> d;
    for (int k = 0; k < 5; ++k)
        d[k] = k;
    std::vector<int> seen;
    for (auto& [k, v] : d) {
        seen.push_back(k);
        if (k == 1) d.Remove(3);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 4}));
}

TEST(Dictionary, CopiesAndComparesInOrder) {
    Dictionary<int, int> a;
    a[1] = 1;
    a[2] = 2;
    Dictionary<int, int> b = a;
    EXPECT_TRUE(a == b);
    b.Remove(1);
    b[1] = 1; // same content, same slot
    EXPECT_TRUE(a == b);
    Dictionary<int, int> c;
    c[2] = 2;
    c[1] = 1;
    EXPECT_FALSE(a == c);
}

} // namespace
