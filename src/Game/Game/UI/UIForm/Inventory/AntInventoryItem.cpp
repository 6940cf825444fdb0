// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Inventory/AntInventoryItem.h"

#include "Engine/Core/Log.h"
#include "Engine/Event/EventService.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/ListingAntEventArgs.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseCabinetUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {

using Engine::Framework::Language::Number;
using Engine::Framework::Language::Tr;

using Extension::UIExtension;

// Shows one colony in a warehouse row and turns its two buttons into actions. SetInfo copies the
// colony into the row, and both buttons work from that copy: placing hands a shared placement
// record to the cabinet chooser, while listing asks for confirmation and then fires an event. The
// row itself removes nothing, neither from the warehouse nor from the list. SetInfo may run many
// times on the same row, so it replaces the button listeners and the placement record each time.
void AntInventoryItem::SetInfo(const GameFunction::Ant::AntInfo& colony) {
    info = colony;
    if (NameText) NameText->SetText(ColonyLookup::SpeciesName(info.TypeId));
    SetDescription(ColonyLookup::QueensAndWorkers(info));
    if (FunctionButton) {
        FunctionButton->onClick.RemoveAllListeners();
        FunctionButton->onClick.AddListener([this] { OpenFunction(); });
    }
    if (ListingButton) {
        ListingButton->onClick.RemoveAllListeners();
        ListingButton->onClick.AddListener([this] { Listing(); });
    }
    placeAntInfo = std::make_shared<PlaceAntInfo>();
    placeAntInfo->AntInfo = info;
}

void AntInventoryItem::OpenFunction() {
    Place();
}

void AntInventoryItem::Place() {
    // The dialog gets the shared record made by the last SetInfo, not a copy of the colony.
    // SetInfo makes a new record instead of rewriting the old one, so a holder of the earlier
    // pointer keeps its colony.
    if (auto* ui = Base::GameEntry::UI)
        UIExtension::OpenUIForm<PlaceAntChooseCabinetUIForm>(*ui, placeAntInfo, "Dialog");
}

void AntInventoryItem::Listing() {
    auto* ui = Base::GameEntry::UI;
    if (!ui) return;
    auto* functions = Base::GameEntry::Function;
    auto* ants = functions ? functions->GetFunction<GameFunction::Ant::AntManager>() : nullptr;
    // Only for the dialog text, which shows 0 without an ant manager; the event carries the colony
    // and no price.
    const std::int32_t price = ants ? ants->GetPrice(info) : 0;
    const std::string content =
        Tr("商品价值{0},上架该道具后，该道具会从仓库中移除，如果需要下架商品，请在商店中进行下架",
           {Number(price)});
    // The colony is the one shown when the dialog opened: a pooled row may show another by the press.
    UIExtension::OpenConfirmDialogUIForm(*ui, Tr("上架"), content, [sender = this, colony = info] {
        if (auto* events = Base::GameEntry::Event)
            events->Fire(sender, Game::Event::ListingAntEventArgs::Creat(colony));
        Engine::Log::Info("上架成功");
    });
}

void AntInventoryItem::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    BaseUIItem::Load(properties, ctx);
    ctx.ReadComponent(properties, "FunctionButton", FunctionButton);
    ctx.ReadComponent(properties, "ListingButton", ListingButton);
}

void AntInventoryItem::OnCloned(const Engine::Scene::CloneMap& map) {
    BaseUIItem::OnCloned(map);
    // The clone must use the buttons of its own hierarchy, not those of the row it was copied
    // from.
    FunctionButton = map.Map(FunctionButton);
    ListingButton = map.Map(ListingButton);
    // The shared pointer would otherwise leave both rows with one placement record; the clone has
    // none until its own SetInfo.
    placeAntInfo.reset();
}

} // namespace Game::UI
