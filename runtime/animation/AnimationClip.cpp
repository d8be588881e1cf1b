/*
 * Builds a clip, supplies its usable length and carries its name over to the object name.
 */
#include "AnimationClip.h"

#include <cmath>

namespace rt {

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events)
    : name_(std::move(name)), length_(length), loop_(loop), events_(std::move(events)) {
    // Reads the member, as the parameter has been moved from.
    SetName(name_);
}

float AnimationClip::GetLength() const {
    constexpr float kShortest = 1e-4f;
    // Zero, negative, infinite and NaN lengths become 1e-4, so callers can divide by the result.
    return std::isfinite(length_) && length_ > kShortest ? length_ : kShortest;
}

void AnimationClip::OnEnable() {
    if (!name_.empty()) SetName(name_);
}

}  // namespace rt
