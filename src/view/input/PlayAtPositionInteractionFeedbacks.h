// The preview of a card played at a chosen position within its range, optionally along one axis. Once a
// frame was valid, a pointer over a place the card may not go (outside the level's zones or in a no-action
// area) pulls the preview from the last valid position towards the pointer, one axis at a time, to just
// before the refused place; a spot that still fails the card's rule keeps the last valid position.
#pragma once

#include "view/input/PositionedInteractionFeedbacks.h"

namespace ProjectVantor::View {

class PlayAtPositionInteractionFeedbacks final
    : public PositionedInteractionFeedbacks<CardModel::PlayAtPositionInteractionNode> {
public:
    using PlayConstraint = CardModel::PlayAtPositionInteractionNode::PlayConstraint;
    static constexpr float kMinimalUnallowedAreasSnappingPrecision = 0.02f;
    // The length of an axis-constrained start area of a card without a range.
    static constexpr float kUnlimitedAxisLength = 50;
    static constexpr float kAxisAreaWidth = 0.25f;

    using PositionedInteractionFeedbacks::PositionedInteractionFeedbacks;
    void Show(rt::Vector2 position, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool completelyHide) override;
    rt::Vector2 GetAllowedPlayPosition(rt::Vector2 position, bool& canBePlayedHere,
                                       const CardModel::CardInfoNode&,
                                       CardModel::CardInteractionNode&) override;

    // The start height offset; a release is tested this far below the previewed position.
    float Offset() const { return _startYOffset; }
    const Area& StartArea() const { return _startArea; }

private:
    void ReadNode(CardModel::PlayAtPositionInteractionNode& node) override;
    enum Axis { X = 0, Y = 1 };
    struct AxisWalk {
        float step = 0;
        bool finished = false;
        std::vector<LevelZone> levelZones;
        std::vector<DataCommon::NoActionArea> noActionAreas;
    };
    rt::Vector2 GetAllowedPositionClosestToMousePosition(rt::Vector2 mouse,
                                                         const CardModel::CardInfoNode& cardInfo);
    // One step of `last` along the axis towards the pointer, unless it would enter a refused place.
    void TryToMoveTowardsMousePosition(Axis axis, AxisWalk& walk, float step, bool firstStep,
                                       rt::Vector2& last, rt::Vector2 mouse,
                                       const CardModel::CardInfoNode& cardInfo);
    bool IsRefused(rt::Vector2 position, const CardModel::CardInfoNode& cardInfo) const;

    float _previewSpriteSize = 0;
    Area _startArea, _playArea;
    PlayConstraint _playConstraint = PlayConstraint::None;
    TargetMask _targetMask;
    bool _displayAimIcon = false, _displayDropLine = false, _restrictUnAllowedAreas = false;
    rt::Vector2 _lastValidMousePosition;
    bool _lastValidMousePositionIsSet = false;
    rt::Vector2 _initialUnallowedAreasSnappingPrecision;
    std::string _placementPreviewSprite;
    AxisWalk _walk[2];
};

}  // namespace ProjectVantor::View
