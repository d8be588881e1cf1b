// The store that serves when none is configured: it never reports a catalog as updated.
#pragma once

#include "IStoreManager.h"
#include "ScriptableService.h"

class NullStoreManager : public CobbalEngine::Core::ScriptableService<NullStoreManager, IStoreManager> {
    RT_OBJECT(NullStoreManager, CobbalEngine::Core::BaseScriptableService, "NullStoreManager")
public:
    void InitializeCatalogs(std::function<void()>, std::function<void()>, std::function<void()>) override {}
    void UpdateProductsData(std::vector<std::shared_ptr<IPurchasable>>&, CatalogCategory) override {}
    void UnregisterCatalogsCallbacks() override {}
};
