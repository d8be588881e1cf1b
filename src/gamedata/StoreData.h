// StoreData: what the store sells (the platform catalog's products, the lobby's own products, the
// currencies) and the lookups by id built from it. The purchasable objects are shared with the store
// screens; building the lookups again replaces them with new ones.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ScriptableObject.h"
#include "engine/core/UpperLayer.h"
#include "gamedata/CatalogRecords.h"
#include "gamedata/Purchasables.h"

// The store screens' product for an authored definition, made and filled in by the store (its behaviour
// lives with the store). The tables never touch a product's members: a type-checked member access needs the
// class's type information, which only the store's library holds. With no store registered, no product.
struct StoreProductMaker : CobbalEngine::Core::UpperLayer<StoreProductMaker> {
    virtual std::shared_ptr<StorePurchasable> MakeStoreProduct(const CatalogProductDef&) { return nullptr; }
    virtual std::shared_ptr<LobbyPurchasable> MakeLobbyProduct(const CatalogProductDef&) { return nullptr; }
};

class StoreData : public rt::ScriptableObject {
    RT_OBJECT(StoreData, rt::ScriptableObject, "StoreData")
public:
    // Builds the four lookups anew from the three lists. A second entry with an id already present in the
    // same list is refused with an error line; the first one stays.
    void Initialize();

    // Each lookup builds the lookups first when they do not exist yet. A miss logs its line and gives false.
    bool TryGetOrbitProduct(int32_t productId, std::shared_ptr<StorePurchasable>& storePurchasable);
    bool TryGetLobbyOnlyProduct(int32_t id, std::shared_ptr<LobbyPurchasable>& lobbyPurchasable);
    // The platform product, else the lobby product when the id is a LobbyPurchasableId.
    bool TryGetProduct(int32_t productId, std::shared_ptr<IPurchasable>& purchasable);
    // On a miss the out value is an empty record.
    bool TryGetCurrencyDef(int32_t currencyId, CurrencyDef& currencyDef);
    const std::vector<CatalogProductDef>& GetFakePurchaseProductsDef();

    std::vector<CatalogProductDef> _catalogProductsDef;
    std::vector<CatalogProductDef> _lobbyOnlyProductsDef;
    std::vector<CurrencyDef> _currenciesDef;

    RT_FIELDS(_catalogProductsDef, _lobbyOnlyProductsDef, _currenciesDef)

private:
    void EnsureInitialized() {
        if (!_lookups.built) Initialize();
    }

    // Built from the lists; a copy of the asset builds its own.
    struct Lookups {
        bool built = false;
        std::unordered_map<int32_t, std::shared_ptr<StorePurchasable>> orbitProducts;
        std::unordered_map<int32_t, std::shared_ptr<LobbyPurchasable>> lobbyOnlyProducts;
        std::unordered_map<int32_t, CurrencyDef> currencies;
        std::vector<CatalogProductDef> fakePurchaseProducts;

        Lookups() = default;
        Lookups(const Lookups&) {}
        Lookups& operator=(const Lookups&) {
            *this = Lookups();
            return *this;
        }
        Lookups& operator=(Lookups&&) = default;
    };
    Lookups _lookups;
};
