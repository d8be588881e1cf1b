// StoreMenu: the store screen: one category at a time as a grid of product tiles, with the featured
// special offers above it. Entering asks the store service for fresh catalogs and redraws when both are
// ready; leaving gives the grid tiles back and drops the catalog callbacks. The category is None on every
// entry until a category control chooses one, unless the entry was asked for a category
// (ShowCategoryAtNextEntry).
// The tiles come from the engine's store pools: on Awake each pool setting without a template gets this
// menu's tile template, and the pools it lists are made when the pool manager has none yet (the manager
// itself is started when no scene started it). The menu keeps the tiles' handles and gives a tile back to
// its pool once the tile is no longer needed, and every tile when it is destroyed.
#pragma once

#include <memory>
#include <vector>

#include "gamedata/Purchasables.h"
#include "engine/pooling/PoolSetting.h"
#include "menus/progression/store/StorePools.h"
#include "ui/GridLayoutGroup.h"
#include "ui/framework/contexts/IContextObject.h"
#include "ui/framework/menus/DOTweenMenu.h"

class IStoreManager;
class StoreData;
class StoreElement;
class FeaturedProductElement;

class StoreMenu : public DOTweenMenu, public IContextObject {
    RT_OBJECT(StoreMenu, DOTweenMenu, "StoreMenu")
public:
    static constexpr const char* TileTag = "Tutorial/Shop/ShopElement";

    rt::Ref<rt::GridLayoutGroup> _storeElementsGridLayout;
    int32_t _regularCellsHeight = 300;
    int32_t _largeCellsHeight = 400;
    rt::Ref<rt::Transform> _storePanel;
    // Asks for a category while none is chosen (the grid stands empty until then).
    rt::Ref<rt::GameObject> _chooseCategoryHint;
    // The tile templates (carrying the pooled wrappers) and the settings of the two pools.
    rt::Ref<rt::GameObject> _storeElementTemplate, _featuredElementTemplate;
    rt::Ref<CobbalEngine::Pooling::PoolSetting> _storeElementPool, _featuredElementPool;

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_storeElementsGridLayout", _storeElementsGridLayout);
        v("_regularCellsHeight", _regularCellsHeight);
        v("_largeCellsHeight", _largeCellsHeight);
        v("_storePanel", _storePanel);
        v("_chooseCategoryHint", _chooseCategoryHint);
        v("_storeElementTemplate", _storeElementTemplate);
        v("_featuredElementTemplate", _featuredElementTemplate);
        v("_storeElementPool", _storeElementPool);
        v("_featuredElementPool", _featuredElementPool);
    }

    StoreMenu();

    // The store menu whose context is entered, else null.
    static StoreMenu* CurrentOpenedMenu() { return s_currentOpenedMenu.Get(); }
    static CatalogCategory CurrentCategory() { return s_currentCategory; }
    // The category the next entry shows, in place of None (the buy-currency prompt's way in); used once.
    static void ShowCategoryAtNextEntry(CatalogCategory category) { s_categoryAtNextEntry = category; }

    void OnContextEnter() override;
    void OnEnteringTransitionEnd() override;
    void OnLeavingTransitionBegin() override {}
    void OnContextLeave() override;
    void OnChildContextEnter() override {}
    void OnBackFromChildContext() override {}

    // A category number (an entry point for the category controls).
    void ChangeCategory(int category);
    // Chooses `category` as its tab does: the tab named "Category" + the category's name is marked and
    // chooses it; with no such tab the category is chosen alone.
    void ShowCategory(CatalogCategory category);
    void RefreshCurrentCategory();
    void RefreshFeaturedProducts();
    void OnAllCatalogsUpdated();

    // The tiles shown, in display order.
    std::vector<rt::Ref<StoreElement>> GridTiles() const;
    std::vector<rt::Ref<FeaturedProductElement>> FeaturedTiles() const;
    const std::vector<ProjectVantor::Pooling::StoreElementHandle>& GridHandles() const {
        return _storeElementsPooled;
    }

protected:
    void OnAwake() override;
    void OnOnDestroy() override;

private:
    static inline rt::Ref<StoreMenu> s_currentOpenedMenu;
    static inline CatalogCategory s_currentCategory = CatalogCategory::None;
    static inline CatalogCategory s_categoryAtNextEntry = CatalogCategory::None;

    std::vector<std::shared_ptr<IPurchasable>> _currentProductsData;
    void PreparePools();

    std::vector<ProjectVantor::Pooling::StoreElementHandle> _storeElementsPooled;
    std::vector<ProjectVantor::Pooling::FeaturedProductElementHandle> _featuredElementsPooled;
    std::shared_ptr<StorePurchasable> _outOfStockElement;
    IStoreManager* _storeManager = nullptr;
    StoreData* _storeData = nullptr;
    bool _initialized = false;
};
