// RegisterViewActorTypes: registers the match's actor view components by their type names, so scenes and
// templates can hold them.
#pragma once

namespace ProjectVantor::View {

void RegisterViewActorTypes();

}  // namespace ProjectVantor::View
