/*
 * Checks level zones, the hashing, equality and dictionary keys of play areas, and the helpers for
 * dictionaries that map a key to a list. An area carries a centre, half extents, a group and an
 * optional prefix, and these feed three separate identities: the hash sums the numbers, equality
 * compares them with a tolerance, and the key hashes a text made from prefix, type name and group.
 * The tests keep the three apart because two areas can agree in one and differ in another. The
 * list helpers are also run with actions that change the dictionary during the walk.
 */
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "StringHash.h"
#include "gamedata/CommonDictionariesUtils.h"
#include "gamedata/GameConstants.h"
#include "gamedata/LevelZone.h"
#include "gamedata/PlayAreas.h"

namespace {

using Type = DataCommon::NoActionArea::Type;

TEST(LevelZone, EdgesLeftRightAndBottomAreInsideTheTopIsNot) {
    LevelZone zone({0, 0}, {1, 1});
    EXPECT_FLOAT_EQ(zone.MinX(), -1);
    EXPECT_FLOAT_EQ(zone.MaxY(), 1);
    // The zone spans -1 to 1 on both axes. The top is exclusive, and the near misses of 0.00002
    // show how little slack the other edges may have.
    const std::pair<rt::Vector2, bool> cases[] = {
        {{1, 0}, true},        {{-1, 0}, true},        {{0, -1}, true},        {{0, 1}, false},
        {{0, 0.99998f}, true}, {{1.00002f, 0}, false}, {{0, -1.00002f}, false}};
    for (auto [point, inside] : cases)
        EXPECT_EQ(zone.ContainsPosition(point, 0, 0, 0, 0), inside) << point.x << ", " << point.y;
    // Margins widen each side on its own.
    EXPECT_TRUE(zone.ContainsPosition({1.5f, 0}, 0, 0.5f, 0, 0));
    EXPECT_FALSE(zone.ContainsPosition({1.5f, 0}, 0.5f, 0, 0, 0));
    EXPECT_TRUE(zone.ContainsPosition({0, 1.2f}, 0, 0, 0, 0.3f));
}

TEST(LevelZone, GetLevelZoneAtPositionTakesTheFirstContainingZone) {
    std::vector<LevelZone> zones{LevelZone({0, 0}, {2, 2}), LevelZone({1, 0}, {2, 2})};
    EXPECT_EQ(LevelZone::GetLevelZoneAtPosition({1, 0}, zones).Center(), rt::Vector2(0, 0));
    EXPECT_EQ(LevelZone::GetLevelZoneAtPosition({3, 0}, zones).Center(), rt::Vector2(1, 0));
    // With no zone around the point the result is a zone of zeros, and not an error, so callers
    // have to recognise it by its values.
    LevelZone none = LevelZone::GetLevelZoneAtPosition({10, 10}, zones);
    for (float v : {none.Center().x, none.Center().y, none.HalfExtends().x, none.HalfExtends().y, none.MinX(),
                    none.MaxX(), none.MinY(), none.MaxY()})
        EXPECT_EQ(v, 0);
}

TEST(PlayAreas, HashIsTheBitPatternOfTheSum) {
    // The sum is 1 + 2 + 0.5 + 0.5 + 3 = 7, and the hash is the float's bits reinterpreted, not
    // the number 7.
    LaserDoor door({1, 2}, {0.5f, 0.5f}, 3, std::string(GameConstants::LASER_DOOR_PREFIX));
    EXPECT_EQ(door.GetHashCode(), 1088421888);  // 7.0f
    EXPECT_EQ(door.GetHashCode(), std::bit_cast<int32_t>(7.0f));
    // Centre -3 and group 3 cancel out. Different areas can therefore share a hash, and equality
    // must decide between them.
    EXPECT_EQ(GoalZone({-3, 0}, {0, 0}, 3).GetHashCode(), 0);
    // The bits of -0.0f are not zero, so the result must be normalised to positive zero for a hash
    // of 0.
    EXPECT_EQ(BlockingTile({-0.0f, -0.0f}, {-0.0f, -0.0f}, 0).GetHashCode(), 0);  // negative zero too
    // The no-action area adds its type's value to the group.
    DataCommon::NoActionArea area({1, 2}, {0.5f, 0.5f}, Type::NoPlayerArea, 3);
    EXPECT_EQ(area.GetHashCode(), std::bit_cast<int32_t>(9.0f));
}

TEST(PlayAreas, EqualityIgnoresThePrefixButTheKeysDiffer) {
    GoalZone a({1, 1}, {2, 2}, 4, "A");
    // Differs from the first area by about 0.000001 in x, which counts as equal, while the 0.01
    // differences below do not. Equal areas can thus still have different keys through their
    // prefixes.
    GoalZone b({1.000001f, 1}, {2, 2}, 4, "B");
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a == b);
    EXPECT_NE(a.DictionaryKey(), b.DictionaryKey());
    EXPECT_FALSE(a == GoalZone({1, 1}, {2, 2}, 5, "A"));
    EXPECT_FALSE(a == GoalZone({1.01f, 1}, {2, 2}, 4, "A"));
    EXPECT_FALSE(a == GoalZone({1, 1}, {2, 2.01f}, 4, "A"));

    DataCommon::NoActionArea card({0, 0}, {1, 1}, Type::NoCardArea, 1);
    EXPECT_TRUE(card == DataCommon::NoActionArea({0, 0}, {1, 1}, Type::NoCardArea, 1, "prefix"));
    EXPECT_FALSE(card == DataCommon::NoActionArea({0, 0}, {1, 1}, Type::NoTrapArea, 1));
}

TEST(PlayAreas, KeysAreStringHashesOfTheirTexts) {
    EXPECT_EQ(CommonDictionariesUtils::GetDictionaryKey(Type::NoTrapArea, 12, ""),
              rt::StringHash("NoTrapArea12"));
    EXPECT_EQ(DataCommon::NoActionArea({0, 0}, {1, 1}, Type::NoTrapArea, 12).DictionaryKey(),
              rt::StringHash("NoTrapArea12"));
    // The type name occurs twice in the hashed text: once at the start of the prefix and once as
    // the type itself, followed by group 0.
    EXPECT_EQ(DataCommon::NoActionArea(
                  {0, 0}, {1, 1}, Type::NoCardArea, 0,
                  std::string(GameConstants::NOCARDAREA_GENERATED_BY_PLATFORM_DICTIONARY_PREFIX))
                  .DictionaryKey(),
              rt::StringHash("NoCardAreaGeneratedByPlatformNoCardArea0"));
    // A type value without a name is written as its number, so the text is prefix P, type 7, group
    // 3.
    EXPECT_EQ(CommonDictionariesUtils::GetDictionaryKey(static_cast<Type>(7), 3, "P"), rt::StringHash("P73"));
    EXPECT_EQ(LaserDoor({0, 0}, {1, 1}, 65535, "LaserDoor").DictionaryKey(),
              rt::StringHash("LaserDoor65535"));
    EXPECT_EQ(GoalZone({0, 0}, {1, 1}, 2).DictionaryKey(), rt::StringHash("2"));
    EXPECT_EQ(CommonDictionariesUtils::GetDictionaryKey(Layers::Layer::PLATFORM, 7),
              rt::StringHash("PLATFORM7"));
}

TEST(CommonDictionariesUtils, DictionariesOfLists) {
    std::unordered_map<int32_t, std::vector<int>> d;
    CommonDictionariesUtils::AddToDictionary(d, 1, 10);
    CommonDictionariesUtils::AddToDictionary(d, 1, 10);
    CommonDictionariesUtils::AddToDictionary(d, 2, 20);
    EXPECT_EQ(d[1], (std::vector<int>{10, 10}));  // duplicates kept
    // Removing a key drops its whole list, and removing an absent key does nothing.
    CommonDictionariesUtils::RemoveFromDictionary(d, 2);
    CommonDictionariesUtils::RemoveFromDictionary(d, 99);
    EXPECT_FALSE(d.contains(2));

    int calls = 0;
    CommonDictionariesUtils::RemoveFromDictionaryWithAction(d, 5, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(d.size(), 1u);

    // Entries appended by the action are visited too: the length is read after each call.
    std::vector<int> seen;
    CommonDictionariesUtils::RemoveFromDictionaryWithAction(d, 1, [&](int v) {
        seen.push_back(v);
        // Appending may reallocate the list while it is being walked, so the helper cannot hold on
        // to an iterator or element reference across the call.
        if (seen.size() == 1) CommonDictionariesUtils::AddToDictionary(d, 1, 30);
    });
    EXPECT_EQ(seen, (std::vector<int>{10, 10, 30}));
    EXPECT_TRUE(d.empty());

    // An action that removes the key ends the walk.
    std::unordered_map<uint16_t, std::vector<int>> groups{{7, {1, 2, 3}}};
    seen.clear();
    // The list is gone after the first call, so the helper has to look the key up again before
    // reading on; 2 and 3 are not visited.
    CommonDictionariesUtils::RemoveFromDictionaryWithAction(groups, uint16_t{7}, [&](int v) {
        seen.push_back(v);
        CommonDictionariesUtils::RemoveFromDictionary(groups, uint16_t{7});
    });
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(groups.empty());
}

}  // namespace
