// Event-log records in each destination's form: the platform event log's exact JSON (plain and stripping
// paths, dates before 1970, nulls left out, escaping, lists), the analytics parameters (camel case, no
// platform user id, markers, flattening) and the attribution dictionary.
#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "Application.h"
#include "services/analytics/EventKinds.h"
#include "services/analytics/EventLogDestinationWrapper.h"

namespace Kyr::Mobile::Services {
namespace {

using namespace std::chrono;

// Turns Unix milliseconds into a date; negative values give dates before 1970. The conversion to
// the clock's finer unit loses nothing, so the exact numbers 250 and -1500 come back in the
// expected texts.
EventDateTime At(int64_t unixMs) {
    return {system_clock::time_point(milliseconds(unixMs))};
}

// Derives straight from EventLog::Payload, so its JSON starts with label and has no ouid or
// account_age, unlike the player payload below.
struct MixedPayload : EventLog::Payload {
    Text label;
    bool flag = false;
    // Left unset throughout these tests: its missing key in the expected JSON shows that the
    // stripping path leaves out a null number.
    std::optional<int32_t> maybe;
    std::vector<int32_t> values;
    EventDateTime when;
    int32_t secret_for_analytics = 0;
    // The order of these calls is the key order in the JSON, which the tests compare as exact
    // text, so moving a call changes the expected strings.
    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("flag", flag);
        v("maybe", maybe);
        v("values", values);
        v("when", when);
        // The marker limits the field to the analytics service. It is missing from the platform
        // JSON and the attribution dictionary even when it holds a value such as 9.
        v("secret_for_analytics", secret_for_analytics, F::DDNA);
    }
};
// F::ALL makes one record acceptable to all three wrappers, so the same kind can show how each
// destination treats the marked field.
class MixedEventLog : public EventLogKind<MixedEventLog, MixedPayload, F::ALL> {
public:
    std::string EventType() const override { return "mixed_kind"; }
};

struct FlatListPayload : EventLog::PlayerPayload {
    std::vector<int32_t> example_list;
    // Marked with the combined value, and absent from the expected output of both destinations
    // named in it; a single marker such as F::DDNA does let its destination have the field.
    int32_t nowhere = 0;
    template <class V>
    void Fields(V& v) {
        // The inherited fields are visited first, which puts ouid and account_age at the head of
        // the JSON.
        PlayerPayload::Fields(v);
        v("example_list", example_list);
        v("nowhere", nowhere, F::ORBIT_DDNA);
    }
};
// With these arguments the analytics parameters split the list into exampleList0, exampleList1 and
// so on, while the platform JSON keeps it as one array.
class FlatListEventLog
    : public EventLogKind<FlatListEventLog, FlatListPayload, F::ORBIT_DDNA, F::NONE, F::ORBIT_DDNA> {
public:
    std::string EventType() const override { return "flat_list"; }
};

class EventLogDestinations : public ::testing::Test {
protected:
    rt::Application app;
};

TEST_F(EventLogDestinations, PlatformJsonIsExactOnBothPaths) {
    UXMenuEventLog menu(12, "Main", std::nullopt);
    MixedEventLog quoted;
    quoted.payload = {};
    quoted.payload.label = "say \"hi\"\\\n\x01";
    quoted.payload.flag = true;
    quoted.payload.values = {1, 5};
    quoted.payload.when = At(250);
    // The label is never set here and counts as null, so its key disappears, while a false flag
    // (written 0) and an empty list are values and stay.
    MixedEventLog empty;
    empty.payload.when = At(-1500);  // cut toward zero: -1500 ms stays -1500
    struct Case {
        const char* name;
        const EventLog* record;
        const char* json;
    };
    for (
        const Case& c : {
            Case{
                "plain: text and integers, null text kept", &menu,
                R"({"ouid":null,"account_age":0,"duration_seconds":12,"current_screen_name":"Main","previous_screen_name":null})"},
            Case{"stripping: escapes, 1/0, lists, dates, marker and nulls left out", &quoted,
                 R"({"label":"say \"hi\"\\\n\u0001","flag":1,"values":[1,5],"when":250})"},
            Case{"stripping: empty list and a date before 1970", &empty,
                 R"({"flag":0,"values":[],"when":-1500})"},
        }) {
        SCOPED_TRACE(c.name);
        EventLogOrbitWrapper orbit;
        ASSERT_TRUE(orbit.SetLog(*c.record));
        const std::string json = orbit.PayloadToJson();
        EXPECT_EQ(json, c.json);
        // The comparison above proves the text equal to a handwritten one; parsing it proves that
        // this text is valid JSON as well.
        EXPECT_TRUE(nlohmann::json::accept(json));
    }
}

TEST_F(EventLogDestinations, TheSampleRecordReachesEachDestinationAsSpecified) {
    ExampleEventLog sample;
    // The date needs a fixed value because the whole text is compared; the other values come from
    // the sample record's own defaults.
    sample.payload.example_date = At(250);
    EventLogOrbitWrapper orbit;
    ASSERT_TRUE(orbit.SetLog(sample));
    // Stripping drops null keys such as ouid, but not null list elements: [1,null,3] keeps its
    // middle entry, so positions hold. The two array dates are whole days from 1970 in
    // milliseconds: 504921600000 is day 5844 and -57542400000 is day -666.
    EXPECT_EQ(
        orbit.PayloadToJson(),
        R"({"account_age":0,"example_string":"Example","example_bool":1,"example_double":-1.618,"example_date":250,)"
        R"("example_enum":1,"example_nilable_int":7,"example_list":[1,1,2,3,5],"example_array":[8,13,21],)"
        R"("example_struct":{"id":76,"name":"Name"},"example_array_of_structs":[{"id":1,"name":"Name One"},)"
        R"({"id":2,"name":"Name Two"}],"example_array_of_enums":[1,0],)"
        R"("example_array_of_dates":[504921600000,-57542400000],"example_array_of_nilable_ints":[1,null,3]})");

    EventLogAnalyticsServiceWrapper analytics;
    ASSERT_TRUE(analytics.SetLog(sample));
    auto event = analytics.Serialize();
    EXPECT_EQ(event.name, "exampleEvent");
    const auto& p = event.params;
    EXPECT_FALSE(p.contains("ouid"));
    // Flags stay booleans for this destination, where the platform JSON above writes 1.
    EXPECT_EQ(p.at("exampleBool"), true);
    EXPECT_EQ(p.at("exampleSingleDestination"), true);  // marked for this destination only
    EXPECT_FALSE(p.contains("exampleNilableBool"));
    EXPECT_EQ(p.at("exampleList"), nlohmann::ordered_json({1, 1, 2, 3, 5}));  // not flattened for this kind
    EXPECT_EQ(p.at("exampleStruct").at("name"), "Name");
    // The same two instants that the platform JSON gives as 504921600000 and -57542400000, here as
    // UTC texts with milliseconds.
    EXPECT_EQ(p.at("exampleArrayOfDates"),
              nlohmann::ordered_json({"1986-01-01 00:00:00.000", "1968-03-06 00:00:00.000"}));

    EventLogAttributionWrapper attribution;
    // A kind not meant for attribution is refused: SetLog returns false and Log stays null, so
    // callers must look at the result before they serialize.
    EXPECT_FALSE(attribution.SetLog(sample));
    EXPECT_EQ(attribution.Log, nullptr);
}

TEST_F(EventLogDestinations, AnalyticsParametersFlattenListsAndKeepMarkedFieldsAway) {
    FlatListEventLog record;
    // A real value is needed here: a null id would be left out anyway, and its absence from the
    // parameters would prove nothing about the platform user id.
    record.payload.ouid = "anon-12345";
    record.payload.example_list = {4, 5, 6};
    EventLogAnalyticsServiceWrapper analytics;
    ASSERT_TRUE(analytics.SetLog(record));
    auto event = analytics.Serialize();
    // Comparing the whole object also proves what is absent: ouid, nowhere and an unsplit
    // exampleList. An ordered_json keeps insertion order, and the comparison takes that order into
    // account.
    EXPECT_EQ(event.params, nlohmann::ordered_json::parse(
                                R"({"accountAge":0,"exampleList0":4,"exampleList1":5,"exampleList2":6})"));
    EventLogOrbitWrapper orbit;
    ASSERT_TRUE(orbit.SetLog(record));
    EXPECT_EQ(orbit.PayloadToJson(), R"({"ouid":"anon-12345","account_age":0,"example_list":[4,5,6]})");

    MixedEventLog mixed;
    mixed.payload.secret_for_analytics = 9;
    ASSERT_TRUE(analytics.SetLog(mixed));
    EXPECT_EQ(analytics.Serialize().params.at("secretForAnalytics"), 9);
    EventLogAttributionWrapper attribution;
    ASSERT_TRUE(attribution.SetLog(mixed));
    // Attribution keys keep their snake case, so this is the spelling under which the field would
    // appear.
    EXPECT_FALSE(attribution.Serialize().contains("secret_for_analytics"));
}

TEST_F(EventLogDestinations, AttributionValuesAreFlatTexts) {
    LoginEventLog login(true);
    // The price becomes "4.5", yet revenue is "0" for this non-real-money purchase. The
    // std::nullopt argument produces no entry, and the quantity "1" appears without being passed.
    PurchaseEventLog virtualPurchase(false, "chest", 7, 4.5f, std::nullopt, "order-1");
    TutorialStartEventLog start("session-9", 3, 1);
    struct Case {
        const EventLog* record;
        std::map<std::string, std::string> values;
    };
    for (const Case& c : {
             Case{&login, {{"atr_is_first_login", "True"}}},
             Case{&virtualPurchase,
                  {{"atr_content_type", "chest"},
                   {"atr_content_id", "7"},
                   {"atr_price", "4.5"},
                   {"atr_revenue", "0"},
                   {"atr_quantity", "1"},
                   {"atr_order_id", "order-1"}}},
             Case{&start,
                  {{"atr_tutorial_version", "3"},
                   {"atr_tutorial_session_id", "session-9"},
                   {"atr_tutorial_id", "1"}}},
         }) {
        SCOPED_TRACE(c.record->EventType());
        EventLogAttributionWrapper attribution;
        ASSERT_TRUE(attribution.SetLog(*c.record));
        EXPECT_EQ(attribution.Serialize(), c.values);
        EventLogOrbitWrapper orbit;
        // The destinations are checked in the other direction too: the platform event log refuses
        // these attribution kinds.
        EXPECT_FALSE(orbit.SetLog(*c.record));
    }
}

TEST_F(EventLogDestinations, TheStrippingDecisionIsMadeOncePerRecordType) {
    EventLogOrbitWrapper orbit;
    UXMenuEventLog a(1, "A", "B"), b(2, "C", "D");
    MixedEventLog mixed;
    // The casts give the braced list one element type; without them the three different pointer
    // types could not be deduced.
    for (const EventLog* record : {static_cast<const EventLog*>(&a), static_cast<const EventLog*>(&b),
                                   static_cast<const EventLog*>(&mixed)}) {
        ASSERT_TRUE(orbit.SetLog(*record));
        orbit.PayloadToJson();
    }
    // Three records of two types leave two entries, since the map is keyed by type. True means the
    // plain path, which writes nulls; false means the stripping path.
    ASSERT_EQ(orbit.CanSkipSerializeChecks.size(), 2u);
    EXPECT_TRUE(orbit.CanSkipSerializeChecks.at(typeid(UXMenuEventLog)));
    EXPECT_FALSE(orbit.CanSkipSerializeChecks.at(typeid(MixedEventLog)));
}

// The first part is kept as it is, so mIxEd stays. A later part gets a capital first letter and
// small letters after it, cASE becoming Case, but the all-capital ID is left alone.
TEST(SnakeToCamel, ConvertsEachPart) {
    for (auto [in, out] :
         std::initializer_list<std::pair<const char*, const char*>>{{"ux_menu", "uxMenu"},
                                                                    {"tutorial_ftue", "tutorialFtue"},
                                                                    {"transaction_ID", "transactionID"},
                                                                    {"atr_is_first_login", "atrIsFirstLogin"},
                                                                    {"mIxEd_cASE", "mIxEdCase"},
                                                                    {"plain", "plain"}}) {
        EXPECT_EQ(SnakeToCamel(in), out) << in;
    }
}

}  // namespace
}  // namespace Kyr::Mobile::Services
