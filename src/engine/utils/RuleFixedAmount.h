// RuleFixedAmount: a numeric leaf holding a fixed amount.
#pragma once

#include "AbstractMathematicalRule.h"

namespace CobbalEngine::Rules {

// Ends the recursion of a numeric tree: Get ignores the object under evaluation, so the result
// changes only with m_amount. With no child nodes to clone, it declares no copy constructor.
class RuleFixedAmount : public AbstractMathematicalRule {
    RT_OBJECT(RuleFixedAmount, AbstractMathematicalRule, "CobbalEngine.Rules.RuleFixedAmount")
public:
    float m_amount = 0;

    RuleFixedAmount() { SetName("Fixed Amount"); }
    float Get(rt::Object*) const override { return m_amount; }

    template <class V>
    void Reflect(V& v) {
        AbstractMathematicalRule::Reflect(v);
        v("m_amount", m_amount);
    }
};

}  // namespace CobbalEngine::Rules
