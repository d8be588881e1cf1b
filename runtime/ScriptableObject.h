// ScriptableObject: the base of data assets (services, singletons, configurations, cards ...).
// Loaded from JSON under assets/resources/ by rt::Resources, or created empty with rt::New.
#pragma once

#include "Object.h"

namespace rt {

class ScriptableObject : public Object {
    RT_OBJECT(ScriptableObject, Object, "rt.ScriptableObject")
public:
    // Runs once the asset's fields have been read (or at once for a fresh instance made by CreateInstance).
    virtual void OnEnable() {}

    template <class V>
    void Reflect(V& v) {}
};

// A fresh data asset of type T with default fields, owned by the object table; OnEnable has run.
template <class T>
T* CreateInstance() {
    T* made = New<T>();
    made->OnEnable();
    return made;
}

}  // namespace rt
