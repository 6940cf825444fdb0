// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One cell of the sweep board on the collection screen. A hidden cell shows nothing; a shown one
// its prize picture or the number of prizes around it, coloured by count; the background is
// white once the cell is opened and a light grey while it is not, so at the end of a trip the
// cells the player never opened stand out. Every count reads at 4.5:1 or better on both (the
// grey is light enough for the blue counts, the 0 is dark ink, not white).
//
// Template properties: "Text", "ClickButton", "Bg", "Prize" (paths below the cell), and the
// optional sprite names "HiddenSprite" and "ShownSprite" that the background takes while the cell
// is hidden and once it shows its content (the grey of a never-opened cell then tints the shown
// face, so its count stays readable).
#include "Engine/Scene/Color.h"
#include <string>
#include <string_view>

#include "Common/Utils/Runtime/Vectors.h"
#include "Engine/Scene/Component.h"
#include "Game/UI/UILogic/UIItem.h"

namespace Engine::UI {
class Label;
class Button;
class Image;
} // namespace Engine::UI

namespace Game::Sweep {
class Block;
}

namespace Game::UI {

class BlockItem : public Engine::Scene::ComponentT<BlockItem, UIItem> {
  public:
    Engine::UI::Label* Text = nullptr;
    Engine::UI::Button* ClickButton = nullptr;
    Engine::UI::Image* Bg = nullptr;
    Engine::UI::Image* Prize = nullptr;
    std::string HiddenSprite;
    std::string ShownSprite;

    // The background of a shown cell that was never opened.
    static constexpr Engine::Scene::Color NotOpenedTint{0.9f, 0.9f, 0.9f, 1};

    // The count's colour (markup) for 0 to 6 prizes around a cell; empty for any other count.
    static std::string_view CountMarkup(int count);

    // The cell stays owned by the board; the row only reads it.
    void SetInfo(const Sweep::Block* block);
    const Sweep::Block* Shown() const { return m_block; }
    Common::Utils::Vector2Int Position() const;
    void OnClick();
    void ResetUI();

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    const Sweep::Block* m_block = nullptr;
};

} // namespace Game::UI
