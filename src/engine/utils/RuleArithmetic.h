// RuleArithmetic: a numeric node that folds its children, in list order, with one operator:
// result = NaN; for each child v: result = isnan(result) ? v : result (op) v. The first value is the left
// operand of the whole chain (a - b - c); an empty list gives NaN, and a NaN in the middle of the chain makes
// the next value start it again. An empty child reference (an authoring error) counts as NaN, with an error
// line.
#pragma once

#include <memory>
#include <vector>

#include "AbstractMathematicalRule.h"
#include "RuleCloning.h"

namespace CobbalEngine::Rules {

class RuleArithmetic : public AbstractMathematicalRule {
    RT_OBJECT(RuleArithmetic, AbstractMathematicalRule, "CobbalEngine.Rules.RuleArithmetic")
public:
    std::vector<std::unique_ptr<AbstractMathematicalRule>> m_values;

    RuleArithmetic() = default;
    RuleArithmetic(const RuleArithmetic& other)
        : AbstractMathematicalRule(other), m_values(CloneRules(other.m_values)) {}
    RuleArithmetic& operator=(const RuleArithmetic&) = delete;

    float Get(rt::Object* objectToEvaluate) const override;

    template <class V>
    void Reflect(V& v) {
        AbstractMathematicalRule::Reflect(v);
        v("m_values", m_values);
    }

protected:
    virtual float Apply(float left, float right) const { return right; }
};

class RuleAddition : public RuleArithmetic {
    RT_OBJECT(RuleAddition, RuleArithmetic, "CobbalEngine.Rules.RuleAddition")
public:
    RuleAddition() { SetName("Add"); }

protected:
    float Apply(float left, float right) const override { return left + right; }
};

class RuleSubstraction : public RuleArithmetic {
    RT_OBJECT(RuleSubstraction, RuleArithmetic, "CobbalEngine.Rules.RuleSubstraction")
public:
    RuleSubstraction() { SetName("Substract"); }

protected:
    float Apply(float left, float right) const override { return left - right; }
};

class RuleMultiplication : public RuleArithmetic {
    RT_OBJECT(RuleMultiplication, RuleArithmetic, "CobbalEngine.Rules.RuleMultiplication")
public:
    RuleMultiplication() { SetName("Multiply"); }

protected:
    float Apply(float left, float right) const override { return left * right; }
};

class RuleDivision : public RuleArithmetic {
    RT_OBJECT(RuleDivision, RuleArithmetic, "CobbalEngine.Rules.RuleDivision")
public:
    RuleDivision() { SetName("Divide"); }

protected:
    float Apply(float left, float right) const override { return left / right; }
};

}  // namespace CobbalEngine::Rules
