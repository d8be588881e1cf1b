/*
 * Turns the names in a controller's lists into positions and clip pointers, so that later lookups
 * need one hash search instead of a scan. Built fills the index on its first call and returns the
 * cached one afterwards; the other lookups go through it. The index refers into parameters, layers
 * and clips, so changing those lists leaves it stale until Reflect clears built_. Unresolved names
 * only log a warning here; the lookups then answer -1, null or false.
 */
#include "AnimatorController.h"

#include <fmt/format.h>

#include "Animator.h"
#include "Log.h"

namespace rt {

void AnimatorController::OnEnable() {
    // Builds the index now so that its warnings come on enabling rather than during a first
    // lookup.
    Built();
}

const AnimatorController::Index& AnimatorController::Built() const {
    if (built_) return index_;
    built_ = true;
    index_ = Index();
    const std::string& who = GetName();
    // emplace keeps the entry already there: with "Speed" at positions 0 and 2, the name stays at
    // 0.
    for (size_t i = 0; i < parameters.size(); ++i)
        if (!index_.parameters.emplace(parameters[i].name, static_cast<int>(i)).second)
            Log::Warning(fmt::format("AnimatorController {}: parameter \"{}\" is declared twice", who,
                                     parameters[i].name));
    for (auto& clip : clips) {
        if (!clip) continue;
        // OnEnable runs before the name is read as the key. Of two clips sharing a name the first
        // is kept, without a warning.
        clip->OnEnable();
        index_.clips.emplace(clip->GetName(), clip.get());
    }
    for (size_t l = 0; l < layers.size(); ++l) {
        auto& layer = layers[l];
        auto& states = index_.states.emplace_back();
        for (size_t s = 0; s < layer.states.size(); ++s)
            if (!states.emplace(layer.states[s].name, static_cast<int>(s)).second)
                Log::Warning(fmt::format("AnimatorController {}: state \"{}\" is declared twice in layer {}",
                                         who, layer.states[s].name, l));
        // With states Idle and Run, a default of "Run" gives 1, while an unknown "Jump" warns and
        // falls back to 0. A layer without states gives -1.
        int def = layer.states.empty() ? -1 : 0;
        if (!layer.defaultState.empty()) {
            auto it = states.find(layer.defaultState);
            if (it != states.end())
                def = it->second;
            else
                Log::Warning(fmt::format("AnimatorController {}: no default state \"{}\" in layer {}", who,
                                         layer.defaultState, l));
        }
        index_.defaults.push_back(def);
        auto& hashes = index_.hashes.emplace_back();
        // One entry per state, duplicates included, so that a state's position indexes this list
        // directly.
        for (auto& state : layer.states)
            hashes.push_back({Animator::StringToHash(state.name),
                              Animator::StringToHash(layer.name + "." + state.name),
                              Animator::StringToHash(state.tag)});
        // Needs the parameters, the clips and all states of this layer indexed first, as a
        // transition may name a later state. Destinations are sought in this layer only.
        auto check = [&](const AnimatorStateTransition& t) {
            if (!states.count(t.destination))
                Log::Warning(fmt::format("AnimatorController {}: transition to unknown state \"{}\"", who,
                                         t.destination));
            for (auto& c : t.conditions)
                if (!index_.parameters.count(c.parameter))
                    Log::Warning(fmt::format("AnimatorController {}: condition on unknown parameter \"{}\"",
                                             who, c.parameter));
        };
        for (auto& t : layer.anyStateTransitions) check(t);
        for (auto& state : layer.states) {
            for (auto& t : state.transitions) check(t);
            if (!state.motion.empty() && !index_.clips.count(state.motion))
                Log::Warning(fmt::format("AnimatorController {}: state \"{}\" plays unknown clip \"{}\"", who,
                                         state.name, state.motion));
        }
    }
    return index_;
}

AnimationClip* AnimatorController::ResolveClip(std::string_view motion) const {
    auto& clips = Built().clips;
    auto it = clips.find(motion);
    return it == clips.end() ? nullptr : it->second;
}

std::vector<AnimationClip*> AnimatorController::GetAnimationClips() const {
    Built();
    std::vector<AnimationClip*> out;
    for (auto& clip : clips)
        if (clip) out.push_back(clip.get());
    return out;
}

int AnimatorController::FindParameter(std::string_view name) const {
    auto& p = Built().parameters;
    auto it = p.find(name);
    return it == p.end() ? -1 : it->second;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    auto& idx = Built();
    if (layer < 0 || layer >= static_cast<int>(idx.states.size())) return -1;
    auto it = idx.states[layer].find(name);
    return it == idx.states[layer].end() ? -1 : it->second;
}

const AnimatorController::StateHashes& AnimatorController::HashesOf(int layer, int state) const {
    // Unlike FindState, this throws std::out_of_range for a bad index; -1 becomes a huge size_t
    // and fails the same check.
    return Built().hashes.at(static_cast<size_t>(layer)).at(static_cast<size_t>(state));
}

int AnimatorController::DefaultState(int layer) const {
    auto& idx = Built();
    return layer >= 0 && layer < static_cast<int>(idx.defaults.size()) ? idx.defaults[layer] : -1;
}

int AnimatorController::Destination(int layer, const AnimatorStateTransition& transition) const {
    return FindState(layer, transition.destination);
}

// A transition without conditions passes, and the destination isn't looked at, so callers test
// that through Destination. One unsuitable condition rejects the whole transition: Greater on an
// Int passes, Equals on a Float doesn't.
bool AnimatorController::IsUsable(const AnimatorStateTransition& transition) const {
    using Type = AnimatorControllerParameterType;
    using Mode = AnimatorConditionMode;
    for (auto& c : transition.conditions) {
        int p = FindParameter(c.parameter);
        if (p < 0) return false;
        Type type = parameters[p].type;
        switch (c.mode) {
            case Mode::If:
            case Mode::IfNot:
                if (type != Type::Bool && type != Type::Trigger) return false;
                break;
            case Mode::Greater:
            case Mode::Less:
                if (type != Type::Float && type != Type::Int) return false;
                break;
            case Mode::Equals:
            case Mode::NotEqual:
                if (type != Type::Int) return false;
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace rt
