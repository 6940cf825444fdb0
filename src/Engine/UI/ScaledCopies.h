// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scaled copies of one world's images, shared: images that draw the same named picture at the
// same pixel size (a list's row cards and buttons) draw from one copy, and the copies images let
// go of (a form closed, a row pooled) are kept, the most recent first, up to a pixel budget, so
// a form opened again draws from its copies at once instead of making each anew in the frame
// that shows it. A copy is found by its picture's texture, so only pictures whose texture lives
// as long as the renderer may be shared (the sprite resolver's pictures, not one handed over).
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "Engine/UI/ScaledPicture.h"

namespace Engine::Scene {
class World;
}

namespace Engine::UI {

class ScaledCopies {
  public:
    // Pixels of copies kept while no image draws them (16 MiB of ARGB).
    static constexpr std::size_t KeptPixelBudget = std::size_t{1} << 22;
    // Work on copies in one frame, in pixels a step (see ScaledPicture::Copy): a row card's
    // texture or its picture, with a few buttons' copies beside it, or a band or two of a
    // window's copy, the window drawn directly meanwhile.
    static constexpr std::size_t FramePixelBudget = std::size_t{1} << 17;

    static ScaledCopies& Of(Scene::World& world);

    // A live copy of `key` made (or being made) for this renderer, held by an image or kept; null
    // when there is none.
    std::shared_ptr<ScaledPicture::Copy> Find(SDL_Renderer* renderer, const ScaledPicture::Key& key);
    // Offers a new copy to the other images.
    void Add(const std::shared_ptr<ScaledPicture::Copy>& copy);
    // Keeps a copy an image lets go of, dropping the longest kept ones beyond the budget.
    void Keep(const std::shared_ptr<ScaledPicture::Copy>& copy);

    // The UI system starts every frame's drawing with this.
    void BeginFrame() { m_spentThisFrame = 0; }
    std::size_t PixelsLeftThisFrame() const {
        return m_spentThisFrame < FramePixelBudget ? FramePixelBudget - m_spentThisFrame : 0;
    }
    void Spend(std::size_t pixels) { m_spentThisFrame += pixels; }

    std::size_t KeptPixels() const { return m_keptPixels; }
    std::size_t KeptCount() const { return m_kept.size(); }

  private:
    struct KeyHash {
        std::size_t operator()(const ScaledPicture::Key& key) const;
    };
    void DropExpired();

    std::unordered_multimap<ScaledPicture::Key, std::weak_ptr<ScaledPicture::Copy>, KeyHash> m_copies;
    std::size_t m_sweepAt = 64;
    std::list<std::shared_ptr<ScaledPicture::Copy>> m_kept; // oldest first
    std::unordered_map<ScaledPicture::Copy*, decltype(m_kept)::iterator> m_keptAt;
    std::size_t m_keptPixels = 0;
    std::size_t m_spentThisFrame = 0;
};

} // namespace Engine::UI
