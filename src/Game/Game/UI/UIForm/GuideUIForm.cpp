// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/GuideUIForm.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/TextKey.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Framework/UI/UIForm.h"
#include "Engine/Framework/UI/UIGroup.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Base/GameEntry.h"
#include "Game/DataCenter/DataCenterManager.h"
#include "Game/Extension/AppUtility.h"
#include "Game/UI/UIForm/BottomUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {
namespace {

using Engine::Scene::GameObject;
using Engine::Scene::Rect;
using Extension::UIExtension;

// The card's place in a first game: over the wall at the top right, below the head bar, above the
// computer and right of the cabinets.
constexpr Engine::Scene::Vector2 FirstGameCard{860.0f, 100.0f};

// Depth-first search that returns the first match, going through a child's whole subtree before
// its next sibling. The root itself is not tested. A node that is inactive, or sits under an
// inactive parent, never matches, so a hidden button gets no frame.
GameObject* FindDescendant(GameObject& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name && child->ActiveInHierarchy()) return child.get();
        if (GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// Looks through the open bottom forms and gives the screen rectangle of the first button found.
// The result is empty when the form is not open, the button is hidden or it has no RectTransform.
std::optional<Rect> BottomButton(const char* name) {
    auto* ui = Base::GameEntry::UI;
    if (!ui) return std::nullopt;
    for (auto* form : ui->GetUIForms(UIExtension::GetUIFormName<BottomUIForm>()))
        if (GameObject* button = form->Object() ? FindDescendant(*form->Object(), name) : nullptr)
            if (auto* rect = button->GetComponent<Engine::UI::RectTransform>()) return rect->ScreenRect();
    return std::nullopt;
}

// The middle cabinet of the house, framed by its tap outline.
std::optional<Rect> CabinetRect() {
    Engine::Scene::World* world = Engine::Scene::World::Current();
    Engine::Render::Camera* camera = world ? Engine::Render::Camera::Main(*world) : nullptr;
    GameObject* furniture = world ? world->Find("Entities/Furniture") : nullptr;
    if (!camera || !furniture) return std::nullopt;
    std::vector<GameObject*> cabinets;
    for (const auto& child : furniture->Children())
        if (child->Name() == "cabinet" && child->ActiveInHierarchy()) cabinets.push_back(child.get());
    if (cabinets.empty()) return std::nullopt;
    // Middle by child order, not by position: of five cabinets index 2 is taken, of four also
    // index 2, and a single one gives index 0.
    auto* outline = cabinets[cabinets.size() / 2]->GetComponent<Engine::Physics2D::PolygonCollider2D>();
    if (!outline) return std::nullopt;
    std::vector<Engine::Scene::Vector2> points;
    outline->WorldPoints(points);
    if (points.empty()) return std::nullopt;
    // The bounds start inside out, so the first point sets all four of them.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& p : points) {
        const auto screen = camera->WorldToScreenPoint({p.x, p.y, 0.0f});
        // The camera's screen has y up; the canvas has y down.
        x0 = std::min(x0, screen.x), x1 = std::max(x1, screen.x);
        // Flipping y swaps top and bottom, so min and max are taken after the subtraction: a
        // camera y of 700 becomes 20, near the top of the canvas.
        y0 = std::min(y0, 720.0f - screen.y), y1 = std::max(y1, 720.0f - screen.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

} // namespace

const std::vector<GuideUIForm::Page>& GuideUIForm::Pages() {
    using Engine::Core::TextKey;
    // Built on the first call and shared afterwards. It holds text keys, not translated text;
    // ShowPage translates at each showing, so a later language change still takes effect. The
    // order here is the reading order, and the target picks what ShowFrame outlines.
    static const std::vector<Page> pages = {
        {TextKey("欢迎来到蚂蚁小屋"),
         TextKey("你是一名蚂蚁饲养员。接下来几页说明怎么玩;随时可以按“跳过”,"
                 "以后在主菜单的“玩法说明”里还能再看。"),
         Target::None},
        {TextKey("仓库"),
         TextKey("仓库里放着你的蚁群和养殖箱。新游戏送你一窝日本弓背蚁和10个小型平面巢:在仓库里按“放置”,"
                 "选一个柜子和一个放得下的养殖箱,蚁群就住进去了。"),
         Target::Warehouse},
        {TextKey("柜子"),
         TextKey("柜子里的蚁群会一周周长大,住了蚁群的格子会亮起来。点柜子能看到里面的蚁群:“详细”里有成长曲线,"
                 "还能换箱、收纳回仓库或打包出售。"),
         Target::Cabinet},
        {TextKey("下一周"),
         TextKey("按“下一周”让时间过去一周:蚁群按各自的节奏产卵、长大,商店成交一部分订单并换上新的,"
                 "野采次数也会恢复。"),
         Target::NextWeek},
        {TextKey("商店"),
         TextKey("在商店里买其他商家的蚁群和养殖箱,或者把自己的挂出去卖;"
                 "卖出后金币自动到账。点屋里的电脑也能打开商店。"),
         Target::Market},
        {TextKey("野采"),
         TextKey("野采是去野外抓新的蚁群:在6×6的格子里翻开格子,数字是周围藏着的奖品数,"
                 "步数用完就结束。每周恢复一次,"
                 "最多攒3次。"),
         Target::Collection},
    };
    return pages;
}

// One loadable save among the four names is enough to rule the guide out. Without a data store
// only the preference decides.
bool GuideUIForm::ShouldGuide() {
    if (Extension::AppUtility::HasPreference(ShownKey)) return false;
    // A genuinely fresh first game: nothing saved at all.
    auto* store = Base::GameEntry::DataCenter;
    for (const char* name : {"AvatarManager", "CabinetManager", "InventoryManager", "ShopManager"})
        if (store && store->LoadInfo(name)) return false;
    return true;
}

// Opens in "Top" and not in "Dialog": OnUpdate hides the panel while "Dialog" holds any form, so
// the guide would otherwise hide itself. False means no guide was opened.
bool GuideUIForm::OpenForFirstGame() {
    auto* ui = Base::GameEntry::UI;
    if (!ui || !ShouldGuide()) return false;
    return UIExtension::OpenUIForm<GuideUIForm>(*ui, Mode::FirstGame, "Top").has_value();
}

void GuideUIForm::OpenHelp() {
    if (auto* ui = Base::GameEntry::UI) {
        // An open guide is closed first, so help gets an opening of its own with its own mode,
        // starting at page one.
        UIExtension::CloseUIForm<GuideUIForm>(*ui);
        UIExtension::OpenUIForm<GuideUIForm>(*ui, Mode::Help, "Dialog");
    }
}

void GuideUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    m_panel = FindNode("Panel");
    m_backdrop = FindNode("Backdrop");
    m_frame = FindNode("Frame");
    m_card = FindField<Engine::UI::RectTransform>("Card");
    if (m_card) {
        m_cardPosition = m_card->anchoredPosition;
        // Kept because OnOpen overwrites the anchors for help and needs the layout's value again
        // for a first game.
        m_cardAnchor = m_card->anchorMin;
    }
    m_title = FindField<Engine::UI::Label>("Title");
    m_text = FindField<Engine::UI::Label>("Text");
    m_step = FindField<Engine::UI::Label>("Step");
    GuideNextButton = FindField<Engine::UI::Button>("GuideNextButton");
    GuideBackButton = FindField<Engine::UI::Button>("GuideBackButton");
    GuideSkipButton = FindField<Engine::UI::Button>("GuideSkipButton");
    const std::pair<Engine::UI::Button*, void (GuideUIForm::*)()> actions[] = {
        {GuideNextButton, &GuideUIForm::Next},
        {GuideBackButton, &GuideUIForm::Previous},
        {GuideSkipButton, &GuideUIForm::Skip}};
    // The init capture copies the member pointer into the listener, which runs long after the loop
    // variable is gone.
    for (auto [button, action] : actions)
        if (button) button->onClick.AddListener([this, action = action] { (this->*action)(); });
}

void GuideUIForm::OnOpen(const UserData& userData) {
    BaseUILogic::OnOpen(userData);
    const auto* mode = std::any_cast<Mode>(&userData);
    // Any payload other than a Mode counts as help, which never writes the shown preference.
    m_mode = mode ? *mode : Mode::Help;
    m_page = 0;
    if (m_backdrop) m_backdrop->SetActive(m_mode == Mode::Help);
    if (m_card) {
        // Help: centred over the dimmed menu; a first game: at the top right of the house.
        const bool help = m_mode == Mode::Help;
        // Both modes set the anchors, pivot and position, so a form reused in the other mode keeps
        // nothing of its last placement.
        m_card->anchorMin = m_card->anchorMax = help ? Engine::Scene::Vector2{0.5f, 0.5f} : m_cardAnchor;
        m_card->pivot = help ? Engine::Scene::Vector2{0.5f, 0.5f} : Engine::Scene::Vector2{0.0f, 0.0f};
        m_card->anchoredPosition = help ? Engine::Scene::Vector2{0.0f, 0.0f} : FirstGameCard;
    }
    if (GuideSkipButton) GuideSkipButton->Object()->SetActive(m_mode == Mode::FirstGame);
    ShowPage();
}

void GuideUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseUILogic::OnUpdate(elapseSeconds, realElapseSeconds);
    // Help has no frame to track and does not wait for pop-ups.
    if (m_mode != Mode::FirstGame || !m_panel) return;
    // The guide waits while the player is in a pop-up, and comes back when it closes.
    auto* ui = Base::GameEntry::UI;
    auto* dialogs = ui ? ui->GetUIGroup("Dialog") : nullptr;
    // A missing group counts as empty, so the guide stays visible.
    const bool show = !dialogs || dialogs->UIFormCount() == 0;
    // Only the panel is switched. The form stays open, so the page reached is kept while the
    // player is in a pop-up.
    if (m_panel->ActiveSelf() != show) m_panel->SetActive(show);
    // The frame is worked out again on each update, so it follows a target that moves, appears or
    // disappears.
    if (show) ShowFrame();
}

void GuideUIForm::ShowPage() {
    const auto& pages = Pages();
    // Pages() is never empty, so the subtraction cannot wrap; with six pages the index is held to
    // 5 at most.
    m_page = std::min(m_page, pages.size() - 1);
    const Page& page = pages[m_page];
    if (m_title) m_title->SetText(Engine::Framework::Language::Tr(page.title));
    if (m_text) m_text->SetText(Engine::Framework::Language::Tr(page.text));
    if (m_step) m_step->SetText(StepText(m_page, pages.size()));
    // At index 5 of six pages, 5 + 1 equals 6: the button then reads CloseText in help and
    // DoneText in a first game.
    const bool last = m_page + 1 == pages.size();
    UIExtension::SetButtonLabel(GuideNextButton,
                                Engine::Framework::Language::Tr(!last                  ? NextText
                                                                : m_mode == Mode::Help ? CloseText
                                                                                       : DoneText));
    if (GuideBackButton) GuideBackButton->Object()->SetActive(m_page > 0);
    ShowFrame();
}

// Empty both for a page without a target and for a target that cannot be found now; ShowFrame
// hides the frame in either case.
std::optional<Rect> GuideUIForm::TargetRect(Target target) {
    switch (target) {
    case Target::Warehouse:
        return BottomButton("InventoryButton");
    case Target::NextWeek:
        return BottomButton("NextWeekButton");
    case Target::Market:
        return BottomButton("ShopButton");
    case Target::Collection:
        return BottomButton("CollectionButton");
    case Target::Cabinet:
        return CabinetRect();
    case Target::None:
        break;
    }
    return std::nullopt;
}

// Four bars around the thing the page talks about, a little outside it; they never take the
// pointer, so the framed button works as ever.
void GuideUIForm::ShowFrame() {
    if (!m_frame) return;
    const std::optional<Rect> at =
        m_mode == Mode::FirstGame ? TargetRect(Pages()[m_page].target) : std::nullopt;
    if (m_frame->ActiveSelf() != at.has_value()) m_frame->SetActive(at.has_value());
    if (!at) return;
    const float pad = 6.0f, thick = 5.0f;
    // A target at (100, 200) sized 80 x 40 gives r = (94, 194) sized 92 x 52. The top bar is then
    // at (94, 189), 92 x 5, and the left one at (89, 189), 5 x 62. The side bars are longer by two
    // thicknesses so that they fill the corners.
    const Rect r{at->x - pad, at->y - pad, at->w + 2 * pad, at->h + 2 * pad};
    const std::pair<const char*, Rect> bars[] = {{"Top", {r.x, r.y - thick, r.w, thick}},
                                                 {"Bottom", {r.x, r.y + r.h, r.w, thick}},
                                                 {"Left", {r.x - thick, r.y - thick, thick, r.h + 2 * thick}},
                                                 {"Right", {r.x + r.w, r.y - thick, thick, r.h + 2 * thick}}};
    for (const auto& [name, bar] : bars) {
        GameObject* node = m_frame->FindChild(name);
        auto* rect = node ? node->GetComponent<Engine::UI::RectTransform>() : nullptr;
        if (!rect) continue;
        // Zero anchors and pivot make the position count from the parent's top left corner,
        // matching the rectangles worked out above.
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        rect->pivot = {0.0f, 0.0f};
        rect->anchoredPosition = {bar.x, bar.y};
        rect->sizeDelta = {bar.w, bar.h};
    }
}

void GuideUIForm::Next() {
    // A press during the fade is dropped, so closing cannot be triggered twice.
    if (Fading()) return;
    if (m_page + 1 >= Pages().size()) {
        Finish();
        return;
    }
    ++m_page;
    ShowPage();
}

void GuideUIForm::Previous() {
    // The index is unsigned, so stepping back from page 0 would wrap to a huge value.
    if (Fading() || m_page == 0) return;
    --m_page;
    ShowPage();
}

// Skipping counts as having seen the guide: it goes through Finish and sets the same preference as
// reading to the end.
void GuideUIForm::Skip() {
    if (!Fading()) Finish();
}

void GuideUIForm::Finish() {
    if (m_mode == Mode::FirstGame) {
        // Written and saved before closing, so ShouldGuide answers false from now on. Finishing
        // help leaves the preference untouched.
        Extension::AppUtility::SetPreferenceInt(ShownKey, 1);
        Extension::AppUtility::SavePreferences();
    }
    Close();
}

} // namespace Game::UI
