// StoreMenu: the store screen: one category at a time as a grid of product tiles, with the featured
// special offers above it. Entering asks the store service for fresh catalogs and redraws when both are
// ready; leaving gives the grid tiles back and drops the catalog callbacks. The category is None on every
// entry until a category control chooses one.
#pragma once

#include <memory>
#include <vector>

#include "content/data/seams/Purchasables.h"
#include "menus/progression/store/StoreTilePool.h"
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
    // The tile templates of the two pools.
    rt::Ref<rt::GameObject> _storeElementTemplate, _featuredElementTemplate;

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_storeElementsGridLayout", _storeElementsGridLayout);
        v("_regularCellsHeight", _regularCellsHeight);
        v("_largeCellsHeight", _largeCellsHeight);
        v("_storePanel", _storePanel);
        v("_storeElementTemplate", _storeElementTemplate);
        v("_featuredElementTemplate", _featuredElementTemplate);
    }

    StoreMenu();

    // The store menu whose context is entered, else null.
    static StoreMenu* CurrentOpenedMenu() { return s_currentOpenedMenu.Get(); }
    static CatalogCategory CurrentCategory() { return s_currentCategory; }

    void OnContextEnter() override;
    void OnEnteringTransitionEnd() override;
    void OnLeavingTransitionBegin() override {}
    void OnContextLeave() override;
    void OnChildContextEnter() override {}
    void OnBackFromChildContext() override {}

    // A category number (an entry point for the category controls).
    void ChangeCategory(int category);
    void RefreshCurrentCategory();
    void RefreshFeaturedProducts();
    void OnAllCatalogsUpdated();

    const std::vector<rt::Ref<StoreElement>>& GridTiles() const { return _storeElementsPooled; }
    const std::vector<rt::Ref<FeaturedProductElement>>& FeaturedTiles() const {
        return _featuredElementsPooled;
    }

protected:
    void OnOnDestroy() override;

private:
    static inline rt::Ref<StoreMenu> s_currentOpenedMenu;
    static inline CatalogCategory s_currentCategory = CatalogCategory::None;

    std::vector<std::shared_ptr<IPurchasable>> _currentProductsData;
    std::vector<rt::Ref<StoreElement>> _storeElementsPooled;
    std::vector<rt::Ref<FeaturedProductElement>> _featuredElementsPooled;
    std::shared_ptr<StorePurchasable> _outOfStockElement;
    StoreTilePool<StoreElement> _storeElementPool;
    StoreTilePool<FeaturedProductElement> _featuredElementPool;
    IStoreManager* _storeManager = nullptr;
    StoreData* _storeData = nullptr;
    bool _initialized = false;
};
