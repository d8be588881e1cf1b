// LogicalRule: a data asset holding a boolean rule expression (a tree of nodes it owns), with the designer's
// note. An asset without an expression evaluates to false.
#pragma once

#include <memory>
#include <string>

#include "AbstractLogicalRule.h"
#include "RuleCloning.h"
#include "ScriptableObject.h"

namespace CobbalEngine::Rules {

class LogicalRule : public rt::ScriptableObject {
    RT_OBJECT(LogicalRule, rt::ScriptableObject, "CobbalEngine.Rules.LogicalRule")
public:
    std::string m_comment;
    std::unique_ptr<AbstractLogicalRule> m_rule;

    LogicalRule() = default;
    LogicalRule(const LogicalRule& other)
        : rt::ScriptableObject(other), m_comment(other.m_comment), m_rule(CloneRule(other.m_rule)) {}
    LogicalRule& operator=(const LogicalRule&) = delete;

    bool Evaluate(rt::Object* objectToEvaluate) const { return m_rule && m_rule->Evaluate(objectToEvaluate); }

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("m_comment", m_comment);
        v("m_rule", m_rule);
    }
};

}  // namespace CobbalEngine::Rules
