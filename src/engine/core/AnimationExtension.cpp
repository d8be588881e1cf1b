#include "AnimationExtension.h"

#include "CoroutineManager.h"
#include "WaitForAnimation.h"

namespace {

// The player is taken as a weak reference when the routine is made: its body first runs a frame later, when
// a raw pointer may already dangle.
rt::Routine CompleteAfter(rt::Ref<rt::Animation> self, std::function<void()> onComplete) {
    co_yield CobbalEngine::Core::WaitForAnimation(self.Get());
    if (onComplete) onComplete();
}

}  // namespace

void AnimationExtension::OnComplete(rt::Animation* self, std::function<void()> onComplete) {
    CobbalEngine::Core::CoroutineManager::StartCoroutine(CompleteAfter(self, std::move(onComplete)));
}
