// The previews of the four targeting kinds that need no search: aim at a position within a range, shoot
// in a direction, throw along an arc, and play anywhere (above the hero). Each keeps the values of the
// last selected card of its kind, refreshed by Initialize.
#pragma once

#include "view/input/CardInteractionFeedbacks.h"

namespace ProjectVantor::CardModel {
class AimAtPositionInteractionNode;
class DirectionInteractionNode;
class ThrowInteractionNode;
}  // namespace ProjectVantor::CardModel

namespace ProjectVantor::View {

class AimAtPositionInteractionFeedbacks final : public CardInteractionFeedbacks {
public:
    using CardInteractionFeedbacks::CardInteractionFeedbacks;
    void Initialize(CardModel::CardInteractionNode& node) override;
    void Show(rt::Vector2 position, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool completelyHide) override;
    rt::Vector2 GetAllowedPlayPosition(rt::Vector2 position, bool& canBePlayedHere, const CardModel::CardInfoNode&,
                                       CardModel::CardInteractionNode&) override;
    rt::Vector2 Direction() const { return _direction; }

private:
    CardModel::AimAtPositionInteractionNode* _node = nullptr;
    float _startYOffset = 0;
    Area _startArea, _playArea, _areaOfEffect;
    rt::Vector2 _startPosition, _direction;
    TargetMask _targetMask;
};

class DirectionInteractionFeedbacks final : public CardInteractionFeedbacks {
public:
    using CardInteractionFeedbacks::CardInteractionFeedbacks;
    void Initialize(CardModel::CardInteractionNode& node) override;
    void Show(rt::Vector2 position, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool completelyHide) override;
    rt::Vector2 GetAllowedPlayPosition(rt::Vector2 position, bool& canBePlayedHere, const CardModel::CardInfoNode&,
                                       CardModel::CardInteractionNode&) override;
    const Area& AreaOfEffect() const { return _areaOfEffect; }

private:
    CardModel::DirectionInteractionNode* _node = nullptr;
    float _startYOffset = 0, _particleSystemStartLifetime = 0, _projectileSpeed = 0, _projectileSize = 0;
    rt::Vector2 _startPosition, _playAreaOffset;
    TargetMask _targetMask;
    Area _areaOfEffect;
    bool _useCustomVisual = false;
    std::string _customVisual;
};

class ThrowInteractionFeedbacks final : public CardInteractionFeedbacks {
public:
    using CardInteractionFeedbacks::CardInteractionFeedbacks;
    void Initialize(CardModel::CardInteractionNode& node) override;
    void Show(rt::Vector2 position, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool completelyHide) override;
    rt::Vector2 GetAllowedPlayPosition(rt::Vector2 position, bool& canBePlayedHere, const CardModel::CardInfoNode&,
                                       CardModel::CardInteractionNode&) override;

private:
    CardModel::ThrowInteractionNode* _node = nullptr;
    float _startYOffset = 0, _distanceOffset = 0, _throwSpeedMultiplier = 1, _radius = 0, _previewSpriteSize = 0;
    Area _playArea, _startArea, _areaOfEffect;
    rt::Vector2 _startPosition, _direction;
    std::string _placementPreviewSprite;
};

class PlayAnywhereInteractionFeedbacks final : public CardInteractionFeedbacks {
public:
    // How far above the hero's centre, in centre offsets, a play-anywhere card is played.
    static constexpr float kAbovePlayerCenterOffsets = 2.5f;

    using CardInteractionFeedbacks::CardInteractionFeedbacks;
    void Initialize(CardModel::CardInteractionNode& node) override;
    void Show(rt::Vector2 position, bool isInCardsContainer, bool canPlay) override;
    void Hide(bool completelyHide) override;
    rt::Vector2 GetAllowedPlayPosition(rt::Vector2 position, bool& canBePlayedHere, const CardModel::CardInfoNode&,
                                       CardModel::CardInteractionNode&) override;

private:
    void RefreshPositions();
    rt::Vector2 _startPosition, _playPositionAbovePlayer;
    Area _areaOfEffect;
};

}  // namespace ProjectVantor::View
