// The component requirements that component classes declare: each requirement names the component types
// a class needs on its object (the first of them is the one the engine would add). Declarations are kept
// per class, without its bases'; walk TypeInfo::base for the inherited ones. Main thread only.
#pragma once

#include <vector>

#include "TypeInfo.h"

namespace rt {

class ComponentRequirements {
public:
    using Requirement = std::vector<const TypeInfo*>;  // one to three types

    // Adds a requirement to the class; an empty list declares nothing.
    static void Declare(const TypeInfo& component, Requirement required);
    // The requirements declared on the class itself, in declaration order (none: an empty list).
    static const std::vector<Requirement>& DeclaredOn(const TypeInfo& component);
};

}  // namespace rt
