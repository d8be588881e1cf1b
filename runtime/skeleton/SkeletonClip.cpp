/*
 * Samples keyed timelines at one moment and writes the result into a skeleton's local pose. Bone
 * values are computed from the setup pose rather than the current one, so applying the same time
 * twice gives the same pose, and a clip applied later overwrites what it keys. World transforms
 * are not updated and events are not fired here.
 */
#include "SkeletonClip.h"

#include <algorithm>

#include "Skeleton.h"

namespace rt {
namespace {

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

// Index of the last key at or before `time`; -1 when time is before the first key.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    // The binary search needs keys sorted by time. With keys at 0, 0.5 and 1, time 0.5 stops at
    // index 2 and yields 1; of keys sharing a time, the last wins.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Blend factor between key i and i + 1 at `time`; 0 when holding key i.
template <class Key>
float Between(const std::vector<Key>& keys, int i, float time) {
    // A stepped key holds until the next one, and the last key holds to the end.
    if (i < 0 || i + 1 >= static_cast<int>(keys.size()) || keys[i].stepped) return 0;
    float span = keys[i + 1].time - keys[i].time;
    // Keys at 1 and 3 give 0.25 at time 1.5. Two keys at the same time would divide by zero, so
    // they give 0.
    return span > 0 ? (time - keys[i].time) / span : 0;
}

}  // namespace

const std::string& SkeletonEvent::GetName() const {
    // The result is a reference, so an event without data needs a string that outlives the call.
    return data ? data->name : EmptyName();
}

void SkeletonClip::Apply(Skeleton& skeleton, float time) const {
    time = std::clamp(time, 0.0f, duration);
    const auto& bonesList = skeleton.GetBones();
    const auto& slotsList = skeleton.GetSlots();
    for (const auto& t : bones) {
        // Timelines whose index does not fit this skeleton are skipped.
        if (t.bone < 0 || t.bone >= static_cast<int>(bonesList.size())) continue;
        Bone& bone = *bonesList[t.bone];
        const BoneData& setup = bone.GetData();
        if (!t.rotate.empty()) {
            // Before the first key, index 0 is used and the factor comes out zero or negative, so
            // the f > 0 test holds the first key's value.
            int i = std::max(KeyAt(t.rotate, time), 0);
            float f = Between(t.rotate, i, time);
            float v = t.rotate[i].value;
            // Angles blend as plain numbers, not the shorter way round, so keys 0 and 360 make a
            // full turn. Halfway from 0 to 40 on a setup rotation of 30, the bone gets 50.
            if (f > 0) v += (t.rotate[i + 1].value - v) * f;
            bone.rotation = setup.rotation + v;
        }
        if (!t.translate.empty()) {
            int i = std::max(KeyAt(t.translate, time), 0);
            float f = Between(t.translate, i, time);
            float vx = t.translate[i].x, vy = t.translate[i].y;
            if (f > 0) vx += (t.translate[i + 1].x - vx) * f, vy += (t.translate[i + 1].y - vy) * f;
            bone.x = setup.x + vx;
            bone.y = setup.y + vy;
        }
        if (!t.scale.empty()) {
            int i = std::max(KeyAt(t.scale, time), 0);
            float f = Between(t.scale, i, time);
            float vx = t.scale[i].x, vy = t.scale[i].y;
            if (f > 0) vx += (t.scale[i + 1].x - vx) * f, vy += (t.scale[i + 1].y - vy) * f;
            bone.scaleX = setup.scaleX * vx;
            bone.scaleY = setup.scaleY * vy;
        }
    }
    for (const auto& t : slots) {
        if (t.slot < 0 || t.slot >= static_cast<int>(slotsList.size())) continue;
        Slot& slot = *slotsList[t.slot];
        if (!t.attachment.empty()) {
            // Unlike the other timelines, this one leaves the slot alone before its first key. An
            // unchanged name is not looked up again.
            int i = KeyAt(t.attachment, time);
            if (i >= 0 && slot.GetAttachmentName() != t.attachment[i].name)
                skeleton.SetSlotAttachment(slot, t.attachment[i].name);
        }
        if (!t.color.empty()) {
            int i = std::max(KeyAt(t.color, time), 0);
            float f = Between(t.color, i, time);
            Color c = t.color[i].color;
            if (f > 0) {
                const Color& n = t.color[i + 1].color;
                c = {c.r + (n.r - c.r) * f, c.g + (n.g - c.g) * f, c.b + (n.b - c.b) * f,
                     c.a + (n.a - c.a) * f};
            }
            // Colour replaces the slot's value outright; the setup colour plays no part.
            slot.color = c;
        }
    }
}

}  // namespace rt
