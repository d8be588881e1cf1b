// BootBundles: what the boot screen and the download consent popup read and set on the asset-bundle
// manager during start-up (its download flags, the consent and the measured size). ForService() wraps the
// registered IAssetBundleManager when it is an AssetBundleManager (or derives from it), else gives null:
// content then comes from the application resources and nothing downloads. Tests register their own source.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/UpperLayer.h"

class BootBundles;

// Makes the BootBundles of the registered asset-bundle manager; registered by the boot screen. With none,
// there are no bundles.
struct BootBundlesSource : CobbalEngine::Core::UpperLayer<BootBundlesSource> {
    virtual std::unique_ptr<BootBundles> Make();
};

class BootBundles {
public:
    virtual ~BootBundles() = default;
    virtual bool isDownloadingStarted() const = 0;
    virtual bool isDownloadingSkipped() const = 0;
    virtual bool isDownloadingFinished() const = 0;
    virtual bool isAudioDownloadingStarted() const = 0;
    virtual bool ShowAcceptDownloadPopup() const = 0;
    virtual void ShowAcceptDownloadPopup(bool show) = 0;
    virtual int64_t DataSizeToDownloadInKB() const = 0;
    virtual void AcceptedToDownloadMoreData(bool accepted) = 0;
    virtual int32_t TutorialID() const = 0;
    virtual void UnloadAllBundles() = 0;

    static std::unique_ptr<BootBundles> ForService() { return BootBundlesSource::Get().Make(); }
};

inline std::unique_ptr<BootBundles> BootBundlesSource::Make() {
    return nullptr;
}
