// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog with the game's own layout: what a player sees of a notice that opens again.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Support/ScreenWorld.h"
#include "Game/UI/UIForm/DialogUIForm.h"

namespace {

using Game::UI::DialogInfo;
using Game::UI::DialogUIForm;

class DialogScreenTest : public ::testing::Test, public ScreenTest::ScreenWorld {
  protected:
    static DialogInfo Notice(const std::string& word) {
        DialogInfo info;
        info.Mode = 1;
        info.Title = "蚂蚁变化";
        info.ConfirmText = "确定";
        for (int i = 0; i < 200; ++i)
            info.ContentText += word + std::to_string(i) + "\n";
        return info;
    }
    static Engine::UI::ScrollRect* ScrollOf(DialogUIForm& dialog) {
        return dialog.ContentText->Object()->GetComponentInParent<Engine::UI::ScrollRect>();
    }
};

// Next week's notice is a new text: it is read from its first line, wherever the last one was left.
TEST_F(DialogScreenTest, AReopenedNoticeStartsAtItsFirstLine) {
    auto* dialog = Open<DialogUIForm>(Notice("第一周"));
    ASSERT_NE(dialog, nullptr);
    Engine::UI::ScrollRect* scroll = ScrollOf(*dialog);
    ASSERT_NE(scroll, nullptr);
    Step();
    scroll->SetVerticalNormalizedPosition(0.0f);
    Step();
    ASSERT_LT(scroll->VerticalNormalizedPosition(), 0.5f);
    Confirm();
    ASSERT_EQ(OpenCount<DialogUIForm>(), 0u);

    dialog = Open<DialogUIForm>(Notice("第二周"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(ScrollOf(*dialog)->VerticalNormalizedPosition(), 1.0f);
}

} // namespace
