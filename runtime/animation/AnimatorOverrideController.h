// AnimatorOverrideController: plays another controller's states with some of its clips replaced.
//
// JSON (a data asset, "$type": "rt.AnimatorOverrideController"):
//   {"controller": "Animators/Hero",                      resource path of an AnimatorController
//    "clips": [{"name": "IdleAngry", "length": 1.2, "loop": true}],   replacement clips it owns
//    "overrides": [{"original": "Idle", "override": "IdleAngry"}]}
// ApplyOverrides replaces the whole table from code; a pair whose override is null restores the original.
// Clips handed to ApplyOverrides are held weakly: they must outlive their use (assets normally do).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AnimationClip.h"
#include "RuntimeAnimatorController.h"

namespace rt {

struct AnimationClipOverride {
    std::string original;
    std::string override;

    RT_FIELDS(original, override)
};

class AnimatorOverrideController : public RuntimeAnimatorController {
    RT_OBJECT(AnimatorOverrideController, RuntimeAnimatorController, "rt.AnimatorOverrideController")
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(AnimatorController* controller);
    AnimatorOverrideController(const AnimatorOverrideController&) = delete;
    AnimatorOverrideController& operator=(const AnimatorOverrideController&) = delete;

    AnimatorController* GetController() const { return controller_.Get(); }
    void SetController(AnimatorController* controller);

    const AnimatorController* GetStateMachine() const override;
    AnimationClip* ResolveClip(std::string_view motion) const override;
    std::vector<AnimationClip*> GetAnimationClips() const override;

    // One pair per clip of the controller: (original, its override or null).
    using ClipPair = std::pair<AnimationClip*, AnimationClip*>;
    void GetOverrides(std::vector<ClipPair>& out) const;
    // Overrides for the originals named in the pairs (originals the controller lacks are ignored).
    void ApplyOverrides(const std::vector<ClipPair>& overrides);
    // The override of the named original clip, null when none.
    AnimationClip* GetOverride(std::string_view original) const;
    int GetOverridesCount() const;

    template <class V>
    void Reflect(V& v) {
        v("controller", controller_);
        v("clips", clips_);
        v("overrides", overrides_);
        resolved_ = false;
    }

private:
    const std::map<std::string, Ref<AnimationClip>, std::less<>>& Table() const;

    Ref<AnimatorController> controller_;
    std::vector<std::unique_ptr<AnimationClip>> clips_;
    std::vector<AnimationClipOverride> overrides_;
    mutable std::map<std::string, Ref<AnimationClip>, std::less<>> table_;
    mutable bool resolved_ = false;
};

}  // namespace rt
