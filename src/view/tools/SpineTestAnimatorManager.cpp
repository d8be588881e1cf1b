/*
 * Drives one skeletal animator through a list of skeleton data assets. Start hands over to init,
 * which puts the chosen asset on the target, collects its clip names and resets the clip index.
 * nextCharacter runs init again for another asset, while nextAnim moves the index and goes
 * straight to loadAnimation. Zooming, moving and resetting change nothing but the target's
 * transform.
 */
#include "view/tools/SpineTestAnimatorManager.h"

#include <algorithm>

#include "GameObject.h"
#include "Log.h"
#include "Transform.h"
#include "view/tools/SpineToolRules.h"

namespace ProjectVantor::View {

void SpineTestAnimatorManager::Start() {
    if (rt::SkeletonAnimator* target = m_skeletonAnimator.Get()) {
        // The animator found here is only logged; init works on the skeletal animator directly.
        _anim = target->GetGameObject()->GetComponent<rt::Animator>();
        rt::Log::Info(std::string("[SpineTestAnimatorManager] Animator: ") + (_anim ? _anim->GetName() : "none"));
    }
    init();
}

void SpineTestAnimatorManager::init() {
    rt::SkeletonAnimator* target = m_skeletonAnimator.Get();
    if (!target || skeletons.empty()) {
        rt::Log::Warning("[SpineTestAnimatorManager] No skeletal animator or no skeleton to show");
        return;
    }
    // The clamp relies on the emptiness check above, as an empty list would give it an upper bound
    // of -1, below its lower bound. With 4 assets an index of 9 becomes 3 and -2 becomes 0.
    skeletonsId = std::clamp(skeletonsId, 0, static_cast<int>(skeletons.size()) - 1);
    target->SetSkeletonDataAsset(skeletons[static_cast<size_t>(skeletonsId)].Get());
    target->Clear();
    target->Initialize(true);
    spineAnimationState = target->GetAnimationState();
    skeleton = target->GetSkeleton();
    currentAnimationId = 0;
    allCurrentSkeletonAnimations.clear();
    if (skeleton)
        for (const rt::SkeletonClip& clip : skeleton->GetData().animations)
            allCurrentSkeletonAnimations.push_back(clip.GetName());
    loadAnimation();
}

void SpineTestAnimatorManager::OverrideAnimation() {
    rt::AnimatorOverrideController* overrides = m_animatorOverrideController.Get();
    if (!overrides) return;
    std::vector<rt::AnimatorOverrideController::ClipPair> clips;
    overrides->GetOverrides(clips);
    overrides->ApplyOverrides(clips);
}

void SpineTestAnimatorManager::loadAnimation() {
    // For a skeleton without clips index 0 is already out of range, so the title keeps its former
    // text.
    if (currentAnimationId < 0 || currentAnimationId >= static_cast<int>(allCurrentSkeletonAnimations.size())) return;
    OverrideAnimation();
    if (rt::Text* title = LabelTitle.Get())
        title->SetText((skeleton ? skeleton->GetData().name : std::string()) + " " + std::to_string(skeletonsId) + " " +
                       allCurrentSkeletonAnimations[static_cast<size_t>(currentAnimationId)]);
}

void SpineTestAnimatorManager::nextAnim(bool next) {
    currentAnimationId =
        SpineToolRules::Step(currentAnimationId, next, static_cast<int>(allCurrentSkeletonAnimations.size()));
    loadAnimation();
}

void SpineTestAnimatorManager::nextCharacter(bool next) {
    // Step gives 0 for an empty list, and init then logs its warning and changes nothing.
    skeletonsId = SpineToolRules::Step(skeletonsId, next, static_cast<int>(skeletons.size()));
    init();
}

void SpineTestAnimatorManager::zoom(bool zoomOut) {
    rt::SkeletonAnimator* target = m_skeletonAnimator.Get();
    if (!target) return;
    target->GetTransform()->SetLocalScale(target->GetTransform()->GetLocalScale() *
                                          SpineToolRules::ZoomFactor(zoomOut, m_zoomSpeed));
}

void SpineTestAnimatorManager::move(int direction) {
    rt::SkeletonAnimator* target = m_skeletonAnimator.Get();
    // Numbers other than 2, 4, 6 and 8 give no step, and the target stays where it is.
    const std::optional<rt::Vector3> step = SpineToolRules::Move(direction);
    if (!target || !step) return;
    target->GetTransform()->SetPosition(target->GetTransform()->GetPosition() + *step);
}

void SpineTestAnimatorManager::reset() {
    rt::SkeletonAnimator* target = m_skeletonAnimator.Get();
    if (!target) return;
    target->GetTransform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    target->GetTransform()->SetPosition({0, 0, 0});
}

}  // namespace ProjectVantor::View
