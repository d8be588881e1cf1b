// ExecutionOrder: the order in which component types receive each engine callback, lower first; a type not
// in the table has order 0. Keyed by the exact type (a subclass does not inherit its base's order). Set it at
// start-up; a change later re-sorts the components already registered.
#pragma once

#include "TypeInfo.h"

namespace rt {

class ExecutionOrder {
public:
    static void Set(const TypeInfo& type, int order);
    template <class T>
    static void Set(int order) {
        Set(T::StaticType(), order);
    }
    static int Get(const TypeInfo& type);
    // Back to every type at 0.
    static void Clear();
};

}  // namespace rt
