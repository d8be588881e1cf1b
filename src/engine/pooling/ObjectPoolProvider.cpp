#include "ObjectPoolProvider.h"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace CobbalEngine::Pooling {
namespace {

std::unordered_map<int32_t, ObjectPoolProvider::CreationDelegate>& CreationDelegates() {
    static auto* table = new std::unordered_map<int32_t, ObjectPoolProvider::CreationDelegate>();
    return *table;
}

}  // namespace

void ObjectPoolProvider::RegisterObjectPool(int32_t typeNameHashCode, CreationDelegate creation) {
    if (!CreationDelegates().emplace(typeNameHashCode, std::move(creation)).second)
        throw std::invalid_argument("ObjectPoolProvider: a pool is already registered for type hash " +
                                    std::to_string(typeNameHashCode));
}

bool ObjectPoolProvider::IsRegistered(int32_t typeNameHashCode) {
    return CreationDelegates().count(typeNameHashCode) != 0;
}

IObjectPool* ObjectPoolProvider::GetPoolForType(int32_t typeNameHashCode) {
    auto it = CreationDelegates().find(typeNameHashCode);
    return it != CreationDelegates().end() && it->second ? it->second() : nullptr;
}

}  // namespace CobbalEngine::Pooling
