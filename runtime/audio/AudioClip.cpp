/*
 * Stores the length as given and reads NaN, infinite or negative values as 0.
 */
#include "AudioClip.h"

#include <cmath>

namespace rt {

AudioClip::AudioClip(std::string name, float length) : length_(length) {
    SetName(std::move(name));
}

float AudioClip::GetLength() const {
    return std::isfinite(length_) && length_ > 0 ? length_ : 0;
}

}  // namespace rt
