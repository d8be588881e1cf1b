// RuleValueComparison: a boolean node comparing two numeric sub-expressions exactly (left first, then right).
// Any comparison with a NaN side is false except NotEqual, which is true. An operator outside the enumeration
// gives false without evaluating either side; so does an empty side (an authoring error, with an error line).
#pragma once

#include <cstdint>
#include <memory>

#include "AbstractLogicalRule.h"
#include "AbstractMathematicalRule.h"
#include "RuleCloning.h"

namespace CobbalEngine::Rules {

enum class LogicalOperator : int32_t {
    Equal = 0,
    NotEqual = 1,
    GreaterThan = 2,
    GreaterThanOrEqual = 3,
    SmallerThan = 4,
    SmallerThanOrEqual = 5,
};

class RuleValueComparison : public AbstractLogicalRule {
    RT_OBJECT(RuleValueComparison, AbstractLogicalRule, "CobbalEngine.Rules.RuleValueComparison")
public:
    std::unique_ptr<AbstractMathematicalRule> m_leftHandSign;
    LogicalOperator m_logicalOperator = LogicalOperator::Equal;
    std::unique_ptr<AbstractMathematicalRule> m_rightHandSign;

    RuleValueComparison() { SetName("Value Comparison"); }
    RuleValueComparison(const RuleValueComparison& other)
        : AbstractLogicalRule(other),
          m_leftHandSign(CloneRule(other.m_leftHandSign)),
          m_logicalOperator(other.m_logicalOperator),
          m_rightHandSign(CloneRule(other.m_rightHandSign)) {}
    RuleValueComparison& operator=(const RuleValueComparison&) = delete;

    bool Evaluate(rt::Object* objectToEvaluate) const override;

    template <class V>
    void Reflect(V& v) {
        AbstractLogicalRule::Reflect(v);
        v("m_leftHandSign", m_leftHandSign);
        v("m_logicalOperator", m_logicalOperator);
        v("m_rightHandSign", m_rightHandSign);
    }
};

}  // namespace CobbalEngine::Rules
