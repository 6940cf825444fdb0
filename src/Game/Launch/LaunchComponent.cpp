// SPDX-License-Identifier: GPL-3.0-or-later
#include "Launch/LaunchComponent.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TextKey.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Game/Extension/AppUtility.h"

#ifndef QUILLARA_CONSENT_HOST1
// Holds the player at an agreement until consent is stored, then moves on to the game scene. Load
// fills the canvas, text and button pointers that Awake and Start use, so it has to come first.
// Start either skips the screen or shows it with the translated text, and the two buttons lead to
// Confirm or Cancel. A click on the text passes through OnPointerClick, OpenLink and
// IsOpenableAddress before an address leaves the program.
#define QUILLARA_CONSENT_HOST1 "https://quillara.example.com/agreement.html"
#endif
#ifndef QUILLARA_CONSENT_HOST2
// Falls back to the first address, so a build that defines only QUILLARA_CONSENT_HOST1 moves both
// documents.
#define QUILLARA_CONSENT_HOST2 QUILLARA_CONSENT_HOST1
#endif

namespace Game::Launch {

using Extension::AppUtility;

// This text is also what WelcomeText hands to Tr, so rewording it changes the key that is looked
// up. Keep {0}, which takes the game's name.
const std::string LaunchComponent::tempText = Engine::Core::TextKey(
    "欢迎来到{0}。在您使用我们的服务前，请您务必审慎阅读，充分理解<link=\"1\"><color=red>用户协议</color></"
    "link>、"
    "<link=\"1\"><color=red>隐私协议</color></link>。同时，您应特别注意前述协议中免除或者限制我们责任的条款、"
    "对您权益进行限制的条款。如您已详细阅读并同意用户服务协议<link=\"1\"><color=red>用户协议</color></link>、"
    "<link=\"1\"><color=red>隐私协议</color></"
    "link>，请点击“同意”开始使用我们的服务。如您拒绝，则无法进入游戏。");

LaunchComponent::LaunchComponent() : host1(QUILLARA_CONSENT_HOST1), host2(QUILLARA_CONSENT_HOST2) {}

std::string LaunchComponent::WelcomeText() {
    return Engine::Framework::Language::Tr(tempText, {std::string(gameName)});
}

void LaunchComponent::Start() {
    // Only the presence of the preference counts, not its value.
    if (AppUtility::HasPreference(key)) {
        LoadGameScene();
        return;
    }
    if (Canvas) Canvas->SetEnabled(true);
    if (Text) Text->SetText(WelcomeText());
}

void LaunchComponent::Confirm() {
    AppUtility::SetPreferenceInt(key, 1);
    // Saved before the scene change, so the stored agreement does not depend on how the load goes.
    AppUtility::SavePreferences();
    LoadGameScene();
}

void LaunchComponent::Cancel() {
    AppUtility::Quit();
}

void LaunchComponent::LoadGameScene() {
    if (auto* world = GetWorld()) world->LoadScene(GameSceneIndex);
}

void LaunchComponent::OnPointerClick(Engine::UI::PointerEventData& eventData) {
    if (!Text) return;
    if (const auto* link = Text->LinkAt(eventData.position)) OpenLink(link->id);
}

void LaunchComponent::OpenLink(std::string_view linkId) {
    // An id of "3" or an empty one gives null here, and the click is then ignored without a log
    // entry.
    const std::string* address = linkId == "1" ? &host1 : linkId == "2" ? &host2 : nullptr;
    if (!address) return;
    if (!IsOpenableAddress(*address)) {
        Engine::Log::Error("LaunchComponent: refusing to open a document address that is not https");
        return;
    }
    AppUtility::OpenURL(*address);
}

// A build setting, but still handed to the system: only a plain https address without spaces
// or control characters goes out.
bool LaunchComponent::IsOpenableAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size() || address.substr(0, scheme.size()) != scheme) return false;
    // Read as unsigned char because a signed char would make bytes from 0x80 up negative, and they
    // would then fail the <= 0x20 test.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
    return true;
}

// Properties: "canvas", "text", "confirmButton", "cancelButton": paths from the template root.
void LaunchComponent::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    ctx.ReadComponent(properties, "canvas", Canvas);
    ctx.ReadComponent(properties, "text", Text);
    ctx.ReadComponent(properties, "confirmButton", m_confirm);
    ctx.ReadComponent(properties, "cancelButton", m_cancel);
}

// Listeners are not copied with a control, so the buttons are wired once the screen is live.
void LaunchComponent::Awake() {
    if (m_confirm) m_confirm->onClick.AddListener([this] { Confirm(); });
    if (m_cancel) m_cancel->onClick.AddListener([this] { Cancel(); });
}

// Swaps the pointers taken over from the source object for their counterparts in the clone.
// Without this, Awake would wire the source's buttons and Start would show its canvas.
void LaunchComponent::OnCloned(const Engine::Scene::CloneMap& map) {
    Component::OnCloned(map);
    Canvas = map.Map(Canvas);
    Text = map.Map(Text);
    m_confirm = map.Map(m_confirm);
    m_cancel = map.Map(m_cancel);
}

} // namespace Game::Launch
