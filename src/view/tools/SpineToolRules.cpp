/*
 * Stateless helpers that both test managers call, so the two scenes step, zoom and move alike.
 */
#include "view/tools/SpineToolRules.h"

namespace ProjectVantor::View {

// With 3 entries, 2 steps forward to 0 and 0 steps back to 2.
int SpineToolRules::Step(int index, bool next, int count) {
    if (count <= 0) return 0;
    index += next ? 1 : -1;
    if (index < 0) return count - 1;
    if (index >= count) return 0;
    return index;
}

std::optional<rt::Vector3> SpineToolRules::Move(int direction) {
    switch (direction) {
        case 2: return rt::Vector3{0, -1, 0};
        case 4: return rt::Vector3{-1, 0, 0};
        case 6: return rt::Vector3{1, 0, 0};
        case 8: return rt::Vector3{0, 1, 0};
        default: return std::nullopt;
    }
}

std::optional<int> SpineToolRules::ClassicSkin(const std::vector<std::string>& skinNames) {
    // Just these two spellings match; a name holding "CLASSIC" is passed over.
    for (size_t i = 0; i < skinNames.size(); ++i)
        if (skinNames[i].find("Classic") != std::string::npos || skinNames[i].find("classic") != std::string::npos)
            return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace ProjectVantor::View
