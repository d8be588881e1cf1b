// References to objects of the audio project, as data assets and components store them: an event, a
// switch (group and value) and a real-time parameter, each by name. A reference is valid when it names
// something. JSON: {"name": "Play_Music"}, {"group": "Music", "state": "City"}, {"name": "MusicVolume"}.
#pragma once

#include <cstdint>
#include <string>

#include "AudioEngine.h"
#include "Object.h"

namespace rt {

struct AudioEvent {
    std::string name;

    bool IsValid() const { return !name.empty(); }
    // The playing id, 0 when refused.
    uint32_t Post(const Object* gameObject) const { return AudioEngine::PostEvent(name, gameObject); }

    RT_FIELDS(name)
};

struct AudioSwitch {
    std::string group;
    std::string state;

    bool IsValid() const { return !group.empty() && !state.empty(); }
    bool SetValue(const Object* gameObject) const { return AudioEngine::SetSwitch(group, state, gameObject); }

    RT_FIELDS(group, state)
};

struct AudioParameter {
    std::string name;

    bool IsValid() const { return !name.empty(); }
    bool SetGlobalValue(float value) const { return AudioEngine::SetRTPCValue(name, value, nullptr); }
    bool SetValue(float value, const Object* gameObject) const {
        return AudioEngine::SetRTPCValue(name, value, gameObject);
    }
    float GetGlobalValue() const { return AudioEngine::GetRTPCValue(name, nullptr); }

    RT_FIELDS(name)
};

}  // namespace rt
