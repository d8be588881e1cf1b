// RuleGlobalValue: a numeric leaf reading a named global integer (Global). The key is a keyword path
// ("Section/Score"); its name is the part after the last '/' (the whole key without one). A global never set
// reads 0.
#pragma once

#include <string>
#include <string_view>

#include "AbstractMathematicalRule.h"

namespace CobbalEngine::Rules {

class RuleGlobalValue : public AbstractMathematicalRule {
    RT_OBJECT(RuleGlobalValue, AbstractMathematicalRule, "CobbalEngine.Rules.RuleGlobalValue")
public:
    std::string m_key;

    RuleGlobalValue() { SetName("Global"); }
    float Get(rt::Object* objectToEvaluate) const override;
    // The global's name: the key after its last '/'.
    std::string_view GlobalName() const;

    template <class V>
    void Reflect(V& v) {
        AbstractMathematicalRule::Reflect(v);
        v("m_key", m_key);
    }
};

}  // namespace CobbalEngine::Rules
