// SPDX-License-Identifier: GPL-3.0-or-later
// The record format: what is written, what is left out, what reading takes in and what it refuses.
#include "Engine/Json/Archive.h"
#include "Engine/Json/Writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::Json::Archive;
using Engine::Json::FromJson;
using Engine::Json::OneOf;
using Engine::Json::ToJson;

// Sample records name their members to an Archive in Describe, and the same Describe serves both
// ToJson and FromJson. The writing tests compare exact text, so member order and left-out defaults
// count as part of the format. The reading tests check values, object identity and errors that
// carry a path such as $.Money. Members held by pointer list their allowed classes with OneOf, and
// $type in the text chooses among them. A bad value fails the whole record, except inside a list,
// where the element is skipped and reported.
struct Cell {
    // Marks a record that is left out as a member when it equals its default, as At shows. Info
    // has no such mark and is written as {}. In a list or a filled optional even a default Cell is
    // written as {}, since its presence means something there.
    static constexpr bool JsonValueRecord = true;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    void Describe(Archive& a) {
        a.Member("X", X);
        a.Member("Y", Y);
    }
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Info { // a reference-like record: written even when empty
    std::int32_t Index = 0;
    void Describe(Archive& a) { a.Member("Index", Index); }
};

enum class Kind : std::int32_t { None = 0, Money = 1, Food = 2 };

// It has no JsonTypeName, so a shop holding a plain Base is written without $type.
struct Base {
    virtual ~Base() = default;
    std::int32_t SerialId = 0;
    // Virtual, so an object held by a Base pointer describes its own class's members too. Derived
    // classes call this one first, which puts SerialId ahead of their own members.
    virtual void Describe(Archive& a) { a.Member("SerialId", SerialId); }
};
struct Fruit : Base { // an abstract declared type: elements must name their class
    virtual int Weight() const = 0;
};
struct Apple final : Fruit {
    int Weight() const override { return 1; }
    // This exact text is written as $type and looked for on reading; changing it would make
    // existing texts fail as an unknown type.
    static constexpr std::string_view JsonTypeName = "Test.Apple, Test";
    std::int32_t Seeds = 0;
    void Describe(Archive& a) override {
        Base::Describe(a);
        a.Member("Seeds", Seeds);
    }
};
struct Pear final : Fruit {
    int Weight() const override { return 2; }
    static constexpr std::string_view JsonTypeName = "Test.Pear, Test";
    bool Ripe = false;
    void Describe(Archive& a) override {
        Base::Describe(a);
        a.Member("Ripe", Ripe);
    }
};
struct Plum final : Base {}; // never listed

struct Record {
    std::int32_t Money = 0;
    // The value that is left out is zero, not this starting value: a 3 is written, a 0 is not.
    std::int32_t MaxTime = 3;
    bool Flag = false;
    float Chance = 0.0f;
    std::string Msg;
    Kind Type = Kind::None;
    std::optional<Cell> Maybe;
    Cell At;
    Info info;
    std::vector<Cell> Cells;
    Engine::Core::Dictionary<std::int32_t, std::int32_t> Boxes;
    Engine::Core::Dictionary<std::int32_t, std::vector<Cell>> Groups;
    // Starting with an object lets the reading tests see whether an existing one is kept: it stays
    // when the member is absent and is filled in place when $type names the same class.
    std::unique_ptr<Base> shop = std::make_unique<Apple>();
    std::vector<std::shared_ptr<Fruit>> Orders;
    std::int32_t counter = 0;

    // The order of these calls is the order of the members in the text, and also the order in
    // which skipped elements are reported.
    void Describe(Archive& a) {
        a.Member("Money", Money);
        a.Member("MaxTime", MaxTime);
        a.Member("Flag", Flag);
        a.Member("Chance", Chance);
        a.Member("Msg", Msg);
        a.Member("Type", Type);
        a.Member("Maybe", Maybe);
        a.Member("At", At);
        a.Member("info", info);
        a.Member("Cells", Cells);
        a.Member("Boxes", Boxes);
        a.Member("Groups", Groups);
        // The list belongs to the member, not to the program: "Test.Pear, Test" is accepted in
        // Orders but refused here.
        a.Member("shop", shop, OneOf<Apple>{});
        a.Member("Orders", Orders, OneOf<Apple, Pear>{});
        // Written like the others but not taken in: a counter of 9 appears in the text, while a 99
        // in the text leaves the field at 0.
        a.ReadOnly("counter", counter);
    }
};

TEST(ArchiveWrite, LeavesOutDefaultsButKeepsEmptyListsMapsAndReferenceRecords) {
    Record r;
    // The starting 3 would be written, so it is set to zero to be left out like the other plain
    // values.
    r.MaxTime = 0;
    EXPECT_EQ(
        ToJson(r),
        R"({"info":{},"Cells":[],"Boxes":{},"Groups":{},"shop":{"$type":"Test.Apple, Test"},"Orders":[]})");
}

TEST(ArchiveWrite, WritesEveryKindOfMember) {
    Record r;
    r.Money = -5;
    r.Flag = true;
    r.Chance = 0.5f;
    r.Msg = "a\"b\\c\n柜";
    r.Type = Kind::Food;
    // An optional holding a default Cell is written as {}, which tells it apart from an empty
    // optional, which is left out.
    r.Maybe = Cell{};
    r.At = Cell{1, 0};
    r.info.Index = 2;
    r.Cells = {Cell{}, Cell{0, 4}};
    // Key 1 goes in before key 0 to show that the map is written in insertion order and not
    // sorted. The zero under key 0 is written as well: defaults are dropped as members, not as map
    // entries.
    r.Boxes[1] = 10;
    r.Boxes[0] = 0;
    r.Groups[3] = {Cell{3, 3}};
    r.shop = std::make_unique<Base>();
    auto pear = std::make_shared<Pear>();
    pear->Ripe = true;
    pear->SerialId = 7;
    r.Orders = {std::make_shared<Apple>(), pear};
    r.counter = 9;
    EXPECT_EQ(
        ToJson(r),
        R"({"Money":-5,"MaxTime":3,"Flag":true,"Chance":0.5,"Msg":"a\"b\\c\n柜","Type":2,"Maybe":{},)"
        R"("At":{"X":1},"info":{"Index":2},"Cells":[{},{"Y":4}],"Boxes":{"1":10,"0":0},)"
        R"("Groups":{"3":[{"X":3,"Y":3}]},"shop":{},)"
        R"("Orders":[{"$type":"Test.Apple, Test"},{"$type":"Test.Pear, Test","SerialId":7,"Ripe":true}],"counter":9})");
}

TEST(ArchiveWrite, FloatsAreShortestWithAFraction) {
    struct F {
        // The three values cover three forms: a whole number gets ".0" so that it still reads as a
        // float, 0.1f keeps its short text instead of the digits of its exact value, and 1e20f
        // goes to an exponent without a fraction.
        float A = 7.0f, B = 0.1f, C = 1e20f;
        void Describe(Archive& a) {
            a.Member("A", A);
            a.Member("B", B);
            a.Member("C", C);
        }
    } f;
    EXPECT_EQ(ToJson(f), R"({"A":7.0,"B":0.1,"C":1e+20})");
}

TEST(ArchiveWrite, InvalidUtf8IsReplacedSoTheTextStaysJson) {
    struct S {
        // 0xff can't occur in UTF-8, and 0xc3 opens a two-byte sequence that the end of the text
        // cuts off. Each becomes its own U+FFFD.
        std::string T = std::string("ok\xff\xc3", 4);
        void Describe(Archive& a) { a.Member("T", T); }
    } s;
    EXPECT_EQ(ToJson(s), "{\"T\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

// Escaping goes run by run; every mix of plain text, escapes, UTF-8 and broken UTF-8 must come
// out as escaping byte by byte would.
TEST(ArchiveWrite, StringsAreEscapedTheSameWhateverTheyMix) {
    // U+FFFD in UTF-8, expected once for each broken byte.
    const std::string bad = "\xEF\xBF\xBD";
    // Explicit lengths keep the zero byte inside its string, and the split literal stops "b" from
    // being read as part of the hex escape. 0x7f passes through unescaped. The two bytes of a cut
    // three-byte sequence give two replacements, and so does the overlong pair C0 AF.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "\"\""},
        {"plain text", "\"plain text\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
        {std::string("x\0y", 3), "\"x\\u0000y\""},
        {"大头蚁\"2后\"", "\"大头蚁\\\"2后\\\"\""},
        {"a\xE8\x9A"
         "b",
         "\"a" + bad + bad + "b\""},
        {"\xF0\x9F\x90\x9C\xC0\xAF", "\"\xF0\x9F\x90\x9C" + bad + bad + "\""},
        {"end\\", "\"end\\\\\""},
    };
    for (const auto& [text, expected] : cases) {
        Engine::Json::Writer w;
        w.String(text);
        EXPECT_EQ(w.Text(), expected) << text;
    }
}

TEST(ArchiveRead, RoundTripGivesTheSameText) {
    Record r;
    r.Money = 12;
    r.Chance = 0.25f;
    r.Msg = "蚂蚁";
    r.Type = Kind::Money;
    r.Maybe = Cell{2, 2};
    r.At = Cell{0, 1};
    r.Cells = {Cell{}, Cell{5, 6}};
    r.Boxes[4] = 1;
    r.Boxes[2] = 2;
    // An empty list under a key has to survive the trip, key included.
    r.Groups[1] = {};
    auto apple = std::make_shared<Apple>();
    apple->Seeds = 3;
    r.Orders = {apple, std::make_shared<Pear>()};
    std::string text = ToJson(r);
    Record back;
    std::string error;
    ASSERT_TRUE(FromJson(text, back, &error)) << error;
    // Record has no equality operator, so equal texts stand in for equal contents. What the text
    // alone does not prove, the concrete classes and the key order, is checked below.
    EXPECT_EQ(ToJson(back), text);
    ASSERT_EQ(back.Orders.size(), 2u);
    EXPECT_NE(dynamic_cast<Apple*>(back.Orders[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Pear*>(back.Orders[1].get()), nullptr);
    // The keys come back in the order of the text, 4 before 2, not sorted.
    EXPECT_EQ(back.Boxes.Keys(), (std::vector<std::int32_t>{4, 2}));
}

TEST(ArchiveRead, AbsentMembersKeepConstructionValuesAndReadOnlyIsIgnored) {
    Record r;
    std::string error;
    // An unknown member is passed over together with everything nested in it, and without an
    // error.
    ASSERT_TRUE(FromJson(R"({"Money":1,"counter":99,"Unknown":{"deep":[1,2]}})", r, &error)) << error;
    EXPECT_EQ(r.Money, 1);
    EXPECT_EQ(r.MaxTime, 3);
    EXPECT_EQ(r.counter, 0);
    EXPECT_NE(dynamic_cast<Apple*>(r.shop.get()), nullptr);
}

TEST(ArchiveRead, TypedObjectOfTheSameClassIsFilledInPlace) {
    Record r;
    // Kept to prove that reading fills the existing Apple instead of replacing it, so pointers to
    // it stay valid.
    Base* before = r.shop.get();
    ASSERT_TRUE(FromJson(R"({"shop":{"$type":"Test.Apple, Test","Seeds":4}})", r));
    EXPECT_EQ(r.shop.get(), before);
    EXPECT_EQ(static_cast<Apple*>(r.shop.get())->Seeds, 4);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct BadCase {
    const char* name;
    const char* text;
    const char* reason; // part of the error
};

class ArchiveRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(ArchiveRejects, WholeRecord) {
    Record r;
    std::string error;
    EXPECT_FALSE(FromJson(GetParam().text, r, &error));
    // Only a part of the message is compared, often with the path in front, so that the error is
    // tied to the right member.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The numbers sit just past the edge: 2147483648 and -2147483649 are each one outside 32 bits.
// 4294967296 is 2^32, which would become 0 if it were narrowed unchecked, and so pass for
// Kind::None or for map key 0.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ArchiveRejects,
    ::testing::Values(
        BadCase{"NotJson", "hello", "parse"}, BadCase{"Empty", "", "parse"},
        BadCase{"Truncated", R"({"Money":5)", "parse"},
        BadCase{"TrailingGarbage", R"({"Money":5}x)", "parse"},
        BadCase{"NotAnObject", "[1,2]", "not an object"},
        BadCase{"StringForNumber", R"({"Money":"5"})", "$.Money: expected a whole number"},
        BadCase{"BoolForNumber", R"({"Money":true})", "$.Money"},
        BadCase{"NullForNumber", R"({"Money":null})", "$.Money"},
        BadCase{"Fraction", R"({"Money":1.5})", "not a whole number"},
        BadCase{"AboveInt32", R"({"Money":2147483648})", "out of range"},
        BadCase{"BelowInt32", R"({"Money":-2147483649})", "out of range"},
        BadCase{"Huge", R"({"Money":1e20})", "out of range"},
        BadCase{"BeyondUint64", R"({"Money":99999999999999999999999})", "out of range"},
        BadCase{"NumberOverflow", R"({"Money":1e999})", "overflow"},
        BadCase{"FloatOutOfRange", R"({"Chance":1e300})", "$.Chance: number out of range"},
        BadCase{"EnumOutOfRange", R"({"Type":4294967296})", "$.Type"},
        BadCase{"ListForMap", R"({"Boxes":[]})", "$.Boxes: expected a map"},
        BadCase{"BadMapKey", R"({"Boxes":{"x":1}})", "map key 'x'"},
        BadCase{"MapKeyOutOfRange", R"({"Boxes":{"4294967296":1}})", "out of range"},
        BadCase{"NullRecord", R"({"At":null})", "$.At: expected an object"},
        BadCase{"NullPointer", R"({"shop":null})", "$.shop"},
        BadCase{"UnknownType", R"({"shop":{"$type":"Test.Plum, Test"}})", "unknown $type 'Test.Plum, Test'"},
        BadCase{"TypeFromOtherMember", R"({"shop":{"$type":"Test.Pear, Test"}})", "unknown $type"},
        BadCase{"TypeNotFirst", R"({"shop":{"Seeds":1,"$type":"Test.Apple, Test"}})", "$type not first"},
        BadCase{"TypeOnPlainRecord", R"({"At":{"$type":"Test.Apple, Test"}})", "$.At: $type where"},
        BadCase{"TypeOnRoot", R"({"$type":"Test.Apple, Test"})", "$type where"},
        BadCase{"TypeNotText", R"({"shop":{"$type":5}})", "$type is not text"},
        BadCase{"InvalidUtf8", "{\"Msg\":\"\xff\"}", "parse"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// A list element that cannot be read is left out and named; the elements around it, and the rest
// of the record, are read.
TEST(ArchiveRead, AnUnreadableListElementIsSkippedAndNamed) {
    struct Case {
        const char* text;
        // How many elements remain after the bad ones are left out.
        std::size_t cells, orders;
        std::vector<std::pair<std::string, std::string>> skipped; // path, part of the reason
    };
    // Paths use the index in the text, not in the resulting list: with element 1 of three cells
    // unreadable, two remain and the report says $.Cells[1]. In the third case Cells is reported
    // before Orders although it comes later in the text, because Describe asks for it first. Lists
    // inside a map name the key as well, as in $.Groups.3[1].
    const Case cases[] = {
        {R"({"Money":7,"Cells":[{},{"X":"a"},{"X":2}]})", 2, 0, {{"$.Cells[1]", "$.Cells[1].X: expected"}}},
        {R"({"Orders":[{"SerialId":1},{"$type":"Test.Apple, Test","SerialId":2}]})",
         0,
         1,
         {{"$.Orders[0]", "object without $type"}}},
        {R"({"Orders":[{"$type":"Test.Plum, Test"},{"$type":"Test.Pear, Test"},null],"Cells":[[]]})",
         0,
         1,
         {{"$.Cells[0]", "expected"},
          {"$.Orders[0]", "unknown $type"},
          {"$.Orders[2]", "expected an object"}}},
        {R"({"Groups":{"3":[{"X":1},{"Y":1e20}]}})",
         0,
         0,
         {{"$.Groups.3[1]", "$.Groups.3[1].Y: number out of range"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Record r;
        std::string error;
        std::vector<Engine::Json::SkippedElement> skipped;
        ASSERT_TRUE(FromJson(c.text, r, &error, &skipped)) << error;
        EXPECT_EQ(r.Cells.size(), c.cells);
        EXPECT_EQ(r.Orders.size(), c.orders);
        // Has to stop the test on a mismatch, since the loop uses the same index on both lists.
        ASSERT_EQ(skipped.size(), c.skipped.size());
        for (std::size_t i = 0; i < skipped.size(); ++i) {
            EXPECT_EQ(skipped[i].Path, c.skipped[i].first);
            EXPECT_NE(skipped[i].Reason.find(c.skipped[i].second), std::string::npos) << skipped[i].Reason;
        }
    }
    Record r;
    // Skipping does not depend on the caller asking for the report: without the two output
    // arguments the read still succeeds.
    ASSERT_TRUE(FromJson(R"({"Money":7,"Cells":[{},{"X":"a"}]})", r));
    EXPECT_EQ(r.Money, 7);
}

TEST(ArchiveRead, DeepNestingIsRefusedWhileParsing) {
    // Both ways of nesting are tried. The text is also cut short, so the expected message proves
    // that depth stopped the parser before it reached the end of 200000 openings.
    for (std::string open : {"[", "{\"a\":"}) {
        std::string text = "{\"Cells\":";
        for (int i = 0; i < 200000; ++i)
            text += open;
        Record r;
        std::string error;
        EXPECT_FALSE(FromJson(text, r, &error));
        EXPECT_NE(error.find("nesting deeper"), std::string::npos) << error;
    }
}

TEST(ArchiveRead, NestingWithinTheLimitIsRead) {
    // Sixty lists inside the outer object make 61 levels. They sit under an unknown member, so the
    // text must parse although nothing takes the value.
    std::string text = "{\"Unknown\":" + std::string(60, '[') + std::string(60, ']') + "}";
    Record r;
    std::string error;
    EXPECT_TRUE(FromJson(text, r, &error)) << error;
}

} // namespace
