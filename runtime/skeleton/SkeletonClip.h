// SkeletonClip: one named animation of a skeleton: keyed bone rotations, translations and scales, slot
// attachments and colours, and events, over `duration` seconds. Keys interpolate linearly (or hold, when
// stepped). Bone values are relative to the setup pose: rotation and translation add to it, scale multiplies.
// Only keyed properties are touched when a clip is applied.
#pragma once

#include <string>
#include <vector>

#include "tween/TweenValues.h"

namespace rt {

class Skeleton;

struct SkeletonEventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// An event as it fires: its data's name and values, those of the key overriding the defaults.
struct SkeletonEvent {
    const SkeletonEventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const std::string& GetName() const;
};

class SkeletonClip {
public:
    struct FloatKey {
        float time = 0;
        float value = 0;
        bool stepped = false;
    };
    struct PairKey {
        float time = 0;
        float x = 0, y = 0;
        bool stepped = false;
    };
    struct ColorKey {
        float time = 0;
        Color color;
        bool stepped = false;
    };
    struct AttachmentKey {
        float time = 0;
        std::string name;  // empty: no attachment
    };
    struct BoneTimeline {
        int bone = -1;
        std::vector<FloatKey> rotate;
        std::vector<PairKey> translate;
        std::vector<PairKey> scale;
    };
    struct SlotTimeline {
        int slot = -1;
        std::vector<AttachmentKey> attachment;
        std::vector<ColorKey> color;
    };
    struct EventKey {
        float time = 0;
        int event = -1;  // index into the skeleton data's events
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // in time order

    const std::string& GetName() const { return name; }
    float GetDuration() const { return duration; }
    // Poses the skeleton at `time` seconds into the clip (clamped to the clip).
    void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace rt
