/*
 * Turns the authored product and currency lists into lookups by id and answers queries from them.
 * The lookups are built on the first query or by a direct call of Initialize, and a later change
 * to the lists shows only after they are built again. Products come from StoreProductMaker and are
 * handed out as shared pointers, while currency records are copied to the caller.
 */
#include "gamedata/StoreData.h"

#include "engine/debugging/Debug.h"

namespace {

void DuplicateId(const char* list, int32_t id) {
    CobbalEngine::Debug::LogError(std::string("[StoreData.Initialize] The id ") + std::to_string(id) +
                                  " is listed twice in " + list + "; the later entry is ignored");
}

// An id that matches no case falls out of the switch and gives false, so a new lobby product kind
// needs its case here before TryGetProduct can find it.
bool IsLobbyPurchasableId(int32_t id) {
    switch (static_cast<LobbyPurchasableId>(id)) {
        case LobbyPurchasableId::FreeChest:
        case LobbyPurchasableId::PVPChest:
        case LobbyPurchasableId::ExtraDailyQuests:
        case LobbyPurchasableId::MapSectionFogUnlock:
            return true;
    }
    return false;
}

}  // namespace

void StoreData::Initialize() {
    // This also clears the built flag, which is set again only once all four lookups are filled.
    // If making a product throws, the next query therefore starts over instead of reading
    // half-filled tables.
    _lookups = Lookups();
    for (const CatalogProductDef& def : _catalogProductsDef) {
        std::shared_ptr<StorePurchasable> product = StoreProductMaker::Get().MakeStoreProduct(def);
        // A null product is never stored, so a hit always carries an object. The skipped id logs
        // nothing here and stays free for a later entry of the list.
        if (!product) continue;
        if (!_lookups.orbitProducts.emplace(def.m_id, std::move(product)).second)
            DuplicateId("catalogProductsDef", def.m_id);
    }
    for (const CatalogProductDef& def : _lobbyOnlyProductsDef) {
        std::shared_ptr<LobbyPurchasable> product = StoreProductMaker::Get().MakeLobbyProduct(def);
        if (!product) continue;
        if (!_lookups.lobbyOnlyProducts.emplace(def.m_id, std::move(product)).second)
            DuplicateId("lobbyOnlyProductsDef", def.m_id);
    }
    for (const CurrencyDef& def : _currenciesDef)
        if (!_lookups.currencies.emplace(def.m_id, def).second) DuplicateId("currenciesDef", def.m_id);
    // Filled from the authored list and not from the products made above, so it keeps list order
    // and does not depend on whether a product was made.
    for (const CatalogProductDef& def : _catalogProductsDef)
        if (def.m_fakePurchase) _lookups.fakePurchaseProducts.push_back(def);
    _lookups.built = true;
}

bool StoreData::TryGetOrbitProduct(int32_t productId, std::shared_ptr<StorePurchasable>& storePurchasable) {
    EnsureInitialized();
    if (auto it = _lookups.orbitProducts.find(productId); it != _lookups.orbitProducts.end()) {
        storePurchasable = it->second;
        return true;
    }
    storePurchasable.reset();
    CobbalEngine::Debug::LogWarning(
        "[StoreData.TryGetOrbitProduct] Couldn't find product info for productId " +
        std::to_string(productId) + " received from Orbit. Is it missing from the catalogProductsDef list?");
    return false;
}

bool StoreData::TryGetLobbyOnlyProduct(int32_t id, std::shared_ptr<LobbyPurchasable>& lobbyPurchasable) {
    EnsureInitialized();
    if (auto it = _lookups.lobbyOnlyProducts.find(id); it != _lookups.lobbyOnlyProducts.end()) {
        lobbyPurchasable = it->second;
        return true;
    }
    lobbyPurchasable.reset();
    CobbalEngine::Debug::LogWarning(
        "[StoreData.TryGetLobbyOnlyProduct] Couldn't find product info for productId " + std::to_string(id) +
        " received from Lobby. Is it missing from the lobbyOnlyProductsDef list?");
    return false;
}

bool StoreData::TryGetProduct(int32_t productId, std::shared_ptr<IPurchasable>& purchasable) {
    purchasable.reset();
    // The lookups take a reference to a pointer of the exact product type, so a local of each type
    // is needed before the result can become an IPurchasable pointer.
    std::shared_ptr<StorePurchasable> store;
    // The platform product wins when both lookups hold the id. A miss here logs its warning even
    // if the lobby product is found next.
    if (TryGetOrbitProduct(productId, store)) {
        purchasable = std::move(store);
        return true;
    }
    std::shared_ptr<LobbyPurchasable> lobby;
    // The id test runs first, so an unknown id that is not a lobby one logs one warning and not
    // two.
    if (IsLobbyPurchasableId(productId) && TryGetLobbyOnlyProduct(productId, lobby)) {
        purchasable = std::move(lobby);
        return true;
    }
    return false;
}

bool StoreData::TryGetCurrencyDef(int32_t currencyId, CurrencyDef& currencyDef) {
    EnsureInitialized();
    if (auto it = _lookups.currencies.find(currencyId); it != _lookups.currencies.end()) {
        currencyDef = it->second;
        return true;
    }
    currencyDef = CurrencyDef{};
    CobbalEngine::Debug::LogError("[StoreData.TryGetCurrencyDef] Couldn't find currencyId " +
                                  std::to_string(currencyId) +
                                  ". Is it missing from the currenciesDef list?");
    return false;
}

// The reference points into the lookups: calling Initialize again replaces the elements, so
// iterators and element references must not be kept across it.
const std::vector<CatalogProductDef>& StoreData::GetFakePurchaseProductsDef() {
    EnsureInitialized();
    return _lookups.fakePurchaseProducts;
}
