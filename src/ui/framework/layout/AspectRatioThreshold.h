// Components that adapt an element to the screen's aspect ratio (width / height in pixels) each time they
// are enabled: a scale, a row's spacing, or an object shown on one side of a threshold. The shared rule is
// AspectRatioThreshold::Progress: 1 at the threshold, 0 at the target ratio and beyond.
#pragma once

#include <cmath>

#include "GameObject.h"
#include "MonoBehaviour.h"

struct AspectRatioThreshold {
    enum class ThresholdType : int32_t { Over = 0, Under = 1 };

    static float AspectRatio();
    // 1 - |a - threshold| / |target - threshold|, clamped to 0..1. A target equal to the threshold is reached
    // at once (0) instead of dividing by zero.
    static float Progress(float aspect, float threshold, float target) {
        const float span = std::fabs(target - threshold);
        if (span == 0) return 0;
        float t = 1 - std::fabs(aspect - threshold) / span;
        return t < 0 ? 0 : (t > 1 ? 1 : t);
    }
    // Strictly beyond the threshold on the type's side.
    static bool Beyond(float aspect, float threshold, ThresholdType type) {
        return type == ThresholdType::Under ? aspect < threshold : aspect > threshold;
    }
};

class ScaleForAspectRatioThreshold : public rt::MonoBehaviour {
    RT_OBJECT(ScaleForAspectRatioThreshold, rt::MonoBehaviour, "ScaleForAspectRatioThreshold")
public:
    using ThresholdType = AspectRatioThreshold::ThresholdType;
    float _targetScale = 1;
    float _aspectRatioThreshold = 0;
    float _targetAspectRatio = 0;
    ThresholdType _thresholdType = ThresholdType::Over;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_targetScale", _targetScale);
        v("_aspectRatioThreshold", _aspectRatioThreshold);
        v("_targetAspectRatio", _targetAspectRatio);
        v("_thresholdType", _thresholdType);
    }

protected:
    void OnEnable() override;
};

class SpacingForAspectRatioThreshold : public rt::MonoBehaviour {
    RT_OBJECT(SpacingForAspectRatioThreshold, rt::MonoBehaviour, "SpacingForAspectRatioThreshold")
public:
    using ThresholdType = AspectRatioThreshold::ThresholdType;
    float _baseSpacing = 0;
    float _targetSpacing = 0;
    float _aspectRatioThreshold = 0;
    float _targetAspectRatio = 0;
    ThresholdType _thresholdType = ThresholdType::Over;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_baseSpacing", _baseSpacing);
        v("_targetSpacing", _targetSpacing);
        v("_aspectRatioThreshold", _aspectRatioThreshold);
        v("_targetAspectRatio", _targetAspectRatio);
        v("_thresholdType", _thresholdType);
    }

protected:
    void OnEnable() override;
};

class ActivateObjectForAspectRatioThreshold : public rt::MonoBehaviour {
    RT_OBJECT(ActivateObjectForAspectRatioThreshold, rt::MonoBehaviour, "ActivateObjectForAspectRatioThreshold")
public:
    using ThresholdType = AspectRatioThreshold::ThresholdType;
    rt::Ref<rt::GameObject> _objectToActivate;
    float _aspectRatioThreshold = 0;
    ThresholdType _thresholdType = ThresholdType::Over;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_objectToActivate", _objectToActivate);
        v("_aspectRatioThreshold", _aspectRatioThreshold);
        v("_thresholdType", _thresholdType);
    }

protected:
    void OnEnable() override;
};
