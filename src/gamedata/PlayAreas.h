// The play-area records of a level that the match simulation enables and removes by group: no-action
// areas, goal zones, laser doors and blocking tiles. Immutable after construction; they carry a hash of
// their geometry and group, compare by value (the key prefix aside) and are filed in dictionaries of lists
// under DictionaryKey (CommonDictionariesUtils).
#pragma once

#include <cstdint>
#include <string>

#include "Vector2.h"
#include "gamedata/ContentTypes.h"
#include "gamedata/NoActionAreaType.h"

// What the four records share.
class PlayArea {
public:
    rt::Vector2 Center() const { return _center; }
    rt::Vector2 HalfExtends() const { return _halfExtends; }
    uint16_t GroupId() const { return _groupId; }
    const std::string& CustomKeyPrefix() const { return _customKeyPrefix; }
    int32_t GetHashCode() const { return _hashcode; }

protected:
    // groupTerm is what the hash adds for the group (the area type's value is added for no-action areas).
    PlayArea(rt::Vector2 center, rt::Vector2 halfExtends, uint16_t groupId, std::string customKeyPrefix,
             int32_t groupTerm);
    bool SameArea(const PlayArea& other) const {
        return _groupId == other._groupId && _center == other._center && _halfExtends == other._halfExtends;
    }

    rt::Vector2 _center;
    rt::Vector2 _halfExtends;
    uint16_t _groupId = 0;
    std::string _customKeyPrefix;
    int32_t _hashcode = 0;
};

namespace DataCommon {

class NoActionArea : public PlayArea {
public:
    using Type = ProjectVantor::GameLevels::NoActionAreaType;

    // debug has no effect.
    NoActionArea(rt::Vector2 center, rt::Vector2 halfExtends, Type areaType, uint16_t groupId,
                 std::string customKeyPrefix = {}, bool debug = false);

    Type AreaType() const { return _areaType; }
    // Hash of prefix + area type name + group id.
    int32_t DictionaryKey() const;
    bool Equals(const NoActionArea& other) const { return _areaType == other._areaType && SameArea(other); }
    bool operator==(const NoActionArea& other) const { return Equals(other); }

private:
    Type _areaType;
};

}  // namespace DataCommon

#define CONTENT_GROUPED_PLAY_AREA_(Kind)                                    \
    class Kind : public PlayArea {                                          \
    public:                                                                 \
        /* debug has no effect. */                                          \
        Kind(rt::Vector2 center, rt::Vector2 halfExtends, uint16_t groupId, \
             std::string customKeyPrefix = {}, bool debug = false);         \
        /* Hash of prefix + group id. */                                    \
        int32_t DictionaryKey() const;                                      \
        bool Equals(const Kind& other) const { return SameArea(other); }    \
        bool operator==(const Kind& other) const { return Equals(other); }  \
    };

CONTENT_GROUPED_PLAY_AREA_(GoalZone)
CONTENT_GROUPED_PLAY_AREA_(LaserDoor)
CONTENT_GROUPED_PLAY_AREA_(BlockingTile)

#undef CONTENT_GROUPED_PLAY_AREA_
