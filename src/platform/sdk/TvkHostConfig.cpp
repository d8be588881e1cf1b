/*
 * Builds the SDK configuration in two steps: the asset comes from the resources, then ReadKeys
 * fills in the keys and secrets from the separate file the asset names. Relative paths are
 * resolved when they are asked for, so the asset holds no device path. Init and SetEventLogging
 * fill the same fields directly.
 */
#include "TvkHostConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Log.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"

namespace orbit {
namespace {

// Joins only relative paths: "/data" and "orbitsdk" give "/data/orbitsdk", while "/tmp/x" comes
// back unchanged. An empty path stays empty rather than turning into the root folder itself.
std::string Under(const std::string& root, const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    return root + "/" + path;
}

}  // namespace

TvkHostConfig* TvkHostConfig::LoadFromResources() {
    if (!rt::Resources::Exists(kResourcePath)) return nullptr;
    TvkHostConfig* config = rt::Resources::Load<TvkHostConfig>(kResourcePath);
    if (!config) return nullptr;
    const std::string keys = Under(rt::Paths::AssetsRoot(), config->_keySettingsFile);
    // A failed key read does not fail the load: callers still get a configuration, with a warning
    // that names the path and no key values. An empty _keySettingsFile ends here too, since no
    // file opens under an empty name.
    if (!config->ReadKeys(keys))
        rt::Log::Warning("TvkHostConfig: the key settings file " + keys +
                         " could not be read; the keys stay empty");
    return config;
}

// Fields are assigned only after the whole text has parsed as an object, so a false result leaves
// each key as it was. A true result does not mean that all keys were found: a name that is absent
// or not a string keeps its former value.
bool TvkHostConfig::ReadKeys(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    // Within the JSON reader's limits: the file sits on the device, where anything may replace it.
    const std::optional<rt::Json> parsed = rt::ParseJson(text.str());
    if (!parsed || !parsed->is_object()) return false;
    const rt::Json& keys = *parsed;
    auto read = [&](const char* name, std::string& out) {
        if (auto it = keys.find(name); it != keys.end() && it->is_string()) out = it->get<std::string>();
    };
    read("_orbitKeyDefault", _orbitKeyDefault);
    read("_orbitKeyIos", _orbitKeyIos);
    read("_orbitKeyAndroid", _orbitKeyAndroid);
    read("_clientApiKey", _clientApiKey);
    read("_oAuthClientId", _oAuthClientId);
    read("_eventLoggingSecretDefault", _eventLoggingSecretDefault);
    read("_eventLoggingSecretIos", _eventLoggingSecretIos);
    read("_eventLoggingSecretAndroid", _eventLoggingSecretAndroid);
    return true;
}

std::string TvkHostConfig::SdkDataFolder() const {
    return Under(rt::Paths::PersistentDataPath(), _sdkDataFolder);
}

std::string TvkHostConfig::SdkSeedFile() const {
    return Under(rt::Paths::AssetsRoot(), _sdkSeedFile);
}

// Event-logging values and the file and folder settings are not touched here. The keys set here
// stay in memory only, because Reflect leaves them out.
void TvkHostConfig::Init(std::string productName, std::string productVersion,
                         GatewayEnvironmentType environment, std::string orbitKeyDefault,
                         std::string orbitKeyIos, std::string orbitKeyAndroid, std::string clientApiKey,
                         std::string oAuthClientId, int32_t entitlementProductId, const bool (&enabled)[20]) {
    _productName = std::move(productName);
    _productVersion = std::move(productVersion);
    _environment = environment;
    _orbitKeyDefault = std::move(orbitKeyDefault);
    _orbitKeyIos = std::move(orbitKeyIos);
    _orbitKeyAndroid = std::move(orbitKeyAndroid);
    _clientApiKey = std::move(clientApiKey);
    _oAuthClientId = std::move(oAuthClientId);
    _entitlementProductId = entitlementProductId;
    // The order is the contract with the caller's list: index 16 is ProfanityFilter, 17 WebPurify
    // and 18 CloudSave. All are plain bools, so a swapped pair would still compile and switch the
    // wrong service. A new switch needs the size 20 changed in the signature, this array and the
    // loop.
    bool* flags[20] = {&_enabledSystemMain,
                       &_enabledSystemLorrin,
                       &_enabledSystemSession,
                       &_enabledSystemPresence,
                       &_enabledSystemEntitlements,
                       &_enabledSystemCdp,
                       &_enabledSystemUgc,
                       &_enabledSystemNotification_REST,
                       &_enabledSystemNotification,
                       &_enabledSystemFriends,
                       &_enabledSystemQuessa,
                       &_enabledSystemOAuth,
                       &_enabledSystemTitleStorage,
                       &_enabledSystemServices,
                       &_enabledSystemEventLogging,
                       &_enabledSystemCMS,
                       &_enabledSystemProfanityFilter,
                       &_enabledSystemWebPurify,
                       &_enabledSystemCloudSave,
                       &_enabledSystemGsp};
    for (int i = 0; i < 20; ++i) *flags[i] = enabled[i];
}

// Reflect covers the three ids but not the secrets, which a loaded configuration gets from
// ReadKeys instead.
void TvkHostConfig::SetEventLogging(uint64_t idDefault, uint64_t idIos, uint64_t idAndroid,
                                    std::string secretDefault, std::string secretIos,
                                    std::string secretAndroid) {
    _eventLoggingProductIdDefault = idDefault;
    _eventLoggingProductIdIos = idIos;
    _eventLoggingProductIdAndroid = idAndroid;
    _eventLoggingSecretDefault = std::move(secretDefault);
    _eventLoggingSecretIos = std::move(secretIos);
    _eventLoggingSecretAndroid = std::move(secretAndroid);
}

}  // namespace orbit
