/*
 * Hands the game-services client its settings first, then activates it, once on waking.
 */
#include "services/accounts/KyFirstPartyController.h"

#include "services/GameServices.h"

namespace Kyr::Mobile::Services {

void KyFirstPartyController::OnAwake() {
    rt::services::GameServices::Configure({"profile"}, true, false);
    rt::services::GameServices::Activate();
}

}  // namespace Kyr::Mobile::Services
