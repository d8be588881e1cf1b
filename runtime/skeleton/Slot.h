// Slot: where a skeleton draws one attachment, on a bone, tinted by a colour. The slot names a placeholder;
// the skeleton's skin (then the data's default skin) decides which attachment fills it.
#pragma once

#include <optional>
#include <string>

#include "SkeletonData.h"

namespace rt {

class Bone;

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {}

    const SlotData& GetData() const { return *data_; }
    Bone& GetBone() const { return *bone_; }

    Color color = Color::White();
    // The placeholder shown, empty for none, and the attachment filling it (none when no skin fills it).
    const std::string& GetAttachmentName() const { return attachmentName_; }
    const Attachment* GetAttachment() const { return attachment_ ? &*attachment_ : nullptr; }

private:
    friend class Skeleton;
    const SlotData* data_;
    Bone* bone_;
    std::string attachmentName_;
    std::optional<Attachment> attachment_;
};

}  // namespace rt
