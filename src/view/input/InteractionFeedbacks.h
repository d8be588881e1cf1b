// The previews of the four targeting kinds that need no search: aim at a position within a range, shoot
// in a direction, throw along an arc, and play anywhere (above the hero). Each keeps what it draws of the
// last selected card of its kind, refreshed by Initialize.
#pragma once

#include "view/input/CardInteractionFeedbacks.h"
#include "view/input/PositionedInteractionFeedbacks.h"

namespace ProjectVantor::View {

class AimAtPositionInteractionFeedbacks final
    : public PositionedInteractionFeedbacks<CardModel::AimAtPositionInteractionNode> {
public:
    using PositionedInteractionFeedbacks::PositionedInteractionFeedbacks;
    void Show(const Match::PlayPreview& preview, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool completelyHide) override;

private:
    void ReadNode(CardModel::AimAtPositionInteractionNode& node) override;
    Area _startArea, _playArea;
    TargetMask _targetMask;
};

class DirectionInteractionFeedbacks final
    : public PositionedInteractionFeedbacks<CardModel::DirectionInteractionNode> {
public:
    using PositionedInteractionFeedbacks::PositionedInteractionFeedbacks;
    void Show(const Match::PlayPreview& preview, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool completelyHide) override;
    const Area& AreaOfEffect() const { return _areaOfEffect; }

private:
    void ReadNode(CardModel::DirectionInteractionNode& node) override;
    float _particleSystemStartLifetime = 0, _projectileSpeed = 0, _projectileSize = 0;
    rt::Vector2 _playAreaOffset;
    TargetMask _targetMask;
    bool _useCustomVisual = false;
    std::string _customVisual;
};

class ThrowInteractionFeedbacks final
    : public PositionedInteractionFeedbacks<CardModel::ThrowInteractionNode> {
public:
    using PositionedInteractionFeedbacks::PositionedInteractionFeedbacks;
    void Show(const Match::PlayPreview& preview, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool completelyHide) override;

private:
    void ReadNode(CardModel::ThrowInteractionNode& node) override;
    float _distanceOffset = 0, _throwSpeedMultiplier = 1, _radius = 0, _previewSpriteSize = 0;
    Area _playArea, _startArea;
    std::string _placementPreviewSprite;
};

class PlayAnywhereInteractionFeedbacks final : public CardInteractionFeedbacks {
public:
    using CardInteractionFeedbacks::CardInteractionFeedbacks;
    void Initialize(CardModel::CardInteractionNode& node) override;
    void Show(const Match::PlayPreview& preview, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool completelyHide) override;

private:
    Area _areaOfEffect;
};

}  // namespace ProjectVantor::View
