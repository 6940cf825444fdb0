// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Subscribes to the events the game functions and the sweep board fire and writes one line per
// delivered event, so a test can compare what happened, and in which order, with a table. The
// colonies handed to the warehouse and the orders put up are kept as well.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Event/EventService.h"
#include "Game/Event/Ant/AntAddToInventoryEventArgs.h"
#include "Game/Event/Avatar/IncreaseMoneyEventArgs.h"
#include "Game/Event/Avatar/ReduceMoneyEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxAddToInventoryEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxRemoveFromInventoryEventArgs.h"
#include "Game/Event/Collection/BlockChangedEventArgs.h"
#include "Game/Event/Collection/GetBlockPrizeEventArgs.h"
#include "Game/Event/Collection/MiniGameFinishEventArgs.h"
#include "Game/Event/Collection/MiniGameTimeUsedEventArgs.h"
#include "Game/Event/Collection/StepUsedEventArgs.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Event/Shop/UpAntOrderEventArgs.h"
#include "Game/Event/Shop/UpBreedingBoxOrderEventArgs.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"

namespace TestSupport {

// Each handler turns one event into a text line in Lines, and some also keep the payload in Ants,
// AntOrders or BoxOrders. A test fires events, calls Deliver to run the queue, then compares the
// returned lines or filters them with LinesBut. The subscriptions last from construction to
// destruction and are tied to this object's address.
class EventRecorder {
  public:
    // The handler's parameter type picks the event, so a new handler needs a line here and a
    // matching one in the destructor.
    explicit EventRecorder(Engine::Event::EventService& service) : m_service(service) {
        service.Subscribe(this, &EventRecorder::OnChanged);
        service.Subscribe(this, &EventRecorder::OnPrize);
        service.Subscribe(this, &EventRecorder::OnStep);
        service.Subscribe(this, &EventRecorder::OnFinish);
        service.Subscribe(this, &EventRecorder::OnAnt);
        service.Subscribe(this, &EventRecorder::OnBox);
        service.Subscribe(this, &EventRecorder::OnBoxOut);
        service.Subscribe(this, &EventRecorder::OnIncrease);
        service.Subscribe(this, &EventRecorder::OnReduce);
        service.Subscribe(this, &EventRecorder::OnNotice);
        service.Subscribe(this, &EventRecorder::OnTimeUsed);
        service.Subscribe(this, &EventRecorder::OnAntOrder);
        service.Subscribe(this, &EventRecorder::OnBoxOrder);
    }
    // The subscriptions are keyed on this object's address, so they are undone before it goes
    // away. The service is used here by reference and must therefore outlive the recorder.
    ~EventRecorder() {
        m_service.Unsubscribe(this, &EventRecorder::OnChanged);
        m_service.Unsubscribe(this, &EventRecorder::OnPrize);
        m_service.Unsubscribe(this, &EventRecorder::OnStep);
        m_service.Unsubscribe(this, &EventRecorder::OnFinish);
        m_service.Unsubscribe(this, &EventRecorder::OnAnt);
        m_service.Unsubscribe(this, &EventRecorder::OnBox);
        m_service.Unsubscribe(this, &EventRecorder::OnBoxOut);
        m_service.Unsubscribe(this, &EventRecorder::OnIncrease);
        m_service.Unsubscribe(this, &EventRecorder::OnReduce);
        m_service.Unsubscribe(this, &EventRecorder::OnNotice);
        m_service.Unsubscribe(this, &EventRecorder::OnTimeUsed);
        m_service.Unsubscribe(this, &EventRecorder::OnAntOrder);
        m_service.Unsubscribe(this, &EventRecorder::OnBoxOrder);
    }
    // A copy would carry the lines but have no subscriptions of its own.
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Delivers what is queued and hands back the lines written meanwhile.
    std::vector<std::string> Deliver() {
        // Only Lines starts afresh, losing any line written since the last call; Ants, AntOrders
        // and BoxOrders keep growing over the recorder's life.
        Lines.clear();
        // Handlers run inside this call and append to Lines, which keeps its content afterwards,
        // so LinesBut can filter the same batch.
        m_service.Update();
        return Lines;
    }

    // Every line but those of one kind.
    std::vector<std::string> LinesBut(const std::string& kind) const {
        std::vector<std::string> picked;
        // The space after kind makes this match a whole first word: "box" drops "box 3x2" and "box
        // out 3x2" but keeps "order box". The "step" and "trips" lines have no space, so naming
        // them drops nothing.
        for (const std::string& line : Lines)
            if (line.rfind(kind + " ", 0) != 0) picked.push_back(line);
        return picked;
    }

    std::vector<std::string> Lines;
    // Every colony handed to the warehouse, in delivery order.
    std::vector<Game::GameFunction::Ant::AntInfo> Ants;
    // Every order put up on the market, in delivery order.
    std::vector<std::shared_ptr<Game::GameFunction::Shop::AntOrder>> AntOrders;
    std::vector<std::shared_ptr<Game::GameFunction::Shop::BreedingBoxOrder>> BoxOrders;

  private:
    using Sender = Engine::Event::Sender;
    static std::string Cell(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

    void OnChanged(Sender, Game::Event::BlockChangedEventArgs& e) {
        Lines.push_back("open " + Cell(e.Position.x, e.Position.y));
    }
    void OnPrize(Sender, Game::Event::GetBlockPrizeEventArgs& e) {
        Lines.push_back("prize " + std::to_string(e.PrizeId));
    }
    void OnStep(Sender, Game::Event::StepUsedEventArgs&) { Lines.push_back("step"); }
    void OnFinish(Sender, Game::Event::MiniGameFinishEventArgs& e) { Lines.push_back("finish " + e.Reason); }
    void OnAnt(Sender, Game::Event::AntAddToInventoryEventArgs& e) {
        // Stores a copy of the AntInfo, not the pointer. Without Info nothing is stored and the
        // line reads "ant #none", so Ants can hold fewer entries than there are ant lines.
        if (e.Info) Ants.push_back(*e.Info);
        Lines.push_back("ant #" + (e.Info ? std::to_string(e.Info->SerialId) : std::string("none")));
    }
    void OnBox(Sender, Game::Event::BreedingBoxAddToInventoryEventArgs& e) {
        // Type 3 with a number of 2 reads "box 3x2".
        Lines.push_back("box " + std::to_string(e.TypeId) + "x" + std::to_string(e.Number));
    }
    void OnBoxOut(Sender, Game::Event::BreedingBoxRemoveFromInventoryEventArgs& e) {
        Lines.push_back("box out " + std::to_string(e.TypeId) + "x" + std::to_string(e.Number));
    }
    void OnIncrease(Sender, Game::Event::IncreaseMoneyEventArgs& e) {
        Lines.push_back("money +" + std::to_string(e.Number));
    }
    void OnReduce(Sender, Game::Event::ReduceMoneyEventArgs& e) {
        // The sign comes from the event kind, not the value: 50 reads "money -50" here and "money
        // +50" in OnIncrease.
        Lines.push_back("money -" + std::to_string(e.Number));
    }
    void OnNotice(Sender, Game::Event::NoticePopupEventArgs& e) {
        Lines.push_back("notice " + e.Title + "|" + e.Content);
    }
    void OnTimeUsed(Sender, Game::Event::MiniGameTimeUsedEventArgs&) { Lines.push_back("trips"); }
    void OnAntOrder(Sender, Game::Event::UpAntOrderEventArgs& e) {
        // Shares ownership, so the order stays usable after the event is gone; the line carries no
        // details, which a test reads from AntOrders.
        AntOrders.push_back(e.Order);
        Lines.push_back("order ant");
    }
    void OnBoxOrder(Sender, Game::Event::UpBreedingBoxOrderEventArgs& e) {
        BoxOrders.push_back(e.Order);
        Lines.push_back("order box");
    }

    Engine::Event::EventService& m_service;
};

} // namespace TestSupport
