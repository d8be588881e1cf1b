// Registers the match HUD, result screens, card input, camera and preview types by their type names.
#pragma once

namespace ProjectVantor::View {

void RegisterViewHudTypes();

}  // namespace ProjectVantor::View
