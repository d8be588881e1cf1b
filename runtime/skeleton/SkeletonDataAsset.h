// SkeletonDataAsset: the data asset that names a skeleton file and loads it on first use.
// JSON: {"$type": "rt.SkeletonDataAsset", "skeletonJSON": "Skeletons/Tiny"}   (a text asset path)
// The loaded SkeletonData lives until Clear() or the asset's destruction; skeletons built from it must not
// outlive it (SkeletonInstance checks GetGeneration() for that).
#pragma once

#include <cstdint>
#include <memory>

#include "ScriptableObject.h"
#include "SkeletonData.h"
#include "TextAsset.h"

namespace rt {

class SkeletonDataAsset : public ScriptableObject {
    RT_OBJECT(SkeletonDataAsset, ScriptableObject, "rt.SkeletonDataAsset")
public:
    SkeletonDataAsset() = default;
    SkeletonDataAsset(const SkeletonDataAsset&) = delete;
    SkeletonDataAsset& operator=(const SkeletonDataAsset&) = delete;

    TextAsset* GetSkeletonJson() const { return skeletonJSON_.Get(); }
    // Forgets data loaded from the previous file.
    void SetSkeletonJson(TextAsset* json);

    // The data, read from the file on the first call; null when there is no file or it is refused. The
    // refusal is logged as an error unless quiet; a refused file is not read again until Clear().
    const SkeletonData* GetSkeletonData(bool quiet = false);
    // Drops the loaded data (the next GetSkeletonData reads the file again).
    void Clear();
    // Changes whenever the loaded data is dropped or replaced.
    uint64_t GetGeneration() const { return generation_; }

    template <class V>
    void Reflect(V& v) {
        v("skeletonJSON", skeletonJSON_);
    }

private:
    Ref<TextAsset> skeletonJSON_;
    std::unique_ptr<SkeletonData> data_;
    bool refused_ = false;
    uint64_t generation_ = 1;
};

}  // namespace rt
