// The callbacks that the service container and the singleton manager give their members, and the marker
// of service interfaces. An interface declares its full name (the key of the service tables) with
// VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.IContextManager").
#pragma once

#include <cstdint>
#include <string_view>

#include "StringHash.h"

namespace CobbalEngine::Core {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void OnInitialize() {}
    virtual void OnStart() {}
    virtual void OnUpdate(float deltaTime, float unscaledDeltaTime) {}
    virtual void OnLateUpdate(float deltaTime, float unscaledDeltaTime) {}
    virtual void OnFixedUpdate(float deltaTime) {}
    virtual void OnDispose() {}
    virtual void OnRegister() {}
    virtual void OnUnregister() {}
    virtual void OnApplicationFocus(bool focusStatus) {}
    virtual void OnApplicationPause(bool pauseStatus) {}
    virtual void OnApplicationQuit() {}
    virtual void OnGUI() {}
};

class IService {
public:
    virtual ~IService() = default;
};

}  // namespace CobbalEngine::Core

// Inside a service interface: its full name as configuration and the type tables write it.
#define VANTOR_SERVICE_INTERFACE(FullName)                      \
public:                                                         \
    static constexpr std::string_view InterfaceFullName() {     \
        return FullName;                                        \
    }                                                           \
    static int32_t InterfaceHash() {                            \
        static const int32_t hash = ::rt::StringHash(FullName); \
        return hash;                                            \
    }
