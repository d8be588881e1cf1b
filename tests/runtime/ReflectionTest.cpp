/*
 * Checks the JSON reader and writer that work from declared fields: plain records name theirs in
 * RT_FIELDS, while classes derived from rt::Object pass theirs to a visitor in Reflect. Text goes
 * through ParseJson, which enforces limits on size and depth, and the parsed value goes to
 * FromJson, which fills an existing object and returns a list of errors that is empty when all was
 * read. The tests on object references register their types before reading. The last test leaves
 * JSON aside and follows object identity through cloning, deferred destruction and immediate
 * destruction.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Object.h"
#include "Reflection.h"

namespace {

// Blue skips to 7 so that a round trip shows the enumerator's value being written, not its
// position.
enum class Colour { Red = 0, Green = 1, Blue = 7 };

struct Point {
    float x = 0;
    float y = 0;
    RT_FIELDS(x, y)
};

// The initial values matter: the tests on missing and wrongly typed members compare against them,
// so changing a default here means changing those expectations.
struct Shape {
    std::string m_name = "unnamed";
    int m_sides = 3;
    Colour m_colour = Colour::Red;
    bool m_filled = false;
    std::vector<Point> m_points;
    std::array<int, 3> m_tags{1, 2, 3};
    Point m_centre;
    std::vector<std::vector<int>> m_grid;
    RT_FIELDS(m_name, m_sides, m_colour, m_filled, m_points, m_tags, m_centre, m_grid)
};

class Asset : public rt::Object {
    RT_OBJECT(Asset, rt::Object, "Tests.Asset")
public:
    int m_order = 0;
    rt::Ref<Asset> m_other;
    template <class V>
    void Reflect(V& v) {
        v("m_order", m_order);
        v("m_other", m_other);
    }
};
RT_OBJECT_JSON(Asset)

class DerivedAsset : public Asset {
    RT_OBJECT(DerivedAsset, Asset, "Tests.DerivedAsset")
public:
    std::string m_label;
    template <class V>
    void Reflect(V& v) {
        // The base fields are visited only through this call; without it m_order and m_other of a
        // derived record would be neither read nor written.
        Asset::Reflect(v);
        v("m_label", m_label);
    }
};
RT_OBJECT_JSON(DerivedAsset)

struct FieldHolder {
    std::vector<std::unique_ptr<Asset>> m_items;
    RT_FIELDS(m_items)
};

TEST(Reflection, NestedRecordRoundTrip) {
    Shape s;
    s.m_name = "hex";
    s.m_sides = 6;
    s.m_colour = Colour::Blue;
    s.m_filled = true;
    s.m_points = {{1.5f, -2}, {0.25f, 8}};
    s.m_tags = {9, 8, 7};
    s.m_centre = {3, 4};
    s.m_grid = {{1}, {2, 3}};
    rt::Json j = rt::ToJson(s);
    EXPECT_EQ(j["m_colour"], 7);  // enums travel as integers
    // Every field of s differs from the default in back, so equality can only come from values
    // that were really read.
    Shape back;
    EXPECT_TRUE(rt::FromJson(j, back).empty());
    EXPECT_TRUE(rt::FieldsEqual(s, back));
    EXPECT_EQ(back.m_points[1].y, 8);
}

TEST(Reflection, UnknownMembersIgnoredMissingKeepDefaults) {
    // m_centre is given only in part: y becomes 2 while x keeps its 0, so defaults hold member by
    // member inside nested records too.
    auto j = rt::ParseJson(R"({"m_unknown": {"deep": [1,2]}, "m_sides": 5, "m_centre": {"y": 2}})");
    ASSERT_TRUE(j);
    Shape s;
    EXPECT_TRUE(rt::FromJson(*j, s).empty());
    EXPECT_EQ(s.m_sides, 5);
    EXPECT_EQ(s.m_name, "unnamed");
    EXPECT_EQ(s.m_centre.x, 0);
    EXPECT_EQ(s.m_centre.y, 2);
    EXPECT_EQ((s.m_tags), (std::array<int, 3>{1, 2, 3}));
}

TEST(Reflection, WrongKindsKeepDefaultsAndAreReported) {
    // Four members are sent but three errors come back, because the number 1 is accepted for the
    // bool. 99999999999 is beyond the 2147483647 that fits the enum's 32-bit int.
    auto j = rt::ParseJson(R"({"m_sides": "six", "m_filled": 1, "m_name": 4, "m_colour": 99999999999})");
    ASSERT_TRUE(j);
    Shape s;
    auto errors = rt::FromJson(*j, s);
    EXPECT_EQ(errors.size(), 3u);  // m_sides, m_name, m_colour out of range
    EXPECT_EQ(s.m_sides, 3);
    EXPECT_TRUE(s.m_filled);
    EXPECT_EQ(s.m_name, "unnamed");
}

TEST(Reflection, MalformedTextIsRefused) {
    std::string error;
    EXPECT_FALSE(rt::ParseJson("{\"a\": ", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(rt::ParseJson("[222222E2222222]"));  // a number out of range is refused, not thrown
}

// Wraps inner in the given number of arrays: Nested(2) gives "[[0]]", and zero levels give inner
// alone.
std::string Nested(size_t levels, std::string_view inner = "0") {
    return std::string(levels, '[') + std::string(inner) + std::string(levels, ']');
}

TEST(Reflection, DocumentsPastTheLimitsAreRefusedBeforeParsing) {
    const rt::JsonLimits& limits = rt::JsonLimits::Current();
    struct Case {
        std::string text;
        std::string error;  // empty: parsed
    };
    // The enclosing object counts as a level, so Nested(63) inside one reaches exactly 64 and
    // parses. The escaped quote in the string case must not end the string, or the brackets after
    // it would be counted. The document of spaces is one byte over the limit. The last case is
    // also unbalanced, yet the depth error is the one reported, so depth is checked before syntax.
    const Case cases[] = {
        {Nested(64), ""},
        {Nested(65), "nested deeper than the limit of 64 levels"},
        {R"({"$type": )" + Nested(100000) + "}", "nested deeper than the limit of 64 levels"},
        {R"({"a": "[[[[\"[[[[", "b": )" + Nested(63) + "}", ""},  // brackets in strings do not count
        {std::string(limits.maxDocumentBytes, ' ') + "1",
         "a document of 8388609 bytes, more than the limit of 8388608"},
        {"[" + Nested(70) + "", "nested deeper than the limit of 64 levels"},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters, since one case holds over eight million.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        auto json = rt::ParseJson(c.text, &error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(json.has_value(), c.error.empty());
    }
}

TEST(Reflection, OutsideValuesAreDescribedNotPrintedWhole) {
    struct Case {
        rt::Json value;
        const char* text;
    };
    // Short strings are quoted with control characters escaped, which keeps the description on one
    // line; containers give only their outermost count, so 60 nested arrays are "1 element".
    const Case cases[] = {
        {"Some.Type", R"("Some.Type")"},
        {"line\nbreak", R"("line\nbreak")"},
        {std::string(81, 'x'), "a string of 81 bytes"},
        {rt::Json::parse(Nested(60)), "an array of 1 element"},
        {rt::Json::parse(R"({"a": 1, "b": [2]})"), "an object of 2 members"},
        {12, "a number"},
        {2.5, "a number"},
        {true, "a boolean"},
        {nullptr, "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::DescribeJson(c.value), c.text);
}

TEST(Reflection, PolymorphicRecordsAndLocalReferences) {
    rt::TypeRegistry::Register(Asset::StaticType());
    rt::TypeRegistry::Register(DerivedAsset::StaticType());
    // The first item refers to $id 2 before that record has been read, so the link can only be
    // made after both exist. The second item has no $type and is created as the Asset that the
    // vector declares.
    auto j = rt::ParseJson(R"({"m_items": [
        {"$type": "Tests.DerivedAsset", "$id": 1, "m_order": 4, "m_label": "a", "m_other": {"$ref": 2}},
        {"$id": 2, "m_order": 5}]})");
    ASSERT_TRUE(j);
    FieldHolder h;
    EXPECT_TRUE(rt::FromJson(*j, h).empty());
    ASSERT_EQ(h.m_items.size(), 2u);
    auto* d = dynamic_cast<DerivedAsset*>(h.m_items[0].get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_label, "a");
    EXPECT_EQ(d->m_other.Get(), h.m_items[1].get());
    EXPECT_EQ(rt::ToJson(h)["m_items"][0]["$type"], "Tests.DerivedAsset");
}

struct OptionalReferences {
    std::vector<std::unique_ptr<Asset>> m_items;
    std::optional<rt::Ref<Asset>> m_picked;
    // Starts out holding a null reference, so that the null in the document is seen to empty the
    // optional; starting empty would prove nothing.
    std::optional<rt::Ref<Asset>> m_cleared = rt::Ref<Asset>();
    std::optional<rt::Ref<Asset>> m_broken;
    RT_FIELDS(m_items, m_picked, m_cleared, m_broken)
};

// A reference inside an optional is fixed up once the document is read: the fix-up must reach the
// optional's own value, not a copy that is gone by then.
TEST(Reflection, OptionalsHoldingLocalReferencesResolveInPlace) {
    rt::TypeRegistry::Register(Asset::StaticType());
    auto j = rt::ParseJson(R"({"m_items": [{"$id": 1, "m_order": 1}, {"$id": 2, "m_order": 2}],
        "m_picked": {"$ref": 2}, "m_cleared": null, "m_broken": 7})");
    ASSERT_TRUE(j);
    OptionalReferences r;
    const auto errors = rt::FromJson(*j, r);
    ASSERT_EQ(r.m_items.size(), 2u);
    ASSERT_TRUE(r.m_picked.has_value());
    EXPECT_EQ(r.m_picked->Get(), r.m_items[1].get());
    EXPECT_FALSE(r.m_cleared.has_value());
    EXPECT_FALSE(r.m_broken.has_value()) << "a value that cannot be read leaves an empty optional empty";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("m_broken"), std::string::npos) << errors[0];
}

TEST(Reflection, CloneCopiesFieldsWithNewIdentity) {
    auto* a = rt::New<DerivedAsset>();
    a->SetName("thing");
    a->m_label = "x";
    auto* copy = rt::Instantiate(a);
    EXPECT_NE(copy->GetInstanceID(), a->GetInstanceID());
    EXPECT_EQ(copy->GetName(), "thing(Clone)");
    EXPECT_EQ(copy->m_label, "x");
    // A handle does not keep its object alive: it still tests true after Destroy, which only
    // queues the object, and turns false at the flush. DestroyImmediate on the copy needs no
    // flush.
    rt::Ref<DerivedAsset> ref(a);
    rt::Destroy(a);
    EXPECT_TRUE(ref);  // deferred until the end of the frame
    rt::ObjectTable::FlushDestroyed();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(rt::IsAlive(copy));
    rt::Ref<DerivedAsset> copyRef(copy);
    rt::DestroyImmediate(copy);
    EXPECT_FALSE(copyRef);
}

}  // namespace
