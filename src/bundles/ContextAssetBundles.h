// The bundles of a screen context: loaded when the context is entered, unloaded when it is left.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class AssetBundle;
}

namespace CobbalEngine::AssetBundles {

using BundleLoadedCallback = std::function<void(const std::string& assetId, rt::AssetBundle* bundle)>;
using BundleUnloadedCallback = std::function<void(const std::string& bundleName)>;

struct BundleForContext {
    std::string m_bundleName;
    BundleLoadedCallback m_onBundleLoaded;
    BundleUnloadedCallback m_onBundleUnloaded;
    bool m_ignoreAfterLoaded = false;    // leaves the list once its load has been requested
    bool m_ignoreAfterUnloaded = false;  // leaves the list once its unload has been requested

    // A configured entry carries its name and flags; the callbacks are added at run time.
    template <class V>
    void Reflect(V& v) {
        v("m_bundleName", m_bundleName);
        v("m_ignoreAfterLoaded", m_ignoreAfterLoaded);
        v("m_ignoreAfterUnloaded", m_ignoreAfterUnloaded);
    }
};

struct ContextAssetBundles {
    std::string m_context;
    // The entry applies to every context whose name contains m_context; else only to that exact context.
    bool m_includeSubContexts = false;
    // Shared by every copy of the record.
    std::shared_ptr<std::vector<BundleForContext>> m_bundles =
        std::make_shared<std::vector<BundleForContext>>();

    template <class V>
    void Reflect(V& v) {
        v("m_context", m_context);
        v("m_includeSubContexts", m_includeSubContexts);
        v("m_bundles", *m_bundles);
    }
};

// One waiter of a bundle being fetched.
struct ActionsWhenLoaded {
    BundleLoadedCallback m_onBundleLoaded;
    std::function<void()> m_onDependencyLoaded;
};

}  // namespace CobbalEngine::AssetBundles
