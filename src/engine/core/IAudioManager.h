// Plain sound playback by name; a playing sound is named by the handle PlaySound returns.
#pragma once

#include <cstdint>
#include <string_view>

#include "IUpdatable.h"
#include "ServiceTypes.h"
#include "Vector3.h"

namespace CobbalEngine::Core {

class IAudioManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.IAudioManager")
public:
    virtual int32_t PlaySound(std::string_view sound) = 0;
    virtual int32_t PlaySpacializedSound(std::string_view sound, rt::Transform* position) = 0;
    virtual int32_t PlaySpacializedSound(std::string_view sound, const rt::Vector3& position) = 0;
    virtual void StopSound(int32_t handle) = 0;
};

}  // namespace CobbalEngine::Core
