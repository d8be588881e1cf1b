/*
 * Covers how level texts become typed values and how a node passes those values to its output
 * knobs. The spreadsheet tests call TryToGetTaggedValue directly and check its result, the target
 * and the log line. The fixture tests build a node by hand, with entries that point at dynamic
 * ports by index, and then drive RefreshAllOutputs or Calculate. Log lines are compared as text,
 * so rewording a message breaks these tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/TaggedValuesNode.h"
#include "cardmodel/TaggedValuesSpreadsheet.h"
#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {
namespace {

TEST(TaggedValuesSpreadsheet, ParsesLevelTexts) {
    struct IntCase {
        const char* text;
        std::optional<int32_t> value;
    };
    // With semicolons in the text the second part is the value: "a;8;9" gives 8, while "12" has
    // none and is used whole. Outer spaces and a leading plus are accepted. 2147483648 is one
    // above the int32_t maximum and is refused, not wrapped.
    for (const IntCase& c : std::initializer_list<IntCase>{{"12", 12},
                                                           {" -7 ", -7},
                                                           {"+5", 5},
                                                           {"x;7", 7},
                                                           {"a;8;9", 8},
                                                           {"12.5", std::nullopt},
                                                           {"2147483648", std::nullopt},
                                                           {"", std::nullopt},
                                                           {"1 2", std::nullopt}}) {
        // A failed parse has to leave the target alone, so the -1 set here must still be there
        // afterwards; value_or(-1) checks both outcomes with one comparison.
        int32_t value = -1;
        EXPECT_EQ(TaggedValuesSpreadsheet::TryToGetTaggedValue(c.text, value), c.value.has_value()) << c.text;
        EXPECT_EQ(value, c.value.value_or(-1)) << c.text;
    }
    struct FloatCase {
        const char* text;
        std::optional<float> value;
    };
    // A comma also works as the decimal mark, so "1,5" is 1.5, and exponents are read: -2.5e2 is
    // -250. The expected numbers are exact in binary, which is why plain equality works on them.
    for (const FloatCase& c : std::initializer_list<FloatCase>{{"1,5", 1.5f},
                                                               {"0.25", 0.25f},
                                                               {" -2.5e2 ", -250.0f},
                                                               {".5", 0.5f},
                                                               {"3", 3.0f},
                                                               {"1.5.2", std::nullopt},
                                                               {"inf", std::nullopt},
                                                               {"abc", std::nullopt}}) {
        float value = -1;
        EXPECT_EQ(TaggedValuesSpreadsheet::TryToGetTaggedValue(c.text, value), c.value.has_value()) << c.text;
        EXPECT_EQ(value, c.value.value_or(-1)) << c.text;
    }
    struct VectorCase {
        const char* text;
        std::optional<Vector2> value;
    };
    // The comma is both decimal mark and separator: "(1,5, 2,5)" reads as 1.5 and 2.5, while
    // "(-1.5,3)" has one comma, which separates. Quotes around the parentheses are accepted; a
    // bare number or a third component is not.
    for (const VectorCase& c : std::initializer_list<VectorCase>{{"(1,5, 2,5)", Vector2(1.5f, 2.5f)},
                                                                 {"(1, 2)", Vector2(1, 2)},
                                                                 {"\"(-1.5,3)\"", Vector2(-1.5f, 3)},
                                                                 {"3", std::nullopt},
                                                                 {"(1, 2, 3)", std::nullopt},
                                                                 {"(a, 2)", std::nullopt}}) {
        Vector2 value(-1, -1);
        EXPECT_EQ(TaggedValuesSpreadsheet::TryToGetTaggedValue(c.text, value), c.value.has_value()) << c.text;
        Vector2 expected = c.value.value_or(Vector2(-1, -1));
        EXPECT_EQ(value.x, expected.x) << c.text;
        EXPECT_EQ(value.y, expected.y) << c.text;
    }
    // Case and outer spaces do not matter, but "1" is not a bool. The flag goes from false to true
    // and back, so both successes are seen to write it.
    bool flag = false;
    EXPECT_TRUE(TaggedValuesSpreadsheet::TryToGetTaggedValue(" True ", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(TaggedValuesSpreadsheet::TryToGetTaggedValue("FALSE", flag));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(TaggedValuesSpreadsheet::TryToGetTaggedValue("1", flag));
    std::string text;
    EXPECT_TRUE(TaggedValuesSpreadsheet::TryToGetTaggedValue("tag;Value;rest", text));
    EXPECT_EQ(text, "Value");
}

TEST(TaggedValuesSpreadsheet, FailuresAreLoggedWithTheValuePartAndType) {
    rt::LogCapture log;
    int32_t i = 0;
    float f = 0;
    bool b = false;
    Vector2 v;
    // Only the part after the semicolon is reported, '12.5' and not 'x;12.5'. Each failed call
    // adds one line, so four calls give four.
    TaggedValuesSpreadsheet::TryToGetTaggedValue("x;12.5", i);
    TaggedValuesSpreadsheet::TryToGetTaggedValue("zz", f);
    TaggedValuesSpreadsheet::TryToGetTaggedValue("1", b);
    TaggedValuesSpreadsheet::TryToGetTaggedValue("3", v);
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Has("Couldn't parse cell '12.5' to type Int32"));
    EXPECT_TRUE(log.Has("Couldn't parse cell 'zz' to type Single"));
    EXPECT_TRUE(log.Has("Couldn't parse cell '1' to type Boolean"));
    EXPECT_TRUE(log.Has("Couldn't parse cell '3' to type Vector2"));
}

TEST(TaggedValues, UpgradableWhenSomeTextDiffersFromTheFirst) {
    EXPECT_FALSE(TaggedValues("t", "Int", {"5", "5", "5"}).IsUpgradable());
    EXPECT_FALSE(TaggedValues("t", "Int", {"5"}).IsUpgradable());
    EXPECT_TRUE(TaggedValues("t", "Int", {"5", "5", "6"}).IsUpgradable());
    EXPECT_EQ(TaggedValues(2, "t", "Int").m_connectionPortIndex, 2);
}

class TaggedValuesNodeTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterCardModelTypes(); }

    // An entry feeding a new output knob of its type.
    ValueConnectionKnob* AddEntry(const char* tag, const char* type, const char* style,
                                  std::vector<std::string> values) {
        // type chooses how the texts are parsed, style what value the knob accepts. They are
        // separate so that a test can pair them wrongly, as "Refused" does below.
        TaggedValues entry(tag, type, std::move(values));
        // The index is taken before AddDynamicPort grows the list, so it names the slot the new
        // port will get: 0 for the first entry, 1 for the second. Taken afterwards it would be one
        // too high.
        entry.m_connectionPortIndex = static_cast<int32_t>(node.dynamicConnectionPorts.size());
        node.m_allTaggedValues.push_back(entry);
        return node.AddDynamicPort(tag, Direction::Out, style);
    }

    TaggedValuesNode node;
};

TEST_F(TaggedValuesNodeTest, LevelsComeFromTheFirstEntryAndShortEntriesUseTheirLast) {
    // The three texts of A set the maximum level to 3. B has two more that are out of reach, and C
    // runs out after two.
    ValueConnectionKnob* a = AddEntry("A", "Int", "Int", {"1", "2", "3"});
    ValueConnectionKnob* b = AddEntry("B", "Float", "Float", {"1", "2", "3,5", "4", "5"});
    // The type name is in lower case here and still counts as Float.
    ValueConnectionKnob* c = AddEntry("C", "float", "Float", {"10", "20"});
    // The order of these three checks matters: the level is 0 until the node is initialized, and
    // asking for MaxLevel does that, after which the same getter gives 1.
    EXPECT_EQ(node.GetCurrentLevel(), 0);
    EXPECT_EQ(node.MaxLevel(), 3);
    EXPECT_EQ(node.GetCurrentLevel(), 1);

    rt::LogCapture log;
    // Level 3 reads index 2: "3" from A and "3,5" from B. C has no such text, so its last one,
    // "20", is used with a notice, and the refresh still succeeds.
    EXPECT_TRUE(node.RefreshAllOutputs(3, true, "Bolt"));
    EXPECT_EQ(a->GetValue<IntValue>()->GetValue(), 3);
    EXPECT_EQ(b->GetValue<FloatValue>()->GetValue(), 3.5f);
    EXPECT_EQ(c->GetValue<FloatValue>()->GetValue(), 20);
    EXPECT_TRUE(log.Has(
        "Card Bolt: trying to update it with level 3 but the max level is 2. Using the max level instead"));
    EXPECT_EQ(node.CurrentLevel(), 3);

    // With the range check on, level 4 is above the 3 levels of A: the call fails and the current
    // level stays 3.
    EXPECT_FALSE(node.RefreshAllOutputs(4, true, "Bolt"));
    EXPECT_TRUE(log.Has("Invalid refreshOutputs call - Trying to update to level 4 but the max level is 3"));
    EXPECT_EQ(node.CurrentLevel(), 3);

    // Without the range check a level below 1 reads the first text.
    EXPECT_TRUE(node.RefreshAllOutputs(0, false, "Bolt"));
    EXPECT_TRUE(log.Has("Card Bolt: trying to update it with a level < 1. Using 1 instead"));
    EXPECT_EQ(a->GetValue<IntValue>()->GetValue(), 1);
}

TEST_F(TaggedValuesNodeTest, FailedEntriesKeepTheirValueAndTheOthersRefresh) {
    ValueConnectionKnob* good = AddEntry("Good", "Int", "Int", {"1", "2"});
    ValueConnectionKnob* bad = AddEntry("Bad", "Int", "Int", {"3", "12.5"});
    // Double is not among the known type names, so this entry fails at every level.
    AddEntry("Odd", "Double", "Float", {"1", "2"});
    ValueConnectionKnob* refused = AddEntry("Refused", "Int", "Float", {"1", "2"});
    node.m_allTaggedValues.push_back(TaggedValues("Nowhere", "Int", {"1", "2"}));
    // The node has four dynamic ports, 0 to 3, so index 9 points at none.
    node.m_allTaggedValues.back().m_connectionPortIndex = 9;

    // Level 1 already returns false because of the last three entries, yet it gives Good and Bad
    // their values. Its messages come before the capture starts and so stay out of the expected
    // list.
    ASSERT_TRUE(node.RefreshAllOutputs(1, true, "Mixed") == false);
    auto badBefore = bad->GetValue();
    rt::LogCapture log;
    EXPECT_FALSE(node.RefreshAllOutputs(2, true, "Mixed"));
    EXPECT_EQ(good->GetValue<IntValue>()->GetValue(), 2);
    // Comparing the pointers shows that the failed parse put no other value object on the knob.
    EXPECT_EQ(bad->GetValue().get(), badBefore.get());
    // The text of the failed level is overwritten in the entry itself. Odd gets the same mark for
    // its unknown type but adds no line to the log here.
    EXPECT_EQ(node.m_allTaggedValues[1].m_values[1], "INVALID");
    EXPECT_EQ(node.m_allTaggedValues[2].m_values[1], "INVALID");
    EXPECT_TRUE(refused->IsValueNull());
    const std::vector<std::string> expected = {
        "Couldn't parse cell '12.5' to type Int32",
        "Trying to SetValue<IntValue> for Output Type: FloatValue",
        "A problem occured while refreshing output for taggedValues Refused",
        "Card Mixed: tagged value Nowhere feeds dynamic port 9 but the node has 4",
    };
    std::vector<std::string> lines;
    for (auto& l : log.Lines()) lines.push_back(l.text);
    // The whole list is compared, which also fixes the order: Bad, two lines for Refused, then
    // Nowhere.
    EXPECT_EQ(lines, expected);

    // The replaced text stays replaced.
    log.Clear();
    node.RefreshAllOutputs(2, true, "Mixed");
    EXPECT_TRUE(log.Has("Couldn't parse cell 'INVALID' to type Int32"));
}

TEST_F(TaggedValuesNodeTest, CalculateRefreshesTheCurrentLevel) {
    ValueConnectionKnob* a = AddEntry("A", "Bool", "Bool", {"false", "true"});
    // Index 7 is past the two texts and becomes 1, the last index, which is level 2 and reads
    // "true".
    node._currentLevelIndex = 7;  // clamped into the levels on initialization
    EXPECT_TRUE(node.Calculate());
    EXPECT_EQ(node.CurrentLevel(), 2);
    EXPECT_TRUE(a->GetValue<BoolValue>()->GetValue());
    // Type names are matched without regard to case, and an unknown one gives no type.
    EXPECT_EQ(TaggedValuesNode::GetValuesType("VECTOR2"), TaggedValueType::Vector2);
    EXPECT_EQ(TaggedValuesNode::GetValuesType("Double"), std::nullopt);
}

}  // namespace
}  // namespace ProjectVantor::CardModel
