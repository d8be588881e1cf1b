// List proxies: native lists the SDK hands back (array views and vectors) and their copy into system arrays.
// An element proxy is a view owned by its list proxy, and a list a getter made is owned by the getter's
// object, so a kept element keeps its list, and the object holding the list, alive. A null native list gives
// no array, an empty one an empty array. ArrayView_byte copies bytes and holds no proxy.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "NativeLibrary.h"
#include "Proxy.h"

namespace orbit {

template <class Traits>
class ListProxy : public Proxy {
public:
    using RegisteredAs = ListProxy;
    static constexpr bool kRegistered = true;
    using Element = typename Traits::Element;
    ListProxy(void* handle, bool owns, std::shared_ptr<Proxy> owner = nullptr)
        : Proxy(handle, owns, std::move(owner)) {}
    static void ClearAllProxies() { RegistryOf<ListProxy>().ClearAllProxies(); }

    uint32_t size() {
        static EntryPoint<uint32_t(void*)> entry{Traits::kSize};
        return entry(nativeHandle);
    }
    // A new view of element i, owned by this list.
    std::shared_ptr<Element> getat(uint32_t i) {
        static EntryPoint<void*(void*, uint32_t)> entry{Traits::kGetAt};
        return NewProxy<Element>(entry(nativeHandle, i), false, proxyListHandle.lock());
    }
    static std::vector<std::shared_ptr<Element>> CreateCsArray(const std::shared_ptr<ListProxy>& list) {
        const uint32_t n = list->size();
        std::vector<std::shared_ptr<Element>> out;
        out.reserve(n);
        for (uint32_t i = 0; i < n; ++i) out.push_back(list->getat(i));
        return out;
    }
    // The pattern of every list getter and list callback: none for a null list, else the copied elements.
    static ProxyArray<Element> Copy(void* native, bool owns, std::shared_ptr<Proxy> owner) {
        if (!native) return std::nullopt;
        return CreateCsArray(NewProxy<ListProxy>(native, owns, std::move(owner)));
    }

protected:
    void DestroyNative(void* handle) override {
        static EntryPoint<void(void*)> entry{Traits::kDelete};
        entry(handle);
    }
};

#define ORBIT_LIST_TRAITS(Name, Path, ElementType)                    \
    struct Name##Traits {                                             \
        using Element = ElementType;                                  \
        static constexpr const char* kDelete = "delete_orbit_" Path;  \
        static constexpr const char* kSize = "orbit_" Path "_size";   \
        static constexpr const char* kGetAt = "orbit_" Path "_getat"; \
    };

class ArrayView_byte : public Proxy {
    ORBIT_PROXY(ArrayView_byte)
    uint32_t size();
    uint8_t getat(uint32_t i);
    static std::vector<uint8_t> CreateCsArray(const std::shared_ptr<ArrayView_byte>& list);
};

}  // namespace orbit
