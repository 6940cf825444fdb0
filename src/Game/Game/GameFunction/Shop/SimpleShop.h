// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's market: a weekly cycle in which every open order completes with probability one
// half (the player is paid for their own), then six new orders of other traders go on sale:
// three single-queen colonies of random species and three lots of ten boxes of random types.
// Each cycle leaves its plain-text report in TimePassedMessage.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Json/Archive.h"

#include "Engine/Core/Phrase.h"
#include "Game/GameFunction/Shop/BaseShop.h"

namespace Game::GameFunction::Ant {
class AntManager;
}
namespace Game::GameFunction::BreedingBox {
class BreedingBoxManager;
}

namespace Game::GameFunction::Shop {

class SimpleShop final : public BaseShop {
  public:
    SimpleShop() = default;

    static constexpr std::string_view JsonTypeName = "Game.GameFunction.Shop.SimpleShop, Game.Runtime";

    std::int32_t cycleTime() const override { return 7; }
    float completeProbability() const { return 0.5f; }

    void Init() override;
    void InitOrder() override;
    void GenOrder() override;
    void CompleteOrder() override;

    std::string GetCompleteOrderMessage(const OrderBase& order);
    // The same line as a phrase (the name a key to look up, the price a value).
    Engine::Core::Phrase GetCompleteOrderPhrase(const OrderBase& order);

    // The two constants are written for the record and never read back.
    void Describe(Engine::Json::Archive& a) override {
        BaseShop::Describe(a);
        a.ReadOnly("cycleTime", cycleTime());
        a.ReadOnly("completeProbability", completeProbability());
    }

  private:
    Ant::AntManager* Ants();
    BreedingBox::BreedingBoxManager* Boxes();
    void CompleteFrom(std::vector<OrderPtr>& list, std::string& report, bool settle);
    // A report line, to the text and to the lines.
    void Report(std::string& report, Engine::Core::Phrase line);

    Ant::AntManager* antManager = nullptr;
    BreedingBox::BreedingBoxManager* breedingBoxManager = nullptr;
};

} // namespace Game::GameFunction::Shop
