// The only audio playback service: plays nothing and hands out handle 0.
#pragma once

#include "IAudioManager.h"
#include "ScriptableService.h"

namespace CobbalEngine::Core {

class NullAudioManager : public ScriptableService<NullAudioManager, IAudioManager> {
    RT_OBJECT(NullAudioManager, BaseScriptableService, "CobbalEngine.Core.NullAudioManager")
public:
    int32_t PlaySound(std::string_view) override { return 0; }
    int32_t PlaySpacializedSound(std::string_view, rt::Transform*) override { return 0; }
    int32_t PlaySpacializedSound(std::string_view, const rt::Vector3&) override { return 0; }
    void StopSound(int32_t) override {}
};

}  // namespace CobbalEngine::Core
