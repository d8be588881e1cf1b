/*
 * Checks a content root and swaps the boot scene's content services for those of a
 * content-delivery run. BeforeBoot and ApplyToBoot enclose the loading of the boot scene: the
 * first holds back the resources asset manager, the second lifts that and brings in the bundle
 * services. Both judge a given root with IsUsableRoot, so a refused root leaves the resources in
 * use.
 */
#include "ContentSource.h"

#include "Log.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/BundlesAssetManager.h"
#include "content/assets/ResourcesAssetManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesProvider.h"

using CobbalEngine::AssetBundles::AssetBundleManager;
using CobbalEngine::Core::IAssetBundleManager;
using CobbalEngine::Core::ServicesManager;
using CobbalEngine::Core::ServicesProvider;

bool ContentSource::IsUsableRoot(std::string_view root, std::string& why) {
    const bool web = root.starts_with("http://") || root.starts_with("https://");
    const size_t scheme = root.find("://") + 3;
    if (!web || root.size() <= scheme + 1) {
        why = "the content root must be an http:// or https:// address";
        return false;
    }
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and be refused
    // as control characters.
    for (const char c : root)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
            why = "the content root must not hold spaces or control characters";
            return false;
        }
    if (!root.ends_with('/')) {
        why = "the content root must end with \"/\" (file names are appended to it)";
        return false;
    }
    return true;
}

void ContentSource::BeforeBoot() const {
    std::string why;
    ResourcesAssetManager::SkipCreation(contentDelivery &&
                                        (contentRoot.empty() || IsUsableRoot(contentRoot, why)));
}

void ContentSource::ApplyToBoot() const {
    // Comes before the returns below, so the skip ends with this boot on those paths too.
    ResourcesAssetManager::SkipCreation(false);
    if (!contentDelivery) return;
    std::string why;
    if (!contentRoot.empty() && !IsUsableRoot(contentRoot, why)) {
        rt::Log::Error("[ContentSource] " + why + ": \"" + contentRoot +
                       "\". The content stays the resources");
        return;
    }
    if (contentRoot.empty()) {
        rt::Log::Info("[ContentSource] Content from the content-delivery server that title storage names");
        ServicesProvider::Create(AssetBundleManager::StaticType().fullName);
    } else {
        rt::Log::Info("[ContentSource] Content from the content-delivery server at " + contentRoot);
        AssetBundleManager* bundles = AssetBundleManager::MakeForClient();
        if (!bundles) return;
        // Set before the service is registered, so code that gets it from the ServicesManager
        // finds the root in place.
        bundles->m_useCDN = false;
        bundles->m_webStorageBaseUrl = contentRoot;
        if (auto* services = ServicesManager::Instance())
            services->RegisterService<IAssetBundleManager>(bundles);
    }
    // Replaces the resources asset manager the boot scene made.
    ServicesProvider::Create(BundlesAssetManager::StaticType().fullName);
}
