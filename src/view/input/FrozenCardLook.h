// FrozenCardLook: hand cards the tutorial freezes look grey. Installing it gives the tutorial's card switch
// the hand card's own greyscale, so that a frozen card reads as unplayable and looks normal again when it is
// given back. Installed once at start-up; main thread only.
#pragma once

namespace ProjectVantor::View {

void InstallFrozenCardLook();

}  // namespace ProjectVantor::View
