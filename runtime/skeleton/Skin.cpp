/*
 * Implements a skin as an ordered map from slot index and placeholder to attachment, where writing
 * to a filled key replaces what was there.
 */
#include "Skin.h"

namespace rt {

void Skin::SetAttachment(int slotIndex, std::string placeholder, Attachment attachment) {
    attachments_[{slotIndex, std::move(placeholder)}] = std::move(attachment);
}

const Attachment* Skin::GetAttachment(int slotIndex, std::string_view placeholder) const {
    auto it = attachments_.find(std::pair<int, std::string>(slotIndex, std::string(placeholder)));
    // Points into the map: other insertions leave it valid, but removing this entry or clearing
    // the skin does not.
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::RemoveAttachment(int slotIndex, std::string_view placeholder) {
    attachments_.erase(std::pair<int, std::string>(slotIndex, std::string(placeholder)));
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this) return;
    for (auto& [key, attachment] : other.attachments_) attachments_[key] = attachment;
}

std::vector<std::pair<int, std::string>> Skin::GetKeys() const {
    std::vector<std::pair<int, std::string>> keys;
    keys.reserve(attachments_.size());
    // Map order sorts by slot index, then by placeholder within a slot.
    for (auto& [key, attachment] : attachments_) keys.push_back(key);
    return keys;
}

}  // namespace rt
