// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/ScaledCopies.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "Engine/Scene/World.h"

namespace Engine::UI {
namespace {

// Both factors are widened before multiplying, so the product is taken in size_t. Keep adds and
// later subtracts this figure; it rests on the constant key, so the sum stays balanced.
std::size_t PixelsOf(const ScaledPicture::Copy& copy) {
    return static_cast<std::size_t>(copy.key.w) * static_cast<std::size_t>(copy.key.h);
}

} // namespace

ScaledCopies& ScaledCopies::Of(Scene::World& world) {
    return world.Extension<ScaledCopies>();
}

std::size_t ScaledCopies::KeyHash::operator()(const ScaledPicture::Key& key) const {
    std::size_t h = std::hash<const void*>{}(key.source);
    auto mix = [&h](int v) { h = h * 1099511628211ull ^ static_cast<std::size_t>(static_cast<unsigned>(v)); };
    for (int v : key.layout)
        mix(v);
    mix(key.w);
    mix(key.h);
    return h;
}

std::shared_ptr<ScaledPicture::Copy> ScaledCopies::Find(SDL_Renderer* renderer,
                                                        const ScaledPicture::Key& key) {
    // The key leaves the renderer out, so equal keys may lead to copies of several renderers, or
    // to expired, dead or failed ones; each is tested until one fits.
    auto [from, to] = m_copies.equal_range(key);
    for (auto it = from; it != to; ++it)
        if (auto copy = it->second.lock();
            copy && copy->renderer == renderer && copy->Live() && !copy->Failed())
            return copy;
    return nullptr;
}

void ScaledCopies::Add(const std::shared_ptr<ScaledPicture::Copy>& copy) {
    if (!copy) return;
    // Entries of copies nobody holds any more are swept as the index doubles, not on every miss.
    if (m_copies.size() >= m_sweepAt) {
        DropExpired();
        // With 40 entries left after a sweep the next comes at 80; with 10 left, at 64.
        m_sweepAt = std::max<std::size_t>(64, 2 * m_copies.size());
    }
    m_copies.emplace(copy->key, copy);
}

void ScaledCopies::Keep(const std::shared_ptr<ScaledPicture::Copy>& copy) {
    if (!copy || !copy->Live()) return;
    // A copy shared by several rows is kept once, as recently as its last release.
    if (auto at = m_keptAt.find(copy.get()); at != m_keptAt.end()) {
        // Splicing moves the node without invalidating the iterator stored in m_keptAt, and the
        // pixel sum stays as it was.
        m_kept.splice(m_kept.end(), m_kept, at->second);
    } else {
        m_keptAt.emplace(copy.get(), m_kept.insert(m_kept.end(), copy));
        m_keptPixels += PixelsOf(*copy);
    }
    // Two copies of 1920x1080 (4147200 pixels) fit in the 4194304; a third drops the oldest. A
    // copy larger than the whole budget ends up dropped too.
    while (m_keptPixels > KeptPixelBudget && !m_kept.empty()) {
        m_keptPixels -= PixelsOf(*m_kept.front());
        // The map entry goes first, since pop_front may destroy the copy whose address is its key.
        m_keptAt.erase(m_kept.front().get());
        m_kept.pop_front();
    }
}

void ScaledCopies::DropExpired() {
    for (auto it = m_copies.begin(); it != m_copies.end();)
        it = it->second.expired() ? m_copies.erase(it) : std::next(it);
}

} // namespace Engine::UI
