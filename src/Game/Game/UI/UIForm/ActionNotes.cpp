// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/ActionNotes.h"

#include <algorithm>
#include <type_traits>

#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/ListingAntEventArgs.h"
#include "Game/Event/Ant/PackAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/Event/BreedingBox/ListingBreedingBoxEventArgs.h"
#include "Game/Event/Shop/BuyAntOrderEventArgs.h"
#include "Game/Event/Shop/BuyBreedingBoxOrderEventArgs.h"
#include "Game/Event/Shop/DownAntOrderEventArgs.h"
#include "Game/Event/Shop/DownBreedingBoxOrderEventArgs.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/Cabinet/Cabinet.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/GameFunction/Shop/BaseShop.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"
#include "Game/GameFunction/Shop/ShopManager.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"

namespace Game::UI {
namespace {

namespace Shop = GameFunction::Shop;

// Shows a short note after a player's action, but only if the action really changed something.
// Each watched event is handled twice: Before measures the state and stores it under the address
// of the event's arguments, and After measures again and lets Note compare the two. An unchanged
// count means the action was refused, and no text is made. SubscribeBefore and SubscribeAfter must
// therefore stand on either side of the handlers that carry the actions out. The finished text
// goes to one shared function, set through SetShower.
ActionNotes::Shower& TheShower() {
    static ActionNotes::Shower shower;
    return shower;
}

// Null when the function manager is missing as well as when it has no such function, so callers
// need a single check.
template <class T> T* FunctionOf() {
    auto* functions = Base::GameEntry::Function;
    return functions ? functions->FindFunction<T>() : nullptr;
}

// A cabinet that cannot be found counts as 0, the same as an empty one.
std::int64_t ColoniesIn(std::int32_t cabinetIndex) {
    const GameFunction::Cabinet::Cabinet* cabinet = ColonyLookup::FindCabinet(cabinetIndex);
    return cabinet ? static_cast<std::int64_t>(cabinet->Ants.size()) : 0;
}

// How many times the order object is listed among the market's own (player's) or other orders.
std::int64_t Listed(const void* order, bool mine) {
    auto* market = FunctionOf<Shop::ShopManager>();
    const Shop::BaseShop* shop = market ? market->shop() : nullptr;
    if (!shop || !order) return 0;
    const auto& list = mine ? shop->MyOrders : shop->OtherOrders;
    // Orders are compared by address, so two orders with the same contents are still told apart.
    return std::count_if(list.begin(), list.end(),
                         [order](const Shop::OrderPtr& o) { return o.get() == order; });
}

std::string Species(const GameFunction::Ant::AntInfo& info) {
    return ColonyLookup::SpeciesName(info.TypeId);
}

} // namespace

void ActionNotes::SetShower(Shower shower) {
    TheShower() = std::move(shower);
}

void ActionNotes::Show(const std::string& text) {
    // Until a shower is set, notes are dropped silently.
    if (TheShower()) TheShower()(text);
}

// The one list of watched events, shared by subscribing and unsubscribing so that the two cannot
// drift apart. type_identity passes the event's type as a value without building any event
// arguments. A new event needs a line here and its own pair of Measure and Note.
template <class F> void ActionNotes::ForEachEvent(F&& f) {
    f(std::type_identity<Event::PlaceAntEventArgs>{});
    f(std::type_identity<Event::StorageAntEventArgs>{});
    f(std::type_identity<Event::PackAntEventArgs>{});
    f(std::type_identity<Event::ListingAntEventArgs>{});
    f(std::type_identity<Event::ListingBreedingBoxEventArgs>{});
    f(std::type_identity<Event::BuyAntOrderEventArgs>{});
    f(std::type_identity<Event::BuyBreedingBoxOrderEventArgs>{});
    f(std::type_identity<Event::DownAntOrderEventArgs>{});
    f(std::type_identity<Event::DownBreedingBoxOrderEventArgs>{});
}

// To be called before the game functions subscribe, so that Measure sees the state ahead of the
// action. The flag prevents a double subscription; with no event service it stays false, and a
// later call can still succeed.
void ActionNotes::SubscribeBefore() {
    auto* events = Base::GameEntry::Event;
    if (!events || m_before) return;
    ForEachEvent([&]<class E>(std::type_identity<E>) { events->Subscribe(this, &ActionNotes::Before<E>); });
    m_before = true;
}

// The counterpart for the time after the game functions have subscribed, so that Measure sees what
// they changed.
void ActionNotes::SubscribeAfter() {
    auto* events = Base::GameEntry::Event;
    if (!events || m_after) return;
    ForEachEvent([&]<class E>(std::type_identity<E>) { events->Subscribe(this, &ActionNotes::After<E>); });
    m_after = true;
}

// Removes just the halves that were subscribed, so it can be called after a partial start or twice
// in a row.
void ActionNotes::Unsubscribe() {
    auto* events = Base::GameEntry::Event;
    if (events && m_before)
        ForEachEvent(
            [&]<class E>(std::type_identity<E>) { events->Unsubscribe(this, &ActionNotes::Before<E>); });
    if (events && m_after)
        ForEachEvent(
            [&]<class E>(std::type_identity<E>) { events->Unsubscribe(this, &ActionNotes::After<E>); });
    m_before = m_after = false;
    // Entries left here hold addresses of events whose After will no longer come.
    m_pending.clear();
}

// The address serves as the key because both handlers receive the same arguments object. A list is
// used so that an action raised while another is being handled keeps its own entry.
template <class E> void ActionNotes::Before(Engine::Event::Sender, E& e) {
    m_pending.emplace_back(&e, Measure(e));
}

// Without its "before" (subscribed late) an action gets no note rather than a guessed one.
template <class E> void ActionNotes::After(Engine::Event::Sender, E& e) {
    auto it = std::find_if(m_pending.begin(), m_pending.end(), [&](const auto& p) { return p.first == &e; });
    if (it == m_pending.end()) return;
    // The snapshot is moved out and its entry erased before Note and Show run. An entry left
    // behind could be matched by a later event whose arguments happen to lie at the same address.
    const Snapshot before = std::move(it->second);
    m_pending.erase(it);
    if (std::optional<std::string> note = Note(e, before, Measure(e))) Show(*note);
}

// --- what each action changes ------------------------------------------------------------------

ActionNotes::Snapshot ActionNotes::Measure(const Event::PlaceAntEventArgs& e) {
    return {ColoniesIn(e.CabinetIndex), std::nullopt};
}
std::optional<std::string> ActionNotes::Note(const Event::PlaceAntEventArgs& e, const Snapshot& b,
                                             const Snapshot& a) {
    // Placing must raise the count: 2 colonies before and 3 after give a note, while a refused
    // placement stays at 2 and gives none.
    if (!e.Info || a.count <= b.count) return std::nullopt;
    return Placed(Species(*e.Info), e.CabinetIndex, ColonyLookup::BoxName(e.BreedingBoxTypeId));
}

ActionNotes::Snapshot ActionNotes::Measure(const Event::StorageAntEventArgs& e) {
    const GameFunction::Ant::Ant* colony = ColonyLookup::FindColony(e.CabinetIndex, e.SerialId);
    // The colony is copied, not pointed to, because storing it takes it out of the cabinet and
    // Note still needs its species and box.
    return {ColoniesIn(e.CabinetIndex), colony ? std::optional(*colony) : std::nullopt};
}
std::optional<std::string> ActionNotes::Note(const Event::StorageAntEventArgs&, const Snapshot& b,
                                             const Snapshot& a) {
    // The text is built from the earlier snapshot alone; the later one only proves that the
    // cabinet lost a colony.
    if (!b.colony || a.count >= b.count) return std::nullopt;
    return Stored(Species(b.colony->Info), ColonyLookup::BoxName(b.colony->BreedingBoxTypeId));
}

ActionNotes::Snapshot ActionNotes::Measure(const Event::PackAntEventArgs& e) {
    // The event carries the colony's info, so its serial id is used to find the full entry, which
    // also knows the box type.
    const GameFunction::Ant::Ant* colony =
        e.Info ? ColonyLookup::FindColony(e.CabinetIndex, e.Info->SerialId) : nullptr;
    return {ColoniesIn(e.CabinetIndex), colony ? std::optional(*colony) : std::nullopt};
}
std::optional<std::string> ActionNotes::Note(const Event::PackAntEventArgs&, const Snapshot& b,
                                             const Snapshot& a) {
    if (!b.colony || a.count >= b.count) return std::nullopt;
    auto* ants = FunctionOf<GameFunction::Ant::AntManager>();
    // The price is worked out from the copy taken beforehand, and is 0 when there is no ant
    // manager.
    return Packed(Species(b.colony->Info), ants ? ants->GetPrice(b.colony->Info) : 0,
                  ColonyLookup::BoxName(b.colony->BreedingBoxTypeId));
}

ActionNotes::Snapshot ActionNotes::Measure(const Event::ListingAntEventArgs& e) {
    auto* warehouse = FunctionOf<GameFunction::Inventory::InventoryManager>();
    // Both measurements come out alike in this case, so Note finds no drop and stays silent.
    if (!e.Info || !warehouse || !warehouse->Data) return {};
    const auto* colonies = warehouse->Data->AntMap.Find(e.Info->TypeId);
    // Counts the colonies equal to the listed one, not all of the species: with 3 equal entries,
    // listing one gives 3 and then 2. A species without an entry in the map counts as 0.
    return {colonies ? std::count(colonies->begin(), colonies->end(), *e.Info) : 0, std::nullopt};
}
std::optional<std::string> ActionNotes::Note(const Event::ListingAntEventArgs& e, const Snapshot& b,
                                             const Snapshot& a) {
    if (!e.Info || a.count >= b.count) return std::nullopt;
    auto* ants = FunctionOf<GameFunction::Ant::AntManager>();
    return ListedColony(Species(*e.Info), ants ? ants->GetPrice(*e.Info) : 0);
}

ActionNotes::Snapshot ActionNotes::Measure(const Event::ListingBreedingBoxEventArgs& e) {
    auto* warehouse = FunctionOf<GameFunction::Inventory::InventoryManager>();
    return {warehouse && warehouse->Data ? warehouse->BreedingBoxCount(e.TypeId) : 0, std::nullopt};
}
std::optional<std::string> ActionNotes::Note(const Event::ListingBreedingBoxEventArgs& e, const Snapshot& b,
                                             const Snapshot& a) {
    if (a.count >= b.count) return std::nullopt;
    auto* boxes = FunctionOf<GameFunction::BreedingBox::BreedingBoxManager>();
    // The price is asked for only when the box type is known; otherwise the note gets 0.
    const bool known = boxes && boxes->GetBreedingBoxInfo(e.TypeId);
    // The number of boxes is the drop in stock, not a figure from the event: 5 before and 3 after
    // are noted as 2.
    return ListedBoxes(static_cast<std::int32_t>(b.count - a.count), ColonyLookup::BoxName(e.TypeId),
                       known ? boxes->GetPrice(e.TypeId) : 0);
}

ActionNotes::Snapshot ActionNotes::Measure(const Event::BuyAntOrderEventArgs& e) {
    // A purchase takes the order off the list of other sellers, so the count goes from 1 to 0; a
    // refused one leaves it at 1.
    return {Listed(e.Order.get(), false), std::nullopt};
}
std::optional<std::string> ActionNotes::Note(const Event::BuyAntOrderEventArgs& e, const Snapshot& b,
                                             const Snapshot& a) {
    if (!e.Order || a.count >= b.count) return std::nullopt;
    // The event's own pointer still reaches the order after it has left the market's list.
    return Bought(Species(e.Order->Info), e.Order->Price);
}

ActionNotes::Snapshot ActionNotes::Measure(const Event::BuyBreedingBoxOrderEventArgs& e) {
    return {Listed(e.Order.get(), false), std::nullopt};
}
std::optional<std::string> ActionNotes::Note(const Event::BuyBreedingBoxOrderEventArgs& e, const Snapshot& b,
                                             const Snapshot& a) {
    if (!e.Order || a.count >= b.count) return std::nullopt;
    // Boxes are sold as a lot, so the note names the number in the order together with the price
    // of the order.
    return Bought(Boxes(e.Order->Number, ColonyLookup::BoxName(e.Order->BreedingBoxTypeId)), e.Order->Price);
}

ActionNotes::Snapshot ActionNotes::Measure(const Event::DownAntOrderEventArgs& e) {
    // Here the player's own orders are searched, since withdrawing removes an order from that
    // list.
    return {Listed(e.Order.get(), true), std::nullopt};
}
std::optional<std::string> ActionNotes::Note(const Event::DownAntOrderEventArgs& e, const Snapshot& b,
                                             const Snapshot& a) {
    if (!e.Order || a.count >= b.count) return std::nullopt;
    return Withdrawn(Species(e.Order->Info));
}

ActionNotes::Snapshot ActionNotes::Measure(const Event::DownBreedingBoxOrderEventArgs& e) {
    return {Listed(e.Order.get(), true), std::nullopt};
}
std::optional<std::string> ActionNotes::Note(const Event::DownBreedingBoxOrderEventArgs& e, const Snapshot& b,
                                             const Snapshot& a) {
    if (!e.Order || a.count >= b.count) return std::nullopt;
    // The quantity comes from the order itself; the counts only tell whether it was still listed.
    return Withdrawn(Boxes(e.Order->Number, ColonyLookup::BoxName(e.Order->BreedingBoxTypeId)));
}

} // namespace Game::UI
