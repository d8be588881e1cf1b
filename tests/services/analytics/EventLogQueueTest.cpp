// The event-log queue against the stand-in SDK: batches of 10, the 5 s flush, records dropped while the SDK
// is down, a failing batch that neither escapes into the sender nor blocks later batches, the last flush
// before termination; and the attribution controller's opt-in and login event.
#include "services/ServicesTestSupport.h"

#include "KeyValueStore.h"
#include "platform/sdk/TvkHost.h"
#include "services/analytics/EventKinds.h"
#include "services/analytics/KyAttributionController.h"
#include "services/analytics/KyEventLogQueueController.h"

namespace ServicesTest {
namespace {

using Kyr::Mobile::Services::ClientDeviceEventLog;
using Kyr::Mobile::Services::KyAttributionController;
using Kyr::Mobile::Services::KyEventLogQueueController;
using Kyr::Mobile::Services::LoginEventLog;
using Kyr::Mobile::Services::UXMenuEventLog;
using rt::services::AnalyticsService;
using rt::services::AttributionService;

class EventLogQueue : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        queue = rt::GameObject::Create("KyServicesManager")->AddComponent<KyEventLogQueueController>();
        Step();
    }
    // The answer is a list of batches in sending order, each a list of records with a type and a
    // payload. It grows during a test, so later checks compare against an earlier size.
    nlohmann::json Batches() { return SdkControl::Query("eventLog"); }
    // The number in the model name tells records apart, which lets a test check their order within
    // a batch. The result says whether a destination took the record.
    bool SendDevice(int i) { return ClientDeviceEventLog("model-" + std::to_string(i), "Handheld").Send(); }

    KyEventLogQueueController* queue = nullptr;
};

TEST_F(EventLogQueue, TheTenthRecordSendsOneBatchAndTheEleventhStartsANewQueue) {
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(SendDevice(i));
    EXPECT_EQ(Batches().size(), 0u);
    ASSERT_TRUE(SendDevice(9));
    auto batches = Batches();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].size(), 10u);
    EXPECT_EQ(batches[0][0]["type"], "client_device");
    // The payload travels as JSON text inside the record, not as a nested object, hence the
    // comparison with a raw string.
    EXPECT_EQ(batches[0][0]["payload"],
              R"({"ouid":null,"account_age":0,"device_model":"model-0","device_type":"Handheld"})");
    // The record that fills the queue belongs to the batch it triggers and stands last in it.
    EXPECT_EQ(batches[0][9]["payload"].get<std::string>().find("model-9") != std::string::npos, true);
    ASSERT_TRUE(SendDevice(10));
    EXPECT_EQ(queue->TvkQueue().size(), 1u);
    EXPECT_EQ(Batches().size(), 1u);
}

TEST_F(EventLogQueue, ALoneRecordIsSentOnceMoreThanFiveSecondsOfFrameTimeHavePassed) {
    // Three seconds pass here. If they counted, the record sent next would leave after two more
    // seconds instead of five.
    Frames(12, 0.25f);  // an empty queue does not count time
    ASSERT_TRUE(SendDevice(0));
    // Twenty steps of 0.25 make exactly 5.0, as 0.25 has an exact binary form, so the timer can be
    // compared for equality. The limit itself does not send; the extra 0.01 passes it.
    Frames(20, 0.25f);
    EXPECT_EQ(queue->Timer(), 5.0f);
    EXPECT_EQ(Batches().size(), 0u);
    Frame(0.01f);
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_EQ(queue->Timer(), 0.0f);
    EXPECT_TRUE(queue->TvkQueue().empty());
}

TEST_F(EventLogQueue, WithoutThePlatformSdkPlatformRecordsAreDroppedButOtherDestinationsStillServe) {
    orbit::Orbit::SetInitialized(false);
    EXPECT_FALSE(SendDevice(0));  // platform only
    EXPECT_TRUE(queue->TvkQueue().empty());
    EXPECT_FALSE(UXMenuEventLog(3, "Main", "Boot").Send());  // analytics not started yet: not kept either
    AnalyticsService::StartSDK("user-1");
    EXPECT_TRUE(UXMenuEventLog(3, "Main", "Boot").Send());
    // One event, not two: the record refused before StartSDK was not stored for later delivery.
    ASSERT_EQ(AnalyticsService::Events().size(), 1u);
    EXPECT_EQ(AnalyticsService::Events()[0].name, "uxMenu");
    EXPECT_TRUE(LoginEventLog(false).Send());  // attribution takes it before its SDK starts
    ASSERT_EQ(AttributionService::Events().size(), 1u);
    orbit::Orbit::SetInitialized(std::nullopt);
}

TEST_F(EventLogQueue, AFailedBatchIsLoggedAndTheQueueGoesOn) {
    struct Case {
        const char* name;
        void (*fault)();
    };
    // Two ways to fail: the SDK turns the request down, or its call ends in a native error. Both
    // must end in the same queue state.
    for (const Case& c : {Case{"refused", [] { SdkControl::RefuseNextRequest("CollectCustomLogDataBatch"); }},
                          Case{"native error", [] {
                                   SdkControl::InjectNativeError("CollectCustomLogDataBatch", 3, "disk full");
                               }}}) {
        SCOPED_TRACE(c.name);
        const int failed = queue->FailedBatches();
        c.fault();
        // The tenth send flushes within the sender's own call, so an error that the queue did not
        // catch would surface right here.
        for (int i = 0; i < 10; ++i) EXPECT_NO_THROW(SendDevice(i));
        EXPECT_EQ(queue->FailedBatches(), failed + 1);
        // The failed batch is not put back: its ten records are gone, and the next ten start from
        // an empty queue.
        EXPECT_TRUE(queue->TvkQueue().empty());
        const size_t afterFault = Batches().size();
        for (int i = 0; i < 10; ++i) SendDevice(i);
        EXPECT_EQ(Batches().size(), afterFault + 1);
        EXPECT_EQ(queue->FailedBatches(), failed + 1);
    }
    EXPECT_EQ(LinesContaining("[EventLog] "), 2);
}

TEST_F(EventLogQueue, ThePreTerminationListenersLogTheirLastRecordsBeforeTheLastFlush) {
    ASSERT_TRUE(SendDevice(0));
    // The listener's record must share the batch with the first one. Had the flush come before the
    // listeners, the batch would hold one record instead of two.
    auto token = KyEventLogQueueController::OnLogBeforeTvkTermination.Subscribe([this] { SendDevice(1); });
    orbit::TvkHost::OnPreTerminateCallback.Invoke();
    auto batches = Batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].size(), 2u);
}

TEST_F(EventLogQueue, AttributionTrackingWaitsForTheOptIn) {
    auto* go = rt::GameObject::Create("Attribution");
    auto* attribution = go->AddComponent<KyAttributionController>();
    // Repeating the start shows that initializing never counts as consent: the SDK is ready both
    // times but stays stopped.
    for (int start = 0; start < 2; ++start) {
        attribution->InitSDKAndTracking();
        EXPECT_TRUE(AttributionService::IsInitialized());
        EXPECT_TRUE(AttributionService::IsStopped());
        EXPECT_FALSE(KyAttributionController::HasOptInOnInstallation());
    }
    // Despite its name, the call with false is what grants the opt-in here: it is remembered and
    // tracking starts, and a later InitSDKAndTracking no longer stops it.
    attribution->DeactivateSDKAndTracking(false);
    EXPECT_TRUE(KyAttributionController::HasOptInOnInstallation());
    EXPECT_FALSE(AttributionService::IsStopped());
    attribution->InitSDKAndTracking();
    EXPECT_FALSE(AttributionService::IsStopped());
}

}  // namespace
}  // namespace ServicesTest
