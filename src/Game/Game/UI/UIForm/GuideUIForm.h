// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first-hour guide and the 玩法说明 help: a few short pages on what the warehouse, a cabinet,
// 下一周, the market and 野采 are for.
//
// In a genuinely fresh first game (no save, the guide never finished or skipped) it opens by
// itself in the "Top" group, beside the house, and frames each thing it talks about on the screen.
// It is not modal: its card sits over the wall at the top right, clear of the bars, the cabinets
// and the computer, only its buttons take the pointer, it hides while a pop-up is open, and the
// back key never reaches it; so a player (or a script) can play on as if it were not there.
// "GuideSkipButton" ends it at once; finishing or skipping it is remembered in the preferences
// ("GuideShown"), so it never comes back by itself. The main menu's 玩法说明 opens the same pages
// as help, in the "Dialog" group, centred over a dimmed menu, without framing anything.
//
// Layout: "Backdrop" (help only), "Frame" (four bars "Top", "Bottom", "Left", "Right"), "Card"
// with "Title", "Text", "Step" (labels) and "GuideBackButton", "GuideNextButton" (each with a
// "Text" label) and "GuideSkipButton".
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/TextKey.h"
#include "Engine/Scene/Rect.h"
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::UI {
class Label;
class Button;
class RectTransform;
} // namespace Engine::UI

namespace Game::UI {

class GuideUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "GuideUIForm";
    static constexpr const char* ShownKey = "GuideShown";

    enum class Mode { FirstGame, Help };
    // What a page points at in the game.
    enum class Target { None, Warehouse, Cabinet, NextWeek, Market, Collection };
    struct Page {
        const char* title;
        const char* text;
        Target target;
    };
    // The guide's texts, in one place.
    static const std::vector<Page>& Pages();
    static constexpr const char* NextText = Engine::Core::TextKey("下一步");
    static constexpr const char* BackText = Engine::Core::TextKey("上一步");
    static constexpr const char* DoneText = Engine::Core::TextKey("开始玩");
    static constexpr const char* CloseText = Engine::Core::TextKey("关闭");
    static std::string StepText(std::size_t page, std::size_t count) {
        return std::to_string(page + 1) + "/" + std::to_string(count);
    }

    // Whether a game entered now is a fresh first game that should get the guide.
    static bool ShouldGuide();
    // Opens the guide for a fresh first game when it should; true when it did.
    static bool OpenForFirstGame();
    static void OpenHelp();

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void Next();
    void Previous();
    void Skip();
    std::size_t CurrentPage() const { return m_page; }
    Mode CurrentMode() const { return m_mode; }
    // Where the framed thing is on the canvas now, if the page points at one that is shown.
    static std::optional<Engine::Scene::Rect> TargetRect(Target target);

    Engine::UI::Button* GuideNextButton = nullptr;
    Engine::UI::Button* GuideBackButton = nullptr;
    Engine::UI::Button* GuideSkipButton = nullptr;

  private:
    void ShowPage();
    void ShowFrame();
    void Finish();

    Mode m_mode = Mode::FirstGame;
    std::size_t m_page = 0;
    Engine::UI::Label* m_title = nullptr;
    Engine::UI::Label* m_text = nullptr;
    Engine::UI::Label* m_step = nullptr;
    Engine::Scene::GameObject* m_panel = nullptr;
    Engine::Scene::GameObject* m_backdrop = nullptr;
    Engine::Scene::GameObject* m_frame = nullptr;
    Engine::UI::RectTransform* m_card = nullptr;
    Engine::Scene::Vector2 m_cardPosition, m_cardAnchor;
};

} // namespace Game::UI
