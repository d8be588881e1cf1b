// CollectionExtensions: CopyTo for any standard collection (vector, list, set, unordered set ...).
// Copying a collection onto itself leaves it unchanged.
#pragma once

namespace CobbalEngine {

struct CollectionExtensions {
    // Clears the target and adds every element of origin in enumeration order; returns the target.
    template <class Collection>
    static Collection& CopyTo(const Collection& origin, Collection& target) {
        if (&origin == &target) return target;
        target.clear();
        for (const auto& e : origin) target.insert(target.end(), e);
        return target;
    }
};

}  // namespace CobbalEngine
