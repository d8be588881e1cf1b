// AbstractMathematicalRule: a node of a numeric rule expression. Get computes the node's value for the object
// being evaluated, which is passed unchanged to the children (no node kind reads it).
#pragma once

#include "ScriptableObject.h"

namespace CobbalEngine::Rules {

class AbstractMathematicalRule : public rt::ScriptableObject {
    RT_OBJECT(AbstractMathematicalRule, rt::ScriptableObject, "CobbalEngine.Rules.AbstractMathematicalRule")
public:
    virtual float Get(rt::Object* objectToEvaluate) const { return 0; }

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
    }
};

}  // namespace CobbalEngine::Rules
