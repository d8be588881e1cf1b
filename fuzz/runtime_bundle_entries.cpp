// The assets inside a bundle, behind the archive's checks: the input is split into entries that are packed
// into a well-formed archive (so every CRC holds), then every asset is loaded as a data asset and as text.
// Entries are separated by the two bytes 0x00 0xFF; an entry's first byte picks its extension.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Log.h"
#include "Object.h"
#include "Reflection.h"
#include "ScriptableObject.h"
#include "TextAsset.h"
#include "bundles/AssetBundle.h"
#include "bundles/BundleBuilder.h"

namespace {

struct Part {
    int m_id = 0;
    std::vector<float> m_values;
    std::string m_label;
    RT_FIELDS(m_id, m_values, m_label)
};

class Sample : public rt::ScriptableObject {
    RT_OBJECT(Sample, rt::ScriptableObject, "Fuzz.Sample")
public:
    int m_value = 0;
    std::string m_text;
    rt::Ref<Sample> m_next;
    std::vector<Part> m_parts;
    template <class V>
    void Reflect(V& v) {
        v("m_value", m_value);
        v("m_text", m_text);
        v("m_next", m_next);
        v("m_parts", m_parts);
    }
};
RT_OBJECT_JSON(Sample)

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    rt::TypeRegistry::Register(Sample::StaticType());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static constexpr const char* kExtensions[] = {".json", ".txt", ".bnk", ".xml"};
    std::string_view input(reinterpret_cast<const char*>(data), size);
    rt::BundleBuilder builder;
    std::string error;
    size_t start = 0;
    for (int index = 0; start < input.size() && index < 16; ++index) {
        size_t end = input.find(std::string_view("\0\xFF", 2), start);
        if (end == std::string_view::npos) end = input.size();
        std::string_view entry = input.substr(start, end - start);
        start = end + 2;
        if (entry.empty()) continue;
        std::string name = "a" + std::to_string(index) + kExtensions[static_cast<uint8_t>(entry[0]) % 4];
        builder.Add(name, std::string(entry.substr(1)), error);
    }
    std::string archive;
    if (!builder.Build(archive, error)) return 0;
    rt::AssetBundle* bundle = rt::AssetBundle::LoadFromMemory(std::move(archive), "fuzz");
    if (!bundle) __builtin_trap();  // the builder's archives always open
    for (const std::string& name : bundle->GetAllAssetNames()) {
        bundle->LoadAsset<Sample>(name);
        bundle->LoadAsset<rt::TextAsset>(name);
    }
    bundle->Unload(true);
    rt::ObjectTable::DestroyAll();
    return 0;
}
