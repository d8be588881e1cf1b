/*
 * Answers a component's questions from its owner, falling back to null or "Untagged" when there is
 * none, and unhooks the component from that owner before destruction.
 */
#include "Component.h"

#include "GameObject.h"
#include "Transform.h"

namespace rt {

Transform* Component::GetTransform() const {
    return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

const std::string& Component::GetTag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->GetTag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const {
    return GetTag() == tag;
}

Object* Component::InstantiateCopy() const {
    return detail::InstantiateUnder(this, nullptr, false, nullptr, nullptr);
}

// Detach runs first, while gameObject_ is still set.
void Component::OnBeforeDestroy() {
    destroying_ = true;
    if (gameObject_) gameObject_->Detach(this);
    gameObject_ = nullptr;
}

}  // namespace rt
