// Proxy: the system's handle on one native SDK object. A proxy owns its native object (made by a public
// constructor, or handed over by the SDK), views one inside another proxy's object (ownerProxy keeps that
// container alive), or borrows one for the length of a callback. Dispose releases it once, under the proxy's
// own lock: an owning proxy destroys the native object, every proxy nulls its handle; later calls do nothing.
// The last reference going without a Dispose disposes it (the finalisation hook).
// Every proxy is made by NewProxy, which enters it in its class's registry (ProxyRegistry; subclass proxies
// in their base class's); CsProxyList::ClearAllProxies disposes every live registered proxy before the SDK
// terminates. Proxies are made, used and cleared on the main thread; finalisation may run anywhere.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace orbit {

class Proxy;

// The weak entries of one class's live proxies, in creation order. Entries whose proxy has gone are
// dropped as they are found, so the list stays near the number of live proxies.
class ProxyRegistry {
public:
    void Add(const std::shared_ptr<Proxy>& proxy);
    // Disposes every live proxy of the list, in creation order, through its virtual Dispose.
    void ClearAllProxies();
    size_t EntryCount() const { return _handles.size(); }

private:
    std::vector<std::weak_ptr<Proxy>> _handles;
    bool _registered = false;
    size_t _sweepAt = 64;
};

class CsProxyList {
public:
    // Tells the SDK that the proxies are being cleared for a termination.
    static void IncTerminateCount();
    // IncTerminateCount, then every class's clear, in the order the classes made their first proxy.
    static void ClearAllProxies();

private:
    friend class ProxyRegistry;
    static std::vector<std::function<void()>>& ClearFuncs();
};

class Proxy {
public:
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;
    virtual ~Proxy() = default;

    // Releases the proxy; idempotent. An owning proxy destroys its native object first.
    virtual void Dispose();

    void* NativeHandle() const { return nativeHandle; }
    bool OwnsNative() const { return ownsNative; }
    const std::shared_ptr<Proxy>& OwnerProxy() const { return ownerProxy; }
    bool IsReleased() const { return nativeHandle == nullptr; }

    // The handle to pass to the SDK: null for a missing or released proxy.
    static void* getCPtr(const Proxy* proxy) { return proxy ? proxy->nativeHandle : nullptr; }
    template <class T>
    static void* getCPtr(const std::shared_ptr<T>& proxy) {
        return getCPtr(static_cast<const Proxy*>(proxy.get()));
    }

protected:
    Proxy(void* handle, bool owns, std::shared_ptr<Proxy> owner = nullptr)
        : nativeHandle(handle), ownsNative(owns), ownerProxy(std::move(owner)) {}
    // Destroys the native object through the class's destroy entry point.
    virtual void DestroyNative(void* handle) = 0;
    // Runs once the proxy is held by its shared pointer (functors connect themselves here).
    virtual void OnCreated() {}

    std::mutex& Lock() { return _lock; }

    void* nativeHandle;
    bool ownsNative;
    std::shared_ptr<Proxy> ownerProxy;
    std::weak_ptr<Proxy> proxyListHandle;

private:
    template <class T, class... A>
    friend std::shared_ptr<T> NewProxy(A&&... args);
    void Finalize() noexcept;

    std::mutex _lock;
    bool _finalised = false;
};

// The registry of T's class; a subclass proxy that names its base as RegisteredAs shares the base's list.
template <class T>
ProxyRegistry& RegistryOf() {
    static ProxyRegistry registry;
    return registry;
}

// Makes a proxy, enters it in its class's registry (unless T::kRegistered is false) and gives it its
// finalisation hook.
template <class T, class... A>
std::shared_ptr<T> NewProxy(A&&... args) {
    std::shared_ptr<T> made(new T(std::forward<A>(args)...), [](T* p) {
        static_cast<Proxy*>(p)->Finalize();
        delete p;
    });
    Proxy* base = made.get();
    base->proxyListHandle = made;
    if constexpr (T::kRegistered) RegistryOf<typename T::RegisteredAs>().Add(made);
    base->OnCreated();
    return made;
}

// A copied SDK list: none when the native list is absent, else one proxy per element, in order.
template <class T>
using ProxyArray = std::optional<std::vector<std::shared_ptr<T>>>;

// Declares a registered proxy class: its registry and its construction from a handle.
#define ORBIT_PROXY(Class)                                                          \
public:                                                                             \
    using RegisteredAs = Class;                                                     \
    static constexpr bool kRegistered = true;                                       \
    Class(void* handle, bool owns, std::shared_ptr<::orbit::Proxy> owner = nullptr) \
        : ::orbit::Proxy(handle, owns, std::move(owner)) {}                         \
    static void ClearAllProxies() {                                                 \
        ::orbit::RegistryOf<Class>().ClearAllProxies();                             \
    }                                                                               \
                                                                                    \
protected:                                                                          \
    void DestroyNative(void* handle) override;                                      \
                                                                                    \
public:

}  // namespace orbit
