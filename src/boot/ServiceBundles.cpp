/*
 * Puts the registered asset-bundle manager behind the BootBundles interface, so that its users
 * need not include the manager. InstallServiceBootBundles registers the source, and the source's
 * Make looks the service up and wraps it. The wrapper forwards each call and keeps no state of its
 * own besides the reference.
 */
#include "boot/ServiceBundles.h"

#include "ui/framework/menus/BootBundles.h"

#include "bundles/AssetBundleManager.h"
#include "engine/core/ServicesManager.h"

namespace {

using CobbalEngine::AssetBundles::AssetBundleManager;

class ServiceBundles final : public BootBundles {
public:
    explicit ServiceBundles(AssetBundleManager* manager) : _manager(manager) {}
    bool isDownloadingStarted() const override { return _manager && _manager->isDownloadingStarted(); }
    bool isDownloadingSkipped() const override { return _manager && _manager->isDownloadingSkipped(); }
    bool isDownloadingFinished() const override { return _manager && _manager->isDownloadingFinished(); }
    bool isAudioDownloadingStarted() const override {
        return _manager && _manager->isAudioDownloadingStarted();
    }
    bool ShowAcceptDownloadPopup() const override { return _manager && _manager->ShowAcceptDownloadPopup(); }
    void ShowAcceptDownloadPopup(bool show) override {
        if (auto* m = _manager.Get()) m->ShowAcceptDownloadPopup(show);
    }
    int64_t DataSizeToDownloadInKB() const override {
        return _manager ? _manager->DataSizeToDownloadInKB() : 0;
    }
    void AcceptedToDownloadMoreData(bool accepted) override {
        if (auto* m = _manager.Get()) m->AcceptedToDownloadMoreData(accepted);
    }
    int32_t TutorialID() const override { return _manager ? _manager->TutorialID() : 0; }
    void UnloadAllBundles() override {
        if (auto* m = _manager.Get()) m->UnloadAllBundles();
    }

private:
    // Tested before each use: once the reference is empty, the questions answer false or 0 and the
    // commands do nothing.
    rt::Ref<AssetBundleManager> _manager;
};

struct ServiceBundlesSource final : BootBundlesSource {
    std::unique_ptr<BootBundles> Make() override {
        auto* service = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetBundleManager>();
        // The service is registered under its interface, and the wrapper needs members of the
        // concrete class, so another implementation of the interface gives null here, like no
        // service at all.
        auto* manager = dynamic_cast<AssetBundleManager*>(service);
        if (!manager) return nullptr;
        return std::make_unique<ServiceBundles>(manager);
    }
};

}  // namespace

void InstallServiceBootBundles() {
    BootBundlesSource::Register<ServiceBundlesSource>();
}
