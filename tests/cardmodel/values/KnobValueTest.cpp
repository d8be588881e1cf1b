/*
 * Checks how a card value is stored, read, copied and passed between node ports. A value holds one
 * constant plus overrides keyed by card play and, more narrowly, by object; the first tests
 * exercise these on values alone. The KnobFetch tests connect ports of two bare nodes, let a value
 * pull its constant from an input and write a copy to an output. Areas and forces can be fed whole
 * or through nested ports for their parts, and a connected whole makes the nested ports
 * unnecessary.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/graph/NodeCanvas.h"
#include "cardmodel/values/AreaValue.h"
#include "cardmodel/values/ForceValue.h"
#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {
namespace {

// A read tries the entry for the play and object, then the entry for the play alone, then the
// constant.
TEST(KnobValue, ReadsFallBackFromObjectToPlayToConstant) {
    IntValue value(1);
    value.SetValue(5, 3, std::nullopt);
    value.SetValue(7, 3, ObjectHandle(12u, 1u));
    struct Case {
        int32_t play;
        std::optional<ObjectHandle> object;
        int32_t expected;
    };
    // Object 13 has no entry under play 3, so it gets the play's 5. Play 4 has no entries at all,
    // so it gets the constant 1 with or without an object.
    const Case cases[] = {
        {3, ObjectHandle(12u, 1u), 7},
        {3, ObjectHandle(12u, 9u), 7},  // the generation is not part of the
                                        // key
        {3, ObjectHandle(13u, 1u), 5},
        {3, std::nullopt, 5},
        {4, ObjectHandle(12u, 1u), 1},
        {4, std::nullopt, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(value.GetValue(c.play, c.object), c.expected) << c.play;
    EXPECT_EQ(value.GetValue(), 1);
}

// One call removes one entry: the object's if it has one, otherwise the play's. Clearing for an
// object without an entry therefore takes away the value that other objects of that play fall back
// to.
TEST(KnobValue, ClearRemovesTheMostSpecificEntry) {
    IntValue value(0);
    value.SetValue(5, 3, std::nullopt);
    value.SetValue(7, 3, ObjectHandle(12u));
    value.Clear(3, ObjectHandle(12u));
    EXPECT_EQ(value.GetValue(3, ObjectHandle(12u)), 5);  // only the object's entry went
    value.Clear(3, ObjectHandle(13u));                   // no entry for that object: the play's goes
    EXPECT_EQ(value.GetValue(3, std::nullopt), 0);

    value.SetValue(8, 4, std::nullopt);
    value.Clear(4, std::nullopt);
    // The play's slot goes with its last entry, so finished plays leave nothing behind in the map.
    EXPECT_TRUE(value._cardPlayCountDependentValue.empty());
}

TEST(KnobValue, ConstructorsAndDefaults) {
    // This form stores 9 for play 1 only and leaves the constant at its default of 0.
    IntValue played(9, 1, std::nullopt);
    EXPECT_EQ(played.GetValue(), 0);
    EXPECT_EQ(played.GetValue(1, std::nullopt), 9);

    ObjectHandlesValue handles;
    // A list value starts as an empty list and not as null.
    ASSERT_NE(handles.GetValue(), nullptr);
    EXPECT_TRUE(handles.GetValue()->empty());
    PathValue path;
    EXPECT_FALSE(path.GetValue().m_jumpsOnly);
    ASSERT_NE(path.GetValue().m_pathPoints, nullptr);
    EXPECT_EQ(ObjectConfigValue().GetValue().Get(), nullptr);
    EXPECT_EQ(TargetMaskValue().GetValue().m_layer, 0);
    EXPECT_TRUE(TargetMaskValue().IsVerticalLayout());
    EXPECT_FALSE(IntValue().IsVerticalLayout());
    EXPECT_EQ(AreaValue().GetValue().m_areaShape, AreaShape::CIRCLE);

    // A copy holds the constant alone.
    IntValue source(4);
    source.SetValue(6, 2, std::nullopt);
    // GetCopy returns a base pointer, hence the cast. The 6 stored for play 2 is left behind.
    auto copy = std::static_pointer_cast<IntValue>(source.GetCopy());
    EXPECT_EQ(copy->GetValue(), 4);
    EXPECT_TRUE(copy->_cardPlayCountDependentValue.empty());
}

TEST(KnobValue, ValueCopiesOfListsAreIndependentButPathsSharePoints) {
    ObjectHandlesValue handles;
    auto list = std::make_shared<std::vector<ObjectHandle>>(std::vector<ObjectHandle>{ObjectHandle(1u)});
    auto copy = handles.GetValueCopy(list);
    // The list itself is cloned and not just its pointer, so growing the copy leaves the source at
    // one element.
    copy->push_back(ObjectHandle(2u));
    EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(handles.GetValueCopy(nullptr), nullptr);

    ObjectFloatValues floats;
    auto map = std::make_shared<std::unordered_map<uint32_t, float>>();
    (*map)[3] = 1.5f;
    auto mapCopy = floats.GetValueCopy(map);
    (*mapCopy)[4] = 2;
    EXPECT_EQ(map->size(), 1u);

    PathValue path;
    // Copying a path copies the pointer to its points. A point added through the copy shows up in
    // the original, so code that wants its own points must clone the list.
    Path shared = path.GetValueCopy(path.GetValue());
    shared.m_pathPoints->push_back({});
    EXPECT_EQ(path.GetValue().m_pathPoints->size(), 1u);
}

// Knobs on one node, so that their values can be fetched through connections.
class KnobFetch : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCardModelTypes();
        owner = std::make_unique<Node>();
        other = std::make_unique<Node>();
        owner->SetName("owner");
    }
    ValueConnectionKnob* Input(const char* style) {
        // The style doubles as the port's name, so two inputs of one style also share a name.
        return owner->AddDynamicPort(style, Direction::In, style);
    }
    // An output of another node carrying value, connected to input.
    void Feed(ValueConnectionKnob* input, std::shared_ptr<ValueObject> value) {
        ValueConnectionKnob* out = other->AddDynamicPort("out", Direction::Out, input->styleID);
        // Each port keeps its own list of connections, so the link has to be entered at both ends.
        out->_connections.emplace_back(input);
        input->_connections.emplace_back(out);
        out->SetValueUntyped(std::move(value));
    }

    std::unique_ptr<Node> owner;
    std::unique_ptr<Node> other;
};

// Fetching returns false in three cases: the port has no connection, the port is null, or the
// connected output carries no value.
TEST_F(KnobFetch, FetchTakesTheConstantOfTheFirstConnection) {
    FloatValue value(2);
    ValueConnectionKnob* in = Input("Float");
    EXPECT_FALSE(value.FetchConstantValue(in, nullptr));
    EXPECT_FALSE(value.FetchConstantValue(nullptr, nullptr));
    Feed(in, nullptr);
    EXPECT_FALSE(value.FetchConstantValue(in, nullptr));  // connected but carrying nothing
    // connection(0) is the output that Feed created, so setting it changes what the input
    // receives.
    in->connection(0)->SetValue(MakeValue<FloatValue>(7.5f));
    EXPECT_TRUE(value.FetchConstantValue(in, nullptr));
    EXPECT_EQ(value.GetValue(), 7.5f);
    // The static form returns the fetched number directly instead of storing it in a value object.
    EXPECT_EQ(KnobValueWithGUI<float>::FetchConstantValue<FloatValue>(in), 7.5f);
}

TEST_F(KnobFetch, PassWritesACopyWhetherOrNotAnythingWasFetched) {
    IntValue value(3);
    ValueConnectionKnob* in = Input("Int");
    ValueConnectionKnob* out = owner->AddDynamicPort("Out", Direction::Out, "Int");
    // Nothing is connected yet, so the constant 3 is what goes out.
    value.PassConstantValue(in, out, nullptr);
    auto written = out->GetValue<IntValue>();
    EXPECT_EQ(written->GetValue(), 3);
    EXPECT_NE(written.get(), &value);

    Feed(in, MakeValue<IntValue>(11));
    value.PassConstantValue(in, out, nullptr);
    // Passing also overwrites the value's own constant with what was fetched.
    EXPECT_EQ(value.GetValue(), 11);
    EXPECT_EQ(out->GetValue<IntValue>()->GetValue(), 11);
}

TEST_F(KnobFetch, AreaPassNeedsItsNestedKnobsUnlessTheWholeAreaIsConnected) {
    AreaValue area(Area(AreaShape::RECTANGLE, 0, Vector2(1, 1), Vector2(0, 0)));
    ValueConnectionKnob* whole = Input("Area");
    ValueConnectionKnob* radius = Input("Float");
    ValueConnectionKnob* size = Input("Vector2");
    ValueConnectionKnob* offset = Input("Vector2");
    ValueConnectionKnob* out = owner->AddDynamicPort("Out", Direction::Out, "Area");
    // The first call fixes the nested ports, and the pointer it returns stays the same on the
    // later call.
    const auto* nested = area.GetNestedInputKnobs(radius, size, offset);
    EXPECT_EQ(area.GetNestedInputKnobs(nullptr, nullptr, nullptr), nested);  // later arguments are ignored

    rt::LogCapture log;
    // With no whole area connected the parts are the only source, so missing nested ports are
    // logged as an error and nothing is written to the output.
    area.PassConstantValue(whole, out, nullptr);
    EXPECT_TRUE(
        log.Has("[AreaValue.PassConstantValue] AdditionalPayload is not provided, can't fetch values from "
                "inside the area"));
    EXPECT_TRUE(out->IsValueNull());

    area.PassConstantValue(whole, out, nested);  // nothing connected: a copy of the unchanged constant
    EXPECT_EQ(out->GetValue<AreaValue>()->GetValue().m_size.x, 1);

    // Size and offset are fed while the radius port stays unconnected; each connected part updates
    // its own field.
    Feed(size, MakeValue<Vector2Value>(Vector2(4, 2)));
    Feed(offset, MakeValue<Vector2Value>(Vector2(0, 1)));
    area.PassConstantValue(whole, out, nested);
    EXPECT_EQ(out->GetValue<AreaValue>()->GetValue().m_size.x, 4);
    EXPECT_EQ(area.GetValue().m_offset.y, 1);

    // A connected whole area outranks its parts, which is why null is accepted for the nested
    // ports this time.
    Feed(whole, MakeValue<AreaValue>(Area(AreaShape::CIRCLE, 9, Vector2(0, 0), Vector2(0, 0))));
    area.PassConstantValue(whole, out, nullptr);
    EXPECT_EQ(out->GetValue<AreaValue>()->GetValue().m_radius, 9);
}

TEST_F(KnobFetch, CircleAreaIgnoresItsRectangleSizeKnob) {
    AreaValue circle(Area(AreaShape::CIRCLE, 2, Vector2(0, 0), Vector2(0, 0)));
    ValueConnectionKnob* size = Input("Vector2");
    Feed(size, MakeValue<Vector2Value>(Vector2(4, 4)));
    const auto* nested = circle.GetNestedInputKnobs(Input("Float"), size, Input("Vector2"));
    // A circle does not read the size port, and its radius and offset ports are unconnected, so
    // nothing is fetched although a size is on offer.
    EXPECT_FALSE(circle.FetchNestedValues(*nested));
    EXPECT_EQ(circle.GetValue().m_size.x, 0);
}

TEST_F(KnobFetch, ForceFetchNeedsItsNestedKnobsUnlessTheWholeForceIsConnected) {
    ForceValue force;
    ValueConnectionKnob* whole = Input("Force");
    ValueConnectionKnob* intensity = Input("Float");
    ValueConnectionKnob* additional = Input("Vector2");
    rt::LogCapture log;
    EXPECT_FALSE(force.FetchConstantValue(whole, nullptr));
    EXPECT_TRUE(
        log.Has("[ForceValue.FetchConstantValue] AdditionalPayload is not provided, can't fetch values from "
                "inside the force"));

    const auto* nested = force.GetNestedInputKnobs(intensity, additional);
    // The nested ports are given now, but none of them is connected yet.
    EXPECT_FALSE(force.FetchConstantValue(whole, nested));
    // One connected part is enough for success; the other port stays unconnected.
    Feed(intensity, MakeValue<FloatValue>(3));
    EXPECT_TRUE(force.FetchConstantValue(whole, nested));
    EXPECT_EQ(force.GetValue().m_intensity, 3);

    Force pushed;
    pushed.m_xAxisOnly = true;
    Feed(whole, MakeValue<ForceValue>(pushed));
    EXPECT_TRUE(force.FetchConstantValue(whole, nullptr));
    EXPECT_TRUE(force.GetValue().m_xAxisOnly);
}

}  // namespace
}  // namespace ProjectVantor::CardModel
