/*
 * Keeps type-erased callables in one process-wide map. The signature is part of the key, which is
 * what lets Invoke cast the pointer Find returns back to the right function type.
 */
#include "MethodRegistry.h"

#include <map>
#include <tuple>

namespace rt {
namespace {

using Key = std::tuple<const TypeInfo*, std::string, std::type_index>;
// A look-up names the method by a view: calls from frames (animation events) make no string.
using Probe = std::tuple<const TypeInfo*, std::string_view, std::type_index>;

// Compares both key forms as views; is_transparent lets find take a Probe without building a Key.
struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return Probe(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
               Probe(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    }
};

std::map<Key, std::shared_ptr<void>, KeyLess>& Table() {
    // Never deleted, so the table stays usable during static destruction.
    static auto* table = new std::map<Key, std::shared_ptr<void>, KeyLess>();
    return *table;
}

}  // namespace

void MethodRegistry::Add(const TypeInfo& type, std::string_view name, std::type_index signature,
                         std::shared_ptr<void> fn) {
    // Registering the same type, name and signature again replaces the earlier callable.
    Table()[Key(&type, std::string(name), signature)] = std::move(fn);
}

const void* MethodRegistry::Find(const TypeInfo& type, std::string_view name, std::type_index signature) {
    auto& table = Table();
    auto it = table.find(Probe(&type, name, signature));
    return it == table.end() ? nullptr : it->second.get();
}

}  // namespace rt
