// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Extension/AppUtility.h"

#include "Engine/Core/Log.h"
#include "Engine/Framework/BaseComponent.h"
#include "Engine/Framework/Framework.h"
#include "Engine/Storage/PreferenceStore.h"

namespace Game::Extension {
namespace {

// Two process-wide pointers, set by Attach and read by the calls below, let the game reach the
// framework and the preferences without passing them around. Each forwarding call tests its
// pointer first, so before Attach the queries answer false and the setters do nothing. The
// pointers are borrowed: nothing here deletes them, so their targets must outlive the calls that
// use them.
Engine::Framework::Framework* g_framework = nullptr;
Engine::Storage::PreferenceStore* g_preferences = nullptr;

} // namespace

void AppUtility::Attach(Engine::Framework::Framework* framework,
                        Engine::Storage::PreferenceStore* preferences) {
    g_framework = framework;
    g_preferences = preferences;
}

Engine::Framework::Framework* AppUtility::Framework() {
    return g_framework;
}

Engine::Storage::PreferenceStore* AppUtility::Preferences() {
    return g_preferences;
}

bool AppUtility::HasPreference(std::string_view key) {
    return g_preferences && g_preferences->HasKey(std::string(key));
}

void AppUtility::SetPreferenceInt(std::string_view key, int value) {
    if (g_preferences) g_preferences->SetInt(std::string(key), value);
}

// An error is logged only when a store is attached and its Save returns false. The caller gets no
// result either way.
void AppUtility::SavePreferences() {
    if (g_preferences && !g_preferences->Save())
        Engine::Log::Error("preferences could not be written: " + g_preferences->LastError());
}

bool AppUtility::OpenURL(const std::string& address) {
    return g_framework && g_framework->Base().OpenURL(address);
}

bool AppUtility::Fullscreen() {
    return g_framework && g_framework->Base().Fullscreen();
}

void AppUtility::SetFullscreen(bool on) {
    if (g_framework) g_framework->Base().SetFullscreen(on);
}

void AppUtility::Quit() {
    if (g_framework) g_framework->Base().Shutdown(Engine::Framework::ShutdownType::Quit);
}

} // namespace Game::Extension
