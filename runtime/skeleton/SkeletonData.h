// SkeletonData: the setup of a skeleton as loaded from its file (see SkeletonJson): bones in parent-first
// order, slots in draw order, skins, inverse-kinematics constraints, events and clips. Shared, read-only
// at run time; Skeleton instances pose their own copies of the bones and slots.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SkeletonClip.h"
#include "Skin.h"
#include "tween/TweenValues.h"

namespace rt {

struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    Color color = Color::White();
    std::string attachment;  // placeholder shown in the setup pose; empty: none
};

struct IkConstraintData {
    std::string name;
    std::vector<int> bones;  // one or two bones, parent first
    int target = 0;
    float mix = 1;
    int bendDirection = 1;  // 1 or -1
};

class SkeletonData {
public:
    std::string name;
    std::string images;  // resources folder the region attachments' images are under ("" : paths as given)
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;  // the one named "default", when present, backs every other skin
    std::vector<IkConstraintData> ikConstraints;
    std::vector<SkeletonEventData> events;
    std::vector<SkeletonClip> animations;

    const BoneData* FindBone(std::string_view boneName) const;
    int FindBoneIndex(std::string_view boneName) const;
    const SlotData* FindSlot(std::string_view slotName) const;
    int FindSlotIndex(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Skin* GetDefaultSkin() const { return FindSkin("default"); }
    const IkConstraintData* FindIkConstraint(std::string_view constraintName) const;
    const SkeletonEventData* FindEvent(std::string_view eventName) const;
    int FindEventIndex(std::string_view eventName) const;
    const SkeletonClip* FindAnimation(std::string_view animationName) const;
};

}  // namespace rt
