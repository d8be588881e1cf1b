#include "RuntimeProxies.h"

#include "CallbackFunctors.h"
#include "NativeLibrary.h"
#include "PendingNativeError.h"

namespace orbit {

Product::Product(const std::string& lorrinKey, const std::string& name, const std::string& version,
                 const std::string& webfilterKey, const std::string& gspKey)
    : Proxy(ORBIT_ENTRY("new_orbit_Product",
                        void*(const char*, const char*, const char*, const char*, const char*))(
                lorrinKey.c_str(), name.c_str(), version.c_str(), webfilterKey.c_str(), gspKey.c_str()),
            true) {}
void Product::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Product", void(void*))(h);
}
void Product::OrbitKey(const std::string& v) {
    ORBIT_ENTRY("orbit_Product__SetOrbitKey", void(void*, const char*))(nativeHandle, v.c_str());
}
void Product::EventLoggingProductId(uint64_t v) {
    ORBIT_ENTRY("orbit_Product__SetEventLoggingProductId", void(void*, uint64_t))(nativeHandle, v);
}
void Product::EventLoggingSecretKey(const std::string& v) {
    ORBIT_ENTRY("orbit_Product__SetEventLoggingSecretKey", void(void*, const char*))(nativeHandle, v.c_str());
}
void Product::OAuthClientId(const std::string& v) {
    ORBIT_ENTRY("orbit_Product__SetOAuthClientId", void(void*, const char*))(nativeHandle, v.c_str());
}
uint32_t Product::NAME_SIZE() {
    static const uint32_t value = ORBIT_ENTRY("orbit_Product_NAME_SIZE_get", uint32_t())();
    return value;
}
uint32_t Product::VERSION_SIZE() {
    static const uint32_t value = ORBIT_ENTRY("orbit_Product_VERSION_SIZE_get", uint32_t())();
    return value;
}
bool Product::ENABLE_METRICS_LOGGING() {
    static const bool value = ORBIT_ENTRY("orbit_Product_ENABLE_METRICS_LOGGING_get", bool())();
    return value;
}

Gateway::Gateway(EnvironmentType target)
    : Proxy(ORBIT_ENTRY("new_orbit_Gateway", void*(int32_t))(static_cast<int32_t>(target)), true) {}
void Gateway::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Gateway", void(void*))(h);
}

ServerInfo::ServerInfo(const std::shared_ptr<Gateway>& target)
    : Proxy(ORBIT_ENTRY("new_orbit_ServerInfo", void*(void*))(Proxy::getCPtr(target)), true) {
    PendingNativeError::Check();
}
void ServerInfo::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_ServerInfo", void(void*))(h);
}
uint16_t ServerInfo::DEFAULT_HTTPS_PORT() {
    static const uint16_t value = ORBIT_ENTRY("orbit_ServerInfo_DEFAULT_HTTPS_PORT_get", uint16_t())();
    return value;
}
uint16_t ServerInfo::DEFAULT_HTTP_PORT() {
    static const uint16_t value = ORBIT_ENTRY("orbit_ServerInfo_DEFAULT_HTTP_PORT_get", uint16_t())();
    return value;
}

OrbitOption::OrbitOption() : Proxy(ORBIT_ENTRY("new_orbit_OrbitOption", void*())(), true) {}
void OrbitOption::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_OrbitOption", void(void*))(h);
}
std::shared_ptr<OrbitOption> OrbitOption::SetSystemEnabled(OrbitServer server, bool enabled) {
    void* view = ORBIT_ENTRY("orbit_OrbitOption_SetSystemEnabled", void*(void*, int32_t, bool))(
        nativeHandle, static_cast<int32_t>(server), enabled);
    return NewProxy<OrbitOption>(view, false, proxyListHandle.lock());
}
std::shared_ptr<OrbitOption> OrbitOption::SetLogFct(Callbacks::LogFct logFct) {
    auto functor = NewProxy<CallbackFunctorImpls::LogFct>(std::move(logFct));
    void* view = ORBIT_ENTRY("orbit_OrbitOption_SetLogFct", void*(void*, void*))(nativeHandle,
                                                                                 Proxy::getCPtr(functor));
    return NewProxy<OrbitOption>(view, false, proxyListHandle.lock());
}
void OrbitOption::_SetPersistentUserId(const std::string& id) {
    ORBIT_ENTRY("orbit_OrbitOption__SetPersistentUserId", void(void*, const char*))(nativeHandle, id.c_str());
}
uint32_t OrbitOption::DEFAULT_JOB_THREAD_COUNT() {
    static const uint32_t value = ORBIT_ENTRY("orbit_OrbitOption_DEFAULT_JOB_THREAD_COUNT_get", uint32_t())();
    return value;
}
uint32_t OrbitOption::MAX_JOB_THREAD_COUNT() {
    static const uint32_t value = ORBIT_ENTRY("orbit_OrbitOption_MAX_JOB_THREAD_COUNT_get", uint32_t())();
    return value;
}
uint32_t OrbitOption::MAX_FORMAT_SIZE() {
    static const uint32_t value = ORBIT_ENTRY("orbit_OrbitOption_MAX_FORMAT_SIZE_get", uint32_t())();
    return value;
}
uint32_t OrbitOption::MAX_PERSISTENT_USER_ID_SIZE() {
    static const uint32_t value =
        ORBIT_ENTRY("orbit_OrbitOption_MAX_PERSISTENT_USER_ID_SIZE_get", uint32_t())();
    return value;
}

void OrbitErrorResult::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_OrbitErrorResult", void(void*))(h);
}
std::string OrbitErrorResult::Message() {
    return NativeLibrary::TakeTextOrEmpty(
        ORBIT_ENTRY("orbit_OrbitErrorResult__GetMessage", char*(void*))(nativeHandle));
}

void HttpResponseInfo::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_HttpResponseInfo", void(void*))(h);
}
uint32_t HttpResponseInfo::ERROR_MESSAGE_SIZE() {
    static const uint32_t value = ORBIT_ENTRY("orbit_HttpResponseInfo_ERROR_MESSAGE_SIZE_get", uint32_t())();
    return value;
}

void AsyncOperationProxy::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_AsyncOperationProxy", void(void*))(h);
}
uint64_t AsyncOperationProxy::OperationId() {
    return ORBIT_ENTRY("orbit_AsyncOperationProxy__GetOperationId", uint64_t(void*))(nativeHandle);
}
bool AsyncOperationProxy::IsValid() {
    return ORBIT_ENTRY("orbit_AsyncOperationProxy__IsValid", bool(void*))(nativeHandle);
}

}  // namespace orbit
