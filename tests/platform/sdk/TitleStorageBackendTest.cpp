// The title-storage client's backend over the stand-in SDK: a listed slot downloads its content, failures
// reach the caller once.
#include <nlohmann/json.hpp>

#include "SceneManager.h"
#include "SdkTestSupport.h"
#include "platform/sdk/PlatformSdkRegistration.h"
#include "platform/sdk/SdkTitleStorageBackend.h"

namespace orbit::test {
namespace {

using Backend = SdkTest;

// Follows slot 2 through the backend, whose callbacks carry just the error and the data, without
// the request number and status that the SDK's own callbacks have.
TEST_F(Backend, ListsThenDownloadsASlotThroughTheSdk) {
    auto& backend = SdkTitleStorageBackend::Instance();
    std::shared_ptr<ITitleStorageBackend::DownloadData> file;
    int listed = 0;
    backend.Get("googleplay", 2, "live", std::nullopt, [&](OrbitError e, auto data) {
        EXPECT_EQ(e, OrbitError::Success);
        file = std::move(data);
        ++listed;
    });
    EXPECT_EQ(listed, 0);  // answers come from the pump
    Orbit::Pump();
    ASSERT_EQ(listed, 1);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetLastUpdated(), "Tue Mar 17 21:15:00 2026");
    // Before the download the backend gives an empty buffer, where the SDK's object gives an empty
    // optional.
    EXPECT_TRUE(file->GetDownloadedFile().empty());

    std::vector<OrbitError> downloads;
    file->Download([&](OrbitError e) { downloads.push_back(e); });
    Orbit::Pump();
    // Stops here on failure, since parsing an empty buffer below would throw.
    ASSERT_EQ(downloads, std::vector<OrbitError>{OrbitError::Success});
    const auto bytes = file->GetDownloadedFile();
    const auto cdn = nlohmann::json::parse(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(cdn["version"], 1);
}

TEST_F(Backend, FailuresReachTheCallerOnce) {
    auto& backend = SdkTitleStorageBackend::Instance();
    std::vector<std::pair<OrbitError, bool>> answers;
    auto record = [&](OrbitError e, auto data) { answers.emplace_back(e, data != nullptr); };

    backend.Get("googleplay", 99, "live", "1234", record);  // no such slot
    Orbit::Pump();
    // A refused request never starts, so the backend has to produce the answer itself, or the
    // caller would wait forever. The refusal is used up by the next Get.
    SdkControl::RefuseNextRequest("Get");  // the SDK does not start it: no callback would come
    backend.Get("googleplay", 2, "live", std::nullopt, record);
    backend.Get("googleplay", -1, "live", std::nullopt, record);  // not a slot id
    Orbit::Pump();
    // Comparing the whole list catches a doubled answer as well as a lost one. Both requests that
    // never reached a running state end as Unknown with null data.
    const std::vector<std::pair<OrbitError, bool>> expected{{OrbitError::TitleStorageNotFound, false},
                                                            {OrbitError::Unknown, false},
                                                            {OrbitError::Unknown, false}};
    EXPECT_EQ(answers, expected);

    std::shared_ptr<ITitleStorageBackend::DownloadData> file;
    backend.Get("googleplay", 2, "live", std::nullopt,
                [&](OrbitError, auto data) { file = std::move(data); });
    Orbit::Pump();
    ASSERT_NE(file, nullptr);
    // This request does start and fails through its callback at the pump, unlike the refused one
    // that follows.
    SdkControl::FailNextRequest("orbit_TitleStorage_DownloadData_Download", OrbitError::TitleStorageNotFound);
    std::vector<OrbitError> downloads;
    file->Download([&](OrbitError e) { downloads.push_back(e); });
    SdkControl::RefuseNextRequest("orbit_TitleStorage_DownloadData_Download");
    file->Download([&](OrbitError e) { downloads.push_back(e); });
    Orbit::Pump();
    // The refused download is answered ahead of the failed one although it was requested second,
    // so answers need not follow request order.
    EXPECT_EQ(downloads, (std::vector<OrbitError>{OrbitError::Unknown, OrbitError::TitleStorageNotFound}));
}

}  // namespace
}  // namespace orbit::test
