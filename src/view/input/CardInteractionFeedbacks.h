// The play-position previews of a selected card: one object per targeting kind shows or hides the kind's
// preview on the local hero's view for the position the match's card-play rules decided
// (Match::PlayPositionRules). They draw through IHeroPreviews and reach the rest of the scene through
// IFeedbackContext, so that both can be replaced in tests. Main thread only.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Vector2.h"
#include "cardmodel/values/ValueRecords.h"
#include "gamedata/LevelZone.h"
#include "gamedata/PlayAreas.h"
#include "match/cardplay/PlayPositionRules.h"
#include "match/pathfinding/PathFindingUtils.h"

namespace ProjectVantor::CardModel {
class CardInfoNode;
class CardInteractionNode;
}  // namespace ProjectVantor::CardModel

namespace ProjectVantor::View {

using CardModel::Area;
using CardModel::TargetMask;

// The preview renderers of the local hero's view. Sprites are named by their resource name; an empty name
// is no sprite.
class IHeroPreviews {
public:
    // Every operation does nothing by default: a match without a local hero view draws nothing.
    enum class UIFeedbackGeometry : int32_t { Interaction = 0, PlayArea = 1, AreaOfEffect = 2 };
    virtual ~IHeroPreviews() = default;

    virtual void ShowFeedbackGeometry(rt::Vector2 position, const Area& area, bool canPlay,
                                      UIFeedbackGeometry kind, bool start, bool ignoreAreaOffset,
                                      const std::string& placementSprite = {},
                                      float placementSpriteSize = 0) {}
    virtual void HideFeedbackGeometry(const Area& area, UIFeedbackGeometry kind, bool start) {}
    virtual void HideAllFeedbackGeometry(const Area& startArea) {}
    virtual void ShowAimAtPositionRenderer(rt::Vector2 start, rt::Vector2 direction, float distance,
                                           const Area& playArea, const Area& areaOfEffect, bool canPlay,
                                           const TargetMask& targetMask) {}
    virtual void HideAimAtPositionRenderer(const Area& destinationArea) {}
    virtual void ShowDirectionRenderer(rt::Vector2 start, rt::Vector2 playAreaOffset, float particleLifetime,
                                       rt::Vector2 direction, float distanceToMouse, bool canPlay,
                                       float speed, const TargetMask& targetMask, const Area& areaOfEffect) {}
    virtual void ShowCustomDirectionRenderer(rt::Vector2 start, rt::Vector2 direction,
                                             const TargetMask& targetMask, const Area& areaOfEffect,
                                             const std::string& customSprite) {}
    virtual void HideDirectionRenderer() {}
    virtual void ShowThrowRenderer(rt::Vector2 startAdjusted, const Area& playArea, rt::Vector2 pointer,
                                   float throwSpeedMultiplier, bool canPlay, float radius,
                                   const std::string& previewSprite, float previewSpriteSize) {}
    virtual void HideThrowRenderer(const Area& playArea) {}
    virtual void ShowPlayAtPositionRenderer(rt::Vector2 playPosition, const Area& playArea,
                                            const Area& areaOfEffect, bool canPlay,
                                            const TargetMask& targetMask, bool displayAimIcon,
                                            bool displayDropLine, const std::string& previewSprite,
                                            float previewSpriteSize) {}
    virtual void HidePlayAtPositionRenderer(const Area& destinationArea) {}
    virtual void UpdatePathRenderer(const std::vector<Match::PathPoint>& path, float airSpeed, bool jumpsOnly,
                                    bool isInCardsContainer, const Area& startArea,
                                    const Area& destinationArea, const Area& areaOfEffect, bool canPlay,
                                    const TargetMask& targetMask, const std::string& endSprite,
                                    float endSpriteSize) {}
    virtual void HidePathRenderer(const Area& startArea, const Area& destinationArea,
                                  const Area& areaOfEffect) {}
    virtual void ShowInteractionTargetFrame(rt::Vector2 start, bool animate, bool canPlay) {}
    virtual void HideInteractionTargetFrame() {}
};

// What the previews reach of the scene besides the hero's renderers.
class IFeedbackContext {
public:
    virtual ~IFeedbackContext() = default;
    // The local hero's preview renderers; a set that draws nothing without a local hero view.
    virtual IHeroPreviews& Previews() = 0;
    // The aim hint icon: shown or hidden, and tinted while shown.
    virtual void ShowAimIcon(bool show) = 0;
    virtual void SetAimIconCanPlay(bool canPlay) = 0;
    virtual float FollowPathAirSpeedMultiplier() const = 0;
    // Every platform's reachability marker, tinted by canPlay; and all of them hidden.
    virtual void RefreshPlatformsAccessibility(bool /*canPlay*/) {}
    virtual void HidePlatformsAccessibility() {}
};

class CardInteractionFeedbacks {
public:
    explicit CardInteractionFeedbacks(IFeedbackContext& context) : _context(context) {}
    virtual ~CardInteractionFeedbacks() = default;

    // Reads what the kind draws of the selected card's node.
    virtual void Initialize(CardModel::CardInteractionNode& node) = 0;
    virtual void Show(const Match::PlayPreview& preview, bool isInCardsContainer, bool canPlay) = 0;
    virtual void Hide(bool completelyHide) = 0;

protected:
    IFeedbackContext& _context;
};

}  // namespace ProjectVantor::View
