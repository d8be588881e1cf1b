/*
 * Puts replacement clips over a base controller: the state machine stays the base's, and only the
 * clip found for a motion name changes. Table resolves the stored override names once into a map
 * keyed by original clip name; ApplyOverrides then edits that map directly, leaving overrides_
 * untouched.
 */
#include "AnimatorOverrideController.h"

#include <fmt/format.h>

#include "AnimatorController.h"
#include "Log.h"

namespace rt {

AnimatorOverrideController::AnimatorOverrideController(AnimatorController* controller) {
    SetController(controller);
}

void AnimatorOverrideController::SetController(AnimatorController* controller) {
    controller_.Reset(controller);
}

const AnimatorController* AnimatorOverrideController::GetStateMachine() const {
    return controller_.Get();
}

const std::map<std::string, Ref<AnimationClip>, std::less<>>& AnimatorOverrideController::Table() const {
    if (resolved_) return table_;
    resolved_ = true;
    table_.clear();
    for (auto& o : overrides_) {
        // The search doesn't stop at a match, so the last clip with the name wins. An entry that
        // finds nothing leaves an earlier one for the same original in place.
        AnimationClip* found = nullptr;
        for (auto& clip : clips_) {
            if (!clip) continue;
            clip->OnEnable();
            if (clip->GetName() == o.override) found = clip.get();
        }
        if (!found && !o.override.empty())
            Log::Warning(fmt::format("AnimatorOverrideController {}: no clip \"{}\" to override \"{}\"",
                                     GetName(), o.override, o.original));
        if (found) table_[o.original] = Ref<AnimationClip>(found);
    }
    return table_;
}

AnimationClip* AnimatorOverrideController::GetOverride(std::string_view original) const {
    auto& table = Table();
    auto it = table.find(original);
    return it == table.end() ? nullptr : it->second.Get();
}

AnimationClip* AnimatorOverrideController::ResolveClip(std::string_view motion) const {
    // The override is tried first, so it also answers for a motion the base lacks, or when there
    // is no base.
    if (AnimationClip* over = GetOverride(motion)) return over;
    auto* base = controller_.Get();
    return base ? base->ResolveClip(motion) : nullptr;
}

std::vector<AnimationClip*> AnimatorOverrideController::GetAnimationClips() const {
    std::vector<AnimationClip*> out;
    auto* base = controller_.Get();
    if (!base) return out;
    for (AnimationClip* clip : base->GetAnimationClips()) {
        AnimationClip* over = GetOverride(clip->GetName());
        out.push_back(over ? over : clip);
    }
    return out;
}

void AnimatorOverrideController::GetOverrides(std::vector<ClipPair>& out) const {
    // Cleared before the base is tested, so without a base the caller gets an empty list. A null
    // second marks a clip that isn't overridden.
    out.clear();
    auto* base = controller_.Get();
    if (!base) return;
    for (AnimationClip* clip : base->GetAnimationClips())
        out.emplace_back(clip, GetOverride(clip->GetName()));
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides) {
    // Must come before the edits: the first Table call clears the map and would discard them
    // later.
    Table();
    auto* base = controller_.Get();
    for (auto& [original, over] : overrides) {
        // Compares pointers, not just names, so a clip of another controller that shares a name is
        // skipped.
        if (!original || !base || base->ResolveClip(original->GetName()) != original) continue;
        if (over)
            table_[original->GetName()] = Ref<AnimationClip>(over);
        else
            table_.erase(original->GetName());
    }
}

int AnimatorOverrideController::GetOverridesCount() const {
    // Counts the base's clips, overridden or not: five clips with one override give 5, the size of
    // GetOverrides' list.
    auto* base = controller_.Get();
    return base ? static_cast<int>(base->GetAnimationClips().size()) : 0;
}

}  // namespace rt
