// The analytics producer through the queue to the analytics and attribution stand-ins: loading times from
// the stopwatch and a scene timer, screen-flow events over tracked contexts, options, and the login event's
// first-launch flag from the attribution controller.
#include "services/ServicesTestSupport.h"

#include "engine/core/ServicesManager.h"
#include "services/ServicesRegistration.h"
#include "services/analytics/AnalyticsEventsManager.h"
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

class AnalyticsProducer : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Kyr::Mobile::Services::RegisterServicesTypes();
        rt::GameObject::Create("KyServicesManager")
            ->AddComponent<Kyr::Mobile::Services::KyEventLogQueueController>();
        AnalyticsService::StartSDK("user-1");
        producer = dynamic_cast<AnalyticsEventsManager*>(
            CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAnalyticsEventsManager>());
        ASSERT_NE(producer, nullptr);
        Step();
    }
    const AnalyticsService::RecordedEvent& Last() { return AnalyticsService::Events().back(); }

    AnalyticsEventsManager* producer = nullptr;
};

TEST_F(AnalyticsProducer, LoadingTimesReachTheAnalyticsServiceInWholeSeconds) {
    auto* go = rt::GameObject::Create("Timer");
    auto* timer = go->AddComponent<LoadingTimerController>();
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

TEST_F(AnalyticsProducer, ScreenFlowEventsNameTrackedScreensOnly) {
    Context menu, store, popup;
    menu.m_contextTag = "Contexts/MainMenu";
    store.m_contextTag = "Store";
    popup.m_contextTag = "Popup";
    producer->trackedContexts = {"Contexts/MainMenu", "Store"};
    ContextNode menuNode{&menu, nullptr}, storeNode{&store, &menuNode}, popupNode{&popup, &storeNode},
        untracked{&popup, nullptr};
    struct Step {
        ContextNode* screen;
        ContextNode* previous;
        const char* current;       // null: nothing sent
        const char* previousName;  // null: none
    };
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
    attribution->InitSDKAndTracking();
    attribution->InitSDKAndTracking();
    ASSERT_EQ(AttributionService::Events().size(), 2u);
    EXPECT_EQ(AttributionService::Events()[0].values.at("atr_is_first_login"), "True");
    EXPECT_EQ(AttributionService::Events()[1].values.at("atr_is_first_login"), "False");
}

TEST_F(AnalyticsProducer, PushTokensAreNeverLoggedInClear) {
    auto* controller = rt::GameObject::Create("Analytics")
                           ->AddComponent<Kyr::Mobile::Services::KyAnalyticsServiceController>();
    controller->EnableAndroidNotifications();
    controller->EnableiOSNotifications();
    EXPECT_EQ(AnalyticsService::PushRegistrations(), 2);
    AnalyticsService::DeliverPushToken("push-token-7f3a9c21d4e8");
    EXPECT_EQ(LinesContaining("Got an Android registration token: "), 1);
    EXPECT_EQ(LinesContaining("Got an iOS push token: "), 1);
    ExpectNotLogged("push-token-7f3a9c21d4e8");
}

}  // namespace
}  // namespace ServicesTest
