// AbstractMathematicalRule: a node of a numeric rule expression. Get computes the node's value for the object
// being evaluated, which is passed unchanged to the children (no node kind reads it).
#pragma once

#include "engine/core/InnerScriptableObject.h"

namespace CobbalEngine::Rules {

class AbstractMathematicalRule : public InnerScriptableObject {
    RT_OBJECT(AbstractMathematicalRule, InnerScriptableObject, "CobbalEngine.Rules.AbstractMathematicalRule")
public:
    virtual float Get(rt::Object* objectToEvaluate) const { return 0; }

    template <class V>
    void Reflect(V& v) {
        InnerScriptableObject::Reflect(v);
    }
};

}  // namespace CobbalEngine::Rules
