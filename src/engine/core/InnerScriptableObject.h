// A data asset without members of its own: the base of assets nested inside other assets (rule
// expressions).
#pragma once

#include "ScriptableObject.h"

class InnerScriptableObject : public rt::ScriptableObject {
    RT_OBJECT(InnerScriptableObject, rt::ScriptableObject, "InnerScriptableObject")
public:
    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
    }
};
