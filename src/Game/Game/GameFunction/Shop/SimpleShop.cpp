// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Shop/SimpleShop.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/TextKey.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace Game::GameFunction::Shop {

namespace {

// Carries out the market's trading: InitOrder stocks a new market, CompleteOrder draws which open
// orders sell, and GenOrder lists fresh ones. Names come from the colony and box catalogues,
// reached through cached pointers. Both cycle steps build a report through Report, which writes
// every line to the text and to TimePassedLines, so the two stay in step. Sales and box types are
// drawn from the one shared generator, so adding or moving a draw changes the results that follow
// it.
constexpr std::int32_t NewOrdersPerKind = 3;
constexpr std::int32_t BoxesPerLot = 10;

} // namespace

void SimpleShop::Init() {
    // Looks both catalogues up afresh, replacing any pointer that Ants() or Boxes() cached
    // earlier.
    antManager = Base::GameEntry::Function->GetFunction<Ant::AntManager>();
    breedingBoxManager = Base::GameEntry::Function->GetFunction<BreedingBox::BreedingBoxManager>();
}

// A cycle forced before Init still finds the catalogues.
Ant::AntManager* SimpleShop::Ants() {
    if (antManager == nullptr) antManager = Base::GameEntry::Function->GetFunction<Ant::AntManager>();
    return antManager;
}

BreedingBox::BreedingBoxManager* SimpleShop::Boxes() {
    if (breedingBoxManager == nullptr) {
        breedingBoxManager = Base::GameEntry::Function->GetFunction<BreedingBox::BreedingBoxManager>();
    }
    return breedingBoxManager;
}

// The box order is numbered before listing and, having received 0, numbered again when listed;
// the colony record takes the next number from the shop's counter, not the colony counter.
void SimpleShop::InitOrder() {
    auto box = BreedingBoxOrder::Creat(1, BoxesPerLot);
    box->SerialId = GenSerialId();
    UpOrder(box);

    Ant::AntInfo info{};
    info.TypeId = 1;
    info.QueenNumber = 1;
    info.SerialId = GenSerialId();
    // Creat copies the record and prices it, so the fields must be filled in before this call.
    UpOrder(AntOrder::Creat(info));
}

void SimpleShop::GenOrder() {
    std::string report;
    Report(report, {Engine::Core::TextKey("新上架商品")});
    for (std::int32_t i = 0; i < NewOrdersPerKind; ++i) {
        const Ant::AntInfo info = Ants()->GenRandomAntInfo();
        auto order = AntOrder::Creat(info);
        // A species missing from the catalogue gives an empty name in the report; the order is
        // listed all the same.
        const auto* race = Ants()->GetRaceInfo(info.TypeId);
        Report(report, {"{0}", {{race ? race->Name : std::string(), true}}});
        UpOrder(order);
    }
    for (std::int32_t i = 0; i < NewOrdersPerKind; ++i) {
        // The draw is used directly as the type id, so it relies on ids running from 0 without
        // gaps: 4 catalogue entries give 0 to 3.
        const std::int32_t type = Engine::Random::Shared().NextBelow(
            static_cast<std::int32_t>(Boxes()->BreedingBoxInfoMap.Count()));
        auto order = BreedingBoxOrder::Creat(type, BoxesPerLot);
        order->SerialId = GenSerialId();
        const auto* box = Boxes()->GetBreedingBoxInfo(type);
        Report(report, {"{0}", {{box ? box->Name : std::string(), true}}});
        UpOrder(order);
    }
    // Appended, not assigned, so text already left by CompleteOrder in the same cycle stays in
    // front.
    TimePassedMessage += report;
}

// Every open order draws exactly one fraction, in list order. One pass keeps the unsold orders
// in their order and takes out the sold ones, so a week grows linearly with the market.
void SimpleShop::CompleteFrom(std::vector<OrderPtr>& list, std::string& report, bool settle) {
    std::vector<OrderPtr> open;
    // From here list holds only the orders kept so far; a sold order is no longer in it when
    // CloseOrder runs.
    open.swap(list);
    list.reserve(open.size());
    for (OrderPtr& order : open) {
        // Empty entries are dropped without using up a draw.
        if (!order) continue;
        // A draw of 0.5 or more keeps the order open; 0.49 sells it.
        if (Engine::Random::Shared().NextDouble() >= completeProbability()) {
            list.push_back(std::move(order));
            continue;
        }
        // Only the player's orders are settled. The order is still owned by open, so its price can
        // be read for the report after closing.
        if (settle) CloseOrder(order);
        Report(report, GetCompleteOrderPhrase(*order));
    }
}

void SimpleShop::CompleteOrder() {
    std::string report;
    Report(report, {Engine::Core::TextKey("商店中已成交商品")});
    // Other traders' orders draw before the player's. Both headings are written even when nothing
    // sold.
    CompleteFrom(OtherOrders, report, false);
    Report(report, {Engine::Core::TextKey("我成交的订单")});
    CompleteFrom(MyOrders, report, true);
    TimePassedMessage += report;
}

void SimpleShop::Report(std::string& report, Engine::Core::Phrase line) {
    // The text is taken before the phrase is moved into the lines.
    report += line.Source();
    report += '\n';
    TimePassedLines.push_back(std::move(line));
}

std::string SimpleShop::GetCompleteOrderMessage(const OrderBase& order) {
    return GetCompleteOrderPhrase(order).Source();
}

Engine::Core::Phrase SimpleShop::GetCompleteOrderPhrase(const OrderBase& order) {
    // Stays empty when the catalogue has no such entry, and the line is still produced.
    std::string name;
    if (const auto* ant = dynamic_cast<const AntOrder*>(&order)) {
        if (const auto* race = Ants()->GetRaceInfo(ant->Info.TypeId)) name = race->Name;
    } else if (const auto* box = dynamic_cast<const BreedingBoxOrder*>(&order)) {
        if (const auto* info = Boxes()->GetBreedingBoxInfo(box->BreedingBoxTypeId)) name = info->Name;
    }
    if (!order.OwnerIsPlayer) return {"{0}", {{name, true}}};
    // A player's colony named X sold at 120 reads "卖出X，获得120金币"; another trader's shows just the
    // name.
    return {Engine::Core::TextKey("卖出{0}，获得{1}金币"), {{name, true}, {std::to_string(order.Price)}}};
}

} // namespace Game::GameFunction::Shop
