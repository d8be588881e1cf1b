// TitleStorageConfig: how this build uses title storage and the request object of each slot the content
// subsystem reads. The SDK controller owns one for the whole run.
#pragma once

#include <cstdint>
#include <memory>

#include "CDNInfo.h"
#include "KyTitleStorage.h"

// EXCLUSIVE: title storage only; FALLBACK: the built-in addresses when it fails; BYPASS: never asked.
enum class TitleStorageUsageType : int32_t { EXCLUSIVE = 0, FALLBACK = 1, BYPASS = 2 };

class TitleStorageConfig {
public:
    TitleStorageUsageType TitleStorageUsage() const { return _usage; }
    void SetTitleStorageUsage(TitleStorageUsageType usage) { _usage = usage; }

    // The content-delivery slot's request object; null until set.
    KyTitleStorage<CDNInfo>* CDNInfoStorage() const { return _cdnInfoStorage.get(); }
    void SetCDNInfoStorage(std::shared_ptr<KyTitleStorage<CDNInfo>> storage) {
        _cdnInfoStorage = std::move(storage);
    }

private:
    TitleStorageUsageType _usage = TitleStorageUsageType::EXCLUSIVE;
    std::shared_ptr<KyTitleStorage<CDNInfo>> _cdnInfoStorage;
};
