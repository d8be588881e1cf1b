/*
 * Builds type descriptions and keeps the registry that finds them by full name, hash or short
 * name. The registry stores pointers, not copies, so a registered TypeInfo must stay alive and at
 * its address. Nothing here locks.
 */
#include "TypeInfo.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "StringHash.h"

namespace rt {
namespace {

struct Tables {
    // The transparent comparator lets Find search with a string_view without building a string.
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<int32_t, const TypeInfo*> byHash;
    std::vector<const TypeInfo*> order;
};

Tables& tables() {
    // Created on first use, so registration during static initialisation works, and never freed,
    // so lookups still work during shutdown.
    static Tables* t = new Tables();
    return *t;
}

}  // namespace

TypeInfo MakeTypeInfo(std::string_view fullName, const TypeInfo* base, Object* (*create)()) {
    TypeInfo t;
    t.fullName = std::string(fullName);
    // "rt.Transform" gives the short name "Transform"; a name without a dot is used whole.
    auto dot = fullName.rfind('.');
    t.name = std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
    t.hash = StringHash(fullName);
    t.base = base;
    t.create = create;
    return t;
}

void DeclareInterface(const TypeInfo& type, std::string_view interfaceName) {
    if (interfaceName.empty()) return;
    for (const std::string& known : type.interfaces)
        if (known == interfaceName) return;
    type.interfaces.emplace_back(interfaceName);
}

void TypeRegistry::Register(const TypeInfo& type) {
    auto& t = tables();
    auto it = t.byName.find(type.fullName);
    if (it != t.byName.end()) {
        // Identity is the address, not the content.
        if (it->second == &type) return;
        throw std::logic_error("two types registered as " + type.fullName);
    }
    t.byName.emplace(type.fullName, &type);
    // emplace keeps an existing entry, so for equal hashes the first registered type is found.
    t.byHash.emplace(type.hash, &type);
    t.order.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    auto& t = tables();
    auto it = t.byName.find(fullName);
    return it == t.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByHash(int32_t hash) {
    auto& t = tables();
    auto it = t.byHash.find(hash);
    return it == t.byHash.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByShortName(std::string_view name) {
    for (auto* type : tables().order)
        if (type->name == name) return type;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    return tables().order;
}

}  // namespace rt
