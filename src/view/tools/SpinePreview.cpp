/*
 * Looks up each component on the first read and keeps it, so a reference filled in by Reflect is
 * used as is, and a lookup that found nothing is tried again.
 */
#include "view/tools/SpinePreview.h"

#include "GameObject.h"
#include "audio/AudioEngine.h"

namespace ProjectVantor::View {

rt::SkeletonAnimation* SpinePreview::Animation() {
    if (!_animation) _animation = GetComponent<rt::SkeletonAnimation>();
    return _animation.Get();
}

rt::Renderer* SpinePreview::Renderer() {
    if (!_renderer) _renderer = GetComponent<rt::Renderer>();
    return _renderer.Get();
}

void SpinePreview::OnEnable() {
    rt::AudioEngine::PostEvent(kEnableSound, GetGameObject());
}

}  // namespace ProjectVantor::View
