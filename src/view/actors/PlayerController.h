// PlayerController: the scene view of one hero: its centre and scale, the fill-delay indicator, the aiming
// pose, the hero-power, cannon and jetpack effects and the bars' placement. Its skeleton, animator and
// movement belong to its AnimationController, its bars to its Health.
#pragma once

#include <optional>
#include <string>

#include "Color.h"
#include "Coroutine.h"
#include "GameObject.h"
#include "MonoBehaviour.h"
#include "Vector2.h"
#include "match/controller/MatchViews.h"
#include "rendering/LineRenderer.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Renderer.h"
#include "ui/Image.h"
#include "view/input/AoeFeedbackZoneData.h"

class PlayerConfig;

namespace ProjectVantor::View {

class ActionRangeDraw;
class AnimationController;
class CardPlayPreviews;
class Health;

// The fill of the delay indicator at `now` for the window start .. end; a window of no length is full.
float FillDelayAmount(float start, float end, float now);

class PlayerController final : public rt::MonoBehaviour, public Match::IObjectCenter {
    RT_OBJECT(PlayerController, rt::MonoBehaviour, "ProjectVantor.View.PlayerController")
public:
    static constexpr float FILL_IMAGE_OFFSET_ABOVE_HITBOX = 0.5f;
    static constexpr float HEALTH_IMAGE_OFFSET_BELOW_HITBOX = 0.28f;

    // The area of effect of the card being aimed, as the previews last drew it.
    AoeFeedbackZoneData AoeFeedbackZone;

    // Template references.
    rt::Ref<rt::GameObject> _playerVisuals;
    rt::Ref<rt::LineRenderer> _aimRenderer;
    rt::Ref<rt::Image> _fillDelayIndicator, _fillDelayBG;
    rt::Ref<rt::Transform> _fXSlot;
    rt::Ref<rt::GameObject> _canvasUI, _actionVisuals;
    std::string m_aimBoneName = "Aim_control", m_aimConstraintName = "aim_constraint";
    rt::Ref<AnimationController> _animationController;
    rt::Ref<rt::Renderer> _meshRenderer;
    rt::Ref<rt::ParticleSystem> _cannonVfx, _jetpackVfx;
    rt::Ref<ActionRangeDraw> _actionOnStartRangeDraw, _actionAtDestinationRangeDraw;

    void Init(const PlayerConfig* playerConfig, rt::Color playerColor, int playerID,
              rt::Vector2 startPosition, bool isLocal, int playerLevel);
    void SetPlayerColor(rt::Color color);
    void StartFillDelay(float endTime);
    void InterruptAction();
    void ShowAimingAnimation(rt::Vector2 position);
    void HideAimingAnimation();
    void HideActionVisuals();
    void HideCanvasUI();
    void SetHeroPowerVfx(rt::GameObject* heroPowerStartVfx, rt::GameObject* heroPowerEndVfx);
    void PlayHeroPowerStartVfx();
    void PlayHeroPowerEndVfx();
    // Plays the card's event triggers on the hero; the visual is not used and the hero is not turned.
    void CardPlayedVisualEventHandler(const Messages::CardPlayedVisualEvent& cardEvent,
                                      const Match::Card* card,
                                      const Match::ICardPlayedVisual* visualComponent);
    void PlayCannonVfx();
    void PlayJetpackVFX(bool play);
    // The end-of-match walk to a top corner of the nearest platform (the right one when mirrored); the hero
    // stays when no accessible node is near.
    void StartEndGameAnimationMovement();
    // Where that walk goes from `position`: none when it stays.
    std::optional<rt::Vector2> EndGameWalkTarget(rt::Vector2 position) const;

    // IObjectCenter
    rt::Vector2 Center() const override;
    void SetCenter(rt::Vector2 center) override;
    rt::Vector2 GetScale() const override;
    void SetScale(rt::Vector2 scale) override;

    Health* PlayerHealth() const;
    // The card-play previews drawn around this hero, added to its object on first use.
    CardPlayPreviews& Previews();
    const PlayerConfig* GetPlayerConfig() const { return _playerConfig; }
    rt::Vector2 CenterOffset() const override { return _centerOffset; }
    rt::ParticleSystem* HeroPowerStartVfx() const { return _heroPowerStartVfx.Get(); }
    rt::ParticleSystem* HeroPowerEndVfx() const { return _heroPowerEndVfx.Get(); }
    bool IsGrounded() const;
    // Standing on a created wall or a 2D platform rather than on a level platform; false without a driver.
    bool IsGroundedOnWall() const;
    bool HasMovedDuringLastUpdate() const;

    void Update() override;
    // The per-frame fill-delay step against the match clock's `now`.
    void Tick(float now);

private:
    rt::Routine EndGameWalk(rt::Vector2 target);
    rt::Vector2 _centerOffset;
    const PlayerConfig* _playerConfig = nullptr;
    float _fillDelayStartTime = 0, _fillDelayEndTime = 0;
    rt::Ref<rt::ParticleSystem> _heroPowerStartVfx, _heroPowerEndVfx;
};

}  // namespace ProjectVantor::View
