// SPDX-License-Identifier: GPL-3.0-or-later
// The sound service and the player's sound choices: what the preferences hold comes back after a
// restart, outside values are clamped; without a device everything is a silent no-op said once;
// with SDL's dummy driver sounds and loops are read once, and music changes crossfade.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Framework/Sound/SoundComponent.h"
#include "Engine/Framework/Sound/SoundSettings.h"
#include "Engine/Storage/PreferenceStore.h"

namespace {

using Engine::Framework::Sound::SoundComponent;
using Engine::Framework::Sound::SoundSettings;
using Engine::Storage::PreferenceStore;
namespace fs = std::filesystem;

// The preference tests write a PreferenceStore in a fresh temporary directory, open a second store
// on the same directory and check what SoundSettings::Load makes of it. The service tests need no
// fixture: they set SDL_AUDIODRIVER through EnvironmentEntry before Open, give the component a
// byte source that counts reads, and then play, stop and close. Their results come from the
// captured log, the read counts and what the component says about itself.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillara-sound-XXXXXX").string();
        // mkdtemp replaces the six X's inside the buffer it is given, so the pattern must be a
        // writable string, and it holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // The error_code overload does not throw on a file system error, so a failed cleanup
        // leaves the test result alone.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A store that has been written and closed, then opened afresh (the next start).
    SoundSettings Reopened(const std::map<std::string, long long>& ints, const std::string& textKey = {}) {
        {
            // The inner scope destroys the writing store before the second one opens the
            // directory.
            PreferenceStore store(dir);
            EXPECT_TRUE(store.Open());
            for (const auto& [key, value] : ints)
                store.SetInt(key, value);
            // Puts text where a number is expected; the last case uses it on EffectsVolume and
            // expects the default back.
            if (!textKey.empty()) store.SetString(textKey, "loud");
            EXPECT_TRUE(store.Save());
        }
        PreferenceStore again(dir);
        EXPECT_TRUE(again.Open());
        return SoundSettings::Load(again);
    }
    fs::path dir;
};

TEST_F(SoundTest, ChoicesComeBackAtTheNextStart) {
    SoundSettings chosen;
    chosen.musicVolume = 35;
    // Zero is a real volume and has to come back as zero, not pass for a missing entry.
    chosen.effectsVolume = 0;
    chosen.mute = true;
    {
        PreferenceStore store(dir);
        ASSERT_TRUE(store.Open());
        chosen.Store(store);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore again(dir);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(SoundSettings::Load(again), chosen);
}

TEST_F(SoundTest, WhatTheStoreHoldsIsClampedOrReplacedByTheDefault) {
    const SoundSettings defaults;
    struct Case {
        std::map<std::string, long long> ints;
        std::string textKey;
        SoundSettings expected;
    };
    // Clamping has to come before any narrowing: 4'000'000'000 forced into 32 bits would be
    // -294967296 and end at 0, where the third case expects 100. In the same case a Mute of 7
    // counts as true.
    const Case cases[] = {
        {{}, "", defaults},
        {{{"MusicVolume", -5}, {"EffectsVolume", 1000}}, "", SoundSettings{0, 100, false}},
        {{{"MusicVolume", 4'000'000'000LL}, {"Mute", 7}},
         "",
         SoundSettings{100, defaults.effectsVolume, true}},
        {{{"Mute", 0}}, "EffectsVolume", SoundSettings{defaults.musicVolume, defaults.effectsVolume, false}},
    };
    for (const Case& c : cases) {
        // Entries saved by one case would otherwise still be there for the next: the MusicVolume
        // of the third would spoil the default expected in the fourth.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const SoundSettings read = Reopened(c.ints, c.textKey);
        EXPECT_EQ(read.musicVolume, c.expected.musicVolume);
        EXPECT_EQ(read.effectsVolume, c.expected.effectsVolume);
        EXPECT_EQ(read.mute, c.expected.mute);
    }
}

// Sets a variable for the length of a scope, or removes it when the value is null, and puts the
// earlier state back at the end. An empty m_old means the variable did not exist, which is not the
// same as existing with an empty text.
class EnvironmentEntry {
  public:
    EnvironmentEntry(const char* name, const char* value) : m_name(name) {
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive a change to the environment.
        if (const char* old = getenv(name)) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentEntry() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(SoundService, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    struct Case {
        const char* driver;
        bool headless;
    };
    for (Case c : {Case{nullptr, true}, Case{"no-such-driver", true}, Case{"no-such-driver", false}}) {
        // Declared before the component, so it is destroyed after it and the driver setting holds
        // for the component's whole life.
        EnvironmentEntry driver("SDL_AUDIODRIVER", c.driver);
        Engine::Log::Capture log;
        SoundComponent sound;
        int reads = 0;
        sound.SetByteSource([&reads](const std::string&, std::string&) {
            ++reads;
            return std::optional<SoundComponent::Bytes>();
        });
        EXPECT_FALSE(sound.Open(c.headless));
        sound.PlaySound("Assets/Game/Sound/click.wav");
        sound.PlayMusic("Assets/Game/Sound/house_loop.wav");
        sound.Close();
        EXPECT_EQ(reads, 0) << "a silent game reads no sound";
        int said = 0;
        // The comparison adds 0 or 1 per line, so this counts lines holding the message, not
        // occurrences.
        for (const auto& line : log.Lines())
            said += line.text.find(SoundComponent::SilentLine) != std::string::npos;
        EXPECT_EQ(said, 1) << (c.driver ? c.driver : "no driver");
        // Both requests are recorded although nothing was played.
        EXPECT_EQ(sound.Requested().size(), 2u);
    }
}

std::optional<SoundComponent::Bytes> AssetBytes(const std::string& path) {
    std::ifstream in(std::string(QUILLARA_SOURCE_DIR) + "/" + path, std::ios::binary);
    if (!in) return std::nullopt;
    return SoundComponent::Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(SoundService, SoundsAreReadOnceAndAnUnreadableOneStaysSilent) {
    EnvironmentEntry driver("SDL_AUDIODRIVER", "dummy");
    Engine::Log::Capture log;
    SoundComponent sound;
    std::map<std::string, int> reads;
    sound.SetByteSource([&reads](const std::string& path, std::string& error) {
        ++reads[path];
        auto bytes = AssetBytes(path);
        if (!bytes) error = "missing";
        return bytes;
    });
    // Headless alone does not refuse a device: with the dummy driver named, the same flag that
    // failed above succeeds.
    ASSERT_TRUE(sound.Open(true)) << "SDL's dummy driver is always there";
    // The failed read is remembered too, so three requests for the missing file still cost one
    // read and not three.
    for (int i = 0; i < 3; ++i) {
        sound.PlaySound("Assets/Game/Sound/click.wav");
        sound.PlaySound("Assets/Game/Sound/none.wav");
    }
    EXPECT_EQ(reads["Assets/Game/Sound/click.wav"], 1);
    EXPECT_EQ(reads["Assets/Game/Sound/none.wav"], 1);
    EXPECT_TRUE(log.HasError("Assets/Game/Sound/none.wav could not be read"));
    sound.PlayMusic("Assets/Game/Sound/menu_loop.wav");
    sound.PlayMusic("Assets/Game/Sound/menu_loop.wav"); // already playing: left alone
    sound.PlayMusic("Assets/Game/Sound/house_loop.wav");
    EXPECT_EQ(sound.CurrentMusic(), "Assets/Game/Sound/house_loop.wav");
    EXPECT_EQ(reads["Assets/Game/Sound/menu_loop.wav"], 1);
    SoundSettings quiet{10, 20, true};
    sound.Apply(quiet);
    EXPECT_EQ(sound.Settings(), quiet);
    // Apply clamps as loading does: -3 becomes 0 and 500 becomes 100.
    sound.Apply(SoundSettings{-3, 500, false});
    EXPECT_EQ(sound.Settings(), (SoundSettings{0, 100, false}));
    sound.StopMusic(0);
    EXPECT_EQ(sound.CurrentMusic(), "");
    sound.Close();
    EXPECT_FALSE(sound.IsOpen());
}

} // namespace
