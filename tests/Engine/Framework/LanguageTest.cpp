// SPDX-License-Identifier: GPL-3.0-or-later
// The language service's pieces: plural rules, placeholders, the compiled catalogue, the choice
// of a first start and layout texts that follow the language.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Placeholders.h"
#include "Engine/Framework/Language/Catalogue.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Framework/Language/PluralRule.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateLoader.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIComponents.h"

namespace {

using namespace Engine::Framework::Language;
using Engine::Core::Format;
using Engine::Core::PlaceholdersOf;

// A .mo as msgfmt writes it (little-endian, no hash table) from key -> translation, the key
// "context\4key" for a context and "key\0plural" with forms "a\0b" for plurals.
std::vector<std::uint8_t> MoBytes(const std::map<std::string, std::string>& entries) {
    // The layout is a 28-byte header, the key table, the text table and then one pool of strings.
    // Both tables hold absolute file offsets, so the sizes of everything before the pool must be
    // known before the first string is placed.
    std::vector<std::uint8_t> out;
    // Writes the lowest byte first, whatever machine runs the test: 0x950412de goes out as de 12
    // 04 95.
    const auto word = [&out](std::uint32_t w) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    };
    const auto n = static_cast<std::uint32_t>(entries.size());
    // The header is seven words, 28 bytes, and each table entry is a length and an offset, 8
    // bytes. For two entries the key table starts at 28, the text table at 44 and the pool at 60.
    const std::uint32_t originals = 28, translations = originals + 8 * n, strings = translations + 8 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(0);
    std::string pool;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keys, texts;
    // The map hands its keys out in byte order, which gives the sorted key table that the .mo
    // format asks for. The empty key of the header entry therefore comes first.
    for (const auto& [k, v] : entries) {
        // The offset is taken before the string is appended, so it points at the string's first
        // byte. The length counts a NUL inside the string but not the one added after it.
        keys.emplace_back(static_cast<std::uint32_t>(k.size()),
                          strings + static_cast<std::uint32_t>(pool.size()));
        pool += k;
        pool += '\0';
    }
    // A second walk over the same unchanged map keeps both tables in step: text i belongs to key
    // i.
    for (const auto& [k, v] : entries) {
        texts.emplace_back(static_cast<std::uint32_t>(v.size()),
                           strings + static_cast<std::uint32_t>(pool.size()));
        pool += v;
        pool += '\0';
    }
    for (auto [len, at] : keys) {
        word(len);
        word(at);
    }
    for (auto [len, at] : texts) {
        word(len);
        word(at);
    }
    out.insert(out.end(), pool.begin(), pool.end());
    return out;
}

const std::string kEnglishHeader = "Language: en\nPlural-Forms: nplurals=2; plural=(n != 1);\n";

// Takes the entries by value so that the header can be added without touching the caller's map.
// The function returns a value, so it can only use EXPECT and not ASSERT. When loading fails the
// test is marked as failed and goes on with a default-made catalogue.
Catalogue English(std::map<std::string, std::string> entries) {
    entries[""] = kEnglishHeader;
    std::string error;
    auto catalogue = Catalogue::FromMo(MoBytes(entries), error);
    EXPECT_TRUE(catalogue) << error;
    return catalogue ? std::move(*catalogue) : Catalogue();
}

// Each header is parsed once and then asked for the form of several counts. In the first
// three-form rule 21 gives form 0, since 21%10 is 1 and 21%100 is not 11. 112 ends in 2, but
// 112%100 is 12, neither below 10 nor at least 20, so it falls through to form 2.
TEST(PluralRuleTest, FormsOfTheCatalogueHeadersInUse) {
    struct Case {
        const char* header;
        std::vector<std::pair<std::int64_t, int>> forms; // count -> form
    };
    const Case cases[] = {
        {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {2, 0}, {100, 0}}},
        {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : "
         "2);",
         {{1, 0}, {2, 1}, {5, 2}, {11, 2}, {21, 0}, {22, 1}, {112, 2}}},
        {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {{1, 0}, {3, 1}, {5, 2}, {13, 2}, {24, 1}}},
        // A rule giving a form the language does not have falls back to the first.
        {"nplurals=2; plural=n;", {{0, 0}, {1, 1}, {7, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const auto rule = PluralRule::Parse(c.header);
        // The rule is dereferenced below, so a header that does not parse has to end the test
        // here.
        ASSERT_TRUE(rule);
        for (auto [n, form] : c.forms)
            EXPECT_EQ(rule->FormFor(n), form) << "n=" << n;
    }
}

// The headers fail in different ways: empty, no form count, no expression, an unclosed bracket, an
// operator without its right side, a count of zero forms, and a variable other than n.
TEST(PluralRuleTest, UnreadableRulesAreRefused) {
    for (const char* header : {"", "plural=(n != 1);", "nplurals=2;", "nplurals=2; plural=(n != 1;",
                               "nplurals=2; plural=n +;", "nplurals=0; plural=0;", "nplurals=2; plural=m;"})
        EXPECT_FALSE(PluralRule::Parse(header)) << header;
    // Division by zero is no crash: the first form.
    const auto rule = PluralRule::Parse("nplurals=2; plural=n / (n - n);");
    // The rule itself is well formed, so Parse accepts it. The divisor becomes zero only when a
    // count is put in, here 3 / (3 - 3), which leaves the case for FormFor to handle.
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->FormFor(3), 0);
}

// Checks that scanning and filling agree on what a placeholder is. The scan returns a set, so
// "{0}/{0}" reports 0 once although it is filled twice. It also reports numbers that have no
// value: "{0} and {2}" with one argument gives 0 and 2. "{12}" shows that a number may have more
// than one digit.
TEST(PlaceholderTest, FoundAndFilled) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        std::set<int> used;
        const char* text;
    };
    const Case cases[] = {
        {"{0}后{1}工", {"2", "40"}, {0, 1}, "2后40工"},
        {"{1} workers, {0} queens", {"2", "40"}, {0, 1}, "40 workers, 2 queens"},
        {"{0}/{0}", {"3"}, {0}, "3/3"},
        {"no values", {}, {}, "no values"},
        // Braces that are no placeholder stay; a value that is missing shows its placeholder.
        {"{a} {} {0", {"x"}, {}, "{a} {} {0"},
        {"{0} and {2}", {"x"}, {0, 2}, "x and {2}"},
        {"{12}", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"}, {12}, "m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(PlaceholdersOf(c.pattern), c.used);
        EXPECT_EQ(Format(c.pattern, c.args), c.text);
    }
}

TEST(CatalogueTest, FindsTextsByKeyContextAndCount) {
    // The plural text is built with its length, because a plain literal would end at the NUL
    // between the forms: 7 bytes for the singular, 1 for the NUL and 8 for the plural make 16.
    const Catalogue catalogue = English({{"确认", "OK"},
                                         {"box\4柜子", "Cabinet"},
                                         {"{0}只蚂蚁\0{0}只蚂蚁", std::string("{0} ant\0{0} ants", 16)},
                                         {"空", ""}});
    ASSERT_NE(catalogue.Find("确认"), nullptr);
    EXPECT_EQ(*catalogue.Find("确认"), "OK");
    EXPECT_EQ(catalogue.Find("柜子"), nullptr); // only with its context
    ASSERT_NE(catalogue.Find("柜子", "box"), nullptr);
    EXPECT_EQ(*catalogue.Find("柜子", "box"), "Cabinet");
    // The header's rule is n != 1, so a count of 1 picks form 0, the text before the NUL, and 2
    // picks form 1, the text after it.
    EXPECT_EQ(*catalogue.FindPlural("{0}只蚂蚁", 1), "{0} ant");
    EXPECT_EQ(*catalogue.FindPlural("{0}只蚂蚁", 2), "{0} ants");
    EXPECT_EQ(catalogue.Find("空"), nullptr); // an empty translation is none
    EXPECT_EQ(catalogue.Find("不存在"), nullptr);
    EXPECT_EQ(catalogue.Header("Language"), "en");
    // English() adds the header entry, so five entries are written and four must be reported.
    EXPECT_EQ(catalogue.Entries().size(), 4u);
}

// Most of the bad inputs are a good catalogue with one spot damaged, so each one reaches a
// different check. The good bytes are loaded at the end to show that the refusals come from the
// damage and not from MoBytes.
TEST(CatalogueTest, BytesThatAreNoCatalogueAreRefused) {
    std::vector<std::uint8_t> good = MoBytes({{"", kEnglishHeader}, {"确认", "OK"}});
    // No bytes at all, and 40 zero bytes: long enough for the 28-byte header, but without the
    // magic number.
    std::vector<std::vector<std::uint8_t>> bad = {{}, std::vector<std::uint8_t>(40, 0)};
    auto truncated = good;
    // The pool ends in "OK" and its NUL. Cutting four bytes removes all of that, while the table
    // still gives the last text a length of 2.
    truncated.resize(good.size() - 4); // the last string runs past the end
    bad.push_back(truncated);
    auto huge = good;
    // Bytes 8 to 11 are the entry count, lowest byte first. Changing the outer two turns 2 into
    // 0x7f0000ff.
    huge[8] = 0xff; // more entries than the bytes could hold
    huge[11] = 0x7f;
    bad.push_back(huge);
    auto pointing = good;
    // The key table starts at 28 with a length, so byte 32 is the lowest byte of the first offset.
    // It changes from 60 to 240, beyond the 128 bytes of this file.
    pointing[28 + 4] = 0xf0; // the first key's offset outside the file
    bad.push_back(pointing);
    // The tables are intact here and only the plural rule in the header is broken, which must be
    // enough to refuse the whole catalogue.
    auto rule = MoBytes({{"", "Plural-Forms: nplurals=2; plural=(n !=;\n"}});
    bad.push_back(rule);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        std::string error;
        EXPECT_FALSE(Catalogue::FromMo(bad[i], error)) << "case " << i;
        EXPECT_FALSE(error.empty()) << "case " << i;
    }
    std::string error;
    EXPECT_TRUE(Catalogue::FromMo(good, error)) << error;
}

// The first of the three values that is neither null nor empty decides, in the order all,
// messages, lang. With "", "zh_SG" and "en_US" the empty one is passed over and the second gives
// "zh". Any region of Chinese gives "zh"; the other locales tried, and no locale at all, give
// "en".
TEST(LanguageChoiceTest, TheSystemLocalePicksTheLanguageOfAFirstStart) {
    struct Case {
        const char *all, *messages, *lang, *code;
    };
    const Case cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", "zh"},
        {nullptr, nullptr, "zh_TW.UTF-8", "zh"},
        {nullptr, nullptr, "zh", "zh"},
        {nullptr, nullptr, "en_GB.UTF-8", "en"},
        {nullptr, nullptr, "de_DE.UTF-8", "en"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {"", "", "", "en"},
        {nullptr, "zh_CN.UTF-8", "en_US", "zh"},
        {nullptr, "en_US", "zh_CN", "en"},
        {"en_US.UTF-8", "zh_CN", "zh_CN", "en"},
        {"zh_HK", nullptr, "en_US", "zh"},
        {"", "zh_SG", "en_US", "zh"},
    };
    // The message prints "-" for an unset value, since a null char pointer must not be streamed.
    for (const Case& c : cases)
        EXPECT_EQ(LanguageService::FromLocale(c.all, c.messages, c.lang), c.code)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-");
}

// Gives each test a preference folder of its own, named after the test, and removes it afterwards.
class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillara-language-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted run can leave its folder behind, and a language remembered there would keep
        // the test from being a first start.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::filesystem::path m_folder;
};

TEST_F(PreferencesTest, TheFirstChoiceIsRememberedAndAPlayersChoiceKept) {
    {
        // This store is destroyed at the end of the block, so the second one can only learn the
        // choice from what is in the folder.
        Engine::Storage::PreferenceStore prefs(m_folder);
        ASSERT_TRUE(prefs.Open());
        const std::string first = LanguageService::Chosen(prefs);
        EXPECT_EQ(first, LanguageService::FromEnvironment());
        EXPECT_EQ(prefs.GetString(LanguageService::PreferenceKey), first);
        // Stores the language that was not picked from the environment. Had it stored the same
        // one, the check after reopening could not tell a remembered choice from a fresh one.
        ASSERT_TRUE(LanguageService::Remember(prefs, first == "zh" ? "en" : "zh"));
    }
    Engine::Storage::PreferenceStore again(m_folder);
    ASSERT_TRUE(again.Open());
    EXPECT_NE(LanguageService::Chosen(again), LanguageService::FromEnvironment());
    // A code this build does not know (a later version's choice) counts as no choice.
    again.SetString(LanguageService::PreferenceKey, "xx");
    EXPECT_EQ(LanguageService::Chosen(again), LanguageService::FromEnvironment());
}

// The current service is set through a pointer to a member of this fixture, so TearDown must clear
// it before the member is destroyed. The folder does not exist, which means that a catalogue gets
// in only when a test passes one to Use().
class ServiceTest : public ::testing::Test {
  protected:
    void TearDown() override { LanguageService::SetCurrent(nullptr); }
    LanguageService m_service{"/nonexistent"};
};

TEST_F(ServiceTest, TheSourceLanguageShowsKeysAndAMissingTextItsKey) {
    EXPECT_TRUE(m_service.IsSource());
    EXPECT_EQ(m_service.Tr("确认"), "确认");
    EXPECT_EQ(Tr("{0}后{1}工", {"2", "40"}), "2后40工"); // no service: the source
    // This overload takes a finished catalogue, so no file is needed to switch to English.
    m_service.Use("en", English({{"确认", "OK"}}));
    LanguageService::SetCurrent(&m_service);
    EXPECT_EQ(Tr("确认"), "OK");
    EXPECT_EQ(Tr("取消"), "取消"); // logged once, shown as written
    std::string error;
    // A failed switch must leave the language and its catalogue as they were, which the next line
    // checks through a text that only English translates.
    EXPECT_FALSE(m_service.Use("en", error)); // no catalogue in that folder: English stays
    EXPECT_EQ(Tr("确认"), "OK");
    EXPECT_FALSE(m_service.Use("fr", error));
    // The source language needs no catalogue, so this switch works although the folder does not
    // exist.
    ASSERT_TRUE(m_service.Use("zh", error));
    EXPECT_EQ(Tr("确认"), "确认");
}

// A list in a line (the skipped parts of a save) takes the separator of the language it is shown
// in; the line the rules keep stays in Chinese.
TEST_F(ServiceTest, AListInAPhraseTakesTheLanguagesSeparator) {
    // The phrase keeps the list as separate items and not as joined text. That is what allows
    // Source() and TrPhrase() to join the same items differently.
    const Engine::Core::Phrase line{"略过({0})", {Engine::Core::Phrase::Value::List({"a.b", "c", "d[2]"})}};
    const Engine::Core::Phrase one{"略过({0})", {Engine::Core::Phrase::Value::List({"a.b"})}};
    LanguageService::SetCurrent(&m_service);
    EXPECT_EQ(line.Source(), "略过(a.b、c、d[2])");
    EXPECT_EQ(TrPhrase(line), "略过(a.b、c、d[2])");
    // The separator is itself a catalogue text: the key "、" under the context "list separator".
    // Here it becomes a comma and a space.
    m_service.Use("en", English({{"略过({0})", "skipped ({0})"}, {"list separator\4、", ", "}}));
    EXPECT_EQ(TrPhrase(line), "skipped (a.b, c, d[2])");
    // With a single item no separator may appear.
    EXPECT_EQ(TrPhrase(one), "skipped (a.b)");
    EXPECT_EQ(line.Source(), "略过(a.b、c、d[2])");
}

// English grouping starts at five digits: 5000 stays as it is and 12345 becomes "12,345". The
// minus sign does not count as a digit and gets no comma after it. The source language does not
// group at all.
TEST_F(ServiceTest, NumbersAreGroupedInEnglishRunningText) {
    LanguageService::SetCurrent(&m_service);
    EXPECT_EQ(Number(123456), "123456");
    // A catalogue with nothing but its header is enough, so the grouping depends on the language
    // and not on a translated text.
    m_service.Use("en", English({}));
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                          {999, "999"},
                                                          {5000, "5000"},
                                                          {12345, "12,345"},
                                                          {1234567, "1,234,567"},
                                                          {-12345, "-12,345"},
                                                          {2147483647, "2,147,483,647"}};
    for (auto [n, text] : cases)
        EXPECT_EQ(Number(n), text);
}

TEST_F(ServiceTest, LayoutTextsFollowTheLanguageAndCodeTextsStayAsSet) {
    auto& factory = Engine::Scene::ComponentFactory::Shared();
    // The factory must know the component types before the parser meets "RectTransform" and
    // "Label" by name.
    Engine::UI::UIComponents::Register(factory);
    auto loaded = Engine::Scene::TemplateLoader(factory).Parse(R"({"name": "Root", "children": [
        {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Label", "properties": {"text": "确认"}}]},
        {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Label", "properties": {"text": "取消"}}]}]})",
                                                               "test");
    ASSERT_TRUE(loaded.root) << loaded.error;
    // Both labels are owned by the tree under loaded.root, so these pointers hold only as long as
    // it does.
    auto* a = loaded.root->FindChild("A")->GetComponent<Engine::UI::Label>();
    auto* b = loaded.root->FindChild("B")->GetComponent<Engine::UI::Label>();
    EXPECT_EQ(a->Text(), "确认");
    LanguageService::SetCurrent(&m_service);
    m_service.Use("en", English({{"确认", "OK"}, {"取消", "Cancel"}}));
    // The layout text of B has a translation, "Cancel", but a text set from code replaces it and
    // must not be looked up again.
    b->SetText("2后40工");
    EXPECT_EQ(a->Text(), "OK");
    EXPECT_EQ(a->PlainText(), "OK");
    EXPECT_EQ(b->Text(), "2后40工");
    // A copy (a list's new row) follows too.
    auto copy = loaded.root->FindChild("A")->Clone();
    std::string error;
    // The copy was made while English was shown. It can return to the Chinese text only if cloning
    // carried over the key and not just the visible "OK".
    ASSERT_TRUE(m_service.Use("zh", error));
    EXPECT_EQ(copy->GetComponent<Engine::UI::Label>()->Text(), "确认");
    EXPECT_EQ(a->Text(), "确认");
}

} // namespace
