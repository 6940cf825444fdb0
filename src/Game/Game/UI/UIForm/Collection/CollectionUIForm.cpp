// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Collection/CollectionUIForm.h"

#include "Engine/Core/TextKey.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/AntAddToInventoryEventArgs.h"
#include "Game/Event/Collection/MiniGameFinishEventArgs.h"
#include "Game/Event/Collection/StepUsedEventArgs.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Game/Sweep/SweepGame.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/Collect/CollectManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/UI/UIForm/Collection/BlockItemManager.h"
#include "Game/UI/UIForm/DialogInfo.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {

using Engine::Framework::Language::Tr;
namespace {

// Runs the screen from opening, through a trip, to closing. OnInit binds the widgets once, OnOpen
// fetches the board and subscribes, and StartMiniGame spends a trip and starts the board. From
// then on events drive the step count, the log and the closing dialog. The manager, board, event
// service and widgets are plain pointers that may be null, and a missing one skips its step.
constexpr int PrizeNumber = 6;

// Does nothing without a UI service. No cancel action is ever set, so in mode 2 cancelling merely
// closes the dialog.
void OpenDialog(int mode, const std::string& title, const std::string& content,
                DialogInfo::Action onConfirm = {}) {
    auto* ui = Base::GameEntry::UI;
    if (!ui) return;
    DialogInfo info;
    info.Mode = mode;
    info.Title = title;
    info.ContentText = content;
    info.ConfirmText = Tr("确认");
    if (mode == 2) info.CancelText = Tr("取消");
    info.ConfirmAction = std::move(onConfirm);
    Extension::UIExtension::OpenDialogUIForm(*ui, info);
}

// Falls back to the shared AntManager instance when none is registered. An unknown type gives an
// empty name, so its log line still appears, just without a species.
std::string SpeciesName(std::int32_t typeId) {
    auto* functions = Base::GameEntry::Function;
    auto* ants = functions ? functions->GetFunction<GameFunction::Ant::AntManager>() : nullptr;
    const auto* race = (ants ? *ants : GameFunction::Ant::AntManager::Instance()).GetRaceInfo(typeId);
    return race ? Tr(race->Name) : std::string();
}

} // namespace

// An empty result means no new form was opened, and userData is then dropped. A form still loading
// cannot be refocused yet, so that case is tested separately.
std::optional<int> CollectionUIForm::Open(Engine::Framework::UI::UIComponent& ui, UserData userData) {
    const std::string address = Extension::UIExtension::GetUIFormName<CollectionUIForm>();
    if (auto open = ui.GetUIForms(address); !open.empty()) {
        ui.RefocusUIForm(open.front());
        return std::nullopt;
    }
    if (ui.IsLoadingUIForm(address)) return std::nullopt;
    return Extension::UIExtension::OpenUIForm<CollectionUIForm>(ui, std::move(userData), "Dialog");
}

void CollectionUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    m_manager = FindField<BlockItemManager>("Board");
    scrollRect = FindField<Engine::UI::ScrollRect>("LogView");
    infoText = FindField<Engine::UI::Label>("infoText");
    StepText = FindField<Engine::UI::Label>("StepText");
    BeginButton = FindField<Engine::UI::Button>("BeginButton");
    RulesText = FindField<Engine::UI::Label>("RulesText");
    // Registered here and not in OnOpen: a kept form would gain another listener at each opening,
    // and one press would then take several trips.
    if (BeginButton) BeginButton->onClick.AddListener([this] { StartMiniGame(); });
    st.clear();
}

void CollectionUIForm::OnOpen(const UserData& userData) {
    BaseUILogic::OnOpen(userData);
    auto* functions = Base::GameEntry::Function;
    m_collectManager = functions ? functions->GetFunction<GameFunction::Collect::CollectManager>() : nullptr;
    game = m_collectManager ? m_collectManager->game() : nullptr;
    // Before a start this shows the full allowance; StartMiniGame replaces it with the board's
    // live count.
    ShowSteps(game ? game->MaxStep : 0);
    if (BeginButton) BeginButton->Object()->SetActive(true);
    // Until a trip starts the board area tells what a trip is, instead of lying empty.
    if (RulesText) RulesText->Object()->SetActive(true);
    if (m_manager) m_manager->ResetStack();
    st.clear();
    if (infoText) infoText->SetText(st);
    // 0 is the bottom of the scroll range, where AppendInfo keeps a followed log.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0.0f);
    Subscribe();
}

void CollectionUIForm::OnClose(bool isShutdown, const UserData& userData) {
    BaseUILogic::OnClose(isShutdown, userData);
    // The rows point into the board; they go before the board is cleared.
    if (m_manager) m_manager->ResetStack();
    if (game) game->ClearGame();
    Unsubscribe();
}

void CollectionUIForm::Close() {
    if (!game || game->IsGameFinish) {
        BaseUILogic::Close();
        return;
    }
    // The confirm action calls the base Close directly. Calling this override would find the game
    // still unfinished and ask again.
    OpenDialog(2, Tr("游戏未结束"), Tr("游戏尚未结束，提前离开不会返回消耗次数，如果确认离开，请点击确认"),
               [this] { BaseUILogic::Close(); });
}

void CollectionUIForm::StartMiniGame() {
    if (!m_collectManager || !game) return;
    // The trip is charged before anything on the screen changes. On failure the board, the rules
    // and the start button stay as they are and only a notice is fired.
    if (!m_collectManager->TakeTrip()) {
        if (auto* events = Base::GameEntry::Event)
            events->Fire(
                this, Game::Event::NoticePopupEventArgs::Creat(
                          Engine::Core::TextKey("开启失败"),
                          Engine::Core::TextKey("次数不足，请等待下周后，再尝试挑战，挑战次数最多保存3次")));
        return;
    }
    // The board has to start first, since the step count and the rows below are read from it.
    game->StartGame(PrizeNumber);
    // With the button hidden, a second press cannot spend another trip; only the next OnOpen shows
    // it again.
    if (BeginButton) BeginButton->Object()->SetActive(false);
    if (RulesText) RulesText->Object()->SetActive(false);
    ShowSteps(game->Step);
    ShowBoard();
}

void CollectionUIForm::OnStepUsed(Engine::Event::Sender, Game::Event::StepUsedEventArgs&) {
    if (game) ShowSteps(game->Step);
}

void CollectionUIForm::OnMiniGameFinish(Engine::Event::Sender, Game::Event::MiniGameFinishEventArgs& e) {
    GameFinish(e.Reason);
}

// The whole board is rebuilt to show its final state. The dialog gets no action, so confirming it
// leaves this screen open for the player to close.
void CollectionUIForm::GameFinish(const std::string& reason) {
    ShowBoard();
    // The board gives its reason in the source language.
    OpenDialog(1, Tr("野采结束"), Tr("因{0},确认后，可退出该界面", {Tr(reason)}));
}

// Nothing filters by source: any colony reported while the screen is subscribed is logged. An
// event without Info is ignored.
void CollectionUIForm::OnAntAddToInventory(Engine::Event::Sender,
                                           Game::Event::AntAddToInventoryEventArgs& e) {
    if (e.Info) OnGetNewAnt(*e.Info);
}

void CollectionUIForm::OnGetNewAnt(const GameFunction::Ant::AntInfo& antInfo) {
    AppendInfo(Tr("获得{0},{1}后,{2}卵,{3}幼,{4}茧,{5}工",
                  {SpeciesName(antInfo.TypeId), std::to_string(antInfo.QueenNumber),
                   std::to_string(antInfo.EggNumber), std::to_string(antInfo.LarvaNumber),
                   std::to_string(antInfo.CocoonNumber), std::to_string(antInfo.WorkerNumber)}));
}

// The log follows its newest line unless the player has scrolled up; a log that still fits its
// view has nothing to scroll, so it follows too.
void CollectionUIForm::AppendInfo(const std::string& info) {
    // Read before the text grows, because a longer text changes the scroll range. At position 0.1
    // the view follows the new line; at 0.5 it stays where the player left it.
    const bool follow =
        !scrollRect || scrollRect->VerticalNormalizedPosition() < 0.2f || scrollRect->ScrollRange().y <= 0.0f;
    st += info;
    st += '\n';
    if (infoText) infoText->SetText(st);
    if (scrollRect && follow) scrollRect->SetVerticalNormalizedPosition(0.0f);
}

// Hands over the address of the game's own grid, not a copy. ShowList unpacks that pointer, and
// the rows keep pointing into the grid until ResetStack.
void CollectionUIForm::ShowBoard() {
    if (m_manager && game) m_manager->SetInfoAndShow(&game->GetAllBlocks());
}

void CollectionUIForm::ShowSteps(int steps) {
    if (StepText) StepText->SetText(std::to_string(steps));
}

// Dropping earlier subscriptions first keeps a repeated call from registering the handlers twice.
void CollectionUIForm::Subscribe() {
    Unsubscribe();
    m_events = Base::GameEntry::Event;
    if (!m_events) return;
    m_events->Subscribe(this, &CollectionUIForm::OnMiniGameFinish);
    m_events->Subscribe(this, &CollectionUIForm::OnStepUsed);
    m_events->Subscribe(this, &CollectionUIForm::OnAntAddToInventory);
}

// Uses the stored service, so handlers leave the one they joined even if GameEntry::Event has
// changed since. Clearing the pointer makes a second call harmless.
void CollectionUIForm::Unsubscribe() {
    if (!m_events) return;
    m_events->Unsubscribe(this, &CollectionUIForm::OnMiniGameFinish);
    m_events->Unsubscribe(this, &CollectionUIForm::OnStepUsed);
    m_events->Unsubscribe(this, &CollectionUIForm::OnAntAddToInventory);
    m_events = nullptr;
}

} // namespace Game::UI
