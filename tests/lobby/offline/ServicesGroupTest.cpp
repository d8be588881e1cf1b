// The platform-services group: the singleton base of its controllers, the SDK controller's start of the SDK
// (device id, title storage), and the wallets as the player-resources and offline lobby links see them.
#include "services/ServicesTestSupport.h"

#include <regex>

#include "KeyValueStore.h"
#include "Resources.h"
#include "lobby/offline/LobbyOfflineRegistration.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "lobby/resources/service/LobbyLink.h"
#include "platform/sdk/ITitleStorageBackend.h"
#include "platform/sdk/PlatformSdkRegistration.h"
#include "platform/sdk/SdkTitleStorageBackend.h"
#include "platform/sdk/TvkHost.h"
#include "platform/sdk/TvkHostConfig.h"
#include "services/ServicesRegistration.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/analytics/KyEventLogQueueController.h"
#include "services/commerce/KyTvkWalletController.h"
#include "services/core/KyTvkController.h"

namespace ServicesTest {
namespace {

using namespace Kyr::Mobile::Services;

// Holds back the SDK start that the base fixture can do in SetUp, so a test can prepare the stored
// device id first and then watch the group start the SDK itself.
class ServicesGroup : public ServicesFixture {
protected:
    bool StartSdkInSetUp() const override { return false; }
    void SetUp() override {
        ServicesFixture::SetUp();
        orbit::RegisterPlatformSdkTypes();
        orbit::TvkHost::OnInitOptions.clear();
        rt::Resources::Unload(orbit::TvkHostConfig::kResourcePath);
    }
    // The title storage backend, the init options and the loaded config are static state that
    // outlives a test. They are cleared here before the base fixture is torn down, as SetUp clears
    // the last two on the way in.
    void TearDown() override {
        ITitleStorageBackend::SetCurrent(nullptr);
        orbit::TvkHost::OnInitOptions.clear();
        rt::Resources::Unload(orbit::TvkHostConfig::kResourcePath);
        ServicesFixture::TearDown();
    }
};

TEST_F(ServicesGroup, AControllerIsFoundOrCreatedOnceAndADuplicateRemovesItsObject) {
    auto* first = KyEventLogQueueController::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->GetName(), "KyEventLogQueueController");
    EXPECT_EQ(KyEventLogQueueController::Instance(), first);
    // The Ref turns false once its object is destroyed, which is how the check after the step sees
    // that the duplicate took its whole object with it and not just the component.
    rt::Ref<rt::GameObject> duplicateObject = rt::GameObject::Create("Duplicate");
    duplicateObject->AddComponent<KyEventLogQueueController>();
    Step();
    EXPECT_FALSE(duplicateObject);
    EXPECT_EQ(KyEventLogQueueController::Instance(), first);
    rt::Destroy(first->GetGameObject());
    Step();
    EXPECT_FALSE(KyEventLogQueueController::HasInstance());
    // HasInstance only looks, while Instance creates: after the first controller is destroyed the
    // former answers false and the latter makes a new one.
    EXPECT_NE(KyEventLogQueueController::Instance(), nullptr);
}

TEST_F(ServicesGroup, TheDeviceIdIsMadeOnceAndKeptWhenStoredBlankItIsReplaced) {
    // The form of a random (version 4) UUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    struct Case {
        const char* stored;  // null: no entry
        bool keepsStored;
    };
    // Missing, empty and whitespace-only entries are all replaced by a new id; any other text,
    // such as device-42, is kept though it is no UUID.
    for (const Case& c :
         {Case{nullptr, false}, Case{"", false}, Case{"   \t", false}, Case{"device-42", true}}) {
        auto& store = rt::KeyValueStore::Default();
        store.DeleteKey(KyTvkController::TVKPersistentUUIDKey);
        if (c.stored) store.SetString(KyTvkController::TVKPersistentUUIDKey, c.stored);
        const std::string id = KyTvkController::PersistentDeviceId();
        if (c.keepsStored) {
            EXPECT_EQ(id, c.stored);
        } else {
            EXPECT_TRUE(std::regex_match(id, guid)) << id;
        }
        EXPECT_EQ(store.GetString(KyTvkController::TVKPersistentUUIDKey), id);
        // A second call has to return the id that the first one stored, otherwise the device would
        // change identity between calls.
        EXPECT_EQ(KyTvkController::PersistentDeviceId(), id);
    }
}

TEST_F(ServicesGroup, TheGroupStartsTheSdkWithTheDeviceIdAndInstallsTitleStorage) {
    ITitleStorageBackend::SetCurrent(nullptr);
    // Stored before the group is created, since the SDK is initialized during that call and takes
    // the id from the store.
    rt::KeyValueStore::Default().SetString(KyTvkController::TVKPersistentUUIDKey, "device-7");
    CreatePlatformServicesGroup();
    EXPECT_TRUE(orbit::Orbit::IsInitialized());
    EXPECT_EQ(SdkControl::Query("initialize")["persistentUserId"], "device-7");
    EXPECT_EQ(ITitleStorageBackend::Current(), &orbit::SdkTitleStorageBackend::Instance());
    ASSERT_TRUE(KyTvkController::Instance()->TitleStorageConfigData);
    EXPECT_EQ(TitleStorageConfig::Current(), KyTvkController::Instance()->TitleStorageConfigData.get());
    // Signed in and with balances, the wallets answer the player-resources and offline-lobby links.
    ASSERT_TRUE(PumpUntil([] { return KyTvkAuthController::IsAuthenticated(); }, 400, 0.1f));
    // Balances arrive some time after sign-in, so this pumps until wallet 2 answers. Wallet 9 has
    // none and gives nullopt, which differs from a balance of 0.
    ASSERT_TRUE(PumpUntil([] { return LobbyLink::Current().TryGetWalletBalance(2) == 100; }, 100));
    EXPECT_EQ(LobbyLink::Current().TryGetWalletBalance(3), 500);
    EXPECT_EQ(LobbyLink::Current().TryGetWalletBalance(9), std::nullopt);
    ProjectVantor::MobileLobby::RegisterLobbyOfflineTypes();
    using ProjectVantor::MobileLobby::OfflineLobbyNotices;
    ASSERT_TRUE(OfflineLobbyNotices::IsRegistered());
    OfflineLobbyNotices::Get().RefreshWallet(3);
    // A refresh asked through the offline lobby's notices has reached the wallet controller when
    // wallet 3 has an operation pending; the answer itself is not awaited.
    EXPECT_TRUE(
        KyTvkWalletController::Instance()->GetWallet(3)->WalletBalanceCallbackObject.IsOperationPending());
}

}  // namespace
}  // namespace ServicesTest
