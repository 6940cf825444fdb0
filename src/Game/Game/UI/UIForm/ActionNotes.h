// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// After the player places, stores, packs, buys, withdraws or lists, a short note on the screen
// says what happened (the cabinet a colony went to, the price it was listed at). The notes watch
// the action events around the rules that handle them: one handler runs before the game functions'
// (subscribed before they are initialised) and notes what stands now, one after them sees what
// changed. An action the rules refused changes nothing and gets no note (the refusal has its own
// notice). The notes go to where the application shows them (SetShower; nowhere without one).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Event/EventService.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Game/GameFunction/Ant/Ant.h"

namespace Game::Event {
class PlaceAntEventArgs;
class StorageAntEventArgs;
class PackAntEventArgs;
class ListingAntEventArgs;
class ListingBreedingBoxEventArgs;
class BuyAntOrderEventArgs;
class BuyBreedingBoxOrderEventArgs;
class DownAntOrderEventArgs;
class DownBreedingBoxOrderEventArgs;
} // namespace Game::Event

namespace Game::UI {

class ActionNotes {
  public:
    using Shower = std::function<void(const std::string&)>;
    static void SetShower(Shower shower);
    static void Show(const std::string& text);

    // The notes' texts, in one place, in the player's language (the names given already are).
    static std::string Placed(const std::string& species, std::int32_t cabinet, const std::string& box) {
        return Engine::Framework::Language::Tr("{0}已放入柜子{1}的{2}",
                                               {species, std::to_string(cabinet), box});
    }
    static std::string Stored(const std::string& species, const std::string& box) {
        return Engine::Framework::Language::Tr("{0}和{1}已收纳到仓库", {species, box});
    }
    static std::string Packed(const std::string& species, std::int32_t price, const std::string& box) {
        return Engine::Framework::Language::Tr("{0}已打包上架,标价{1}金币;{2}回到仓库",
                                               {species, Engine::Framework::Language::Number(price), box});
    }
    static std::string ListedColony(const std::string& species, std::int32_t price) {
        return Engine::Framework::Language::Tr("{0}已上架,标价{1}金币",
                                               {species, Engine::Framework::Language::Number(price)});
    }
    static std::string ListedBoxes(std::int32_t number, const std::string& box, std::int32_t unitPrice) {
        return Engine::Framework::Language::Tr("{0}个{1}已上架,每个{2}金币",
                                               {Engine::Framework::Language::Number(number), box,
                                                Engine::Framework::Language::Number(unitPrice)});
    }
    static std::string Bought(const std::string& what, std::int32_t price) {
        return Engine::Framework::Language::Tr("已花{0}金币买下{1},放进仓库",
                                               {Engine::Framework::Language::Number(price), what});
    }
    static std::string Withdrawn(const std::string& what) {
        return Engine::Framework::Language::Tr("{0}已下架,回到仓库", {what});
    }
    static std::string Boxes(std::int32_t number, const std::string& box) {
        return Engine::Framework::Language::Tr("{0}个{1}",
                                               {Engine::Framework::Language::Number(number), box});
    }

    ActionNotes() = default;
    ActionNotes(const ActionNotes&) = delete;
    ActionNotes& operator=(const ActionNotes&) = delete;
    ~ActionNotes() { Unsubscribe(); }

    // Before the game functions subscribe (their Init), then after.
    void SubscribeBefore();
    void SubscribeAfter();
    void Unsubscribe();

  private:
    struct Snapshot {
        std::int64_t count = 0;
        std::optional<GameFunction::Ant::Ant> colony;
    };
    template <class E> void Before(Engine::Event::Sender, E& e);
    template <class E> void After(Engine::Event::Sender, E& e);

    static Snapshot Measure(const Event::PlaceAntEventArgs& e);
    static Snapshot Measure(const Event::StorageAntEventArgs& e);
    static Snapshot Measure(const Event::PackAntEventArgs& e);
    static Snapshot Measure(const Event::ListingAntEventArgs& e);
    static Snapshot Measure(const Event::ListingBreedingBoxEventArgs& e);
    static Snapshot Measure(const Event::BuyAntOrderEventArgs& e);
    static Snapshot Measure(const Event::BuyBreedingBoxOrderEventArgs& e);
    static Snapshot Measure(const Event::DownAntOrderEventArgs& e);
    static Snapshot Measure(const Event::DownBreedingBoxOrderEventArgs& e);
    static std::optional<std::string> Note(const Event::PlaceAntEventArgs& e, const Snapshot& b,
                                           const Snapshot& a);
    static std::optional<std::string> Note(const Event::StorageAntEventArgs& e, const Snapshot& b,
                                           const Snapshot& a);
    static std::optional<std::string> Note(const Event::PackAntEventArgs& e, const Snapshot& b,
                                           const Snapshot& a);
    static std::optional<std::string> Note(const Event::ListingAntEventArgs& e, const Snapshot& b,
                                           const Snapshot& a);
    static std::optional<std::string> Note(const Event::ListingBreedingBoxEventArgs& e, const Snapshot& b,
                                           const Snapshot& a);
    static std::optional<std::string> Note(const Event::BuyAntOrderEventArgs& e, const Snapshot& b,
                                           const Snapshot& a);
    static std::optional<std::string> Note(const Event::BuyBreedingBoxOrderEventArgs& e, const Snapshot& b,
                                           const Snapshot& a);
    static std::optional<std::string> Note(const Event::DownAntOrderEventArgs& e, const Snapshot& b,
                                           const Snapshot& a);
    static std::optional<std::string> Note(const Event::DownBreedingBoxOrderEventArgs& e, const Snapshot& b,
                                           const Snapshot& a);

    template <class F> void ForEachEvent(F&& f);

    std::vector<std::pair<const void*, Snapshot>> m_pending;
    bool m_before = false;
    bool m_after = false;
};

} // namespace Game::UI
