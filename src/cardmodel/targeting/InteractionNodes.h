// The six targeting kinds: how a card is aimed and whether it can be played at a position. The decisions
// read the running match through TargetingContext; without a local hero no card can be played.
#pragma once

#include <string>

#include "cardmodel/CardInteractionNode.h"
#include "cardmodel/targeting/TargetingContext.h"
#include "cardmodel/targeting/TargetingMath.h"
#include "cardmodel/values/ForceValue.h"
#include "cardmodel/values/KnobValues.h"
#include "gamedata/Layers.h"

namespace ProjectVantor::CardModel {

// The play-area knobs that the play-at-position, throw and aim-at-position kinds share.
#define CARDMODEL_PLAY_AREA_FIELDS                                                                           \
    ValueConnectionKnob* m_playAreaInputKnob = nullptr;                                                      \
    ValueField<AreaValue> m_playArea = MakeValue<AreaValue>();                                               \
    ValueConnectionKnob* m_playAreaRectangleSizeInputKnob = nullptr;                                         \
    ValueConnectionKnob* m_playAreaCircleRadiusInputKnob = nullptr;                                          \
    ValueConnectionKnob* m_playAreaOffsetInputKnob = nullptr;                                                \
    ValueConnectionKnob* m_playAreaOutputKnob = nullptr;                                                     \
    const AreaValue::NestedInputKnobs* PlayAreaAdditionalPayload() {                                         \
        return m_playArea->GetNestedInputKnobs(m_playAreaCircleRadiusInputKnob,                              \
                                               m_playAreaRectangleSizeInputKnob, m_playAreaOffsetInputKnob); \
    }

// Reflects the members declared by the macro above. It expands inside Reflect and relies on the
// visitor parameter being called v. The last call has no semicolon, so the place of use must
// supply it.
#define CARDMODEL_REFLECT_PLAY_AREA                                                         \
    v("m_playAreaInputKnob", m_playAreaInputKnob, In("Area", "Play area"));                 \
    v("m_playArea", m_playArea);                                                            \
    v("m_playAreaRectangleSizeInputKnob", m_playAreaRectangleSizeInputKnob, In("Vector2")); \
    v("m_playAreaCircleRadiusInputKnob", m_playAreaCircleRadiusInputKnob, In("Float"));     \
    v("m_playAreaOffsetInputKnob", m_playAreaOffsetInputKnob, In("Vector2", "Offset"));     \
    v("m_playAreaOutputKnob", m_playAreaOutputKnob, Out("Area"))

// Supplies the default of the target-mask outputs below. It is inline because the header may be
// included by several source files.
inline TargetMask EnemiesMask() {
    return TargetMask(Layers::TargetTeam::ENEMIES);
}

// The kind without a position test: its decision is a constant yes, so it has no range, start
// offset or play area of its own. Its area of effect comes from the base class and is passed on by
// Calculate.
class PlayAnywhereInteractionNode : public CardInteractionNode {
    CARDMODEL_NODE(PlayAnywhereInteractionNode, CardInteractionNode, .title = "Play anywhere",
                   .menuPath = "Interaction/Play anywhere", .minSize = {150, 10}, .autoLayout = true)
public:
    ValueField<BoolValue> m_canBeBoosted = MakeValue<BoolValue>(false);
    // A flow port carries control and not a value, so no ValueField stands beside it as with the
    // value ports.
    ValueConnectionKnob* m_onBoostOutputKnob = nullptr;

    // Runs the base step, then passes the area of effect from its input to its output knob.
    bool Calculate() override;
    bool CanBePlayedHere(const CardInfoNode& cardInfo, Vector2 playPosition) override;

    // A template, so it has to be defined in the header for whichever visitor type is used. A
    // member left out here is not seen by any visitor.
    template <class V>
    void Reflect(V& v) {
        // The base members are visited first, so they come ahead of this node's own in the
        // visiting order.
        CardInteractionNode::Reflect(v);
        v("m_canBeBoosted", m_canBeBoosted);
        v("m_onBoostOutputKnob", m_onBoostOutputKnob, Out("Flow", "On boost"));
    }
};

// Plays a card at a chosen point, optionally locked to a horizontal or vertical line through the
// hero's start position. The point is tested after that lock is applied, first against the areas
// and then against the range.
class PlayAtPositionInteractionNode : public CardInteractionNode {
    CARDMODEL_NODE(PlayAtPositionInteractionNode, CardInteractionNode, .title = "Play at position",
                   .menuPath = "Interaction/Play at position", .minSize = {180, 10}, .autoLayout = true)
public:
    // Names the axis that stays free: XAxis keeps the x of the play position and takes y from the
    // start, and YAxis does the reverse.
    enum class PlayConstraint : int32_t { None = 0, XAxis = 1, YAxis = 2 };

    // Combined with the hero's centre to give the start position. That start is the origin of the
    // range and also the source of the locked coordinate under a constraint, so changing it moves
    // both.
    ValueField<FloatValue> m_startYOffset = MakeValue<FloatValue>(0.0f);
    ValueField<FloatValue> m_range = MakeValue<FloatValue>(0.0f);  // 0: no limit
    PlayConstraint m_playConstraint = PlayConstraint::None;
    // The display settings from here to the sprite size take no part in CanBePlayedHere; changing
    // them cannot alter where the card is allowed.
    ValueField<BoolValue> m_displayDropIcon = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_displayDropLine = MakeValue<BoolValue>(false);
    std::string m_placementPreviewSprite;
    ValueField<FloatValue> m_placementSpriteSize = MakeValue<FloatValue>(0.0f);
    CARDMODEL_PLAY_AREA_FIELDS
    ValueConnectionKnob* m_playPositionOutputKnob = nullptr;
    // The decision takes its position as an argument and neither reads nor writes this output
    // value.
    ValueField<Vector2Value> m_playPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_targetMaskOutputKnob = nullptr;
    ValueField<TargetMaskValue> m_targetMask = MakeValue<TargetMaskValue>(EnemiesMask());
    // Calculate fetches through this knob into m_range, which CanBePlayedHere then reads, so
    // Calculate has to run first for a wired range to count.
    ValueConnectionKnob* m_rangeInputKnob = nullptr;

    // Passes on the area of effect and the play area, then fetches the range.
    bool Calculate() override;
    // Reads the hero and the match from TargetingContext, then calls the overload below with the
    // hero's centre and the current play area. It returns false when there is no local hero.
    bool CanBePlayedHere(const CardInfoNode& cardInfo, Vector2 playPosition) override;
    // The decision with every match input given.
    bool CanBePlayedHere(Vector2 playPosition, Vector2 playerCenter, const TargetingContext& match,
                         const CardInfoNode& cardInfo, const Area& playArea) const;

    template <class V>
    void Reflect(V& v) {
        CardInteractionNode::Reflect(v);
        v("m_startYOffset", m_startYOffset);
        v("m_range", m_range);
        v("m_playConstraint", m_playConstraint);
        v("m_displayDropIcon", m_displayDropIcon);
        v("m_displayDropLine", m_displayDropLine);
        v("m_placementPreviewSprite", m_placementPreviewSprite);
        v("m_placementSpriteSize", m_placementSpriteSize);
        // Expands to the six play-area entries. They sit between the sprite size and the play
        // position, in the same order as the fields are declared.
        CARDMODEL_REFLECT_PLAY_AREA;
        v("m_playPositionOutputKnob", m_playPositionOutputKnob, Out("Vector2", "Play position"));
        v("m_playPosition", m_playPosition);
        v("m_targetMaskOutputKnob", m_targetMaskOutputKnob, Out("TargetMask", "Targets layers"));
        v("m_targetMask", m_targetMask);
        v("m_rangeInputKnob", m_rangeInputKnob, In("Float"));
    }
};

// Launches from a point near the hero towards the aimed position. Two points matter in the
// decision: the adjusted start must be allowed by the areas, while the aimed position must lie
// within range of the unadjusted start.
class ThrowInteractionNode : public CardInteractionNode {
    CARDMODEL_NODE(ThrowInteractionNode, CardInteractionNode, .title = "Throw",
                   .menuPath = "Interaction/Throw", .minSize = {150, 10}, .autoLayout = true)
public:
    // A factor, so the default of 1 is neutral. Calculate can replace it from its input knob; the
    // play decision does not use it.
    ValueField<FloatValue> m_throwSpeedMultiplier = MakeValue<FloatValue>(1.0f);
    // Shifts the start that both the throw direction and the range are computed from.
    ValueField<FloatValue> m_startYOffset = MakeValue<FloatValue>(0.0f);
    // Moves the tested launch point along the throw direction. A larger offset can therefore make
    // a card refused near a no-action area even though the aimed position stays the same.
    ValueField<FloatValue> m_distanceOffset = MakeValue<FloatValue>(0.0f);
    // Goes through the same IsInRange test as the range of play at position, so 0 again means no
    // limit.
    ValueField<FloatValue> m_range = MakeValue<FloatValue>(0.0f);
    std::string m_placementPreviewSprite;
    ValueField<FloatValue> m_placementSpriteSize = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_startPositionOutputKnob = nullptr;
    // The decision computes its start afresh from the hero's centre at each call and does not
    // store it here.
    ValueField<Vector2Value> m_startPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_forceOutputKnob = nullptr;
    ValueField<ForceValue> m_force = MakeValue<ForceValue>();
    ValueConnectionKnob* m_throwSpeedMultiplierInputKnob = nullptr;
    ValueConnectionKnob* m_colliderRadiusInputKnob = nullptr;
    ValueField<FloatValue> m_colliderRadius = MakeValue<FloatValue>(0.0f);
    CARDMODEL_PLAY_AREA_FIELDS

    bool Calculate() override;
    // Returns false without a local hero; otherwise it hands the hero's centre and the node's play
    // area to the overload below.
    bool CanBePlayedHere(const CardInfoNode& cardInfo, Vector2 playPosition) override;
    // Const, and takes the match as a const reference, so testing many positions while the player
    // aims changes neither the node nor the match through that reference.
    bool CanBePlayedHere(Vector2 playPosition, Vector2 playerCenter, const TargetingContext& match,
                         const CardInfoNode& cardInfo, const Area& playArea) const;

    template <class V>
    void Reflect(V& v) {
        // The base comes first here too; the play-area entries come last, matching their place at
        // the end of the field list.
        CardInteractionNode::Reflect(v);
        v("m_throwSpeedMultiplier", m_throwSpeedMultiplier);
        v("m_startYOffset", m_startYOffset);
        v("m_distanceOffset", m_distanceOffset);
        v("m_range", m_range);
        v("m_placementPreviewSprite", m_placementPreviewSprite);
        v("m_placementSpriteSize", m_placementSpriteSize);
        v("m_startPositionOutputKnob", m_startPositionOutputKnob, Out("Vector2", "Start position"));
        v("m_startPosition", m_startPosition);
        v("m_forceOutputKnob", m_forceOutputKnob, Out("Force", "Force"));
        v("m_force", m_force);
        v("m_throwSpeedMultiplierInputKnob", m_throwSpeedMultiplierInputKnob, In("Float"));
        v("m_colliderRadiusInputKnob", m_colliderRadiusInputKnob, In("Float"));
        v("m_colliderRadius", m_colliderRadius);
        CARDMODEL_REFLECT_PLAY_AREA;
    }
};

// Aims at a point that is tested exactly as given: the areas must allow that point, and it must
// lie within range of the start position. It has both a play-position and a start-position output,
// where play at position has only the first and throw only the second.
class AimAtPositionInteractionNode : public CardInteractionNode {
    CARDMODEL_NODE(AimAtPositionInteractionNode, CardInteractionNode, .title = "Aim at position",
                   .menuPath = "Interaction/Aim at position", .minSize = {180, 10}, .autoLayout = true)
public:
    // Affects only the origin of the range; the area test does not depend on it.
    ValueField<FloatValue> m_startYOffset = MakeValue<FloatValue>(0.0f);
    ValueField<FloatValue> m_distanceOffset = MakeValue<FloatValue>(0.0f);
    // Calculate does not touch this value, and the node declares no input knob for it, so the
    // range is the one set on the node.
    ValueField<FloatValue> m_range = MakeValue<FloatValue>(0.0f);
    CARDMODEL_PLAY_AREA_FIELDS
    ValueConnectionKnob* m_playPositionOutputKnob = nullptr;
    ValueField<Vector2Value> m_playPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_startPositionOutputKnob = nullptr;
    ValueField<Vector2Value> m_startPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_targetMaskOutputKnob = nullptr;
    // Built from EnemiesMask() as in the other kinds with a target-mask output, so a change to
    // that function changes the default of them all.
    ValueField<TargetMaskValue> m_targetMask = MakeValue<TargetMaskValue>(EnemiesMask());

    // Passes on the area of effect and the play area; nothing is fetched for the node's own use.
    bool Calculate() override;
    bool CanBePlayedHere(const CardInfoNode& cardInfo, Vector2 playPosition) override;
    // Reads nothing from TargetingContext::Get() itself, so a caller can test any hero centre and
    // play area, not just the current ones.
    bool CanBePlayedHere(Vector2 playPosition, Vector2 playerCenter, const TargetingContext& match,
                         const CardInfoNode& cardInfo, const Area& playArea) const;

    template <class V>
    void Reflect(V& v) {
        CardInteractionNode::Reflect(v);
        v("m_startYOffset", m_startYOffset);
        v("m_distanceOffset", m_distanceOffset);
        v("m_range", m_range);
        // Relies on the macro definition near the top of the header, which is removed again at the
        // end of the file; code that includes this header cannot use it.
        CARDMODEL_REFLECT_PLAY_AREA;
        v("m_playPositionOutputKnob", m_playPositionOutputKnob, Out("Vector2", "Play position"));
        v("m_playPosition", m_playPosition);
        v("m_startPositionOutputKnob", m_startPositionOutputKnob, Out("Vector2", "Start position"));
        v("m_startPosition", m_startPosition);
        v("m_targetMaskOutputKnob", m_targetMaskOutputKnob, Out("TargetMask", "Targets layers"));
        v("m_targetMask", m_targetMask);
    }
};

// Fires along a direction, so the play position sets no limit: the decision is yes for any point,
// with no hero, area or range test.
class DirectionInteractionNode : public CardInteractionNode {
    CARDMODEL_NODE(DirectionInteractionNode, CardInteractionNode, .title = "Direction",
                   .menuPath = "Interaction/Direction", .minSize = {150, 10}, .autoLayout = true)
public:
    enum class ProjectileSize : int32_t { Small = 0, Medium = 1, Large = 2 };
    enum class ProjectileSpeed : int32_t { Slow = 0, Normal = 1, Fast = 2 };

    ValueField<FloatValue> m_startYOffset = MakeValue<FloatValue>(0.0f);
    ValueField<FloatValue> m_distanceOffset = MakeValue<FloatValue>(0.0f);
    ValueField<FloatValue> m_projectileStartLifetime = MakeValue<FloatValue>(0.0f);
    ValueField<Vector2Value> m_playAreaOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueField<BoolValue> m_useCustomDirectionVisual = MakeValue<BoolValue>(false);
    std::string m_customDirectionVisual;
    // Feeds m_speed: Calculate fetches the wired value into it. The projectile size below works
    // the same way, and neither has an output port.
    ValueConnectionKnob* m_speedInputKnob = nullptr;
    ValueField<FloatValue> m_speed = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_projectileSizeInputKnob = nullptr;
    ValueField<FloatValue> m_projectileSize = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_startPositionOutputKnob = nullptr;
    ValueField<Vector2Value> m_startPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_directionOutputKnob = nullptr;
    // Starts as the zero vector, which has no direction, so it holds no usable aim until something
    // assigns it.
    ValueField<Vector2Value> m_direction = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_targetMaskOutputKnob = nullptr;
    ValueField<TargetMaskValue> m_targetMask = MakeValue<TargetMaskValue>(EnemiesMask());

    // Passes on the area of effect, then fetches the projectile speed and size.
    bool Calculate() override;
    // Ignores both arguments, so it gives the same answer before a match has a local hero.
    bool CanBePlayedHere(const CardInfoNode& cardInfo, Vector2 playPosition) override;

    template <class V>
    void Reflect(V& v) {
        CardInteractionNode::Reflect(v);
        v("m_startYOffset", m_startYOffset);
        v("m_distanceOffset", m_distanceOffset);
        v("m_projectileStartLifetime", m_projectileStartLifetime);
        v("m_playAreaOffset", m_playAreaOffset);
        v("m_useCustomDirectionVisual", m_useCustomDirectionVisual);
        v("m_customDirectionVisual", m_customDirectionVisual);
        // The first string names the value type of the port and the second its label; the type has
        // to agree with the field, here Float with a FloatValue.
        v("m_speedInputKnob", m_speedInputKnob, In("Float", "Projectile speed"));
        v("m_speed", m_speed);
        v("m_projectileSizeInputKnob", m_projectileSizeInputKnob, In("Float", "Projectile size"));
        v("m_projectileSize", m_projectileSize);
        v("m_startPositionOutputKnob", m_startPositionOutputKnob, Out("Vector2", "Start position"));
        v("m_startPosition", m_startPosition);
        v("m_directionOutputKnob", m_directionOutputKnob, Out("Vector2", "Direction"));
        v("m_direction", m_direction);
        v("m_targetMaskOutputKnob", m_targetMaskOutputKnob, Out("TargetMask", "Targets layers"));
        v("m_targetMask", m_targetMask);
    }
};

// Sends the hero along a path over the level to a chosen destination.
// GenerateShortestPathsOnClient requests the paths from the hero's position, and CanBePlayedHere
// then looks up the path node nearest to the aimed point. It does not request paths itself, so the
// request has to come first for the lookup to reflect this card's limits.
class PathFindingInteractionNode : public CardInteractionNode {
    CARDMODEL_NODE(PathFindingInteractionNode, CardInteractionNode, .title = "Path finding",
                   .menuPath = "Interaction/Path finding", .minSize = {160, 10}, .autoLayout = true)
public:
    ValueField<BoolValue> m_jumpsOnly = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_restrictPlayArea = MakeValue<BoolValue>(false);
    ValueField<Vector2Value> m_restrictedPlayAreaAddedHalfMargins = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueField<Vector2Value> m_restrictedPlayAreaOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    std::string m_endPlacementPreviewSprite;
    ValueField<FloatValue> m_endPlacementSpriteSize = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_maxJumpValueInputKnob = nullptr;
    // The jump limit and the two distance limits below have inputs but no outputs. Calculate
    // fetches them, and GenerateShortestPathsOnClient copies them into the request, so run it
    // after Calculate when they are wired.
    ValueField<FloatValue> m_maxJumpValue = MakeValue<FloatValue>(2.0f);
    ValueConnectionKnob* m_deltaXValueInputKnob = nullptr;
    ValueField<FloatValue> m_deltaXValue = MakeValue<FloatValue>(2.0f);
    ValueConnectionKnob* m_deltaYValueInputKnob = nullptr;
    ValueField<FloatValue> m_deltaYValue = MakeValue<FloatValue>(2.0f);
    // The speeds are both taken in and passed on. Their values and output knobs are declared
    // further down, next to each other.
    ValueConnectionKnob* m_groundSpeedInputKnob = nullptr;
    ValueConnectionKnob* m_airSpeedInputKnob = nullptr;
    ValueConnectionKnob* m_startAreaInputKnob = nullptr;
    // Tested around the hero and not around the destination. A null area switches the test off.
    ValueField<AreaValue> m_startArea = MakeValue<AreaValue>();
    ValueConnectionKnob* m_startAreaRectangleSizeInputKnob = nullptr;
    ValueConnectionKnob* m_startAreaCircleRadiusInputKnob = nullptr;
    ValueConnectionKnob* m_playAreaOffsetInputKnob = nullptr;  // the start area's offset
    ValueConnectionKnob* m_destinationAreaInputKnob = nullptr;
    // Serves as the play area of this kind: the aimed position is tested with it against the level
    // zones and the no-action areas.
    ValueField<AreaValue> m_destinationArea = MakeValue<AreaValue>();
    ValueConnectionKnob* m_destinationAreaRectangleSizeInputKnob = nullptr;
    ValueConnectionKnob* m_destinationAreaCircleRadiusInputKnob = nullptr;
    ValueConnectionKnob* m_destinationAreaOffsetInputKnob = nullptr;
    ValueConnectionKnob* m_startAreaOutputKnob = nullptr;
    ValueConnectionKnob* m_destinationAreaOutputKnob = nullptr;
    ValueConnectionKnob* m_groundSpeedOutputKnob = nullptr;
    // Passed straight through by Calculate; neither speed influences the path request or the play
    // decision.
    ValueField<FloatValue> m_groundSpeed = MakeValue<FloatValue>(3.0f);
    ValueConnectionKnob* m_airSpeedOutputKnob = nullptr;
    ValueField<FloatValue> m_airSpeed = MakeValue<FloatValue>(3.0f);
    // An output port, as its Out entry in Reflect shows, although its name lacks the Output part
    // that the other output knobs carry.
    ValueConnectionKnob* m_pathKnob = nullptr;
    ValueField<PathValue> m_path = MakeValue<PathValue>();
    ValueConnectionKnob* m_playPositionOutputKnob = nullptr;
    ValueField<Vector2Value> m_playPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_targetMaskOutputKnob = nullptr;
    ValueField<TargetMaskValue> m_targetMask = MakeValue<TargetMaskValue>(EnemiesMask());

    // Passes on the areas and speeds and fetches the three path limits, so it should run before
    // the two methods below when any of them is wired.
    bool Calculate() override;
    // Refuses unless there is a local hero that is grounded and was still during the last update,
    // both areas are allowed, and the nearest path node differs from the hero's position.
    bool CanBePlayedHere(const CardInfoNode& cardInfo, Vector2 playPosition) override;
    // Builds the match's path graph from the local hero with this card's jump limits; nothing without a hero.
    void GenerateShortestPathsOnClient();

    // The radius knob goes first and the rectangle-size knob second, the reverse of their
    // declaration order. All three arguments have the same pointer type, so a mix-up would compile
    // without a warning.
    const AreaValue::NestedInputKnobs* StartAreaAdditionalPayload() {
        return m_startArea->GetNestedInputKnobs(m_startAreaCircleRadiusInputKnob,
                                                m_startAreaRectangleSizeInputKnob, m_playAreaOffsetInputKnob);
    }
    // The same grouping for the destination area, with its own offset knob. Calculate hands the
    // result to PassConstantValue together with the area's main input and output knobs.
    const AreaValue::NestedInputKnobs* DestinationAreaAdditionalPayload() {
        return m_destinationArea->GetNestedInputKnobs(m_destinationAreaCircleRadiusInputKnob,
                                                      m_destinationAreaRectangleSizeInputKnob,
                                                      m_destinationAreaOffsetInputKnob);
    }

    template <class V>
    void Reflect(V& v) {
        // Base members first, then this node's own in the order they are declared, which makes a
        // forgotten field easy to spot by comparing the two lists.
        CardInteractionNode::Reflect(v);
        v("m_jumpsOnly", m_jumpsOnly);
        v("m_restrictPlayArea", m_restrictPlayArea);
        v("m_restrictedPlayAreaAddedHalfMargins", m_restrictedPlayAreaAddedHalfMargins);
        v("m_restrictedPlayAreaOffset", m_restrictedPlayAreaOffset);
        v("m_endPlacementPreviewSprite", m_endPlacementPreviewSprite);
        v("m_endPlacementSpriteSize", m_endPlacementSpriteSize);
        v("m_maxJumpValueInputKnob", m_maxJumpValueInputKnob, In("Float"));
        v("m_maxJumpValue", m_maxJumpValue);
        v("m_deltaXValueInputKnob", m_deltaXValueInputKnob, In("Float"));
        v("m_deltaXValue", m_deltaXValue);
        v("m_deltaYValueInputKnob", m_deltaYValueInputKnob, In("Float"));
        v("m_deltaYValue", m_deltaYValue);
        v("m_groundSpeedInputKnob", m_groundSpeedInputKnob, In("Float", "Ground speed"));
        v("m_airSpeedInputKnob", m_airSpeedInputKnob, In("Float", "Air speed"));
        v("m_startAreaInputKnob", m_startAreaInputKnob, In("Area", "Start area"));
        v("m_startArea", m_startArea);
        v("m_startAreaRectangleSizeInputKnob", m_startAreaRectangleSizeInputKnob, In("Vector2"));
        v("m_startAreaCircleRadiusInputKnob", m_startAreaCircleRadiusInputKnob, In("Float"));
        // The string repeats the member name, which says play area although the knob belongs to
        // the start area. Visitors know the port by this string, so renaming the member alone does
        // not rename it for them.
        v("m_playAreaOffsetInputKnob", m_playAreaOffsetInputKnob, In("Vector2", "Offset"));
        v("m_destinationAreaInputKnob", m_destinationAreaInputKnob, In("Area", "Destination area"));
        v("m_destinationArea", m_destinationArea);
        v("m_destinationAreaRectangleSizeInputKnob", m_destinationAreaRectangleSizeInputKnob, In("Vector2"));
        v("m_destinationAreaCircleRadiusInputKnob", m_destinationAreaCircleRadiusInputKnob, In("Float"));
        v("m_destinationAreaOffsetInputKnob", m_destinationAreaOffsetInputKnob, In("Vector2"));
        v("m_startAreaOutputKnob", m_startAreaOutputKnob, Out("Area"));
        v("m_destinationAreaOutputKnob", m_destinationAreaOutputKnob, Out("Area"));
        v("m_groundSpeedOutputKnob", m_groundSpeedOutputKnob, Out("Float"));
        v("m_groundSpeed", m_groundSpeed);
        v("m_airSpeedOutputKnob", m_airSpeedOutputKnob, Out("Float"));
        v("m_airSpeed", m_airSpeed);
        v("m_pathKnob", m_pathKnob, Out("Path", "Path"));
        v("m_path", m_path);
        v("m_playPositionOutputKnob", m_playPositionOutputKnob, Out("Vector2", "Play position"));
        v("m_playPosition", m_playPosition);
        v("m_targetMaskOutputKnob", m_targetMaskOutputKnob, Out("TargetMask", "Targets layers"));
        v("m_targetMask", m_targetMask);
    }

private:
    // Compared with a squared distance by a strict greater-than. At 0 only a zero squared distance
    // is refused; a minimum move of 0.5 units would need 0.25 here.
    static constexpr float MINIMAL_MOVE_THRESHOLD = 0.0f;
};

#undef CARDMODEL_PLAY_AREA_FIELDS
#undef CARDMODEL_REFLECT_PLAY_AREA

}  // namespace ProjectVantor::CardModel
