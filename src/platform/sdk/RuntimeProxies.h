// The objects Orbit::Initialize takes (Product, Gateway, ServerInfo, OrbitOption) and the small result and
// status objects every SDK area shares (AsyncOperationProxy, HttpResponseInfo, OrbitErrorResult).
// Each is a thin proxy: every member forwards to one entry point of the binding library.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Callbacks.h"
#include "OrbitEnums.h"
#include "Proxy.h"

namespace orbit {

class Product : public Proxy {
    ORBIT_PROXY(Product)
    Product(const std::string& lorrinKey, const std::string& name, const std::string& version,
            const std::string& webfilterKey, const std::string& gspKey);
    void OrbitKey(const std::string& value);
    void EventLoggingProductId(uint64_t value);
    void EventLoggingSecretKey(const std::string& value);
    void OAuthClientId(const std::string& value);

    static uint32_t NAME_SIZE();
    static uint32_t VERSION_SIZE();
    static bool ENABLE_METRICS_LOGGING();
};

class Gateway : public Proxy {
    ORBIT_PROXY(Gateway)
    using EnvironmentType = GatewayEnvironmentType;
    explicit Gateway(EnvironmentType target);
};

class ServerInfo : public Proxy {
    ORBIT_PROXY(ServerInfo)
    // Raises a pending native error (a missing gateway is an argument error).
    explicit ServerInfo(const std::shared_ptr<Gateway>& target);
    static uint16_t DEFAULT_HTTPS_PORT();
    static uint16_t DEFAULT_HTTP_PORT();
};

class OrbitOption : public Proxy {
    ORBIT_PROXY(OrbitOption)
    OrbitOption();
    // Builders: each returns a new view of these very options, owned by this proxy.
    std::shared_ptr<OrbitOption> SetSystemEnabled(OrbitServer server, bool enabled);
    std::shared_ptr<OrbitOption> SetLogFct(Callbacks::LogFct logFct);
    void _SetPersistentUserId(const std::string& id);

    static uint32_t DEFAULT_JOB_THREAD_COUNT();
    static uint32_t MAX_JOB_THREAD_COUNT();
    static uint32_t MAX_FORMAT_SIZE();
    static uint32_t MAX_PERSISTENT_USER_ID_SIZE();
};

class OrbitErrorResult : public Proxy {
    ORBIT_PROXY(OrbitErrorResult)
    std::string Message();
};

// The status of an HTTP exchange; handed to callbacks borrowed, valid only while the callback runs.
class HttpResponseInfo : public Proxy {
    ORBIT_PROXY(HttpResponseInfo)
    static uint32_t ERROR_MESSAGE_SIZE();
};

// A request in flight; every request returns one, owning.
class AsyncOperationProxy : public Proxy {
    ORBIT_PROXY(AsyncOperationProxy)
    // The id the request's callback carries.
    uint64_t OperationId();
    // False when the SDK did not start the request (then no callback comes).
    bool IsValid();
};

}  // namespace orbit
