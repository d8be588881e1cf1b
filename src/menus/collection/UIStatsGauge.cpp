/*
 * Drives one statistic gauge, either by writing its texts and bars at once or by playing a staged
 * animation. Both public setters hide the sparkle, refresh the icon and name if the info changed,
 * and hand the numbers to the shared values object. The animated path just stores its targets and
 * timings; the frame update then steps through the phases, which start tweens and wait on a common
 * timer. A gauge may pause itself after the blue pop, and it stays there until its owner releases
 * it.
 */
#include "menus/collection/UIStatsGauge.h"

#include <algorithm>

#include "GameObject.h"
#include "RectTransform.h"
#include "Time.h"
#include "TransformTweens.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"
#include "menus/collection/WidgetSetters.h"
#include "ui/UiTweens.h"

using Collection::SetAlpha;
using Collection::Write;

void UIStatsGauge::Start() {
    // The configured colours are kept because the animation paints both fills white and later has
    // to return to them.
    if (_fillBlue) _fillBlueColor = _fillBlue->GetColor();
    if (_fillGreen) _fillGreenColor = _fillGreen->GetColor();
}

void UIStatsGauge::Update() {
    if (_isAnimated && !_isPaused) Step(rt::Time::GetDeltaTime());
}

void UIStatsGauge::HideSparkle() {
    SetAlpha(_sparkleImageEffect.Get(), 0);
}

void UIStatsGauge::CheckIfInfoInitializationIsNeeded(const StatsGaugeInfo* info) {
    // Infos are compared by address, so a gauge reused for the same statistic does not set its
    // icon or localize its name again. The pointer is stored without ownership and has to stay
    // valid for as long as the gauge reports it.
    if (info != _statsGaugeInfo) InitializeInfo(info);
}

void UIStatsGauge::InitializeInfo(const StatsGaugeInfo* info) {
    _statsGaugeInfo = info;
    // A null info is remembered, but the icon and name shown before stay in place.
    if (!info) return;
    if (_statIcon) _statIcon->SetSprite(info->m_statImage.Get());
    if (LocalizeText* name = _localizeTextStatName.Get()) {
        name->m_data.key(info->m_statName_key);
        name->LocalizeUsingCurrentLanguage();
    }
}

void UIStatsGauge::SetGaugeInfoAndValues(int gaugeIndex, int32_t current, int32_t afterUpgrade, int32_t max,
                                         const StatsGaugeInfo* info) {
    // The animated setter takes no index and reuses this one for the sound of phase 2, so a gauge
    // is normally set instantly before it is animated.
    _gaugeIndex = gaugeIndex;
    HideSparkle();
    CheckIfInfoInitializationIsNeeded(info);
    SetValuesInstant(current, afterUpgrade, max);
}

void UIStatsGauge::SetGaugeInfoAndValuesAnimated(int32_t current, int32_t afterUpgrade, int32_t max,
                                                 const StatsGaugeInfo* info,
                                                 const UIStatsGaugeAnimInfos& timings) {
    HideSparkle();
    CheckIfInfoInitializationIsNeeded(info);
    SetValuesAnimated(current, afterUpgrade, max, timings);
}

void UIStatsGauge::PutOnTop() {
    // The last sibling is drawn over the others, so the chosen bar covers the other where they
    // overlap.
    rt::Image* top = _values.GreenOnTop() ? _fillGreen.Get() : _fillBlue.Get();
    if (top) top->GetTransform()->SetAsLastSibling();
}

void UIStatsGauge::SetValuesInstant(int32_t current, int32_t afterUpgrade, int32_t max) {
    // On false nothing is redrawn and the widgets keep what they show.
    if (!_values.SetInstant(current, afterUpgrade, max)) return;
    Write(_statValue, _values.ValueText());
    Write(_statNextUpgrade, _values.NextUpgradeText());
    // Without a maximum there is no fraction to draw: the texts are already written, the bars stay
    // as they were.
    if (max == 0) return;
    if (_fillBlueSlider) _fillBlueSlider->SetValue(_values.currentFraction);
    if (_fillGreen) _fillGreen->SetFillAmount(_values.afterUpgradeFraction);
    PutOnTop();
}

// Stores targets and restarts the phase machine at 0; apart from the bar order, nothing visible
// changes until Step runs. The old values must be copied to the previous fields before they are
// overwritten.
void UIStatsGauge::SetValuesAnimated(int32_t current, int32_t afterUpgrade, int32_t max,
                                     const UIStatsGaugeAnimInfos& timings) {
    _animationPhase = 0;
    _animationTimer = 0;
    _isAnimated = true;
    _isPaused = false;
    _values.previousCurrent = _values.current;
    _values.previousAfterUpgrade = _values.afterUpgrade;
    _values.current = current;
    _values.afterUpgrade = afterUpgrade;
    _values.max = max;
    _values.set = true;
    if (max == 0) return;
    _values.previousFraction = _values.currentFraction;
    _values.currentFraction = Collection::GaugeFraction(current, max);
    // The blue bar first goes to a point just short of its new value, then pushes up to it: a new
    // fraction of 0.5 gives 0.425, and 0.05 gives 0 instead of a negative position.
    _moveBackAmount = std::max(0.f, _values.currentFraction - 0.075f);
    // The green bar starts where the new current value is and grows to the value after the next upgrade.
    _previousAfterUpgradeFraction = _values.currentFraction;
    _values.afterUpgradeFraction = Collection::GaugeFraction(afterUpgrade, max);
    _animInfos = timings;
    PutOnTop();
}

// Advances the timer, then runs the phases from top to bottom without else, so a phase that ends
// lets the next one open in the same call. _phaseOpened makes a phase start its tweens once, while
// later calls just wait for the timer. The tweens are linked to the gauge's own object.
void UIStatsGauge::Step(float deltaTime) {
    if (!_isAnimated || _isPaused) return;
    _animationTimer += deltaTime;
    const UIStatsGaugeAnimInfos& a = _animInfos;
    rt::GameObject* self = GetGameObject();
    if (_animationPhase == 0) {
        // A negative timer serves as the delay: with 0.25 it starts at -0.25 and phase 1 opens
        // once it has climbed to 0. A delay of 0 opens phase 1 in this same call.
        _animationTimer = -a._delayBeforeBlueUpdate;
        _animationPhase = 1;
        if (_fillGreen) _fillGreen->SetColor(ColorWhite);
        // The gain is blanked now and comes back after the green bar has grown.
        Write(_statNextUpgrade, "");
        if (_statValue)
            if (auto* rect = dynamic_cast<rt::RectTransform*>(_statValue->GetTransform()))
                rt::DOPunchPosition(rect, {3.75f, 7.5f, 0}, a._statShakingDuration, 50, 1.25f).SetLink(self);
        _phaseOpened = false;
    }
    if (_animationPhase == 1 && _animationTimer >= 0) {
        if (!_phaseOpened) {
            _phaseOpened = true;
            if (_fillBlueSlider)
                rt::DOValue(_fillBlueSlider.Get(), _moveBackAmount, a._blueMoveBackUpdateDuration)
                    .SetLink(self);
        }
        if (_animationTimer < a._blueMoveBackUpdateDuration) return;
        _animationPhase = 2;
        _animationTimer = 0;
        _phaseOpened = false;
    }
    if (_animationPhase == 2) {
        if (!_phaseOpened) {
            _phaseOpened = true;
            if (_fillBlueSlider)
                rt::DOValue(_fillBlueSlider.Get(), _values.currentFraction, a._blueUpdateDuration)
                    .SetLink(self);
            if (_statIcon)
                rt::DOScale(_statIcon->GetTransform(), rt::Vector3(1.5f, 1.5f, 1), a._blueUpdateDuration)
                    .SetEase(rt::Ease::Flash, 2)
                    .SetLink(self);
            if (auto* sounds = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ISoundsManager>())
                sounds->OnUpgradeStatIconsPops(_gaugeIndex);
        }
        if (_animationTimer < a._blueUpdateDuration) return;
        // The green fill was white since phase 0; it gets its own colour back just before the blue
        // pop.
        if (_fillGreen) _fillGreen->SetColor(_fillGreenColor);
        _animationPhase = 3;
        _animationTimer = 0;
        _phaseOpened = false;
    }
    if (_animationPhase == 3) {
        if (!_phaseOpened) {
            _phaseOpened = true;
            if (_fillBlue) {
                // The blue bar flashes white and fades back to the colour kept in Start.
                _fillBlue->SetColor(ColorWhite);
                rt::DOColor(_fillBlue.Get(), _fillBlueColor, a._bluePopDuration).SetLink(self);
            }
            // The number changes together with the pop, not when the animation begins.
            Write(_statValue, _values.ValueText());
            if (_statName) {
                _statName->SetColor(ColorWhiteTransparent);
                rt::DOColor(_statName.Get(), ColorWhite, a._bluePopDuration).SetLink(self);
            }
            if (rt::Image* sparkle = _sparkleImageEffect.Get()) {
                SetAlpha(sparkle, 1);
                sparkle->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
                rt::DOScale(sparkle->GetTransform(), rt::Vector3(2, 2, 1), _sparkleScalingDuration)
                    .SetLink(self);
                // The fade starts halfway through the growth: at a duration of 0.5 the sparkle
                // grows until 0.5, and fades from 0.25 to 0.75.
                rt::DOFade(sparkle, 0, _sparkleScalingDuration)
                    .SetDelay(_sparkleScalingDuration / 2)
                    .SetLink(self);
            }
            if (_statIcon)
                rt::DOScale(_statIcon->GetTransform(), rt::Vector3(0.33f, 0.33f, 1), a._blueUpdateDuration)
                    .SetEase(rt::Ease::Flash, 2)
                    .SetLink(self);
        }
        // The name's colour is being tweened; copying it on each step makes the value fade in
        // along with it without a second tween.
        if (_statValue && _statName) _statValue->SetColor(_statName->GetColor());
        if (_animationTimer < a._bluePopDuration) return;
        // Timer and phase are set up before returning, so that after UnpauseAnimation the next
        // step continues with the green delay. Paused time does not count, because Step returns
        // before adding to the timer.
        _isPaused = a._pauseAfterBluePop;
        _animationTimer = -a._delayBeforeGreenUpdate;
        _animationPhase = 4;
        _phaseOpened = false;
        if (_isPaused) return;
    }
    if (_animationPhase == 4 && _animationTimer >= 0) {
        if (!_phaseOpened) {
            _phaseOpened = true;
            if (_fillGreen) {
                // The green bar is put back to the new current value first, so it visibly grows by
                // the gain alone.
                _fillGreen->SetFillAmount(_previousAfterUpgradeFraction);
                rt::DOFillAmount(_fillGreen.Get(), _values.afterUpgradeFraction, a._greenUpdateDuration)
                    .SetEase(rt::Ease::OutQuint)
                    .SetLink(self);
            }
        }
        if (_animationTimer < a._greenUpdateDuration) return;
        _animationPhase = 5;
        // With no gain the text stays blank, as phase 0 left it.
        if (_values.Difference() != 0) Write(_statNextUpgrade, _values.NextUpgradeText());
    }
    if (_animationPhase == 5) {
        // Clearing the flag stops Update from stepping; the phase returns to idle.
        _isAnimated = false;
        _animationPhase = -1;
    }
}
