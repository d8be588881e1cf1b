// Copies of data assets that keep their source's name.
#pragma once

#include <string>

#include "Object.h"

class ScriptableObjectExtensions {
public:
    // A copy owned by the object table, named like `self` (without the engine's "(Clone)"); null for null.
    template <class T>
    static T* Instantiate(const T* self) {
        T* copy = rt::Instantiate(self);
        if (copy) copy->SetName(self->GetName());
        return copy;
    }
};
