// Skeleton: a posed instance of SkeletonData: its bones, slots, IK constraints, skin, colour and flips.
//
// Posing: animations (SkeletonClip::Apply, AnimationState::Apply) set the bones' local poses and the slots'
// attachments; UpdateWorldTransform then computes every bone's skeleton-space transform and applies the IK
// constraints. Skins: SetSkin takes a copy of the skin; attachments come from that skin, then from the
// data's default skin.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Bone.h"
#include "IkConstraint.h"
#include "SkeletonData.h"
#include "Skin.h"
#include "Slot.h"

namespace rt {

class Skeleton {
public:
    // The data must outlive the skeleton.
    explicit Skeleton(const SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& GetData() const { return *data_; }
    const std::vector<std::unique_ptr<Bone>>& GetBones() const { return bones_; }
    const std::vector<std::unique_ptr<Slot>>& GetSlots() const { return slots_; }
    const std::vector<std::unique_ptr<IkConstraint>>& GetIkConstraints() const { return ik_; }
    Bone* GetRootBone() const { return bones_.empty() ? nullptr : bones_[0].get(); }

    Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name) const;
    IkConstraint* FindIkConstraint(std::string_view name) const;

    // The skin in use; null when none.
    const Skin* GetSkin() const { return skin_ ? &*skin_ : nullptr; }
    // Takes a copy of the skin. Without a previous skin, slots show their setup placeholders as the new skin
    // fills them; otherwise slots keep their placeholders and take the new skin's attachments for them.
    void SetSkin(const Skin& skin);
    // By name from the data; false (and nothing changes) when the data has no such skin.
    bool SetSkin(std::string_view skinName);
    void ClearSkin();

    // The attachment for a placeholder of a slot: from the skin, then from the default skin; null if none.
    const Attachment* GetAttachment(int slotIndex, std::string_view placeholder) const;
    // Shows the placeholder in the slot (empty for none). False when the slot does not exist.
    bool SetAttachment(std::string_view slotName, std::string_view placeholder);
    void SetSlotAttachment(Slot& slot, std::string_view placeholder);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    float x = 0, y = 0;

private:
    const SkeletonData* data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::unique_ptr<IkConstraint>> ik_;
    std::optional<Skin> skin_;
};

}  // namespace rt
