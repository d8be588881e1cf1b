// CardPlayPreviews: the card-play previews drawn around the local hero while a card is dragged: the path
// (straight legs and jump arcs), the direction arrows or custom sprite, the aim line and crosshair, the
// throw arc with its landing, the play-at-position mark with its drop line, the play-anywhere frame and
// the start, destination, placement and area-of-effect shapes. It lives on the hero view's object beside
// its PlayerController, whose AoeFeedbackZone it keeps (what the dragged card would hit). Every show reuses
// one sample list; every hide of a preview that fills the zone clears it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Color.h"
#include "MonoBehaviour.h"
#include "Transform.h"
#include "rendering/LineRenderer.h"
#include "rendering/Material.h"
#include "rendering/SpriteRenderer.h"
#include "view/input/CardInteractionFeedbacks.h"
#include "view/input/PreviewLanding.h"

class PlayAnywhereAnimation;

namespace ProjectVantor::View {

class DirectionArrows;
class PlayerController;

class CardPlayPreviews final : public rt::MonoBehaviour, public IHeroPreviews {
    RT_OBJECT(CardPlayPreviews, rt::MonoBehaviour, "ProjectVantor.View.CardPlayPreviews")
public:
    static constexpr float RENDERER_INTERACTIONFEEDBACK_DROPARROW_HEIGHT = 0.45f;
    static constexpr float RENDERER_INTERACTIONFEEDBACK_CROSSHAIR_HALFHEIGHT = 0.75f;
    // The path line sits this far below the path points.
    static constexpr float kPathLineDrop = 0.05f;
    // How far past the pointer the throw arc goes on, measured along it.
    static constexpr float kThrowOvershoot = 20;

    static rt::Color GetCardPlayFeedbackColor(bool canPlay);
    static rt::Color GetCrosshairColor(bool canPlay);

    // Template references: set in the hero view's template; BuildOn makes them for a hero view made in code.
    rt::Ref<PlayAnywhereAnimation> _interactionPlayAnywhere;
    rt::Ref<rt::Transform> _interactionAimLineTransform;
    rt::Ref<rt::SpriteRenderer> _interactionAimDashedLine;
    rt::Ref<rt::SpriteRenderer> _interactionStartCircle, _interactionDestinationCircle;
    rt::Ref<rt::Transform> _interactionStartCircleParentTransform,
        _interactionDestinationCircleParentTransform;
    rt::Ref<rt::SpriteRenderer> _interactionStartRectangle, _interactionDestinationRectangle;
    rt::Ref<rt::Transform> _directionRendererTransform, _crosshairRendererTransform;
    rt::Ref<rt::SpriteRenderer> _placementPreview;
    rt::Ref<rt::Transform> _placementPreviewTransform;
    rt::Ref<rt::LineRenderer> _pathRenderer, _throwRenderer;
    rt::Ref<rt::SpriteRenderer> _fallOffPlatformArrow, _pathRendererArrowHead;
    rt::Ref<rt::Transform> _aoeCircle, _aoeRectangle;
    std::vector<rt::Ref<rt::SpriteRenderer>> _aoeCircleRenderers, _aoeRectangleRenderers;
    rt::Ref<DirectionArrows> _directionArrows;
    rt::Ref<rt::SpriteRenderer> _throwLandingMark, _dropArrowRenderer, _aimAndDropRenderer;
    rt::Ref<rt::Transform> _customDirectionTransform;
    rt::Ref<rt::SpriteRenderer> _customDirectionRenderer;
    float _distanceBetweenGizmos = 0.25f;

    // Adds the previews, hidden, under a hero view's root (which carries the PlayerController).
    static CardPlayPreviews* BuildOn(rt::GameObject& heroRoot);

    // IHeroPreviews
    void ShowFeedbackGeometry(rt::Vector2 position, const Area& area, bool canPlay, UIFeedbackGeometry kind,
                              bool start, bool ignoreAreaOffset, const std::string& placementSprite = {},
                              float placementSpriteSize = 0) override;
    void HideFeedbackGeometry(const Area& area, UIFeedbackGeometry kind, bool start) override;
    void HideAllFeedbackGeometry(const Area& startArea) override;
    void ShowAimAtPositionRenderer(rt::Vector2 start, rt::Vector2 direction, float distance,
                                   const Area& playArea, const Area& areaOfEffect, bool canPlay,
                                   const TargetMask& targetMask) override;
    void HideAimAtPositionRenderer(const Area& destinationArea) override;
    void ShowDirectionRenderer(rt::Vector2 start, rt::Vector2 playAreaOffset, float particleLifetime,
                               rt::Vector2 direction, float distanceToMouse, bool canPlay, float speed,
                               const TargetMask& targetMask, const Area& areaOfEffect) override;
    void ShowCustomDirectionRenderer(rt::Vector2 start, rt::Vector2 direction, const TargetMask& targetMask,
                                     const Area& areaOfEffect, const std::string& customSprite) override;
    void HideDirectionRenderer() override;
    void ShowThrowRenderer(rt::Vector2 startAdjusted, const Area& playArea, rt::Vector2 pointer,
                           float throwSpeedMultiplier, bool canPlay, float radius,
                           const std::string& previewSprite, float previewSpriteSize) override;
    void HideThrowRenderer(const Area& playArea) override;
    void ShowPlayAtPositionRenderer(rt::Vector2 playPosition, const Area& playArea, const Area& areaOfEffect,
                                    bool canPlay, const TargetMask& targetMask, bool displayAimIcon,
                                    bool displayDropLine, const std::string& previewSprite,
                                    float previewSpriteSize) override;
    void HidePlayAtPositionRenderer(const Area& destinationArea) override;
    void UpdatePathRenderer(const std::vector<Match::PathPoint>& path, float airSpeed, bool jumpsOnly,
                            bool isInCardsContainer, const Area& startArea, const Area& destinationArea,
                            const Area& areaOfEffect, bool canPlay, const TargetMask& targetMask,
                            const std::string& endSprite, float endSpriteSize) override;
    void HidePathRenderer(const Area& startArea, const Area& destinationArea,
                          const Area& areaOfEffect) override;
    void ShowInteractionTargetFrame(rt::Vector2 start, bool animate, bool canPlay) override;
    void HideInteractionTargetFrame() override;
    void ShowFallOffPlatformArrow(bool canPlay);

    // The samples the last path, throw or drop preview drew from.
    const std::vector<rt::Vector3>& PathPositions() const { return _pathPositionsForRenderer; }
    // The y of the preview gravity: the engine's times the match's follow-path multiplier.
    float GetPathRendererGravity() const;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_interactionPlayAnywhere", _interactionPlayAnywhere);
        v("_interactionAimLineTransform", _interactionAimLineTransform);
        v("_interactionAimDashedLine", _interactionAimDashedLine);
        v("_interactionStartCircle", _interactionStartCircle);
        v("_interactionDestinationCircle", _interactionDestinationCircle);
        v("_interactionStartCircleParentTransform", _interactionStartCircleParentTransform);
        v("_interactionDestinationCircleParentTransform", _interactionDestinationCircleParentTransform);
        v("_interactionStartRectangle", _interactionStartRectangle);
        v("_interactionDestinationRectangle", _interactionDestinationRectangle);
        v("_directionRendererTransform", _directionRendererTransform);
        v("_crosshairRendererTransform", _crosshairRendererTransform);
        v("_placementPreview", _placementPreview);
        v("_placementPreviewTransform", _placementPreviewTransform);
        v("_pathRenderer", _pathRenderer);
        v("_fallOffPlatformArrow", _fallOffPlatformArrow);
        v("_pathRendererArrowHead", _pathRendererArrowHead);
        v("_throwRenderer", _throwRenderer);
        v("_aoeCircle", _aoeCircle);
        v("_aoeRectangle", _aoeRectangle);
        v("_aoeCircleRenderers", _aoeCircleRenderers);
        v("_aoeRectangleRenderers", _aoeRectangleRenderers);
        v("_directionArrows", _directionArrows);
        v("_throwLandingMark", _throwLandingMark);
        v("_dropArrowRenderer", _dropArrowRenderer);
        v("_aimAndDropRenderer", _aimAndDropRenderer);
        v("_customDirectionTransform", _customDirectionTransform);
        v("_customDirectionRenderer", _customDirectionRenderer);
        v("_distanceBetweenGizmos", _distanceBetweenGizmos);
    }

protected:
    void Awake() override;

private:
    void ShowGeometry(rt::Transform* geometry, rt::Vector2 position, rt::Vector2 offset, rt::Vector2 size);
    rt::Transform* GeometryObject(const Area& area, UIFeedbackGeometry kind, bool start) const;
    void PathRendererDrawStraightLine(rt::Vector2 start, rt::Vector2 end);
    void PathRendererDrawParabola(rt::Vector2 start, rt::Vector2 end, float airSpeed, float overshootLength);
    void PathRendererDrawArrowHead();
    void SetZone(const Area& area, rt::Vector2 centre, const TargetMask& targetMask, rt::Vector2 direction);
    void ClearZone();
    PlayerController* Player() const;
    LevelPlatforms Level() const;

    std::vector<rt::Ref<rt::SpriteRenderer>> _crossHairRenderers;
    rt::Ref<rt::Material> _aimDashedLineMaterial;
    rt::Ref<rt::SpriteRenderer> _playAnywhereRenderer;
    std::vector<rt::Vector3> _pathPositionsForRenderer;
    std::vector<rt::Vector2> _samples;  // scratch of the curve functions
    bool _hasInitDirectionArrow = false;
};

}  // namespace ProjectVantor::View
