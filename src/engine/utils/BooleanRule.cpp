/*
 * Combines child rules into one boolean. The three Evaluate methods reach their children only
 * through EvaluateChild, which turns an empty slot into false plus a log line.
 */
#include "BooleanRule.h"

#include "engine/debugging/Debug.h"

namespace CobbalEngine::Rules {

bool BooleanRule::EvaluateChild(const std::unique_ptr<AbstractLogicalRule>& child,
                                rt::Object* objectToEvaluate) const {
    if (child) return child->Evaluate(objectToEvaluate);
    Debug::LogError("[" + GetName() + "] Empty condition in the rule; it counts as false.");
    return false;
}

bool RuleAnd::Evaluate(rt::Object* objectToEvaluate) const {
    for (const auto& child : m_rules)
        if (!EvaluateChild(child, objectToEvaluate)) return false;
    // Reached with no false child, hence also for an empty list.
    return true;
}

bool RuleOr::Evaluate(rt::Object* objectToEvaluate) const {
    for (const auto& child : m_rules)
        if (EvaluateChild(child, objectToEvaluate)) return true;
    return false;
}

bool RuleXor::Evaluate(rt::Object* objectToEvaluate) const {
    int trueCount = 0;
    // No early exit: three true children count 3 and give false, where chained exclusive-or would
    // give true.
    for (const auto& child : m_rules)
        if (EvaluateChild(child, objectToEvaluate)) ++trueCount;
    return trueCount == 1;
}

}  // namespace CobbalEngine::Rules
