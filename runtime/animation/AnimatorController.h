// AnimatorController: an animator's state machine as data: parameters, layers of states with their clips,
// transitions and state behaviours.
//
// JSON (a data asset, "$type": "rt.AnimatorController"):
//   {"parameters": [{"name": "Selected", "type": 2, "defaultBool": false}, ...],     type: see below
//    "clips": [{"name": "Idle", "length": 1, "loop": true, "events": [...]}, ...],   see AnimationClip
//    "layers": [{"name": "Base Layer", "defaultState": "Idle",
//                "anyStateTransitions": [transition, ...],
//                "states": [{"name": "Idle", "motion": "Idle", "speed": 1, "speedParameter": "", "tag": "",
//                            "behaviours": [{"$type": "Some.Registered.Behaviour", ...}],
//                            "transitions": [transition, ...]}]}]}
//   transition: {"destination": "Run", "hasExitTime": false, "exitTime": 1, "duration": 0.25,
//                "hasFixedDuration": true, "offset": 0, "canTransitionToSelf": true,
//                "conditions": [{"mode": 0, "parameter": "Selected", "threshold": 0}]}
// Names that do not resolve (a destination, a parameter, a motion) are reported once when the controller is
// first used; the transition or clip concerned is then ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AnimationClip.h"
#include "RuntimeAnimatorController.h"
#include "StateMachineBehaviour.h"

namespace rt {

enum class AnimatorControllerParameterType : int32_t { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    RT_FIELDS(name, type, defaultFloat, defaultInt, defaultBool)
};

// If / IfNot test a bool or trigger; Greater / Less a float or int; Equals / NotEqual an int.
enum class AnimatorConditionMode : int32_t {
    If = 0,
    IfNot = 1,
    Greater = 2,
    Less = 3,
    Equals = 4,
    NotEqual = 5
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;

    RT_FIELDS(mode, parameter, threshold)
};

struct AnimatorStateTransition {
    std::string destination;
    // With an exit time the transition can only start when the state's normalised time passes exitTime
    // (every loop when below 1; once, and any time after, when 1 or more).
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;  // seconds, or a fraction of the source state's length without hasFixedDuration
    bool hasFixedDuration = true;
    float offset = 0;                 // normalised time at which the destination starts
    bool canTransitionToSelf = true;  // any-state transitions only
    std::vector<AnimatorCondition> conditions;

    RT_FIELDS(destination, hasExitTime, exitTime, duration, hasFixedDuration, offset, canTransitionToSelf,
              conditions)
};

struct AnimatorState {
    std::string name;
    std::string motion;  // clip name
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying the speed, when set
    std::string tag;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;

    RT_FIELDS(name, motion, speed, speedParameter, tag, transitions, behaviours)
};

struct AnimatorControllerLayer {
    std::string name;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    RT_FIELDS(name, defaultState, states, anyStateTransitions)
};

class AnimatorController : public RuntimeAnimatorController {
    RT_OBJECT(AnimatorController, RuntimeAnimatorController, "rt.AnimatorController")
public:
    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
    std::vector<std::unique_ptr<AnimationClip>> clips;

    const AnimatorController* GetStateMachine() const override { return this; }
    AnimationClip* ResolveClip(std::string_view motion) const override;
    std::vector<AnimationClip*> GetAnimationClips() const override;

    // Lookups over the resolved names (built on first use; edit the lists before the first use).
    int FindParameter(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
    int DefaultState(int layer) const;
    // The resolved destination of a transition, -1 when it names no state of the layer.
    int Destination(int layer, const AnimatorStateTransition& transition) const;
    // True when every condition names a parameter of a kind it can test.
    bool IsUsable(const AnimatorStateTransition& transition) const;

    // A state's name hashes (Animator::StringToHash of its name, of "<layer name>.<name>" and of its tag),
    // computed once with the lookups.
    struct StateHashes {
        int shortName = 0;
        int fullPath = 0;
        int tag = 0;
    };
    const StateHashes& HashesOf(int layer, int state) const;

    void OnEnable() override;

    template <class V>
    void Reflect(V& v) {
        v("parameters", parameters);
        v("clips", clips);
        v("layers", layers);
        built_ = false;
    }

private:
    // Looked up by string_view without making a string (frames look names up).
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;
    struct Index {
        NameMap<int> parameters;
        NameMap<AnimationClip*> clips;
        std::vector<NameMap<int>> states;  // per layer
        std::vector<int> defaults;
        std::vector<std::vector<StateHashes>> hashes;  // per layer and state
    };
    const Index& Built() const;

    mutable Index index_;
    mutable bool built_ = false;
};

}  // namespace rt
