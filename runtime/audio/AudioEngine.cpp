/*
 * Keeps the sound engine as one in-memory state that the static methods read and change. A request
 * such as PostEvent or LoadBank first appends a call record, then checks its conditions, and only
 * when they hold changes the tables and marks the record accepted, so refused requests stay
 * visible in the list. Event posts and stops are also passed on to the output when one is set.
 * Lookups leave no record. Nothing here locks, so calls from several threads at once would race.
 */
#include "AudioEngine.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "Log.h"
#include "Object.h"

namespace rt {
namespace {

// Switches and parameters are keyed by instance id and name; a parameter under id 0 is the global
// value, while a switch is stored for an object only. The transparent comparer lets `states` be
// searched with a string_view without building a string.
struct State {
    bool initialized = false;
    std::vector<std::string> banks;
    std::set<int> registered;
    std::set<int> listeners;
    std::map<std::pair<int, std::string>, std::string, std::less<>> switches;
    std::map<std::string, std::string, std::less<>> states;
    std::map<std::pair<int, std::string>, float, std::less<>> parameters;
    std::vector<AudioCall> calls;
    uint32_t nextPlayingId = 1;
};

// Created on first use and never deleted, so it can be reached from static initialisers and while
// other statics are being destroyed.
State& state() {
    static auto* s = new State();
    return *s;
}

// The returned reference points into the calls vector, so it holds only until the next Record or
// ClearCalls. A new record counts as refused until the caller sets `accepted`.
AudioCall& Record(AudioCallKind kind, std::string_view name, const Object* object = nullptr) {
    auto& call = state().calls.emplace_back();
    call.kind = kind;
    call.name = std::string(name);
    if (object) {
        call.objectId = object->GetInstanceID();
        call.objectName = object->GetName();
    }
    return call;
}

// Whether a call on an object may go ahead: initialised, a name, and a live object (registered on first use).
bool Accept(AudioCall& call, const char* what, std::string_view name, const Object* object,
            bool needsObject) {
    auto& s = state();
    // Returning early leaves the record already in the list as refused. This refusal is silent and
    // registers nothing; only a missing or dead object logs a warning.
    if (!s.initialized || name.empty()) return false;
    if (needsObject) {
        if (!IsAlive(object)) {
            Log::Warning(fmt::format("AudioEngine: {} \"{}\" on no object", what, name));
            return false;
        }
        s.registered.insert(object->GetInstanceID());
    }
    return call.accepted = true;
}

// Kept outside State, because Reset replaces the whole State and must leave the output in place.
AudioOutput* g_output = nullptr;

}  // namespace

void AudioEngine::SetOutput(AudioOutput* output) {
    g_output = output;
}

AudioOutput* AudioEngine::GetOutput() {
    return g_output;
}

bool AudioEngine::Initialize() {
    auto& s = state();
    auto& call = Record(AudioCallKind::Initialize, "");
    s.initialized = true;
    return call.accepted = true;
}

void AudioEngine::Terminate() {
    auto& s = state();
    // Recorded before the flag is cleared, so `accepted` tells whether the engine was running. The
    // playing id counter is left alone, so ids handed out after a later Initialize do not repeat
    // earlier ones.
    Record(AudioCallKind::Terminate, "").accepted = s.initialized;
    if (s.initialized && g_output) g_output->StopAll();
    s.initialized = false;
    s.banks.clear();
    s.registered.clear();
    s.listeners.clear();
}

bool AudioEngine::IsInitialized() {
    return state().initialized;
}

bool AudioEngine::LoadBank(std::string_view bank) {
    auto& s = state();
    auto& call = Record(AudioCallKind::LoadBank, bank);
    if (!s.initialized || bank.empty()) return false;
    // Loading a bank twice is accepted both times but keeps one entry, so a single UnloadBank
    // removes it.
    if (!IsBankLoaded(bank)) s.banks.emplace_back(bank);
    return call.accepted = true;
}

bool AudioEngine::UnloadBank(std::string_view bank) {
    auto& s = state();
    auto& call = Record(AudioCallKind::UnloadBank, bank);
    if (!s.initialized || !IsBankLoaded(bank)) return false;
    std::erase(s.banks, std::string(bank));
    return call.accepted = true;
}

bool AudioEngine::IsBankLoaded(std::string_view bank) {
    for (auto& b : state().banks)
        if (b == bank) return true;
    return false;
}

std::vector<std::string> AudioEngine::GetLoadedBanks() {
    return state().banks;
}

uint32_t AudioEngine::PostEvent(std::string_view event, const Object* gameObject) {
    auto& call = Record(AudioCallKind::PostEvent, event, gameObject);
    if (!Accept(call, "PostEvent", event, gameObject, true)) return 0;
    // Only accepted posts use up an id: a refused post between two accepted ones leaves them
    // numbered 1 and 2.
    call.playingId = state().nextPlayingId++;
    if (g_output) g_output->Play(event, call.playingId);
    return call.playingId;
}

bool AudioEngine::SetSwitch(std::string_view group, std::string_view value, const Object* gameObject) {
    auto& call = Record(AudioCallKind::SetSwitch, group, gameObject);
    call.value = std::string(value);
    if (!Accept(call, "SetSwitch", group, gameObject, true)) return false;
    state().switches[{gameObject->GetInstanceID(), std::string(group)}] = std::string(value);
    return true;
}

bool AudioEngine::SetState(std::string_view group, std::string_view value) {
    auto& call = Record(AudioCallKind::SetState, group);
    call.value = std::string(value);
    if (!Accept(call, "SetState", group, nullptr, false)) return false;
    state().states[std::string(group)] = std::string(value);
    return true;
}

bool AudioEngine::SetRTPCValue(std::string_view parameter, float value, const Object* gameObject) {
    auto& call = Record(AudioCallKind::SetParameter, parameter, gameObject);
    call.number = value;
    // Null skips the object check and writes the global value under id 0. A non-null object that
    // is dead is refused, without falling back to the global value.
    if (!Accept(call, "SetRTPCValue", parameter, gameObject, gameObject != nullptr)) return false;
    int id = gameObject ? gameObject->GetInstanceID() : 0;
    state().parameters[{id, std::string(parameter)}] = value;
    return true;
}

float AudioEngine::GetRTPCValue(std::string_view parameter, const Object* gameObject) {
    auto& p = state().parameters;
    // With a global value of 0.5 and 0.8 set on one object, that object reads 0.8 and an object
    // without its own value reads 0.5.
    if (gameObject) {
        auto it = p.find(std::pair<int, std::string>(gameObject->GetInstanceID(), std::string(parameter)));
        if (it != p.end()) return it->second;
    }
    auto it = p.find(std::pair<int, std::string>(0, std::string(parameter)));
    return it == p.end() ? 0 : it->second;
}

std::string AudioEngine::GetSwitch(std::string_view group, const Object* gameObject) {
    if (!gameObject) return {};
    auto& sw = state().switches;
    auto it = sw.find(std::pair<int, std::string>(gameObject->GetInstanceID(), std::string(group)));
    return it == sw.end() ? std::string() : it->second;
}

std::string AudioEngine::GetState(std::string_view group) {
    auto& st = state().states;
    auto it = st.find(group);
    return it == st.end() ? std::string() : it->second;
}

bool AudioEngine::RegisterGameObject(const Object* gameObject) {
    auto& call = Record(AudioCallKind::RegisterObject, gameObject ? gameObject->GetName() : "", gameObject);
    if (!state().initialized || !IsAlive(gameObject)) return false;
    state().registered.insert(gameObject->GetInstanceID());
    return call.accepted = true;
}

bool AudioEngine::UnregisterGameObject(const Object* gameObject) {
    auto& call = Record(AudioCallKind::UnregisterObject, gameObject ? gameObject->GetName() : "", gameObject);
    if (!state().initialized || !gameObject) return false;
    auto& s = state();
    int id = gameObject->GetInstanceID();
    // An id that is not registered is refused and nothing else is touched. Otherwise the listener
    // entry, switches and parameters under this id go too, while global parameters stay, being
    // stored under id 0.
    if (!s.registered.erase(id)) return false;
    s.listeners.erase(id);
    std::erase_if(s.switches, [id](auto& e) { return e.first.first == id; });
    std::erase_if(s.parameters, [id](auto& e) { return e.first.first == id; });
    return call.accepted = true;
}

bool AudioEngine::AddDefaultListener(const Object* gameObject) {
    auto& call = Record(AudioCallKind::AddListener, gameObject ? gameObject->GetName() : "", gameObject);
    if (!state().initialized || !IsAlive(gameObject)) return false;
    // A listener is registered as well, so UnregisterGameObject can drop it later.
    // RemoveDefaultListener takes away only the listener role and leaves the object registered.
    state().registered.insert(gameObject->GetInstanceID());
    state().listeners.insert(gameObject->GetInstanceID());
    return call.accepted = true;
}

bool AudioEngine::RemoveDefaultListener(const Object* gameObject) {
    auto& call = Record(AudioCallKind::RemoveListener, gameObject ? gameObject->GetName() : "", gameObject);
    if (!state().initialized || !gameObject) return false;
    if (!state().listeners.erase(gameObject->GetInstanceID())) return false;
    return call.accepted = true;
}

bool AudioEngine::IsDefaultListener(const Object* gameObject) {
    return gameObject && state().listeners.count(gameObject->GetInstanceID()) > 0;
}

void AudioEngine::StopAll() {
    bool accepted = state().initialized;
    Record(AudioCallKind::StopAll, "").accepted = accepted;
    if (accepted && g_output) g_output->StopAll();
}

const std::vector<AudioCall>& AudioEngine::GetCalls() {
    return state().calls;
}

std::vector<std::string> AudioEngine::GetPostedEvents() {
    std::vector<std::string> out;
    for (auto& c : state().calls)
        if (c.kind == AudioCallKind::PostEvent && c.accepted) out.push_back(c.name);
    return out;
}

void AudioEngine::ClearCalls() {
    state().calls.clear();
}

void AudioEngine::Reset() {
    // A fresh State also restarts playing ids at 1, unlike ClearCalls, which empties the list but
    // keeps the count.
    state() = State();
}

}  // namespace rt
