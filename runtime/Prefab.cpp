/*
 * Turns JSON documents into template objects and keeps them by resource path. Load answers from
 * the cache first, otherwise reads the file and passes it through Read, which guards against
 * self-reference, builds the tree with FromJson and stores the result. Failures are not cached, so
 * a later Load tries again.
 */
#include "Prefab.h"

#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "GameObject.h"
#include "Log.h"
#include "ObjectTree.h"
#include "Reflection.h"
#include "ResourceFolder.h"

namespace rt {
namespace {

// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, Ref<GameObject>, std::less<>>& Cache() {
    static auto* cache = new std::map<std::string, Ref<GameObject>, std::less<>>();
    return *cache;
}

// Paths being read right now: a document that refers to itself gets nothing instead of recursing.
std::set<std::string, std::less<>>& Loading() {
    static auto* loading = new std::set<std::string, std::less<>>();
    return *loading;
}

}  // namespace

GameObject* Prefab::FromJson(const Json& document, std::string_view source) {
    if (!document.is_object()) {
        Log::Error(fmt::format("{}: a prefab must be one object", source));
        return nullptr;
    }
    // A missing $type is accepted; only a different one is refused.
    if (auto t = document.find("$type"); t != document.end() && *t != GameObject::StaticType().fullName) {
        Log::Error(fmt::format("{}: not a prefab (its $type is {})", source, DescribeJson(*t)));
        return nullptr;
    }
    JsonReadContext context;
    context.source = std::string(source);
    GameObject* root = ObjectTree::Read(document, context);
    // Must follow the complete read, since a reference may name an object that appears later in
    // the document.
    context.ResolveReferences();
    for (const auto& error : context.errors) Log::Warning(error);
    return root;
}

namespace {

GameObject* Cached(std::string_view path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it == cache.end()) return nullptr;
    if (GameObject* cached = it->second.Get()) return cached;
    // The template was destroyed elsewhere; dropping the dead entry makes the caller load it anew.
    cache.erase(it);
    return nullptr;
}

GameObject* Read(std::string_view path, const Json& document) {
    std::string source = std::string(path) + ".json";
    if (Loading().contains(path)) {
        Log::Error(fmt::format("{}: the prefab refers to itself", source));
        return nullptr;
    }
    // Marked until FromJson returns, because resolving references can load further prefabs: if A
    // refers to B and B to A, the inner load of A gets null.
    Loading().emplace(path);
    GameObject* root = Prefab::FromJson(document, source);
    Loading().erase(std::string(path));
    if (!root) return nullptr;
    root->SetAssetPath(std::string(path));
    Cache()[std::string(path)] = Ref<GameObject>(root);
    return root;
}

}  // namespace

GameObject* Prefab::Load(std::string_view path) {
    if (GameObject* cached = Cached(path)) return cached;
    // Checked before the file is read, so a cycle costs no second parse.
    if (Loading().contains(path)) {
        Log::Error(fmt::format("{}.json: the prefab refers to itself", path));
        return nullptr;
    }
    std::string why;
    auto document = ResourceFolder::ReadJson(path, &why);
    if (!document) {
        Log::Error(fmt::format("{}.json: {}", path, why));
        return nullptr;
    }
    return Read(path, *document);
}

GameObject* Prefab::Load(std::string_view path, const Json& document) {
    if (GameObject* cached = Cached(path)) return cached;
    return Read(path, document);
}

void Prefab::Unload(std::string_view path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it == cache.end()) return;
    GameObject* root = it->second.Get();
    // Erased first, so that a lookup during destruction cannot find the dying template.
    cache.erase(it);
    if (root) DestroyImmediate(root);
}

void Prefab::UnloadAll() {
    // Moved out so that destruction cannot alter the map being walked.
    auto cache = std::move(Cache());
    Cache().clear();
    for (auto& [path, ref] : cache)
        if (GameObject* root = ref.Get()) DestroyImmediate(root);
}

}  // namespace rt
