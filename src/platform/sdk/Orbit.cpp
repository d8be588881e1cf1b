/*
 * Forwards the SDK's life cycle to its native entry points: Initialize wraps the two callbacks in
 * functor proxies and passes raw handles, Pump drives the SDK, and Terminate ends it after the
 * proxies are cleared.
 */
#include "Orbit.h"

#include "CallbackFunctors.h"
#include "NativeLibrary.h"
#include "PendingNativeError.h"

namespace orbit {

Orbit::ErrorCode Orbit::Initialize(const std::shared_ptr<Product>& product, Language language,
                                   const std::shared_ptr<ServerInfo>& serverInfo,
                                   Callbacks::TerminatedCB terminationCB,
                                   Callbacks::OrbitErrorCallback internalErrorCB,
                                   const std::shared_ptr<OrbitOption>& option) {
    auto terminated = NewProxy<CallbackFunctorImpls::TerminatedCB>(std::move(terminationCB));
    auto internalError = NewProxy<CallbackFunctorImpls::OrbitErrorCallback>(std::move(internalErrorCB));
    const int32_t code =
        ORBIT_ENTRY("orbit_Orbit_Initialize", int32_t(void*, int32_t, void*, void*, void*, void*))(
            Proxy::getCPtr(product), static_cast<int32_t>(language), Proxy::getCPtr(serverInfo),
            Proxy::getCPtr(terminated), Proxy::getCPtr(internalError), Proxy::getCPtr(option));
    // An error reported during the call is raised here, before its return code can be taken for an
    // answer.
    PendingNativeError::Check();
    return static_cast<ErrorCode>(code);
}

bool Orbit::IsInitialized() {
    if (_forced) return *_forced;
    // ORBIT_ENTRY would load the library, or throw if it could not, so this test must come first.
    if (!NativeLibrary::IsLoaded()) return false;
    return ORBIT_ENTRY("orbit_Orbit__IsInitialized", bool())();
}

void Orbit::Pump() {
    ORBIT_ENTRY("orbit_Orbit_Pump", void())();
}

void Orbit::Terminate() {
    // Must precede the native terminate, since owning proxies destroy their native objects through
    // the SDK while being cleared.
    CsProxyList::ClearAllProxies();
    ORBIT_ENTRY("orbit_Orbit__Terminate", void())();
}

void Orbit::SetInitialized(std::optional<bool> forced) {
    _forced = forced;
}

}  // namespace orbit
