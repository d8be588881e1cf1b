// Unique ids of authored content: a random GUID written as 32 lower-case hexadecimal digits.
#pragma once

#include <string>

namespace ProjectVantor::CardModel {

std::string NewGuidText();

}  // namespace ProjectVantor::CardModel
