// Destroys its object (at the end of the frame) on the platforms of its mask.
#pragma once

#include "DoOnPlatform.h"
#include "GameObject.h"

namespace CobbalEngine::Core {

class DestroyOnPlatform : public DoOnPlatform {
    RT_OBJECT(DestroyOnPlatform, DoOnPlatform, "CobbalEngine.Core.DestroyOnPlatform")
public:
    void DoAction(Platforms) override { rt::Destroy(GetGameObject()); }
};

}  // namespace CobbalEngine::Core
