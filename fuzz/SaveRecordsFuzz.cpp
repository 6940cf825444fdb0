// SPDX-License-Identifier: GPL-3.0-or-later
// The eight save records: a text the store hands back is read as its record, written, and read
// again. Reading must never crash, and what was written must read back. A written text is not
// always the text read in: a member at its type's zero is left out, and one whose record starts it
// elsewhere (MaxTime 3) then reads back as that start, as the save format has it. So the property
// is that writing settles: the second written text reads back to itself.
// The first byte of the input picks the record ('0' to '7' in the seeds).
#include "Common/Utils/Runtime/Extension/Json/JsonHelper.h"
#include "FuzzInput.h"
#include "Game/GameFunction/Ant/AntManagerData.h"
#include "Game/GameFunction/Avatar/AvatarManagerData.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManagerData.h"
#include "Game/GameFunction/Cabinet/CabinetManagerData.h"
#include "Game/GameFunction/Collect/CollectManagerData.h"
#include "Game/GameFunction/Food/FoodManagerData.h"
#include "Game/GameFunction/Inventory/InventoryManagerData.h"
#include "Game/GameFunction/Shop/ShopManagerData.h"

namespace {

using Common::Utils::JsonHelper;

template <class T> void RoundTrip(std::string_view text) {
    auto record = JsonHelper::ToObject<T>(text);
    if (!record) return;
    const std::string first = JsonHelper::ToJson(*record);
    auto again = JsonHelper::ToObject<T>(first);
    Fuzz::Require(again != nullptr, "a written record reads back");
    const std::string second = JsonHelper::ToJson(*again);
    auto third = JsonHelper::ToObject<T>(second);
    Fuzz::Require(third != nullptr, "a written record reads back");
    Fuzz::Require(JsonHelper::ToJson(*third) == second, "writing a record settles");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = Fuzz::Text(data + 1, size - 1);
    using namespace Game::GameFunction;
    switch (data[0] % 8) {
    case 0:
        RoundTrip<Shop::ShopManagerData>(text);
        break;
    case 1:
        RoundTrip<Inventory::InventoryManagerData>(text);
        break;
    case 2:
        RoundTrip<Food::FoodManagerData>(text);
        break;
    case 3:
        RoundTrip<Collect::CollectManagerData>(text);
        break;
    case 4:
        RoundTrip<Cabinet::CabinetManagerData>(text);
        break;
    case 5:
        RoundTrip<BreedingBox::BreedingBoxManagerData>(text);
        break;
    case 6:
        RoundTrip<Avatar::AvatarManagerData>(text);
        break;
    case 7:
        RoundTrip<Ant::AntManagerData>(text);
        break;
    }
    return 0;
}
