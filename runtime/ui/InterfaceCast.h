// InterfaceCast<I>(component): dynamic_cast<I*> that remembers the answer per exact class. A class either
// never or always has an I subobject, at the same offset from its Component subobject (the complete object's
// layout is fixed), so after the first cast of a class the answer is a table lookup and an address offset
// instead of a walk of the class's type information. The layout and raycast passes ask this of every
// component they meet. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "Component.h"

namespace rt {

template <class I>
I* InterfaceCast(Component* c) {
    if (!c) return nullptr;
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool implements = false;
    };
    // Every class met so far, and a direct-mapped table in front of it: the passes meet a hundred classes
    // or more, so a scan of the list for every component cost more than the rest of the pass.
    static std::vector<Entry> entries;
    static std::array<Entry, 256> recent;
    const std::type_info* type = &typeid(*c);
    const size_t slot = (reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 56;
    Entry* found = recent[slot].type == type ? &recent[slot] : nullptr;
    if (!found)
        for (Entry& e : entries)
            if (e.type == type) {
                recent[slot] = e;
                found = &recent[slot];
                break;
            }
    if (found)
        return found->implements ? reinterpret_cast<I*>(reinterpret_cast<char*>(c) + found->offset) : nullptr;
    I* cast = dynamic_cast<I*>(c);
    std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : 0;
    entries.push_back({type, offset, cast != nullptr});
    recent[slot] = entries.back();
    return cast;
}

}  // namespace rt
