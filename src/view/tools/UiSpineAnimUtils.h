// UiSpineAnimUtils: shows the hero of the player's current deck in a UI skeleton portrait, in its default
// skin with its default helmet, playing the named animation in a loop. A portrait without a deck, hero or
// skeleton is left as it is; a skin the skeleton lacks is skipped.
#pragma once

#include <string_view>

#include "skeleton/SkeletonGraphic.h"

namespace ProjectVantor::View {

struct UiSpineAnimUtils {
    // False when there was no hero to show.
    static bool DisplayHero(rt::SkeletonGraphic& portrait, std::string_view animationName);
};

}  // namespace ProjectVantor::View
