// Animator: plays a controller's state machine with the frame clock: parameters, triggers, transitions,
// state behaviours and clip events.
//
// Each Update(deltaTime), per layer, in this order:
//   1. a Play request made since the last update takes effect (OnStateExit of the state left, then
//      OnStateEnter of the state played); on the very first update the default state is entered;
//   2. the playing state(s) advance by deltaTime × animator speed × state speed (× its speed parameter) and
//      their clip events whose time was passed fire;
//   3. OnStateUpdate of the current state, then of the state being entered during a transition;
//   4. a transition whose time is up ends: OnStateExit of the state left;
//   5. when no transition runs, the any-state transitions and then the current state's are tested in order;
//      the first that holds starts (its triggers are consumed): OnStateEnter of the destination, and for a
//      transition without duration OnStateExit of the source right after.
// Clip events call, by their function name, the receivers registered with AddEventReceiver and the methods
// that the components on the animator's object registered under that name (MethodRegistry) taking nothing,
// the event itself, its string, its float or its int parameter (the first of these a component has); an
// event that reaches nobody logs a warning. Parameters the controller lacks are ignored by the setters and
// read as 0 / false. Taking another controller starts over: default parameter values, default states, fresh
// behaviours.
//
// It is a component: the frame loop steps every enabled animator on an active object (and every one made
// on its own, outside any object) with UpdateAll(scaledDelta, unscaledDelta) after the components'
// updates; an animator on UpdateMode::UnscaledTime takes the unscaled delta. A disabled animator keeps its
// state. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AnimationClip.h"
#include "Behaviour.h"
#include "Event.h"
#include "RuntimeAnimatorController.h"
#include "StateMachineBehaviour.h"

namespace rt {

class AnimatorController;
struct AnimatorStateTransition;

struct AnimatorStateInfo {
    std::string name;       // empty when there is no state
    std::string clipName;   // the clip the state plays (overrides applied); empty when none
    int shortNameHash = 0;  // Animator::StringToHash(name)
    int fullPathHash = 0;   // of "<layer name>.<state name>"
    int tagHash = 0;
    float normalizedTime = 0;  // whole part: loops played
    float length = 0;          // seconds of one play of the clip
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const;
    bool IsTag(std::string_view tag) const;
};

class Animator : public Behaviour {
    RT_OBJECT(Animator, Behaviour, "rt.Animator")
public:
    enum class UpdateMode : int32_t { Normal = 0, UnscaledTime = 1 };

    Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    ~Animator() override;

    static int StringToHash(std::string_view name);

    RuntimeAnimatorController* GetRuntimeAnimatorController() const { return controller_.Get(); }
    void SetRuntimeAnimatorController(RuntimeAnimatorController* controller);
    bool HasController() const { return Machine() != nullptr; }

    float GetSpeed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    UpdateMode GetUpdateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;
    int GetParameterCount() const;

    // Plays the state from normalizedTime at the next update. The default (negative infinity) keeps the
    // time when the state already plays and starts it from 0 otherwise. layer -1: the first layer with the
    // state. An unknown state logs a warning and changes nothing.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateNameHash, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());

    int GetLayerCount() const;
    std::string GetLayerName(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being entered during a transition (empty name otherwise).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // The copies of the state behaviours this animator plays, of type T.
    template <class T>
    T* GetBehaviour() const {
        for (auto& layer : layers_)
            for (auto& state : layer.behaviours)
                for (auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // Receives the clip events whose function name is `functionName` while the token lives.
    using EventReceiver = std::function<void(const AnimationEvent&)>;
    [[nodiscard]] Subscription AddEventReceiver(const std::string& functionName, EventReceiver receiver);

    // Does nothing while disabled.
    void Update(float deltaTime);
    static void UpdateAll(float scaledDelta, float unscaledDelta);

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("m_Controller", controller_);
        v("m_UpdateMode", updateMode_);
    }

private:
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int current = -1;
        double time = 0;  // seconds played in the current state
        bool entered = false;
        bool freshCurrent = false;  // events at the state's start time still due
        int next = -1;
        double nextTime = 0;
        bool freshNext = false;
        double transitionTime = 0;
        double transitionDuration = 0;
        int pendingState = -1;
        float pendingTime = 0;
        bool pending = false;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
    };

    const AnimatorController* Machine() const;
    // The state built for the controller in use (rebuilt after the controller was swapped or read).
    bool Synced() const { return Machine() && Machine() == builtFor_; }
    void Sync();
    void Rebuild();
    std::string Label() const;
    bool Deliver(const AnimationEvent& event);
    int Parameter(std::string_view name, int type) const;
    AnimationClip* ClipOf(int layer, int state) const;
    double LengthOf(int layer, int state) const;
    double StateSpeed(int layer, int state) const;
    AnimatorStateInfo InfoOf(int layer, int state, double time) const;
    void Enter(int layer, int state);
    void Exit(int layer, int state, double time);
    void Advance(int layer, int state, double& time, bool& fresh, double delta);
    void FireEvents(int layer, int state, double from, double to, bool inclusive);
    bool TryTransitions(int layer, double prevNorm, double norm);
    bool Holds(int layer, const AnimatorStateTransition& t, double prevNorm, double norm);
    void Consume(const AnimatorStateTransition& t);
    void StartTransition(int layer, const AnimatorStateTransition& t, int destination);
    void ApplyPlay(int layer);
    void UpdateLayer(int layer, double delta);
    template <class F>
    void ForBehaviours(int layer, int state, F&& call);

    Ref<RuntimeAnimatorController> controller_;
    std::vector<ParameterValue> parameters_;
    std::vector<LayerState> layers_;
    std::map<std::string, std::unique_ptr<Event<const AnimationEvent&>>, std::less<>> receivers_;
    float speed_ = 1;
    UpdateMode updateMode_ = UpdateMode::Normal;
    int updating_ = 0;
    bool pendingController_ = false;
    Ref<RuntimeAnimatorController> nextController_;
    const AnimatorController* builtFor_ = nullptr;
};

}  // namespace rt
