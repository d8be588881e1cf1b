// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "engine/utils/AbstractLogicalRule.h"
#include "engine/utils/AbstractMathematicalRule.h"
#include "engine/utils/BooleanRule.h"
#include "engine/utils/FlagsConfig.h"
#include "engine/utils/LogicalRule.h"
#include "engine/utils/MathematicalRule.h"
#include "engine/utils/RuleArithmetic.h"
#include "engine/utils/RuleFixedAmount.h"
#include "engine/utils/RuleGlobalValue.h"
#include "engine/utils/RuleValueComparison.h"
#include "engine/utils/TileTypeKeyword.h"

// Each type these headers declare with RT_OBJECT needs its own line here, bases such as
// BooleanRule as well as the concrete nodes RuleAnd, RuleOr and RuleXor, even when several share
// one header. Without its line a type's JSON members stay declared but undefined, which shows up
// only when something that uses them is linked. The lines stand outside any namespace, so the
// names are written in full. Add a line here together with a new type.
RT_OBJECT_JSON(CobbalEngine::Rules::AbstractLogicalRule)
RT_OBJECT_JSON(CobbalEngine::Rules::AbstractMathematicalRule)
RT_OBJECT_JSON(CobbalEngine::Rules::BooleanRule)
RT_OBJECT_JSON(CobbalEngine::Rules::RuleAnd)
RT_OBJECT_JSON(CobbalEngine::Rules::RuleOr)
RT_OBJECT_JSON(CobbalEngine::Rules::RuleXor)
RT_OBJECT_JSON(FlagsConfig)
RT_OBJECT_JSON(CobbalEngine::Rules::LogicalRule)
RT_OBJECT_JSON(CobbalEngine::Rules::MathematicalRule)
RT_OBJECT_JSON(CobbalEngine::Rules::RuleArithmetic)
RT_OBJECT_JSON(CobbalEngine::Rules::RuleAddition)
RT_OBJECT_JSON(CobbalEngine::Rules::RuleSubstraction)
RT_OBJECT_JSON(CobbalEngine::Rules::RuleMultiplication)
RT_OBJECT_JSON(CobbalEngine::Rules::RuleDivision)
RT_OBJECT_JSON(CobbalEngine::Rules::RuleFixedAmount)
RT_OBJECT_JSON(CobbalEngine::Rules::RuleGlobalValue)
RT_OBJECT_JSON(CobbalEngine::Rules::RuleValueComparison)
RT_OBJECT_JSON(KeywordsConfig)
