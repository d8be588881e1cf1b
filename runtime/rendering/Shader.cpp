/*
 * Keeps one shader object per name in a map that is never freed, so it stays usable during program
 * exit.
 */
#include "Shader.h"

#include <map>

namespace rt {
namespace {

std::map<std::string, Ref<Shader>, std::less<>>& Shaders() {
    static auto* shaders = new std::map<std::string, Ref<Shader>, std::less<>>();
    return *shaders;
}

}  // namespace

Shader* Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& shaders = Shaders();
    auto it = shaders.find(name);
    // An entry whose Ref has become empty counts as missing and is overwritten below with a new
    // shader.
    if (it != shaders.end() && it->second) return it->second.Get();
    auto* shader = New<Shader>();
    shader->SetName(std::string(name));
    shaders[std::string(name)] = Ref<Shader>(shader);
    return shader;
}

void Shader::Reset() {
    Shaders().clear();
}

}  // namespace rt
