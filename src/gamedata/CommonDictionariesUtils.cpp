/*
 * Builds each key by joining text parts and hashing the result, so equal inputs give equal keys.
 * Enum values enter the text by name, which means that renaming one changes its keys.
 */
#include "gamedata/CommonDictionariesUtils.h"

#include <string>

#include "StringHash.h"

namespace {

std::string AreaTypeName(ProjectVantor::GameLevels::NoActionAreaType type) {
    switch (type) {
        case ProjectVantor::GameLevels::NoActionAreaType::NoCardArea:
            return "NoCardArea";
        case ProjectVantor::GameLevels::NoActionAreaType::NoTrapArea:
            return "NoTrapArea";
        case ProjectVantor::GameLevels::NoActionAreaType::NoPlayerArea:
            return "NoPlayerArea";
    }
    // Reached for a value outside the enum, which still gets a key of its own text.
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

int32_t CommonDictionariesUtils::GetDictionaryKey(uint16_t groupId, std::string_view customKeyPrefix) {
    return rt::StringHash(std::string(customKeyPrefix) + std::to_string(groupId));
}

int32_t CommonDictionariesUtils::GetDictionaryKey(ProjectVantor::GameLevels::NoActionAreaType areaType, uint16_t groupId,
                                                  std::string_view customKeyPrefix) {
    // Prefix "P", NoTrapArea and group 7 hash the text "PNoTrapArea7".
    return rt::StringHash(std::string(customKeyPrefix) + AreaTypeName(areaType) + std::to_string(groupId));
}

int32_t CommonDictionariesUtils::GetDictionaryKey(Layers::Layer layer, uint16_t groupId) {
    return rt::StringHash(Layers::Name(layer) + std::to_string(groupId));
}
