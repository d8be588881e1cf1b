/*
 * Looks up parts of the skeleton's setup by exact name, giving an index or a pointer, and -1 or
 * null when nothing matches. The pointers lead into this object's own vectors, so they last only
 * while those vectors stay unchanged.
 */
#include "SkeletonData.h"

namespace rt {
namespace {

// A linear scan in which the first of several equal names wins. It works for any list whose
// elements have a name member.
template <class List>
int IndexByName(const List& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int SkeletonData::FindBoneIndex(std::string_view boneName) const {
    return IndexByName(bones, boneName);
}

const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
    int i = FindBoneIndex(boneName);
    return i < 0 ? nullptr : &bones[i];
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
    return IndexByName(slots, slotName);
}

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
    int i = FindSlotIndex(slotName);
    return i < 0 ? nullptr : &slots[i];
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    // Skins are compared through GetName(), so this scan is written out instead of using
    // IndexByName.
    for (auto& skin : skins)
        if (skin.GetName() == skinName) return &skin;
    return nullptr;
}

const IkConstraintData* SkeletonData::FindIkConstraint(std::string_view constraintName) const {
    int i = IndexByName(ikConstraints, constraintName);
    return i < 0 ? nullptr : &ikConstraints[i];
}

int SkeletonData::FindEventIndex(std::string_view eventName) const {
    return IndexByName(events, eventName);
}

const SkeletonEventData* SkeletonData::FindEvent(std::string_view eventName) const {
    int i = FindEventIndex(eventName);
    return i < 0 ? nullptr : &events[i];
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view animationName) const {
    int i = IndexByName(animations, animationName);
    return i < 0 ? nullptr : &animations[i];
}

}  // namespace rt
