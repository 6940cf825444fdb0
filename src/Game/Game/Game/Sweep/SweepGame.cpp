// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Game/Sweep/SweepGame.h"

#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TextKey.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/AntAddToInventoryEventArgs.h"
#include "Game/Event/Collection/BlockChangedEventArgs.h"
#include "Game/Event/Collection/ClickBlockEventArgs.h"
#include "Game/Event/Collection/GetBlockPrizeEventArgs.h"
#include "Game/Event/Collection/MiniGameFinishEventArgs.h"
#include "Game/Event/Collection/StepUsedEventArgs.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace Game::Sweep {

namespace {

void Fire(Engine::Event::EventArgs* e) {
    Base::GameEntry::Event->Fire(nullptr, e);
}

bool AnyCellTouched(const SweepGame::Grid& map) {
    for (const auto& column : map) {
        for (const Block& block : column) {
            if (block.IsOpen || block.IsVisible || block.HasPrize() || block.NearPriceNumber != 0)
                return true;
        }
    }
    return false;
}

} // namespace

SweepGame::~SweepGame() {
    Unsubscribe();
}

void SweepGame::InitGame(std::int32_t size) {
    Map.assign(size > 0 ? size : 0, {});
    for (std::int32_t x = 0; x < Size(); ++x) {
        Map[x].reserve(size);
        for (std::int32_t y = 0; y < size; ++y)
            Map[x].emplace_back(x, y);
    }
    prizeMap.clear();
    IsGameFinish = true;
}

// A board that was not cleared since its last trip is cleared first: prizes left on it would
// otherwise count twice, and could leave no free cell for the new prizes.
void SweepGame::StartGame(std::int32_t prizeNumber) {
    if (AnyCellTouched(Map)) ClearGame();
    IsGameFinish = false;
    Step = MaxStep;
    const std::int64_t cells = static_cast<std::int64_t>(Size()) * Size();
    if (cells < prizeNumber) {
        Fire(Event::NoticePopupEventArgs::Creat(Engine::Core::TextKey("警告"),
                                                Engine::Core::TextKey("奖励数量超过理论最大数量")));
        return;
    }
    GenPrize(prizeNumber);
    for (std::int32_t i = 0; i < prizeNumber; ++i)
        PlacePrize(i);
    Subscribe();
}

void SweepGame::GenPrize(std::int32_t prizeNumber) {
    prizeMap.clear();
    auto* ants = Base::GameEntry::Function->GetFunction<GameFunction::Ant::AntManager>();
    for (std::int32_t i = 0; i < prizeNumber; ++i)
        prizeMap[i] = ants->GenRandomAntInfo();
}

// A cell that already holds a prize is drawn again; StartGame has made sure a free cell exists.
void SweepGame::PlacePrize(std::int32_t prizeId) {
    Block* block = nullptr;
    do {
        block = GetBlock(GetRandomPosition(Size()));
    } while (block->HasPrize());
    block->PrizeId = prizeId;
    for (Block* near : GetNearBlocks(block->Position))
        ++near->NearPriceNumber;
}

SweepGame::Position SweepGame::GetRandomPosition(std::int32_t mapSize) {
    auto& random = Engine::Random::Shared();
    const std::int32_t x = random.Range(0, mapSize);
    const std::int32_t y = random.Range(0, mapSize);
    return {x, y};
}

Block* SweepGame::GetBlock(Position position) {
    if (position.x < 0 || position.y < 0 || position.x >= Size() || position.y >= Size()) return nullptr;
    return &Map[position.x][position.y];
}

std::vector<Block*> SweepGame::GetNearBlocks(Position pos) {
    static constexpr Position offsets[] = {{-1, 0}, {1, 0},  {0, -1},  {0, 1},
                                           {1, 1},  {1, -1}, {-1, -1}, {-1, 1}};
    std::vector<Block*> near;
    near.reserve(8);
    for (const Position& o : offsets) {
        if (Block* block = GetBlock({pos.x + o.x, pos.y + o.y})) near.push_back(block);
    }
    return near;
}

// Every opening by the player costs a step, prize or not; what the flood opens is free.
void SweepGame::ClickBlock(Position pos) {
    if (IsGameFinish) return;
    Engine::Log::Info("点击block");
    Block* block = GetBlock(pos);
    if (block == nullptr || block->IsOpen) return;
    SetBlockOpen(*block);
    OpenNotHavePriceBlock(pos);
    --Step;
    Fire(Event::StepUsedEventArgs::Creat());
    if (Step == 0) SetGameFinish(Engine::Core::TextKey("步数已使用完毕，游戏结束"));
}

void SweepGame::OnClickBlock(Engine::Event::Sender, Event::ClickBlockEventArgs& e) {
    ClickBlock({e.Position.x, e.Position.y});
}

void SweepGame::SetBlockOpen(Block& block) {
    block.IsVisible = true;
    block.IsOpen = true;
    Fire(Event::BlockChangedEventArgs::Creat(block.Position));
    if (block.HasPrize()) Fire(Event::GetBlockPrizeEventArgs::Creat(block.PrizeId));
}

// Depth first, in neighbour order. Opened cells are visible, so each cell is entered at most
// once and the depth is bounded by the number of cells.
void SweepGame::OpenNotHavePriceBlock(Position pos) {
    Block* block = GetBlock(pos);
    if (block == nullptr || block->HasPrize() || block->NearPriceNumber != 0) return;
    for (Block* near : GetNearBlocks(pos)) {
        if (near->IsVisible || near->HasPrize()) continue;
        SetBlockOpen(*near);
        if (near->NearPriceNumber == 0) OpenNotHavePriceBlock(near->Position);
    }
}

// A prize that is no longer held (awarded already, or from a trip since replaced) is ignored, so
// a late or repeated prize event can never hand out a colony twice.
void SweepGame::GetBlockPrize(std::int32_t prizeId) {
    auto it = prizeMap.find(prizeId);
    if (it == prizeMap.end()) return;
    const GameFunction::Ant::AntInfo info = it->second;
    prizeMap.erase(it);
    Fire(Event::AntAddToInventoryEventArgs::Creat(info));
    if (prizeMap.empty()) SetGameFinish(Engine::Core::TextKey("已获得所有奖励"));
}

void SweepGame::OnGetBlockPrize(Engine::Event::Sender, Event::GetBlockPrizeEventArgs& e) {
    GetBlockPrize(e.PrizeId);
}

void SweepGame::SetAllBlockVisible() {
    for (auto& column : Map) {
        for (Block& block : column)
            block.IsVisible = true;
    }
}

void SweepGame::SetGameFinish(const std::string& info) {
    SetAllBlockVisible();
    IsGameFinish = true;
    Fire(Event::MiniGameFinishEventArgs::Creat(info));
}

void SweepGame::ClearGame() {
    Unsubscribe();
    IsGameFinish = true;
    for (auto& column : Map) {
        for (Block& block : column)
            block.Reset();
    }
}

void SweepGame::Log() const {
    std::ostringstream text;
    for (const auto& column : Map) {
        for (const Block& block : column) {
            text << "[prize=" << block.PrizeId << ",IsVisible=" << (block.IsVisible ? "True" : "False")
                 << "]  ";
        }
        text << "\n";
    }
    Engine::Log::Info(text.str());
}

void SweepGame::Subscribe() {
    if (listening) return;
    Base::GameEntry::Event->Subscribe(this, &SweepGame::OnClickBlock);
    Base::GameEntry::Event->Subscribe(this, &SweepGame::OnGetBlockPrize);
    listening = true;
}

void SweepGame::Unsubscribe() {
    if (!listening || Base::GameEntry::Event == nullptr) return;
    Base::GameEntry::Event->Unsubscribe(this, &SweepGame::OnClickBlock);
    Base::GameEntry::Event->Unsubscribe(this, &SweepGame::OnGetBlockPrize);
    listening = false;
}

} // namespace Game::Sweep
