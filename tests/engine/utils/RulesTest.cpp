/*
 * Builds small trees of rules and evaluates them: arithmetic nodes yield floats, and boolean nodes
 * combine comparisons of those floats. Factory helpers create leaves and folds, and a counting
 * leaf reveals which children a combination really evaluates. Leaves can also read named global
 * values, which are process-wide, so tests that use them clear the store first. The later tests
 * load a whole tree from JSON, copy it, and check what missing children evaluate to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "LogCapture.h"
#include "Reflection.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/Global.h"
#include "engine/utils/BooleanRule.h"
#include "engine/utils/LogicalRule.h"
#include "engine/utils/MathematicalRule.h"
#include "engine/utils/RuleArithmetic.h"
#include "engine/utils/RuleFixedAmount.h"
#include "engine/utils/RuleGlobalValue.h"
#include "engine/utils/RuleValueComparison.h"

namespace CobbalEngine::Rules {
namespace {

// Wraps a constant as a rule, the simplest operand for the trees below; the caller owns it.
std::unique_ptr<AbstractMathematicalRule> Amount(float v) {
    auto r = std::make_unique<RuleFixedAmount>();
    r->m_amount = v;
    return r;
}

// Works for any rule class with an m_values list. Ownership of the operands moves into the new
// node, and the result is returned through the base type so that folds can be nested.
template <class Fold>
std::unique_ptr<AbstractMathematicalRule> FoldOf(
    std::vector<std::unique_ptr<AbstractMathematicalRule>> values) {
    auto r = std::make_unique<Fold>();
    r->m_values = std::move(values);
    return r;
}

template <class... V>
std::vector<std::unique_ptr<AbstractMathematicalRule>> Values(V... v) {
    // The list is filled by push_back because a std::vector cannot take unique_ptr elements from
    // an initializer list, which copies them. The fold expression keeps the argument order, which
    // matters for subtraction and division.
    std::vector<std::unique_ptr<AbstractMathematicalRule>> out;
    (out.push_back(Amount(v)), ...);
    return out;
}

// A boolean leaf that answers a fixed value and counts its evaluations.
class Constant : public AbstractLogicalRule {
    RT_OBJECT(Constant, AbstractLogicalRule, "Tests.Rules.Constant")
public:
    bool value = false;
    // Evaluate is const, so the count lives outside the object. One counter can be shared by
    // several leaves, and null turns counting off.
    int* evaluations = nullptr;
    bool Evaluate(rt::Object*) const override {
        if (evaluations) ++*evaluations;
        return value;
    }
};
RT_OBJECT_JSON(Constant)

template <class Combine>
bool Combined(std::vector<bool> values, int* evaluations = nullptr) {
    // Each value becomes one child in the given order, so the shared counter tells how far the
    // evaluation went.
    Combine rule;
    for (bool v : values) {
        auto c = std::make_unique<Constant>();
        c->value = v;
        c->evaluations = evaluations;
        rule.m_rules.push_back(std::move(c));
    }
    // The context object may be null here, because the Constant leaves ignore it.
    return rule.Evaluate(nullptr);
}

// Puts two constants around an operator, so a table row can test one comparison without building a
// tree by hand.
bool Compare(float left, LogicalOperator op, float right) {
    RuleValueComparison rule;
    rule.m_leftHandSign = Amount(left);
    rule.m_logicalOperator = op;
    rule.m_rightHandSign = Amount(right);
    return rule.Evaluate(nullptr);
}

TEST(RulesTest, ArithmeticFoldsLeftToRightAndRestartsAfterNaN) {
    // Folding from the left gives (10 - 3) - 2 = 5; grouping from the right would give 10 - (3 -
    // 2) = 9.
    EXPECT_FLOAT_EQ(FoldOf<RuleSubstraction>(Values(10.f, 3.f, 2.f))->Get(nullptr), 5.f);
    EXPECT_FLOAT_EQ(FoldOf<RuleDivision>(Values(8.f, 2.f))->Get(nullptr), 4.f);
    EXPECT_FLOAT_EQ(FoldOf<RuleMultiplication>(Values(2.f, 3.f, 4.f))->Get(nullptr), 24.f);
    // A fold without operands has no value and says so with NaN, not 0, which could be mistaken
    // for a real result.
    EXPECT_TRUE(std::isnan(FoldOf<RuleAddition>({})->Get(nullptr)));

    std::vector<std::unique_ptr<AbstractMathematicalRule>> values;
    values.push_back(FoldOf<RuleMultiplication>({}));  // NaN: the next value starts the chain
    values.push_back(Amount(4));
    values.push_back(Amount(5));
    // The empty product is NaN, so 4 replaces it as the running value and 4 + 5 gives 9. Plain
    // addition would have carried the NaN to the end.
    EXPECT_FLOAT_EQ(FoldOf<RuleAddition>(std::move(values))->Get(nullptr), 9.f);
    // Division by zero follows floating-point rules and gives infinity without an exception.
    EXPECT_TRUE(std::isinf(FoldOf<RuleDivision>(Values(1.f, 0.f))->Get(nullptr)));
}

TEST(RulesTest, BooleanCombinations) {
    int evaluations = 0;
    EXPECT_FALSE(Combined<RuleAnd>({false, true}, &evaluations));
    EXPECT_EQ(evaluations, 1);  // stops at the first false child
    // With no children, And is true and Or is false, the neutral element of each operation.
    EXPECT_TRUE(Combined<RuleAnd>({}));
    evaluations = 0;
    EXPECT_TRUE(Combined<RuleOr>({true, false}, &evaluations));
    EXPECT_EQ(evaluations, 1);
    EXPECT_FALSE(Combined<RuleOr>({}));
    EXPECT_FALSE(Combined<RuleXor>({true, true}));
    EXPECT_TRUE(Combined<RuleXor>({false, true, false}));
    EXPECT_FALSE(Combined<RuleXor>({}));
    evaluations = 0;
    Combined<RuleXor>({true, true, false}, &evaluations);
    // Unlike And and Or, Xor cannot stop early: a later true child can still change the result.
    EXPECT_EQ(evaluations, 3);  // every child
}

TEST(RulesTest, ComparisonsAreExactAndNaNIsOnlyNotEqual) {
    // NaN is unequal to everything, itself included, so NotEqual is the one operator that can hold
    // for it.
    const float nan = std::nanf("");
    struct Case {
        float left;
        LogicalOperator op;
        float right;
        bool expected;
    };
    // Equality has no tolerance: 1 and 1.0001 differ. In the last row the operator number 6 gives
    // false although both sides are equal, so an unknown operator does not pass.
    const Case cases[] = {
        {1, LogicalOperator::Equal, 1, true},
        {1, LogicalOperator::Equal, 1.0001f, false},
        {1, LogicalOperator::NotEqual, 2, true},
        {3, LogicalOperator::GreaterThan, 2, true},
        {2, LogicalOperator::GreaterThan, 2, false},
        {2, LogicalOperator::GreaterThanOrEqual, 2, true},
        {1, LogicalOperator::SmallerThan, 2, true},
        {2, LogicalOperator::SmallerThanOrEqual, 2, true},
        {nan, LogicalOperator::Equal, nan, false},
        {nan, LogicalOperator::NotEqual, 1, true},
        {nan, LogicalOperator::GreaterThanOrEqual, 1, false},
        {1, static_cast<LogicalOperator>(6), 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compare(c.left, c.op, c.right), c.expected)
            << c.left << " op " << static_cast<int>(c.op) << " " << c.right;
}

TEST(RulesTest, GlobalValuesAreReadByTheNameAfterTheLastSlash) {
    // Values set by an earlier test would otherwise still be visible, and the missing-name case
    // below depends on a known store.
    Core::Global::Clear();
    Core::Global::SetValue("Score", 12);
    RuleGlobalValue rule;
    rule.m_key = "Section/Score";
    EXPECT_EQ(rule.GlobalName(), "Score");
    EXPECT_FLOAT_EQ(rule.Get(nullptr), 12.f);
    rule.m_key = "Score";
    EXPECT_FLOAT_EQ(rule.Get(nullptr), 12.f);
    // An unknown name and an empty key both read as 0, so a comparison against them still gets a
    // number.
    rule.m_key = "Section/Missing";
    EXPECT_FLOAT_EQ(rule.Get(nullptr), 0.f);
    rule.m_key = "";
    EXPECT_FLOAT_EQ(rule.Get(nullptr), 0.f);
}

TEST(RulesTest, AnAssetReadsItsTreeFromJsonAndCopiesItWhole) {
    // The nodes in the JSON name their classes in "$type", so the types are registered before the
    // tree is read.
    Core::RegisterEngineCoreTypes();
    Core::Global::Clear();
    Core::Global::SetValue("Wins", 3);
    // With Wins at 3, the first comparison sets 3 against 3 and the second 1 + 1 against 2. Both
    // hold, so the And at the root is true.
    auto json = rt::ParseJson(R"({
        "m_comment": "three wins and at least two stars",
        "m_rule": {"$type": "CobbalEngine.Rules.RuleAnd", "m_rules": [
            {"$type": "CobbalEngine.Rules.RuleValueComparison",
             "m_leftHandSign": {"$type": "CobbalEngine.Rules.RuleGlobalValue", "m_key": "Progress/Wins"},
             "m_logicalOperator": 3,
             "m_rightHandSign": {"$type": "CobbalEngine.Rules.RuleFixedAmount", "m_amount": 3}},
            {"$type": "CobbalEngine.Rules.RuleValueComparison",
             "m_leftHandSign": {"$type": "CobbalEngine.Rules.RuleAddition", "m_values": [
                 {"$type": "CobbalEngine.Rules.RuleFixedAmount", "m_amount": 1},
                 {"$type": "CobbalEngine.Rules.RuleFixedAmount", "m_amount": 1}]},
             "m_logicalOperator": 3,
             "m_rightHandSign": {"$type": "CobbalEngine.Rules.RuleFixedAmount", "m_amount": 2}}
        ]}
    })");
    ASSERT_TRUE(json);
    LogicalRule asset;
    // FromJson returns the problems it met, so an empty result means that every field was read.
    EXPECT_TRUE(rt::FromJson(*json, asset).empty());
    EXPECT_EQ(asset.m_comment, "three wins and at least two stars");
    ASSERT_NE(asset.m_rule, nullptr);
    EXPECT_EQ(asset.m_rule->GetName(), "And");
    EXPECT_TRUE(asset.m_rule->GetType().IsA(InnerScriptableObject::StaticType()));  // a nested asset
    EXPECT_TRUE(asset.Evaluate(nullptr));

    // CloneRaw hands back a raw pointer that the caller must own, hence the immediate wrap in a
    // unique_ptr.
    std::unique_ptr<LogicalRule> copy(static_cast<LogicalRule*>(asset.CloneRaw()));
    ASSERT_NE(copy, nullptr);
    // Dropping the original tree proves that the copy has nodes of its own. An asset without a
    // rule evaluates to false.
    asset.m_rule.reset();
    EXPECT_FALSE(asset.Evaluate(nullptr));
    EXPECT_TRUE(copy->Evaluate(nullptr));
    // Globals are read at each evaluation and not stored in the tree, so the copy notices the new
    // value: 2 is less than 3.
    Core::Global::SetValue("Wins", 2);
    EXPECT_FALSE(copy->Evaluate(nullptr));
}

TEST(RulesTest, EmptyChildReferencesGiveNeutralValuesWithAnErrorLine) {
    // The capture has to exist before the first evaluation, or the early error lines would not be
    // counted.
    rt::LogCapture log;
    RuleAnd rule;
    rule.m_rules.push_back(nullptr);
    EXPECT_FALSE(rule.Evaluate(nullptr));
    RuleValueComparison comparison;
    comparison.m_leftHandSign = Amount(1);
    // The right side was left unset, so there is nothing to compare and the answer is false.
    EXPECT_FALSE(comparison.Evaluate(nullptr));
    RuleAddition sum;
    sum.m_values.push_back(nullptr);
    sum.m_values.push_back(Amount(2));
    // The empty slot is passed over and the sum continues with 2.
    EXPECT_FLOAT_EQ(sum.Get(nullptr), 2.f);
    MathematicalRule empty;
    EXPECT_TRUE(std::isnan(empty.Get(nullptr)));
    // The total covers all four evaluations above, so an additional error line from any of them
    // fails the test.
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 3);
}

}  // namespace
}  // namespace CobbalEngine::Rules
