// SPDX-License-Identifier: GPL-3.0-or-later
// The consent text and which document addresses may leave the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/UI/Text/RichText.h"
#include "Launch/LaunchComponent.h"

namespace {

using Game::Launch::LaunchComponent;

TEST(LaunchComponentTest, WelcomeTextNamesTheGameAndCarriesFourRedLinksAllWithIdOne) {
    const std::string text = LaunchComponent::WelcomeText();
    EXPECT_NE(text.find("欢迎来到Quillara。"), std::string::npos);
    // A leftover {0} would mean the game's name was not filled into the template.
    EXPECT_EQ(text.find("{0}"), std::string::npos);
    auto rich = Engine::UI::Text::RichText::Parse(text, Engine::UI::Color::White());
    // Fatal on a mismatch, since the loop below indexes four links.
    ASSERT_EQ(rich.Links().size(), 4u);
    const char* names[] = {"用户协议", "隐私协议", "用户协议", "隐私协议"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rich.Links()[i].id, "1");
        EXPECT_EQ(rich.Links()[i].text, names[i]);
    }
    for (const auto& c : rich.Chars()) {
        // A negative link index marks a character outside all links, so the colour check covers
        // link text only.
        if (c.link < 0) continue;
        EXPECT_FLOAT_EQ(c.color.r, 1.0f);
        EXPECT_FLOAT_EQ(c.color.g, 0.0f);
    }
    EXPECT_NE(text.find("<link=\"1\"><color=red>用户协议</color></link>"), std::string::npos);
}

TEST(LaunchComponentTest, OnlyPlainHttpsAddressesAreOpened) {
    struct Case {
        const char* address;
        bool ok;
    };
    for (Case c :
         {Case{"https://quillara.example.com/agreement.html", true}, Case{"http://example.com", false},
          Case{"file:///etc/passwd", false}, Case{"https://", false}, Case{"", false},
          Case{"https://a.example/x y", false}, Case{"https://a.example/\"; rm -rf /", false},
          Case{"javascript:alert(1)", false}, Case{"HTTPS://a.example", false}})
        EXPECT_EQ(LaunchComponent::IsOpenableAddress(c.address), c.ok) << c.address;
}

TEST(LaunchComponentTest, HostsAreBuildSettingsThatDefaultToOneHttpsDocument) {
    LaunchComponent launch;
    // Checking host1 alone is enough, because the equality below carries the result over to host2.
    EXPECT_TRUE(LaunchComponent::IsOpenableAddress(launch.host1));
    EXPECT_EQ(launch.host1, launch.host2);
}

} // namespace
