// AudioClip: a sound asset. Headless nothing is decoded or heard: a clip is its name and its length, which
// is what audio sources need to know when they stop playing.
// JSON: {"$type": "rt.AudioClip", "length": 1.5}
#pragma once

#include <string>

#include "ScriptableObject.h"

namespace rt {

class AudioClip : public ScriptableObject {
    RT_OBJECT(AudioClip, ScriptableObject, "rt.AudioClip")
public:
    AudioClip() = default;
    AudioClip(std::string name, float length);

    // Seconds; 0 for a clip with no valid length.
    float GetLength() const;

    template <class V>
    void Reflect(V& v) {
        v("length", length_);
    }

private:
    float length_ = 0;
};

}  // namespace rt
