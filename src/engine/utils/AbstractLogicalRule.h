// AbstractLogicalRule: a node of a boolean rule expression. Evaluate answers for the object being evaluated,
// which is passed unchanged to the children (no node kind reads it).
#pragma once

#include "engine/core/InnerScriptableObject.h"

namespace CobbalEngine::Rules {

class AbstractLogicalRule : public InnerScriptableObject {
    RT_OBJECT(AbstractLogicalRule, InnerScriptableObject, "CobbalEngine.Rules.AbstractLogicalRule")
public:
    virtual bool Evaluate(rt::Object* objectToEvaluate) const { return false; }

    template <class V>
    void Reflect(V& v) {
        InnerScriptableObject::Reflect(v);
    }
};

}  // namespace CobbalEngine::Rules
