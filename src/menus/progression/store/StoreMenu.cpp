/*
 * Shows store products by fitting lists of pooled tile handles to product lists filled by the
 * store service. Awake readies the pools; entering looks up the services, asks for catalogs and
 * leaves a callback that redraws the featured offers, then the chosen category. Both redraws work
 * through the same product list, so each fills it right before drawing from it. The open menu and
 * the chosen category are static, shared by every instance.
 */
#include "menus/progression/store/StoreMenu.h"

#include <utility>

#include "Log.h"
#include "gamedata/StoreData.h"
#include "engine/core/LoadingTimesTools.h"
#include "engine/core/NullStoreManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesProvider.h"
#include "engine/pooling/ObjectPoolManager.h"
#include "engine/pooling/ObjectPoolProvider.h"
#include "menus/progression/store/FeaturedProductElement.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreServices.h"
#include "ui/framework/widgets/XButtonToggleBarManager.h"

using ProjectVantor::Pooling::PooledFeaturedProductElement;
using ProjectVantor::Pooling::PooledStoreElement;
using ProjectVantor::Services::LoadingTimesTools;
namespace EnginePooling = CobbalEngine::Pooling;

namespace {

// The pool manager service; started here when no scene started one.
EnginePooling::ObjectPoolManager* PoolManager() {
    using CobbalEngine::Core::IObjectPoolManager;
    using CobbalEngine::Core::ServicesManager;
    auto* manager = ServicesManager::Get<IObjectPoolManager>();
    if (!manager) {
        // Creating the service by type hash returns nothing used here, so the manager is looked up
        // a second time. The result can still be null, either because that lookup fails or because
        // the registered manager is of another class and the cast fails.
        CobbalEngine::Core::ServicesProvider::Create(EnginePooling::ObjectPoolManager::StaticType().hash);
        manager = ServicesManager::Get<IObjectPoolManager>();
    }
    return dynamic_cast<EnginePooling::ObjectPoolManager*>(manager);
}

// Gives the setting the template's wrapper when it has none, and makes the pool when the manager has none.
template <class Wrapper>
void PreparePool(EnginePooling::ObjectPoolManager* manager, EnginePooling::PoolSetting* setting,
                 rt::GameObject* tileTemplate) {
    if (!setting) return;
    // A prefab already in the setting wins over the menu's template. This runs before the pool is
    // made, so InitializePool receives a setting whose prefab is filled in, and it runs even when
    // there is no manager.
    if (!setting->m_prefab && tileTemplate) {
        auto* wrapper = tileTemplate->GetComponent<Wrapper>();
        setting->m_prefab = wrapper ? wrapper : tileTemplate->AddComponent<Wrapper>();
    }
    // A pool the manager already has is left alone, so a second menu waking up does not initialize
    // it again.
    if (!manager || manager->GetPool(Wrapper::StaticType().hash)) return;
    if (EnginePooling::IObjectPool* pool =
            EnginePooling::ObjectPoolProvider::GetPoolForType(Wrapper::StaticType()))
        pool->InitializePool(manager, setting, false);
}

}  // namespace

// One placeholder product is made up front and reused whenever a category turns out empty.
StoreMenu::StoreMenu() : _outOfStockElement(std::make_shared<StorePurchasable>()) {
    _outOfStockElement->m_additionalData.m_isOutOfStock = true;
}

void StoreMenu::OnAwake() {
    PreparePools();
}

void StoreMenu::PreparePools() {
    EnginePooling::ObjectPoolManager* manager = PoolManager();
    PreparePool<PooledStoreElement>(manager, _storeElementPool.Get(), _storeElementTemplate.Get());
    PreparePool<PooledFeaturedProductElement>(manager, _featuredElementPool.Get(),
                                              _featuredElementTemplate.Get());
}

std::vector<rt::Ref<StoreElement>> StoreMenu::GridTiles() const {
    std::vector<rt::Ref<StoreElement>> tiles;
    tiles.reserve(_storeElementsPooled.size());
    for (const auto& handle : _storeElementsPooled) tiles.emplace_back(handle.component());
    return tiles;
}

std::vector<rt::Ref<FeaturedProductElement>> StoreMenu::FeaturedTiles() const {
    std::vector<rt::Ref<FeaturedProductElement>> tiles;
    tiles.reserve(_featuredElementsPooled.size());
    for (const auto& handle : _featuredElementsPooled) tiles.emplace_back(handle.component());
    return tiles;
}

void StoreMenu::OnOnDestroy() {
    // Tiles still out would count as in use in their pools for good.
    for (auto it = _storeElementsPooled.rbegin(); it != _storeElementsPooled.rend(); ++it) it->ReturnToPool();
    _storeElementsPooled.clear();
    for (auto it = _featuredElementsPooled.rbegin(); it != _featuredElementsPooled.rend(); ++it)
        it->ReturnToPool();
    _featuredElementsPooled.clear();
    // Another instance may have become the open menu since, so the static is cleared only when it
    // still points here.
    if (s_currentOpenedMenu.Get() == this) s_currentOpenedMenu.Reset();
    // The stored pointer is raw and the service may have been replaced, so it is compared with the
    // running service before it is called.
    if (_storeManager && _storeManager == Store::StoreService()) _storeManager->UnregisterCatalogsCallbacks();
}

void StoreMenu::OnContextEnter() {
    s_currentOpenedMenu = this;
    // Reading the request also resets it to None, so it affects one entry only.
    s_currentCategory = std::exchange(s_categoryAtNextEntry, CatalogCategory::None);
    if (auto* hint = _chooseCategoryHint.Get()) hint->SetActive(s_currentCategory == CatalogCategory::None);
    // A category asked for before the entry is marked on its tab as a tapped one is.
    if (s_currentCategory != CatalogCategory::None) ShowCategory(s_currentCategory);
    LoadingTimesTools::StartTimer(LoadingTimesTools::LoadingID::LAUNCH_STORE);
    // The flag is set only once both the service and the store data are found. An entry that lacks
    // either returns before asking for catalogs, and the next entry tries the lookup again.
    if (!_initialized) {
        _storeManager = Store::StoreService();
        auto* assets = Store::Assets();
        _storeData = assets ? assets->GetStoreData() : nullptr;
        if (!_storeManager) {
            rt::Log::Error("[StoreMenu.OnContextEnter] Store manager is null");
            return;
        }
        // The null service is logged but kept: it is a real object, so the calls below still go
        // through it.
        if (dynamic_cast<NullStoreManager*>(_storeManager))
            rt::Log::Error("[StoreMenu.OnContextEnter] Store manager service is not running");
        if (!_storeData) return;
        _storeData->Initialize();
        _initialized = true;
    }
    rt::Ref<StoreMenu> self(this);
    // The two single-catalog callbacks stay empty because drawing waits for both catalogs. The
    // answer can come later, so the lambda holds a Ref and tests it instead of using a bare this.
    _storeManager->InitializeCatalogs({}, {}, [self] {
        if (auto* menu = self.Get()) menu->OnAllCatalogsUpdated();
    });
}

// The measured time ends with the entering transition, whether or not the catalogs have answered.
void StoreMenu::OnEnteringTransitionEnd() {
    LoadingTimesTools::StopTimer(LoadingTimesTools::LoadingID::LAUNCH_STORE);
}

void StoreMenu::OnAllCatalogsUpdated() {
    RefreshFeaturedProducts();
    RefreshCurrentCategory();
}

void StoreMenu::RefreshFeaturedProducts() {
    if (!_storeManager) return;
    _storeManager->UpdateProductsData(_currentProductsData, CatalogCategory::SpecialOffers);
    while (_featuredElementsPooled.size() < _currentProductsData.size()) {
        auto handle = PooledFeaturedProductElement::GetFromPool();
        FeaturedProductElement* tile = handle.component();
        // Without this break a pool that gives no tile would loop forever, since the handle list
        // would not grow. The offers beyond the tiles obtained are then not shown.
        if (!tile) break;
        tile->Initialize(_storeData, _storePanel.Get());
        _featuredElementsPooled.push_back(handle);
    }
    // The index moves on only when a tile is kept; erasing brings the next handle to the same
    // index. With 5 tiles and 3 offers, indexes 0 to 2 are filled, then index 3 is returned and
    // erased twice.
    for (size_t i = 0; i < _featuredElementsPooled.size();) {
        FeaturedProductElement* tile = _featuredElementsPooled[i].component();
        if (tile && i < _currentProductsData.size()) {
            tile->SetStorePurchasableProduct(_currentProductsData[i]);
            ++i;
            continue;
        }
        _featuredElementsPooled[i].ReturnToPool();
        _featuredElementsPooled.erase(_featuredElementsPooled.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void StoreMenu::RefreshCurrentCategory() {
    if (s_currentCategory == CatalogCategory::None || !_storeManager) return;
    rt::Log::Info("[StoreMenu.RefreshCurrentCategory] Refreshing category " +
                  std::to_string(static_cast<int32_t>(s_currentCategory)));
    _storeManager->UpdateProductsData(_currentProductsData, s_currentCategory);
    auto* grid = _storeElementsGridLayout.Get();
    if (grid) {
        // Tested before the out-of-stock placeholder is added, so an empty currency category keeps
        // the regular height: by default 300, against 400 with products. The cell width is left as
        // it is.
        const bool large =
            !_currentProductsData.empty() && (s_currentCategory == CatalogCategory::SoftCurrency ||
                                              s_currentCategory == CatalogCategory::HardCurrency);
        grid->SetCellSize(
            {grid->GetCellSize().x, static_cast<float>(large ? _largeCellsHeight : _regularCellsHeight)});
    }
    if (_currentProductsData.empty()) _currentProductsData.push_back(_outOfStockElement);
    rt::Transform* parent = grid ? grid->GetTransform() : nullptr;
    while (_storeElementsPooled.size() < _currentProductsData.size()) {
        auto handle = PooledStoreElement::GetFromPool();
        StoreElement* tile = handle.component();
        if (!tile) break;
        tile->Initialize(parent, _storeData);
        _storeElementsPooled.push_back(handle);
    }
    for (size_t i = 0; i < _storeElementsPooled.size();) {
        StoreElement* tile = _storeElementsPooled[i].component();
        // Tagging comes before the keep-or-return test, so surplus tiles carry the tag back to the
        // pool too.
        if (tile) tile->GetGameObject()->SetTag(TileTag);
        if (tile && i < _currentProductsData.size()) {
            tile->SetStorePurchasableProduct(_currentProductsData[i]);
            ++i;
            continue;
        }
        _storeElementsPooled[i].ReturnToPool();
        _storeElementsPooled.erase(_storeElementsPooled.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void StoreMenu::ChangeCategory(int category) {
    const auto next = static_cast<CatalogCategory>(category);
    // Choosing the current category again does nothing. On entry the category is set before
    // ShowCategory runs, so its fallback ends here and the catalog callback does the drawing.
    if (next == s_currentCategory) return;
    s_currentCategory = next;
    if (auto* hint = _chooseCategoryHint.Get()) hint->SetActive(next == CatalogCategory::None);
    RefreshCurrentCategory();
}

void StoreMenu::ShowCategory(CatalogCategory category) {
    const std::string path =
        std::string("StoreMenuContent/Categories/Category") + CatalogCategoryName(category, "");
    rt::Transform* tab = GetTransform()->Find(path);
    if (auto* button = tab ? tab->GetGameObject()->GetComponent<XButtonTab>() : nullptr) {
        button->SelectButton();
        return;
    }
    ChangeCategory(static_cast<int>(category));
}

// Only grid tiles go back here, last one first. Featured handles stay with the menu for the next
// entry to reuse, until a redraw has fewer offers or the menu is destroyed.
void StoreMenu::OnContextLeave() {
    if (_storeManager) _storeManager->UnregisterCatalogsCallbacks();
    while (!_storeElementsPooled.empty()) {
        _storeElementsPooled.back().ReturnToPool();
        _storeElementsPooled.pop_back();
    }
    if (s_currentOpenedMenu.Get() == this) s_currentOpenedMenu.Reset();
    // With None set, RefreshCurrentCategory returns at once, so a call made after leaving cannot
    // refill the grid.
    s_currentCategory = CatalogCategory::None;
}
