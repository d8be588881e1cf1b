// Name tests over a type's registered information: its simple class name, the interfaces its class
// declares and those of every base in turn.
#pragma once

#include <string_view>

#include "TypeInfo.h"

class TypeExtensions {
public:
    // True when the simple name of the type, or of one of the interfaces it declares (the last declared
    // first), holds name as a case-sensitive substring; else the same test on each base type in turn.
    static bool NameContainsRecursively(const rt::TypeInfo& type, std::string_view name);
};
