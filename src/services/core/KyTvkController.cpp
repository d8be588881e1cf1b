/*
 * Starts the platform SDK when the controller wakes, gives it a device id that persists between
 * runs, and then sets up title storage. The handler that supplies the id is registered before the
 * SDK is initialized, so that it can take part in that start. While the component is enabled, the
 * SDK's termination, error and log callbacks are forwarded to the game log.
 */
#include "services/core/KyTvkController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>

#include <fmt/format.h>

#include "KeyValueStore.h"
#include "Log.h"
#include "platform/sdk/ITitleStorageBackend.h"
#include "platform/sdk/Legal.h"
#include "platform/sdk/Orbit.h"
#include "platform/sdk/OrbitExceptions.h"
#include "platform/sdk/SdkTitleStorageBackend.h"
#include "platform/sdk/TvkHost.h"
#include "session/connections/TitleStorageConfig.h"

namespace Kyr::Mobile::Services {

std::string KyTvkController::NewGuid() {
    std::random_device device;
    // Two draws from the device are joined into one 64-bit seed, the first in the upper half.
    std::mt19937_64 generator((uint64_t(device()) << 32) ^ device());
    uint64_t hi = generator(), lo = generator();
    // Bits 12 to 15 become 4, so the third group starts with that digit: ABCD turns into 4BCD.
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    // The top two bits become binary 10, so the fourth group starts with 8, 9, a or b: F123 turns
    // into B123.
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", uint32_t(hi >> 32),
                       uint32_t((hi >> 16) & 0xFFFF), uint32_t(hi & 0xFFFF), uint32_t(lo >> 48),
                       lo & 0xFFFFFFFFFFFFull);
}

std::string KyTvkController::PersistentDeviceId() {
    auto& store = rt::KeyValueStore::Default();
    std::string id = store.GetString(TVKPersistentUUIDKey);
    // all_of is true for an empty range, so an empty id counts as blank just like one made of
    // spaces. Taking the character as unsigned matters, since isspace is undefined for negative
    // values other than EOF.
    const bool blank = std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c); });
    if (!blank) return id;
    id = NewGuid();
    store.SetString(TVKPersistentUUIDKey, id);
    // Saved before the id is handed out, so that later calls find the same one instead of making
    // another.
    store.Save();
    return id;
}

void KyTvkController::OnTvkInitOptions(std::shared_ptr<orbit::OrbitOption>& options) {
    if (options) options->_SetPersistentUserId(PersistentDeviceId());
}

std::shared_ptr<orbit::AsyncOperationProxy> KyTvkController::RequestLegalDocuments(
    orbit::Country country, orbit::Callbacks::LegalDocumentListCallback callback) const {
    return orbit::Legal::Funcs::ListLegalDocuments(country, true, std::move(callback));
}

void KyTvkController::OnAwake() {
    if (!_initOptionsAdded) {
        _initOptionsAdded = true;
        // The handler stays in the host's list, so it holds a Ref instead of a bare pointer and
        // does nothing once the controller is gone.
        rt::Ref<KyTvkController> self = this;
        orbit::TvkHost::OnInitOptions.push_back([self](std::shared_ptr<orbit::OrbitOption>& options) {
            if (KyTvkController* controller = self.Get()) controller->OnTvkInitOptions(options);
        });
    }
    if (!orbit::Orbit::IsInitialized()) {
        try {
            orbit::TvkHost::Instance()->Initialize(orbit::Language::ENGLISH, InitWithAutoPump);
        } catch (const orbit::SdkException& e) {
            // A failed start is logged and waking goes on; the title storage configuration below
            // is still loaded.
            rt::Log::Exception(std::string("[orbit] The platform SDK could not start: ") + e.what());
        }
    }
    // Asked again because the start above may have failed; the SDK storage backend is installed
    // only when the SDK is running.
    if (orbit::Orbit::IsInitialized())
        ITitleStorageBackend::SetCurrent(&orbit::SdkTitleStorageBackend::Instance());
    try {
        TitleStorageConfigData = TitleStorageConfig::LoadFromResources();
        TitleStorageConfigData->Initialize();
        // Made current only after Initialize has returned, so a configuration that throws while
        // loading or initializing is never published here.
        TitleStorageConfig::SetCurrent(TitleStorageConfigData);
    } catch (const std::exception& e) {
        rt::Log::Exception(e);
    }
}

void KyTvkController::OnEnable() {
    _terminationToken = orbit::TvkHost::OnTerminationCallback.Subscribe(
        [](uint64_t operationId, orbit::OrbitError, std::shared_ptr<orbit::HttpResponseInfo> status) {
            rt::Log::Info(fmt::format("[TVK TERMINATED] operationId: {0}, status: {1}", operationId,
                                      status ? "HttpResponseInfo" : "null"));
        });
    _errorToken = orbit::TvkHost::OnErrorCallback.Subscribe(
        [](orbit::OrbitError error, std::shared_ptr<orbit::OrbitErrorResult> result) {
            // The result may be null; the error name is then logged with empty data.
            rt::Log::Error(fmt::format("[TVK ERROR] error: {0}, data: {1}", orbit::OrbitErrorName(error),
                                       result ? result->Message() : std::string()));
        });
    _logToken = orbit::TvkHost::OnLogCallback.Subscribe(
        [](orbit::LoggerSeverity, orbit::LoggerChannel, std::string message) {
            rt::Log::Info(fmt::format("[TVK LOG] {0}", message));
        });
}

void KyTvkController::OnDisable() {
    _terminationToken.Reset();
    _errorToken.Reset();
    _logToken.Reset();
}

void KyTvkController::OnDestroy() {
    OnDisable();
    // This override replaces the base version, so the base cleanup has to be called explicitly.
    KyMonoSingleton::OnDestroy();
}

}  // namespace Kyr::Mobile::Services
