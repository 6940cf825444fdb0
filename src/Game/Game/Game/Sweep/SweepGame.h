// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection trip's hidden board: prizes (wild colonies) hidden in a square grid, every
// opened cell counting the prizes around it, a fixed number of steps per trip, and a flood
// opening of prize-free regions at no cost.
//
// The board talks to the rest of the game only through queued events: opened cells, found
// prizes, used steps and the end of a trip are announced, and a found prize is awarded when the
// board receives its own prize event one delivery later. It listens from StartGame until
// ClearGame.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/Utils/Runtime/Vectors.h"
#include "Engine/Event/EventService.h"
#include "Game/Game/Sweep/Block.h"
#include "Game/GameFunction/Ant/AntInfo.h"

namespace Game::Event {
class ClickBlockEventArgs;
class GetBlockPrizeEventArgs;
} // namespace Game::Event

namespace Game::Sweep {

class SweepGame {
  public:
    using Position = Common::Utils::Vector2Int;
    // Map[x][y]; the first index is x.
    using Grid = std::vector<std::vector<Block>>;

    SweepGame() = default;
    ~SweepGame();
    SweepGame(const SweepGame&) = delete;
    SweepGame& operator=(const SweepGame&) = delete;

    std::int32_t Step = 0;
    bool IsGameFinish = true;
    const std::int32_t MaxStep = 10;

    void InitGame(std::int32_t size);
    void StartGame(std::int32_t prizeNumber);
    void GenPrize(std::int32_t prizeNumber);
    Position GetRandomPosition(std::int32_t mapSize);

    // Null for a position off the board.
    Block* GetBlock(Position position);
    const Grid& GetAllBlocks() const { return Map; }
    std::vector<Block*> GetNearBlocks(Position pos);

    void ClickBlock(Position pos);
    void OnClickBlock(Engine::Event::Sender sender, Event::ClickBlockEventArgs& e);
    void SetBlockOpen(Block& block);
    void OpenNotHavePriceBlock(Position pos);
    void GetBlockPrize(std::int32_t prizeId);
    void OnGetBlockPrize(Engine::Event::Sender sender, Event::GetBlockPrizeEventArgs& e);
    void SetAllBlockVisible();
    void SetGameFinish(const std::string& info);
    void ClearGame();
    void Log() const;

    std::int32_t Size() const { return static_cast<std::int32_t>(Map.size()); }
    std::size_t PrizeCount() const { return prizeMap.size(); }
    bool IsListening() const { return listening; }

  private:
    void PlacePrize(std::int32_t prizeId);
    void Subscribe();
    void Unsubscribe();

    Grid Map;
    std::map<std::int32_t, GameFunction::Ant::AntInfo> prizeMap;
    bool listening = false;
};

} // namespace Game::Sweep
