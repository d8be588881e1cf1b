// AssetReferences: which cached resources (rt::Resources) anyone still holds, and unloading the rest.
// An asset is held while a reference (Ref) to it or to one of its sub-objects lives beyond those it had once
// loaded, and for good once code has loaded it: Resources::Load hands out a plain pointer, whose keeper no
// one can see, so such an asset goes only through Resources::Unload. Assets loaded for a reference field of
// a document (inside a ReferenceLoad scope) are held by those fields alone. Kept beside the cache, in
// Resources.cpp. Main thread only.
#pragma once

#include <cstddef>

namespace rt {

class AssetReferences {
public:
    // Destroys every cached asset that nothing holds, then what that freed in turn; returns how many went.
    static size_t UnloadUnusedAssets();

    // Marks the loads made while it lives (on this thread) as loads for a reference field.
    class ReferenceLoad {
    public:
        ReferenceLoad();
        ~ReferenceLoad();
        ReferenceLoad(const ReferenceLoad&) = delete;
        ReferenceLoad& operator=(const ReferenceLoad&) = delete;
    };
};

}  // namespace rt
