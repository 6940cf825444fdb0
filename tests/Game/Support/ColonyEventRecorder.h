/*
 * Subscribes one handler per event type on construction and removes them on destruction. As the
 * service delivers, each handler adds a short text line to one shared list, so events of different
 * types stay in a single order that a test can compare. Colonies and orders also go to lists of
 * their own for closer checks.
 */
#pragma once
// Records the warehouse and market events the colony functions fire, in delivery order.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Event/EventService.h"
#include "Game/Event/Ant/AntAddToInventoryEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxAddToInventoryEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxRemoveFromInventoryEventArgs.h"
#include "Game/Event/Shop/UpAntOrderEventArgs.h"
#include "Game/Event/Shop/UpBreedingBoxOrderEventArgs.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"

namespace ColonyTest {

struct EventRecorder {
    std::vector<std::string> lines;
    std::vector<Game::GameFunction::Ant::AntInfo> colonies;
    std::vector<std::shared_ptr<Game::GameFunction::Shop::AntOrder>> antOrders;
    std::vector<std::shared_ptr<Game::GameFunction::Shop::BreedingBoxOrder>> boxOrders;
    // Kept for the destructor, so the service must outlive the recorder.
    Engine::Event::EventService* service = nullptr;

    explicit EventRecorder(Engine::Event::EventService& events) : service(&events) {
        events.Subscribe(this, &EventRecorder::OnAnt);
        events.Subscribe(this, &EventRecorder::OnBoxIn);
        events.Subscribe(this, &EventRecorder::OnBoxOut);
        events.Subscribe(this, &EventRecorder::OnAntOrder);
        events.Subscribe(this, &EventRecorder::OnBoxOrder);
    }
    // The subscriptions refer to this object's address; a handler left behind would be called on a
    // dead recorder.
    ~EventRecorder() {
        service->Unsubscribe(this, &EventRecorder::OnAnt);
        service->Unsubscribe(this, &EventRecorder::OnBoxIn);
        service->Unsubscribe(this, &EventRecorder::OnBoxOut);
        service->Unsubscribe(this, &EventRecorder::OnAntOrder);
        service->Unsubscribe(this, &EventRecorder::OnBoxOrder);
    }

    void OnAnt(Engine::Event::Sender, Game::Event::AntAddToInventoryEventArgs& e) {
        lines.push_back("ant+");
        // Stores its own AntInfo, so the list does not rely on the event's object living on.
        colonies.push_back(*e.Info);
    }
    void OnBoxIn(Engine::Event::Sender, Game::Event::BreedingBoxAddToInventoryEventArgs& e) {
        // Type 3 with number 2 gives box+3x2; OnBoxOut writes box-3x2.
        lines.push_back("box+" + std::to_string(e.TypeId) + "x" + std::to_string(e.Number));
    }
    void OnBoxOut(Engine::Event::Sender, Game::Event::BreedingBoxRemoveFromInventoryEventArgs& e) {
        lines.push_back("box-" + std::to_string(e.TypeId) + "x" + std::to_string(e.Number));
    }
    void OnAntOrder(Engine::Event::Sender, Game::Event::UpAntOrderEventArgs& e) {
        lines.push_back("antorder");
        // The order is shared, not copied, so a test sees changes made to it after delivery.
        antOrders.push_back(e.Order);
    }
    void OnBoxOrder(Engine::Event::Sender, Game::Event::UpBreedingBoxOrderEventArgs& e) {
        lines.push_back("boxorder");
        boxOrders.push_back(e.Order);
    }
};

} // namespace ColonyTest
