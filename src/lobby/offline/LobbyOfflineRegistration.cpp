#include "LobbyOfflineRegistration.h"

#include <mutex>

#include "EndOfRun.h"
#include "KeyValueStore.h"
#include "TypeInfo.h"
#include "engine/core/UpgradesData.h"
#include "lobby/offline/lobby/FakeLobbyData.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "lobby/offline/service/FakeLobbyPlayerResourcesManager.h"
#include "services/commerce/KyTvkWalletController.h"
#include "services/notifications/PushNotificationsManager.h"

namespace ProjectVantor::MobileLobby {

namespace {

// The offline lobby's wallet changes reach the platform wallets, its PvP chest timer the notifications.
struct PlatformNotices final : OfflineLobbyNotices {
    void RefreshWallet(int32_t currencyType) override {
        using Kyr::Mobile::Services::KyTvkWalletController;
        if (!KyTvkWalletController::HasInstance()) return;
        if (auto* wallet = KyTvkWalletController::Instance()->GetWallet(currencyType)) wallet->RefreshBalance();
    }
    void PvpChestIsReadyToClaim(int64_t delayMs) override {
        Kyr::Mobile::Services::PushNotificationsManager::Instance().PVPChestIsReadyToClaim(delayMs);
    }
};

}  // namespace

void RegisterLobbyOfflineTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        rt::TypeRegistry::Register(UpgradesData::StaticType());
        rt::TypeRegistry::Register(FakeLobbyData::StaticType());
        rt::TypeRegistry::Register(FakeLobbyPlayerResourcesManager::StaticType());
        FakeLobbyData::RegisterResolveInstance();
        FakeLobbyPlayerResourcesManager::RegisterLoad();
        // The store judges its copies by the record inside: a file whose save does not read back never
        // replaces the last good copy, and gives way to it at opening.
        rt::KeyValueStore::SetRecordCheck(std::string(FakeMobileLobby::PLAYER_OBJECT_KEY),
                                          &FakeMobileLobby::SaveReadsBack);
        OfflineLobbyNotices::Register<PlatformNotices>();
        // The offline lobby holds the record it read from the run's store.
        rt::EndOfRun::Register("lobby.offline", [] { FakeMobileLobby::SetInstance(nullptr); });
    });
}

}  // namespace ProjectVantor::MobileLobby
