// An RGBA colour of four floats from 0 to 1: editor presentation data that graphs carry but never use.
#pragma once

#include "Reflection.h"

namespace ProjectVantor::CardModel {

struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    RT_FIELDS(r, g, b, a)
    bool operator==(const Rgba&) const = default;
};

}  // namespace ProjectVantor::CardModel
