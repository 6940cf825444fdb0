// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Procedure/MainMenuProcedure.h"

#include "Common/Utils/Runtime/Extension/Resource/IResourceRecovery.h"
#include "Engine/Framework/DebuggerComponent.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Render/PictureSize.h"
#include "Engine/Render/TextureCache.h"
#include "Game/Base/GameEntry.h"
#include "Game/Extension/AppUtility.h"
#include "Game/Extension/InputUtility.h"
#include "Game/Extension/SoundUtility.h"
#include "Game/Procedure/GameProcedure.h"
#include "Game/Procedure/ResourceInitProcedure.h"
#include "Game/UI/UIForm/MainUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::Procedure {

using Extension::InputUtility;
using Extension::TouchPhase;

namespace {

// Pictures refused as too large to decode (any screen's, the launch screen's included) up to the
// player's last 重试: one refused since keeps the menu from showing without it.
std::uint64_t g_refusalsRetried = 0;

// Null when there is no resource component or its manager does not offer recovery; callers then do
// without the built-in package.
Common::Resource::IResourceRecovery* Recovery() {
    auto* resource = Base::GameEntry::Resource;
    return resource ? dynamic_cast<Common::Resource::IResourceRecovery*>(resource->ResourceManager())
                    : nullptr;
}

} // namespace

void MainMenuProcedure::OnEnter(ProcedureOwner& owner) {
    BaseProcedure::OnEnter(owner);
    IsRead = false;
    clickNumber = 0;
    m_problem.reset();
    m_startOver = false;
    m_form.reset();
    Extension::SoundUtility::PlayMusic(Extension::MusicId::Menu);
    if (auto* ui = Base::GameEntry::UI) {
        m_form = Extension::UIExtension::OpenUIForm<UI::MainUIForm>(*ui, static_cast<UI::IMainMenu*>(this),
                                                                    "Default");
        if (!m_form) m_form = -1;
    }
}

// The form is gone when it is neither loading nor open: its layout could not be loaded. A picture
// refused as too large to decode fails it the same way: the screens would lack it for good.
void MainMenuProcedure::CheckForm() {
    auto* ui = Base::GameEntry::UI;
    if (m_problem || !ui || !m_form) return;
    const bool pictureRefused = Engine::Render::PictureSize::Refusals() != g_refusalsRetried;
    if (pictureRefused && (ui->IsLoadingUIForm(*m_form) || ui->HasUIForm(*m_form)))
        Extension::UIExtension::CloseUIForm<UI::MainUIForm>(*ui);
    else if (ui->IsLoadingUIForm(*m_form) || ui->HasUIForm(*m_form))
        return;
    auto* recovery = Recovery();
    m_problem = StartupProblem{Engine::Framework::Language::Tr(StartupProblem::MainMenuFailed),
                               recovery && recovery->CanUseBuiltin()};
}

void MainMenuProcedure::Retry() {
    if (!m_problem) return;
    m_startOver = true;
    g_refusalsRetried = Engine::Render::PictureSize::Refusals();
    Engine::Render::TextureCache::ForgetFailures(); // the pictures are read again
}

void MainMenuProcedure::UseBuiltin() {
    if (!m_problem || !m_problem->CanUseBuiltin) return;
    if (auto* recovery = Recovery()) recovery->UseBuiltin();
    m_startOver = true;
}

void MainMenuProcedure::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
    BaseProcedure::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (m_startOver) {
        ChangeState<ResourceInitProcedure>(owner);
        return;
    }
    CheckForm();
    if (InputUtility::TouchCount() > 0 && InputUtility::Touch0Phase() == TouchPhase::Ended) {
        clickNumber += 1;
        // Tested for equality, so the console opens once, on the eleventh completed touch.
        if (clickNumber == ConsoleTouches) Click10();
    }
    if (IsRead) ChangeState<GameProcedure>(owner);
}

void MainMenuProcedure::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    m_problem.reset();
    m_startOver = false;
    if (auto* ui = Base::GameEntry::UI) Extension::UIExtension::CloseUIForm<UI::MainUIForm>(*ui);
    BaseProcedure::OnLeave(owner, isShutdown);
}

void MainMenuProcedure::Click10() {
    // Puts the count far below the threshold: from -9999 it takes 10010 more touches to reach 11
    // again.
    clickNumber = -9999;
    if (auto* debugger = Base::GameEntry::Debugger) debugger->SetActiveWindow(true);
}

void MainMenuProcedure::QuitGame() {
    Extension::AppUtility::Quit();
}

} // namespace Game::Procedure
