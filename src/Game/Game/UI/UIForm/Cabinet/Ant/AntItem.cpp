// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Cabinet/Ant/AntItem.h"

#include "Engine/Event/EventService.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/PackAntEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"
#include "Game/UI/UIForm/Cabinet/GrowthChart.h"
#include "Game/UI/UIForm/Cabinet/ReplaceAntBoxUIForm.h"
#include "Game/UI/UIForm/DialogInfo.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {

using Engine::Framework::Language::Tr;

using Extension::UIExtension;

// Shows one colony as a row and turns its buttons into dialogs, a box-changing form and events.
// SetInfo stores a copy of the colony, and later actions use that copy's cabinet index and serial
// number to find the live one. Storing and packing do not touch the cabinet here: once confirmed,
// they fire an event for others to handle. Load and OnCloned fill the button pointers, which Start
// then wires.
void AntItem::Start() {
    BaseUIItem::Start();
    const std::pair<Engine::UI::Button*, void (AntItem::*)()> actions[] = {
        {ReplaceBoxButton, &AntItem::ReplaceBox},
        {StrageButton, &AntItem::Storage},
        {PackButton, &AntItem::Pack}};
    for (auto [button, action] : actions) {
        if (!button) continue;
        // Clearing first keeps one press from acting twice if the button already has a listener.
        // It also drops listeners added elsewhere, so others must be added after Start.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, action = action] { (this->*action)(); });
    }
}

void AntItem::SetInfo(const GameFunction::Ant::Ant& colony) {
    // The whole colony is copied, including the cabinet index and serial number that LiveOr needs.
    // The texts below are set once and change only at the next SetInfo.
    ant = colony;
    if (NameText) NameText->SetText(ColonyLookup::SpeciesName(ant.Info.TypeId));
    SetDescription(ColonyLookup::QueensAndWorkers(ant.Info));
}

namespace {

// The colony that `copy` was taken from, as it stands now; the copy once it has left its cabinet.
const GameFunction::Ant::Ant& LiveOr(const GameFunction::Ant::Ant& copy) {
    // Both numbers are needed for the search. The result may refer into the cabinet's own list, so
    // use it at once and do not keep it across a change to that list. In the other case it refers
    // to the argument, which must therefore not be a temporary.
    const GameFunction::Ant::Ant* live = ColonyLookup::FindColony(copy.CabinetIndex, copy.SerialId());
    return live ? *live : copy;
}

} // namespace

const GameFunction::Ant::Ant& AntItem::Current() const {
    return LiveOr(ant);
}

void AntItem::OpenDetail() {
    auto* ui = Base::GameEntry::UI;
    if (!ui) return;
    // The counts come from the live colony, so they can be newer than the row's text.
    const GameFunction::Ant::AntInfo& info = Current().Info;
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    DialogInfo dialog;
    dialog.Mode = 1;
    dialog.Title = Tr("{0}详细信息", {n(info.TypeId)});
    dialog.ConfirmText = Tr("确认");
    // The total is summed wide: two counts near the int32 limit must not wrap into a negative total.
    dialog.ContentText =
        Tr("总数{0}\n蚁后{1}\n卵{2}\n幼虫{3}\n茧{4}\n工{5}",
           {n(std::int64_t{info.QueenNumber} + info.WorkerNumber), n(info.QueenNumber), n(info.EggNumber),
            n(info.LarvaNumber), n(info.CocoonNumber), n(info.WorkerNumber)});
    // A colony without an outlook gets the dialog without a chart. The data is moved into the
    // callback, which therefore does not depend on this row or the colony when it builds the
    // chart.
    if (auto outlook = ColonyLookup::Outlook(Current()))
        dialog.Extra = [data = std::move(*outlook)](Engine::Scene::GameObject& area) {
            GrowthChart::Build(area, data);
        };
    UIExtension::OpenDialogUIForm(*ui, dialog);
}

void AntItem::ReplaceBox() {
    // The form gets the colony as it stands at the press, so it starts from the box in use now and
    // not the one in the row's copy.
    if (auto* ui = Base::GameEntry::UI)
        UIExtension::OpenUIForm<ReplaceAntBoxUIForm>(*ui, Current(), "Dialog");
}

void AntItem::Storage() {
    auto* ui = Base::GameEntry::UI;
    if (!ui) return;
    // The confirmation reads the colony at the press, from the cabinet, not from the row: a row
    // is pooled and may show another colony by then.
    UIExtension::OpenConfirmDialogUIForm(
        *ui, Tr("收纳"), Tr("收纳后，蚂蚁和养殖箱都会存放到仓库中"), [sender = this, copy = ant] {
            // This runs on confirming, not on opening the dialog. The captured copy fixes which
            // colony is meant, while the lookup supplies its present state. If it has left its
            // cabinet meanwhile, the event carries the numbers from the copy.
            const GameFunction::Ant::Ant& colony = LiveOr(copy);
            if (auto* events = Base::GameEntry::Event)
                events->Fire(sender, Game::Event::StorageAntEventArgs::Creat(colony.CabinetIndex,
                                                                             colony.Info.SerialId));
        });
}

void AntItem::Pack() {
    auto* ui = Base::GameEntry::UI;
    if (!ui) return;
    UIExtension::OpenConfirmDialogUIForm(
        *ui, Tr("打包"), Tr("打包后蚂蚁自动上架商店，其中的收纳箱会返回到仓库中"),
        [sender = this, copy = ant] {
            // Looked up again on confirming: if the colony's box changed from type 1 to type 2
            // while the dialog was open, the event names type 2.
            const GameFunction::Ant::Ant& colony = LiveOr(copy);
            if (auto* events = Base::GameEntry::Event)
                events->Fire(sender, Game::Event::PackAntEventArgs::Creat(colony.Info, colony.CabinetIndex,
                                                                          colony.BreedingBoxTypeId));
        });
}

void AntItem::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    BaseUIItem::Load(properties, ctx);
    // The table holds the addresses of the fields, so the loop writes the buttons straight into
    // this row.
    const std::pair<const char*, Engine::UI::Button**> buttons[] = {{"ReplaceBoxButton", &ReplaceBoxButton},
                                                                    {"StrageButton", &StrageButton},
                                                                    {"PackButton", &PackButton}};
    for (auto [key, field] : buttons)
        ctx.ReadComponent(properties, key, *field);
}

void AntItem::OnCloned(const Engine::Scene::CloneMap& map) {
    BaseUIItem::OnCloned(map);
    // The fields still hold the source row's buttons until they are mapped. Each new button field
    // needs a line here as well as in Load.
    ReplaceBoxButton = map.Map(ReplaceBoxButton);
    StrageButton = map.Map(StrageButton);
    PackButton = map.Map(PackButton);
}

} // namespace Game::UI
