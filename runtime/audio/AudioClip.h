// AudioClip: a sound the engine's audio sources play. Headless no samples are kept: a clip is its name and
// its length. Loaded by resource path as a data asset {"$type": "rt.AudioClip", "m_Length": seconds}.
#pragma once

#include "Object.h"

namespace rt {

class AudioClip : public Object {
    RT_OBJECT(AudioClip, Object, "rt.AudioClip")
public:
    float GetLength() const { return length_; }
    void SetLength(float seconds) { length_ = seconds < 0 ? 0 : seconds; }

    template <class V>
    void Reflect(V& v) {
        v("m_Length", length_);
    }

private:
    float length_ = 0;  // seconds
};

}  // namespace rt
