#include "LobbyOfflineRegistration.h"

#include <mutex>

#include "EndOfRun.h"
#include "KeyValueStore.h"
#include "TypeInfo.h"
#include "engine/core/UpgradesData.h"
#include "lobby/offline/lobby/FakeLobbyData.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "lobby/offline/lobby/OfflineLobbyLinks.h"
#include "lobby/offline/service/FakeLobbyPlayerResourcesManager.h"
#include "services/commerce/KyTvkWalletController.h"
#include "services/notifications/PushNotificationsManager.h"

namespace ProjectVantor::MobileLobby {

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
        // The offline lobby's wallet changes reach the platform wallets.
        OfflineLobbyLinks::Current().refreshWallet = [](int32_t currencyType) {
            using Kyr::Mobile::Services::KyTvkWalletController;
            if (!KyTvkWalletController::HasInstance()) return;
            if (auto* wallet = KyTvkWalletController::Instance()->GetWallet(currencyType))
                wallet->RefreshBalance();
        };
        OfflineLobbyLinks::Current().pvpChestIsReadyToClaim = [](int64_t delayMs) {
            Kyr::Mobile::Services::PushNotificationsManager::Instance().PVPChestIsReadyToClaim(delayMs);
        };
        // The offline lobby holds the record it read from the run's store.
        rt::EndOfRun::Register("lobby.offline", [] { FakeMobileLobby::SetInstance(nullptr); });
    });
}

}  // namespace ProjectVantor::MobileLobby
