/*
 * Runs the controller's state machine, layer by layer. UpdateAll steps each active animator
 * through Update, and UpdateLayer applies a requested Play, enters the default state if none was
 * entered, advances time, fires clip events, informs the behaviours and then finishes or looks for
 * a transition. Parameter values and layer states are this animator's own, built by Rebuild with
 * the same indexes as the machine's lists, so Sync has to run before they are indexed after a
 * controller change. Callbacks may call back into the animator, which is why Play and controller
 * swaps are deferred.
 */
#include "Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "AnimatorController.h"
#include "GameObject.h"
#include "Log.h"
#include "ScratchList.h"
#include "StringHash.h"
#include "ui/MethodRegistry.h"

namespace rt {
namespace {

using Type = AnimatorControllerParameterType;

std::vector<Animator*>& Animators() {
    // Not freed, so animators destroyed during program exit can still remove themselves.
    static auto* all = new std::vector<Animator*>();
    return *all;
}

// A frame never fires the events of more loops than this (a tiny clip and a huge frame).
constexpr double kMaxEventLoops = 16;

// Runs a callback and logs a std::exception, so that it doesn't unwind through Update and skip the
// decrement of updating_.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    // Information made for no state has an empty name and matches nothing.
    if (name.empty()) return false;
    return stateName == name || Animator::StringToHash(stateName) == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

Animator::Animator() {
    Animators().push_back(this);
}

Animator::~Animator() {
    std::erase(Animators(), this);
}

int Animator::StringToHash(std::string_view name) {
    return StringHash(name);
}

const AnimatorController* Animator::Machine() const {
    auto* c = controller_.Get();
    return c ? c->GetStateMachine() : nullptr;
}

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* controller) {
    if (updating_ > 0) {
        // Swapping inside a state callback: take effect once this update is over.
        nextController_.Reset(controller);
        // A rebuild now would destroy the layers and behaviours that the running update still
        // refers to.
        pendingController_ = true;
        return;
    }
    controller_.Reset(controller);
    Rebuild();
}

// Starts over from the machine's defaults: parameter values, current states and requested plays
// are all dropped. Without a machine both lists stay empty.
void Animator::Rebuild() {
    builtFor_ = Machine();
    parameters_.clear();
    layers_.clear();
    if (!builtFor_) return;
    // A trigger starts unset whatever its default says; only a Bool takes defaultBool.
    for (auto& p : builtFor_->parameters)
        parameters_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool && p.type == Type::Bool});
    layers_.resize(builtFor_->layers.size());
    for (size_t l = 0; l < layers_.size(); ++l) {
        auto& states = builtFor_->layers[l].states;
        layers_[l].behaviours.resize(states.size());
        for (size_t s = 0; s < states.size(); ++s) {
            for (auto& b : states[s].behaviours) {
                if (!b) continue;
                // The behaviour is cloned so that animators sharing a controller don't share its
                // fields.
                Object* copy = b->CloneRaw();
                if (!copy) {
                    Log::Warning(
                        fmt::format("Animator: state behaviour {} cannot be copied", b->GetType().fullName));
                    continue;
                }
                layers_[l].behaviours[s].emplace_back(static_cast<StateMachineBehaviour*>(copy));
            }
        }
    }
}

// Returns the index into both the machine's parameters and parameters_, or -1 when there is no
// machine, no such name or another type. Setters therefore ignore a wrong name or type silently.
int Animator::Parameter(std::string_view name, int type) const {
    const auto* m = Machine();
    if (!m) return -1;
    int p = m->FindParameter(name);
    if (p < 0 || static_cast<int>(m->parameters[p].type) != type) return -1;
    return p;
}

// Compares the machine now in use with the one built for, which also catches a controller whose
// machine has changed since.
void Animator::Sync() {
    if (Machine() != builtFor_) Rebuild();
}

void Animator::SetBool(std::string_view name, bool value) {
    // Must come before the write; a later rebuild would reset the value to its default.
    Sync();
    if (int p = Parameter(name, static_cast<int>(Type::Bool)); p >= 0) parameters_[p].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    int p = Parameter(name, static_cast<int>(Type::Bool));
    if (p < 0) return false;
    // A const getter can't rebuild, so until the next Sync it answers with the default that a
    // rebuild would give.
    return Synced() ? parameters_[p].b : Machine()->parameters[p].defaultBool;
}
void Animator::SetFloat(std::string_view name, float value) {
    Sync();
    if (int p = Parameter(name, static_cast<int>(Type::Float)); p >= 0) parameters_[p].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int p = Parameter(name, static_cast<int>(Type::Float));
    if (p < 0) return 0;
    return Synced() ? parameters_[p].f : Machine()->parameters[p].defaultFloat;
}
void Animator::SetInteger(std::string_view name, int value) {
    Sync();
    if (int p = Parameter(name, static_cast<int>(Type::Int)); p >= 0) parameters_[p].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int p = Parameter(name, static_cast<int>(Type::Int));
    if (p < 0) return 0;
    return Synced() ? parameters_[p].i : Machine()->parameters[p].defaultInt;
}
void Animator::SetTrigger(std::string_view name) {
    Sync();
    // Stays set until a transition that tests it is taken or ResetTrigger clears it.
    if (int p = Parameter(name, static_cast<int>(Type::Trigger)); p >= 0) parameters_[p].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    Sync();
    if (int p = Parameter(name, static_cast<int>(Type::Trigger)); p >= 0) parameters_[p].b = false;
}
bool Animator::HasParameter(std::string_view name) const {
    const auto* m = Machine();
    return m && m->FindParameter(name) >= 0;
}
int Animator::GetParameterCount() const {
    const auto* m = Machine();
    return m ? static_cast<int>(m->parameters.size()) : 0;
}

int Animator::GetLayerCount() const {
    const auto* m = Machine();
    return m ? static_cast<int>(m->layers.size()) : 0;
}

std::string Animator::GetLayerName(int layer) const {
    const auto* m = Machine();
    if (!m || layer < 0 || layer >= static_cast<int>(m->layers.size())) return {};
    return m->layers[layer].name;
}

// Only records the request; ApplyPlay carries it out when the layer is next updated, and a later
// request for the same layer replaces it.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const auto* m = Machine();
    if (!m) return;
    Sync();
    // A negative layer searches them all, and the first one that has the state gets the request.
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
    for (int l = first; l <= last && l < static_cast<int>(layers_.size()); ++l) {
        int s = m->FindState(l, stateName);
        if (s < 0) continue;
        layers_[l].pending = true;
        layers_[l].pendingState = s;
        layers_[l].pendingTime = normalizedTime;
        return;
    }
    Log::Warning(fmt::format("Animator {}: no state \"{}\" to play", Label(), stateName));
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    const auto* m = Machine();
    if (!m) return;
    for (size_t l = 0; l < m->layers.size(); ++l) {
        if (layer >= 0 && static_cast<int>(l) != layer) continue;
        const auto& states = m->layers[l].states;
        for (size_t s = 0; s < states.size(); ++s) {
            const auto& hashes = m->HashesOf(static_cast<int>(l), static_cast<int>(s));
            // Matches the short name or the full path, then goes on by name with the layer now
            // known.
            if (hashes.shortName == stateNameHash || hashes.fullPath == stateNameHash) {
                Play(states[s].name, static_cast<int>(l), normalizedTime);
                return;
            }
        }
    }
    Log::Warning(fmt::format("Animator {}: no state with hash {} to play", Label(), stateNameHash));
}

AnimationClip* Animator::ClipOf(int layer, int state) const {
    const auto* m = Machine();
    if (!m || state < 0) return nullptr;
    const auto& motion = m->layers[layer].states[state].motion;
    // The controller that was set resolves the motion, not the machine, as the two may be
    // different objects.
    return motion.empty() ? nullptr : controller_->ResolveClip(motion);
}

double Animator::LengthOf(int layer, int state) const {
    AnimationClip* clip = ClipOf(layer, state);
    // A state without a clip counts as one second long, so its normalised time equals its seconds.
    return clip ? clip->GetLength() : 1.0;
}

// Speed 1.5 with a speed parameter of 2 gives 3. The machine must exist and parameters_ must be in
// step with it.
double Animator::StateSpeed(int layer, int state) const {
    const auto& st = Machine()->layers[layer].states[state];
    double speed = st.speed;
    if (!st.speedParameter.empty()) {
        int p = Parameter(st.speedParameter, static_cast<int>(Type::Float));
        if (p >= 0) speed *= parameters_[p].f;
    }
    // A negative or NaN speed becomes 0: the state stands still and doesn't run backwards.
    return speed > 0 ? speed : 0;
}

// A state of -1, meaning none, gives default information; the layer and next-state queries rely on
// this.
AnimatorStateInfo Animator::InfoOf(int layer, int state, double time) const {
    AnimatorStateInfo info;
    const auto* m = Machine();
    if (!m || layer < 0 || layer >= static_cast<int>(layers_.size()) || state < 0) return info;
    const auto& st = m->layers[layer].states[state];
    info.name = st.name;
    const AnimatorController::StateHashes& hashes = m->HashesOf(layer, state);
    info.shortNameHash = hashes.shortName;
    info.fullPathHash = hashes.fullPath;
    info.tagHash = hashes.tag;
    info.length = static_cast<float>(LengthOf(layer, state));
    info.normalizedTime = static_cast<float>(time / LengthOf(layer, state));
    info.speed = st.speed;
    // Dividing the state's own speed out leaves the parameter's share; a speed of 0 can't be
    // divided by and reports 1.
    info.speedMultiplier = st.speed != 0 ? static_cast<float>(StateSpeed(layer, state) / st.speed) : 1.0f;
    AnimationClip* clip = ClipOf(layer, state);
    info.loop = clip && clip->IsLooping();
    if (clip) info.clipName = clip->GetName();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // While the layers belong to an earlier machine, their state indexes mean nothing in the new
    // one.
    if (!Synced() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const auto& L = layers_[layer];
    return InfoOf(layer, L.current, L.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!Synced() || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const auto& L = layers_[layer];
    return InfoOf(layer, L.next, L.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    if (!Synced() || layer < 0 || layer >= static_cast<int>(layers_.size())) return false;
    return layers_[layer].next >= 0;
}

Subscription Animator::AddEventReceiver(const std::string& functionName, EventReceiver receiver) {
    auto& slot = receivers_[functionName];
    // The event sits on the heap, so the pointer Deliver holds stays good if a receiver registers
    // another name during the call.
    if (!slot) slot = std::make_unique<Event<const AnimationEvent&>>();
    return slot->Subscribe(std::move(receiver));
}

template <class F>
void Animator::ForBehaviours(int layer, int state, F&& call) {
    if (state < 0) return;
    auto& list = layers_[layer].behaviours[state];
    for (size_t i = 0; i < list.size(); ++i) {
        StateMachineBehaviour* b = list[i].get();
        // Each call is guarded by itself, so one that throws doesn't keep the others from being
        // told.
        Guarded([&] { call(*b); });
    }
}

void Animator::Enter(int layer, int state) {
    AnimatorStateInfo info =
        InfoOf(layer, state, state == layers_[layer].next ? layers_[layer].nextTime : layers_[layer].time);
    ForBehaviours(layer, state, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layer); });
}

void Animator::Exit(int layer, int state, double time) {
    AnimatorStateInfo info = InfoOf(layer, state, time);
    ForBehaviours(layer, state, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layer); });
}

// Fires the events in (from, to], in seconds since the state's start and not wrapped for loops. An
// event on the border of two frames thus fires once; inclusive adds the start itself for a state
// just entered.
void Animator::FireEvents(int layer, int state, double from, double to, bool inclusive) {
    AnimationClip* clip = ClipOf(layer, state);
    // Equal times pass, so a fresh state can fire its event at 0 even with a zero step. A NaN time
    // is turned away.
    if (!clip || clip->GetEvents().empty() || !(to >= from)) return;
    const double length = clip->GetLength();
    double firstLoop = 0, lastLoop = 0;
    if (clip->IsLooping()) {
        // For a 0.8 second loop stepping from 0.9 to 1.1 both are 1, and an event at 0.2 falls due
        // at 1.0.
        firstLoop = std::floor(from / length);
        lastLoop = std::floor(to / length);
        // After a very long step the oldest loops are dropped and the latest kept.
        firstLoop = std::max(firstLoop, lastLoop - kMaxEventLoops);
    }
    auto due = [&](const AnimationEvent& e, double n) {
        // An event placed past the end is pulled back to the end, so it still fires.
        const double at = n * length + std::clamp(static_cast<double>(e.time), 0.0, length);
        return (at > from || (inclusive && at == from)) && at <= to;
    };
    // Looks first, so that a frame with nothing due copies no events.
    bool any = false;
    for (double n = firstLoop; n <= lastLoop && !any; ++n)
        for (const auto& e : clip->GetEvents()) any = any || due(e, n);
    if (!any) return;
    // Delivered from a copy, as a receiver may change the clip's events. The copy is kept between calls with
    // the storage of its texts (a steady frame allocates nothing); a delivery inside a delivery copies anew.
    struct Copy {
        std::vector<AnimationEvent> events;
        std::string clipName;
        bool busy = false;
    };
    static Copy shared;
    Copy own;
    Copy& copy = shared.busy ? own : shared;
    copy.busy = true;
    const auto& source = clip->GetEvents();
    const size_t count = source.size();
    // The list grows but doesn't shrink, so the loops run to count; entries beyond it are left
    // from other clips.
    if (copy.events.size() < count) copy.events.resize(count);
    for (size_t i = 0; i < count; ++i) copy.events[i] = source[i];
    copy.clipName = clip->GetName();
    for (double n = firstLoop; n <= lastLoop; ++n) {
        for (size_t i = 0; i < count; ++i) {
            const AnimationEvent& e = copy.events[i];
            if (!due(e, n)) continue;
            if (!Deliver(e))
                Log::Warning(fmt::format("Animator {}: AnimationEvent '{}' on clip '{}' has no receiver",
                                         Label(), e.functionName, copy.clipName));
        }
    }
    if (&copy == &shared) shared.busy = false;
}

// Offers the event to subscribed receivers and also to the object's other components. Returns true
// if anything took it, even if it threw.
bool Animator::Deliver(const AnimationEvent& e) {
    bool delivered = false;
    // A name whose subscribers have all gone counts as having no receiver.
    if (auto it = receivers_.find(e.functionName); it != receivers_.end() && !it->second->Empty()) {
        Event<const AnimationEvent&>* target = it->second.get();
        Guarded([&] { target->Invoke(e); });
        delivered = true;
    }
    GameObject* go = GetGameObject();
    if (!go) return delivered;
    // A method may add or remove components: walk a snapshot.
    static ScratchList<Ref<Component>> snapshots;
    auto components = snapshots.Take();
    for (size_t i = 0; i < go->GetComponentCount(); ++i) components->emplace_back(go->GetComponentAt(i));
    for (auto& ref : *components) {
        // Null when an earlier method destroyed the component.
        Component* c = ref.Get();
        if (!c || c == this) continue;
        const std::string& f = e.functionName;
        try {
            // Tries no argument, the whole event, then the string, float and int; the first form
            // that is accepted ends the search, so a component is called at most once.
            if (MethodRegistry::Invoke(c, f) || MethodRegistry::Invoke(c, f, e) ||
                MethodRegistry::Invoke(c, f, e.stringParameter) ||
                MethodRegistry::Invoke(c, f, e.floatParameter) ||
                MethodRegistry::Invoke(c, f, e.intParameter))
                delivered = true;
        } catch (const std::exception& ex) {
            delivered = true;  // the method was found; it failed
            Log::Exception(ex);
        }
    }
    return delivered;
}

void Animator::Advance(int layer, int state, double& time, bool& fresh, double delta) {
    double from = time;
    double to = time + delta * StateSpeed(layer, state);
    // Stored before the events fire, so a receiver that asks for the state sees the new time.
    time = to;
    FireEvents(layer, state, from, to, fresh);
    fresh = false;
}

// Decides whether a transition may be taken now: its exit time must have been passed and every
// condition must be true. One with neither is not taken.
bool Animator::Holds(int layer, const AnimatorStateTransition& t, double prevNorm, double norm) {
    const auto* m = Machine();
    if (!t.hasExitTime && t.conditions.empty()) return false;
    if (!m->IsUsable(t)) return false;
    if (t.hasExitTime) {
        double e = t.exitTime;
        // Below 1 the exit time comes round in every loop: with 0.75, going from 1.7 to 1.8 moves
        // the floor from 0 to 1 and passes. From 1 up it is a single point that stays passed.
        bool passed = e >= 1 ? norm >= e : std::floor(norm - e) > std::floor(prevNorm - e);
        if (!passed) return false;
    }
    using Mode = AnimatorConditionMode;
    for (auto& c : t.conditions) {
        int p = m->FindParameter(c.parameter);
        const auto& value = parameters_[p];
        bool isInt = m->parameters[p].type == Type::Int;
        double number = isInt ? value.i : value.f;
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                // Bools and triggers share this field, so both are tested alike.
                ok = value.b;
                break;
            case Mode::IfNot:
                ok = !value.b;
                break;
            case Mode::Greater:
                ok = number > c.threshold;
                break;
            case Mode::Less:
                ok = number < c.threshold;
                break;
            case Mode::Equals:
                // The threshold loses its fraction: 2.9 compares as 2.
                ok = value.i == static_cast<int>(c.threshold);
                break;
            case Mode::NotEqual:
                ok = value.i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears the triggers of the transition taken; those tested by transitions that were passed over
// stay set.
void Animator::Consume(const AnimatorStateTransition& t) {
    const auto* m = Machine();
    for (auto& c : t.conditions) {
        int p = m->FindParameter(c.parameter);
        if (p >= 0 && m->parameters[p].type == Type::Trigger) parameters_[p].b = false;
    }
}

void Animator::StartTransition(int layer, const AnimatorStateTransition& t, int destination) {
    auto& L = layers_[layer];
    L.next = destination;
    // The offset is a fraction of the destination's length: 0.5 of a 2 second clip starts at 1
    // second.
    L.nextTime = std::clamp(static_cast<double>(t.offset), 0.0, 1.0) * LengthOf(layer, destination);
    L.freshNext = true;
    L.transitionTime = 0;
    // A duration that isn't fixed is a fraction of the current state's length: 0.25 of 0.8 seconds
    // is 0.2.
    L.transitionDuration = t.hasFixedDuration ? t.duration : t.duration * LengthOf(layer, L.current);
    Enter(layer, destination);
    // Without a duration the switch is finished here, so the old state's exit callback follows the
    // new one's enter callback.
    if (L.transitionDuration > 0 || L.next != destination) return;
    int old = L.current;
    double oldTime = L.time;
    L.current = destination;
    L.time = L.nextTime;
    // Carries the flag over, so events at the new state's starting time still fire on its first
    // advance.
    L.freshCurrent = L.freshNext;
    L.next = -1;
    Exit(layer, old, oldTime);
}

// Any-state transitions come before the current state's own, each list in its order, and the first
// that holds is taken. At most one starts per call.
bool Animator::TryTransitions(int layer, double prevNorm, double norm) {
    const auto* m = Machine();
    auto& L = layers_[layer];
    const auto& def = m->layers[layer];
    for (const auto& t : def.anyStateTransitions) {
        int d = m->Destination(layer, t);
        if (d < 0 || (!t.canTransitionToSelf && d == L.current)) continue;
        if (!Holds(layer, t, prevNorm, norm)) continue;
        // Done before the start, so a trigger set by the enter callback isn't wiped.
        Consume(t);
        StartTransition(layer, t, d);
        return true;
    }
    for (const auto& t : def.states[L.current].transitions) {
        int d = m->Destination(layer, t);
        if (d < 0 || !Holds(layer, t, prevNorm, norm)) continue;
        Consume(t);
        StartTransition(layer, t, d);
        return true;
    }
    return false;
}

void Animator::ApplyPlay(int layer) {
    auto& L = layers_[layer];
    if (!L.pending) return;
    L.pending = false;
    int state = L.pendingState;
    float normalized = L.pendingTime;
    // Negative infinity asks to leave the state running if it is already current and not in
    // transition; otherwise it starts from 0.
    if (std::isinf(normalized) && normalized < 0) {
        if (L.entered && L.current == state && L.next < 0) return;
        normalized = 0;
    }
    if (!std::isfinite(normalized)) normalized = 0;
    if (L.entered) {
        // A play cuts a transition short: the incoming state is exited first, then the current
        // one. next is cleared first, so callbacks no longer see a transition.
        if (L.next >= 0) {
            int next = L.next;
            L.next = -1;
            Exit(layer, next, L.nextTime);
        }
        if (L.current >= 0) Exit(layer, L.current, L.time);
    }
    L.current = state;
    L.time = normalized * LengthOf(layer, state);
    L.entered = true;
    L.freshCurrent = true;
    Enter(layer, state);
}

// The order matters: transitions are judged on the time just advanced, after events and behaviours
// have had the chance to set parameters.
void Animator::UpdateLayer(int layer, double delta) {
    auto& L = layers_[layer];
    ApplyPlay(layer);
    if (!L.entered) {
        int def = Machine()->DefaultState(layer);
        if (def < 0) return;
        L.current = def;
        L.time = 0;
        L.entered = true;
        L.freshCurrent = true;
        Enter(layer, def);
    }
    if (L.current < 0) return;
    // One length serves both normalised times, so the exit-time test compares like with like even
    // if a callback alters the clip.
    const double length = LengthOf(layer, L.current);
    const double prevNorm = L.time / length;
    Advance(layer, L.current, L.time, L.freshCurrent, delta);
    const double norm = L.time / length;
    if (L.next >= 0) Advance(layer, L.next, L.nextTime, L.freshNext, delta);

    // The state's information is made only for a state with behaviours to tell.
    if (!L.behaviours[L.current].empty()) {
        AnimatorStateInfo info = InfoOf(layer, L.current, L.time);
        ForBehaviours(layer, L.current,
                      [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, layer); });
    }
    if (L.next >= 0 && !L.behaviours[L.next].empty()) {
        AnimatorStateInfo nextInfo = InfoOf(layer, L.next, L.nextTime);
        ForBehaviours(layer, L.next,
                      [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, nextInfo, layer); });
    }

    if (L.next >= 0) {
        L.transitionTime += delta;
        // Conditions aren't looked at while a transition runs, nor in the update that completes
        // it.
        if (L.transitionTime < L.transitionDuration) return;
        int old = L.current;
        double oldTime = L.time;
        L.current = L.next;
        L.time = L.nextTime;
        L.freshCurrent = L.freshNext;
        L.next = -1;
        Exit(layer, old, oldTime);
        return;
    }
    TryTransitions(layer, prevNorm, norm);
}

std::string Animator::Label() const {
    if (GameObject* go = GetGameObject()) return go->GetName();
    return GetName();
}

void Animator::Update(float deltaTime) {
    if (!IsEnabled()) return;
    if (pendingController_) {
        pendingController_ = false;
        SetRuntimeAnimatorController(nextController_.Get());
    }
    Sync();
    if (!Machine()) return;
    // A negative frame time counts as zero. The animator's speed scales transitions as well as
    // clips.
    double delta = (deltaTime > 0 ? deltaTime : 0) * static_cast<double>(speed_);
    ++updating_;
    // Once a callback has asked for another controller, the remaining layers are skipped, as they
    // are about to be rebuilt.
    for (size_t l = 0; l < layers_.size() && !pendingController_; ++l)
        UpdateLayer(static_cast<int>(l), delta);
    --updating_;
    // Has to follow the decrement, or the call would only defer the swap again.
    if (pendingController_) {
        pendingController_ = false;
        SetRuntimeAnimatorController(nextController_.Get());
    }
}

void Animator::UpdateAll(float scaledDelta, float unscaledDelta) {
    static ScratchList<Ref<Animator>> scratch;
    auto snapshot = scratch.Take();
    // Callbacks may create or destroy animators, so a snapshot of refs is walked: destroyed ones
    // read as null, and new ones wait for the next call.
    snapshot->assign(Animators().begin(), Animators().end());
    for (auto& ref : *snapshot) {
        Animator* a = ref.Get();
        if (!a) continue;
        GameObject* go = a->GetGameObject();
        // An animator without a game object is still updated.
        if (go && !go->IsActiveInHierarchy()) continue;
        a->Update(a->updateMode_ == UpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
    }
}

}  // namespace rt
