// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/BaseComponent.h"
#include "Engine/Framework/DebuggerComponent.h"

#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

namespace {

using Engine::Framework::BaseComponent;

// Checks which addresses may be opened, how the frame rate is limited and measured, and what text
// the debug overlay gives. The tests share no component, as each builds its own BaseComponent, and
// the debugger is constructed over one. Log lines are written through the static log functions and
// read back from a capture or from the overlay.
TEST(BaseComponent, OpensOnlyHttpsOrLoopbackHttp) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/doc", true},
        {"HTTPS://Example.com", true},
        {"https://docs.example.com:8443/a?b=c#d", true},
        {"http://localhost:8080/agreement", true},
        {"http://127.0.0.1/x", true},
        {"http://[::1]:9000/", true},
        {"http://example.com", false},
        {"http://localhost.evil.com/", false},
        {"http://localhost@evil.com/", false},
        {"http://127.0.0.1.evil.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n--flag", false},
        {"", false},
        {"example.com", false},
        {"; rm -rf ~", false},
    };
    for (const auto& k : cases)
        EXPECT_EQ(BaseComponent::IsAllowedURL(k.url), k.allowed) << k.url;
    // The capture has to exist before OpenURL runs, since the refusal is read back from it.
    Engine::Log::Capture capture;
    BaseComponent base;
    EXPECT_FALSE(base.OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(capture.HasError("refused"));
}

TEST(BaseComponent, FrameRateIsClampedAndMeasuredOverASecond) {
    BaseComponent base;
    EXPECT_EQ(base.FrameRate(), 30);
    base.SetFrameRate(0);
    EXPECT_EQ(base.FrameRate(), BaseComponent::MinFrameRate);
    base.SetFrameRate(1 << 30);
    EXPECT_EQ(base.FrameRate(), BaseComponent::MaxFrameRate);
    for (int i = 0; i < 30; ++i)
        base.CountFrame(1.0f / 30.0f);
    // Thirty steps of 1/30 s make one second on paper, but a float sum can end just under it; the
    // 31st step carries the total past it.
    base.CountFrame(1.0f / 30.0f);
    EXPECT_NEAR(base.MeasuredFrameRate(), 30.0f, 1.0f);
    base.CountFrame(-1.0f); // ignored
    // NaN spreads through every sum it enters, so one accepted sample would spoil the reading for
    // good.
    base.CountFrame(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(base.MeasuredFrameRate(), 30.0f, 1.0f);
    EXPECT_FALSE(base.ShutdownRequested());
    base.Shutdown(Engine::Framework::ShutdownType::Quit);
    EXPECT_TRUE(base.ShutdownRequested());
    EXPECT_FALSE(BaseComponent::PlatformName().empty());
}

TEST(DebuggerComponent, OverlayShowsTheFrameRateAndTheNewestLogLines) {
    BaseComponent base;
    Engine::Framework::DebuggerComponent debugger(base);
    EXPECT_FALSE(debugger.ActiveWindow());
    debugger.SetActiveWindow(true);
    EXPECT_TRUE(debugger.ActiveWindow());
    Engine::Log::SetEchoToStderr(false);
    Engine::Log::Info("第一行");
    Engine::Log::Error("坏了");
    Engine::Log::SetEchoToStderr(true);
    auto lines = debugger.OverlayLines(2);
    ASSERT_EQ(lines.size(), 3u);
    // No frame has been counted, so the measured rate is 0.0 beside the default target of 30. This
    // heading comes on top of the two lines asked for, which makes three.
    EXPECT_EQ(lines[0], "FPS 0.0 / 30");
    EXPECT_EQ(lines[1], "第一行");
    EXPECT_EQ(lines[2], "[error] 坏了");
}

} // namespace
