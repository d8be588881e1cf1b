// Tween shortcuts for the renderers, materials and camera: thin wrappers over TweenManager::Main() whose
// tweens are linked to their target, so they stop when it is destroyed.
#pragma once

#include <string>

#include "rendering/Camera.h"
#include "rendering/Material.h"
#include "rendering/SpriteRenderer.h"
#include "tween/TweenManager.h"

namespace rt {

// The lambdas hold a plain pointer to the target, so SetLink is what keeps them from running after
// it is destroyed. The same holds for the other shortcuts here.
inline Tween DOColor(SpriteRenderer* target, Color to, float seconds) {
    return TweenManager::Main()
        .To<Color>([target] { return target->GetColor(); }, [target](Color c) { target->SetColor(c); }, to,
                   seconds)
        .SetLink(target);
}

// Passes the whole colour through the getter and setter, with a single float as the goal for its
// alpha.
inline Tween DOFade(SpriteRenderer* target, float alpha, float seconds) {
    return TweenManager::Main()
        .ToAlpha<Color>([target] { return target->GetColor(); }, [target](Color c) { target->SetColor(c); },
                        alpha, seconds)
        .SetLink(target);
}

// Changes the material itself, so everything drawn with it follows; pass a renderer's
// GetMaterial() to affect that renderer alone. The property name is captured by value because the
// tween outlives this call.
inline Tween DOColor(Material* target, Color to, float seconds, std::string property = "_Color") {
    return TweenManager::Main()
        .To<Color>([target, property] { return target->GetColor(property); },
                   [target, property](Color c) { target->SetColor(property, c); }, to, seconds)
        .SetLink(target);
}

// Here the property has no default and comes before the seconds, unlike in the material DOColor.
inline Tween DOFloat(Material* target, float to, std::string property, float seconds) {
    return TweenManager::Main()
        .To<float>([target, property] { return target->GetFloat(property); },
                   [target, property](float f) { target->SetFloat(property, f); }, to, seconds)
        .SetLink(target);
}

inline Tween DOOrthoSize(Camera* target, float to, float seconds) {
    return TweenManager::Main()
        .To<float>([target] { return target->GetOrthographicSize(); },
                   [target](float s) { target->SetOrthographicSize(s); }, to, seconds)
        .SetLink(target);
}

}  // namespace rt
