// KyTvkController: starts the platform SDK through its host when the group wakes, gives the SDK the
// persistent device id, loads the title-storage configuration (and makes it the run's configuration), and
// logs what the SDK reports: terminations, internal errors and its own log lines.
#pragma once

#include <memory>
#include <string>

#include "Event.h"
#include "engine/core/KyMonoSingleton.h"
#include "platform/sdk/OrbitError.h"
#include "platform/sdk/RuntimeProxies.h"

class TitleStorageConfig;

namespace Kyr::Mobile::Services {

class KyTvkController : public KyMonoSingleton<KyTvkController> {
    RT_OBJECT(KyTvkController, KyMonoSingleton<KyTvkController>, "Kyr.Mobile.Services.KyTvkController")
public:
    static constexpr const char* TVKPersistentUUIDKey = "TVK Persistent UUID";

    bool InitWithAutoPump = true;
    std::shared_ptr<TitleStorageConfig>
        TitleStorageConfigData;  // set while waking; null when the asset is missing

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("InitWithAutoPump", InitWithAutoPump);
    }

    // The stored device id, or a new lower-case hyphenated GUID stored under TVKPersistentUUIDKey.
    static std::string PersistentDeviceId();
    static std::string NewGuid();

    void OnTvkInitOptions(std::shared_ptr<orbit::OrbitOption>& options);

    // Lists the legal documents of a country with their contents; the callback runs during a later SDK
    // pump (an error and no documents when the SDK refuses). The answer is the operation in flight.
    std::shared_ptr<orbit::AsyncOperationProxy> RequestLegalDocuments(
        orbit::Country country, orbit::Callbacks::LegalDocumentListCallback callback) const;
    // The platform's notice that every legal document is accepted: the client keeps no state about it.
    void OnAllOrbitLegalDocsAccepted() const {}

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    rt::Subscription _terminationToken, _errorToken, _logToken;
    bool _initOptionsAdded = false;
};

}  // namespace Kyr::Mobile::Services
