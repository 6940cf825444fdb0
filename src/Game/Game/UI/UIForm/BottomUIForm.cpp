// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/BottomUIForm.h"

#include "Engine/Event/EventService.h"
#include "Engine/UI/Button.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/Extension/CameraUtility.h"
#include "Game/UI/UIForm/Collection/CollectionUIForm.h"
#include "Game/UI/UIForm/Inventory/InventoryUIForm.h"
#include "Game/UI/UIForm/SettingUIForm.h"
#include "Game/UI/UIForm/Shop/ShopUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {

using Extension::UIExtension;

// Ties each button of the bar to one member function: OnInit looks the buttons up by name, keeps
// them in the form's fields and adds one listener to each that was found. Four of the actions open
// a form through the UI service and one fires an event through the event service. These do nothing
// while their service is null. Centring needs no service and moves the main camera to a fixed
// place.
void BottomUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    struct Wiring {
        const char* name;
        Engine::UI::Button* BottomUIForm::*field;
        void (BottomUIForm::*operation)();
    };
    // Field and operation are pointers to members, so one loop serves all rows; a new button needs
    // a field, a function and a row here.
    const Wiring wiring[] = {
        {"SettingButton", &BottomUIForm::SettingButton, &BottomUIForm::OpenSettingUI},
        {"CenterButton", &BottomUIForm::CenterButton, &BottomUIForm::MoveToCenter},
        {"ShopButton", &BottomUIForm::ShopButton, &BottomUIForm::OpenShopUI},
        {"InventoryButton", &BottomUIForm::InventoryButton, &BottomUIForm::OpenInventoryUI},
        {"CollectionButton", &BottomUIForm::CollectionButton, &BottomUIForm::OpenCollectionUI},
        {"NextWeekButton", &BottomUIForm::NextWeekButton, &BottomUIForm::TimePassedAWeek},
    };
    for (const Wiring& w : wiring) {
        Engine::UI::Button* button = FindField<Engine::UI::Button>(w.name);
        this->*w.field = button;
        // The operation is copied into the listener because the table is local to OnInit and gone
        // by the time a button is pressed.
        if (button) button->onClick.AddListener([this, op = w.operation] { (this->*op)(); });
    }
}

void BottomUIForm::OpenSettingUI() {
    if (auto* ui = Base::GameEntry::UI) UIExtension::OpenUIForm<SettingUIForm>(*ui, {}, "Dialog");
}

void BottomUIForm::OpenShopUI() {
    if (auto* ui = Base::GameEntry::UI) UIExtension::OpenUIForm<ShopUIForm>(*ui, {}, "Dialog");
}

void BottomUIForm::OpenInventoryUI() {
    if (auto* ui = Base::GameEntry::UI) UIExtension::OpenUIForm<InventoryUIForm>(*ui, {}, "Dialog");
}

void BottomUIForm::OpenCollectionUI() {
    if (auto* ui = Base::GameEntry::UI) CollectionUIForm::Open(*ui, this);
}

void BottomUIForm::TimePassedAWeek() {
    // The week goes out as one event carrying 7, not as seven events.
    if (auto* events = Base::GameEntry::Event) events->Fire(this, Game::Event::TimePassedEventArgs::Creat(7));
}

void BottomUIForm::MoveToCenter() {
    Extension::CameraUtility::MoveMainCameraTo(0.0f, 5.0f, -10.0f);
}

} // namespace Game::UI
