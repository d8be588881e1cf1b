// The stand-in platform SDK behind the client's binding: a C ABI library whose entry points the binding
// looks up by name. Every native object is an Obj in one table of live objects; every handle that comes in is
// checked against it, so a stale, freed or invalidated handle is refused (an argument error, or a neutral
// answer) instead of being followed. Requests queue a job; jobs run, and callbacks reach the binding, only
// inside Pump, on the pumping thread. The control entry points (orbitsdk_control_*) let tests inject native
// errors, fail, refuse, delay or withhold requests, invalidate handles and read what the SDK received.
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "OrbitSdkState.h"

#define ORBIT_API extern "C" __attribute__((visibility("default")))

namespace {

using Json = nlohmann::json;
using rt::orbitsdk::OrbitSdkState;

constexpr uint64_t Err(uint64_t family, uint64_t code) {
    return (family << 48) + code;
}
constexpr uint64_t kInvalidArgument = Err(1, 2);
constexpr uint64_t kLorrinInvalidAccessToken = Err(4, 11);
constexpr uint64_t kLorrinInvalidCredentials = Err(4, 22);
constexpr uint64_t kLorrinUnknownAccount = Err(4, 27);
constexpr uint64_t kLorrinInvalidCountry = Err(4, 37);
constexpr uint64_t kLorrinExternalAuthFailed = Err(4, 42);
constexpr uint64_t kCatalogNotFound = Err(15, 0);
constexpr uint64_t kWalletInvalidCurrency = Err(16, 0);
constexpr uint64_t kFulfillmentNotFound = Err(17, 0);
constexpr uint64_t kFulfillmentAlreadyFulfilled = Err(17, 2);
constexpr uint64_t kPriceNotFound = Err(18, 1);
constexpr uint64_t kInsufficientBalance = Err(18, 9);
constexpr uint64_t kTitleStorageNotFound = Err(19, 8);
constexpr uint64_t kDataNotFound = Err(2, 5);
constexpr int32_t kCountryCount = 237;

enum class K {
    Product,
    Gateway,
    ServerInfo,
    Option,
    AsyncOp,
    HttpStatus,
    AuthStatus,
    ErrorResult,
    AccountResult,
    User,
    ExternalInfo,
    QuickInfo,
    GoogleAuth,
    LegalDoc,
    LegalVector,
    ListItemsResult,
    CatalogItem,
    Price,
    Currency,
    FulfillmentItem,
    FulfillmentDetails,
    FulfillmentEntitlement,
    IncludeFulfillments,
    ItemView,
    PriceView,
    FulfillmentView,
    MappingView,
    ByteView,
    Balance,
    PurchaseResult,
    Mapping,
    Receipt,
    UpdateResponse,
    EntitlementItem,
    EntitlementVector,
    DownloadData,
    CustomEvent,
    TempEventVector,
    EventView,
    Functor,
};

const char* KindName(K k) {
    static const char* names[] = {
        "Product",
        "Gateway",
        "ServerInfo",
        "OrbitOption",
        "AsyncOperationProxy",
        "HttpResponseInfo",
        "AccountAuthenticationStatus",
        "OrbitErrorResult",
        "AccountResult",
        "User",
        "SessionExternalAccountInfo",
        "AccountQuickCreationInfo",
        "GoogleExternalAuthInfo",
        "LegalDocument",
        "FixedVector_LegalDocument5t",
        "ListItemsResult",
        "CatalogItem",
        "Price",
        "CurrencyInfo",
        "FulfillmentItem",
        "FulfillmentDetails",
        "FulfillmentEntitlement",
        "IncludeFulfillmentsT",
        "ArrayView_QuessaCatalogItem",
        "ArrayView_QuessaPrice",
        "ArrayView_QuessaFulfillmentItem",
        "ArrayView_EntitlementsMapping",
        "ArrayView_byte",
        "Balance",
        "PurchaseResult",
        "Mapping",
        "GooglePlayReceipt",
        "UpdateFulfillmentResponse",
        "EntitlementsItem",
        "Vector_EntitlementsItem",
        "DownloadData",
        "CustomEvent",
        "Temp_ArrayView_EventLogCustomEventCs",
        "ArrayView_EventLogCustomEventCs",
        "Functor",
    };
    return names[static_cast<int>(k)];
}

using RefFn = void (*)(void* ctx);
using LogFn = void (*)(void* ctx, int32_t severity, int32_t channel, const char* text);
using ErrorFn = void (*)(void* ctx, uint64_t op, void* data, uint64_t error);
using StatusFn = void (*)(void* ctx, uint64_t op, uint64_t error, void* status);
using DataFn = void (*)(void* ctx, uint64_t op, void* data, uint64_t error, void* status);

struct Obj {
    K kind;
    Obj* parent = nullptr;
    Json data = Json::object();
    std::vector<std::unique_ptr<Obj>> owned;
    std::map<std::string, Obj*> sub;                 // named sub-objects (owned)
    std::map<std::string, std::vector<Obj*>> lists;  // named lists of owned sub-objects; absent: no list
    std::vector<Obj*> refs;                          // elements of a view or vector (not owned)
    std::vector<uint8_t> bytes;
    bool invalidated = false;
    // Functors: the kind's entry-point name and the binding's connected operations.
    std::string functorKind;
    void* ctx = nullptr;
    void* call = nullptr;
    RefFn take = nullptr;
    RefFn release = nullptr;
};

struct Job {
    uint64_t op = 0;
    int due = 0;
    std::string entry;
    Obj* functor = nullptr;
    std::function<void()> run;
};

using GeneralHandler = void (*)(int32_t kind, const char* message);
using ArgumentHandler = void (*)(int32_t kind, const char* message, const char* param);
using StringCreator = char* (*)(const char* text);

struct World {
    std::unordered_set<Obj*> live;
    std::map<std::string, int> deleted;
    int badDeletes = 0;
    GeneralHandler general = nullptr;
    ArgumentHandler argument = nullptr;
    StringCreator makeString = nullptr;
    OrbitSdkState state;
    bool initialized = false;
    bool terminating = false;
    Obj* terminatedFunctor = nullptr;
    Obj* errorFunctor = nullptr;
    Obj* logFunctor = nullptr;
    uint64_t nextOp = 0;
    int pump = 0;
    int terminateCount = 0;
    std::deque<Job> jobs;
    std::map<std::string, uint64_t> failNext;
    std::set<std::string> refuseNext;
    std::map<std::string, std::pair<int, std::string>> injectNext;
    std::set<std::string> withheld;
    int delay = 0;
    Json lastInit;
    uint64_t nextId = 0;

    ~World() {
        std::vector<Obj*> roots;
        for (Obj* o : live)
            if (!o->parent) roots.push_back(o);
        for (Obj* o : roots) delete o;
    }
};

World& W() {
    static World world;
    return world;
}

std::string Strip(const char* fn) {
    std::string s = fn;
    const std::string prefix = "OrbitBind_";
    return s.rfind(prefix, 0) == 0 ? s.substr(prefix.size()) : s;
}

// ---- objects

Obj* New(K kind, Obj* parent = nullptr) {
    auto made = std::make_unique<Obj>();
    made->kind = kind;
    made->parent = parent;
    Obj* raw = made.get();
    W().live.insert(raw);
    if (parent) {
        parent->owned.push_back(std::move(made));
    } else {
        made.release();
    }
    return raw;
}

void Forget(Obj* o) {
    W().live.erase(o);
    for (auto& child : o->owned) Forget(child.get());
}

// Deletes a top-level object and everything it contains.
void Destroy(Obj* o) {
    if (!o) return;
    Forget(o);
    delete o;
}

bool Live(const Obj* o) {
    return o && W().live.count(const_cast<Obj*>(o)) && !o->invalidated;
}

Obj* Get(void* handle, std::initializer_list<K> kinds) {
    auto* o = static_cast<Obj*>(handle);
    if (!Live(o)) return nullptr;
    for (K k : kinds)
        if (o->kind == k) return o;
    return nullptr;
}

void ReportArgument(int kind, const std::string& message, const char* param) {
    if (W().argument) W().argument(kind, message.c_str(), param);
}

void ReportGeneral(int kind, const std::string& message) {
    if (W().general) W().general(kind, message.c_str());
}

// A required object argument: null gives an argument-null error, a stale or wrong handle an argument error.
Obj* Require(void* handle, std::initializer_list<K> kinds, const char* param) {
    if (!handle) {
        ReportArgument(1, std::string("a required ") + param + " is null", param);
        return nullptr;
    }
    Obj* o = Get(handle, kinds);
    if (!o)
        ReportArgument(0, std::string("the ") + param + " handle is not a live object of its kind", param);
    return o;
}

// An error a test asked for on this entry point: reported through the binding's handlers.
void Enter(const char* fn) {
    auto it = W().injectNext.find(Strip(fn));
    if (it == W().injectNext.end()) return;
    auto [kind, message] = it->second;
    W().injectNext.erase(it);
    if (kind < 3) {
        ReportArgument(kind, message, "injected");
    } else {
        ReportGeneral(kind - 3, message);
    }
}

char* Text(const Json& value) {
    if (!value.is_string() || !W().makeString) return nullptr;
    return W().makeString(value.get<std::string>().c_str());
}

std::string Arg(const char* text) {
    return text ? std::string(text) : std::string();
}

std::string NewId(const char* prefix) {
    World& w = W();
    Json& data = w.state.Data();
    uint64_t n = data.value("nextId", uint64_t{1});
    data["nextId"] = n + 1;
    return prefix + std::to_string(n) + "-" +
           std::to_string(reinterpret_cast<uintptr_t>(&w) % 9973 + n * 7919);
}

void DeleteEntry(void* handle, std::initializer_list<K> kinds) {
    Obj* o = Get(handle, kinds);
    if (!o || o->parent) {
        // Unknown, stale or contained objects are never freed from outside.
        ++W().badDeletes;
        return;
    }
    ++W().deleted[KindName(o->kind)];
    Destroy(o);
}

// ---- functors and jobs

void TakeRef(Obj* f) {
    if (Live(f) && f->take) f->take(f->ctx);
}

void ReleaseRef(Obj* f) {
    if (Live(f) && f->release) f->release(f->ctx);
}

uint64_t Schedule(const std::string& entry, Obj* functor, std::function<void()> run) {
    World& w = W();
    uint64_t op = ++w.nextOp;
    TakeRef(functor);
    w.jobs.push_back({op, w.pump + 1 + w.delay, entry, functor, std::move(run)});
    return op;
}

void DeliverStatus(Obj* f, uint64_t op, uint64_t error) {
    if (!Live(f) || !f->call) return;
    Obj* status = New(K::HttpStatus);
    reinterpret_cast<StatusFn>(f->call)(f->ctx, op, error, status);
    Destroy(status);
}

// Hands `data` (a new top-level object, or null) over to the binding, which then owns it.
void DeliverData(Obj* f, uint64_t op, Obj* data, uint64_t error, K statusKind = K::HttpStatus) {
    if (!Live(f) || !f->call) {
        Destroy(data);
        return;
    }
    Obj* status = New(statusKind);
    reinterpret_cast<DataFn>(f->call)(f->ctx, op, data, error, status);
    Destroy(status);
}

void LogLine(int32_t severity, int32_t channel, const std::string& text) {
    World& w = W();
    if (!w.logFunctor) return;
    w.jobs.push_back({0, w.pump + 1, "log", nullptr, [severity, channel, text] {
                          Obj* f = W().logFunctor;
                          if (Live(f) && f->call)
                              reinterpret_cast<LogFn>(f->call)(f->ctx, severity, channel, text.c_str());
                      }});
}

// A state file set aside or left unwritten is logged as an error once a log function is there.
void TellStateNotice() {
    if (!W().state.Notice().empty()) LogLine(5, 0, W().state.TakeNotice());
}

void SaveState() {
    W().state.Save();
    TellStateNotice();
}

Obj* NewOperation(bool valid, uint64_t op) {
    Obj* o = New(K::AsyncOp);
    o->data = {{"id", op}, {"valid", valid}};
    return o;
}

// The common shape of every request: refused ones return an invalid operation and keep nothing; a failure
// asked for by a test completes with its error and no data; otherwise `deliver` runs inside a later Pump.
void* Request(const char* fn, Obj* functor, std::function<void(uint64_t op, Obj* f)> deliver,
              std::function<void(uint64_t op, Obj* f, uint64_t error)> fail) {
    World& w = W();
    const std::string entry = Strip(fn);
    if (w.refuseNext.erase(entry) || !w.initialized || w.terminating || !functor)
        return NewOperation(false, 0);
    uint64_t failError = 0;
    if (auto it = w.failNext.find(entry); it != w.failNext.end()) {
        failError = it->second;
        w.failNext.erase(it);
    }
    auto holder = std::make_shared<uint64_t>(0);
    uint64_t op = Schedule(entry, functor, [holder, functor, deliver, fail, failError] {
        if (failError) {
            fail(*holder, functor, failError);
        } else {
            deliver(*holder, functor);
        }
    });
    *holder = op;
    return NewOperation(true, op);
}

// ---- state helpers

Json& Accounts() {
    Json& data = W().state.Data();
    if (!data["accounts"].is_array()) data["accounts"] = Json::array();
    return data["accounts"];
}

Json* FindAccount(const std::function<bool(const Json&)>& match) {
    for (Json& a : Accounts())
        if (match(a)) return &a;
    return nullptr;
}

Json& Sessions() {
    Json& data = W().state.Data();
    if (!data["sessions"].is_object()) data["sessions"] = Json::object();
    return data["sessions"];
}

Obj* MakeAccountResult(Json& account) {
    std::string session = NewId("session-");
    Sessions()[session] = account["id"];
    SaveState();
    Obj* result = New(K::AccountResult);
    Obj* user = New(K::User, result);
    user->data = {{"id", account["id"]},
                  {"username", account.value("username", "")},
                  {"sessionId", session},
                  {"masterAccountId", account.value("masterAccountId", "")}};
    Obj* external = New(K::ExternalInfo, user);
    external->data["platform"] = account.value("platform", Json());
    user->sub["external"] = external;
    result->sub["user"] = user;
    if (account["unacceptedDocs"].is_array() && !account["unacceptedDocs"].empty()) {
        Obj* docs = New(K::LegalVector, result);
        for (const Json& id : account["unacceptedDocs"]) {
            Obj* doc = New(K::LegalDoc, result);
            doc->data["id"] = id;
            docs->refs.push_back(doc);
        }
        result->sub["docs"] = docs;
    }
    return result;
}

void DeliverAccount(Obj* f, uint64_t op, Json* account, uint64_t error) {
    if (!account) {
        DeliverData(f, op, nullptr, error ? error : kDataNotFound, K::AuthStatus);
        return;
    }
    DeliverData(f, op, MakeAccountResult(*account), 0, K::AuthStatus);
}

void FailAccount(uint64_t op, Obj* f, uint64_t error) {
    DeliverData(f, op, nullptr, error, K::AuthStatus);
}

std::string UserIdOf(Obj* user) {
    return user ? user->data.value("id", "") : std::string();
}

Json& Wallet(const std::string& userId) {
    Json& data = W().state.Data();
    Json& wallets = data["wallets"];
    if (!wallets.is_object()) wallets = Json::object();
    if (!wallets[userId].is_object()) wallets[userId] = data.value("startingBalances", Json::object());
    return wallets[userId];
}

Json& Entitlements(const std::string& userId) {
    Json& all = W().state.Data()["entitlements"];
    if (!all.is_object()) all = Json::object();
    if (!all[userId].is_array()) all[userId] = Json::array();
    return all[userId];
}

// A member list by reference (an empty list when absent), so pointers into it stay valid.
const Json& ListOf(const Json& object, const char* key) {
    static const Json empty = Json::array();
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : empty;
}

const Json* FindCatalogItem(const std::function<bool(const Json&)>& match) {
    const Json& catalogs = W().state.Data()["catalogs"];
    if (!catalogs.is_object()) return nullptr;
    for (auto& [id, catalog] : catalogs.items())
        for (const Json& item : ListOf(catalog, "items"))
            if (match(item)) return &item;
    return nullptr;
}

// Grants what buying `item` gives; returns the entitlements granted as mappings of the result.
void Grant(const std::string& userId, const Json& item, Obj* result) {
    for (const Json& f : item.value("fulfillments", Json::array())) {
        if (f.value("type", 0) == 1) {
            Json& wallet = Wallet(userId);
            std::string currency = f.value("currency", Json::object()).value("externalId", "");
            wallet[currency] = wallet.value(currency, int64_t{0}) + f.value("quantity", int64_t{0});
        } else {
            Json entitlement = f.value("entitlement", Json::object());
            Entitlements(userId).push_back({{"id", entitlement.value("id", 0)},
                                            {"consumable", entitlement.value("consumable", false)},
                                            {"name", entitlement.value("name", "")}});
            if (result) {
                Obj* mapping = New(K::Mapping, result);
                mapping->data = entitlement;
                result->lists["mappings"].push_back(mapping);
            }
        }
    }
    if (result && !result->lists.count("mappings")) result->lists["mappings"] = {};
    SaveState();
}

void FillCurrency(Obj* currency, const Json& info) {
    currency->data = {{"name", info.value("name", "")}, {"externalId", info.value("externalId", "")}};
}

Obj* MakeCatalogItem(const Json& item, Obj* parent, bool withFulfillments) {
    Obj* o = New(K::CatalogItem, parent);
    o->data = {{"externalId", item.value("externalId", "")},
               {"inGameId", item.value("inGameId", "")},
               {"name", item.value("name", "")}};
    if (item.contains("prices")) {
        auto& prices = o->lists["prices"];
        for (const Json& p : item["prices"]) {
            Obj* price = New(K::Price, o);
            price->data = {{"id", p.value("id", 0)},
                           {"amount", p.value("amount", 0u)},
                           {"originalAmount", p.value("originalAmount", p.value("amount", 0u))},
                           {"onSale", p.value("onSale", false)}};
            if (p.contains("currency")) {
                Obj* currency = New(K::Currency, price);
                FillCurrency(currency, p["currency"]);
                price->sub["currency"] = currency;
            }
            prices.push_back(price);
        }
    }
    if (withFulfillments && item.contains("fulfillments")) {
        auto& list = o->lists["fulfillments"];
        for (const Json& f : item["fulfillments"]) {
            Obj* fi = New(K::FulfillmentItem, o);
            fi->data = {{"type", f.value("type", 0)},
                        {"quantity", f.value("quantity", int64_t{0})},
                        {"repeatable", f.value("repeatable", false)}};
            Obj* details = New(K::FulfillmentDetails, fi);
            Obj* entitlement = New(K::FulfillmentEntitlement, details);
            Json e = f.value("entitlement", Json::object());
            entitlement->data = {{"name", e.value("name", "")},
                                 {"categoryName", e.value("categoryName", "")}};
            Obj* currency = New(K::Currency, details);
            FillCurrency(currency, f.value("currency", Json::object()));
            details->sub["entitlement"] = entitlement;
            details->sub["currency"] = currency;
            fi->sub["details"] = details;
            list.push_back(fi);
        }
    }
    return o;
}

Obj* ViewOf(K kind, const std::vector<Obj*>& elements) {
    Obj* view = New(kind);
    view->refs = elements;
    return view;
}

std::string BuildDir() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&W), &info) || !info.dli_fname) return ".";
    std::error_code ec;
    auto lib = std::filesystem::absolute(info.dli_fname, ec);
    return lib.parent_path().parent_path().string();
}

}  // namespace

// ---- registration of the binding's handlers

ORBIT_API void OrbitBind_RegisterNativeErrorHandler(GeneralHandler handler) {
    W().general = handler;
}
ORBIT_API void OrbitBind_RegisterArgumentErrorHandler(ArgumentHandler handler) {
    W().argument = handler;
}
ORBIT_API void OrbitBind_RegisterStringCreator(StringCreator creator) {
    W().makeString = creator;
}
ORBIT_API void OrbitBind_orbit__impl_CsProxyList_IncTerminateCount() {
    ++W().terminateCount;
}

// ---- functors: one base per callback kind

#define ORBIT_FUNCTOR(KIND, ...)                                                                            \
    ORBIT_API void* OrbitBind_new_orbit_##KIND() {                                                          \
        Enter(__func__);                                                                                    \
        Obj* f = New(K::Functor);                                                                           \
        f->functorKind = #KIND;                                                                             \
        return f;                                                                                           \
    }                                                                                                       \
    ORBIT_API void OrbitBind_delete_orbit_##KIND(void* self) {                                              \
        DeleteEntry(self, {K::Functor});                                                                    \
    }                                                                                                       \
    ORBIT_API void OrbitBind_orbit_##KIND##_Call(void* self, __VA_ARGS__) {}                                \
    ORBIT_API void OrbitBind_orbit_##KIND##_TakeRef(void* self) {}                                          \
    ORBIT_API void OrbitBind_orbit_##KIND##_ReleaseRef(void* self) {}                                       \
    ORBIT_API void OrbitBind_orbit_##KIND##_director_connect(void* self, void* ctx, void* call, void* take, \
                                                             void* release) {                               \
        Obj* f = Get(self, {K::Functor});                                                                   \
        if (!f) return;                                                                                     \
        f->ctx = ctx;                                                                                       \
        f->call = call;                                                                                     \
        f->take = reinterpret_cast<RefFn>(take);                                                            \
        f->release = reinterpret_cast<RefFn>(release);                                                      \
    }

ORBIT_FUNCTOR(LogFctFunctor, int32_t, int32_t, const char*)
ORBIT_FUNCTOR(OrbitErrorCallbackFunctor, uint64_t, void*, uint64_t)
ORBIT_FUNCTOR(TerminatedCBFunctor, uint64_t, uint64_t, void*)
ORBIT_FUNCTOR(VoidCallbackFunctor, uint64_t, uint64_t, void*)
ORBIT_FUNCTOR(LogoutCallbackFunctor, uint64_t, uint64_t, void*)
ORBIT_FUNCTOR(AccountAuthenticationCallbackFunctor, uint64_t, void*, uint64_t, void*)
ORBIT_FUNCTOR(AccountQuickCreationCallbackFunctor, uint64_t, void*, uint64_t, void*)
ORBIT_FUNCTOR(AccountAnonymousCreationCallbackFunctor, uint64_t, void*, uint64_t, void*)
ORBIT_FUNCTOR(ResumeLoginCallbackFunctor, uint64_t, void*, uint64_t, void*)
ORBIT_FUNCTOR(LegalDocumentListCallbackFunctor, uint64_t, void*, uint64_t, void*)
ORBIT_FUNCTOR(EntitlementsItemListCallbackFunctor, uint64_t, void*, uint64_t, void*)
ORBIT_FUNCTOR(WalletBalanceCallbackFunctor, uint64_t, void*, uint64_t, void*)
ORBIT_FUNCTOR(WalletPurchaseCallbackFunctor, uint64_t, void*, uint64_t, void*)
ORBIT_FUNCTOR(UpdateFirstPartyEntitlementsCallbackFunctor, uint64_t, void*, uint64_t, void*)
ORBIT_FUNCTOR(QuessaCatalogItemListCallbackFunctor, uint64_t, void*, uint64_t, void*)
ORBIT_FUNCTOR(TitleStorageGetCallbackFunctor, uint64_t, void*, uint64_t, void*)

// ---- runtime

ORBIT_API void* OrbitBind_new_orbit_Product(const char* lorrinKey, const char* name, const char* version,
                                            const char* webfilterKey, const char* gspKey) {
    Enter(__func__);
    Obj* o = New(K::Product);
    o->data = {{"clientApiKey", Arg(lorrinKey)}, {"name", Arg(name)}, {"version", Arg(version)}};
    return o;
}
ORBIT_API void OrbitBind_delete_orbit_Product(void* self) {
    DeleteEntry(self, {K::Product});
}
ORBIT_API void OrbitBind_orbit_Product__SetOrbitKey(void* self, const char* v) {
    if (Obj* o = Get(self, {K::Product})) o->data["orbitKey"] = Arg(v);
}
ORBIT_API void OrbitBind_orbit_Product__SetEventLoggingProductId(void* self, uint64_t v) {
    if (Obj* o = Get(self, {K::Product})) o->data["eventLoggingProductId"] = v;
}
ORBIT_API void OrbitBind_orbit_Product__SetEventLoggingSecretKey(void* self, const char* v) {
    if (Obj* o = Get(self, {K::Product})) o->data["eventLoggingSecret"] = Arg(v);
}
ORBIT_API void OrbitBind_orbit_Product__SetOAuthClientId(void* self, const char* v) {
    if (Obj* o = Get(self, {K::Product})) o->data["oAuthClientId"] = Arg(v);
}
ORBIT_API uint32_t OrbitBind_orbit_Product_NAME_SIZE_get() {
    return 64;
}
ORBIT_API uint32_t OrbitBind_orbit_Product_VERSION_SIZE_get() {
    return 32;
}
ORBIT_API bool OrbitBind_orbit_Product_ENABLE_METRICS_LOGGING_get() {
    return false;
}

ORBIT_API void* OrbitBind_new_orbit_Gateway(int32_t environment) {
    Enter(__func__);
    Obj* o = New(K::Gateway);
    o->data["environment"] = environment;
    return o;
}
ORBIT_API void OrbitBind_delete_orbit_Gateway(void* self) {
    DeleteEntry(self, {K::Gateway});
}

ORBIT_API void* OrbitBind_new_orbit_ServerInfo(void* gateway) {
    Enter(__func__);
    Obj* g = Require(gateway, {K::Gateway}, "target");
    Obj* o = New(K::ServerInfo);
    o->data["environment"] = g ? g->data["environment"] : Json();
    return o;
}
ORBIT_API void OrbitBind_delete_orbit_ServerInfo(void* self) {
    DeleteEntry(self, {K::ServerInfo});
}
ORBIT_API uint16_t OrbitBind_orbit_ServerInfo_DEFAULT_HTTPS_PORT_get() {
    return 443;
}
ORBIT_API uint16_t OrbitBind_orbit_ServerInfo_DEFAULT_HTTP_PORT_get() {
    return 80;
}

ORBIT_API void* OrbitBind_new_orbit_OrbitOption() {
    Enter(__func__);
    Obj* o = New(K::Option);
    o->data["systems"] = Json::object();
    return o;
}
ORBIT_API void OrbitBind_delete_orbit_OrbitOption(void* self) {
    // The options hold their log function until they go.
    if (Obj* o = Get(self, {K::Option}); o && !o->refs.empty()) ReleaseRef(o->refs.front());
    DeleteEntry(self, {K::Option});
}
ORBIT_API void* OrbitBind_orbit_OrbitOption_SetSystemEnabled(void* self, int32_t server, bool enabled) {
    Obj* o = Get(self, {K::Option});
    if (!o) return nullptr;
    o->data["systems"][std::to_string(server)] = enabled;
    return o;
}
ORBIT_API void* OrbitBind_orbit_OrbitOption_SetLogFct(void* self, void* functor) {
    Obj* o = Get(self, {K::Option});
    if (!o) return nullptr;
    if (!o->refs.empty()) ReleaseRef(o->refs.front());
    o->refs.clear();
    if (Obj* f = Get(functor, {K::Functor})) {
        TakeRef(f);
        o->refs.push_back(f);
    }
    return o;
}
ORBIT_API void OrbitBind_orbit_OrbitOption__SetPersistentUserId(void* self, const char* id) {
    if (Obj* o = Get(self, {K::Option})) o->data["persistentUserId"] = Arg(id);
}
ORBIT_API uint32_t OrbitBind_orbit_OrbitOption_DEFAULT_JOB_THREAD_COUNT_get() {
    return 2;
}
ORBIT_API uint32_t OrbitBind_orbit_OrbitOption_MAX_JOB_THREAD_COUNT_get() {
    return 8;
}
ORBIT_API uint32_t OrbitBind_orbit_OrbitOption_MAX_FORMAT_SIZE_get() {
    return 1024;
}
ORBIT_API uint32_t OrbitBind_orbit_OrbitOption_MAX_PERSISTENT_USER_ID_SIZE_get() {
    return 64;
}

ORBIT_API void OrbitBind_delete_orbit_OrbitErrorResult(void* self) {
    DeleteEntry(self, {K::ErrorResult});
}
ORBIT_API char* OrbitBind_orbit_OrbitErrorResult__GetMessage(void* self) {
    Obj* o = Get(self, {K::ErrorResult});
    return o ? Text(o->data["message"]) : nullptr;
}
ORBIT_API void OrbitBind_delete_orbit_HttpResponseInfo(void* self) {
    DeleteEntry(self, {K::HttpStatus});
}
ORBIT_API uint32_t OrbitBind_orbit_HttpResponseInfo_ERROR_MESSAGE_SIZE_get() {
    return 256;
}
ORBIT_API void OrbitBind_delete_orbit_AccountAuthenticationStatus(void* self) {
    DeleteEntry(self, {K::AuthStatus});
}

ORBIT_API void OrbitBind_delete_orbit_AsyncOperationProxy(void* self) {
    DeleteEntry(self, {K::AsyncOp});
}
ORBIT_API uint64_t OrbitBind_orbit_AsyncOperationProxy__GetOperationId(void* self) {
    Obj* o = Get(self, {K::AsyncOp});
    return o ? o->data.value("id", uint64_t{0}) : 0;
}
ORBIT_API bool OrbitBind_orbit_AsyncOperationProxy__IsValid(void* self) {
    Obj* o = Get(self, {K::AsyncOp});
    return o && o->data.value("valid", false);
}

ORBIT_API int32_t OrbitBind_orbit_Orbit_Initialize(void* product, int32_t language, void* serverInfo,
                                                   void* terminated, void* internalError, void* option) {
    Enter(__func__);
    World& w = W();
    Obj* p = Require(product, {K::Product}, "product");
    Obj* s = Require(serverInfo, {K::ServerInfo}, "serverInfo");
    Obj* o = Require(option, {K::Option}, "option");
    if (w.initialized) return 1;
    if (!p || !s || !o) return 2;
    bool any = false;
    for (auto& [server, enabled] : o->data["systems"].items()) any = any || enabled.get<bool>();
    if (!any) return 2;
    w.lastInit = {{"product", p->data},
                  {"language", language},
                  {"environment", s->data["environment"]},
                  {"systems", o->data["systems"]},
                  {"persistentUserId", o->data.value("persistentUserId", "")}};
    w.initialized = true;
    w.terminating = false;
    w.terminatedFunctor = Get(terminated, {K::Functor});
    w.errorFunctor = Get(internalError, {K::Functor});
    w.logFunctor = o->refs.empty() ? nullptr : o->refs.front();
    TakeRef(w.terminatedFunctor);
    TakeRef(w.errorFunctor);
    TakeRef(w.logFunctor);
    LogLine(3, 1,
            "Orbit SDK initialized for " + p->data.value("name", "") + " " + p->data.value("version", ""));
    TellStateNotice();
    return 0;
}

ORBIT_API bool OrbitBind_orbit_Orbit__IsInitialized() {
    return W().initialized;
}

// The library for the binding's test of an incomplete SDK library keeps the pump to itself.
#ifdef ORBITSDK_WITHOUT_PUMP
extern "C" void OrbitBind_orbit_Orbit_Pump() {
#else
ORBIT_API void OrbitBind_orbit_Orbit_Pump() {
#endif
    World& w = W();
    ++w.pump;
    std::vector<Job> due;
    for (auto it = w.jobs.begin(); it != w.jobs.end();) {
        if (it->due <= w.pump && !w.withheld.count(it->entry) && !w.withheld.count("*")) {
            due.push_back(std::move(*it));
            it = w.jobs.erase(it);
        } else {
            ++it;
        }
    }
    for (Job& job : due) {
        job.run();
        ReleaseRef(job.functor);
    }
}

ORBIT_API void OrbitBind_orbit_Orbit__Terminate() {
    World& w = W();
    if (!w.initialized || w.terminating) return;
    w.terminating = true;
    w.jobs.push_back({0, w.pump + 1, "orbit_Orbit__Terminate", nullptr, [] {
                          World& w = W();
                          // Requests still waiting end without their callbacks.
                          std::deque<Job> dropped;
                          dropped.swap(w.jobs);
                          for (Job& job : dropped) ReleaseRef(job.functor);
                          w.initialized = false;
                          w.terminating = false;
                          Obj* term = std::exchange(w.terminatedFunctor, nullptr);
                          Obj* error = std::exchange(w.errorFunctor, nullptr);
                          Obj* log = std::exchange(w.logFunctor, nullptr);
                          DeliverStatus(term, 0, 0);
                          ReleaseRef(log);
                          ReleaseRef(error);
                          ReleaseRef(term);
                      }});
}

// ---- accounts

ORBIT_API void OrbitBind_delete_orbit_AccountResult(void* self) {
    DeleteEntry(self, {K::AccountResult});
}
ORBIT_API void* OrbitBind_orbit_AccountResult__GetUser(void* self) {
    Obj* o = Get(self, {K::AccountResult});
    return o && o->sub.count("user") ? o->sub["user"] : nullptr;
}
ORBIT_API void* OrbitBind_orbit_AccountResult__GetUnacceptedDocs(void* self) {
    Obj* o = Get(self, {K::AccountResult});
    return o && o->sub.count("docs") ? o->sub["docs"] : nullptr;
}
ORBIT_API void OrbitBind_delete_orbit_User(void* self) {
    DeleteEntry(self, {K::User});
}
ORBIT_API char* OrbitBind_orbit_User__GetId(void* self) {
    Obj* o = Get(self, {K::User});
    return o ? Text(o->data["id"]) : nullptr;
}
ORBIT_API char* OrbitBind_orbit_User__GetMasterAccountId(void* self) {
    Obj* o = Get(self, {K::User});
    return o ? Text(o->data["masterAccountId"]) : nullptr;
}
ORBIT_API char* OrbitBind_orbit_User__GetUsername(void* self) {
    Obj* o = Get(self, {K::User});
    return o ? Text(o->data["username"]) : nullptr;
}
ORBIT_API char* OrbitBind_orbit_User__GetSessionId(void* self) {
    Obj* o = Get(self, {K::User});
    return o ? Text(o->data["sessionId"]) : nullptr;
}
ORBIT_API void* OrbitBind_orbit_User__GetSessionExternalAccountInfo(void* self) {
    Obj* o = Get(self, {K::User});
    return o ? o->sub["external"] : nullptr;
}
ORBIT_API void OrbitBind_delete_orbit_SessionExternalAccountInfo(void* self) {
    DeleteEntry(self, {K::ExternalInfo});
}
ORBIT_API char* OrbitBind_orbit_SessionExternalAccountInfo__GetPlatform(void* self) {
    Obj* o = Get(self, {K::ExternalInfo});
    return o ? Text(o->data["platform"]) : nullptr;
}

namespace {
void EndSession(Obj* user) {
    if (!user) return;
    Sessions().erase(user->data.value("sessionId", ""));
    SaveState();
}
}  // namespace

ORBIT_API void OrbitBind_orbit_User_Logout__ovl0(void* self) {
    EndSession(Get(self, {K::User}));
}
ORBIT_API void* OrbitBind_orbit_User_Logout__ovl1(void* self, void* cb) {
    Obj* user = Get(self, {K::User});
    std::string session = user ? user->data.value("sessionId", "") : "";
    return Request(
        __func__, Get(cb, {K::Functor}),
        [session](uint64_t op, Obj* f) {
            Sessions().erase(session);
            SaveState();
            DeliverStatus(f, op, session.empty() ? kInvalidArgument : 0);
        },
        [](uint64_t op, Obj* f, uint64_t e) { DeliverStatus(f, op, e); });
}

ORBIT_API void* OrbitBind_orbit_Account_AnonymousCreate(void* cb) {
    Enter(__func__);
    return Request(
        __func__, Get(cb, {K::Functor}),
        [](uint64_t op, Obj* f) {
            Json account = {
                {"id", NewId("anon-")}, {"username", ""}, {"anonymous", true}, {"platform", nullptr}};
            Accounts().push_back(account);
            DeliverAccount(f, op, &Accounts().back(), 0);
        },
        FailAccount);
}

ORBIT_API void* OrbitBind_orbit_Account_AnonymousAccountAuthenticate(const char* accountId, void* cb) {
    Enter(__func__);
    std::string id = Arg(accountId);
    return Request(
        __func__, Get(cb, {K::Functor}),
        [id](uint64_t op, Obj* f) {
            if (id.empty()) return FailAccount(op, f, kInvalidArgument);
            Json* a = FindAccount(
                [&](const Json& a) { return a.value("id", "") == id && a.value("anonymous", false); });
            DeliverAccount(f, op, a, kLorrinUnknownAccount);
        },
        FailAccount);
}

ORBIT_API void* OrbitBind_orbit_Account_GameAccountCredentialsAuthenticate(const char* username,
                                                                           const char* password, void* cb) {
    Enter(__func__);
    std::string user = Arg(username), pass = Arg(password);
    return Request(
        __func__, Get(cb, {K::Functor}),
        [user, pass](uint64_t op, Obj* f) {
            Json* a = FindAccount([&](const Json& a) {
                return !user.empty() && a.value("username", "") == user && a.value("password", "") == pass;
            });
            DeliverAccount(f, op, a, kLorrinInvalidCredentials);
        },
        FailAccount);
}

namespace {
void* ExternalAuthenticate(const char* fn, void* authInfo, const std::string* sessionToken, void* cb) {
    Obj* info = Require(authInfo, {K::GoogleAuth}, "authInfo");
    if (!info) return NewOperation(false, 0);
    std::string code = info ? info->data.value("token", "") : "";
    std::string token = sessionToken ? *sessionToken : "";
    return Request(
        fn, Get(cb, {K::Functor}),
        [code, token](uint64_t op, Obj* f) {
            if (code.empty()) return FailAccount(op, f, kLorrinExternalAuthFailed);
            Json* a = FindAccount([&](const Json& a) { return a.value("externalCode", "") == code; });
            if (!a && !token.empty()) {
                std::string owner = Sessions().value(token, "");
                a = FindAccount(
                    [&](const Json& a) { return a.value("id", "") == owner && a.value("anonymous", false); });
                if (!a) return FailAccount(op, f, kLorrinInvalidAccessToken);
                (*a)["anonymous"] = false;
            }
            if (!a) {
                Accounts().push_back({{"id", NewId("gp-")}, {"username", ""}, {"anonymous", false}});
                a = &Accounts().back();
            }
            (*a)["platform"] = "googleplay";
            (*a)["externalCode"] = code;
            DeliverAccount(f, op, a, 0);
        },
        FailAccount);
}
}  // namespace

ORBIT_API void* OrbitBind_orbit_Account_GameAccountExternalAuthenticate__ovl0(void* authInfo, void* cb) {
    Enter(__func__);
    return ExternalAuthenticate(__func__, authInfo, nullptr, cb);
}
ORBIT_API void* OrbitBind_orbit_Account_GameAccountExternalAuthenticate__ovl1(void* authInfo,
                                                                              const char* token, void* cb) {
    Enter(__func__);
    std::string session = Arg(token);
    return ExternalAuthenticate(__func__, authInfo, &session, cb);
}

ORBIT_API void* OrbitBind_orbit_Account_SessionQuickCreate(void* creationInfo, void* cb) {
    Enter(__func__);
    Obj* info = Require(creationInfo, {K::QuickInfo}, "creationInfo");
    if (!info) return NewOperation(false, 0);
    Json data = info ? info->data : Json();
    return Request(
        __func__, Get(cb, {K::Functor}),
        [data](uint64_t op, Obj* f) {
            if (data.is_null() || data.value("email", "").empty())
                return FailAccount(op, f, kInvalidArgument);
            Accounts().push_back({{"id", NewId("acc-")},
                                  {"username", data.value("email", "")},
                                  {"email", data.value("email", "")},
                                  {"anonymous", false},
                                  {"platform", "orbit"},
                                  {"acceptedDocs", data.value("accepted", Json::array())}});
            DeliverAccount(f, op, &Accounts().back(), 0);
        },
        FailAccount);
}

ORBIT_API void* OrbitBind_orbit_Account_ResumeLogin(const char* resumeToken, void* cb) {
    Enter(__func__);
    std::string token = Arg(resumeToken);
    return Request(
        __func__, Get(cb, {K::Functor}),
        [token](uint64_t op, Obj* f) {
            std::string owner = Sessions().value(token, "");
            Json* a = owner.empty() ? nullptr
                                    : FindAccount([&](const Json& a) { return a.value("id", "") == owner; });
            DeliverAccount(f, op, a, kLorrinInvalidAccessToken);
        },
        FailAccount);
}

ORBIT_API void* OrbitBind_new_orbit_AccountQuickCreationInfo(const char* email, int32_t country,
                                                             int32_t language, bool newsOfferOptIn,
                                                             bool coppaCompliant) {
    Enter(__func__);
    Obj* o = New(K::QuickInfo);
    o->data = {{"email", Arg(email)},    {"country", country},      {"language", language},
               {"news", newsOfferOptIn}, {"coppa", coppaCompliant}, {"accepted", Json::array()}};
    return o;
}
ORBIT_API void OrbitBind_delete_orbit_AccountQuickCreationInfo(void* self) {
    DeleteEntry(self, {K::QuickInfo});
}
ORBIT_API void OrbitBind_orbit_AccountQuickCreationInfo_AddAcceptedLegalDocument(void* self, int32_t id) {
    if (Obj* o = Get(self, {K::QuickInfo})) o->data["accepted"].push_back(id);
}
ORBIT_API uint32_t OrbitBind_orbit_AccountQuickCreationInfo_LEGAL_DOCUMENT_SIZE_get() {
    return 5;
}

ORBIT_API void* OrbitBind_new_orbit_GoogleExternalAuthInfo(const char* token) {
    Enter(__func__);
    Obj* o = New(K::GoogleAuth);
    o->data["token"] = Arg(token);
    return o;
}
ORBIT_API void OrbitBind_delete_orbit_GoogleExternalAuthInfo(void* self) {
    DeleteEntry(self, {K::GoogleAuth});
}
ORBIT_API void OrbitBind_delete_orbit_ExternalAuthInfo(void* self) {
    DeleteEntry(self, {K::GoogleAuth});
}
ORBIT_API void* OrbitBind_orbit_GoogleExternalAuthInfo_Upcast(void* self) {
    return Get(self, {K::GoogleAuth});
}

// ---- legal documents

ORBIT_API void OrbitBind_delete_orbit_LegalDocument(void* self) {
    DeleteEntry(self, {K::LegalDoc});
}
ORBIT_API void OrbitBind_delete_orbit__impl_FixedVector_LegalDocument5t(void* self) {
    DeleteEntry(self, {K::LegalVector});
}
ORBIT_API uint32_t OrbitBind_orbit__impl_FixedVector_LegalDocument5t_size(void* self) {
    Obj* o = Get(self, {K::LegalVector});
    return o ? static_cast<uint32_t>(o->refs.size()) : 0;
}
ORBIT_API void* OrbitBind_orbit__impl_FixedVector_LegalDocument5t_getat(void* self, uint32_t i) {
    Obj* o = Get(self, {K::LegalVector});
    return o && i < o->refs.size() ? o->refs[i] : nullptr;
}

ORBIT_API void* OrbitBind_ListLegalDocuments(int32_t country, bool downloadContent, void* cb) {
    Enter(__func__);
    return Request(
        __func__, Get(cb, {K::Functor}),
        [country, downloadContent](uint64_t op, Obj* f) {
            if (country < 0 || country >= kCountryCount)
                return DeliverData(f, op, nullptr, kLorrinInvalidCountry);
            const Json& legal = W().state.Data()["legal"];
            Json docs = legal.is_object()
                            ? legal.value(std::to_string(country), legal.value("default", Json::array()))
                            : Json::array();
            Obj* vector = New(K::LegalVector);
            for (const Json& d : docs) {
                Obj* doc = New(K::LegalDoc, vector);
                doc->data = d;
                if (!downloadContent) doc->data.erase("content");
                vector->refs.push_back(doc);
            }
            DeliverData(f, op, vector, 0);
        },
        [](uint64_t op, Obj* f, uint64_t e) { DeliverData(f, op, nullptr, e); });
}

// ---- list views

#define ORBIT_VIEW(NAME, KIND)                                               \
    ORBIT_API void OrbitBind_delete_orbit_##NAME(void* self) {               \
        DeleteEntry(self, {KIND});                                           \
    }                                                                        \
    ORBIT_API uint32_t OrbitBind_orbit_##NAME##_size(void* self) {           \
        Obj* o = Get(self, {KIND});                                          \
        return o ? static_cast<uint32_t>(o->refs.size()) : 0;                \
    }                                                                        \
    ORBIT_API void* OrbitBind_orbit_##NAME##_getat(void* self, uint32_t i) { \
        Obj* o = Get(self, {KIND});                                          \
        return o && i < o->refs.size() ? o->refs[i] : nullptr;               \
    }

ORBIT_VIEW(ArrayView_QuessaCatalogItem, K::ItemView)
ORBIT_VIEW(ArrayView_QuessaPrice, K::PriceView)
ORBIT_VIEW(ArrayView_QuessaFulfillmentItem, K::FulfillmentView)
ORBIT_VIEW(ArrayView_EntitlementsMapping, K::MappingView)
ORBIT_VIEW(_impl_Vector_EntitlementsItem, K::EntitlementVector)

ORBIT_API void OrbitBind_delete_orbit_ArrayView_byte(void* self) {
    DeleteEntry(self, {K::ByteView});
}
ORBIT_API uint32_t OrbitBind_orbit_ArrayView_byte_size(void* self) {
    Obj* o = Get(self, {K::ByteView});
    return o ? static_cast<uint32_t>(o->bytes.size()) : 0;
}
ORBIT_API uint8_t OrbitBind_orbit_ArrayView_byte_getat(void* self, uint32_t i) {
    Obj* o = Get(self, {K::ByteView});
    return o && i < o->bytes.size() ? o->bytes[i] : 0;
}

// ---- commerce

ORBIT_API void* OrbitBind_new_orbit_Quessa_Catalog_IncludeFulfillmentsT() {
    Enter(__func__);
    Obj* o = New(K::IncludeFulfillments);
    o->data["include"] = false;
    return o;
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Catalog_IncludeFulfillmentsT(void* self) {
    DeleteEntry(self, {K::IncludeFulfillments});
}
ORBIT_API void OrbitBind_orbit_Quessa_Catalog_IncludeFulfillmentsT_include_set(void* self, bool include) {
    if (Obj* o = Get(self, {K::IncludeFulfillments})) o->data["include"] = include;
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Catalog_ListItemsResult(void* self) {
    DeleteEntry(self, {K::ListItemsResult});
}
ORBIT_API void* OrbitBind_orbit_Quessa_Catalog_ListItemsResult__GetItems(void* self) {
    Obj* o = Get(self, {K::ListItemsResult});
    if (!o || !o->lists.count("items")) return nullptr;
    return ViewOf(K::ItemView, o->lists["items"]);
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Catalog_Item(void* self) {
    DeleteEntry(self, {K::CatalogItem});
}
ORBIT_API char* OrbitBind_orbit_Quessa_Catalog_Item__GetExternalId(void* self) {
    Obj* o = Get(self, {K::CatalogItem});
    return o ? Text(o->data["externalId"]) : nullptr;
}
ORBIT_API char* OrbitBind_orbit_Quessa_Catalog_Item__GetInGameId(void* self) {
    Obj* o = Get(self, {K::CatalogItem});
    return o ? Text(o->data["inGameId"]) : nullptr;
}
ORBIT_API char* OrbitBind_orbit_Quessa_Catalog_Item__GetName(void* self) {
    Obj* o = Get(self, {K::CatalogItem});
    return o ? Text(o->data["name"]) : nullptr;
}
ORBIT_API bool OrbitBind_orbit_Quessa_Catalog_Item__HasPrice(void* self) {
    Obj* o = Get(self, {K::CatalogItem});
    return o && o->lists.count("prices") && !o->lists["prices"].empty();
}
ORBIT_API void* OrbitBind_orbit_Quessa_Catalog_Item__GetPrices(void* self) {
    Obj* o = Get(self, {K::CatalogItem});
    if (!o || !o->lists.count("prices")) return nullptr;
    return ViewOf(K::PriceView, o->lists["prices"]);
}
ORBIT_API void* OrbitBind_orbit_Quessa_Catalog_Item__GetFulfillments(void* self) {
    Obj* o = Get(self, {K::CatalogItem});
    if (!o || !o->lists.count("fulfillments")) return nullptr;
    return ViewOf(K::FulfillmentView, o->lists["fulfillments"]);
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Price(void* self) {
    DeleteEntry(self, {K::Price});
}
ORBIT_API int32_t OrbitBind_orbit_Quessa_Price__GetId(void* self) {
    Obj* o = Get(self, {K::Price});
    return o ? o->data.value("id", 0) : 0;
}
ORBIT_API void* OrbitBind_orbit_Quessa_Price__GetCurrencyInfo(void* self) {
    Obj* o = Get(self, {K::Price});
    return o && o->sub.count("currency") ? o->sub["currency"] : nullptr;
}
ORBIT_API uint32_t OrbitBind_orbit_Quessa_Price__GetAmount(void* self) {
    Obj* o = Get(self, {K::Price});
    return o ? o->data.value("amount", 0u) : 0;
}
ORBIT_API uint32_t OrbitBind_orbit_Quessa_Price__GetOriginalAmount(void* self) {
    Obj* o = Get(self, {K::Price});
    return o ? o->data.value("originalAmount", 0u) : 0;
}
ORBIT_API bool OrbitBind_orbit_Quessa_Price__IsOnSale(void* self) {
    Obj* o = Get(self, {K::Price});
    return o && o->data.value("onSale", false);
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Currency_Info(void* self) {
    DeleteEntry(self, {K::Currency});
}
ORBIT_API char* OrbitBind_orbit_Quessa_Currency_Info__GetName(void* self) {
    Obj* o = Get(self, {K::Currency});
    return o ? Text(o->data["name"]) : nullptr;
}
ORBIT_API char* OrbitBind_orbit_Quessa_Currency_Info__GetExternalId(void* self) {
    Obj* o = Get(self, {K::Currency});
    return o ? Text(o->data["externalId"]) : nullptr;
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Fulfillment_Item(void* self) {
    DeleteEntry(self, {K::FulfillmentItem});
}
ORBIT_API int32_t OrbitBind_orbit_Quessa_Fulfillment_Item__GetType(void* self) {
    Obj* o = Get(self, {K::FulfillmentItem});
    return o ? o->data.value("type", 0) : 0;
}
ORBIT_API int64_t OrbitBind_orbit_Quessa_Fulfillment_Item__GetQuantity(void* self) {
    Obj* o = Get(self, {K::FulfillmentItem});
    return o ? o->data.value("quantity", int64_t{0}) : 0;
}
ORBIT_API bool OrbitBind_orbit_Quessa_Fulfillment_Item__IsRepeatable(void* self) {
    Obj* o = Get(self, {K::FulfillmentItem});
    return o && o->data.value("repeatable", false);
}
ORBIT_API void* OrbitBind_orbit_Quessa_Fulfillment_Item__GetDetails(void* self) {
    Obj* o = Get(self, {K::FulfillmentItem});
    return o ? o->sub["details"] : nullptr;
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Fulfillment_Details(void* self) {
    DeleteEntry(self, {K::FulfillmentDetails});
}
ORBIT_API void* OrbitBind_orbit_Quessa_Fulfillment_Details__GetEntitlement(void* self) {
    Obj* o = Get(self, {K::FulfillmentDetails});
    return o ? o->sub["entitlement"] : nullptr;
}
ORBIT_API void* OrbitBind_orbit_Quessa_Fulfillment_Details__GetCurrency(void* self) {
    Obj* o = Get(self, {K::FulfillmentDetails});
    return o ? o->sub["currency"] : nullptr;
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Fulfillment_Entitlement(void* self) {
    DeleteEntry(self, {K::FulfillmentEntitlement});
}
ORBIT_API char* OrbitBind_orbit_Quessa_Fulfillment_Entitlement__GetName(void* self) {
    Obj* o = Get(self, {K::FulfillmentEntitlement});
    return o ? Text(o->data["name"]) : nullptr;
}
ORBIT_API char* OrbitBind_orbit_Quessa_Fulfillment_Entitlement__GetCategoryName(void* self) {
    Obj* o = Get(self, {K::FulfillmentEntitlement});
    return o ? Text(o->data["categoryName"]) : nullptr;
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Wallet_Balance(void* self) {
    DeleteEntry(self, {K::Balance});
}
ORBIT_API int32_t OrbitBind_orbit_Quessa_Wallet_Balance__GetBalance(void* self) {
    Obj* o = Get(self, {K::Balance});
    return o ? o->data.value("balance", 0) : 0;
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Wallet_PurchaseResult(void* self) {
    DeleteEntry(self, {K::PurchaseResult});
}
ORBIT_API char* OrbitBind_orbit_Quessa_Wallet_PurchaseResult__GetTransactionId(void* self) {
    Obj* o = Get(self, {K::PurchaseResult});
    return o ? Text(o->data["transactionId"]) : nullptr;
}
ORBIT_API void* OrbitBind_orbit_Quessa_Wallet_PurchaseResult__GetMappings(void* self) {
    Obj* o = Get(self, {K::PurchaseResult});
    if (!o || !o->lists.count("mappings")) return nullptr;
    return ViewOf(K::MappingView, o->lists["mappings"]);
}
ORBIT_API void* OrbitBind_new_orbit_Quessa_Fulfillment_GooglePlayReceipt(
    const char* orderId, const char* packageName, const char* productId, int64_t purchaseTime,
    uint64_t purchaseState, const char* purchaseToken) {
    Enter(__func__);
    Obj* o = New(K::Receipt);
    o->data = {{"orderId", Arg(orderId)},        {"packageName", Arg(packageName)},
               {"productId", Arg(productId)},    {"purchaseTime", purchaseTime},
               {"purchaseState", purchaseState}, {"purchaseToken", Arg(purchaseToken)}};
    return o;
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Fulfillment_GooglePlayReceipt(void* self) {
    DeleteEntry(self, {K::Receipt});
}
ORBIT_API void OrbitBind_delete_orbit_Quessa_Fulfillment_UpdateFulfillmentResponse(void* self) {
    DeleteEntry(self, {K::UpdateResponse});
}

ORBIT_API void* OrbitBind_ListItems(const char* catalogExternalId, void* includeFulfillments, void* cb) {
    Enter(__func__);
    Obj* include = Require(includeFulfillments, {K::IncludeFulfillments}, "includeFulfillments");
    if (!include) return NewOperation(false, 0);
    std::string id = Arg(catalogExternalId);
    bool withFulfillments = include && include->data.value("include", false);
    return Request(
        __func__, Get(cb, {K::Functor}),
        [id, withFulfillments](uint64_t op, Obj* f) {
            const Json& catalogs = W().state.Data()["catalogs"];
            if (!catalogs.is_object() || !catalogs.contains(id))
                return DeliverData(f, op, nullptr, kCatalogNotFound);
            Obj* result = New(K::ListItemsResult);
            auto& items = result->lists["items"];
            for (const Json& item : catalogs[id].value("items", Json::array()))
                items.push_back(MakeCatalogItem(item, result, withFulfillments));
            DeliverData(f, op, result, 0);
        },
        [](uint64_t op, Obj* f, uint64_t e) { DeliverData(f, op, nullptr, e); });
}

ORBIT_API void* OrbitBind_GetBalance(void* user, const char* externalCurrencyId, bool useGlobalWallet,
                                     void* cb) {
    Enter(__func__);
    std::string userId = UserIdOf(Require(user, {K::User}, "user"));
    if (userId.empty()) return NewOperation(false, 0);
    std::string currency = Arg(externalCurrencyId);
    return Request(
        __func__, Get(cb, {K::Functor}),
        [userId, currency](uint64_t op, Obj* f) {
            const Json& known = W().state.Data()["currencies"];
            bool exists =
                known.is_array() && std::find(known.begin(), known.end(), Json(currency)) != known.end();
            if (userId.empty() || !exists)
                return DeliverData(f, op, nullptr,
                                   userId.empty() ? kInvalidArgument : kWalletInvalidCurrency);
            Obj* balance = New(K::Balance);
            balance->data["balance"] = Wallet(userId).value(currency, 0);
            DeliverData(f, op, balance, 0);
        },
        [](uint64_t op, Obj* f, uint64_t e) { DeliverData(f, op, nullptr, e); });
}

ORBIT_API void* OrbitBind_Purchase(void* user, int32_t priceId, void* cb) {
    Enter(__func__);
    std::string userId = UserIdOf(Require(user, {K::User}, "user"));
    if (userId.empty()) return NewOperation(false, 0);
    return Request(
        __func__, Get(cb, {K::Functor}),
        [userId, priceId](uint64_t op, Obj* f) {
            const Json* price = nullptr;
            const Json* item = FindCatalogItem([&](const Json& item) {
                for (const Json& p : ListOf(item, "prices"))
                    if (p.value("id", 0) == priceId) return (price = &p), true;
                return false;
            });
            if (userId.empty()) return DeliverData(f, op, nullptr, kInvalidArgument);
            if (!item) return DeliverData(f, op, nullptr, kPriceNotFound);
            Json& wallet = Wallet(userId);
            std::string currency = price->value("currency", Json::object()).value("externalId", "");
            int64_t amount = price->value("amount", int64_t{0});
            if (wallet.value(currency, int64_t{0}) < amount)
                return DeliverData(f, op, nullptr, kInsufficientBalance);
            wallet[currency] = wallet.value(currency, int64_t{0}) - amount;
            Obj* result = New(K::PurchaseResult);
            result->data["transactionId"] = NewId("tx-");
            Grant(userId, *item, result);
            DeliverData(f, op, result, 0);
        },
        [](uint64_t op, Obj* f, uint64_t e) { DeliverData(f, op, nullptr, e); });
}

ORBIT_API void* OrbitBind_UpdateFirstPartyEntitlements(void* user, void* receipt, void* cb) {
    Enter(__func__);
    std::string userId = UserIdOf(Require(user, {K::User}, "user"));
    Obj* r = Require(receipt, {K::Receipt}, "receipt");
    if (userId.empty() || !r) return NewOperation(false, 0);
    Json data = r ? r->data : Json();
    return Request(
        __func__, Get(cb, {K::Functor}),
        [userId, data](uint64_t op, Obj* f) {
            if (userId.empty() || data.is_null()) return DeliverData(f, op, nullptr, kInvalidArgument);
            std::string product = data.value("productId", "");
            const Json* item =
                FindCatalogItem([&](const Json& i) { return i.value("externalId", "") == product; });
            if (!item) return DeliverData(f, op, nullptr, kFulfillmentNotFound);
            Json& receipts = W().state.Data()["receipts"];
            if (!receipts.is_array()) receipts = Json::array();
            for (const Json& earlier : receipts)
                if (earlier.value("purchaseToken", "") == data.value("purchaseToken", ""))
                    return DeliverData(f, op, nullptr, kFulfillmentAlreadyFulfilled);
            Json kept = data;
            kept["user"] = userId;
            receipts.push_back(kept);
            Grant(userId, *item, nullptr);
            DeliverData(f, op, New(K::UpdateResponse), 0);
        },
        [](uint64_t op, Obj* f, uint64_t e) { DeliverData(f, op, nullptr, e); });
}

// ---- entitlements

ORBIT_API void OrbitBind_delete_orbit_Entitlements_Item(void* self) {
    DeleteEntry(self, {K::EntitlementItem});
}
ORBIT_API int32_t OrbitBind_orbit_Entitlements_Item__GetId(void* self) {
    Obj* o = Get(self, {K::EntitlementItem});
    return o ? o->data.value("id", 0) : 0;
}
ORBIT_API bool OrbitBind_orbit_Entitlements_Item__IsConsumable(void* self) {
    Obj* o = Get(self, {K::EntitlementItem});
    return o && o->data.value("consumable", false);
}
ORBIT_API void OrbitBind_delete_orbit_Entitlements_Mapping(void* self) {
    DeleteEntry(self, {K::Mapping});
}
ORBIT_API void OrbitBind_delete_orbit_EntitlementsType_BaseMapping(void* self) {
    DeleteEntry(self, {K::Mapping});
}
ORBIT_API void* OrbitBind_orbit_Entitlements_Mapping_Upcast(void* self) {
    return Get(self, {K::Mapping});
}

ORBIT_API void* OrbitBind_List(void* user, int32_t entitlementProductId, void* cb) {
    Enter(__func__);
    std::string userId = UserIdOf(Require(user, {K::User}, "user"));
    if (userId.empty()) return NewOperation(false, 0);
    return Request(
        __func__, Get(cb, {K::Functor}),
        [userId, entitlementProductId](uint64_t op, Obj* f) {
            if (userId.empty()) return DeliverData(f, op, nullptr, kInvalidArgument);
            Obj* vector = New(K::EntitlementVector);
            for (const Json& e : Entitlements(userId)) {
                if (e.contains("product") && e.value("product", 0) != entitlementProductId) continue;
                Obj* item = New(K::EntitlementItem, vector);
                item->data = e;
                vector->refs.push_back(item);
            }
            DeliverData(f, op, vector, 0);
        },
        [](uint64_t op, Obj* f, uint64_t e) { DeliverData(f, op, nullptr, e); });
}

// ---- title storage

ORBIT_API void OrbitBind_delete_orbit_TitleStorage_DownloadData(void* self) {
    DeleteEntry(self, {K::DownloadData});
}
ORBIT_API char* OrbitBind_orbit_TitleStorage_DownloadData__GetLastUpdated(void* self) {
    Obj* o = Get(self, {K::DownloadData});
    return o ? Text(o->data["lastUpdated"]) : nullptr;
}
ORBIT_API void* OrbitBind_orbit_TitleStorage_DownloadData__GetDownloadedFile(void* self) {
    Obj* o = Get(self, {K::DownloadData});
    if (!o || !o->data.value("downloaded", false)) return nullptr;
    Obj* view = New(K::ByteView);
    std::string content = o->data.value("content", "");
    view->bytes.assign(content.begin(), content.end());
    return view;
}
ORBIT_API void* OrbitBind_orbit_TitleStorage_DownloadData_Download(void* self, void* cb) {
    Enter(__func__);
    Obj* file = Get(self, {K::DownloadData});
    return Request(
        __func__, Get(cb, {K::Functor}),
        [file](uint64_t op, Obj* f) {
            if (!Live(file)) return DeliverStatus(f, op, kInvalidArgument);
            file->data["downloaded"] = true;
            DeliverStatus(f, op, 0);
        },
        [](uint64_t op, Obj* f, uint64_t e) { DeliverStatus(f, op, e); });
}

ORBIT_API void* OrbitBind_Get(const char* platform, uint64_t slot, const char* branch, const char* build,
                              void* cb) {
    Enter(__func__);
    Json key = {{"platform", Arg(platform)}, {"slot", slot}, {"branch", Arg(branch)}, {"build", Arg(build)}};
    return Request(
        __func__, Get(cb, {K::Functor}),
        [key](uint64_t op, Obj* f) {
            const Json& files = W().state.Data()["titleStorage"];
            const Json* found = nullptr;
            const std::string wantPlatform = key["platform"], wantBranch = key["branch"],
                              wantBuild = key["build"];
            const uint64_t wantSlot = key["slot"];
            if (files.is_array()) {
                for (const Json& file : files) {
                    bool match = file.value("platform", "") == wantPlatform &&
                                 file.value("slot", uint64_t{0}) == wantSlot &&
                                 file.value("branch", "") == wantBranch &&
                                 (file.value("build", "").empty() || file.value("build", "") == wantBuild);
                    if (match) found = &file;
                    if (match && !file.value("build", "").empty()) break;
                }
            }
            if (!found) return DeliverData(f, op, nullptr, kTitleStorageNotFound);
            Obj* data = New(K::DownloadData);
            const Json& content = (*found)["content"];
            data->data = {{"lastUpdated", found->value("lastUpdated", "")},
                          {"content", content.is_string() ? content.get<std::string>() : content.dump()},
                          {"downloaded", false}};
            DeliverData(f, op, data, 0);
        },
        [](uint64_t op, Obj* f, uint64_t e) { DeliverData(f, op, nullptr, e); });
}

// ---- event log

ORBIT_API void* OrbitBind_new_orbit_EventLog_CustomEvent(const char* eventType, int64_t eventTime,
                                                         const char* payload) {
    Enter(__func__);
    Obj* o = New(K::CustomEvent);
    o->data = {{"type", Arg(eventType)}, {"time", eventTime}, {"payload", Arg(payload)}};
    return o;
}
ORBIT_API void OrbitBind_delete_orbit_EventLog_CustomEvent(void* self) {
    DeleteEntry(self, {K::CustomEvent});
}
ORBIT_API void* OrbitBind_new_orbit_Temp_ArrayView_EventLogCustomEventCs() {
    Enter(__func__);
    Obj* o = New(K::TempEventVector);
    o->data["events"] = Json::array();
    return o;
}
ORBIT_API void OrbitBind_delete_orbit_Temp_ArrayView_EventLogCustomEventCs(void* self) {
    DeleteEntry(self, {K::TempEventVector});
}
ORBIT_API void OrbitBind_orbit_Temp_ArrayView_EventLogCustomEventCs_push_back(void* self, void* val) {
    Enter(__func__);
    Obj* vector = Require(self, {K::TempEventVector}, "self");
    Obj* event = Require(val, {K::CustomEvent}, "val");
    if (vector && event) vector->data["events"].push_back(event->data);
}
ORBIT_API void* OrbitBind_orbit_Temp_ArrayView_EventLogCustomEventCs_ToArrayView(void* self) {
    Obj* vector = Get(self, {K::TempEventVector});
    Obj* view = New(K::EventView);
    view->data["events"] = vector ? vector->data["events"] : Json::array();
    return view;
}
ORBIT_API void OrbitBind_delete_orbit_ArrayView_EventLogCustomEventCs(void* self) {
    DeleteEntry(self, {K::EventView});
}

ORBIT_API void* OrbitBind_CollectCustomLogDataBatch(void* messages) {
    Enter(__func__);
    World& w = W();
    Obj* view = Require(messages, {K::EventView}, "messages");
    if (!view || !w.initialized || w.terminating || w.refuseNext.erase("CollectCustomLogDataBatch"))
        return NewOperation(false, 0);
    Json& log = w.state.Data()["eventLog"];
    if (!log.is_array()) log = Json::array();
    log.push_back(view->data["events"]);
    SaveState();
    return NewOperation(true, ++w.nextOp);
}

// ---- control interface for tests and local runs

ORBIT_API bool orbitsdk_Open(const char* folder, const char* seedPath) {
    const bool opened = W().state.Open(Arg(folder), Arg(seedPath), BuildDir());
    if (W().logFunctor) TellStateNotice();
    return opened;
}

ORBIT_API void orbitsdk_control_Reset() {
    World& w = W();
    std::deque<Job> jobs;
    jobs.swap(w.jobs);
    for (Job& job : jobs) ReleaseRef(job.functor);
    for (Obj* f : {w.logFunctor, w.errorFunctor, w.terminatedFunctor}) ReleaseRef(f);
    w.logFunctor = w.errorFunctor = w.terminatedFunctor = nullptr;
    w.initialized = w.terminating = false;
    w.failNext.clear();
    w.refuseNext.clear();
    w.injectNext.clear();
    w.withheld.clear();
    w.delay = 0;
    w.terminateCount = 0;
    w.deleted.clear();
    w.badDeletes = 0;
    w.lastInit = Json();
    w.state.TakeNotice();
}

// kind: 0 argument, 1 argument null, 2 argument out of range, 3 application, 4 arithmetic, 5 divide by zero,
// 6 index out of range, 7 invalid cast, 8 invalid operation, 9 input/output, 10 null reference, 11 out of
// memory, 12 overflow, 13 system. Reported at the next call of `entry` (its name without the prefix).
ORBIT_API void orbitsdk_control_InjectNativeError(const char* entry, int32_t kind, const char* message) {
    W().injectNext[Arg(entry)] = {kind, Arg(message)};
}
ORBIT_API void orbitsdk_control_FailNextRequest(const char* entry, uint64_t error) {
    W().failNext[Arg(entry)] = error;
}
ORBIT_API void orbitsdk_control_RefuseNextRequest(const char* entry) {
    W().refuseNext.insert(Arg(entry));
}
ORBIT_API void orbitsdk_control_SetCallbackDelay(int32_t pumps) {
    W().delay = pumps < 0 ? 0 : pumps;
}
// "*" holds every callback; "orbit_Orbit__Terminate" the termination.
ORBIT_API void orbitsdk_control_WithholdCallbacks(const char* entry, bool withhold) {
    if (withhold) {
        W().withheld.insert(Arg(entry));
    } else {
        W().withheld.erase(Arg(entry));
    }
}
ORBIT_API void orbitsdk_control_InvalidateHandle(void* handle) {
    auto* o = static_cast<Obj*>(handle);
    if (W().live.count(o)) o->invalidated = true;
}
ORBIT_API void orbitsdk_control_RaiseInternalError(uint64_t error, const char* message) {
    World& w = W();
    std::string text = Arg(message);
    w.jobs.push_back({0, w.pump + 1, "internalError", nullptr, [error, text] {
                          Obj* f = W().errorFunctor;
                          if (!Live(f) || !f->call) return;
                          Obj* data = New(K::ErrorResult);
                          data->data["message"] = text;
                          reinterpret_cast<ErrorFn>(f->call)(f->ctx, 0, data, error);
                      }});
}
ORBIT_API void orbitsdk_control_EmitLog(int32_t severity, int32_t channel, const char* text) {
    LogLine(severity, channel, Arg(text));
}

// A JSON text (free it with orbitsdk_control_Free): "counters", "state", "eventLog", "initialize" or
// "notice" (what is still to be logged about the state file).
ORBIT_API char* orbitsdk_control_Query(const char* what) {
    World& w = W();
    std::string q = Arg(what);
    Json answer;
    if (q == "counters") {
        Json live = Json::object();
        for (Obj* o : w.live) live[KindName(o->kind)] = live.value(KindName(o->kind), 0) + 1;
        answer = {{"terminateCount", w.terminateCount},
                  {"initialized", w.initialized},
                  {"pump", w.pump},
                  {"pending", w.jobs.size()},
                  {"live", live},
                  {"deleted", w.deleted},
                  {"badDeletes", w.badDeletes}};
    } else if (q == "state") {
        answer = w.state.Data();
    } else if (q == "eventLog") {
        answer = w.state.Data().value("eventLog", Json::array());
    } else if (q == "initialize") {
        answer = w.lastInit;
    } else if (q == "notice") {
        answer = w.state.Notice();
    }
    std::string text = answer.dump();
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}
ORBIT_API void orbitsdk_control_Free(char* text) {
    std::free(text);
}
