/*
 * Tracks live proxies and releases their native objects. Each registry hooks its clear into
 * CsProxyList when its first proxy is added, so one call there reaches the registries in use. Both
 * those clears and the finalisation hook end in Dispose, where the handle and the flags decide
 * what is left to release.
 */
#include "Proxy.h"

#include <algorithm>

#include "Log.h"
#include "NativeLibrary.h"

namespace orbit {

void ProxyRegistry::Add(const std::shared_ptr<Proxy>& proxy) {
    if (!_registered) {
        _registered = true;
        CsProxyList::ClearFuncs().push_back([this] { ClearAllProxies(); });
    }
    // If 40 of 64 entries are live, the sweep keeps 40 and the next one comes at 80; doubling
    // keeps the average cost of adding low.
    if (_handles.size() >= _sweepAt) {
        std::erase_if(_handles, [](const std::weak_ptr<Proxy>& w) { return w.expired(); });
        _sweepAt = std::max<size_t>(64, _handles.size() * 2);
    }
    _handles.push_back(proxy);
}

void ProxyRegistry::ClearAllProxies() {
    const size_t n = _handles.size();
    for (size_t i = 0; i < n && i < _handles.size(); ++i) {
        // The locked pointer keeps the proxy alive until its Dispose has returned.
        if (std::shared_ptr<Proxy> live = _handles[i].lock()) live->Dispose();
    }
    std::erase_if(_handles, [](const std::weak_ptr<Proxy>& w) { return w.expired(); });
}

std::vector<std::function<void()>>& CsProxyList::ClearFuncs() {
    static std::vector<std::function<void()>> funcs;
    return funcs;
}

void CsProxyList::IncTerminateCount() {
    ORBIT_ENTRY("orbit__impl_CsProxyList_IncTerminateCount", void())();
}

void CsProxyList::ClearAllProxies() {
    IncTerminateCount();
    // A class registering during the clear is reached too: the list is walked by index.
    for (size_t i = 0; i < ClearFuncs().size(); ++i) ClearFuncs()[i]();
}

void Proxy::Dispose() {
    // Declared outside the locked block so that the container's reference is dropped after _lock
    // is released; dropping the last one runs the container's own finalisation.
    std::shared_ptr<Proxy> owner;
    {
        std::lock_guard lock(_lock);
        if (nativeHandle) {
            void* handle = nativeHandle;
            if (ownsNative) {
                // State is cleared before the destroy call, so a throw from it cannot lead to a
                // second destroy. DestroyNative runs under _lock and must not dispose this proxy
                // again.
                ownsNative = false;
                nativeHandle = nullptr;
                _finalised = true;
                owner = std::move(ownerProxy);
                DestroyNative(handle);
                return;
            }
            nativeHandle = nullptr;
        }
        _finalised = true;
        // A released view no longer needs its container.
        owner = std::move(ownerProxy);
    }
}

// Runs from the shared pointer's deleter, where an escaping exception would end the program, so a
// failed release is logged instead.
void Proxy::Finalize() noexcept {
    if (_finalised) return;
    try {
        Dispose();
    } catch (const std::exception& e) {
        rt::Log::Exception(std::string("[orbit] Releasing a platform SDK object failed: ") + e.what());
    }
}

}  // namespace orbit
