/*
 * Tests the two placement checks for a card's play area: whether it overlaps an area that forbids
 * the card, and whether part of it falls outside the level's zones. Each check combines a target
 * point with a shape, and the forbidding check also asks for the card's type. Both can fill an
 * optional list for the caller, and null leaves it out. The cases run first on small local types
 * and at the end on the card model's own, so the checks must work with either.
 */
#include <gtest/gtest.h>

#include "cardmodel/CardInfoNode.h"
#include "gamedata/NoActionAreaUtils.h"

namespace {

// What the checks read of the card model's card info node and play area.
enum class CardType : int32_t { Movement = 0, Projectile = 1, Trap = 2 };
enum class AreaShape : int32_t { CIRCLE = 0, RECTANGLE = 1 };
struct CardInfoNode {
    CardType m_cardType = CardType::Movement;
    CardType GetCardType() const { return m_cardType; }
};
// The checks read the shape, the radius and the size; the constructor's last argument is accepted
// to match the calls and then dropped.
struct Area {
    AreaShape m_areaShape = AreaShape::CIRCLE;
    float m_radius = 0;
    ProjectVantor::Mathematics::Vector2 m_size{0, 0};
    Area(AreaShape shape, float radius, ProjectVantor::Mathematics::Vector2 size,
         ProjectVantor::Mathematics::Vector2)
        : m_areaShape(shape), m_radius(radius), m_size(size) {}
};
using Type = DataCommon::NoActionArea::Type;

// Width and height are full sizes: Rectangle(2, 2) reaches 1 to each side of its target.
Area Rectangle(float width, float height) {
    return Area(AreaShape::RECTANGLE, 0, {width, height}, {0, 0});
}
Area Circle(float radius) {
    return Area(AreaShape::CIRCLE, radius, {0, 0}, {0, 0});
}

// One card of each type, so a case can pick a card by name.
struct Cards {
    CardInfoNode movement, trap, projectile;
    Cards() {
        movement.m_cardType = CardType::Movement;
        trap.m_cardType = CardType::Trap;
        projectile.m_cardType = CardType::Projectile;
    }
};

TEST(NoActionAreaUtils, TouchingOnlyWithinTheMarginIsAllowed) {
    Cards cards;
    // The second pair is a half size, so this area spans -1 to 1 on both axes. A play area
    // reaching 1 to each side starts at x = 1 when aimed at 2, which merely touches, and at x =
    // 0.9 when aimed at 1.9, which overlaps.
    const DataCommon::NoActionArea areas[] = {DataCommon::NoActionArea({0, 0}, {1, 1}, Type::NoCardArea, 1)};
    EXPECT_FALSE(
        NoActionAreaUtils::IsTargetInNoActionArea(areas, cards.projectile, {2, 0}, Rectangle(2, 2), nullptr));
    EXPECT_TRUE(NoActionAreaUtils::IsTargetInNoActionArea(areas, cards.projectile, {1.9f, 0}, Rectangle(2, 2),
                                                          nullptr));
    EXPECT_FALSE(
        NoActionAreaUtils::IsTargetInNoActionArea(areas, cards.projectile, {2, 0}, Circle(1), nullptr));
    EXPECT_TRUE(
        NoActionAreaUtils::IsTargetInNoActionArea(areas, cards.projectile, {1.9f, 0}, Circle(1), nullptr));
    // Shape 5 is neither circle nor rectangle. With a radius and size of 10 at the centre it would
    // overlap as either one, so the false comes from the shape alone.
    const Area unknown(static_cast<AreaShape>(5), 10, {10, 10}, {0, 0});
    EXPECT_FALSE(
        NoActionAreaUtils::IsTargetInNoActionArea(areas, cards.projectile, {0, 0}, unknown, nullptr));
}

TEST(NoActionAreaUtils, EachAreaTypeForbidsItsCards) {
    Cards cards;
    // A NoCardArea stops all three cards, a NoTrapArea only the trap, and a NoPlayerArea only the
    // movement card.
    const struct {
        Type type;
        bool movement, trap, projectile;
    } cases[] = {{Type::NoCardArea, true, true, true},
                 {Type::NoTrapArea, false, true, false},
                 {Type::NoPlayerArea, true, false, false}};
    for (const auto& c : cases) {
        const DataCommon::NoActionArea areas[] = {DataCommon::NoActionArea({0, 0}, {1, 1}, c.type, 1)};
        // Radius 0.5 at the centre lies well inside the area, so the card's type alone decides the
        // answer.
        const Area play = Circle(0.5f);
        EXPECT_EQ(NoActionAreaUtils::IsTargetInNoActionArea(areas, cards.movement, {0, 0}, play, nullptr),
                  c.movement);
        EXPECT_EQ(NoActionAreaUtils::IsTargetInNoActionArea(areas, cards.trap, {0, 0}, play, nullptr),
                  c.trap);
        EXPECT_EQ(NoActionAreaUtils::IsTargetInNoActionArea(areas, cards.projectile, {0, 0}, play, nullptr),
                  c.projectile);
    }
}

TEST(NoActionAreaUtils, WithAListEveryForbiddingAreaIsCollected) {
    Cards cards;
    // The circle covers x from 0.3 to 0.7. Area 1 spans -1 to 1 and area 3 spans 0 to 2, so both
    // are hit; area 2 overlaps but concerns traps, and area 4 is far away.
    const DataCommon::NoActionArea areas[] = {DataCommon::NoActionArea({0, 0}, {1, 1}, Type::NoCardArea, 1),
                                              DataCommon::NoActionArea({0, 0}, {1, 1}, Type::NoTrapArea, 2),
                                              DataCommon::NoActionArea({1, 0}, {1, 1}, Type::NoPlayerArea, 3),
                                              DataCommon::NoActionArea({9, 9}, {1, 1}, Type::NoCardArea, 4)};
    std::vector<DataCommon::NoActionArea> hits;
    EXPECT_TRUE(
        NoActionAreaUtils::IsTargetInNoActionArea(areas, cards.movement, {0.5f, 0}, Circle(0.2f), &hits));
    // With a list the search goes on after the first hit and keeps the order of the input.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].GroupId(), 1);
    EXPECT_EQ(hits[1].GroupId(), 3);
    // Emptied by the test, so that the check below shows a miss adding nothing.
    hits.clear();
    EXPECT_FALSE(
        NoActionAreaUtils::IsTargetInNoActionArea(areas, cards.movement, {5, 5}, Circle(0.2f), &hits));
    EXPECT_TRUE(hits.empty());
}

TEST(NoActionAreaUtils, APlayAreaAcrossTwoZonesIsInsideOneCornerOutIsOutside) {
    // The first two zones span x from -2 to 0 and from 0 to 2, both with y from -2 to 2. The
    // corners of the play area at (±1, ±1) are thus each covered, though no single zone holds all
    // four.
    const LevelZone zones[] = {LevelZone({-1, 0}, {1, 2}), LevelZone({1, 0}, {1, 2}),
                               LevelZone({5, 5}, {1, 1})};
    // Starts with an unrelated zone, to show that the call removes old entries; when the answer is
    // "inside", the list ends up empty.
    std::vector<LevelZone> touched{LevelZone({7, 7}, {1, 1})};
    EXPECT_FALSE(NoActionAreaUtils::IsOutsideLevelZones(zones, {0, 0}, Rectangle(2, 2), &touched));
    EXPECT_TRUE(touched.empty());

    // With a shorter right zone, only the top-right corner (1, 1.5) lies in no zone.
    const LevelZone shorter[] = {LevelZone({-1, 0}, {1, 2}), LevelZone({1, 0}, {1, 1}),
                                 LevelZone({5, 5}, {1, 1})};
    EXPECT_TRUE(NoActionAreaUtils::IsOutsideLevelZones(shorter, {0, 0.5f}, Rectangle(2, 2), &touched));
    // When the answer is "outside", the list names the zones the play area does touch; the one at
    // (5, 5) is left out.
    ASSERT_EQ(touched.size(), 2u);
    EXPECT_EQ(touched[0].Center(), rt::Vector2(-1, 0));
    EXPECT_EQ(touched[1].Center(), rt::Vector2(1, 0));

    // Circles test the box of their radius; without a list the answer is the same.
    EXPECT_FALSE(NoActionAreaUtils::IsOutsideLevelZones(zones, {0, 0}, Circle(1.9f), nullptr));
    // The zones together reach 2 in every direction: a box of 1.9 fits and one of 2.1 does not.
    EXPECT_TRUE(NoActionAreaUtils::IsOutsideLevelZones(zones, {0, 0}, Circle(2.1f), nullptr));
    // With no zones at all, even a play area of no size is outside.
    EXPECT_TRUE(NoActionAreaUtils::IsOutsideLevelZones({}, {0, 0}, Circle(0), nullptr));
}

// The card model's own card info node and play area.
TEST(NoActionAreaUtils, ReadsTheCardModelsCardInfoAndPlayArea) {
    namespace CardModel = ProjectVantor::CardModel;
    CardModel::CardInfoNode trap;
    trap.m_cardType = CardModel::CardType::Trap;
    const CardModel::Area square(CardModel::AreaShape::RECTANGLE, 0, {2, 2}, {0, 0});
    const DataCommon::NoActionArea areas[] = {DataCommon::NoActionArea({0, 0}, {1, 1}, Type::NoTrapArea, 4)};
    EXPECT_TRUE(NoActionAreaUtils::IsTargetInNoActionArea(areas, trap, {1.9f, 0}, square, nullptr));
    EXPECT_FALSE(NoActionAreaUtils::IsTargetInNoActionArea(areas, trap, {2, 0}, square, nullptr));
    const LevelZone zones[] = {LevelZone({0, 0}, {2, 2})};
    // The zone spans -2 to 2 and the square reaches 1 from its target. At (1, 1) it ends exactly
    // on the border, which counts as inside; at 1.1 it ends at 2.1, which does not.
    EXPECT_FALSE(NoActionAreaUtils::IsOutsideLevelZones(zones, {1, 1}, square, nullptr));
    EXPECT_TRUE(NoActionAreaUtils::IsOutsideLevelZones(zones, {1.1f, 1}, square, nullptr));
}

}  // namespace
