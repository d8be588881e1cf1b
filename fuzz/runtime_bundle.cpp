// Bundle archives as they arrive from a download: checking, reading every entry, and loading every asset.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Log.h"
#include "Object.h"
#include "Reflection.h"
#include "ScriptableObject.h"
#include "TextAsset.h"
#include "bundles/AssetBundle.h"
#include "bundles/BundleArchive.h"

namespace {

// Gives the asset loader a number, a text and a reference to fill from a bundle's JSON; through
// m_next one Sample can lead to another.
class Sample : public rt::ScriptableObject {
    RT_OBJECT(Sample, rt::ScriptableObject, "Fuzz.Sample")
public:
    int m_value = 0;
    std::string m_text;
    rt::Ref<Sample> m_next;
    template <class V>
    void Reflect(V& v) {
        v("m_value", m_value);
        v("m_text", m_text);
        v("m_next", m_next);
    }
};
RT_OBJECT_JSON(Sample)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initializer runs on the first input only, so the type is registered once per
    // process, before any LoadAsset<Sample>.
    static bool once = [] {
        rt::Log::SetConsole(false);
        rt::TypeRegistry::Register(Sample::StaticType());
        return true;
    }();
    (void)once;
    std::string bytes(reinterpret_cast<const char*>(data), size);

    // These caps bind only this direct pass over the archive; LoadFromMemory below is not given
    // them.
    rt::BundleArchive::Limits limits;
    limits.maxEntries = 64;
    limits.maxEntryBytes = 1 << 20;
    std::string error;
    if (auto archive = rt::BundleArchive::Open(bytes, error, limits)) {
        std::string out;
        for (auto& entry : archive->Entries()) archive->Read(entry, out, error);
    }

    if (rt::AssetBundle* bundle = rt::AssetBundle::LoadFromMemory(bytes, "fuzz")) {
        for (auto& name : bundle->GetAllAssetNames()) {
            // Repeats the 1 MiB cap by hand: an entry of 1048576 bytes is still loaded, one of
            // 1048577 is skipped.
            if (bundle->Archive()->Find(name)->size > (1u << 20)) continue;
            bundle->LoadAsset<Sample>(name);
            bundle->LoadAsset<rt::TextAsset>(name);
        }
        bundle->Unload(true);
    }
    // Runs even when no bundle opened, so objects made for one input do not carry over into the
    // next.
    rt::ObjectTable::DestroyAll();
    return 0;
}
