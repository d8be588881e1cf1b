/*
 * Numbers script instances in creation order and passes their coroutines to CoroutineRunner and
 * their enabled changes and removal to PlayerLoop.
 */
#include "MonoBehaviour.h"

#include <atomic>

#include <fmt/format.h>

#include "CoroutineRunner.h"
#include "Log.h"
#include "PlayerLoop.h"

namespace rt {
namespace {

uint64_t NextSeq() {
    static uint64_t seq = 0;
    return ++seq;
}

}  // namespace

MonoBehaviour::MonoBehaviour() : seq_(NextSeq()) {}

// A copy takes a new number, since sharing the source's would leave two instances with the same
// one.
MonoBehaviour::MonoBehaviour(const MonoBehaviour& other) : Behaviour(other), seq_(NextSeq()) {}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return StartCoroutine(std::make_shared<Routine>(std::move(routine)));
}

Coroutine MonoBehaviour::StartCoroutine(std::shared_ptr<IEnumerator> routine) {
    GameObject* go = GetGameObject();
    // All three refusals log the same text and return an empty handle; without a game object the
    // message uses the component's own name.
    if (!go || !go->IsActiveInHierarchy() || IsBeingDestroyed()) {
        Log::Error(fmt::format("Coroutine couldn't be started because the game object '{}' is inactive!",
                               go ? go->GetName() : GetName()));
        return {};
    }
    return CoroutineRunner::Start(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(Coroutine handle) {
    CoroutineRunner::Stop(this, handle);
}

void MonoBehaviour::StopAllCoroutines() {
    CoroutineRunner::StopAll(this);
}

void MonoBehaviour::OnEnabledChanged() {
    PlayerLoop::Refresh(this);
}

void MonoBehaviour::OnBeforeDestroy() {
    GameObject* go = GetGameObject();
    if (go && !go->IsTearingDown() && !destroyCalled_) {
        // Destroyed alone: disable, then OnDestroy if it ever woke.
        MarkDestroying();
        PlayerLoop::Refresh(this);
        // Set before OnDestroy runs, so a nested call to this method cannot run it twice.
        destroyCalled_ = true;
        PlayerLoop::Forget(this);
        if (awoken_) {
            try {
                OnDestroy();
            } catch (const std::exception& e) {
                // Caught here so that the cleanup below still runs when OnDestroy throws.
                Log::Exception(e);
            }
        }
    }
    // Also covers the paths that skip the block above; after a lone destruction it is a second
    // call.
    PlayerLoop::Forget(this);
    Behaviour::OnBeforeDestroy();
}

}  // namespace rt
