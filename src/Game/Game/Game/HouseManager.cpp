// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Game/HouseManager.h"

#include "Common/Utils/Runtime/PositionTransform.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LoadContext.h"
#include "Game/Extension/SceneUtility.h"

namespace Game::House {

using Common::Utils::PositionTransform;
using Common::Utils::Vector2;
using Extension::SceneUtility;

// Turns a floor model into scene objects: a copy of go1 per tile and, for each piece of furniture,
// a child of root with a copy of go2 per layer and a polygon outline. Init must run before
// ShowFurniture, which does nothing without root, and Test builds the floor that both drawing
// steps read. A copied component takes over the two template pointers, which OnCloned then passes
// through the clone map, but it starts without a floor or a root of its own.
HouseManager::HouseManager(const HouseManager& other) : ComponentT(other), go1(other.go1), go2(other.go2) {}

void HouseManager::Init() {
    Engine::Scene::GameObject& made = Object()->CreateChild("HouseRoot");
    root = &made;
}

void HouseManager::Test() {
    baseFloor = std::make_unique<Floor>(Common::Utils::Vector2Int{3, 4});
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 8; ++j) {
            Furniture piece;
            // Ids run from 0 to 15 without gaps: i = 1 and j = 2 give id 10, at position (1, 0.5).
            piece.InstanceId = 8 * i + j;
            piece.RootPosition = {static_cast<float>(i), 0.25f * j};
            piece.Weight = 0.25f;
            piece.Length = 1.0f;
            piece.Hight = 0.5f;
            piece.Layer = 3;
            baseFloor->AddFurniture(piece);
        }
    ShowHouse();
}

void HouseManager::ShowHouse() {
    ShowFloor();
    ShowFurniture();
    if (go1) go1->SetActive(false);
    if (go2) go2->SetActive(false);
}

void HouseManager::ShowFloor() {
    if (!go1 || !baseFloor) return;
    go1->SetPosition({0.0f, 0.0f, 0.0f});
    // A template without a parent gets its tiles placed under this component's own object.
    Engine::Scene::GameObject* parent = go1->Parent() ? go1->Parent() : Object();
    for (int i = 0; i < baseFloor->Size.x; ++i)
        for (int j = 0; j < baseFloor->Size.y; ++j) {
            // Tiles lie two floor units apart, so tile (1, 2) is at (2, 4) before the isometric
            // conversion.
            const Vector2 p = PositionTransform::NormalToIsometric(2.0f * i, 2.0f * j);
            SceneUtility::CloneUnder(*go1, *parent, {p.x, p.y, 0.0f});
        }
}

void HouseManager::ShowFurniture() {
    if (!go2 || !baseFloor || !root) return;
    for (const Furniture& f : baseFloor->Furnitures()) {
        Engine::Scene::GameObject& piece = root->CreateChild(std::to_string(f.InstanceId));
        for (int i = 0; i < f.Layer; ++i) {
            // Each layer moves by Hight on both floor axes: with Hight 0.5, layer 2 is shifted by
            // (1, 1) from the root position.
            const Vector2 n{f.RootPosition.x + f.Hight * i, f.RootPosition.y + f.Hight * i};
            const Vector2 p = PositionTransform::NormalToIsometric(n.x, n.y);
            Engine::Scene::GameObject& layer = SceneUtility::CloneUnder(*go2, piece, {p.x, p.y, 0.0f});
            SceneUtility::SetSortingOrder(layer, i);
            layer.SetSiblingIndex(static_cast<std::size_t>(f.InstanceId));
        }
        const Vector2 r = f.RootPosition;
        const float up = f.Hight * f.Layer;
        // The outline joins the footprint to the same footprint shifted by the full height. A
        // piece at (0, 0) with Weight 0.25, Length 1, Hight 0.5 and 3 layers has up = 1.5 and
        // corners (0, 0), (0, 0.25), (1.5, 1.75), (2.5, 1.75), (2.5, 1.5) and (1, 0).
        const Vector2 outline[6] = {r,
                                    {r.x, r.y + f.Weight},
                                    {r.x + up, r.y + f.Weight + up},
                                    {r.x + up + f.Length, r.y + f.Weight + up},
                                    {r.x + up + f.Length, r.y + up},
                                    {r.x + f.Length, r.y}};
        std::vector<Vector2> points;
        for (Vector2 o : outline)
            points.push_back(PositionTransform::NormalToIsometric(o.x, o.y));
        // These points are local to the piece, while the layers were placed in world space, so the
        // two match as long as the piece sits at the world origin, unrotated and unscaled.
        SceneUtility::SetPolygonCollider(piece, points);
    }
}

void HouseManager::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    ctx.ReadObject(properties, "go1", go1);
    ctx.ReadObject(properties, "go2", go2);
}

void HouseManager::OnCloned(const Engine::Scene::CloneMap& map) {
    Component::OnCloned(map);
    go1 = map.Map(go1);
    go2 = map.Map(go2);
}

} // namespace Game::House
