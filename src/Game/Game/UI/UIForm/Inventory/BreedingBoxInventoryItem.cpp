// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Inventory/BreedingBoxInventoryItem.h"

#include "Common/Utils/Runtime/StringUtility.h"
#include "Engine/Event/EventService.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/BreedingBox/ListingBreedingBoxEventArgs.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {

using Engine::Framework::Language::Tr;

using Extension::UIExtension;

// Shows one box type with its count in a warehouse row and offers boxes of that type for sale.
// SetInfo stores the type and count and rebinds the buttons; pressing the function button leads
// through OpenFunction to Listing, which asks for confirmation and then fires an event. The row
// does not lower its own count: that is left to whoever handles the event. Listeners are cleared
// before they are added, so refilling a row does not make one press act twice.
void BreedingBoxInventoryItem::SetInfo(std::int32_t breedingBoxId, std::int32_t number) {
    if (NameText) NameText->SetText(ColonyLookup::BoxName(breedingBoxId));
    SetDescription(Common::Utils::StringUtility::CountText(number));
    id = breedingBoxId;
    Number = number;
    if (DetailButton) {
        DetailButton->onClick.RemoveAllListeners();
        DetailButton->onClick.AddListener([this] { OpenDetail(); });
    }
    if (FunctionButton) {
        FunctionButton->onClick.RemoveAllListeners();
        FunctionButton->onClick.AddListener([this] { OpenFunction(); });
    }
}

void BreedingBoxInventoryItem::OpenFunction() {
    Listing();
}

void BreedingBoxInventoryItem::Listing() {
    auto* ui = Base::GameEntry::UI;
    if (!ui) return;
    auto* functions = Base::GameEntry::Function;
    auto* boxes =
        functions ? functions->GetFunction<GameFunction::BreedingBox::BreedingBoxManager>() : nullptr;
    // The price of a single box, not of the lot; 0 when there is no box manager.
    const std::int32_t price = boxes ? boxes->GetPrice(id) : 0;
    // The number the warehouse will really take: all it holds when that is fewer than a lot.
    auto* warehouse =
        functions ? functions->GetFunction<GameFunction::Inventory::InventoryManager>() : nullptr;
    // Used only in the dialog text; without a warehouse it falls back to the full lot of 10.
    const std::int32_t listed = warehouse ? warehouse->ListingLot(id) : ListingLot;
    const std::string content =
        Tr("单次会上架{0}个道具,单个商品价值为{1},上架后，会从仓库中移除相应数量的道具，"
           "如果需要下架商品，请在商店中进行下架",
           {Engine::Framework::Language::Number(listed), Engine::Framework::Language::Number(price)});
    // The type id is copied when the dialog opens, because SetInfo may give this row another type
    // before the confirmation.
    UIExtension::OpenConfirmDialogUIForm(*ui, Tr("上架"), content, [sender = this, typeId = id] {
        // The event carries the full lot of 10, whatever number the text showed. A list row
        // holding 4 then comes to 4 - 10 = -6 and is removed.
        if (auto* events = Base::GameEntry::Event)
            events->Fire(sender, Game::Event::ListingBreedingBoxEventArgs::Creat(typeId, ListingLot));
    });
}

void BreedingBoxInventoryItem::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    BaseUIItem::Load(properties, ctx);
    ctx.ReadComponent(properties, "FunctionButton", FunctionButton);
}

void BreedingBoxInventoryItem::OnCloned(const Engine::Scene::CloneMap& map) {
    BaseUIItem::OnCloned(map);
    // Points the clone at its own button; otherwise its SetInfo would rebind the button of the row
    // it was copied from.
    FunctionButton = map.Map(FunctionButton);
}

} // namespace Game::UI
