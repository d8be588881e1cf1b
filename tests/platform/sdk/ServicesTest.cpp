// Title storage, the event log and legal documents through the stand-in SDK.
#include "SdkTestSupport.h"
#include "platform/sdk/EventLog.h"
#include "platform/sdk/Legal.h"
#include "platform/sdk/OrbitExceptions.h"
#include "platform/sdk/TitleStorage.h"

namespace orbit::test {
namespace {

using Services = SdkTest;
using TitleStorage::DownloadData;

// Content arrives in two steps on one object: Get answers with a description that has a time but
// no bytes, and Download then fills that same object. Each step needs its own pump before its
// callback runs.
TEST_F(Services, TitleStorageDescribesThenDownloadsASlot) {
    std::shared_ptr<DownloadData> file;
    // Starting from Unknown makes a callback that never ran fail the Success check below; a start
    // value of Success would hide it.
    OrbitError error = OrbitError::Unknown;
    TitleStorage::Funcs::Get("googleplay", TitleStorage::SlotId{2}, "live", "",
                             [&](uint64_t, auto data, OrbitError e, auto) {
                                 file = std::move(data);
                                 error = e;
                             });
    Orbit::Pump();
    ASSERT_EQ(error, OrbitError::Success);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->_GetLastUpdated(), "Tue Mar 17 21:15:00 2026");
    EXPECT_FALSE(file->_GetDownloadedFile().has_value());

    int downloads = 0;
    file->Download([&](uint64_t, OrbitError e, auto status) {
        EXPECT_EQ(e, OrbitError::Success);
        EXPECT_NE(status, nullptr);
        ++downloads;
    });
    Orbit::Pump();
    EXPECT_EQ(downloads, 1);
    auto first = file->_GetDownloadedFile();
    auto second = file->_GetDownloadedFile();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, *second);
    // Equal bytes at different addresses: each call hands out a separate buffer, so a caller that
    // changes one does not alter what another holds.
    EXPECT_NE(first->data(), second->data());
    const auto cdn = nlohmann::json::parse(std::string(first->begin(), first->end()));
    const std::string root = cdn["root_url"];
    // Searching backwards from position 0 can match at the very start and nowhere else, which
    // makes this a prefix test.
    EXPECT_EQ(root.rfind("file:///", 0), 0u) << root;
    EXPECT_EQ(root.substr(root.size() - 5), "/cdn/");
    EXPECT_EQ(cdn["version"], 1);
}

// Three requests wait together and one pump answers them in request order. Slot 1 exists on "live"
// but not on "staging", so a slot is looked up by its branch as well as its number. A failure
// comes with null data.
TEST_F(Services, TheLobbySlotAndAMissingSlot) {
    std::vector<std::pair<OrbitError, bool>> answers;
    auto get = [&](uint64_t slot, const char* branch) {
        TitleStorage::Funcs::Get("googleplay", TitleStorage::SlotId{slot}, branch, "1234",
                                 [&](uint64_t, auto data, OrbitError e, auto) {
                                     answers.push_back({e, data != nullptr});
                                 });
    };
    get(1, "live");
    get(9, "live");
    get(1, "staging");
    Orbit::Pump();
    // Stops the test if an answer is lacking, because the lines below index the vector.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], std::make_pair(OrbitError::Success, true));
    EXPECT_EQ(answers[1], std::make_pair(OrbitError::TitleStorageNotFound, false));
    EXPECT_EQ(answers[2], std::make_pair(OrbitError::TitleStorageNotFound, false));
}

// Parsing needs no SDK, hence a plain TEST without the fixture. The time is read as UTC: 5 March
// 2026 begins at 1772668800, and 09:07:03 adds 32823 seconds, giving 1772701623. A one-digit day
// must be padded to two places with a zero or a space, and the weekday has to agree with the date.
TEST(LastUpdated, BothDateFormsParse) {
    const struct {
        const char* text;
        std::optional<int64_t> seconds;
    } cases[] = {
        {"Thu Mar 05 09:07:03 2026", 1772701623},      {"Thu Mar  5 09:07:03 2026", 1772701623},
        {"  Thu Mar  5 09:07:03 2026 \n", 1772701623}, {"Thu Jan  1 00:00:00 1970", 0},
        {"Wed Mar  5 09:07:03 2026", std::nullopt},  // not a Wednesday
        {"Thu Mar 5 09:07:03 2026", std::nullopt},     {"Thu Mar 05 24:07:03 2026", std::nullopt},
        {"Thu Feb 30 09:07:03 2026", std::nullopt},    {"", std::nullopt},
        // Signs are not digits: a negative hour or year is refused, not counted back.
        {"Thu Mar 05 -1:07:03 2026", std::nullopt},    {"Wed Mar 05 09:07:03 -999", std::nullopt},
        {"Thu Mar 05 09:-7:03 2026", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TitleStorage::ParseLastUpdated(c.text), c.seconds) << c.text;
}

TEST_F(Services, EventLogBatchesArriveInOrderWithUtcMilliseconds) {
    using namespace std::chrono;
    // Noon UTC on 5 March 2026 is 1772712000 seconds after the epoch. Event i lies i milliseconds
    // and 700 microseconds later, and its logged time must be 1772712000000 + i: the fraction is
    // cut, since rounding would give one more.
    const auto t0 = sys_days{2026y / March / 5} + hours(12);
    std::vector<std::shared_ptr<EventLog::CustomEvent>> events;
    for (int i = 0; i < 3; ++i)
        events.push_back(NewProxy<EventLog::CustomEvent>("ux_menu", t0 + milliseconds(i) + microseconds(700),
                                                         "{\"n\":" + std::to_string(i) + "}"));
    auto op = EventLog::Funcs::CollectCustomLogDataBatch(events);
    EXPECT_TRUE(op->IsValid());
    auto single = EventLog::Funcs::CollectCustomLogDataBatch({events[1]});
    // Read without a pump in between: a batch is recorded during the call itself. The log has one
    // entry per call, so events[1], sent twice, appears in both batches.
    const nlohmann::json log = SdkControl::Query("eventLog");
    ASSERT_EQ(log.size(), 2u);
    ASSERT_EQ(log[0].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(log[0][i]["type"], "ux_menu");
        EXPECT_EQ(log[0][i]["time"], 1772712000000 + i);
        EXPECT_EQ(log[0][i]["payload"], "{\"n\":" + std::to_string(i) + "}");
    }
    EXPECT_EQ(log[1].size(), 1u);
    // The marshalling objects are gone once the call returned.
    EXPECT_EQ(SdkControl::Live("Temp_ArrayView_EventLogCustomEventCs"), 0);
    // Live also answers 0 for a kind that the counters do not list, so these names have to match
    // the SDK's own spelling exactly.
    EXPECT_EQ(SdkControl::Live("ArrayView_EventLogCustomEventCs"), 0);

    // A missing event ends the marshalling before any batch is sent.
    EXPECT_THROW(EventLog::Funcs::CollectCustomLogDataBatch({events[0], nullptr}), ArgumentNullException);
    EXPECT_EQ(SdkControl::Query("eventLog").size(), 2u);
    // The exception must release the marshalling objects just as a normal return does.
    EXPECT_EQ(SdkControl::Live("Temp_ArrayView_EventLogCustomEventCs"), 0);
}

// An empty list and no list are different answers. ZIMBABWE succeeds with an array of size 0,
// while COUNT is refused with an error and no array at all; the optional count in the table keeps
// the two apart.
TEST_F(Services, LegalDocumentsPerCountry) {
    const struct {
        Country country;
        std::optional<size_t> count;
        OrbitError error;
    } cases[] = {
        {Country::FRANCE, 3, OrbitError::Success},
        {Country::GERMANY, 2, OrbitError::Success},
        {Country::ZIMBABWE, 0, OrbitError::Success},
        {Country::COUNT, std::nullopt, OrbitError::LorrinInvalidCountry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.country));
        ProxyArray<LegalDocument> docs;
        OrbitError error = OrbitError::Unknown;
        Legal::Funcs::ListLegalDocuments(c.country, true, [&](uint64_t, auto data, OrbitError e, auto) {
            docs = std::move(data);
            error = e;
        });
        Orbit::Pump();
        EXPECT_EQ(error, c.error);
        // An ASSERT, because the size check below dereferences c.count and relies on both being
        // present together.
        ASSERT_EQ(docs.has_value(), c.count.has_value());
        if (docs) {
            EXPECT_EQ(docs->size(), *c.count);
        }
    }
}

}  // namespace
}  // namespace orbit::test
