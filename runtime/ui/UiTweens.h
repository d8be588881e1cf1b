// Tween shortcuts for the UI types: thin wrappers over TweenManager::Main() whose tweens are linked to their
// target, so they stop when it is destroyed. Graphic colours tween the graphic's own colour (not the
// controls' cross-fade).
#pragma once

#include "RectTransform.h"
#include "tween/TweenManager.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"

namespace rt {

inline Tween DOFade(CanvasGroup* target, float alpha, float seconds) {
    return TweenManager::Main()
        .To<float>([target] { return target->GetAlpha(); }, [target](float a) { target->SetAlpha(a); }, alpha,
                   seconds)
        .SetLink(target);
}

inline Tween DOFade(Graphic* target, float alpha, float seconds) {
    return TweenManager::Main()
        .ToAlpha<Color>([target] { return target->GetColor(); }, [target](Color c) { target->SetColor(c); },
                        alpha, seconds)
        .SetLink(target);
}

inline Tween DOColor(Graphic* target, Color to, float seconds) {
    return TweenManager::Main()
        .To<Color>([target] { return target->GetColor(); }, [target](Color c) { target->SetColor(c); }, to,
                   seconds)
        .SetLink(target);
}

inline Tween DOFillAmount(Image* target, float to, float seconds) {
    return TweenManager::Main()
        .To<float>([target] { return target->GetFillAmount(); },
                   [target](float f) { target->SetFillAmount(f); }, to, seconds)
        .SetLink(target);
}

inline Tween DOSizeDelta(RectTransform* target, Vector2 to, float seconds) {
    return TweenManager::Main()
        .To<Vector2>([target] { return target->GetSizeDelta(); },
                     [target](Vector2 v) { target->SetSizeDelta(v); }, to, seconds)
        .SetLink(target);
}

inline Tween DOAnchorPos(RectTransform* target, Vector2 to, float seconds) {
    return TweenManager::Main()
        .To<Vector2>([target] { return target->GetAnchoredPosition(); },
                     [target](Vector2 v) { target->SetAnchoredPosition(v); }, to, seconds)
        .SetLink(target);
}

inline Tween DOValue(Slider* target, float to, float seconds) {
    return TweenManager::Main()
        .To<float>([target] { return target->GetValue(); }, [target](float v) { target->SetValue(v); }, to,
                   seconds)
        .SetLink(target);
}

inline Tween DOVerticalNormalizedPos(ScrollRect* target, float to, float seconds) {
    return TweenManager::Main()
        .To<float>([target] { return target->GetVerticalNormalizedPosition(); },
                   [target](float v) { target->SetVerticalNormalizedPosition(v); }, to, seconds)
        .SetLink(target);
}

}  // namespace rt
