#pragma once

namespace ProjectVantor {

// Registers the localization and sound services and their asset types; once, before the first scene.
void RegisterContentAssetTypes();

}  // namespace ProjectVantor
