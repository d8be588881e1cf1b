// Run-time type information for engine objects: the type's registered full name
// ("CobbalEngine.Core.ServicesManager"), its string hash, the base type and a factory.
// TypeRegistry maps full names and hashes to types; each module registers its types explicitly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Object;

struct TypeInfo {
    std::string fullName;  // namespace "." class name, as written in configuration
    std::string name;      // class name without namespace
    int32_t hash = 0;      // StringHash(fullName)
    const TypeInfo* base = nullptr;
    Object* (*create)() = nullptr;  // null for abstract types; the caller owns the result
    // Facts about the class that its bases compute at compile time (for components: which engine
    // callbacks it overrides); 0 for plain objects.
    uint32_t traits = 0;
    // Simple names of the interfaces the class itself implements, in declaration order (DeclareInterface).
    mutable std::vector<std::string> interfaces;
    // Components of this type or of a subclass on objects of a scene now, active or not (main thread): a
    // scene-wide search for a type of which there is none answers without a walk.
    mutable int32_t componentsInScenes = 0;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
};

TypeInfo MakeTypeInfo(std::string_view fullName, const TypeInfo* base, Object* (*create)());
// Records that the class implements the interface of that simple name ("IAssetManager"); once per name.
void DeclareInterface(const TypeInfo& type, std::string_view interfaceName);

class TypeRegistry {
public:
    // Registering the same type twice is harmless; two different types under one name is a programming error.
    static void Register(const TypeInfo& type);
    static const TypeInfo* Find(std::string_view fullName);
    static const TypeInfo* FindByHash(int32_t hash);
    static const TypeInfo* FindByShortName(std::string_view name);  // first registered with this class name
    static std::vector<const TypeInfo*> All();
};

}  // namespace rt
