/*
 * Turns health and armour ratios into bar fills, overlays, tints and fades. Init clears the
 * timelines of the last life and sets the bars up; after that SetHealthRatio and SetArmorRatio
 * compare a new ratio with the stored one, pick an effect and start its timeline. Update hands the
 * frame's delta to Step, which advances strip, blink, death fade and armour overlay and then
 * regenerates armour by calling SetArmorRatio itself. InitArmor has to come after Init, because
 * Init zeroes the regeneration values. Both setters store the new ratio at their end, so what runs
 * before that still sees the old one.
 */
#include "view/actors/Health.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Log.h"
#include "Time.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/IGameplayEventManager.h"
#include "match/controller/RunningMatch.h"
#include "rendering/MaterialPropertyBlock.h"
#include "skeleton/SkeletonAnimator.h"
#include "view/actors/AnimationController.h"

namespace ProjectVantor::View {

namespace {

constexpr float kStripTime = 0.3f, kDamageStripFade = 0.4f, kDamagePrevFade = 0.8f, kHealStripFade = 0.2f,
                kHealPrevColour = 0.8f;

// Slow start, fast finish: t = 0.5 gives about 0.13, t = 1 gives 1. The max keeps a t slightly
// above 1 from taking the root of a negative number.
float InCirc(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
rt::Color Lerp(rt::Color a, rt::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
void SetAlpha(rt::Image* image, float alpha) {
    if (image) image->SetColor(Health::GetColorAtAlpha(image->GetColor(), alpha));
}

}  // namespace

float ArmorAnimationDuration(ArmorHitAnimations kind) {
    return kind == ArmorHitAnimations::ArmorRefreshed ? 1.5f : 1.0f;
}

// Depends on nothing but its arguments, so a restart just sets elapsed back to 0. A refresh climbs
// to alpha 0.7 during the first second and holds it for the remaining half; the two hit kinds
// flicker, switching between a strong and a weak alpha every 0.1 s.
rt::Color ArmorOverlayColor(ArmorHitAnimations kind, float elapsed, rt::Color armorColor) {
    if (elapsed >= ArmorAnimationDuration(kind) || elapsed < 0) return Health::GetColorAtAlpha(armorColor, 0);
    switch (kind) {
        case ArmorHitAnimations::ArmorRefreshed:
            return Health::GetColorAtAlpha(armorColor, elapsed < 1.0f ? elapsed * 0.7f : 0.7f);
        case ArmorHitAnimations::DamagesDealtToPlayer:
            return Health::GetColorAtAlpha(rt::Color(1, 0, 0, 1),
                                           std::fmod(elapsed, 0.2f) < 0.1f ? 0.7f : 0.3f);
        case ArmorHitAnimations::ArmorAbsorbedDamages:
            return Health::GetColorAtAlpha(armorColor, std::fmod(elapsed, 0.2f) < 0.1f ? 0.6f : 0.3f);
    }
    return Health::GetColorAtAlpha(armorColor, 0);
}

float DeathFadeAlpha(float fadeDuration, float elapsed) {
    if (!(fadeDuration > 0)) return 0;
    // The fade moves in steps of 0.1 s, not smoothly: with a duration of 0.5 and elapsed 0.25 two
    // steps have passed, so alpha is 0.3 / 0.5 = 0.6. The small addend stops a summed elapsed that
    // lands just below a step from counting one step too few.
    const int steps = static_cast<int>(std::floor(elapsed / 0.1f + 1e-4f));
    const float t = fadeDuration - 0.1f * static_cast<float>(steps);
    return t <= 0 ? 0.0f : t / fadeDuration;
}

void Health::Init(bool showHealthBar, bool showArmorBar, rt::Vector2 offset, rt::Color playerColor,
                  bool hideWhenFull, int level) {
    // A reused view starts from nothing of its last life.
    _bar = {};
    _blink = {};
    _fade = {};
    _armorAnim = {};
    _armorRatio = 0;
    _armorRegenRatioPerSecond = 0;
    _armorRefreshTime = 0;
    _lastHealthChangeWasActive = false;
    _armorStoppedOnLoss = false;
    _playerDamagedCount = 0;
    for (rt::Image* image :
         {_healthBarForegroundSpritePrevValue.Get(), _healthBarForegroundSpriteEffect.Get()})
        if (image) image->SetFillAmount(0);
    SetShowHealthBar(showHealthBar);
    // A view without the armour sprite asks for no armour bar here, which keeps SetShowArmorBar
    // from logging an error for it.
    SetShowArmorBar(showArmorBar && _armorHealthBarForegroundSprite);
    if (auto* root = _healthObject.Get()) root->GetTransform()->SetLocalPosition({offset.x, offset.y, 0});
    _hideWhenFull = hideWhenFull;
    // -1 lies below any real ratio, so the call that follows cannot count as a loss: no strip, no
    // blink and no damaged event. _showHealthBar and _hideWhenFull must already be set, since that
    // call reads both.
    _healthRatio = -1;
    SetHealthRatio(1, false, nullptr);
    if (showHealthBar) {
        SetHealthBarColor(playerColor);
        if (_levelText) _levelText->SetText(std::to_string(level));
    }
    if (!_showArmorBar) {
        if (_armorBarParent) _armorBarParent->SetActive(false);
    } else {
        if (_armorBarParent) _armorBarParent->SetActive(true);
        // Neither sprite is checked here because _showArmorBar is true only if SetShowArmorBar
        // found both.
        _armorHealthBarForegroundSprite->SetColor(m_armorColor);
        _armorRefreshBarForegroundSprite->SetColor(m_armorColor);
        if (auto* overlay = _armorHitForegroundSprite.Get()) {
            overlay->SetColor(GetColorAtAlpha(m_armorColor, 0));
            overlay->GetGameObject()->SetActive(true);
        }
    }
    if (_objectiveType) _objectiveType->GetGameObject()->SetActive(false);
    // The next SetArmorRatio is taken as the starting value: it is stored without overlay,
    // particles or damaged event.
    _initialArmorEvent = false;
}

void Health::SetShowHealthBar(bool show) {
    _showHealthBar = show;
    if (_healthObject) _healthObject->SetActive(show);
}

void Health::SetShowArmorBar(bool show) {
    if (show && (!_armorHealthBarForegroundSprite || !_armorRefreshBarForegroundSprite)) {
        rt::Log::Error("Unable to display the armor bar");
        show = false;
    }
    _showArmorBar = show;
    if (auto* fg = _armorHealthBarForegroundSprite.Get()) fg->GetGameObject()->SetActive(show);
}

void Health::SetHealthBarColor(rt::Color color) {
    _healthBarColor = color;
    if (_healthBarForegroundSprite) _healthBarForegroundSprite->SetColor(color);
    if (_healthBarBackgroundSprite) _healthBarBackgroundSprite->SetColor(color);
}

void Health::SetObjectiveIcon(rt::Sprite* icon) {
    if (!_objectiveType) return;
    _objectiveType->SetSprite(icon);
    _objectiveType->GetGameObject()->SetActive(true);
}

// The armour bar's parent serves as the mark of a hero bar; without it a loss raises nothing. The
// count rises even when no event manager is there to receive the event.
void Health::RaisePlayerDamaged() {
    if (!_armorBarParent) return;
    ++_playerDamagedCount;
    if (auto* events = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>())
        events->FireEvent(CobbalEngine::Core::GameplayEvent::PlayerDamaged, {});
}

void Health::SetHealthRatio(float ratio, bool active, const Messages::HealthEvent* healthEvent) {
    // A repeated zero must not wipe the flag: if an active change took health to 0 and an inactive
    // 0 follows, the flag stays true.
    if (!(ratio == 0 && _healthRatio == 0 && _lastHealthChangeWasActive)) _lastHealthChangeWasActive = active;
    const float previous = _healthRatio;
    const bool effects = _healthBarForegroundSpritePrevValue && _healthBarForegroundSpriteEffect;
    const bool regen =
        healthEvent && healthEvent->AnimationType() == Messages::DamageAnimationType::HealthRegen;
    if (ratio == 1 && _hideWhenFull) {
        if (_healthObject) _healthObject->SetActive(false);
    } else if (_showHealthBar) {
        if (_healthObject) _healthObject->SetActive(true);
        if (effects && ratio < previous) {
            // _healthRatio still holds the old value here, so finishing the running animation puts
            // the foreground at that value, and the strip set up next starts from there. For 0.8
            // to 0.5 the previous-value strip shows 0.8 while the effect strip grows to 1 - 0.5 =
            // 0.5.
            CompleteBar();
            _healthBarForegroundSpriteEffect->SetFillOrigin(1);
            _healthBarForegroundSpritePrevValue->SetFillAmount(
                _healthBarForegroundSprite ? _healthBarForegroundSprite->GetFillAmount() : previous);
            _healthBarForegroundSpritePrevValue->SetColor(_healthBarColor);
            _healthBarForegroundSpriteEffect->SetFillAmount(0);
            _healthBarForegroundSpriteEffect->SetColor(rt::Color::White());
            StartBar(BarKind::Damage, ratio);
            RaisePlayerDamaged();
        } else if (effects && regen && ratio >= previous) {
            CompleteBar();
            _healthBarForegroundSpritePrevValue->SetColor(rt::Color::White());
            _healthBarForegroundSpritePrevValue->SetFillAmount(0);
            _healthBarForegroundSpriteEffect->SetFillAmount(0);
            _healthBarForegroundSpriteEffect->SetFillOrigin(0);
            _healthBarForegroundSpriteEffect->SetColor(rt::Color::White());
            StartBar(BarKind::Heal, ratio);
        } else if (_bar.kind == BarKind::None && _healthBarForegroundSprite) {
            _healthBarForegroundSprite->SetFillAmount(ratio);
        }
    }
    if (healthEvent && _animator && _animationController)
        _animationController->HealtEvent(*healthEvent, previous);
    // A loss down to 0 does not flash, nor does one that is not active.
    if (ratio < previous && active && ratio > 0) StartBlink(rt::Color::White(), 0.1f);
    if (regen) StartBlink(rt::Color(0, 1, 0, 1), 0.25f);
    _healthRatio = ratio;
}

// Also called by Step for each frame of regeneration, with a null event. Such a call rises from a
// value above 0, so it starts no animation and only redraws the fill; the refreshed overlay needs
// a rise from exactly 0.
void Health::SetArmorRatio(float ratio, bool absorbedAll, const Messages::HealthEvent* healthEvent) {
    if (_healthObject) _healthObject->SetActive(true);
    const float previous = _armorRatio;
    if (_showArmorBar && _initialArmorEvent) {
        if (ratio < previous) {
            // Armour just ran out: the refresh bar starts empty and Step fills it over
            // _armorRefreshTime.
            if (ratio == 0 && _armorRefreshBarForegroundSprite)
                _armorRefreshBarForegroundSprite->SetFillAmount(0);
            StartArmorAnimation(absorbedAll ? ArmorHitAnimations::ArmorAbsorbedDamages
                                            : ArmorHitAnimations::DamagesDealtToPlayer);
            RaisePlayerDamaged();
            // Picked by what is left after the hit: 0.6 plays the full effect, 0.5 the damaged one
            // and 0 the depleted one.
            rt::ParticleSystem* effect = ratio > 0.5f ? _armorFull.Get()
                                         : ratio > 0  ? _armorDamaged.Get()
                                                      : _armorDepleted.Get();
            if (effect) {
                effect->Stop(true);
                effect->Play(true);
            }
        } else if (ratio > previous && previous == 0) {
            StartArmorAnimation(ArmorHitAnimations::ArmorRefreshed);
        }
        _armorHealthBarForegroundSprite->SetFillAmount(ratio);
    }
    if (healthEvent) {
        if (_animator && _animationController) _animationController->HealtEvent(*healthEvent, previous);
        if (healthEvent->AnimationType() == Messages::DamageAnimationType::ArmorRegen)
            StartBlink(rt::Color(0, 0, 1, 1), 0.1f);
    }
    _armorRatio = ratio;
    _initialArmorEvent = true;
}

// The rate is a share of the whole bar per second: at 0.1, armour climbs from 0.5 to 1 in 5 s. A
// refreshTime of 0 turns off the refill of the refresh bar in Step.
void Health::InitArmor(float regenRatioPerSecond, float refreshTime) {
    for (rt::Image* image :
         {_armorHealthBarForegroundSpritePrevValue.Get(), _armorHealthBarForegroundSpriteEffect.Get()})
        if (image) image->SetFillAmount(0);
    _armorRegenRatioPerSecond = regenRatioPerSecond;
    _armorRefreshTime = refreshTime;
}

void Health::StartBar(BarKind kind, float ratio) {
    _bar = {};
    _bar.kind = kind;
    _bar.ratio = ratio;
}

// Runs once per animation, when the strip has reached full length. For damage the foreground drops
// to the new ratio now, hidden until then by the previous-value strip, which turns white and later
// fades. StepBar has already checked the strip used here without a test.
void Health::BarMidStep() {
    _bar.midDone = true;
    if (_bar.kind == BarKind::Damage) {
        if (_healthBarForegroundSprite) _healthBarForegroundSprite->SetFillAmount(_bar.ratio);
        _healthBarForegroundSpritePrevValue->SetColor(rt::Color::White());
    } else {
        _healthBarForegroundSpritePrevValue->SetFillAmount(_bar.ratio);
    }
}

void Health::BarEndStep() {
    // Copied out because the reset wipes them. The fill then takes _healthRatio rather than the
    // animation's own ratio, so changes that arrived during the animation are not lost.
    const BarKind kind = _bar.kind;
    const float ratio = _bar.ratio;
    _bar = {};
    if (_healthBarForegroundSprite) _healthBarForegroundSprite->SetFillAmount(_healthRatio);
    if (kind == BarKind::Damage) {
        if (_healthObject) _healthObject->SetActive(ratio > 0);
    } else if (ratio == 1 && _hideWhenFull && _healthObject) {
        _healthObject->SetActive(false);
    }
}

// Works from total elapsed time, so one large dt runs through all phases in a single call: strip
// growth, mid step, fade of the effect strip, then the previous-value strip fading out (damage) or
// turning from white to the bar colour (heal).
void Health::StepBar(float dt) {
    if (_bar.kind == BarKind::None) return;
    _bar.elapsed += dt;
    const float t = _bar.elapsed;
    const bool damage = _bar.kind == BarKind::Damage;
    rt::Image* effect = _healthBarForegroundSpriteEffect.Get();
    rt::Image* prev = _healthBarForegroundSpritePrevValue.Get();
    if (!effect || !prev) {
        _bar = {};
        return;
    }
    // Damage covers the part that is now empty, a heal the part that is filled: at ratio 0.3 the
    // targets are 0.7 and 0.3.
    const float stripTarget = damage ? 1 - _bar.ratio : _bar.ratio;
    effect->SetFillAmount(stripTarget * InCirc(Clamp01(t / kStripTime)));
    if (t < kStripTime) return;
    if (!_bar.midDone) BarMidStep();
    const float fade = damage ? kDamageStripFade : kHealStripFade;
    SetAlpha(effect, 1 - Clamp01((t - kStripTime) / fade));
    const float lastStart = kStripTime + fade, lastLength = damage ? kDamagePrevFade : kHealPrevColour;
    const float k = InCirc(Clamp01((t - lastStart) / lastLength));
    if (t >= lastStart) {
        if (damage)
            SetAlpha(prev, 1 - k);
        else
            prev->SetColor(Lerp(rt::Color::White(), _healthBarColor, k));
    }
    if (t >= lastStart + lastLength) BarEndStep();
}

void Health::CompleteBar() {
    if (_bar.kind == BarKind::None) return;
    // Longer than either timeline, so both the mid step and the end step are sure to run.
    StepBar(10.0f);
}

void Health::StartArmorAnimation(ArmorHitAnimations kind) {
    _armorAnim.running = true;
    _armorAnim.kind = kind;
    _armorAnim.elapsed = 0;
    if (auto* overlay = _armorHitForegroundSprite.Get())
        overlay->SetColor(ArmorOverlayColor(kind, 0, m_armorColor));
}

void Health::ApplyTint(rt::Color color, rt::Color black) {
    rt::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    rt::MaterialPropertyBlock block;
    block.SetColor("_Color", color);
    block.SetColor("_Black", black);
    renderer->SetPropertyBlock(block);
}

// Replaces a running blink. At full strength both colours equal the tint, so the actor starts as a
// flat silhouette; StepBlink leads back to white and black, the neutral pair.
void Health::StartBlink(rt::Color tint, float duration) {
    if (!_animator || !_renderer) return;
    _blink = {};
    _blink.running = true;
    _blink.duration = duration;
    _blink.tint = tint;
    ApplyTint(Lerp(rt::Color::White(), tint, 1), Lerp(rt::Color::Black(), tint, 1));
}

void Health::StepBlink(float dt) {
    if (!_blink.running) return;
    _blink.elapsed += dt;
    // Strength falls in steps of 0.05 s: a 0.25 s blink shows 1, 0.8, 0.6, 0.4, 0.2 and then ends.
    const float remaining = _blink.duration - 0.05f * std::floor(_blink.elapsed / 0.05f + 1e-4f);
    if (remaining > 0) {
        const float k = _blink.duration > 0 ? remaining / _blink.duration : 0;
        ApplyTint(Lerp(rt::Color::White(), _blink.tint, k), Lerp(rt::Color::Black(), _blink.tint, k));
        return;
    }
    ApplyTint(rt::Color::White(), rt::Color::Black());
    if (_animationController)
        if (rt::Skeleton* skeleton = _animationController->GetSkeletonModel())
            skeleton->color = rt::Color::White();
    _blink.running = false;
}

void Health::Death() {
    if (!_animator) return;
    _fade = {};
    _fade.running = true;
    _fade.duration = m_fadeDuration;
}

void Health::Update() {
    Step(rt::Time::GetDeltaTime());
}

void Health::Step(float dt) {
    StepBar(dt);
    // Runs before the death fade because the end of a blink sets the skeleton to opaque white; the
    // fade then overwrites that in the same step.
    StepBlink(dt);
    if (_fade.running) {
        _fade.elapsed += dt;
        const float alpha = DeathFadeAlpha(_fade.duration, _fade.elapsed);
        if (_animationController)
            if (rt::Skeleton* skeleton = _animationController->GetSkeletonModel())
                skeleton->color = {1, 0, 0, alpha};
        if (alpha <= 0) _fade.running = false;
    }
    if (_armorAnim.running) {
        _armorAnim.elapsed += dt;
        if (auto* overlay = _armorHitForegroundSprite.Get())
            overlay->SetColor(ArmorOverlayColor(_armorAnim.kind, _armorAnim.elapsed, m_armorColor));
        if (_armorAnim.elapsed >= ArmorAnimationDuration(_armorAnim.kind)) _armorAnim.running = false;
    }
    const std::optional<Match::MatchClock> match = Match::RunningMatch::Clock();
    // With the connection lost the running armour overlay is cleared, once until the next Init,
    // and the return holds back local regeneration. Strip, blink and fade have already been
    // stepped and carry on.
    if (match && match->connectionLost) {
        if (!_armorStoppedOnLoss && _armorAnim.running) {
            _armorAnim.running = false;
            if (auto* overlay = _armorHitForegroundSprite.Get())
                overlay->SetColor(GetColorAtAlpha(overlay->GetColor(), 0));
        }
        _armorStoppedOnLoss = true;
        return;
    }
    // Only regeneration and refill follow the match's time scale; the animations above use the
    // plain delta. Without a match the scale is 1.
    const float scaled = dt * (match ? match->timeScale : 1.0f);
    // The clamp ends this by itself: at 1 the condition fails. With dt 0.02 and a rate of 0.1, 0.5
    // becomes 0.502.
    if (_armorRatio > 0 && _armorRatio < 1) {
        SetArmorRatio(Clamp01(_armorRatio + _armorRegenRatioPerSecond * scaled), false, nullptr);
    } else if (_armorRatio == 0 && _armorRefreshTime > 0 && _armorRefreshBarForegroundSprite) {
        _armorRefreshBarForegroundSprite->SetFillAmount(
            Clamp01(_armorRefreshBarForegroundSprite->GetFillAmount() + scaled / _armorRefreshTime));
    }
}

}  // namespace ProjectVantor::View
