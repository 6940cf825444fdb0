// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Collection/BlockItem.h"

#include "Engine/Event/EventService.h"
#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Collection/ClickBlockEventArgs.h"
#include "Game/Game/Sweep/Block.h"

namespace Game::UI {
namespace {

// Paints one board cell from a block it does not own and reports clicks on it. SetInfo stores the
// block and ResetUI repaints from it; the cell does not watch the block, so ResetUI has to be
// called again after the block changes. A click only fires an event with the block's position and
// leaves the block as it is. Load fills the node pointers and OnCloned redirects them for a copy.
void Show(Engine::UI::Graphic* graphic, bool shown) {
    if (graphic) graphic->Object()->SetActive(shown);
}

} // namespace

std::string_view BlockItem::CountMarkup(int count) {
    // A 0 in the game's dark ink rather than white, which the light cell swallowed (1.4:1).
    static constexpr std::string_view colours[] = {"#4a2c17ff", "blue",      "green",    "red",
                                                   "#0000a0ff", "#a52a2aff", "#00ffffff"};
    // The table has seven entries, so this check also guards the index below.
    if (count < 0 || count > 6) return {};
    return colours[count];
}

void BlockItem::Awake() {
    if (ClickButton) ClickButton->onClick.AddListener([this] { OnClick(); });
}

void BlockItem::SetInfo(const Sweep::Block* block) {
    m_block = block;
    ResetUI();
}

Common::Utils::Vector2Int BlockItem::Position() const {
    // Without a block this is a default position that could pass for a real one; Shown() tells the
    // two apart.
    return m_block ? m_block->Position : Common::Utils::Vector2Int{};
}

void BlockItem::OnClick() {
    if (!m_block || !Object()->ActiveInHierarchy()) return;
    if (auto* events = Base::GameEntry::Event)
        events->Fire(this, Game::Event::ClickBlockEventArgs::Creat(m_block->Position));
}

void BlockItem::ResetUI() {
    // Setting a null block therefore leaves the cell looking as it did.
    if (!m_block) return;
    // Id 0 is a prize too; only negative ids mean none.
    const bool prize = m_block->PrizeId >= 0;
    Show(Text, m_block->IsVisible && !prize);
    Show(Prize, m_block->IsVisible && prize);
    if (Text && m_block->IsVisible && !prize) {
        // Beyond six the text keeps what it showed.
        if (std::string_view colour = CountMarkup(m_block->NearPriceNumber); !colour.empty())
            Text->SetText("<color=" + std::string(colour) + ">" + std::to_string(m_block->NearPriceNumber) +
                          "</color>");
    }
    if (!Bg) return;
    // The tint follows IsOpen while the sprite follows IsVisible, so a cell revealed without being
    // opened gets the shown face in grey.
    Bg->color = m_block->IsOpen ? Engine::UI::Color{1, 1, 1, 1} : NotOpenedTint;
    const std::string& sprite = m_block->IsVisible ? ShownSprite : HiddenSprite;
    // An empty name leaves the background's sprite alone, and a name already in place is not set
    // again.
    if (!sprite.empty() && sprite != Bg->SpriteName()) Bg->SetSpriteName(sprite);
}

void BlockItem::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    ctx.ReadComponent(properties, "Text", Text);
    ctx.ReadComponent(properties, "ClickButton", ClickButton);
    ctx.ReadComponent(properties, "Bg", Bg);
    ctx.ReadComponent(properties, "Prize", Prize);
    ctx.ReadString(properties, "HiddenSprite", HiddenSprite);
    ctx.ReadString(properties, "ShownSprite", ShownSprite);
}

void BlockItem::OnCloned(const Engine::Scene::CloneMap& map) {
    UIItem::OnCloned(map);
    // The copied pointers still lead to the original cell's nodes until the map exchanges them for
    // the clone's own.
    Text = map.Map(Text);
    ClickButton = map.Map(ClickButton);
    Bg = map.Map(Bg);
    Prize = map.Map(Prize);
    // The clone starts without a block and ignores clicks until SetInfo gives it one.
    m_block = nullptr;
}

} // namespace Game::UI
