// KyFirstPartyController: configures and activates the device's game-services client when the group wakes
// (profile scope, a server authentication code, no forced refresh token).
#pragma once

#include "engine/core/KyMonoSingleton.h"

namespace Kyr::Mobile::Services {

class KyFirstPartyController : public KyMonoSingleton<KyFirstPartyController> {
    RT_OBJECT(KyFirstPartyController, KyMonoSingleton<KyFirstPartyController>,
              "Kyr.Mobile.Services.KyFirstPartyController")
protected:
    void OnAwake() override;
};

}  // namespace Kyr::Mobile::Services
