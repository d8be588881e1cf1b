#include "MethodRegistry.h"

#include <map>
#include <tuple>

namespace rt {
namespace {

using Key = std::tuple<const TypeInfo*, std::string, std::type_index>;

std::map<Key, std::shared_ptr<void>>& Table() {
    static auto* table = new std::map<Key, std::shared_ptr<void>>();
    return *table;
}

}  // namespace

void MethodRegistry::Add(const TypeInfo& type, std::string_view name, std::type_index signature,
                         std::shared_ptr<void> fn) {
    Table()[Key(&type, std::string(name), signature)] = std::move(fn);
}

const void* MethodRegistry::Find(const TypeInfo& type, std::string_view name, std::type_index signature) {
    auto& table = Table();
    auto it = table.find(Key(&type, std::string(name), signature));
    return it == table.end() ? nullptr : it->second.get();
}

}  // namespace rt
