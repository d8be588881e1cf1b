// Deactivates its object on the platforms of its mask.
#pragma once

#include "DoOnPlatform.h"
#include "GameObject.h"

namespace CobbalEngine::Core {

class DisableOnPlatform : public DoOnPlatform {
    RT_OBJECT(DisableOnPlatform, DoOnPlatform, "CobbalEngine.Core.DisableOnPlatform")
public:
    void DoAction(Platforms) override { GetGameObject()->SetActive(false); }
};

}  // namespace CobbalEngine::Core
