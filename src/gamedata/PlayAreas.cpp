/*
 * Builds the play-area records and derives two separate numbers from them. The geometry hash is
 * computed once in the shared constructor and stored, while the dictionary key is worked out on
 * each call from the group and prefix. Each kind only chooses which group term enters its hash and
 * which values enter its key.
 */
#include "gamedata/PlayAreas.h"

#include <bit>

#include "gamedata/CommonDictionariesUtils.h"

namespace {

// The platform's hash of a float: its bit pattern, with both zeros hashing to 0.
int32_t FloatHash(float value) {
    return value == 0.0f ? 0 : std::bit_cast<int32_t>(value);
}

}  // namespace

PlayArea::PlayArea(rt::Vector2 center, rt::Vector2 halfExtends, uint16_t groupId, std::string customKeyPrefix,
                   int32_t groupTerm)
    : _center(center),
      _halfExtends(halfExtends),
      _groupId(groupId),
      _customKeyPrefix(std::move(customKeyPrefix)) {
    // Summed in single precision, left to right.
    float sum = center.x + static_cast<float>(groupTerm);
    // Centre (1, 2), half extents (3, 4) and group term 5 sum to 15, stored as the bits
    // 0x41700000. Reordering the additions can change the rounding and so the hash.
    sum += center.y;
    sum += halfExtends.x;
    sum += halfExtends.y;
    _hashcode = FloatHash(sum);
}

namespace DataCommon {

// Type 1 in group 2 and type 2 in group 1 add the same term, so equal hashes do not prove equal
// areas.
NoActionArea::NoActionArea(rt::Vector2 center, rt::Vector2 halfExtends, Type areaType, uint16_t groupId,
                           std::string customKeyPrefix, bool)
    : PlayArea(center, halfExtends, groupId, std::move(customKeyPrefix),
               static_cast<int32_t>(areaType) + groupId),
      _areaType(areaType) {}

int32_t NoActionArea::DictionaryKey() const {
    return CommonDictionariesUtils::GetDictionaryKey(_areaType, _groupId, _customKeyPrefix);
}

}  // namespace DataCommon

#define CONTENT_GROUPED_PLAY_AREA_DEFINITIONS_(Kind)                                                       \
    Kind::Kind(rt::Vector2 center, rt::Vector2 halfExtends, uint16_t groupId, std::string customKeyPrefix, \
               bool)                                                                                       \
        : PlayArea(center, halfExtends, groupId, std::move(customKeyPrefix), groupId) {}                   \
    int32_t Kind::DictionaryKey() const {                                                                  \
        return CommonDictionariesUtils::GetDictionaryKey(_groupId, _customKeyPrefix);                      \
    }

CONTENT_GROUPED_PLAY_AREA_DEFINITIONS_(GoalZone)
CONTENT_GROUPED_PLAY_AREA_DEFINITIONS_(LaserDoor)
CONTENT_GROUPED_PLAY_AREA_DEFINITIONS_(BlockingTile)
