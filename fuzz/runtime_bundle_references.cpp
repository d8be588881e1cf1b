// References between the assets of several bundles loaded at once: the input is split into two to four
// archives (separated by the bytes 0x00 0xFE), each split into data assets (0x00 0xFF) named r0, r1 ...
// across all archives, so a document's references ("m_next": "r7") may lead into another bundle, back, in a
// cycle or down a long chain. Every asset is loaded from every bundle; nothing may crash or recurse without
// bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Log.h"
#include "NestedLoads.h"
#include "Object.h"
#include "Reflection.h"
#include "ScriptableObject.h"
#include "bundles/AssetBundle.h"
#include "bundles/BundleBuilder.h"

namespace {

class Node : public rt::ScriptableObject {
    RT_OBJECT(Node, rt::ScriptableObject, "Fuzz.Node")
public:
    int m_value = 0;
    rt::Ref<Node> m_next;
    std::vector<rt::Ref<Node>> m_children;
    template <class V>
    void Reflect(V& v) {
        v("m_value", m_value);
        v("m_next", m_next);
        v("m_children", m_children);
    }
};
RT_OBJECT_JSON(Node)

std::vector<std::string_view> Split(std::string_view text, std::string_view separator, size_t most) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size() && parts.size() < most) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos || parts.size() + 1 == most) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    rt::TypeRegistry::Register(Node::StaticType());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<rt::AssetBundle*> bundles;
    int asset = 0;
    for (std::string_view archive : Split(input, std::string_view("\0\xFE", 2), 4)) {
        rt::BundleBuilder builder;
        std::string error;
        for (std::string_view document : Split(archive, std::string_view("\0\xFF", 2), 64))
            builder.Add("r" + std::to_string(asset++) + ".json", std::string(document), error);
        std::string bytes;
        if (!builder.Build(bytes, error)) continue;
        rt::AssetBundle* bundle =
            rt::AssetBundle::LoadFromMemory(std::move(bytes), "fuzz" + std::to_string(bundles.size()));
        if (!bundle) __builtin_trap();  // the builder's archives always open
        bundles.push_back(bundle);
    }
    for (rt::AssetBundle* bundle : bundles)
        for (const std::string& name : bundle->GetAllAssetNames()) bundle->LoadAsset<Node>(name);
    if (!rt::NestedLoads::Chain().empty()) __builtin_trap();  // every load left the chain it entered
    for (rt::AssetBundle* bundle : bundles) bundle->Unload(true);
    rt::ObjectTable::DestroyAll();
    return 0;
}
