// InterfaceCast<I>(component): dynamic_cast<I*> that remembers the answer per exact class. A class either
// never or always has an I subobject, at the same offset from its Component subobject (the complete object's
// layout is fixed), so after the first cast of a class the answer is a table lookup and an address offset
// instead of a walk of the class's type information. The layout and raycast passes ask this of every
// component they meet. Main thread only.
#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "Component.h"

namespace rt {

template <class I>
I* InterfaceCast(Component* c) {
    if (!c) return nullptr;
    struct Entry {
        const std::type_info* type;
        std::ptrdiff_t offset;
        bool implements;
    };
    // A few dozen component classes at most: a linear scan of pointers beats hashing.
    static std::vector<Entry> entries;
    const std::type_info* type = &typeid(*c);
    for (const Entry& e : entries) {
        if (e.type != type) continue;
        return e.implements ? reinterpret_cast<I*>(reinterpret_cast<char*>(c) + e.offset) : nullptr;
    }
    I* cast = dynamic_cast<I*>(c);
    std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : 0;
    entries.push_back({type, offset, cast != nullptr});
    return cast;
}

}  // namespace rt
