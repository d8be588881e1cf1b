// StoreManager: the store service and the static store operations the screens share (price tags, the
// affordability test, the bought-once list). It keeps the two platform catalogs (first-party and game)
// refreshed on demand and builds one category's ordered list of purchasables. A catalog whose refresh
// failed, or whose answer nobody listens to any more, returns to ReadyForRefresh so a later entry asks
// again. It detaches only its own handlers from the shared catalog events. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Event.h"
#include "gamedata/CatalogRecords.h"
#include "gamedata/Purchasables.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/IStoreManager.h"
#include "engine/core/ScriptableService.h"
#include "engine/core/ServicesManager.h"

enum class CurrencyType : int32_t { NONE = 0, REAL_MONEY = 1, HARD_CURRENCY = 2, SOFT_CURRENCY = 3 };

struct CommonCost;
class StoreData;
namespace Kyr::Mobile::Services {
class QuessaCatalog;
class CatalogProduct;
}  // namespace Kyr::Mobile::Services

class StoreManager : public CobbalEngine::Core::ScriptableService<StoreManager, IStoreManager> {
    RT_OBJECT(StoreManager, CobbalEngine::Core::BaseScriptableService, "StoreManager")
public:
    enum class CatalogType : int32_t { FirstParty = 0, Game = 1, All = 2 };
    enum class CatalogStatus : int32_t { ReadyForRefresh = 0, Refreshing = 1 };
    struct CatalogProperty {
        std::vector<std::function<void()>> m_onUpdated;
        CatalogStatus m_status = CatalogStatus::ReadyForRefresh;
    };
    struct IgnoredProducts {
        std::optional<std::vector<int32_t>> m_productsIds;  // absent until the first id is added
        RT_FIELDS(m_productsIds)
    };
    // The gates the lists depend on, read from the tutorial and player services.
    struct TutorialGates {
        bool displayRealStoreProducts = true;
        bool displayFreeChest = true;
    };

    static constexpr const char* IGNORED_PRODUCTS_IDS_KEY = "BOUGHT_PRODUCTS_IDS";
    static constexpr const char* ResourcePath = "Services/StoreManager";

    // Real seconds a started platform purchase waits for its completion before giving input back.
    float m_purchaseCompletionTimeoutSeconds = 60.0f;

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
        v("m_purchaseCompletionTimeoutSeconds", m_purchaseCompletionTimeoutSeconds);
    }

    StoreManager();
    ~StoreManager() override;

    // From "Services/StoreManager", or an empty one when the resource is missing.
    static void LoadOrCreate();
    static void RegisterCreateMethod();
    // The running store service when it is this class, else null.
    static StoreManager* Current();

    void InitializeCatalogs(std::function<void()> onFirstPartyCatalogUpdated,
                            std::function<void()> onGameCatalogUpdated,
                            std::function<void()> onAllCatalogsUpdated) override;
    void UpdateProductsData(std::vector<std::shared_ptr<IPurchasable>>& productsData,
                            CatalogCategory category) override;
    void UnregisterCatalogsCallbacks() override;

    bool TryGetCatalog(CatalogType type, Kyr::Mobile::Services::QuessaCatalog*& catalog) const;
    CatalogStatus Status(CatalogType type) const { return Property(type).m_status; }

    // The bought-once list of this device.
    static IgnoredProducts GetIgnoredProducts();
    // The bought-once list as stored; empty (nothing bought) when the text is not a JSON object, with the
    // fault logged.
    static IgnoredProducts ReadIgnoredProducts(std::string_view text);
    static bool IsProductIgnored(int32_t productId);
    static void AddProductToIgnoredProductsIds(int32_t productId);
    static bool IsRepeatable(const std::shared_ptr<Kyr::Mobile::Services::CatalogProduct>& product);
    // Whether the chest registered under the key yields anything in that arena.
    static bool PopulateChestProduct(int32_t currentArena, std::string_view inventoryKey);

    static std::string GetPriceTagForCurrency(int32_t amount, int32_t currencyId);
    static std::string CostToStringWithIcons(const CommonCost& cost, bool cardIcons);
    static std::string CostToStringWithIcons(int32_t resourceTier3, int32_t resourceTier2,
                                             int32_t resourceTier1, int32_t hardCurrency,
                                             int32_t softCurrency, bool cardIcons);

    // Whether the player holds at least `price` of the currency; only soft and hard currency can be afforded.
    static bool HasEnoughCurrency(CurrencyType currency, int32_t price) {
        auto* player =
            CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
        if (player == nullptr) return false;
        switch (currency) {
            case CurrencyType::SOFT_CURRENCY:
                return player->GetSoftCurrency() >= price;
            case CurrencyType::HARD_CURRENCY:
                return player->GetHardCurrency() >= price;
            default:
                return false;
        }
    }

    enum class LogLevel : int32_t { Error = 0, Warning = 2, Info = 3 };
    static void Log(std::string_view text, LogLevel level, bool onScreen);

    static TutorialGates ReadTutorialGates();
    // The ordering of the lists: ascending effective price, equal prices keep their order.
    static void SortByAscendingOrderPrices(std::vector<std::shared_ptr<IPurchasable>>& products);
    static int32_t EffectivePrice(const IPurchasable& product);

private:
    CatalogProperty& Property(CatalogType type);
    const CatalogProperty& Property(CatalogType type) const;
    void CheckCatalogInitialization(CatalogType type, std::function<void()> callback);
    void RequestCatalogRefresh(Kyr::Mobile::Services::QuessaCatalog& catalog, CatalogType type);
    void OnCatalogProductListUpdated(Kyr::Mobile::Services::QuessaCatalog& catalog);
    void OnCatalogProductListError(Kyr::Mobile::Services::QuessaCatalog& catalog, const std::string& reason);
    void FinishRefresh(CatalogType type);
    void PopulateFakeProducts(std::vector<std::shared_ptr<IPurchasable>>& products, CatalogCategory category,
                              StoreData& storeData, int32_t currentArena) const;
    void UpdateProductsDataFromCatalog(std::vector<std::shared_ptr<IPurchasable>>& products, CatalogType type,
                                       CatalogCategory category, StoreData& storeData,
                                       int32_t currentArena) const;

    std::map<CatalogType, CatalogProperty> _onCatalogUpdateEventDict;
    std::vector<std::function<void()>> _onAllCatalogsUpdated;
    // This manager's own handlers on each catalog's list events.
    // A copy of the service (the data asset's) listens to nothing.
    struct Listening {
        Kyr::Mobile::Services::QuessaCatalog* catalog = nullptr;
        rt::Subscription updated, error;
        Listening() = default;
        Listening(const Listening&) {}
        Listening& operator=(const Listening&) {
            catalog = nullptr;
            updated.Reset();
            error.Reset();
            return *this;
        }
    };
    std::map<CatalogType, Listening> _listening;
};
