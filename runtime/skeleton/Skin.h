// Skin: a set of attachments keyed by (slot index, placeholder name). A slot names a placeholder ("head");
// the skin says which attachment fills it ("head_classic"). Skins combine: AddSkin copies another skin's
// attachments over this one's, so later skins win where two fill the same placeholder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

struct Attachment {
    std::string name;  // the attachment itself (an image region, a point ...)
    std::string type = "region";
    float x = 0, y = 0, rotation = 0;  // offset in the slot's bone space (point attachments)
    // Regions: the image's resources path under the skeleton's images folder (empty: the name), and its
    // size in bone units (0: along the bone, as the stand-in box).
    std::string path;
    float width = 0, height = 0;
};

class Skin {
public:
    Skin() = default;
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& GetName() const { return name_; }

    void SetAttachment(int slotIndex, std::string placeholder, Attachment attachment);
    // Null when the skin does not fill that placeholder of that slot.
    const Attachment* GetAttachment(int slotIndex, std::string_view placeholder) const;
    void RemoveAttachment(int slotIndex, std::string_view placeholder);
    void AddSkin(const Skin& other);
    // Every (slot index, placeholder) this skin fills, in slot order.
    std::vector<std::pair<int, std::string>> GetKeys() const;
    size_t GetAttachmentCount() const { return attachments_.size(); }
    void Clear() { attachments_.clear(); }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, Attachment, std::less<>> attachments_;
};

}  // namespace rt
