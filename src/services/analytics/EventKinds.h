// The event-log record kinds: event type name, destination masks and payload fields in order. Records of
// the platform and analytics destinations carry the player fields (ouid, account_age) first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/core/KyEnum.h"
#include "services/analytics/EventLog.h"

namespace Kyr::Mobile::Services {

using F = EventLogDestinationFlag;

// clang-format off
#define KY_EVENT_LOG_TYPE(X) \
    X(none, 0) X(ux_menu, 1) X(client_device, 2) X(options, 3) X(support, 4) X(game_started, 5) X(game_ended, 6)
// Each list pairs a name with its number, so the two are edited in one place. The record classes
// below do not read their type name from here; each returns its own string from EventType.
KY_ENUM(EventLogType, int32_t, KY_EVENT_LOG_TYPE)
#define KY_SERVICES_LAUNCH_TYPE(X) \
    X(FIRST_LAUNCH, 0) X(NORMAL_LAUNCH, 1) X(DL_ASSET_BUNDLE_TUTO, 2) X(DL_ASSET_BUNDLE_ALL, 3) \
    X(DL_ASSET_BUNDLE_UPDATE, 4) X(MATCHMAKING, 5) X(LAUNCH_PVE, 6) X(LAUNCH_STORE, 7)
KY_ENUM(LaunchType, int32_t, KY_SERVICES_LAUNCH_TYPE)

namespace VantorEventLogType {
#define KY_VANTOR_EVENT_LOG_TYPE(X) \
    X(none, 0) X(loading_time, 1) X(match_summary, 2) X(tutorial_ftue, 3) X(analytics_campaign_received, 4) \
    X(analytics_campaign_started, 5) X(analytics_campaign_ended, 6) X(transaction, 7) X(card_played, 8) \
    X(card_hit, 9)
// A separate enum from the one of the same name outside this namespace, and the numbers overlap: 1
// is loading_time here and ux_menu there. A bare number therefore says nothing without knowing
// which enum it came from.
KY_ENUM(EventLogType, int32_t, KY_VANTOR_EVENT_LOG_TYPE)
// clang-format on
#define KY_TUTORIAL_NUMBER_STEPS(X) X(short_tutorial, 0) X(intended_tutorial, 1) X(long_tutorial, 2)
KY_ENUM(TutorialNumberSteps, int32_t, KY_TUTORIAL_NUMBER_STEPS)
#define KY_TUTORIAL_TONE(X) X(in_universe_tone, 0) X(tutorial_tone, 1)
KY_ENUM(TutorialTone, int32_t, KY_TUTORIAL_TONE)
#define KY_TUTORIAL_ITEMS_USED(X) X(simple_deck, 0) X(hint_deck, 1) X(fun_deck, 2)
KY_ENUM(TutorialItemsUsed, int32_t, KY_TUTORIAL_ITEMS_USED)
#define KY_TUTORIAL_STATE(X) X(started, 0) X(finished, 1) X(interrupted, 2)
KY_ENUM(TutorialState, int32_t, KY_TUTORIAL_STATE)
#define KY_TUTORIAL_ELEMENT(X) X(tutorial_overall, 0) X(tutorial_group, 1) X(tutorial_step, 2)
KY_ENUM(TutorialElement, int32_t, KY_TUTORIAL_ELEMENT)
}  // namespace VantorEventLogType

#define KY_CAMPAIGN_TYPE(X) X(decision_point, 0) X(event_triggered, 1) X(out_of_game, 2)
// decision_point has the value 0, so a value-initialized CampaignType reads as that and not as
// unset.
KY_ENUM(CampaignType, int32_t, KY_CAMPAIGN_TYPE)
#define KY_IN_GAME_CAMPAIGN_ACTION(X) \
    X(game_parameter, 0) X(image_message, 1) X(simple_message, 2) X(smart_ads, 3)
KY_ENUM(InGameCampaignAction, int32_t, KY_IN_GAME_CAMPAIGN_ACTION)
#define KY_EXAMPLE_ENUM(X) X(one_a, 0) X(two_b, 1)
KY_ENUM(ExampleEnum, int32_t, KY_EXAMPLE_ENUM)

// A record kind with a fixed type name and masks.
template <class Derived, class PayloadT, F Destinations, F Structs = F::NONE, F Arrays = F::ORBIT,
          F Flattens = F::DDNA>
class EventLogKind : public EventLogOf<Derived, PayloadT> {
public:
    // The masks are template arguments, so the routing is fixed per kind at compile time and
    // cannot vary between two records of the same class.
    EventLogDestinationFlag DestinationFlags() const override { return Destinations; }
    // Defaults to NONE. The arguments are positional, so a kind that changes just its array mask
    // must still spell this one out, as LoginEventLog does with F::NONE.
    EventLogDestinationFlag SendStructsToDestinationFlags() const override { return Structs; }
    // Defaults to ORBIT whatever the destinations are, so a kind for another service has to name
    // its own mask to get a different answer.
    EventLogDestinationFlag SendArraysToDestinationFlags() const override { return Arrays; }
    // Defaults to DDNA; ExampleEventLog passes NONE here and names both services in its array mask
    // instead.
    EventLogDestinationFlag FlattensArraysForDestinationFlags() const override { return Flattens; }
};

struct ClientDevicePayload : EventLog::PlayerPayload {
    Text device_model, device_type;
    template <class V>
    void Fields(V& v) {
        // The base call puts the player fields ahead of the record's own. Fields is a template and
        // cannot be virtual, so this version hides the base's; without the call those fields would
        // drop out with no compile error.
        PlayerPayload::Fields(v);
        // The quoted name is what the visitor receives. Renaming the member alone leaves the
        // record's field name as it was, and the order of these calls is the order of the fields.
        v("device_model", device_model);
        v("device_type", device_type);
    }
};
class ClientDeviceEventLog : public EventLogKind<ClientDeviceEventLog, ClientDevicePayload, F::ORBIT> {
public:
    // Takes the strings by value and moves them into the payload, so a temporary passed by the
    // caller is not copied again.
    ClientDeviceEventLog(std::string model, std::string type) {
        payload.device_model = std::move(model);
        payload.device_type = std::move(type);
    }
    std::string EventType() const override { return "client_device"; }
};

struct UXMenuPayload : EventLog::PlayerPayload {
    int32_t duration_seconds = 0;
    // previous_screen_name can be built from an empty optional, which is how the first screen of a
    // run is reported.
    Text current_screen_name, previous_screen_name;
    template <class V>
    void Fields(V& v) {
        PlayerPayload::Fields(v);
        v("duration_seconds", duration_seconds);
        v("current_screen_name", current_screen_name);
        v("previous_screen_name", previous_screen_name);
    }
};
// Names both services in its destination mask and keeps the default struct and array masks.
class UXMenuEventLog : public EventLogKind<UXMenuEventLog, UXMenuPayload, F::ORBIT_DDNA> {
public:
    UXMenuEventLog(int32_t durationSeconds, Text current, Text previous) {
        payload.duration_seconds = durationSeconds;
        payload.current_screen_name = std::move(current);
        payload.previous_screen_name = std::move(previous);
    }
    std::string EventType() const override { return "ux_menu"; }
};

struct OptionsPayload : EventLog::PlayerPayload {
    Text option_name, new_value, previous_value;
    template <class V>
    void Fields(V& v) {
        PlayerPayload::Fields(v);
        v("option_name", option_name);
        v("new_value", new_value);
        v("previous_value", previous_value);
    }
};
class OptionsEventLog : public EventLogKind<OptionsEventLog, OptionsPayload, F::DDNA> {
public:
    // The new value comes before the previous one, here and in the field order. The three
    // parameters share a type, so a swapped call would compile and log the change backwards.
    OptionsEventLog(Text name, Text newValue, Text previousValue) {
        payload.option_name = std::move(name);
        payload.new_value = std::move(newValue);
        payload.previous_value = std::move(previousValue);
    }
    std::string EventType() const override { return "options"; }
};

// Uses PlayerPayload directly, having no fields of its own: the event type and the player are the
// whole message.
class SupportEventLog : public EventLogKind<SupportEventLog, EventLog::PlayerPayload, F::ORBIT> {
public:
    std::string EventType() const override { return "support"; }
};

struct LoadingTimePayload : EventLog::PlayerPayload {
    int32_t duration = 0;
    // The initial value is 0 in the enum, but the constructor below overwrites it, so FIRST_LAUNCH
    // is logged just when the caller passed it.
    LaunchType launch_type = LaunchType::FIRST_LAUNCH;
    template <class V>
    void Fields(V& v) {
        PlayerPayload::Fields(v);
        v("duration", duration);
        v("launch_type", launch_type);
    }
};
// The first DDNA is the destination; the second replaces the default NONE in the struct mask.
class LoadingTimeEventLog : public EventLogKind<LoadingTimeEventLog, LoadingTimePayload, F::DDNA, F::DDNA> {
public:
    LoadingTimeEventLog(int32_t duration, LaunchType launchType) {
        payload.duration = duration;
        payload.launch_type = launchType;
    }
    std::string EventType() const override { return "loading_time"; }
};

struct TutorialFtuePayload : EventLog::PlayerPayload {
    Text tutorial_session_id;
    int32_t tutorial_id = 0, tutorial_version = 0;
    // The empty braces on the enum members give the value 0: short_tutorial, in_universe_tone,
    // simple_deck, started and tutorial_overall.
    VantorEventLogType::TutorialNumberSteps tutorial_number_of_steps{};
    VantorEventLogType::TutorialTone tutorial_tone{};
    VantorEventLogType::TutorialItemsUsed tutorial_items{};
    int32_t duration_seconds = 0;
    // Optional so that an element without a neighbour, such as the first in its list, is told
    // apart from one whose neighbour has the id 0.
    std::optional<int32_t> previous_element_id, current_element_id, next_element_id;
    VantorEventLogType::TutorialState tutorial_state{};
    VantorEventLogType::TutorialElement triggered_by{};
    template <class V>
    void Fields(V& v) {
        PlayerPayload::Fields(v);
        v("tutorial_session_id", tutorial_session_id);
        v("tutorial_id", tutorial_id);
        v("tutorial_version", tutorial_version);
        v("tutorial_number_of_steps", tutorial_number_of_steps);
        v("tutorial_tone", tutorial_tone);
        v("tutorial_items", tutorial_items);
        v("duration_seconds", duration_seconds);
        v("previous_element_id", previous_element_id);
        v("current_element_id", current_element_id);
        v("next_element_id", next_element_id);
        // State and trigger are visited after the element ids, although the constructor takes them
        // before. The field order follows these calls and not the parameter list.
        v("tutorial_state", tutorial_state);
        v("triggered_by", triggered_by);
    }
};
class TutorialFtueEventLog : public EventLogKind<TutorialFtueEventLog, TutorialFtuePayload, F::ORBIT_DDNA> {
public:
    // Id, version and duration are three integers in a row, as are the three optional ids further
    // on, so the compiler will not catch a mixed-up order. Here the id comes before the version,
    // the opposite of the attribution records' constructors.
    TutorialFtueEventLog(Text sessionId, int32_t tutorialId, int32_t tutorialVersion, int32_t durationSeconds,
                         VantorEventLogType::TutorialState state, VantorEventLogType::TutorialElement trigger,
                         std::optional<int32_t> previous, std::optional<int32_t> current,
                         std::optional<int32_t> next,
                         std::optional<VantorEventLogType::TutorialNumberSteps> steps = std::nullopt,
                         std::optional<VantorEventLogType::TutorialTone> tone = std::nullopt,
                         std::optional<VantorEventLogType::TutorialItemsUsed> items = std::nullopt) {
        payload.tutorial_session_id = std::move(sessionId);
        payload.tutorial_id = tutorialId;
        payload.tutorial_version = tutorialVersion;
        payload.duration_seconds = durationSeconds;
        payload.tutorial_state = state;
        payload.triggered_by = trigger;
        payload.previous_element_id = previous;
        payload.current_element_id = current;
        payload.next_element_id = next;
        // An omitted argument is logged as the enum's 0, not as missing: leaving out the tone
        // gives in_universe_tone. A caller that means tutorial_tone, which is 1, has to pass it,
        // as the manager's funnel callback does.
        payload.tutorial_number_of_steps = steps.value_or(VantorEventLogType::TutorialNumberSteps{});
        payload.tutorial_tone = tone.value_or(VantorEventLogType::TutorialTone{});
        payload.tutorial_items = items.value_or(VantorEventLogType::TutorialItemsUsed{});
    }
    std::string EventType() const override { return "tutorial_ftue"; }
};

struct CampaignReceivedPayload : EventLog::PlayerPayload {
    int64_t campaign_id = 0;
    Text campaign_name;
    CampaignType campaign_type{};
    // An array field, which the array mask governs. The kind below keeps the default ORBIT there,
    // the same as its destination.
    std::vector<InGameCampaignAction> campaign_actions;
    int64_t campaign_priority = 0;
    bool is_ab_testing = false;
    Text trigger_name;
    template <class V>
    void Fields(V& v) {
        PlayerPayload::Fields(v);
        v("campaign_id", campaign_id);
        v("campaign_name", campaign_name);
        v("campaign_type", campaign_type);
        v("campaign_actions", campaign_actions);
        v("campaign_priority", campaign_priority);
        v("is_ab_testing", is_ab_testing);
        v("trigger_name", trigger_name);
    }
};
// Has no constructor with arguments, so the payload keeps its initial values until they are set:
// campaign id 0, type decision_point and no actions.
class CampaignReceivedEventLog
    : public EventLogKind<CampaignReceivedEventLog, CampaignReceivedPayload, F::ORBIT, F::ORBIT> {
public:
    std::string EventType() const override { return "analytics_campaign_received"; }
};

// A nested value and not a record, so it has no PlayerPayload base and its Fields visits just its
// own two members.
struct ExampleStruct {
    int32_t id = 0;
    Text name;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
    }
};
struct ExamplePayload : EventLog::PlayerPayload {
    Text example_string;
    bool example_bool = false;
    double example_double = 0;
    EventDateTime example_date;
    ExampleEnum example_enum{};
    std::optional<int32_t> example_nilable_int;
    std::optional<bool> example_nilable_bool;
    // Both are plain vectors in C++; the two names merely give the record two array fields of
    // integers.
    std::vector<int32_t> example_list, example_array;
    ExampleStruct example_struct;
    std::vector<ExampleStruct> example_array_of_structs;
    std::vector<ExampleEnum> example_array_of_enums;
    std::vector<EventDateTime> example_array_of_dates;
    // The optional is inside the vector, so a single entry can be empty while keeping its place:
    // {1, empty, 3} still has three entries.
    std::vector<std::optional<int32_t>> example_array_of_nilable_ints;
    bool example_single_destination = false;
    template <class V>
    void Fields(V& v) {
        PlayerPayload::Fields(v);
        v("example_string", example_string);
        v("example_bool", example_bool);
        v("example_double", example_double);
        v("example_date", example_date);
        v("example_enum", example_enum);
        v("example_nilable_int", example_nilable_int);
        v("example_nilable_bool", example_nilable_bool);
        v("example_list", example_list);
        v("example_array", example_array);
        v("example_struct", example_struct);
        v("example_array_of_structs", example_array_of_structs);
        v("example_array_of_enums", example_array_of_enums);
        v("example_array_of_dates", example_array_of_dates);
        v("example_array_of_nilable_ints", example_array_of_nilable_ints);
        // Passes a mask along with the field, DDNA, which is narrower than the record's own
        // ORBIT_DDNA. No other field in these payloads does so.
        v("example_single_destination", example_single_destination, F::DDNA);
    }
};
// The sample record: every supported kind of field, for exercising the destinations.
class ExampleEventLog : public EventLogKind<ExampleEventLog, ExamplePayload, F::ORBIT_DDNA, F::ORBIT_DDNA,
                                            F::ORBIT_DDNA, F::NONE> {
public:
    // Defined in the source file, since it reads the clock and builds dates.
    ExampleEventLog();
    std::string EventType() const override { return "example_event"; }
};

// Does not derive from PlayerPayload, so ouid and account_age are not among its fields. The other
// payloads with the atr_ prefix are built the same way, and their Fields has no base call to the
// player fields.
struct LoginPayload {
    bool atr_is_first_login = false;
    template <class V>
    void Fields(V& v) {
        v("atr_is_first_login", atr_is_first_login);
    }
};
// Routed to ATTRIBUTION alone. The struct mask is written out as NONE in order to reach the array
// mask after it, which replaces the default ORBIT.
class LoginEventLog
    : public EventLogKind<LoginEventLog, LoginPayload, F::ATTRIBUTION, F::NONE, F::ATTRIBUTION> {
public:
    // Explicit, so a plain bool is not silently turned into a login record.
    explicit LoginEventLog(bool isFirstLogin) { payload.atr_is_first_login = isFirstLogin; }
    std::string EventType() const override { return "atr_login"; }
};

struct PurchasePayload {
    Text atr_content_type;
    int32_t atr_content_id = 0;
    // Price and revenue are separate because a purchase can have a price yet count as no revenue;
    // the constructor below decides which.
    float atr_price = 0, atr_revenue = 0;
    int32_t atr_quantity = 0;
    Text atr_currency, atr_order_id;
    template <class V>
    void Fields(V& v) {
        v("atr_content_type", atr_content_type);
        v("atr_content_id", atr_content_id);
        v("atr_price", atr_price);
        v("atr_revenue", atr_revenue);
        v("atr_quantity", atr_quantity);
        v("atr_currency", atr_currency);
        v("atr_order_id", atr_order_id);
    }
};
class PurchaseEventLog
    : public EventLogKind<PurchaseEventLog, PurchasePayload, F::ATTRIBUTION, F::NONE, F::ATTRIBUTION> {
public:
    // The content type is the category name and the content id the linked game id when the manager
    // builds this record.
    PurchaseEventLog(bool isFirstPartyProduct, Text contentType, int32_t contentId, float price,
                     Text currency, Text transactionId) {
        payload.atr_content_type = std::move(contentType);
        payload.atr_content_id = contentId;
        payload.atr_price = price;
        // A first-party purchase at 4.99 logs price 4.99 and revenue 4.99; any other purchase at
        // 4.99 logs price 4.99 and revenue 0.
        payload.atr_revenue = isFirstPartyProduct ? price : 0.0f;
        // One record stands for one item, so the quantity is a constant and not a parameter.
        payload.atr_quantity = 1;
        payload.atr_currency = std::move(currency);
        payload.atr_order_id = std::move(transactionId);
    }
    std::string EventType() const override { return "atr_purchase"; }
};

// Also the base of the completion payload, so a field added here appears in both records.
struct TutorialStartPayload {
    int32_t atr_tutorial_version = 0;
    Text atr_tutorial_session_id;
    int32_t atr_tutorial_id = 0;
    template <class V>
    void Fields(V& v) {
        v("atr_tutorial_version", atr_tutorial_version);
        v("atr_tutorial_session_id", atr_tutorial_session_id);
        v("atr_tutorial_id", atr_tutorial_id);
    }
};
class TutorialStartEventLog : public EventLogKind<TutorialStartEventLog, TutorialStartPayload, F::ATTRIBUTION,
                                                  F::NONE, F::ATTRIBUTION> {
public:
    // The order is session, version, id, while the completion record below takes version, session,
    // id. The distinct type of the session catches some mix-ups, but version and id can be swapped
    // unnoticed.
    TutorialStartEventLog(Text sessionId, int32_t version, int32_t tutorialId) {
        payload.atr_tutorial_version = version;
        payload.atr_tutorial_session_id = std::move(sessionId);
        payload.atr_tutorial_id = tutorialId;
    }
    std::string EventType() const override { return "atr_tutorial_start"; }
};

struct TutorialCompletionPayload : TutorialStartPayload {
    int32_t atr_duration_seconds = 0;
    template <class V>
    void Fields(V& v) {
        // Visits the three start fields first and then the duration, so both records share the
        // same leading fields. Leaving this call out would compile and send the duration alone.
        TutorialStartPayload::Fields(v);
        v("atr_duration_seconds", atr_duration_seconds);
    }
};
class TutorialCompletionEventLog : public EventLogKind<TutorialCompletionEventLog, TutorialCompletionPayload,
                                                       F::ATTRIBUTION, F::NONE, F::ATTRIBUTION> {
public:
    // The three inherited members are assigned here one by one, because TutorialStartEventLog's
    // constructor belongs to the record class and not to the payload. A field added to the start
    // payload needs setting in both constructors.
    TutorialCompletionEventLog(int32_t version, Text sessionId, int32_t tutorialId, int32_t durationSeconds) {
        payload.atr_tutorial_version = version;
        payload.atr_tutorial_session_id = std::move(sessionId);
        payload.atr_tutorial_id = tutorialId;
        payload.atr_duration_seconds = durationSeconds;
    }
    std::string EventType() const override { return "atr_tutorial_completion"; }
};

// A record for the attribution service alone, for checking by hand that its events arrive.
struct TestCustomPayload {
    Text atr_test_name, atr_test_description;
    template <class V>
    void Fields(V& v) {
        v("atr_test_name", atr_test_name);
        v("atr_test_description", atr_test_description);
    }
};
// Names ATTRIBUTION in the struct mask too, where the other attribution records have NONE.
class TestCustomEventLog : public EventLogKind<TestCustomEventLog, TestCustomPayload, F::ATTRIBUTION,
                                               F::ATTRIBUTION, F::ATTRIBUTION> {
public:
    // Both parameters have the same type, so the test name must come first and the description
    // second.
    TestCustomEventLog(Text testName, Text description) {
        payload.atr_test_name = std::move(testName);
        payload.atr_test_description = std::move(description);
    }
    std::string EventType() const override { return "atr_test"; }
};

}  // namespace Kyr::Mobile::Services
