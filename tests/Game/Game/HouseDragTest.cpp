// SPDX-License-Identifier: GPL-3.0-or-later
// The house view's drag over the real form service and input: a touch that began while a pop-up
// was open (or still fading out) never pans the house, however it moves once the pop-up is gone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Letterbox.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Game/SimpleGame.h"
#include "Game/Support/StartupFixture.h"
#include "Game/UI/UILogic/BaseUILogic.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace {

using Engine::Scene::Vector2;

class PopupUIForm : public Game::UI::BaseUILogic {
  public:
    static constexpr const char* TypeName = "PopupUIForm";
};

class HouseDragTest : public ::testing::Test, public StartupTest::FormWorld {
  protected:
    HouseDragTest() {
        folder.Write("Assets/Game/UI/UIForm/PopupUI.qobj",
                     R"({"name":"PopupUI","children":[{"name":"Panel"}]})");
        Engine::Scene::World::SetCurrent(&world);
        Engine::Input::Input::SetCurrent(&input);
        camera = &world.CreateObject("Main Camera").AddComponent<Engine::Render::Camera>();
        game.Init();
        Step();
    }
    ~HouseDragTest() override {
        Engine::Input::Input::SetCurrent(nullptr);
        Engine::Scene::World::SetCurrent(nullptr);
    }

    // One frame in the application's order: input, the house view, then forms and the world.
    void Step() {
        Frame();
        game.Update(Delta, Delta);
        input.BeginFrame();
    }
    float CameraX() const { return camera->Object()->Position().x; }

    std::optional<int> OpenPopup() {
        auto id = Game::Extension::UIExtension::OpenUIForm<PopupUIForm>(ui, {}, "Dialog");
        Step();
        Step();
        return id;
    }
    PopupUIForm* Popup(int id) {
        auto* form = ui.GetUIForm(id);
        return form ? dynamic_cast<PopupUIForm*>(form->Logic()) : nullptr;
    }

    Engine::Render::Letterbox canvas;
    Engine::Input::Input input{canvas};
    Engine::Render::Camera* camera = nullptr;
    Game::SimpleGame game;
};

TEST_F(HouseDragTest, AFingerMovingTwentyPixelsPansTheHouseByTwentyPixels) {
    input.InjectTouchDown({500, 300});
    Step();
    input.InjectTouchMove({520, 300});
    Step();
    EXPECT_FLOAT_EQ(CameraX(), -0.2f);
    input.InjectTouchUp();
    Step();
}

enum class PopupEnd { ClosedAtOnce, FadedOut };

class TouchBeganOverAPopup : public HouseDragTest, public ::testing::WithParamInterface<PopupEnd> {};

TEST_P(TouchBeganOverAPopup, IsIgnoredUntilItEnds) {
    auto id = OpenPopup();
    ASSERT_TRUE(id);
    ASSERT_NE(Popup(*id), nullptr);
    if (GetParam() == PopupEnd::FadedOut) Popup(*id)->Close();
    input.InjectTouchDown({500, 300});
    Step();
    if (GetParam() == PopupEnd::ClosedAtOnce) ui.CloseUIForm(*id);
    for (int frame = 0; frame < 15; ++frame) // past the 0.3 s fade-out
        Step();
    ASSERT_EQ(ui.GetUIGroup("Dialog")->UIFormCount(), 0);

    // The pop-up is gone, the finger is still down and now moves: the house stays put.
    input.InjectTouchMove({520, 300});
    Step();
    input.InjectTouchMove({540, 310});
    Step();
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);
    input.InjectTouchUp();
    Step();
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);

    // The next touch is the house's again.
    input.InjectTouchDown({500, 300});
    Step();
    input.InjectTouchMove({520, 300});
    Step();
    EXPECT_FLOAT_EQ(CameraX(), -0.2f);
    input.InjectTouchUp();
    Step();
}

INSTANTIATE_TEST_SUITE_P(Popup, TouchBeganOverAPopup,
                         ::testing::Values(PopupEnd::ClosedAtOnce, PopupEnd::FadedOut),
                         [](const ::testing::TestParamInfo<PopupEnd>& info) {
                             return info.param == PopupEnd::ClosedAtOnce ? std::string("ClosedAtOnce")
                                                                         : std::string("FadedOut");
                         });

} // namespace
