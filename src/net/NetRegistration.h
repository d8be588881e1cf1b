// Load-time registration of the wire-protocol subsystem.
#pragma once

namespace Kyr::Mobile {

void RegisterNetTypes();

}  // namespace Kyr::Mobile
