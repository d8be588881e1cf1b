// The analytics producer through the queue to the analytics and attribution stand-ins: loading times from
// the stopwatch and a scene timer, screen-flow events over tracked contexts, options, and the login event's
// first-launch flag from the attribution controller.
#include "services/ServicesTestSupport.h"

#include "engine/core/ServicesManager.h"
#include "services/ServicesRegistration.h"
#include "services/analytics/AnalyticsEventsManager.h"
#include "services/analytics/EventKinds.h"
#include "services/analytics/KyAnalyticsServiceController.h"
#include "services/analytics/KyAttributionController.h"
#include "services/analytics/KyEventLogQueueController.h"
#include "services/analytics/LoadingTimerController.h"
#include "ui/framework/contexts/Context.h"

namespace ServicesTest {
namespace {

using ProjectVantor::Messages::Analytics::AnalyticsEventsManager;
using ProjectVantor::Services::LoadingTimerController;
using ProjectVantor::Services::LoadingTimesTools;
using rt::services::AnalyticsService;
using rt::services::AttributionService;

// Calls the analytics producer and its neighbouring controllers directly and reads what arrives in
// the recorded analytics events, the recorded attribution events and the platform queue. SetUp
// builds the route first: registered types, the chosen analytics service, the queue controller and
// a started analytics SDK. The recordings grow during a test, so many checks compare a size taken
// before a call with the size after it, which also shows when nothing was sent.
class AnalyticsProducer : public ServicesFixture {
protected:
    // The order matters: ConfigureAnalyticsService selects the producer by its type hash and needs
    // the types registered, and the base SetUp must come first because it resets the analytics and
    // attribution recordings.
    void SetUp() override {
        ServicesFixture::SetUp();
        Kyr::Mobile::Services::RegisterServicesTypes();
        ConfigureAnalyticsService();
        rt::GameObject::Create("KyServicesManager")
            ->AddComponent<Kyr::Mobile::Services::KyEventLogQueueController>();
        AnalyticsService::StartSDK("user-1");
        // The services manager hands out the interface, while the tests also use members of the
        // concrete class such as trackedContexts. The cast gives null if another implementation is
        // configured, and the assertion then stops the test.
        producer = dynamic_cast<AnalyticsEventsManager*>(
            CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAnalyticsEventsManager>());
        ASSERT_NE(producer, nullptr);
        // Runs one frame so that the components just added have started before a test sends
        // anything.
        Step();
    }
    // Needs at least one recorded event, since back() on an empty container is undefined. Check
    // the size first where an event may be missing.
    const AnalyticsService::RecordedEvent& Last() { return AnalyticsService::Events().back(); }

    AnalyticsEventsManager* producer = nullptr;
};

// Twelve frames of 0.25 s make 3 s between the timer's start and the stop, which is the whole
// number expected as the duration.
TEST_F(AnalyticsProducer, LoadingTimesReachTheAnalyticsServiceInWholeSeconds) {
    auto* go = rt::GameObject::Create("Timer");
    auto* timer = go->AddComponent<LoadingTimerController>();
    // Set before the timer's first frame, because the timer starts there and must already know
    // which loading it measures.
    timer->loadingID = LoadingTimesTools::LoadingID::MATCHMAKING;
    Step();  // starts on its first frame
    Frames(12, 0.25f);
    LoadingTimesTools::StopTimer(LoadingTimesTools::LoadingID::MATCHMAKING);
    ASSERT_EQ(AnalyticsService::Events().size(), 1u);
    EXPECT_EQ(Last().name, "loadingTime");
    EXPECT_EQ(Last().params.at("duration"), 3);
    EXPECT_EQ(Last().params.at("launchType"), 5);
    LoadingTimesTools::StopTimer(LoadingTimesTools::LoadingID::MATCHMAKING);  // none running: nothing
    EXPECT_EQ(AnalyticsService::Events().size(), 1u);
}

// A tracked screen is reported by the last part of its tag, so "Contexts/MainMenu" becomes
// "MainMenu". A screen whose tag is not in trackedContexts sends nothing, even when the screen
// before it is tracked.
TEST_F(AnalyticsProducer, ScreenFlowEventsNameTrackedScreensOnly) {
    Context menu, store, popup;
    menu.m_contextTag = "Contexts/MainMenu";
    store.m_contextTag = "Store";
    popup.m_contextTag = "Popup";
    producer->trackedContexts = {"Contexts/MainMenu", "Store"};
    // The second member links a node to another one: the popup to the store and the store to the
    // menu. The untracked node has no link, so both forms of an untracked screen are covered.
    ContextNode menuNode{&menu, nullptr}, storeNode{&store, &menuNode}, popupNode{&popup, &storeNode},
        untracked{&popup, nullptr};
    // This local type hides the fixture's Step() inside the test, so a frame cannot be advanced by
    // that name here.
    struct Step {
        ContextNode* screen;
        ContextNode* previous;
        const char* current;       // null: nothing sent
        const char* previousName;  // null: none
    };
    // The rows run in order on one producer. The last row passes no previous screen and still
    // expects "MainMenu", so that name does not come from the argument; the store's node links to
    // the menu, which was also the last tracked screen sent.
    for (const Step& s :
         {Step{&menuNode, nullptr, "MainMenu", nullptr}, Step{&untracked, &menuNode, nullptr, nullptr},
          Step{&popupNode, &storeNode, nullptr, nullptr}, Step{&storeNode, nullptr, "Store", "MainMenu"}}) {
        const size_t before = AnalyticsService::Events().size();
        producer->SendUXMenuEventLog(4, s.screen, s.previous);
        if (!s.current) {
            EXPECT_EQ(AnalyticsService::Events().size(), before);
            continue;
        }
        ASSERT_EQ(AnalyticsService::Events().size(), before + 1);
        EXPECT_EQ(Last().name, "uxMenu");
        EXPECT_EQ(Last().params.at("currentScreenName"), s.current);
        // With no previous screen the parameter is left out altogether, not sent empty.
        EXPECT_EQ(Last().params.contains("previousScreenName"), s.previousName != nullptr);
        if (s.previousName) {
            EXPECT_EQ(Last().params.at("previousScreenName"), s.previousName);
        }
    }
    // The platform got the two screen events too (queued).
    EXPECT_EQ(Kyr::Mobile::Services::KyEventLogQueueController::Instance()->TvkQueue().size(), 2u);
}

TEST_F(AnalyticsProducer, OptionsAndTheLoginEventCarryTheirValues) {
    producer->SendOptionsChangedEventLog("MUSIC_VOLUME", "0.5", "1");
    EXPECT_EQ(Last().name, "options");
    EXPECT_EQ(Last().params.at("optionName"), "MUSIC_VOLUME");
    auto* attribution =
        rt::GameObject::Create("Attribution")->AddComponent<Kyr::Mobile::Services::KyAttributionController>();
    // Called twice on purpose: the first call reports the first launch as "True", the second as
    // "False". The values are text, so the capital letter matters.
    attribution->InitSDKAndTracking();
    attribution->InitSDKAndTracking();
    // Exactly two, one for each call, which also shows that the options event above did not go to
    // the attribution service.
    ASSERT_EQ(AttributionService::Events().size(), 2u);
    EXPECT_EQ(AttributionService::Events()[0].values.at("atr_is_first_login"), "True");
    EXPECT_EQ(AttributionService::Events()[1].values.at("atr_is_first_login"), "False");
}

// Both controllers' handlers log that a token came in, and the test checks that the lines appear
// without the token itself.
TEST_F(AnalyticsProducer, PushTokensAreNeverLoggedInClear) {
    auto* controller = rt::GameObject::Create("Analytics")
                           ->AddComponent<Kyr::Mobile::Services::KyAnalyticsServiceController>();
    controller->EnableAndroidNotifications();
    controller->EnableiOSNotifications();
    EXPECT_EQ(AnalyticsService::PushRegistrations(), 2);
    // A single delivery reaches both registrations, so each platform's line is expected once.
    AnalyticsService::DeliverPushToken("push-token-7f3a9c21d4e8");
    EXPECT_EQ(LinesContaining("Got an Android registration token: "), 1);
    EXPECT_EQ(LinesContaining("Got an iOS push token: "), 1);
    ExpectNotLogged("push-token-7f3a9c21d4e8");
}

TEST_F(AnalyticsProducer, TheSignInNoticeSendsTheDeviceRecordAndTheTokenIsTheAndroidRegistrationId) {
    auto& queue = Kyr::Mobile::Services::KyEventLogQueueController::Instance()->TvkQueue();
    // The queue may already hold records from starting up, so the test counts from here.
    const size_t queued = queue.size();
    producer->OnOrbitAuthenticated("ouid-5b2f9d41");
    ASSERT_EQ(queue.size(), queued + 1);
    EXPECT_EQ(queue.back().eventType, "client_device");
    // The id passed to the notice must not turn up in the queued payload, nor in the log.
    EXPECT_EQ(queue.back().payload.find("ouid-5b2f9d41"), std::string::npos) << "the record's own user id";
    ExpectNotLogged("ouid-5b2f9d41");

    auto* controller = rt::GameObject::Create("Analytics")
                           ->AddComponent<Kyr::Mobile::Services::KyAnalyticsServiceController>();
    EXPECT_EQ(AnalyticsEventsManager::GetNotificationToken(), "");
    // Only iOS is enabled for the first delivery, so the token that arrives must leave the Android
    // registration id empty.
    controller->EnableiOSNotifications();
    AnalyticsService::DeliverPushToken("ios-token-1");
    EXPECT_EQ(AnalyticsEventsManager::GetNotificationToken(), "")
        << "an iOS token is no Android registration";
    // With Android enabled as well, the next delivery is taken as the registration id, replacing
    // the empty value.
    controller->EnableAndroidNotifications();
    AnalyticsService::DeliverPushToken("android-registration-2");
    EXPECT_EQ(AnalyticsEventsManager::GetNotificationToken(), "android-registration-2");
}

// Two funnels: tag 1 with groups 226 (steps 101, 102) and 224 (step 201), tag 2 with group 324 (step 301).
TEST_F(AnalyticsProducer, TutorialNeighboursComeFromTheFirstFunnelThatListsTheId) {
    using ProjectVantor::Messages::Analytics::TrackedOverallTutorial;
    auto first = std::make_shared<TrackedOverallTutorial>(1, TrackedOverallTutorial::Sink{});
    first->AddTutorial({100, 1, false, "Tutorial_A", {101, 102}});
    first->AddTutorial({200, 2, false, "Tutorial_B", {201}});
    first->InitIdAndVersion(1, "FirstTime");
    auto second = std::make_shared<TrackedOverallTutorial>(2, TrackedOverallTutorial::Sink{});
    second->AddTutorial({300, 1, false, "Tutorial_C", {301}});
    second->InitIdAndVersion(2, "Events");
    producer->m_overallTutorials = {{1, first}, {2, second}};
    // Steps are found only once they are added here. Step 201 belongs to Tutorial_B but is never
    // added, so its lookup finds nothing, while its group 224 is still found.
    producer->AddTutorialStep(100, false, 101);
    producer->AddTutorialStep(100, false, 102);
    producer->AddTutorialStep(300, false, 301);
    struct Case {
        bool group;
        int32_t id;
        // Counted from zero within the funnel that lists the id, so step 301 is at 0 although two
        // steps were added before it.
        std::optional<size_t> position;  // none: listed nowhere
        std::optional<int32_t> previous, next;
    };
    // Neighbours stay within one funnel: step 102 has no next although 301 was added after it, and
    // group 324 has no previous although the first funnel has two groups. Id 7 is in neither
    // funnel.
    const Case cases[] = {
        {false, 101, 0, std::nullopt, 102},          {false, 102, 1, 101, std::nullopt},
        {false, 301, 0, std::nullopt, std::nullopt}, {false, 201, std::nullopt, {}, {}},
        {true, 226, 0, std::nullopt, 224},           {true, 224, 1, 226, std::nullopt},
        {true, 324, 0, std::nullopt, std::nullopt},  {true, 7, std::nullopt, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.group ? "group " : "step ") + std::to_string(c.id));
        const auto found = c.group ? producer->GetPreviousAndNextTutorialGroup(c.id)
                                   : producer->GetPreviousAndNextTutorialStep(c.id);
        ASSERT_EQ(found.has_value(), c.position.has_value());
        // Rows that are listed nowhere end here. The assertion above has made sure that c.position
        // holds a value for the others, so it can be dereferenced.
        if (!found) continue;
        EXPECT_EQ(found->position, *c.position);
        EXPECT_EQ(found->previous, c.previous);
        EXPECT_EQ(found->next, c.next);
    }
}

// The sizes taken first show that the record bypasses the analytics service and the platform
// queue.
TEST_F(AnalyticsProducer, TheTestRecordReachesTheAttributionServiceAlone) {
    const size_t analyticsBefore = AnalyticsService::Events().size();
    const size_t queued = Kyr::Mobile::Services::KyEventLogQueueController::Instance()->TvkQueue().size();
    EXPECT_TRUE(Kyr::Mobile::Services::TestCustomEventLog("delivery", "sent by hand").Send());
    ASSERT_EQ(AttributionService::Events().size(), 1u);
    EXPECT_EQ(AttributionService::Events()[0].name, "atr_test");
    // Compares the whole map, so an additional parameter would fail the test as well as a wrong
    // one.
    EXPECT_EQ(AttributionService::Events()[0].values,
              (std::map<std::string, std::string>{{"atr_test_name", "delivery"},
                                                  {"atr_test_description", "sent by hand"}}));
    EXPECT_EQ(AnalyticsService::Events().size(), analyticsBefore);
    EXPECT_EQ(Kyr::Mobile::Services::KyEventLogQueueController::Instance()->TvkQueue().size(), queued);
}

}  // namespace
}  // namespace ServicesTest
