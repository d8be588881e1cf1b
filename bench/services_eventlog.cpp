// Building event-log records and serialising them to the three destinations' forms: the platform event
// log's JSON, the analytics parameter tree and the attribution dictionary.
#include <benchmark/benchmark.h>

#include "Application.h"
#include "services/analytics/EventKinds.h"
#include "services/analytics/EventLogDestinationWrapper.h"

namespace {

using namespace Kyr::Mobile::Services;

// Each iteration builds 10000 records, and i % 4 shares them out as 2500 of each kind. The menu
// and tutorial kinds go to two destinations, the loading and login kinds to one, so an iteration
// makes 15000 serialisations.
void BM_BuildAndSerialise10000Records(benchmark::State& state) {
    rt::Application app;
    EventLogOrbitWrapper orbit;
    EventLogAnalyticsServiceWrapper analytics;
    EventLogAttributionWrapper attribution;
    // Sums the JSON lengths and is handed to DoNotOptimize after the loop, so the payload strings
    // count as used and their building cannot be dropped.
    size_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // A mix close to what the client sends: menus, tutorial steps, loading times, attribution logins.
            switch (i % 4) {
                case 0: {
                    UXMenuEventLog r(i, "MainMenu", "Store");
                    // Set and serialised while r is still in scope, so the result does not depend
                    // on whether a wrapper copies the record or refers to it.
                    orbit.SetLog(r);
                    bytes += orbit.PayloadToJson().size();
                    analytics.SetLog(r);
                    benchmark::DoNotOptimize(analytics.Serialize());
                    break;
                }
                case 1: {
                    TutorialFtueEventLog r(
                        "tutorial-session", 3, 1, i, VantorEventLogType::TutorialState::started,
                        VantorEventLogType::TutorialElement::tutorial_step, 1, 2, std::nullopt);
                    orbit.SetLog(r);
                    bytes += orbit.PayloadToJson().size();
                    analytics.SetLog(r);
                    benchmark::DoNotOptimize(analytics.Serialize());
                    break;
                }
                case 2: {
                    LoadingTimeEventLog r(i, LaunchType::NORMAL_LAUNCH);
                    analytics.SetLog(r);
                    benchmark::DoNotOptimize(analytics.Serialize());
                    break;
                }
                default: {
                    // This branch sees i = 3, 7, 11 and so on, so the argument is true for the
                    // first login of an iteration and false for the other 2499.
                    LoginEventLog r(i == 3);
                    attribution.SetLog(r);
                    benchmark::DoNotOptimize(attribution.Serialize());
                }
            }
        }
    }
    // Items are records, not serialisations: a record written to two destinations still counts
    // once.
    state.SetItemsProcessed(state.iterations() * 10000);
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_BuildAndSerialise10000Records)->Unit(benchmark::kMillisecond);

// The sample record exercises every field kind on every destination.
void BM_SampleRecordAllDestinations(benchmark::State& state) {
    rt::Application app;
    EventLogOrbitWrapper orbit;
    EventLogAnalyticsServiceWrapper analytics;
    for (auto _ : state) {
        // Built inside the loop, so constructing the record is timed together with its two
        // serialisations.
        ExampleEventLog r;
        orbit.SetLog(r);
        benchmark::DoNotOptimize(orbit.PayloadToJson());
        analytics.SetLog(r);
        benchmark::DoNotOptimize(analytics.Serialize());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SampleRecordAllDestinations);

}  // namespace
