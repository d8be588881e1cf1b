// Refreshing the store with 100 products: the store service building a sorted category list (the
// bought-once list read for every product) and the store screen redrawing its grid of 100 tiles.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "ClientRegistration.h"
#include "KeyValueStore.h"
#include "Prefab.h"
#include "Reflection.h"
#include "content/assets/ResourcesAssetManager.h"
#include "gamedata/StoreData.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/NullTutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreManager.h"
#include "menus/progression/store/StoreMenu.h"
#include "tutorialdefinitions/Tutorial.h"
#include "tutorialdefinitions/TutorialCollection.h"

namespace {

// Serves the store data World builds in memory. Only GetStoreData is overridden, so every other
// asset request still goes to ResourcesAssetManager.
class BenchAssets final : public ResourcesAssetManager {
    RT_OBJECT(BenchAssets, ResourcesAssetManager, "Bench.Store.Assets")
public:
    rt::Ref<StoreData> data;
    StoreData* GetStoreData() override { return data.Get(); }
    template <class V>
    void Reflect(V& v) {
        // Passes on the base's fields only; `data` is not shown to the visitor.
        ResourcesAssetManager::Reflect(v);
    }
};
RT_OBJECT_JSON(BenchAssets)

// Before the real-store tutorial: the store lists its authored fake products.
class BenchTutorials final : public CobbalEngine::Core::NullTutorialManager {
    // Answers the tutorial questions from a collection World fills in, with no tutorial file read
    // here; whatever is not overridden keeps the null manager's answer.
    RT_OBJECT(BenchTutorials, NullTutorialManager, "Bench.Store.Tutorials")
public:
    rt::Ref<TutorialCollection> collection;
    bool HasTutorialBeenLoaded() override { return true; }
    TutorialCollection* GetCurrentTutorialCollection() override { return collection.Get(); }
    template <class V>
    void Reflect(V& v) {
        NullTutorialManager::Reflect(v);
    }
};
RT_OBJECT_JSON(BenchTutorials)

struct World {
    // Held for the life of the program by the static in TheWorld, so both benchmarks step and
    // query the same client.
    std::unique_ptr<rt::Application> app;
    StoreManager* store = nullptr;
    StoreMenu* menu = nullptr;
    World() {
        ProjectVantor::RegisterClientTypes();
        // Points the default store at a temporary file before the application and the store
        // service exist, so what they save stays out of the usual record. The process id in the
        // name keeps two runs at once apart.
        rt::KeyValueStore::ResetDefault(
            (std::filesystem::temp_directory_path() / ("bench-store-" + std::to_string(::getpid()) + ".json"))
                .string());
        app = std::make_unique<rt::Application>();
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        auto* assets = rt::CreateInstance<BenchAssets>();
        assets->data = rt::CreateInstance<StoreData>();
        for (int i = 0; i < 100; ++i) {
            CatalogProductDef def;
            // Ids run from 1000 to 1099, clear of the ignored id 99 below, so no product drops out
            // and the checks for 100 hold.
            def.m_id = 1000 + i;
            def.m_nameKey = "P" + std::to_string(i);
            def.m_catalogCategory = CatalogCategory::Cosmetics;
            def.m_fakePurchase = true;
            // Scatters the prices over 0 to 499 so the products are not made in price order: i =
            // 13 gives 481, i = 14 gives 518 % 500 = 18. 37 and 500 share no factor, so no price
            // repeats.
            def.m_fakePrice = (i * 37) % 500;
            def.m_fakeCurrencyId = 3;
            assets->data->_catalogProductsDef.push_back(def);
        }
        services->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
        auto* tutorials = rt::CreateInstance<BenchTutorials>();
        tutorials->collection = rt::CreateInstance<TutorialCollection>();
        auto* gate = rt::CreateInstance<Tutorial>();
        gate->m_tutorialId = 100;
        tutorials->collection->m_lastTutorialBeforeDisplayingRealStoreProducts = gate;
        services->RegisterService<CobbalEngine::Core::ITutorialManager>(tutorials);
        services->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(
            rt::CreateInstance<CobbalEngine::Core::NullPlayerResourcesManager>());
        StoreManager::AddProductToIgnoredProductsIds(99);  // a list to read, naming none of them
        // Comes after the asset, tutorial and resources services are registered and the ignored id
        // is added, so the store is made with all of them in place.
        StoreManager::LoadOrCreate();
        store = StoreManager::Current();
        // Without an instance `menu` stays null: the grid benchmark then skips with an error,
        // while the list benchmark, which needs only `store`, still runs.
        if (auto* root = rt::Instantiate(rt::Prefab::Load("Prefabs/Progression/Store/StoreMenu"), nullptr)) {
            menu = root->GetComponent<StoreMenu>();
            app->Step(0.016f);
        }
        if (menu) {
            menu->OnContextEnter();
            // Every product above is in this category, so it is the one that shows all 100.
            menu->ChangeCategory(static_cast<int>(CatalogCategory::Cosmetics));
        }
    }
};

World& TheWorld() {
    // Built on the first call, which both benchmarks make before their timed loop, so the setup is
    // not measured.
    static World world;
    return world;
}

void BM_StoreCategoryList100(benchmark::State& state) {
    World& world = TheWorld();
    if (!world.store) {
        state.SkipWithError("no store service");
        return;
    }
    // Kept across iterations, so later passes refill a vector that already has its capacity.
    std::vector<std::shared_ptr<IPurchasable>> list;
    for (auto _ : state) {
        world.store->UpdateProductsData(list, CatalogCategory::Cosmetics);
        benchmark::DoNotOptimize(list.data());
    }
    // Checked once after the timing. It also shows that each update replaces the list: appending
    // would leave more than 100 after the second iteration.
    if (list.size() != 100) state.SkipWithError("the list does not hold the 100 products");
}
BENCHMARK(BM_StoreCategoryList100)->Unit(benchmark::kMicrosecond);

void BM_StoreRefreshGrid100(benchmark::State& state) {
    World& world = TheWorld();
    if (!world.menu) {
        state.SkipWithError("no store menu");
        return;
    }
    for (auto _ : state) {
        // Redraws the category World chose, on the same menu each time; no frame is stepped, so
        // only the refresh call is timed.
        world.menu->RefreshCurrentCategory();
        benchmark::DoNotOptimize(world.menu->GridTiles().size());
    }
    if (world.menu->GridTiles().size() != 100) state.SkipWithError("the grid does not hold 100 tiles");
}
BENCHMARK(BM_StoreRefreshGrid100)->Unit(benchmark::kMicrosecond);

}  // namespace
