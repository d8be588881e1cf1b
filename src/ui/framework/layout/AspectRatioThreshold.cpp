/*
 * Applies the screen's aspect ratio to an element when its component is enabled. A screen resized
 * later has no effect until the next enable.
 */
#include "AspectRatioThreshold.h"

#include "rendering/Screen.h"
#include "ui/HorizontalLayoutGroup.h"

float AspectRatioThreshold::AspectRatio() {
    const int h = rt::Screen::GetHeight();
    // A screen height of 0 gives a ratio of 0 instead of a division by zero.
    return h > 0 ? static_cast<float>(rt::Screen::GetWidth()) / static_cast<float>(h) : 0.0f;
}

void ScaleForAspectRatioThreshold::OnEnable() {
    const float a = AspectRatioThreshold::AspectRatio();
    float s = 1;
    // Blends from 1 at the threshold to _targetScale at the target ratio: with threshold 2, target
    // ratio 2.5 and _targetScale 0.8, a ratio of 2.25 has progress 0.5 and scale 0.9.
    if (AspectRatioThreshold::Beyond(a, _aspectRatioThreshold, _thresholdType))
        s = _targetScale + (1 - _targetScale) * AspectRatioThreshold::Progress(a, _aspectRatioThreshold, _targetAspectRatio);
    GetTransform()->SetLocalScale(rt::Vector3(s, s, 1));
}

void SpacingForAspectRatioThreshold::OnEnable() {
    auto* row = GetGameObject()->GetComponent<rt::HorizontalLayoutGroup>();
    if (!row) return;
    const float a = AspectRatioThreshold::AspectRatio();
    float spacing = _baseSpacing;
    if (AspectRatioThreshold::Beyond(a, _aspectRatioThreshold, _thresholdType))
        spacing = _targetSpacing + (_baseSpacing - _targetSpacing) *
                                       AspectRatioThreshold::Progress(a, _aspectRatioThreshold, _targetAspectRatio);
    row->SetSpacing(spacing);
}

void ActivateObjectForAspectRatioThreshold::OnEnable() {
    auto* target = _objectToActivate.Get();
    if (!target) return;
    const float a = AspectRatioThreshold::AspectRatio();
    // Unlike Beyond, both comparisons include the threshold itself.
    const bool on = _thresholdType == ThresholdType::Under ? a <= _aspectRatioThreshold : a >= _aspectRatioThreshold;
    target->SetActive(on);
}
