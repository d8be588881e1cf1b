// Registers the platform-services types and builds the platform-services group when the first scene loads.
#pragma once

namespace Kyr::Mobile::Services {

void RegisterServicesTypes();
// The persistent group object with its controllers; made once (the first scene load calls it).
void CreatePlatformServicesGroup();

}  // namespace Kyr::Mobile::Services
