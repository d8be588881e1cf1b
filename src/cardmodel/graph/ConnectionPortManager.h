// The registry of connection types by identifier, filled once when the framework is set up.
// Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "cardmodel/graph/ConnectionPortStyle.h"

namespace ProjectVantor::CardModel {

class ConnectionPortManager {
public:
    // Registers the card model's twelve connection types; calling it again does nothing.
    static void FetchConnectionPortStyles();
    // Adds one type. A second type with a known identifier is refused ("Duplicate ConnectionPortStyle
    // declaration X!"), an invalid one too ("Style X is invalid!"); both are logged as errors.
    static bool Register(std::unique_ptr<ConnectionPortStyle> style);

    // The type registered under the identifier, or none.
    static const ConnectionPortStyle* GetPortStyle(std::string_view identifier);
    // The value connection type registered under the identifier; none (with an error logged) when the
    // identifier is unknown or names a type that carries no values.
    static const ValueConnectionType* GetValueConnectionType(std::string_view identifier);
};

}  // namespace ProjectVantor::CardModel
