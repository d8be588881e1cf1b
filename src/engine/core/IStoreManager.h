// The store's catalog service (no namespace, as configuration names it: "IStoreManager").
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "IUpdatable.h"
#include "ServiceTypes.h"

class IStoreManager : public virtual CobbalEngine::Core::IService {
    VANTOR_SERVICE_INTERFACE("IStoreManager")
public:
    // Asks for the first-party and the game catalogs; each callback runs when its catalog has been updated.
    virtual void InitializeCatalogs(std::function<void()> onFirstPartyCatalogUpdated,
                                    std::function<void()> onGameCatalogUpdated,
                                    std::function<void()> onAllCatalogsUpdated) = 0;
    virtual void UpdateProductsData(std::vector<std::shared_ptr<IPurchasable>>& productsData,
                                    CatalogCategory category) = 0;
    virtual void UnregisterCatalogsCallbacks() = 0;
};
