#include "menus/progression/store/StoreMenu.h"

#include "Log.h"
#include "content/data/StoreData.h"
#include "engine/core/NullStoreManager.h"
#include "menus/progression/store/FeaturedProductElement.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreServices.h"
#include "services/analytics/LoadingTimesTools.h"

using ProjectVantor::Services::LoadingTimesTools;

StoreMenu::StoreMenu() : _outOfStockElement(std::make_shared<StorePurchasable>()) {
    _outOfStockElement->m_additionalData.m_isOutOfStock = true;
}

void StoreMenu::OnOnDestroy() {
    if (s_currentOpenedMenu.Get() == this) s_currentOpenedMenu.Reset();
    if (_storeManager && _storeManager == Store::StoreService()) _storeManager->UnregisterCatalogsCallbacks();
}

void StoreMenu::OnContextEnter() {
    s_currentOpenedMenu = this;
    LoadingTimesTools::StartTimer(LoadingTimesTools::LoadingID::LAUNCH_STORE);
    if (!_initialized) {
        _storeManager = Store::StoreService();
        auto* assets = Store::Assets();
        _storeData = assets ? assets->GetStoreData() : nullptr;
        if (!_storeManager) {
            rt::Log::Error("[StoreMenu.OnContextEnter] Store manager is null");
            return;
        }
        if (dynamic_cast<NullStoreManager*>(_storeManager))
            rt::Log::Error("[StoreMenu.OnContextEnter] Store manager service is not running");
        if (!_storeData) return;
        _storeData->Initialize();
        _initialized = true;
    }
    rt::Ref<StoreMenu> self(this);
    _storeManager->InitializeCatalogs({}, {}, [self] {
        if (auto* menu = self.Get()) menu->OnAllCatalogsUpdated();
    });
}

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
        FeaturedProductElement* tile =
            _featuredElementPool.Take(_featuredElementTemplate.Get(), _storePanel.Get());
        if (!tile) break;
        tile->Initialize(_storeData, _storePanel.Get());
        _featuredElementsPooled.emplace_back(tile);
    }
    for (size_t i = 0; i < _featuredElementsPooled.size();) {
        FeaturedProductElement* tile = _featuredElementsPooled[i].Get();
        if (tile && i < _currentProductsData.size()) {
            tile->SetStorePurchasableProduct(_currentProductsData[i]);
            ++i;
            continue;
        }
        _featuredElementPool.Return(tile);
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
        const bool large =
            !_currentProductsData.empty() && (s_currentCategory == CatalogCategory::SoftCurrency ||
                                              s_currentCategory == CatalogCategory::HardCurrency);
        grid->SetCellSize(
            {grid->GetCellSize().x, static_cast<float>(large ? _largeCellsHeight : _regularCellsHeight)});
    }
    if (_currentProductsData.empty()) _currentProductsData.push_back(_outOfStockElement);
    rt::Transform* parent = grid ? grid->GetTransform() : nullptr;
    while (_storeElementsPooled.size() < _currentProductsData.size()) {
        StoreElement* tile = _storeElementPool.Take(_storeElementTemplate.Get(), parent);
        if (!tile) break;
        tile->Initialize(parent, _storeData);
        _storeElementsPooled.emplace_back(tile);
    }
    for (size_t i = 0; i < _storeElementsPooled.size();) {
        StoreElement* tile = _storeElementsPooled[i].Get();
        if (tile) tile->GetGameObject()->SetTag(TileTag);
        if (tile && i < _currentProductsData.size()) {
            tile->SetStorePurchasableProduct(_currentProductsData[i]);
            ++i;
            continue;
        }
        _storeElementPool.Return(tile);
        _storeElementsPooled.erase(_storeElementsPooled.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void StoreMenu::ChangeCategory(int category) {
    const auto next = static_cast<CatalogCategory>(category);
    if (next == s_currentCategory) return;
    s_currentCategory = next;
    RefreshCurrentCategory();
}

void StoreMenu::OnContextLeave() {
    if (_storeManager) _storeManager->UnregisterCatalogsCallbacks();
    while (!_storeElementsPooled.empty()) {
        _storeElementPool.Return(_storeElementsPooled.back().Get());
        _storeElementsPooled.pop_back();
    }
    if (s_currentOpenedMenu.Get() == this) s_currentOpenedMenu.Reset();
    s_currentCategory = CatalogCategory::None;
}
