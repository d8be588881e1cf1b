/*
 * Keeps two catalogs refreshed and builds the product lists the store shows. InitializeCatalogs
 * queues callbacks and starts a refresh per catalog; the catalog's events, or a refused request,
 * end in FinishRefresh, which marks it ready and runs what was waiting. UpdateProductsData then
 * merges fake, first-party and game products for a category, filtered by tutorial progress, arena
 * and the stored list of ignored ids. A catalog still refreshing contributes nothing to a list, so
 * lists are best built from those callbacks. Other functions format prices and keep the ignored
 * ids in the key-value store.
 */
#include "menus/progression/store/StoreManager.h"

#include <fmt/format.h>

#include "KeyValueStore.h"
#include "Log.h"
#include "Resources.h"
#include "gamedata/CommonCost.h"
#include "gamedata/StoreData.h"
#include "engine/core/ServicesProvider.h"
#include "engine/debugging/KyUILogger.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "menus/progression/store/StoreServices.h"
#include "platform/sdk/OrbitError.h"
#include "tutorialdefinitions/Tutorial.h"
#include "tutorialdefinitions/TutorialCollection.h"
#include "services/commerce/CatalogProduct.h"
#include "services/commerce/KyTvkCatalogController.h"

using Kyr::Mobile::Core::KyUILogger;
using Kyr::Mobile::Services::CatalogProduct;
using Kyr::Mobile::Services::KyTvkCatalogController;
using Kyr::Mobile::Services::QuessaCatalog;

namespace {

const char* TypeName(StoreManager::CatalogType type) {
    switch (type) {
        case StoreManager::CatalogType::FirstParty:
            return "FirstParty";
        case StoreManager::CatalogType::Game:
            return "Game";
        case StoreManager::CatalogType::All:
            return "All";
    }
    return "Unknown";
}

const char* RequestResultName(Kyr::Mobile::Services::MakeTvkRequestResult result) {
    using R = Kyr::Mobile::Services::MakeTvkRequestResult;
    switch (result) {
        case R::SUCCESS:
            return "SUCCESS";
        case R::FAIL_ORBIT_UNINITIALIZED:
            return "FAIL_ORBIT_UNINITIALIZED";
        case R::FAIL_ALREADY_PENDING:
            return "FAIL_ALREADY_PENDING";
        case R::FAIL_AUTH:
            return "FAIL_AUTH";
        case R::FAIL_INVALID:
            return "FAIL_INVALID";
        case R::FAIL_GENERAL:
            return "FAIL_GENERAL";
    }
    return "UNKNOWN";
}

const char* FailureReasonName(rt::services::PurchasingKit::InitializationFailureReason reason) {
    using F = rt::services::PurchasingKit::InitializationFailureReason;
    switch (reason) {
        case F::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case F::NoProductsAvailable:
            return "NoProductsAvailable";
        case F::AppNotKnown:
            return "AppNotKnown";
    }
    return "Unknown";
}

// Takes the callbacks by value: callers hand over the list with std::exchange, so a callback that
// registers a new one changes the member list, not the one being walked. Empty functions are
// skipped.
void RunAll(std::vector<std::function<void()>> callbacks) {
    for (auto& callback : callbacks)
        if (callback) callback();
}

}  // namespace

// Both entries must exist from the start, since the const Property uses at(), which throws on a
// missing key. UnregisterCatalogsCallbacks resets them but does not remove them.
StoreManager::StoreManager() {
    _onCatalogUpdateEventDict[CatalogType::FirstParty] = CatalogProperty{};
    _onCatalogUpdateEventDict[CatalogType::Game] = CatalogProperty{};
}

StoreManager::~StoreManager() = default;

// Prefers a copy of the saved asset, so that refresh state and callbacks do not land on the loaded
// asset itself; with no asset or no copy, a fresh instance is made.
void StoreManager::LoadOrCreate() {
    StoreManager* made = nullptr;
    if (auto* asset = rt::Resources::Load<StoreManager>(ResourcePath)) made = CopyOfSavedFields(*asset);
    if (!made) made = rt::CreateInstance<StoreManager>();
    if (auto* manager = CobbalEngine::Core::ServicesManager::Instance())
        manager->RegisterService<IStoreManager>(made);
}

void StoreManager::RegisterCreateMethod() {
    // No default: the null store service answers until a scene's service list names this one.
    CobbalEngine::Core::ServicesProvider::RegisterCreateMethod<StoreManager>(&StoreManager::LoadOrCreate);
}

// Null when another implementation of IStoreManager is registered, such as the null store service,
// so callers must check.
StoreManager* StoreManager::Current() {
    return dynamic_cast<StoreManager*>(CobbalEngine::Core::ServicesManager::Get<IStoreManager>());
}

// Anything but FirstParty, All included, maps to Game, which keeps the dictionary at its two
// entries.
StoreManager::CatalogProperty& StoreManager::Property(CatalogType type) {
    return _onCatalogUpdateEventDict[type == CatalogType::FirstParty ? CatalogType::FirstParty
                                                                     : CatalogType::Game];
}
const StoreManager::CatalogProperty& StoreManager::Property(CatalogType type) const {
    return _onCatalogUpdateEventDict.at(type == CatalogType::FirstParty ? CatalogType::FirstParty
                                                                        : CatalogType::Game);
}

// ---- Catalog refresh ----

void StoreManager::InitializeCatalogs(std::function<void()> onFirstPartyCatalogUpdated,
                                      std::function<void()> onGameCatalogUpdated,
                                      std::function<void()> onAllCatalogsUpdated) {
    CheckCatalogInitialization(CatalogType::FirstParty, std::move(onFirstPartyCatalogUpdated));
    CheckCatalogInitialization(CatalogType::Game, std::move(onGameCatalogUpdated));
    // Added after both checks on purpose: if the first-party request is refused at once,
    // FinishRefresh runs the all-catalogs list while Game has not started yet, and a callback
    // already queued would fire too early.
    if (onAllCatalogsUpdated) _onAllCatalogsUpdated.push_back(std::move(onAllCatalogsUpdated));
    // Neither catalog is refreshing (none exists, or both failed to start): nothing will call back.
    if (Property(CatalogType::FirstParty).m_status == CatalogStatus::ReadyForRefresh &&
        Property(CatalogType::Game).m_status == CatalogStatus::ReadyForRefresh)
        RunAll(std::exchange(_onAllCatalogsUpdated, {}));
}

// Starts at most one refresh per catalog. A call during a refresh just joins the queue and is
// answered by the refresh under way; when no catalog is found the callback is not queued and the
// status stays ReadyForRefresh.
void StoreManager::CheckCatalogInitialization(CatalogType type, std::function<void()> callback) {
    CatalogProperty& property = Property(type);
    if (property.m_status == CatalogStatus::Refreshing) {
        Log(fmt::format("[StoreManager.CheckCatalogInitialization] {0} catalog is currently refreshing, only "
                        "register action to onUpdated callback",
                        TypeName(type)),
            LogLevel::Info, true);
        if (callback) property.m_onUpdated.push_back(std::move(callback));
        return;
    }
    Log(fmt::format(
            "[StoreManager.CheckCatalogInitialization] {0} catalog is ready for refresh, try getting it "
            "from KyTvkCatalogController",
            TypeName(type)),
        LogLevel::Info, true);
    QuessaCatalog* catalog = nullptr;
    if (!TryGetCatalog(type, catalog)) return;
    // Status and callback are set before the request, because a refusal calls FinishRefresh inside
    // RequestCatalogRefresh. Set afterwards, the catalog would stay Refreshing with nothing left
    // to end it.
    property.m_status = CatalogStatus::Refreshing;
    if (callback) property.m_onUpdated.push_back(std::move(callback));
    RequestCatalogRefresh(*catalog, type);
}

// Hands out a pointer still owned by the catalog controller, or null with false. Of the game
// catalogs only the first is used, and All is refused with a warning because it names no single
// catalog.
bool StoreManager::TryGetCatalog(CatalogType type, QuessaCatalog*& catalog) const {
    catalog = nullptr;
    if (type != CatalogType::FirstParty && type != CatalogType::Game) {
        Log(std::string("[StoreManager.TryGetCatalog] Catalog ") + TypeName(type) + " unknown",
            LogLevel::Warning, true);
        return false;
    }
    if (KyTvkCatalogController::HasInstance()) {
        auto* controller = KyTvkCatalogController::Instance();
        if (type == CatalogType::Game) {
            if (!controller->GameCatalogs.empty()) catalog = controller->GameCatalogs.front().get();
        } else {
            catalog = controller->FirstPartyCatalog.get();
        }
    }
    if (catalog) {
        Log(fmt::format("[StoreManager.TryGetCatalog] Catalog {0} found", TypeName(type)), LogLevel::Info,
            true);
        return true;
    }
    Log(fmt::format("[StoreManager.TryGetCatalog] Couldn't get {0} catalog", TypeName(type)),
        LogLevel::Warning, true);
    return false;
}

// Subscribes before asking, so an answer given during RefreshCatalog is not lost. The
// subscriptions live in _listening, one entry per type, so a new refresh replaces the old
// handlers; they capture this, so they must not outlive the manager.
void StoreManager::RequestCatalogRefresh(QuessaCatalog& catalog, CatalogType type) {
    Listening& listening = _listening[type];
    listening.catalog = &catalog;
    listening.updated = catalog.OnCatalogProductListUpdated.Subscribe(
        [this](QuessaCatalog& c) { OnCatalogProductListUpdated(c); });
    listening.error = catalog.OnCatalogProductListError.Subscribe(
        [this](QuessaCatalog& c, std::optional<orbit::OrbitError> error,
               std::optional<rt::services::PurchasingKit::InitializationFailureReason> failure) {
            std::string reason = "Unknown Error";
            if (error)
                reason = "Orbit Error: " + orbit::OrbitErrorName(*error);
            else if (failure)
                reason = std::string("Orbit Error: ") + FailureReasonName(*failure);
            OnCatalogProductListError(c, reason);
        });
    const auto result = catalog.RefreshCatalog();
    Log(fmt::format("[StoreManager.RequestCatalogRefresh] Request refresh of catalog {0}. Result: {1}",
                    TypeName(type), RequestResultName(result)),
        LogLevel::Info, true);
    // Already pending: that request's answer is heard. Any other refusal raises nothing: end it now.
    using R = Kyr::Mobile::Services::MakeTvkRequestResult;
    if (result != R::SUCCESS && result != R::FAIL_ALREADY_PENDING) FinishRefresh(type);
}

void StoreManager::OnCatalogProductListUpdated(QuessaCatalog& catalog) {
    KyUILogger::Log("[OnCatalogProductListUpdated] Catalog: " + catalog.ExternalCatalogId(),
                    KyUILogger::LogType::Orbit);
    for (const auto& [id, product] : catalog.CatalogProducts)
        KyUILogger::Log("CatalogProduct: " + id, KyUILogger::LogType::Orbit);
    FinishRefresh(catalog.IsFirstPartyCatalog() ? CatalogType::FirstParty : CatalogType::Game);
}

void StoreManager::OnCatalogProductListError(QuessaCatalog& catalog, const std::string& reason) {
    KyUILogger::Log("[OnCatalogProductListError] Catalog: " + catalog.ExternalCatalogId() + "; " + reason,
                    KyUILogger::LogType::Orbit);
    // The catalog may be asked again; its waiting screens go on with what the other catalog has.
    FinishRefresh(catalog.IsFirstPartyCatalog() ? CatalogType::FirstParty : CatalogType::Game);
}

// The status changes first so that a callback can start another refresh of the same catalog. If
// one does, the check below finds it Refreshing and the all-catalogs callbacks wait for that
// refresh as well.
void StoreManager::FinishRefresh(CatalogType type) {
    CatalogProperty& property = Property(type);
    property.m_status = CatalogStatus::ReadyForRefresh;
    RunAll(std::exchange(property.m_onUpdated, {}));
    // With FirstParty done and Game still refreshing nothing runs here; the call that ends Game
    // runs the list, and std::exchange leaves it empty, so an entry runs once.
    if (Property(CatalogType::FirstParty).m_status == CatalogStatus::ReadyForRefresh &&
        Property(CatalogType::Game).m_status == CatalogStatus::ReadyForRefresh)
        RunAll(std::exchange(_onAllCatalogsUpdated, {}));
}

// Waiting callbacks are dropped without being called. Both catalogs become ReadyForRefresh, so the
// next InitializeCatalogs subscribes and asks again, and a FAIL_ALREADY_PENDING result then picks
// up a request still under way.
void StoreManager::UnregisterCatalogsCallbacks() {
    // Only this manager's handlers; a refresh nobody hears any more must not keep its catalog refreshing.
    _listening.clear();
    for (auto& [type, property] : _onCatalogUpdateEventDict) {
        property.m_onUpdated.clear();
        property.m_status = CatalogStatus::ReadyForRefresh;
    }
    _onAllCatalogsUpdated.clear();
}

// ---- Lists ----

StoreManager::TutorialGates StoreManager::ReadTutorialGates() {
    TutorialGates gates;
    auto* tutorials = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ITutorialManager>();
    auto* player = Store::PlayerResources();
    if (!tutorials || !tutorials->HasTutorialBeenLoaded()) return gates;
    auto* collection = tutorials->GetCurrentTutorialCollection();
    if (!collection) return gates;
    // A gate with no tutorial set counts as passed. With one set, it needs a player who has
    // completed it, so a missing player keeps it closed.
    auto passed = [&](const rt::Ref<Tutorial>& gate) {
        auto* tutorial = gate.Get();
        return !tutorial || (player && player->IsTutorialCompleted(tutorial->m_tutorialId));
    };
    gates.displayRealStoreProducts = passed(collection->m_lastTutorialBeforeDisplayingRealStoreProducts);
    gates.displayFreeChest = passed(collection->m_lastTutorialBeforeDisplayingFreeChest);
    return gates;
}

int32_t StoreManager::EffectivePrice(const IPurchasable& product) {
    const CatalogProductDef def = product.GetProductDef();
    return def.m_fakePurchase ? def.m_fakePrice : product.GetPrice();
}

// Bubble sort that moves prices and products together, so the two vectors must stay in step.
// Prices 300, 100, 200 become 100, 200, 300 in the first pass, and the second pass swaps nothing
// and ends the loop. Prices are read once up front, and a null product counts as 0.
void StoreManager::SortByAscendingOrderPrices(std::vector<std::shared_ptr<IPurchasable>>& products) {
    std::vector<int32_t> prices;
    prices.reserve(products.size());
    for (const auto& p : products) prices.push_back(p ? EffectivePrice(*p) : 0);
    // Swaps only strictly greater neighbours, so equal prices keep their order.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 1; i < products.size(); ++i) {
            if (prices[i - 1] <= prices[i]) continue;
            std::swap(prices[i - 1], prices[i]);
            std::swap(products[i - 1], products[i]);
            swapped = true;
        }
    }
}

// Rebuilds the list from scratch, and leaves it empty when there is no store data. While real
// products are gated, fake ones are listed: daily deals and special offers then hold nothing else,
// whereas other categories still get the catalog products added and sorted together with them.
void StoreManager::UpdateProductsData(std::vector<std::shared_ptr<IPurchasable>>& productsData,
                                      CatalogCategory category) {
    productsData.clear();
    auto* assets = Store::Assets();
    StoreData* storeData = assets ? assets->GetStoreData() : nullptr;
    if (!storeData) return;
    auto* player = Store::PlayerResources();
    const int32_t arena = player ? player->GetCurrentArena() : 0;
    const TutorialGates gates = ReadTutorialGates();
    if (!gates.displayRealStoreProducts) {
        PopulateFakeProducts(productsData, category, *storeData, arena);
        if (category == CatalogCategory::DailyDeals || category == CatalogCategory::SpecialOffers) return;
    }
    UpdateProductsDataFromCatalog(productsData, CatalogType::FirstParty, category, *storeData, arena);
    UpdateProductsDataFromCatalog(productsData, CatalogType::Game, category, *storeData, arena);
    SortByAscendingOrderPrices(productsData);
    // The free chest goes in after the sort so that it stays first whatever the other prices are.
    // It is added to daily deals alone, and the early return above means the real-products gate
    // must be passed too.
    if (category != CatalogCategory::DailyDeals || !gates.displayFreeChest) return;
    std::shared_ptr<LobbyPurchasable> freeChest;
    if (storeData->TryGetLobbyOnlyProduct(static_cast<int32_t>(LobbyPurchasableId::FreeChest), freeChest))
        productsData.insert(productsData.begin(), freeChest);
}

void StoreManager::PopulateFakeProducts(std::vector<std::shared_ptr<IPurchasable>>& products,
                                        CatalogCategory category, StoreData& storeData,
                                        int32_t currentArena) const {
    for (const CatalogProductDef& def : storeData.GetFakePurchaseProductsDef()) {
        if (def.m_catalogCategory != category || IsProductIgnored(def.m_id)) continue;
        if (category == CatalogCategory::Chests &&
            !PopulateChestProduct(currentArena, def.m_iconAndInventoryKey))
            continue;
        // A fake product is a new StorePurchasable given just its definition. No catalog product
        // is attached here, so code that uses m_catalogProduct has to check it.
        auto product = std::make_shared<StorePurchasable>();
        product->m_additionalData = def;
        products.push_back(std::move(product));
    }
}

void StoreManager::UpdateProductsDataFromCatalog(std::vector<std::shared_ptr<IPurchasable>>& products,
                                                 CatalogType type, CatalogCategory category,
                                                 StoreData& storeData, int32_t currentArena) const {
    QuessaCatalog* catalog = nullptr;
    if (Property(type).m_status == CatalogStatus::Refreshing || !TryGetCatalog(type, catalog)) return;
    rt::Log::Info(std::string("[StoreManager.UpdateProductsDataFromCatalog] Catalog: ") + TypeName(type));
    // Read once for the loop; IsProductIgnored would read and parse the stored text again for
    // every product.
    const IgnoredProducts ignored = GetIgnoredProducts();
    auto isIgnored = [&](int32_t id) {
        return ignored.m_productsIds &&
               std::find(ignored.m_productsIds->begin(), ignored.m_productsIds->end(), id) !=
                   ignored.m_productsIds->end();
    };
    for (const auto& [externalId, product] : catalog->CatalogProducts) {
        if (!product) continue;
        const int32_t linkedId = product->LinkedGameId();
        if (isIgnored(linkedId)) continue;
        std::shared_ptr<StorePurchasable> purchasable;
        // The linked game id joins the two sources: the catalog gives the offer, StoreData the
        // definition with its category and icon. A product missing from either is not listed.
        if (!storeData.TryGetOrbitProduct(linkedId, purchasable)) continue;
        const CatalogProductDef& def = purchasable->m_additionalData;
        // A definition marked as fake belongs to PopulateFakeProducts, so it is left out here and
        // does not appear twice.
        if (def.m_fakePurchase || def.m_catalogCategory != category) continue;
        if (category == CatalogCategory::Chests &&
            !PopulateChestProduct(currentArena, def.m_iconAndInventoryKey))
            continue;
        purchasable->m_catalogProduct = product;
        rt::Log::Info(
            fmt::format("[StoreManager.UpdateProductsDataFromCatalog] Product {0}, category {1}, first "
                        "party {2}{3}",
                        externalId, CatalogCategoryName(category, "Unknown"), product->IsFirstPartyProduct(),
                        product->IsFirstPartyProduct() ? "" : ", price " + purchasable->GetPriceTag()));
        products.push_back(std::move(purchasable));
    }
}

// ---- Static operations ----

StoreManager::IgnoredProducts StoreManager::GetIgnoredProducts() {
    auto& store = rt::KeyValueStore::Default();
    if (!store.HasKey(IGNORED_PRODUCTS_IDS_KEY)) return {};
    return ReadIgnoredProducts(store.GetString(IGNORED_PRODUCTS_IDS_KEY));
}

// Text that is not a JSON object yields an empty record and an error. In an object with some bad
// parts, FromJson reports them and what could be read is kept.
StoreManager::IgnoredProducts StoreManager::ReadIgnoredProducts(std::string_view text) {
    IgnoredProducts record;
    const std::optional<rt::Json> read = rt::ParseJson(text);
    if (!read || !read->is_object()) {
        rt::Log::Error(
            "[StoreManager.GetIgnoredProducts] The stored bought-once list is unreadable; it is read as "
            "empty");
        return record;
    }
    if (!rt::FromJson(*read, record).empty())
        rt::Log::Warning(
            "[StoreManager.GetIgnoredProducts] Parts of the stored bought-once list were skipped");
    return record;
}

bool StoreManager::IsProductIgnored(int32_t productId) {
    const IgnoredProducts record = GetIgnoredProducts();
    return record.m_productsIds && std::find(record.m_productsIds->begin(), record.m_productsIds->end(),
                                             productId) != record.m_productsIds->end();
}

// Reads, extends and writes back the whole record, so the next GetIgnoredProducts sees the change.
// A duplicate id is logged and not added: with 7 and 9 stored, adding 9 writes 7 and 9 again.
void StoreManager::AddProductToIgnoredProductsIds(int32_t productId) {
    IgnoredProducts record = GetIgnoredProducts();
    if (!record.m_productsIds) record.m_productsIds.emplace();
    auto& ids = *record.m_productsIds;
    if (std::find(ids.begin(), ids.end(), productId) != ids.end())
        rt::Log::Error("[StoreManager.AddProductToAlreadyBoughtProducts] Product of Id " +
                       std::to_string(productId) + " is already contained in IgnoredProductsIds list");
    else
        ids.push_back(productId);
    auto& store = rt::KeyValueStore::Default();
    store.SetString(IGNORED_PRODUCTS_IDS_KEY, rt::ToJson(record).dump());
}

// Repeatable is the answer whenever the data is missing; only a first fulfilment that says
// otherwise makes a product one-time. Later fulfilments are not looked at.
bool StoreManager::IsRepeatable(const std::shared_ptr<CatalogProduct>& product) {
    if (!product || !product->OrbitItem) return true;
    auto fulfillments = product->OrbitItem->Fulfillments();
    if (!fulfillments || fulfillments->empty() || !fulfillments->front()) return true;
    return fulfillments->front()->IsRepeatable();
}

// Tells whether a chest has something to show in the given arena; it fills nothing in. Both an
// absent reward list and an empty one count as no.
bool StoreManager::PopulateChestProduct(int32_t currentArena, std::string_view inventoryKey) {
    // A key naming no chest lists nothing.
    const InventoryItem* item = InventoryItemLookUpTable::Find(inventoryKey);
    if (!item) return false;
    const RewardInfos infos = item->GetRewardInfos(currentArena);
    return infos && !infos->empty();
}

// Places the amount in the soft or hard currency slot of CostToStringWithIcons, whose amounts end
// with hard, then soft. An amount of 0 or less gives an empty text, and so does another currency
// id, which is also logged as an error.
std::string StoreManager::GetPriceTagForCurrency(int32_t amount, int32_t currencyId) {
    switch (static_cast<CurrencyType>(currencyId)) {
        case CurrencyType::SOFT_CURRENCY:
            return CostToStringWithIcons(0, 0, 0, 0, amount, false);
        case CurrencyType::HARD_CURRENCY:
            return CostToStringWithIcons(0, 0, 0, amount, 0, false);
        default:
            break;
    }
    rt::Log::Error("[StoreManager.GetPriceTagForCurrency] Couldn't find currency of currency id " +
                   std::to_string(currencyId));
    return {};
}

std::string StoreManager::CostToStringWithIcons(const CommonCost& cost, bool cardIcons) {
    return CostToStringWithIcons(cost.ResourceTier3, cost.ResourceTier2, cost.ResourceTier1, cost.HC, cost.SC,
                                 cardIcons);
}

// Parameters run from tier 3 down to soft currency, while the text runs the other way, starting
// with soft currency. Amounts of 0 or less are left out, and each part begins with a space: 1200
// soft and 5 hard give a space, the SC icon, 1200, a space, the HC icon and 5.
std::string StoreManager::CostToStringWithIcons(int32_t resourceTier3, int32_t resourceTier2,
                                                int32_t resourceTier1, int32_t hardCurrency,
                                                int32_t softCurrency, bool cardIcons) {
    const char* prefix = cardIcons ? "Card" : "Hero";
    std::string text;
    if (softCurrency > 0) text += " <sprite name=SC>" + std::to_string(softCurrency);
    if (hardCurrency > 0) text += " <sprite name=HC>" + std::to_string(hardCurrency);
    if (resourceTier1 > 0) text += fmt::format(" <sprite name={}ResourceTier1>{}", prefix, resourceTier1);
    if (resourceTier2 > 0) text += fmt::format(" <sprite name={}ResourceTier2>{}", prefix, resourceTier2);
    if (resourceTier3 > 0) text += fmt::format(" <sprite name={}ResourceTier3>{}", prefix, resourceTier3);
    return text;
}

// An on-screen information line goes through KyUILogger alone, or it would appear twice in the
// engine log. Warnings and errors are written at their own level first and then shown on screen as
// well.
void StoreManager::Log(std::string_view text, LogLevel level, bool onScreen) {
    // The on-screen logger writes its lines to the engine log as information itself.
    if (onScreen && level == LogLevel::Info) {
        KyUILogger::Log(text, KyUILogger::LogType::Orbit);
        return;
    }
    switch (level) {
        case LogLevel::Warning:
            rt::Log::Warning(text);
            break;
        case LogLevel::Info:
            rt::Log::Info(text);
            break;
        default:
            rt::Log::Error(text);
            break;
    }
    if (onScreen) KyUILogger::Log(text, KyUILogger::LogType::Orbit);
}
