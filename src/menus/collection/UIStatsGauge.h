// UIStatsGauge: one statistic of a card or hero in a details panel: icon, name, value, the gain of the next
// upgrade, a blue bar for the current value and a green one for the value after the upgrade (both fractions
// of the value at the top level). Values are set at once or through a staged animation (a phase machine
// stepped by the frame time, phase -1 idle) that its owner may hold after the blue pop and release.
#pragma once

#include "MonoBehaviour.h"
#include "gamedata/UIEditableDataManager.h"
#include "content/localization/LocalizeText.h"
#include "menus/collection/GaugeRules.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

struct UIStatsGaugeAnimInfos {
    float _blueMoveBackUpdateDuration = 0.125f, _blueUpdateDuration = 0.125f, _bluePopDuration = 0.5f,
          _greenUpdateDuration = 0.33f, _delayBeforeBlueUpdate = 0, _delayBeforeGreenUpdate = 0,
          _statShakingDuration = 0.2f;
    bool _pauseAfterBluePop = false;

    UIStatsGaugeAnimInfos() = default;
    UIStatsGaugeAnimInfos(float blueMoveBack, float blueUpdate, float bluePop, float greenUpdate,
                          float delayBlue, float delayGreen, float shaking, bool pauseAfterBluePop)
        : _blueMoveBackUpdateDuration(blueMoveBack),
          _blueUpdateDuration(blueUpdate),
          _bluePopDuration(bluePop),
          _greenUpdateDuration(greenUpdate),
          _delayBeforeBlueUpdate(delayBlue),
          _delayBeforeGreenUpdate(delayGreen),
          _statShakingDuration(shaking),
          _pauseAfterBluePop(pauseAfterBluePop) {}
};

class UIStatsGauge : public rt::MonoBehaviour {
    RT_OBJECT(UIStatsGauge, rt::MonoBehaviour, "UIStatsGauge")
public:
    static constexpr rt::Color ColorWhite{1, 1, 1, 1};
    static constexpr rt::Color ColorWhiteTransparent{1, 1, 1, 0};

    rt::Ref<LocalizeText> _localizeTextStatName;
    rt::Ref<rt::Text> _statName, _statValue, _statNextUpgrade;
    rt::Ref<rt::Image> _statIcon, _fillBlue, _fillGreen, _sparkleImageEffect;
    rt::Ref<rt::Slider> _fillBlueSlider;
    float _sparkleScalingDuration = 0.5f;

    void SetGaugeInfoAndValues(int gaugeIndex, int32_t current, int32_t afterUpgrade, int32_t max,
                               const StatsGaugeInfo* info);
    void SetGaugeInfoAndValuesAnimated(int32_t current, int32_t afterUpgrade, int32_t max,
                                       const StatsGaugeInfo* info, const UIStatsGaugeAnimInfos& timings);
    void UnpauseAnimation() { _isPaused = false; }
    void CheckIfInfoInitializationIsNeeded(const StatsGaugeInfo* info);
    void InitializeInfo(const StatsGaugeInfo* info);
    void CancelAnimation() {}
    void ResetAnimation() {}
    void SetValuesInstant(int32_t current, int32_t afterUpgrade, int32_t max);
    void SetValuesAnimated(int32_t current, int32_t afterUpgrade, int32_t max,
                           const UIStatsGaugeAnimInfos& timings);

    bool IsAnimated() const { return _isAnimated; }
    bool IsPaused() const { return _isPaused; }
    int AnimationPhase() const { return _animationPhase; }
    const Collection::StatsGaugeValues& Values() const { return _values; }
    const StatsGaugeInfo* Info() const { return _statsGaugeInfo; }
    // One frame of the animation.
    void Step(float deltaTime);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_localizeTextStatName", _localizeTextStatName);
        v("_statName", _statName);
        v("_statValue", _statValue);
        v("_statNextUpgrade", _statNextUpgrade);
        v("_statIcon", _statIcon);
        v("_fillBlueSlider", _fillBlueSlider);
        v("_fillBlue", _fillBlue);
        v("_fillGreen", _fillGreen);
        v("_sparkleImageEffect", _sparkleImageEffect);
        v("_sparkleScalingDuration", _sparkleScalingDuration);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void HideSparkle();
    void PutOnTop();

    const StatsGaugeInfo* _statsGaugeInfo = nullptr;
    int _gaugeIndex = 0;
    Collection::StatsGaugeValues _values;
    float _moveBackAmount = 0, _previousAfterUpgradeFraction = 0;
    bool _phaseOpened = false;  // the current phase's opening actions ran
    bool _isAnimated = false, _isPaused = false;
    float _animationTimer = 0;
    int _animationPhase = -1;
    UIStatsGaugeAnimInfos _animInfos;
    rt::Color _fillBlueColor{1, 1, 1, 1}, _fillGreenColor{1, 1, 1, 1};
};
