// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Shop/BaseOrderItem.h"

#include "Common/Utils/Runtime/StringUtility.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {
namespace {

// Fills the name, description and price of a market row from its order and gives the row kinds
// their shared helpers for buttons, dialogs and money. Names come from the managers by type id and
// are translated on the way. A missing manager is met with a fallback rather than a failure, so a
// row can be shown without the whole game running.
template <class T> T* Function() {
    auto* functions = Base::GameEntry::Function;
    return functions ? functions->GetFunction<T>() : nullptr;
}

std::string SpeciesName(std::int32_t typeId) {
    auto* ants = Function<GameFunction::Ant::AntManager>();
    // Species fall back to the shared AntManager instance when none is registered. An unknown id
    // gives an empty name.
    const auto* race = (ants ? *ants : GameFunction::Ant::AntManager::Instance()).GetRaceInfo(typeId);
    return race ? Engine::Framework::Language::Tr(race->Name) : std::string();
}

std::string BoxName(std::int32_t typeId) {
    auto* boxes = Function<GameFunction::BreedingBox::BreedingBoxManager>();
    // Boxes have no such fallback: without a manager the name is empty.
    const auto* info = boxes ? boxes->GetBreedingBoxInfo(typeId) : nullptr;
    return info ? Engine::Framework::Language::Tr(info->Name) : std::string();
}

} // namespace

void BaseOrderItem::ShowAntOrder(const GameFunction::Shop::AntOrder& order) {
    ShowTexts(SpeciesName(order.Info.TypeId), ColonyLookup::QueensAndWorkers(order.Info), order.Price);
}

void BaseOrderItem::ShowBreedingBoxOrder(const GameFunction::Shop::BreedingBoxOrder& order) {
    ShowTexts(BoxName(order.BreedingBoxTypeId), Common::Utils::StringUtility::CountText(order.Number),
              order.Price);
}

// Both order kinds end here, so their prices are shortened alike. A label missing from the
// template is skipped.
void BaseOrderItem::ShowTexts(const std::string& name, const std::string& description, std::int32_t price) {
    if (NameText) NameText->SetText(name);
    SetDescription(description);
    if (PriceText) PriceText->SetText(Common::Utils::StringUtility::DigitalSimplify(price));
}

void BaseOrderItem::WireAction(Engine::UI::Button* button, std::function<void()> action) {
    if (!button) return;
    // Clearing first makes this a replacement: a second call swaps the action instead of adding
    // one.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void BaseOrderItem::Confirm(const std::string& title, const std::string& content,
                            std::function<void()> onConfirm) {
    // Without a UI service no dialog opens and the action does not run; it is never taken as
    // confirmed.
    if (auto* ui = Base::GameEntry::UI)
        Extension::UIExtension::OpenConfirmDialogUIForm(*ui, title, content, std::move(onConfirm));
}

std::int32_t BaseOrderItem::Money() {
    auto* avatar = Function<GameFunction::Avatar::AvatarManager>();
    return avatar ? avatar->Money() : 0;
}

void BaseOrderItem::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    BaseUIItem::Load(properties, ctx);
    ctx.ReadComponent(properties, "PriceText", PriceText);
}

void BaseOrderItem::OnCloned(const Engine::Scene::CloneMap& map) {
    BaseUIItem::OnCloned(map);
    // The copied pointer refers to the source row's label; the map turns it into the clone's own,
    // so each row writes its own price.
    PriceText = map.Map(PriceText);
}

} // namespace Game::UI
