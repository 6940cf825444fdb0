// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An insertion-ordered map whose enumeration order is that of its slots: entries sit in slots in
// the order they were added; removing an entry frees its slot, and the next key added takes the most
// recently freed slot (a last-in, first-out free list) instead of going to the end. The game's
// rules and its save texts depend on this order (a box type removed at 0 comes back at 0).
//
//   Engine::Core::Dictionary<int, int> boxes;
//   boxes[1] = 10;             // add or replace
//   boxes.Add(2, 5);           // add only (false when the key exists)
//   if (int* n = boxes.Find(1)) *n += 1;
//   boxes.Remove(2);
//   for (auto& [type, count] : boxes) { ... }   // slot order
//
// Removing during an enumeration is allowed (the slot is skipped); adding during one may move
// storage, so iterators obtained before an Add must not be used after it.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Core {

template <class K, class V> class Dictionary {
    struct Slot {
        std::optional<std::pair<K, V>> entry;
    };

    template <class Slots, class Pair> class Iter {
      public:
        using value_type = std::pair<K, V>;
        using reference = Pair&;
        using difference_type = std::ptrdiff_t;

        Iter() = default;
        Iter(Slots* slots, std::size_t i) : m_slots(slots), m_i(i) { Skip(); }
        Pair& operator*() const { return *(*m_slots)[m_i].entry; }
        Pair* operator->() const { return &*(*m_slots)[m_i].entry; }
        Iter& operator++() {
            ++m_i;
            Skip();
            return *this;
        }
        bool operator==(const Iter& o) const { return m_i == o.m_i; }
        bool operator!=(const Iter& o) const { return m_i != o.m_i; }

      private:
        void Skip() {
            while (m_i < m_slots->size() && !(*m_slots)[m_i].entry)
                ++m_i;
        }
        Slots* m_slots = nullptr;
        std::size_t m_i = 0;
    };

  public:
    using iterator = Iter<std::vector<Slot>, std::pair<K, V>>;
    using const_iterator = Iter<const std::vector<Slot>, const std::pair<K, V>>;

    std::size_t Count() const { return m_index.size(); }
    bool Empty() const { return m_index.empty(); }
    bool Contains(const K& key) const { return m_index.count(key) != 0; }

    V* Find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_slots[it->second].entry->second;
    }
    const V* Find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_slots[it->second].entry->second;
    }

    // Adds the key with the value; an existing key is left alone and false is returned.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        Place(key, std::move(value));
        return true;
    }

    // Adds or replaces; a replaced entry keeps its slot.
    void Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return;
        }
        Place(key, std::move(value));
    }

    // The value of the key, added with a default value when absent.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        return Place(key, V{});
    }

    bool Remove(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        std::size_t slot = it->second;
        m_index.erase(it);
        m_slots[slot].entry.reset();
        m_free.push_back(slot);
        return true;
    }

    void Clear() {
        m_slots.clear();
        m_free.clear();
        m_index.clear();
    }

    iterator begin() { return iterator(&m_slots, 0); }
    iterator end() { return iterator(&m_slots, m_slots.size()); }
    const_iterator begin() const { return const_iterator(&m_slots, 0); }
    const_iterator end() const { return const_iterator(&m_slots, m_slots.size()); }

    // Calls f(key, value) for every entry in enumeration order.
    template <class F> void ForEach(F&& f) const {
        for (const auto& [k, v] : *this)
            f(k, v);
    }

    // Keys in enumeration order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(Count());
        for (const auto& [k, v] : *this)
            keys.push_back(k);
        return keys;
    }

    friend bool operator==(const Dictionary& a, const Dictionary& b) {
        if (a.Count() != b.Count()) return false;
        auto i = a.begin();
        auto j = b.begin();
        for (; i != a.end(); ++i, ++j) {
            if (!(i->first == j->first) || !(i->second == j->second)) return false;
        }
        return true;
    }

  private:
    V& Place(const K& key, V value) {
        std::size_t slot;
        if (!m_free.empty()) {
            slot = m_free.back();
            m_free.pop_back();
        } else {
            slot = m_slots.size();
            m_slots.emplace_back();
        }
        m_slots[slot].entry.emplace(key, std::move(value));
        m_index.emplace(key, slot);
        return m_slots[slot].entry->second;
    }

    std::vector<Slot> m_slots;
    std::vector<std::size_t> m_free; // most recently freed last
    std::unordered_map<K, std::size_t> m_index;
};

} // namespace Engine::Core
