// Health: the health and armour bars of a hero or object view, with the damage / heal strip animation, the
// armour hit overlay, the blink that tints the actor's skeleton and the death fade. The server owns the
// values; the bar only animates from the shown value to the new one and regenerates armour between events.
// Every animation is a small timeline stepped by the frame's delta, so a bar allocates nothing per frame and
// a new animation always completes or stops the one before it.
#pragma once

#include <cstdint>

#include "Color.h"
#include "GameObject.h"
#include "MonoBehaviour.h"
#include "Vector2.h"
#include "match/controller/MatchViews.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Renderer.h"
#include "rendering/SpriteRenderer.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace ProjectVantor::View {

class AnimationController;

// The armour overlay's colour at a moment of an armour animation (alpha 0 once it is over).
enum class ArmorHitAnimations : int32_t {
    ArmorAbsorbedDamages = 0,
    DamagesDealtToPlayer = 1,
    ArmorRefreshed = 2
};
rt::Color ArmorOverlayColor(ArmorHitAnimations kind, float elapsed, rt::Color armorColor);
float ArmorAnimationDuration(ArmorHitAnimations kind);
// The skeleton alpha of the death fade after `elapsed` seconds; a fade of 0 s or less is transparent at once.
float DeathFadeAlpha(float fadeDuration, float elapsed);

class Health final : public rt::MonoBehaviour, public Match::IHealthView {
    RT_OBJECT(Health, rt::MonoBehaviour, "ProjectVantor.View.Health")
public:
    // Template references (set when the view template is built).
    rt::Ref<rt::GameObject> _healthObject;
    rt::Ref<rt::Image> _healthBarForegroundSprite, _healthBarBackgroundSprite;
    rt::Ref<rt::Image> _healthBarForegroundSpritePrevValue, _healthBarForegroundSpriteEffect;
    rt::Ref<rt::GameObject> _armorBarParent;
    rt::Ref<rt::Image> _armorHealthBarForegroundSprite, _armorHealthBarForegroundSpritePrevValue,
        _armorHealthBarForegroundSpriteEffect, _armorRefreshBarForegroundSprite;
    rt::Ref<rt::SpriteRenderer> _armorHitForegroundSprite;
    rt::Ref<rt::Animator> _animator;
    rt::Ref<AnimationController> _animationController;
    rt::Ref<rt::Renderer> _renderer;  // the skeleton's renderer, tinted by the blink
    rt::Ref<rt::Image> _objectiveType;
    rt::Ref<rt::Text> _levelText;
    rt::Ref<rt::ParticleSystem> _armorFull, _armorDamaged, _armorDepleted;
    float m_fadeDuration = 0.5f;
    rt::Color m_armorColor = rt::Color(0.2f, 0.6f, 1.0f, 1.0f);

    void Init(bool showHealthBar, bool showArmorBar, rt::Vector2 offset, rt::Color playerColor,
              bool hideWhenFull, int level);
    void SetObjectiveIcon(rt::Sprite* icon);
    void Death();

    // IHealthView
    float HealthRatio() const override { return _healthRatio; }
    float ArmorRatio() const override { return _armorRatio; }
    bool ShowArmorBar() const override { return _showArmorBar; }
    void SetHealthRatio(float ratio, bool activeModifier, const Messages::HealthEvent* healthEvent) override;
    void SetArmorRatio(float ratio, bool armorAbsorbedAllDamage,
                       const Messages::HealthEvent* healthEvent) override;
    void InitArmor(float regenRatioPerSecond, float refreshTime) override;

    bool ShowHealthBar() const { return _showHealthBar; }
    void SetShowHealthBar(bool show);
    void SetShowArmorBar(bool show);
    void SetHealthBarColor(rt::Color color);
    bool HasAnimator() const { return static_cast<bool>(_animator); }
    bool LastHealthChangeWasActive() const { return _lastHealthChangeWasActive; }
    void SetLastHealthChangeWasActive(bool v) { _lastHealthChangeWasActive = v; }
    float ArmorRegenRatioPerSecond() const { return _armorRegenRatioPerSecond; }
    float ArmorRefreshTime() const { return _armorRefreshTime; }
    bool BarAnimationPlaying() const { return _bar.kind != BarKind::None; }
    bool Blinking() const { return _blink.running; }
    bool DeathFading() const { return _fade.running; }
    // Times the hero-damaged gameplay event was raised (hero bars only).
    int PlayerDamagedCount() const { return _playerDamagedCount; }
    static rt::Color GetColorAtAlpha(rt::Color color, float alpha) {
        return {color.r, color.g, color.b, alpha};
    }

    void Update() override;
    // Steps every running animation by dt seconds (what Update does with the frame's delta).
    void Step(float dt);

private:
    enum class BarKind { None, Damage, Heal };
    struct BarSequence {
        BarKind kind = BarKind::None;
        float elapsed = 0, ratio = 0, from = 0;
        bool midDone = false;
    };
    struct Timer {
        bool running = false;
        float elapsed = 0, duration = 0;
        rt::Color tint;
        float nextStep = 0;
    };

    void StartBar(BarKind kind, float ratio);
    void StepBar(float dt);
    void CompleteBar();
    void BarMidStep();
    void BarEndStep();
    void StartArmorAnimation(ArmorHitAnimations kind);
    void StartBlink(rt::Color tint, float duration);
    void StepBlink(float dt);
    void ApplyTint(rt::Color color, rt::Color black);
    void RaisePlayerDamaged();

    float _healthRatio = -1, _armorRatio = 0;
    float _armorRegenRatioPerSecond = 0, _armorRefreshTime = 0;
    bool _hideWhenFull = false, _showHealthBar = false, _showArmorBar = false;
    bool _initialArmorEvent = false, _lastHealthChangeWasActive = false, _armorStoppedOnLoss = false;
    rt::Color _healthBarColor = rt::Color::White();
    BarSequence _bar;
    Timer _blink, _fade;
    struct {
        bool running = false;
        ArmorHitAnimations kind = ArmorHitAnimations::ArmorRefreshed;
        float elapsed = 0;
    } _armorAnim;
    int _playerDamagedCount = 0;
};

}  // namespace ProjectVantor::View
