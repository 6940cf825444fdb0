// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Procedure/LoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Framework/Procedure/ProcedureManager.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Base/GameEntry.h"
#include "Game/Procedure/LaunchProcedure.h"
#include "Game/Procedure/ResourceInitProcedure.h"
#include "Game/Procedure/StartupProblem.h"

namespace Game::UI {

using Engine::Framework::Language::Tr;
namespace {

// Drives the start-up screen from the state of the procedure machine. Update looks up the current
// procedure, takes its problem if it has one, decides whether the canvas is drawn, and then shows
// either the problem or the progress. The progress comes from one function shared by every
// instance, held in a function-local static so that it can be set before a screen exists. Load and
// OnCloned supply the widget pointers, and Awake wires the two buttons to the recovery that is
// current when they are pressed.
LoadingScreen::ProgressSource& Source() {
    static LoadingScreen::ProgressSource source;
    return source;
}

// Update comes here every frame, so SetActive is called only when the state really changes.
void Show(Engine::Scene::GameObject* o, bool shown) {
    if (o && o->ActiveSelf() != shown) o->SetActive(shown);
}

// Lets Show be given a widget that is absent: a null component becomes a null object, which Show
// ignores.
Engine::Scene::GameObject* ObjectOf(Engine::Scene::Component* c) {
    return c ? c->Object() : nullptr;
}

} // namespace

void LoadingScreen::SetProgressSource(ProgressSource source) {
    Source() = std::move(source);
}

// Null while no machine is running, and also when the current procedure does not implement
// IStartupRecovery, because the dynamic_cast then fails.
Procedure::IStartupRecovery* LoadingScreen::CurrentRecovery() {
    auto* machine = Base::GameEntry::Procedure;
    if (!machine || !machine->Running()) return nullptr;
    return dynamic_cast<Procedure::IStartupRecovery*>(machine->CurrentProcedure());
}

// Start-up is over once the procedure chain has gone past resource initialisation.
bool LoadingScreen::StartUpDone() const {
    auto* machine = Base::GameEntry::Procedure;
    if (!machine || !machine->Running()) return false;
    auto* current = machine->CurrentProcedure();
    // A null current procedure counts as start-up still going on, which keeps the screen up.
    return current && current != machine->GetProcedure<Procedure::LaunchProcedure>() &&
           current != machine->GetProcedure<Procedure::ResourceInitProcedure>();
}

// The buttons act on whichever step of start-up has stopped when they are pressed, so their
// listeners hold nothing that could go stale.
void LoadingScreen::Awake() {
    if (retry) {
        // Kept because ShowProblem moves a lone retry button to 0 and has to put it back when the
        // second button returns.
        if (auto* rt = retry->GetComponent<Engine::UI::RectTransform>()) m_retryX = rt->anchoredPosition.x;
        retry->onClick.AddListener([] {
            if (auto* recovery = CurrentRecovery()) recovery->Retry();
        });
    }
    if (builtin)
        builtin->onClick.AddListener([] {
            if (auto* recovery = CurrentRecovery()) recovery->UseBuiltin();
        });
}

void LoadingScreen::Update(float deltaTime) {
    auto* recovery = CurrentRecovery();
    const Procedure::StartupProblem* problem =
        recovery && recovery->Problem() ? &*recovery->Problem() : nullptr;
    // A problem brings the screen back even after start-up is done, as when MainMenuProcedure
    // finds that its form is gone.
    const bool visible = problem || !StartUpDone();
    SetVisible(visible);
    if (!visible) return;
    ShowProblem(problem);
    if (!problem) ShowProgress(deltaTime);
}

// Hidden through the canvas, so that the screen can come back when a later step stops on a problem.
void LoadingScreen::SetVisible(bool visible) {
    if (auto* canvas = GetComponent<Engine::UI::Canvas>(); canvas && canvas->Enabled() != visible)
        canvas->SetEnabled(visible);
}

void LoadingScreen::ShowProblem(const Procedure::StartupProblem* problem) {
    Show(bar ? bar->Object()->Parent() : nullptr, !problem); // the bar's track with its fill
    Show(ObjectOf(text), !problem);
    Show(ObjectOf(error), problem != nullptr);
    Show(ObjectOf(retry), problem != nullptr);
    Show(ObjectOf(builtin), problem && problem->CanUseBuiltin);
    if (!problem) return;
    if (error) error->SetText(problem->Message);
    // A lone retry button stands in the middle.
    if (auto* rt = retry ? retry->GetComponent<Engine::UI::RectTransform>() : nullptr)
        rt->anchoredPosition.x = problem->CanUseBuiltin ? m_retryX : 0.0f;
}

void LoadingScreen::ShowProgress(float deltaTime) {
    // An unset source is treated like one that returns a negative figure: the amount is unknown
    // and the bar sweeps.
    const float known = Source() ? Source()() : -1.0f;
    if (known >= 0.0f) {
        m_shown = std::clamp(known, 0.0f, 1.0f);
        Fill(m_shown, 0.0f);
        // The cast cuts off the fraction, so 0.999 reads as 99% and 100% appears only at a full
        // 1.0.
        if (text)
            text->SetText(Tr("正在下载资源 {0}%", {std::to_string(static_cast<int>(m_shown * 100.0f))}));
        return;
    }
    if (text) text->SetText(Tr("正在加载…"));
    // The sweep grows by 0.6 a second and wraps at 1, so one pass takes about 1.7 seconds. Scaled
    // by 0.7, the offset stays below 0.7, and the fill of width 0.3 ends within the track.
    m_sweep = std::fmod(m_sweep + deltaTime * 0.6f, 1.0f);
    Fill(0.3f, m_sweep * 0.7f);
}

void LoadingScreen::Fill(float fraction, float offset) {
    if (!bar) return;
    bar->anchorMin = {offset, 0.0f};
    bar->anchorMax = {std::min(1.0f, offset + fraction), 1.0f};
}

void LoadingScreen::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    ctx.ReadComponent(properties, "bar", bar);
    ctx.ReadComponent(properties, "text", text);
    ctx.ReadComponent(properties, "error", error);
    ctx.ReadComponent(properties, "retry", retry);
    ctx.ReadComponent(properties, "builtin", builtin);
}

// Points the clone at its own widgets; without the mapping its fields would still name those of
// the original.
void LoadingScreen::OnCloned(const Engine::Scene::CloneMap& map) {
    Component::OnCloned(map);
    bar = map.Map(bar);
    text = map.Map(text);
    error = map.Map(error);
    retry = map.Map(retry);
    builtin = map.Map(builtin);
}

} // namespace Game::UI
