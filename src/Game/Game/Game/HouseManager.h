// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a floor layout model straight from two template objects, without the entity service:
// floor tiles from go1 and one go2 per furniture layer, each piece under an object named after its
// id with a six-point tap area. No game flow calls it; Test builds a fixed layout and draws it.
// Template properties: "go1", "go2" (paths of the two templates).
#include <memory>

#include "Game/Base/GameComponent.h"
#include "Game/House/Floor.h"

namespace Game::House {

class HouseManager : public Engine::Scene::ComponentT<HouseManager, Base::GameComponent> {
  public:
    HouseManager() = default;
    HouseManager(const HouseManager& other);

    void Init();
    void Test();
    void ShowHouse();
    void ShowFloor();
    void ShowFurniture();
    void ClearRender() {}

    Floor* BaseFloor() const { return baseFloor.get(); }
    Engine::Scene::GameObject* Root() const { return root; }

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

    Engine::Scene::GameObject* go1 = nullptr;
    Engine::Scene::GameObject* go2 = nullptr;

  private:
    std::unique_ptr<Floor> baseFloor;
    Engine::Scene::GameObject* root = nullptr;
};

} // namespace Game::House
