// MathematicalRule: a data asset holding a numeric rule expression (a tree of nodes it owns), with the
// designer's note. An asset without an expression gives NaN.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "AbstractMathematicalRule.h"
#include "RuleCloning.h"
#include "ScriptableObject.h"

namespace CobbalEngine::Rules {

class MathematicalRule : public rt::ScriptableObject {
    RT_OBJECT(MathematicalRule, rt::ScriptableObject, "CobbalEngine.Rules.MathematicalRule")
public:
    std::string m_comment;
    std::unique_ptr<AbstractMathematicalRule> m_rule;

    MathematicalRule() = default;
    MathematicalRule(const MathematicalRule& other)
        : rt::ScriptableObject(other), m_comment(other.m_comment), m_rule(CloneRule(other.m_rule)) {}
    MathematicalRule& operator=(const MathematicalRule&) = delete;

    float Get(rt::Object* objectToEvaluate) const {
        return m_rule ? m_rule->Get(objectToEvaluate) : std::numeric_limits<float>::quiet_NaN();
    }

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("m_comment", m_comment);
        v("m_rule", m_rule);
    }
};

}  // namespace CobbalEngine::Rules
