// BooleanRule: a boolean node combining its children, in list order:
//   RuleAnd  all true; stops at the first false child (later children are not evaluated); empty: true
//   RuleOr   any true; stops at the first true child; empty: false
//   RuleXor  exactly one true; evaluates every child; empty: false
// An empty child reference (an authoring error) counts as false, with an error line.
#pragma once

#include <memory>
#include <vector>

#include "AbstractLogicalRule.h"
#include "RuleCloning.h"

namespace CobbalEngine::Rules {

class BooleanRule : public AbstractLogicalRule {
    RT_OBJECT(BooleanRule, AbstractLogicalRule, "CobbalEngine.Rules.BooleanRule")
public:
    std::vector<std::unique_ptr<AbstractLogicalRule>> m_rules;

    BooleanRule() = default;
    BooleanRule(const BooleanRule& other) : AbstractLogicalRule(other), m_rules(CloneRules(other.m_rules)) {}
    BooleanRule& operator=(const BooleanRule&) = delete;

    template <class V>
    void Reflect(V& v) {
        AbstractLogicalRule::Reflect(v);
        v("m_rules", m_rules);
    }

protected:
    bool EvaluateChild(const std::unique_ptr<AbstractLogicalRule>& child, rt::Object* objectToEvaluate) const;
};

class RuleAnd : public BooleanRule {
    RT_OBJECT(RuleAnd, BooleanRule, "CobbalEngine.Rules.RuleAnd")
public:
    RuleAnd() { SetName("And"); }
    bool Evaluate(rt::Object* objectToEvaluate) const override;
};

class RuleOr : public BooleanRule {
    RT_OBJECT(RuleOr, BooleanRule, "CobbalEngine.Rules.RuleOr")
public:
    RuleOr() { SetName("Or"); }
    bool Evaluate(rt::Object* objectToEvaluate) const override;
};

class RuleXor : public BooleanRule {
    RT_OBJECT(RuleXor, BooleanRule, "CobbalEngine.Rules.RuleXor")
public:
    RuleXor() { SetName("Xor"); }
    bool Evaluate(rt::Object* objectToEvaluate) const override;
};

}  // namespace CobbalEngine::Rules
