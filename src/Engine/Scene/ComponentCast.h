// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Component look-up by type without a dynamic_cast per component: whether a runtime class is a T,
// and where its T part lies, is the same for every object of that class, so it is worked out once
// per (runtime class, T) and kept. A look-up is then a read of the object's type and a short
// table walk. Covers every kind of T a dynamic_cast would: base classes, interfaces, cross-casts.
#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine::Scene {

class Component;

namespace Detail {
constexpr std::ptrdiff_t NotA = std::numeric_limits<std::ptrdiff_t>::min();

// One table per target type; the scene runs on one thread per world, tests may run worlds on
// several, so each thread keeps its own.
template <class T> struct CastTable {
    struct Entry {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    std::vector<Entry> entries;

    static CastTable& Local() {
        thread_local CastTable table;
        return table;
    }
};
} // namespace Detail

template <class T, class C> auto* ComponentCast(C* component) {
    static_assert(std::is_base_of_v<Component, std::remove_const_t<C>>);
    using Target = std::remove_const_t<T>;
    constexpr bool readOnly = std::is_const_v<C> || std::is_const_v<T>;
    using Byte = std::conditional_t<readOnly, const char, char>;
    using Result = std::conditional_t<readOnly, const Target, Target>;
    if constexpr (std::is_same_v<Target, std::remove_const_t<C>>) {
        return static_cast<Result*>(component);
    } else {
        if (!component) return static_cast<Result*>(nullptr);
        const std::type_info* type = &typeid(*component);
        auto& table = Detail::CastTable<Target>::Local();
        std::ptrdiff_t offset = Detail::NotA;
        bool known = false;
        for (const auto& e : table.entries)
            if (e.type == type) {
                offset = e.offset;
                known = true;
                break;
            }
        if (!known) {
            auto* cast = dynamic_cast<Result*>(component);
            offset = cast ? reinterpret_cast<Byte*>(cast) - reinterpret_cast<Byte*>(component) : Detail::NotA;
            table.entries.push_back({type, offset});
        }
        if (offset == Detail::NotA) return static_cast<Result*>(nullptr);
        return reinterpret_cast<Result*>(reinterpret_cast<Byte*>(component) + offset);
    }
}

} // namespace Engine::Scene
