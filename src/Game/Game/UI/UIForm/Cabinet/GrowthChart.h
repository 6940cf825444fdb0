// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The growth chart of a colony's detail: two panels side by side, the colony in its own box and
// in the best-fitting larger box the warehouse holds, each with the weeks lived so far (solid),
// the next twelve weeks (dashed) of workers, eggs, larvae and pupae, the box's room for workers
// (a red dashed line) and the week the box fills up. Both panels share one scale so they compare
// at a glance. The numbers come from ColonyOutlook; this only lays them out.
#include <string>

#include "Engine/Core/TextKey.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Game/GameFunction/Ant/ColonyOutlook.h"

namespace Engine::Scene {
class GameObject;
}

namespace Game::UI {

class GrowthChart {
  public:
    // The player's texts of the chart, in one place (the names as keys, the rest in the player's language).
    static constexpr const char* WorkersName = Engine::Core::TextKey("工蚁");
    static constexpr const char* EggsName = Engine::Core::TextKey("卵");
    static constexpr const char* LarvaeName = Engine::Core::TextKey("幼虫");
    static constexpr const char* PupaeName = Engine::Core::TextKey("茧");
    static constexpr const char* DashedIsProjection = Engine::Core::TextKey("虚线为之后12周的预测");
    static constexpr const char* NoLargerBox = Engine::Core::TextKey("仓库里没有更大的养殖箱");
    static constexpr const char* LargerBoxTitle = Engine::Core::TextKey("换到更大的养殖箱");
    static constexpr const char* NowMark = Engine::Core::TextKey("现在");
    static std::string CurrentTitle(const std::string& box) {
        return Engine::Framework::Language::Tr("现在的{0}", {box});
    }
    static std::string LargerTitle(const std::string& box) {
        return Engine::Framework::Language::Tr("换到{0}", {box});
    }
    static std::string WeeksAgo(int weeks) {
        return Engine::Framework::Language::Tr("{0}周前", {std::to_string(weeks)});
    }
    static std::string WeeksAhead(int weeks) {
        return Engine::Framework::Language::Tr("{0}周后", {std::to_string(weeks)});
    }
    // When the box fills: the first projected week whose workers reach its room, if any.
    static std::string Crowding(const GameFunction::Ant::BoxOutlook& box);

    // How many weeks back the chart reaches at most.
    static constexpr int PastWeeks = 12;

    // Builds the chart into `area`, an empty UI object of 820 x 400 canvas units.
    static void Build(Engine::Scene::GameObject& area, const GameFunction::Ant::ColonyOutlookData& data);
};

} // namespace Game::UI
