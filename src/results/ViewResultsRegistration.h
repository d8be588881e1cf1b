// Registers the result screens that follow a match (their types, the methods their buttons name and their
// execution order). Call at start-up, after the HUD's registration.
#pragma once

namespace ProjectVantor::View {

void RegisterViewResultsTypes();

}  // namespace ProjectVantor::View
