/*
 * Drives the start-up screen frame by frame. Each Update first asks the procedure chain whether
 * start-up is over and, if so, hides the object. Otherwise it calls the progress source, which is
 * one function shared by all instances, and draws either a measured bar or a sweeping one through
 * Fill. Load and OnCloned supply the bar and label, and either may be null.
 */
#include "Game/UI/UILogic/LoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Framework/Procedure/ProcedureManager.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Base/GameEntry.h"
#include "Game/Procedure/LaunchProcedure.h"
#include "Game/Procedure/ResourceInitProcedure.h"

namespace Game::UI {
namespace {

LoadingScreen::ProgressSource& Source() {
    static LoadingScreen::ProgressSource source;
    return source;
}

} // namespace

void LoadingScreen::SetProgressSource(ProgressSource source) {
    Source() = std::move(source);
}

// Start-up is over once the procedure chain has gone past resource initialisation.
bool LoadingScreen::StartUpDone() const {
    auto* machine = Base::GameEntry::Procedure;
    // No machine, a stopped machine or no current procedure all count as still starting, so the
    // screen stays up until a later procedure is really current.
    if (!machine || !machine->Running()) return false;
    auto* current = machine->CurrentProcedure();
    return current && current != machine->GetProcedure<Procedure::LaunchProcedure>() &&
           current != machine->GetProcedure<Procedure::ResourceInitProcedure>();
}

void LoadingScreen::Update(float deltaTime) {
    if (StartUpDone()) {
        Object()->SetActive(false);
        return;
    }
    // An empty source counts as an unknown amount, since calling an empty std::function would
    // throw.
    const float known = Source() ? Source()() : -1.0f;
    if (known >= 0.0f) {
        m_shown = std::clamp(known, 0.0f, 1.0f);
        Fill(m_shown, 0.0f);
        // The cast cuts off the fraction, so 0.426 reads 42% and 100% appears only at a full 1.0.
        if (text) text->SetText("正在下载资源 " + std::to_string(static_cast<int>(m_shown * 100.0f)) + "%");
        return;
    }
    // The phase wraps at 1, so one sweep takes 1 / 0.6, about 1.67 seconds. The left edge travels
    // from 0 to 0.7, which keeps a bar 0.3 wide inside its track: at phase 0.5 it covers 0.35 to
    // 0.65.
    m_sweep = std::fmod(m_sweep + deltaTime * 0.6f, 1.0f);
    Fill(0.3f, m_sweep * 0.7f);
}

void LoadingScreen::Fill(float fraction, float offset) {
    if (!bar) return;
    bar->anchorMin = {offset, 0.0f};
    bar->anchorMax = {std::min(1.0f, offset + fraction), 1.0f};
}

void LoadingScreen::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    if (properties.contains("bar"))
        bar = ctx.RequireComponent<Engine::UI::RectTransform>(properties["bar"].get<std::string>());
    if (properties.contains("text"))
        text = ctx.RequireComponent<Engine::UI::Label>(properties["text"].get<std::string>());
}

void LoadingScreen::OnCloned(const Engine::Scene::CloneMap& map) {
    Component::OnCloned(map);
    bar = map.Map(bar);
    text = map.Map(text);
}

} // namespace Game::UI
