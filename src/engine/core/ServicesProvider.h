// The process-wide table of service creation functions, keyed by the string hash of a service class's
// full name, and of default creators, keyed by the hash of an interface's full name. Filled at load time
// by each subsystem's registration function; never emptied.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "StringHash.h"

namespace CobbalEngine::Core {

class ServicesProvider {
public:
    using CreateDelegate = std::function<void()>;

    template <class T>
    static void RegisterCreateMethod(CreateDelegate createDelegate) {
        RegisterCreateMethod(T::StaticType().hash, std::move(createDelegate));
    }
    template <class T>
    static void RegisterDefaultService(CreateDelegate createDelegate) {
        RegisterDefaultService(T::InterfaceHash(), std::move(createDelegate));
    }
    static void RegisterCreateMethod(int32_t typeNameHashCode, CreateDelegate createDelegate);
    static void RegisterDefaultService(int32_t typeNameHashCode, CreateDelegate createDelegate);

    // Runs the creation function under the key; nothing when there is none.
    static void Create(int32_t typeNameHashCode);
    static void Create(std::string_view typeFullName) { Create(rt::StringHash(typeFullName)); }
    // Runs the default creator under the key; false when there is none.
    static bool CreateDefault(int32_t typeNameHashCode);
    static bool CreateDefault(std::string_view typeFullName) {
        return CreateDefault(rt::StringHash(typeFullName));
    }
    static bool HasCreateMethod(int32_t typeNameHashCode);
};

}  // namespace CobbalEngine::Core
