// Accessors of data-asset singletons by the string hash of their class's full name, so that configuration
// lists can bring singletons into existence ahead of their first use. Filled at load time.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "StringHash.h"

namespace CobbalEngine::Core {

class ISingleton;

class SingletonsProvider {
public:
    using Accessor = std::function<ISingleton*()>;

    // A second registration for the same class is a programming error (std::invalid_argument).
    template <class T>
    static void RegisterSingleton(Accessor instanceAccessor) {
        RegisterSingleton(T::StaticType().hash, std::move(instanceAccessor));
    }
    static void RegisterSingleton(int32_t typeNameHashCode, Accessor instanceAccessor);
    static bool IsRegistered(int32_t typeNameHashCode);

    // Calls the accessor under the key, which creates the singleton if needed; nothing when there is none.
    static void ForceResolveInstance(int32_t typeNameHashCode);
    static void ForceResolveInstance(std::string_view typeFullName) {
        ForceResolveInstance(rt::StringHash(typeFullName));
    }
};

}  // namespace CobbalEngine::Core
