// TvkHostConfig: the SDK configuration asset ("TvkHostConfig" in the application resources): product name and
// version, environment, event-logging product ids, the entitlement product id and one switch per SDK
// service. The platform keys, the client API key, the OAuth client id and the event-logging secrets are not
// in the asset: they are read from the key settings file it names (relative to the assets root), are never
// logged, and stay empty when that file is missing. The asset also says where the SDK library is and which
// folder and seed file the stand-in SDK keeps its state in.
#pragma once

#include <cstdint>
#include <string>

#include "OrbitEnums.h"
#include "ScriptableObject.h"

namespace orbit {

class TvkHostConfig : public rt::ScriptableObject {
    RT_OBJECT(TvkHostConfig, rt::ScriptableObject, "orbit.TvkHostConfig")
public:
    static constexpr const char* kResourcePath = "TvkHostConfig";

    // The configuration asset with its keys read, or null when the resources hold none.
    static TvkHostConfig* LoadFromResources();

    const std::string& ProductName() const { return _productName; }
    const std::string& ProductVersion() const { return _productVersion; }
    void ProductVersion(std::string v) { _productVersion = std::move(v); }
    GatewayEnvironmentType Environment() const { return _environment; }
    void Environment(GatewayEnvironmentType v) { _environment = v; }
    const std::string& OrbitKeyDefault() const { return _orbitKeyDefault; }
    const std::string& OrbitKeyIos() const { return _orbitKeyIos; }
    const std::string& OrbitKeyAndroid() const { return _orbitKeyAndroid; }
    const std::string& ClientApiKey() const { return _clientApiKey; }
    const std::string& OAuthClientId() const { return _oAuthClientId; }
    uint64_t EventLoggingProductIdDefault() const { return _eventLoggingProductIdDefault; }
    uint64_t EventLoggingProductIdIos() const { return _eventLoggingProductIdIos; }
    uint64_t EventLoggingProductIdAndroid() const { return _eventLoggingProductIdAndroid; }
    const std::string& EventLoggingSecretDefault() const { return _eventLoggingSecretDefault; }
    const std::string& EventLoggingSecretIos() const { return _eventLoggingSecretIos; }
    const std::string& EventLoggingSecretAndroid() const { return _eventLoggingSecretAndroid; }
    int32_t EntitlementProductId() const { return _entitlementProductId; }

    bool EnabledSystemMain() const { return _enabledSystemMain; }
    bool EnabledSystemLorrin() const { return _enabledSystemLorrin; }
    bool EnabledSystemSession() const { return _enabledSystemSession; }
    bool EnabledSystemPresence() const { return _enabledSystemPresence; }
    bool EnabledSystemEntitlements() const { return _enabledSystemEntitlements; }
    bool EnabledSystemCdp() const { return _enabledSystemCdp; }
    bool EnabledSystemUgc() const { return _enabledSystemUgc; }
    bool EnabledSystemNotification_REST() const { return _enabledSystemNotification_REST; }
    bool EnabledSystemNotification() const { return _enabledSystemNotification; }
    bool EnabledSystemFriends() const { return _enabledSystemFriends; }
    bool EnabledSystemQuessa() const { return _enabledSystemQuessa; }
    bool EnabledSystemOAuth() const { return _enabledSystemOAuth; }
    bool EnabledSystemTitleStorage() const { return _enabledSystemTitleStorage; }
    bool EnabledSystemServices() const { return _enabledSystemServices; }
    bool EnabledSystemEventLogging() const { return _enabledSystemEventLogging; }
    bool EnabledSystemCMS() const { return _enabledSystemCMS; }
    bool EnabledSystemProfanityFilter() const { return _enabledSystemProfanityFilter; }
    bool EnabledSystemWebPurify() const { return _enabledSystemWebPurify; }
    bool EnabledSystemCloudSave() const { return _enabledSystemCloudSave; }
    bool EnabledSystemGsp() const { return _enabledSystemGsp; }

    // Where the binding library, the stand-in SDK's state folder (relative: under the persistent data folder)
    // and its seed file (relative: under the assets root) are.
    const std::string& NativeLibrary() const { return _nativeLibrary; }
    std::string SdkDataFolder() const;
    std::string SdkSeedFile() const;

    // For the tool that prepares the asset: every field in order, the switches as one list of twenty.
    void Init(std::string productName, std::string productVersion, GatewayEnvironmentType environment,
              std::string orbitKeyDefault, std::string orbitKeyIos, std::string orbitKeyAndroid,
              std::string clientApiKey, std::string oAuthClientId, int32_t entitlementProductId,
              const bool (&enabled)[20]);
    void SetEventLogging(uint64_t idDefault, uint64_t idIos, uint64_t idAndroid, std::string secretDefault,
                         std::string secretIos, std::string secretAndroid);

    // Reads the key settings file (JSON with the key fields by name); false when it cannot be read.
    bool ReadKeys(const std::string& path);

    std::string _productName;
    std::string _productVersion;
    GatewayEnvironmentType _environment = GatewayEnvironmentType::Dev;
    std::string _orbitKeyDefault, _orbitKeyIos, _orbitKeyAndroid;
    std::string _clientApiKey;
    std::string _oAuthClientId;
    uint64_t _eventLoggingProductIdDefault = 0, _eventLoggingProductIdIos = 0,
             _eventLoggingProductIdAndroid = 0;
    std::string _eventLoggingSecretDefault, _eventLoggingSecretIos, _eventLoggingSecretAndroid;
    int32_t _entitlementProductId = 0;
    bool _enabledSystemMain = false, _enabledSystemLorrin = false, _enabledSystemSession = false,
         _enabledSystemPresence = false, _enabledSystemEntitlements = false, _enabledSystemCdp = false,
         _enabledSystemUgc = false, _enabledSystemNotification_REST = false,
         _enabledSystemNotification = false, _enabledSystemFriends = false, _enabledSystemQuessa = false,
         _enabledSystemOAuth = false, _enabledSystemTitleStorage = false, _enabledSystemServices = false,
         _enabledSystemEventLogging = false, _enabledSystemCMS = false, _enabledSystemProfanityFilter = false,
         _enabledSystemWebPurify = false, _enabledSystemCloudSave = false, _enabledSystemGsp = false;
    std::string _keySettingsFile = "settings/TvkHostKeys.json";
    std::string _nativeLibrary = "liborbitsdk.so";
    std::string _sdkDataFolder = "orbitsdk";
    std::string _sdkSeedFile = "orbitsdk/OrbitSdkSeed.json";

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("_productName", _productName);
        v("_productVersion", _productVersion);
        v("_environment", _environment);
        v("_eventLoggingProductIdDefault", _eventLoggingProductIdDefault);
        v("_eventLoggingProductIdIos", _eventLoggingProductIdIos);
        v("_eventLoggingProductIdAndroid", _eventLoggingProductIdAndroid);
        v("_entitlementProductId", _entitlementProductId);
        v("_enabledSystemMain", _enabledSystemMain);
        v("_enabledSystemLorrin", _enabledSystemLorrin);
        v("_enabledSystemSession", _enabledSystemSession);
        v("_enabledSystemPresence", _enabledSystemPresence);
        v("_enabledSystemEntitlements", _enabledSystemEntitlements);
        v("_enabledSystemCdp", _enabledSystemCdp);
        v("_enabledSystemUgc", _enabledSystemUgc);
        v("_enabledSystemNotification_REST", _enabledSystemNotification_REST);
        v("_enabledSystemNotification", _enabledSystemNotification);
        v("_enabledSystemFriends", _enabledSystemFriends);
        v("_enabledSystemQuessa", _enabledSystemQuessa);
        v("_enabledSystemOAuth", _enabledSystemOAuth);
        v("_enabledSystemTitleStorage", _enabledSystemTitleStorage);
        v("_enabledSystemServices", _enabledSystemServices);
        v("_enabledSystemEventLogging", _enabledSystemEventLogging);
        v("_enabledSystemCMS", _enabledSystemCMS);
        v("_enabledSystemProfanityFilter", _enabledSystemProfanityFilter);
        v("_enabledSystemWebPurify", _enabledSystemWebPurify);
        v("_enabledSystemCloudSave", _enabledSystemCloudSave);
        v("_enabledSystemGsp", _enabledSystemGsp);
        v("_keySettingsFile", _keySettingsFile);
        v("_nativeLibrary", _nativeLibrary);
        v("_sdkDataFolder", _sdkDataFolder);
        v("_sdkSeedFile", _sdkSeedFile);
    }
};

}  // namespace orbit
