/*
 * Folds the values of the child nodes into one number, leaving the operator to the subclass's
 * Apply.
 */
#include "RuleArithmetic.h"

#include <cmath>
#include <limits>

#include "engine/debugging/Debug.h"

namespace CobbalEngine::Rules {

float RuleArithmetic::Get(rt::Object* objectToEvaluate) const {
    float result = std::numeric_limits<float>::quiet_NaN();
    for (const auto& child : m_values) {
        float v = std::numeric_limits<float>::quiet_NaN();
        if (child)
            v = child->Get(objectToEvaluate);
        else
            Debug::LogError("[" + GetName() + "] Empty value in the rule; it counts as NaN.");
        // With subtraction, children 10, 3, 2 run 10, 7, 5, while 10, NaN, 4 end at 4.
        result = std::isnan(result) ? v : Apply(result, v);
    }
    return result;
}

}  // namespace CobbalEngine::Rules
