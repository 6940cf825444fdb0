// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/HeadUIForm.h"

#include <string>

#include "Common/Utils/Runtime/StringUtility.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/UI/Label.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Avatar/MoneyChangedEventArgs.h"
#include "Game/Event/Collection/MiniGameTimeUsedEventArgs.h"
#include "Game/Event/Time/TimeChangedEventArgs.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/Collect/CollectManager.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace Game::UI {

using Common::Utils::StringUtility;

// Finds three labels once, then keeps their text in step with the game while the form is open.
// Opening looks up the managers, fills the labels and subscribes. A change event only says that
// something moved: its handler ignores the arguments and reads the value again from the manager.
// Closing undoes the subscriptions and drops the managers, after which the fill methods return
// without touching the labels.
void HeadUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    MoneyText = FindField<Engine::UI::Label>("MoneyText");
    TimeText = FindField<Engine::UI::Label>("TimeText");
    GameTimeText = FindField<Engine::UI::Label>("GameTimeText");
}

void HeadUIForm::OnOpen(const UserData& userData) {
    BaseUILogic::OnOpen(userData);
    auto* functions = Base::GameEntry::Function;
    // The managers come before the fills, which leave a label as it was when its manager is null.
    avatarManager = functions ? functions->GetFunction<GameFunction::Avatar::AvatarManager>() : nullptr;
    collectManager = functions ? functions->GetFunction<GameFunction::Collect::CollectManager>() : nullptr;
    FillMoney();
    FillTime();
    FillGameTime();
    if (auto* events = Base::GameEntry::Event) {
        events->Subscribe(this, &HeadUIForm::OnMoneyChanged);
        events->Subscribe(this, &HeadUIForm::OnTimeChanged);
        events->Subscribe(this, &HeadUIForm::OnMiniGameTimeUsed);
        // Records that the subscriptions were really made, so that OnClose removes them only when
        // there are some.
        m_subscribed = true;
    }
    // A language chosen in the settings, which stay open over the bar, shows at once.
    if (auto* language = Engine::Framework::Language::LanguageService::Current())
        m_languageListener = language->AddChangedListener([this] { FillTime(); });
}

void HeadUIForm::OnClose(bool isShutdown, const UserData& userData) {
    BaseUILogic::OnClose(isShutdown, userData);
    if (auto* events = Base::GameEntry::Event; events && m_subscribed) {
        events->Unsubscribe(this, &HeadUIForm::OnMoneyChanged);
        events->Unsubscribe(this, &HeadUIForm::OnTimeChanged);
        events->Unsubscribe(this, &HeadUIForm::OnMiniGameTimeUsed);
    }
    m_subscribed = false;
    // The listener captures this form, so it must go when the form closes; an id of 0 stands for
    // no listener.
    if (auto* language = Engine::Framework::Language::LanguageService::Current();
        language && m_languageListener)
        language->RemoveChangedListener(m_languageListener);
    m_languageListener = 0;
    // Looked up again on the next opening, so no pointer is kept across a closed spell.
    avatarManager = nullptr;
    collectManager = nullptr;
}

void HeadUIForm::OnMoneyChanged(Engine::Event::Sender, Game::Event::MoneyChangedEventArgs&) {
    FillMoney();
}
void HeadUIForm::OnTimeChanged(Engine::Event::Sender, Game::Event::TimeChangedEventArgs&) {
    FillTime();
}
void HeadUIForm::OnMiniGameTimeUsed(Engine::Event::Sender, Game::Event::MiniGameTimeUsedEventArgs&) {
    FillGameTime();
}

void HeadUIForm::FillMoney() {
    if (MoneyText && avatarManager)
        MoneyText->SetText(StringUtility::DigitalSimplify(avatarManager->Money()));
}

void HeadUIForm::FillTime() {
    // The date is formatted through Tr on every call, which is why a language change only has to
    // run this again.
    if (!TimeText || !avatarManager) return;
    const auto date = StringUtility::DateParts(avatarManager->Time());
    TimeText->SetText(Engine::Framework::Language::Tr("{0}年{1}月{2}日", {date[0], date[1], date[2]}));
}

void HeadUIForm::FillGameTime() {
    if (!GameTimeText || !collectManager) return;
    GameTimeText->SetText(std::to_string(collectManager->CurrentTime()) + "/" +
                          std::to_string(collectManager->MaxTime()));
}

} // namespace Game::UI
