// The level layout: the record tree that one level's layout JSON becomes (the root record Level). Read once
// per match with the engine serializer's rules: members in any order, absent members keep the defaults set
// here, unknown members are ignored, enumerations as integers. Nothing in the tree is trusted: the level
// construction checks sizes, indices and types before it builds anything from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Object.h"
#include "Vector2.h"
#include "Vector3.h"
#include "gamedata/GenericPoints.h"
#include "gamedata/NoActionAreaType.h"
#include "engine/utils/TileTypeKeyword.h"

// Declared in the global namespace, which is why LevelGeneration below writes ::LevelInfo. A
// forward declaration is enough because this header takes the type only by reference.
class LevelInfo;

namespace ProjectVantor::GameLevels::Editor {

// A tile-type keyword of a layout record.
using LayoutKeyword = TileTypeKeyword;

// Layouts store this and the following enumerations as integers, so the numbers are part of the
// data format: renumbering them would change the meaning of existing layouts.
enum class CameraType : int32_t { LOCKED = 0, FREE = 1 };
// The numbers are not grouped by side: Enemy (2) lies between Ally (1) and Neutral_Ally (3), so a
// range comparison cannot tell the sides apart.
enum class CardTeam : int32_t { Neutral_Enemy = 0, Ally = 1, Enemy = 2, Neutral_Ally = 3 };
// The NoAverage values repeat the three grades in the same order, three higher: Hard is 2 and
// HardNoAverage is 5.
enum class DifficultyLevelEnum : int32_t {
    Easy = 0,
    Medium = 1,
    Hard = 2,
    EasyNoAverage = 3,
    MediumNoAverage = 4,
    HardNoAverage = 5
};
enum class ObjectiveCategory : int32_t { MainObjective = 0, SideObjective = 1 };
// The geometric kind of a layout platform; values above 3 are skipped by the client.
enum class PlatformType : int32_t {
    // The level builder turns both 1D kinds into a Platform1D and both 2D kinds into a Platform2D;
    // the _NoPathFinding kinds differ only in the false passed to the constructor.
    Platform1D = 0,
    Platform2D = 1,
    Platform1D_NoPathFinding = 2,
    Platform2D_NoPathFinding = 3,
};
using GameLevels::NoActionAreaType;

// The value stays text whatever it holds. Users keep these pairs in a vector, which does not
// enforce unique keys, so a reader has to expect the same key twice.
struct SerializableKeyValuePair {
    int32_t m_key = 0;
    std::string m_valueString;
    // Lists the members the serializer handles; a field added to the struct but not here keeps its
    // default whatever the JSON holds.
    RT_FIELDS(m_key, m_valueString)
};

// Editor.Platform: a platform, wall, door or blocking tile. m_posX/m_posY is the bottom-left tile, the
// centre is in world units.
struct Platform {
    int32_t m_id = 0;
    int32_t m_zoneId = 0;
    // The builder places the platform by this centre and does not derive it from m_posX/m_posY, so
    // the layout has to keep the two in agreement.
    float m_centerX = 0;
    float m_centerY = 0;
    int32_t m_posX = 0;
    int32_t m_posY = 0;
    // Counted in tiles, and one tile is one world unit: the builder halves the number directly to
    // get the half extents, so 3 becomes 1.5.
    int32_t m_width = 1;
    int32_t m_height = 1;
    // The builder matches this as text: a keyword containing "WallTile" also creates a no-card
    // area, and exactly "BlockingTile" or "BlockingTile_NoPathFinding" creates a blocking tile.
    LayoutKeyword m_type;
    // Evaluated independently of m_type and m_tilename, so one record can become a platform and
    // also a wall area, a laser door or a blocking tile.
    PlatformType m_platformType = PlatformType::Platform1D;
    int32_t m_hp = 1;
    // 2D platforms with the same nonzero id are enabled and removed together. Neither call reaches
    // an ungrouped one, because only nonzero ids enter the group dictionaries.
    uint16_t m_groupID = 0;  // 0: no group
    int32_t m_assetInstanceID = 0;
    std::string m_guid;
    // The search is a case-sensitive substring match: "LaserDoorTile" counts as a door, "door"
    // alone does not.
    std::string m_tilename;  // containing "Door" marks a laser door
    int32_t m_sectionNumber = 0;
    RT_FIELDS(m_id, m_zoneId, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_type, m_platformType,
              m_hp, m_groupID, m_assetInstanceID, m_guid, m_tilename, m_sectionNumber)
};

// Editor.NoActionArea.
struct NoActionArea {
    int32_t m_id = 0;
    int32_t m_zoneId = 0;
    float m_centerX = 0;
    float m_centerY = 0;
    int32_t m_posX = 0;
    int32_t m_posY = 0;
    int32_t m_width = 1;
    int32_t m_height = 1;
    // Events name a group together with an area type, and EnableNoActionAreas compares both, so a
    // no-card group and a no-player group may use the same number.
    uint16_t m_groupID = 0;
    LayoutKeyword m_tileType;
    int32_t m_assetInstanceID = 0;
    std::string m_guid;
    std::string m_tilename;
    // A record without this member becomes a no-card area and so gets no collider; the builder
    // creates one for NoPlayerArea only.
    NoActionAreaType m_noActionAreaType = NoActionAreaType::NoCardArea;
    RT_FIELDS(m_id, m_zoneId, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_groupID, m_tileType,
              m_assetInstanceID, m_guid, m_tilename, m_noActionAreaType)
};

// The thirteen keys shared by the cannon trigger areas and the fog blockers.
struct GroupedTileArea {
    int32_t m_id = 0;
    int32_t m_zoneId = 0;
    float m_centerX = 0;
    float m_centerY = 0;
    // For fog this is the tile the builder counts from: m_posX = 4 with m_width = 3 puts visuals
    // at x = 4.5, 5.5 and 6.5. Cannon areas are placed by m_centerX instead.
    int32_t m_posX = 0;
    int32_t m_posY = 0;
    int32_t m_width = 1;
    int32_t m_height = 1;
    // The builder treats 0 differently for the two users: an ungrouped cannon area is not kept at
    // all, while an ungrouped fog blocker gets its visuals but cannot be reached by
    // RemoveFogBlocker.
    uint16_t m_groupID = 0;
    LayoutKeyword m_tileType;
    int32_t m_assetInstanceID = 0;
    std::string m_guid;
    std::string m_tilename;
    RT_FIELDS(m_id, m_zoneId, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_groupID, m_tileType,
              m_assetInstanceID, m_guid, m_tilename)
};
// Neither derived type adds members, so the field list of the base serves both. A member added to
// one of them would need a field list of its own that also covers the base members.
struct CannonTriggerArea : GroupedTileArea {};
struct FogBlocker : GroupedTileArea {};

// A zone locked during the match; m_index is its place (from 1) in the locking order.
struct AutoLockZone {
    int32_t m_id = 0;
    int32_t m_zoneId = 0;
    float m_centerX = 0;
    float m_centerY = 0;
    int32_t m_posX = 0;
    int32_t m_posY = 0;
    int32_t m_width = 1;
    int32_t m_height = 1;
    // The builder reads 0 like 1. An index that skips ahead is appended with a warning, and of two
    // zones with the same index the one read later ends up in front.
    uint16_t m_index = 0;
    LayoutKeyword m_tileType;
    int32_t m_assetInstanceID = 0;
    std::string m_guid;
    std::string m_tilename;
    RT_FIELDS(m_id, m_zoneId, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_index, m_tileType,
              m_assetInstanceID, m_guid, m_tilename)
};

// Has no tile keyword and no asset id, unlike GroupedTileArea. The builder copies only the group
// id, the centre and the size, and it keeps areas of group 0 too.
struct TutorialTriggerArea {
    int32_t m_id = 0;
    int32_t m_zoneId = 0;
    float m_centerX = 0;
    float m_centerY = 0;
    int32_t m_posX = 0;
    int32_t m_posY = 0;
    int32_t m_width = 1;
    int32_t m_height = 1;
    uint16_t m_groupID = 0;
    std::string m_guid;
    std::string m_tilename;
    RT_FIELDS(m_id, m_zoneId, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_groupID, m_guid,
              m_tilename)
};

// Position and size are floats here; the client builds these from goal-zone events.
struct GoalZoneEditor {
    int32_t m_id = 0;
    int32_t m_zoneId = 0;
    float m_centerX = 0;
    float m_centerY = 0;
    float m_posX = 0;
    float m_posY = 0;
    float m_width = 1;
    float m_height = 1;
    uint16_t m_groupID = 0;
    LayoutKeyword m_tileType;
    int32_t m_assetInstanceID = 0;
    std::string m_guid;
    std::string m_tilename;
    RT_FIELDS(m_id, m_zoneId, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_groupID, m_tileType,
              m_assetInstanceID, m_guid, m_tilename)
};

// The builder makes the water from the centre and the size alone, so changing m_posX or m_posY
// without the centre does not move it. There is no group id for events to address.
struct WaterArea {
    std::string m_guid;
    int32_t m_posX = 0;
    int32_t m_posY = 0;
    float m_centerX = 0;
    float m_centerY = 0;
    int32_t m_width = 1;
    int32_t m_height = 1;
    RT_FIELDS(m_guid, m_posX, m_posY, m_centerX, m_centerY, m_width, m_height)
};

struct StreamArea {
    int32_t m_id = 0;
    std::string m_guid;
    int32_t m_posX = 0;
    int32_t m_posY = 0;
    float m_centerX = 0;
    float m_centerY = 0;
    int32_t m_width = 1;
    int32_t m_height = 1;
    CardTeam m_cardTeam = CardTeam::Neutral_Enemy;
    // The numeric keys and text values are kept as they come; whoever reads them has to convert
    // the text and handle a missing key.
    std::vector<SerializableKeyValuePair> m_streamCardLdProperties;
    RT_FIELDS(m_id, m_guid, m_posX, m_posY, m_centerX, m_centerY, m_width, m_height, m_cardTeam,
              m_streamCardLdProperties)
};

struct CardSpawner {
    int32_t m_id = 0;
    float m_centerX = 0;
    float m_centerY = 0;
    int32_t m_posX = 0;
    int32_t m_posY = 0;
    int32_t m_width = 1;
    int32_t m_height = 1;
    LayoutKeyword m_type;
    int32_t m_assetInstanceID = 0;
    std::string m_cardUniqueID;
    CardTeam m_cardTeam = CardTeam::Neutral_Enemy;
    std::string m_guid;
    std::string m_tilename;
    // An absent member reads as -1 here but as 0 in TileSettings, so the two records cannot share
    // one check for a missing value.
    int32_t m_powerLevel = -1;
    bool m_isObjective = false;
    ObjectiveCategory m_objectiveCategory = ObjectiveCategory::MainObjective;
    bool m_toDestroy = false;
    int32_t m_toDestroyPointsId = 0;
    int32_t m_toDestroyPointsNumber = 0;
    // Flag and value are independent members: m_maxHealth = 500 can arrive with the flag false, so
    // a reader has to test the flag before using the value. The lifetime and regeneration members
    // follow the same pattern.
    bool m_overrideMaxHealth = false;
    int32_t m_maxHealth = 0;
    bool m_hasLifetime = false;
    bool m_overrideLifetime = false;
    float m_lifetime = 0;
    bool m_hasRegen = false;
    bool m_overrideRegen = false;
    int32_t m_healthRegenTime = 0;
    bool m_unkillable = false;
    bool m_spawnAtTilePosition = false;
    rt::Vector2 m_playPositionOffset;
    std::string m_overridingObjectConfigUniqueID;
    std::vector<SerializableKeyValuePair> m_ldProperties;
    // Hands every field with its JSON name to the visitor, the job RT_FIELDS does for the shorter
    // records. A new field needs a line here too. The strings are keys of the layout format, so
    // renaming a member must leave its string alone.
    template <class V>
    void Reflect(V& v) {
        v("m_id", m_id);
        v("m_centerX", m_centerX);
        v("m_centerY", m_centerY);
        v("m_posX", m_posX);
        v("m_posY", m_posY);
        v("m_width", m_width);
        v("m_height", m_height);
        v("m_type", m_type);
        v("m_assetInstanceID", m_assetInstanceID);
        v("m_cardUniqueID", m_cardUniqueID);
        v("m_cardTeam", m_cardTeam);
        v("m_guid", m_guid);
        v("m_tilename", m_tilename);
        v("m_powerLevel", m_powerLevel);
        v("m_isObjective", m_isObjective);
        v("m_objectiveCategory", m_objectiveCategory);
        v("m_toDestroy", m_toDestroy);
        v("m_toDestroyPointsId", m_toDestroyPointsId);
        v("m_toDestroyPointsNumber", m_toDestroyPointsNumber);
        v("m_overrideMaxHealth", m_overrideMaxHealth);
        v("m_maxHealth", m_maxHealth);
        v("m_hasLifetime", m_hasLifetime);
        v("m_overrideLifetime", m_overrideLifetime);
        v("m_lifetime", m_lifetime);
        v("m_hasRegen", m_hasRegen);
        v("m_overrideRegen", m_overrideRegen);
        v("m_healthRegenTime", m_healthRegenTime);
        v("m_unkillable", m_unkillable);
        v("m_spawnAtTilePosition", m_spawnAtTilePosition);
        v("m_playPositionOffset", m_playPositionOffset);
        v("m_overridingObjectConfigUniqueID", m_overridingObjectConfigUniqueID);
        v("m_ldProperties", m_ldProperties);
    }
};

// The position is in floats and there is no separate centre, so code written for the area records,
// which reads m_centerX and m_centerY, does not fit this one.
struct PlayerStartTile {
    int32_t m_id = 0;
    float m_posX = 0;
    float m_posY = 0;
    int32_t m_width = 1;
    int32_t m_height = 1;
    RT_FIELDS(m_id, m_posX, m_posY, m_width, m_height)
};

// Per-tile spawn settings of the editor. Its card reference ("m_card") is an asset reference the client
// never resolves, so it is not kept.
struct TileSettings {
    // A number here, whereas CardSpawner names its card by the string m_cardUniqueID; the two
    // cannot be compared directly.
    int32_t m_cardId = 0;
    CardTeam m_cardTeam = CardTeam::Neutral_Enemy;
    int32_t m_powerLevel = 0;
    // Read alongside m_powerLevel, and neither is derived from the other, so a layout may carry a
    // number and a grade that do not match.
    DifficultyLevelEnum m_powerLevelEnum = DifficultyLevelEnum::Easy;
    bool m_isObjective = false;
    ObjectiveCategory m_objectiveCategory = ObjectiveCategory::MainObjective;
    bool m_toDestroy = false;
    int32_t m_toDestroyPointsId = 0;
    int32_t m_toDestroyPointsNumber = 0;
    bool m_overrideMaxHealth = false;
    int32_t m_maxHealth = 0;
    bool m_hasLifetime = false;
    bool m_overrideLifetime = false;
    float m_lifetime = 0;
    bool m_hasRegen = false;
    bool m_overrideRegen = false;
    int32_t m_healthRegenTime = 0;
    bool m_unkillable = false;
    bool m_spawnAtTilePosition = false;
    rt::Vector2 m_playPositionOffset;
    std::vector<SerializableKeyValuePair> m_ldProperties;
    std::string m_guid;
    // Works like the method of the same name in CardSpawner. The "m_card" member has no line here,
    // so it is passed over as an unknown member.
    template <class V>
    void Reflect(V& v) {
        v("m_cardId", m_cardId);
        v("m_cardTeam", m_cardTeam);
        v("m_powerLevel", m_powerLevel);
        v("m_powerLevelEnum", m_powerLevelEnum);
        v("m_isObjective", m_isObjective);
        v("m_objectiveCategory", m_objectiveCategory);
        v("m_toDestroy", m_toDestroy);
        v("m_toDestroyPointsId", m_toDestroyPointsId);
        v("m_toDestroyPointsNumber", m_toDestroyPointsNumber);
        v("m_overrideMaxHealth", m_overrideMaxHealth);
        v("m_maxHealth", m_maxHealth);
        v("m_hasLifetime", m_hasLifetime);
        v("m_overrideLifetime", m_overrideLifetime);
        v("m_lifetime", m_lifetime);
        v("m_hasRegen", m_hasRegen);
        v("m_overrideRegen", m_overrideRegen);
        v("m_healthRegenTime", m_healthRegenTime);
        v("m_unkillable", m_unkillable);
        v("m_spawnAtTilePosition", m_spawnAtTilePosition);
        v("m_playPositionOffset", m_playPositionOffset);
        v("m_ldProperties", m_ldProperties);
        v("m_guid", m_guid);
    }
};

// The art records: m_posX/m_posY is the sprite's world position, m_width/m_height its scale factors.
struct PlatformArt {
    int32_t m_id = 0;
    // The factors default to 1, which leaves the sprite unscaled. Do not mix them up with m_width
    // and m_height of Platform, which count tiles.
    float m_centerX = 0, m_centerY = 0, m_posX = 0, m_posY = 0, m_width = 1, m_height = 1;
    // Applies only when the layout leaves the member out; the other art records use the same
    // default.
    std::string m_layerName = "Environment";
    int32_t m_layerSortingOrder = 0;
    std::string m_spriteName;
    int32_t m_sectionNumber = 0;
    std::string m_materialName;
    RT_FIELDS(m_id, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_layerName, m_layerSortingOrder,
              m_spriteName, m_sectionNumber, m_materialName)
};
// Holds the same members as PlatformArt in another order. The order has no effect on reading,
// since members are matched by name.
struct PlatformSupportArt {
    int32_t m_id = 0;
    float m_centerX = 0, m_centerY = 0, m_posX = 0, m_posY = 0, m_width = 1, m_height = 1;
    std::string m_spriteName;
    std::string m_layerName = "Environment";
    int32_t m_layerSortingOrder = 0;
    int32_t m_sectionNumber = 0;
    std::string m_materialName;
    RT_FIELDS(m_id, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_spriteName, m_layerName,
              m_layerSortingOrder, m_sectionNumber, m_materialName)
};
// Has the members of PlatformArt plus a resource path. The path's key differs between props,
// walls, wall platforms and backgrounds, so one shared struct with a single path member could not
// read all four.
struct Prop {
    int32_t m_id = 0;
    float m_centerX = 0, m_centerY = 0, m_posX = 0, m_posY = 0, m_width = 1, m_height = 1;
    std::string m_spriteName;
    std::string m_propsPathFromResources;
    std::string m_layerName = "Environment";
    int32_t m_layerSortingOrder = 0;
    int32_t m_sectionNumber = 0;
    std::string m_materialName;
    RT_FIELDS(m_id, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_spriteName,
              m_propsPathFromResources, m_layerName, m_layerSortingOrder, m_sectionNumber, m_materialName)
};
struct Wall {
    int32_t m_id = 0;
    float m_centerX = 0, m_centerY = 0, m_posX = 0, m_posY = 0, m_width = 1, m_height = 1;
    std::string m_spriteName;
    std::string m_wallsPathFromResources;
    std::string m_layerName = "Environment";
    int32_t m_layerSortingOrder = 0;
    int32_t m_sectionNumber = 0;
    std::string m_materialName;
    RT_FIELDS(m_id, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_spriteName,
              m_wallsPathFromResources, m_layerName, m_layerSortingOrder, m_sectionNumber, m_materialName)
};
struct WallPlatform {
    int32_t m_id = 0;
    float m_centerX = 0, m_centerY = 0, m_posX = 0, m_posY = 0, m_width = 1, m_height = 1;
    std::string m_spriteName;
    std::string m_wallPlatformsPathFromResources;
    std::string m_layerName = "Environment";
    int32_t m_layerSortingOrder = 0;
    int32_t m_sectionNumber = 0;
    std::string m_materialName;
    RT_FIELDS(m_id, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_spriteName,
              m_wallPlatformsPathFromResources, m_layerName, m_layerSortingOrder, m_sectionNumber,
              m_materialName)
};
// The only art record without m_sectionNumber, so code that sorts or filters art by section has to
// treat backgrounds separately.
struct Background {
    int32_t m_id = 0;
    float m_centerX = 0, m_centerY = 0, m_posX = 0, m_posY = 0, m_width = 1, m_height = 1;
    std::string m_layerName = "Environment";
    std::string m_backgroundPathFromResources;
    std::string m_spriteName;
    int32_t m_layerSortingOrder = 0;
    std::string m_materialName;
    RT_FIELDS(m_id, m_centerX, m_centerY, m_posX, m_posY, m_width, m_height, m_layerName,
              m_backgroundPathFromResources, m_spriteName, m_layerSortingOrder, m_materialName)
};
struct FX {
    int32_t m_id = 0;
    rt::Vector3 m_position;
    // When absent this takes the default of rt::Vector3, not an explicit factor of 1 as in the
    // sprite records.
    rt::Vector3 m_localScale;
    std::string m_layerName = "Environment";
    std::string m_prefabName;
    int32_t m_layerSortingOrder = 0;
    int32_t m_sectionNumber = 0;
    std::string m_materialName;
    std::string m_renderMode;
    std::string m_startColor;  // "r/g/b/a"; empty keeps the template's colour
    RT_FIELDS(m_id, m_position, m_localScale, m_layerName, m_prefabName, m_layerSortingOrder, m_sectionNumber,
              m_materialName, m_renderMode, m_startColor)
};

// A rectangle of the level with the records that belong to it. The builder walks the zones in list
// order and merges their contents into level-wide lists, so this order also decides the order of
// platforms and areas there.
struct Zone {
    int32_t m_zoneNumber = 1;
    rt::Vector2Int m_zonePosition;  // bottom-left corner, world units
    // Together with the corner this gives the builder's centre and half extents: position (10, 0)
    // and size (40, 20) become centre (30, 10) and half extents (20, 10).
    rt::Vector2Int m_zoneSize;
    // Needed after construction as well: EnablePlatforms2D reads these records again during the
    // match. BuildLevelItems holds pointers to the elements while it runs, so the list must not
    // change in that time.
    std::vector<Platform> m_listPlatforms;
    std::vector<CardSpawner> m_listCardSpawners;
    std::vector<NoActionArea> m_listNoActionAreas;
    std::vector<GoalZoneEditor> m_listGoalZones;
    std::vector<CannonTriggerArea> m_listCannonTriggerAreas;
    std::vector<FogBlocker> m_listFogBlockers;
    std::vector<AutoLockZone> m_listAutoLockZones;
    std::vector<TutorialTriggerArea> m_listTutorialTriggerAreas;
    std::vector<StreamArea> m_listStreamAreas;
    std::vector<WaterArea> m_listWaterAreas;
    RT_FIELDS(m_zoneNumber, m_zonePosition, m_zoneSize, m_listPlatforms, m_listCardSpawners,
              m_listNoActionAreas, m_listGoalZones, m_listCannonTriggerAreas, m_listFogBlockers,
              m_listAutoLockZones, m_listTutorialTriggerAreas, m_listStreamAreas, m_listWaterAreas)
};

// The default is a usable empty layout: the text "{}" parses to a Level without zones, players or
// art, and Parse reports success for it.
struct Level {
    // These four names are static constants and do not appear in Reflect, so a layout cannot
    // change them.
    static constexpr std::string_view KEP_CODE_NAME = "KEP_EXT";
    static constexpr std::string_view TAV_CODE_NAME = "TAV_EXT";
    static constexpr std::string_view CITY_CODE_NAME = "CITY_INT";
    static constexpr std::string_view VENUS_CODE_NAME = "VENUS_EXT";

    std::vector<Zone> m_listZones;
    std::vector<PlayerStartTile> m_listPlayers;
    CameraType m_cameraType = CameraType::LOCKED;
    rt::Vector2 m_cameraOffset;
    std::vector<PlatformArt> m_listPlatformsArt;
    std::vector<PlatformSupportArt> m_listPlatformsSupport;
    std::vector<Prop> m_listProps;
    std::vector<Wall> m_listWalls;
    std::vector<WallPlatform> m_listWallPlatforms;
    std::vector<Background> m_listBackgrounds;
    std::vector<FX> m_listFX;
    bool m_containsLevelArt = false;
    std::string m_globalSettingsPath;
    std::vector<std::string> m_zoneSettingsPaths;
    std::string m_levelArtCodeName;
    std::vector<TileSettings> m_tileSettings;
    // The averages are read as stored. Nothing in this record recomputes them from the spawners or
    // tile settings, so code that changes power levels leaves them as they were.
    float m_averagePowerLevel = 0;
    float m_averageEnemyPowerLevel = 0;
    float m_averageNeutralPowerLevel = 0;
    float m_averageEnemyNeutralPowerLevel = 0;
    float m_averageNeutralAllyPowerLevel = 0;
    float m_averageAllyPowerLevel = 0;

    // The root of the walk through the tree: the list members lead to element types with field
    // lists of their own, so a new record type is read only if it is reachable from here.
    template <class V>
    void Reflect(V& v) {
        v("m_listZones", m_listZones);
        v("m_listPlayers", m_listPlayers);
        v("m_cameraType", m_cameraType);
        v("m_cameraOffset", m_cameraOffset);
        v("m_listPlatformsArt", m_listPlatformsArt);
        v("m_listPlatformsSupport", m_listPlatformsSupport);
        v("m_listProps", m_listProps);
        v("m_listWalls", m_listWalls);
        v("m_listWallPlatforms", m_listWallPlatforms);
        v("m_listBackgrounds", m_listBackgrounds);
        v("m_listFX", m_listFX);
        v("m_containsLevelArt", m_containsLevelArt);
        v("m_globalSettingsPath", m_globalSettingsPath);
        v("m_zoneSettingsPaths", m_zoneSettingsPaths);
        v("m_levelArtCodeName", m_levelArtCodeName);
        v("m_tileSettings", m_tileSettings);
        v("m_averagePowerLevel", m_averagePowerLevel);
        v("m_averageEnemyPowerLevel", m_averageEnemyPowerLevel);
        v("m_averageNeutralPowerLevel", m_averageNeutralPowerLevel);
        v("m_averageEnemyNeutralPowerLevel", m_averageEnemyNeutralPowerLevel);
        v("m_averageNeutralAllyPowerLevel", m_averageNeutralAllyPowerLevel);
        v("m_averageAllyPowerLevel", m_averageAllyPowerLevel);
    }

    // The layout of a JSON text; empty, with the reason in error, when the text is not a JSON object.
    // Members of the wrong type are skipped (kept at their defaults) and listed in warnings.
    static std::optional<Level> Parse(std::string_view json, std::string* error = nullptr,
                                      std::vector<std::string>* warnings = nullptr);
};

}  // namespace ProjectVantor::GameLevels::Editor

namespace ProjectVantor::GameLevels {

// Holds no state. The first method calls the second once per scoring entry, so the work grows with
// the square of the number of entries.
struct LevelGeneration {
    // The points a collect level asks for: every scoring entry that carries the top amount of its id.
    static int32_t GetScoringPoints(const ::LevelInfo& levelInfo);
    // The largest amount among the entries of that id, never below 0.
    static int32_t GetHighestScoreForId(const std::vector<ScoringPoints>& scoringPoints, uint8_t id);
};

}  // namespace ProjectVantor::GameLevels
