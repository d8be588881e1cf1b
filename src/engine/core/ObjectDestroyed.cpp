#include "ObjectDestroyed.h"

#include "GameObject.h"
#include "Time.h"
#include "WaitForSeconds.h"

void ObjectDestroyed::Start() {
    StartCoroutine(BlinkAndDestroy(GetComponentInChildren<rt::SpriteRenderer>()));
}

rt::Routine ObjectDestroyed::BlinkAndDestroy(rt::Ref<rt::SpriteRenderer> renderer) {
    // The routine belongs to this component: the engine stops it when the component goes, so `this` is live
    // at every step.
    auto paint = [&renderer](rt::Color color) {
        if (auto* r = renderer.Get()) r->SetColor(color);
    };
    paint(rt::Color::Red());
    const float start = rt::Time::GetTime();
    for (int i = 0; i < kBlinkCount; ++i) {
        paint(rt::Color::Clear());
        co_yield CobbalEngine::Core::WaitForSeconds(kBlinkTime);
        paint(rt::Color(1, 0, 0, 1 - (rt::Time::GetTime() - start) / _timeToFade));
        co_yield CobbalEngine::Core::WaitForSeconds(_timeToFade / kBlinkCount);
    }
    rt::Destroy(GetGameObject());
}
