/*
 * Reduces two numeric subtrees to one boolean, checking the operator and then both sides before
 * evaluating anything.
 */
#include "RuleValueComparison.h"

#include "engine/debugging/Debug.h"

namespace CobbalEngine::Rules {

bool RuleValueComparison::Evaluate(rt::Object* objectToEvaluate) const {
    const auto op = static_cast<int32_t>(m_logicalOperator);
    // The enum field can hold a number outside its names, so the raw value is tested first; a 6
    // leaves here without an error line, even when a side is empty.
    if (op < 0 || op > 5) return false;
    if (!m_leftHandSign || !m_rightHandSign) {
        Debug::LogError("[" + GetName() + "] Empty side in the comparison; it counts as false.");
        return false;
    }
    const float left = m_leftHandSign->Get(objectToEvaluate);
    const float right = m_rightHandSign->Get(objectToEvaluate);
    switch (m_logicalOperator) {
        case LogicalOperator::Equal:
            // NaN never equals NaN, so two RuleArithmetic nodes with empty lists do not compare as
            // equal.
            return left == right;
        case LogicalOperator::NotEqual:
            return left != right;
        case LogicalOperator::GreaterThan:
            return left > right;
        case LogicalOperator::GreaterThanOrEqual:
            return left >= right;
        case LogicalOperator::SmallerThan:
            return left < right;
        case LogicalOperator::SmallerThanOrEqual:
            return left <= right;
    }
    return false;
}

}  // namespace CobbalEngine::Rules
