// AudioEngine: the audio middleware stand-in. It keeps what the game asked of the sound engine (initialised
// or not, banks, the switch and parameter values per object and globally) and records every call in order
// for tests. Accepted events reach the sound output when a backend set one (SetOutput); none headless.
//
// Calls made before Initialize are refused (recorded with accepted = false), as are calls naming nothing
// and calls on an object that is absent or destroyed (those also log a warning). Objects are identified by
// their instance id and registered on first use. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Object;

enum class AudioCallKind : int32_t {
    Initialize,
    Terminate,
    LoadBank,
    UnloadBank,
    PostEvent,
    SetSwitch,
    SetState,
    SetParameter,
    RegisterObject,
    UnregisterObject,
    AddListener,
    StopAll,
    RemoveListener,
};

struct AudioCall {
    AudioCallKind kind = AudioCallKind::PostEvent;
    std::string name;   // event, bank, switch group, state group or parameter
    std::string value;  // switch or state value
    float number = 0;   // parameter value
    int objectId = 0;   // 0: global
    std::string objectName;
    bool accepted = false;
    uint32_t playingId = 0;  // PostEvent only; 0 when refused
};

// Where accepted events sound: a device backend plays the clips they name. None headless.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(std::string_view event, uint32_t playingId) = 0;
    virtual void StopAll() = 0;
};

class AudioEngine {
public:
    // Not owned; null (the default) plays nothing. Reset keeps it.
    static void SetOutput(AudioOutput* output);
    static AudioOutput* GetOutput();
    // Idempotent; true once initialised.
    static bool Initialize();
    static void Terminate();
    static bool IsInitialized();

    static bool LoadBank(std::string_view bank);
    static bool UnloadBank(std::string_view bank);
    static bool IsBankLoaded(std::string_view bank);
    static std::vector<std::string> GetLoadedBanks();

    // A playing id (from 1 on), 0 when refused.
    static uint32_t PostEvent(std::string_view event, const Object* gameObject);
    static bool SetSwitch(std::string_view group, std::string_view state, const Object* gameObject);
    static bool SetState(std::string_view group, std::string_view state);
    // gameObject null: the global value.
    static bool SetRTPCValue(std::string_view parameter, float value, const Object* gameObject = nullptr);
    // The object's value, else the global one, else 0.
    static float GetRTPCValue(std::string_view parameter, const Object* gameObject = nullptr);
    // Empty when never set.
    static std::string GetSwitch(std::string_view group, const Object* gameObject);
    static std::string GetState(std::string_view group);
    static bool RegisterGameObject(const Object* gameObject);
    static bool UnregisterGameObject(const Object* gameObject);
    static bool AddDefaultListener(const Object* gameObject);
    static bool RemoveDefaultListener(const Object* gameObject);
    static bool IsDefaultListener(const Object* gameObject);
    static void StopAll();

    static const std::vector<AudioCall>& GetCalls();
    // The accepted PostEvent calls, as event names in order.
    static std::vector<std::string> GetPostedEvents();
    static void ClearCalls();
    // Uninitialised, no banks, no values, nothing recorded.
    static void Reset();
};

}  // namespace rt
