/*
 * Builds the posed bones, slots and constraints from shared data, resolves which attachment each
 * slot shows, and computes the world transforms. Slots remember a placeholder name, which is
 * looked up in the current skin and then in the default one whenever the name or skin changes.
 * Changing a pose leaves the world transforms as they were until UpdateWorldTransform runs.
 */
#include "Skeleton.h"

#include <algorithm>

namespace rt {

Skeleton::Skeleton(const SkeletonData& data) : data_(&data) {
    bones_.reserve(data.bones.size());
    for (const auto& b : data.bones) {
        // The parent is fetched from the bones built so far, so it must come earlier in the data.
        Bone* parent = b.parent >= 0 ? bones_[b.parent].get() : nullptr;
        bones_.push_back(std::make_unique<Bone>(b, *this, parent));
    }
    for (const auto& s : data.slots) slots_.push_back(std::make_unique<Slot>(s, *bones_[s.bone]));
    // Constraints look up their bones in this skeleton while being constructed, so they come after
    // the bones.
    for (const auto& c : data.ikConstraints) ik_.push_back(std::make_unique<IkConstraint>(c, *this));
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) const {
    // Bones are built in data order, so an index into the data is also an index into bones_.
    int i = data_->FindBoneIndex(name);
    return i < 0 ? nullptr : bones_[i].get();
}

Slot* Skeleton::FindSlot(std::string_view name) const {
    int i = data_->FindSlotIndex(name);
    return i < 0 ? nullptr : slots_[i].get();
}

IkConstraint* Skeleton::FindIkConstraint(std::string_view name) const {
    for (auto& c : ik_)
        if (c->GetData().name == name) return c.get();
    return nullptr;
}

const Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view placeholder) const {
    if (placeholder.empty()) return nullptr;
    if (skin_)
        if (const Attachment* a = skin_->GetAttachment(slotIndex, placeholder)) return a;
    if (const Skin* def = data_->GetDefaultSkin()) return def->GetAttachment(slotIndex, placeholder);
    return nullptr;
}

void Skeleton::SetSlotAttachment(Slot& slot, std::string_view placeholder) {
    slot.attachmentName_ = std::string(placeholder);
    const Attachment* a = GetAttachment(slot.GetData().index, placeholder);
    // An unfilled placeholder shows nothing but its name stays in the slot; ClearSkin and a switch
    // between skins look it up again.
    if (a)
        slot.attachment_ = *a;
    else
        slot.attachment_.reset();
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view placeholder) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    SetSlotAttachment(*slot, placeholder);
    return true;
}

void Skeleton::SetSkin(const Skin& skin) {
    // Must be read before skin_ is replaced, since it decides which names the loop uses.
    const bool hadSkin = skin_.has_value();
    skin_ = skin;
    for (auto& slot : slots_) {
        const std::string& shown = hadSkin ? slot->attachmentName_ : slot->GetData().attachment;
        if (shown.empty()) continue;
        // A first skin touches only the slots it fills itself. A later one refreshes every named
        // slot, so an attachment of the old skin gives way to the default skin's or to none.
        if (skin_->GetAttachment(slot->GetData().index, shown) || hadSkin) SetSlotAttachment(*slot, shown);
    }
}

bool Skeleton::SetSkin(std::string_view skinName) {
    const Skin* skin = data_->FindSkin(skinName);
    if (!skin) return false;
    SetSkin(*skin);
    return true;
}

void Skeleton::ClearSkin() {
    skin_.reset();
    for (auto& slot : slots_) SetSlotAttachment(*slot, slot->attachmentName_);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b->SetToSetupPose();
    // Resets the constraints' mix and bend direction too, not just the bones.
    for (auto& c : ik_) c->SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& slot : slots_) {
        slot->color = slot->GetData().color;
        SetSlotAttachment(*slot, slot->GetData().attachment);
    }
}

void Skeleton::UpdateWorldTransform() {
    for (auto& b : bones_) {
        // Starting again from the local rotation drops the previous update's constraint result.
        b->appliedRotation = b->rotation;
        b->UpdateWorldTransform();
    }
    // Constraints run in list order, each seeing the transforms left by those before it.
    for (auto& c : ik_) {
        if (!(c->mix > 0)) continue;
        c->Apply();
        // The constrained bones and everything after them in parent-first order.
        size_t first = bones_.size();
        for (Bone* b : c->GetBones()) first = std::min(first, static_cast<size_t>(b->GetData().index));
        // Children come after their parents, so starting at the lowest constrained index reaches
        // every descendant: with bones 3 and 5 of 8 constrained, 3 to 7 are recomputed.
        for (size_t i = first; i < bones_.size(); ++i) bones_[i]->UpdateWorldTransform();
    }
}

}  // namespace rt
