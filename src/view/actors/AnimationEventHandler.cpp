/*
 * Routes animation events on one object to sound, a click event and the local hero's walk.
 * BindEventHandler gathers the subscriptions: skeleton events pass through HandleEvent, while the
 * animator's clip event calls moonwalk_start directly.
 */
#include "view/actors/AnimationEventHandler.h"

#include "GameObject.h"
#include "animation/Animator.h"
#include "audio/AudioEngine.h"
#include "match/controller/RunningMatch.h"
#include "skeleton/SkeletonAnimator.h"
#include "skeleton/SkeletonGraphic.h"
#include "view/actors/ActorView.h"
#include "view/actors/PlayerController.h"

namespace ProjectVantor::View {

void AnimationEventHandler::BindEventHandler() {
    // Emptied first, so a repeated call leaves one set of handles in the list instead of two.
    _subscriptions.clear();
    const auto bind = [this](rt::SkeletonInstance* skeleton) {
        rt::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
        // An object may lack either kind of skeleton, or have one without an animation state; that
        // source is then skipped and the others still bind.
        if (!state) return;
        _subscriptions.push_back(state->onEvent.Subscribe(
            [this](rt::TrackEntry&, const rt::SkeletonEvent& event) { HandleEvent(event); }));
    };
    bind(GetComponent<rt::SkeletonAnimator>());
    bind(GetComponent<rt::SkeletonGraphic>());
    if (auto* animator = GetComponent<rt::Animator>())
        _subscriptions.push_back(animator->AddEventReceiver(
            "moonwalk_start", [this](const rt::AnimationEvent&) { moonwalk_start(); }));
}

void AnimationEventHandler::HandleEvent(const rt::SkeletonEvent& event) {
    const std::string& name = event.GetName();
    if (name == "WwiseEvent")
        WwiseEvent(event.stringValue);
    else if (name == "OnChestOpened")
        OnClickEvent.Invoke();
}

void AnimationEventHandler::WwiseEvent(std::string_view name) {
    rt::AudioEngine::PostEvent(name, GetGameObject());
}

void AnimationEventHandler::moonwalk_start() {
    // The cast gives null for a missing hero as well as for one that is no ActorView, so both
    // cases end without a walk.
    auto* hero = dynamic_cast<ActorView*>(Match::RunningMatch::LocalHero());
    if (PlayerController* player = hero ? hero->Player() : nullptr) player->StartEndGameAnimationMovement();
}

}  // namespace ProjectVantor::View
