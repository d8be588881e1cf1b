// Opening the collection grid with 200 owned cards: building the screen from its templates, filling and
// sorting the tiles, laying it out and running the first frame (headless), the first time (every tile made
// from its template) and after a closed screen left its tiles. "scene visits" counts the objects the
// scene-wide searches visited per opening (goal 0: a tile finds what it needs without a walk), "objects" the
// objects and components an opening makes (0 once a closed screen left enough tiles).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "ClientRegistration.h"
#include "ObjectTree.h"
#include "Prefab.h"
#include "Reflection.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardModelAssets.h"
#include "content/assets/ResourcesAssetManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "playerrecord/Player.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "menus/collection/DeckFilterChoice.h"
#include "menus/collection/GadgetGridContainer.h"
#include "ui/Canvas.h"

namespace {

using ProjectVantor::CardModel::Card;

class BenchResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(BenchResources, NullPlayerResourcesManager, "Bench.Collection.Resources")
public:
    std::vector<ProjectVantor::Persistence::Card> owned;
    ProjectVantor::Persistence::Deck deck;
    const std::vector<OwnedCard>* GetUnlockedGadgets() override { return &owned; }
    Deck* GetCurrentDeck() override { return &deck; }
    int32_t GetGadgetLevel(int32_t id) override { return 1 + (id & 7); }
    void GetGadgetsForUpgrade(int32_t, int32_t& current, int32_t& required) override {
        current = 3;
        required = 5;
    }
    StoppedUpgradeReason CanUpgradeGadget(int32_t) override {
        return StoppedUpgradeReason::NotEnoughDuplicates;
    }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(BenchResources)

class BenchAssets final : public ResourcesAssetManager {
    RT_OBJECT(BenchAssets, ResourcesAssetManager, "Bench.Collection.Assets")
public:
    std::map<int32_t, Card*> cards;
    Card* GetCardByUniqueIDHash(int32_t h) override { return cards.contains(h) ? cards[h] : nullptr; }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};
RT_OBJECT_JSON(BenchAssets)

struct World {
    std::unique_ptr<rt::Application> app;
    std::vector<std::unique_ptr<Card>> cards;
    rt::GameObject* prefab = nullptr;
    World() {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        auto* resources = rt::CreateInstance<BenchResources>();
        auto* assets = rt::CreateInstance<BenchAssets>();
        for (int i = 0; i < 200; ++i) {
            const std::string name = "Card" + std::to_string(i);
            const std::string json =
                R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": ")" + name +
                R"(", "nodes": [{"kind": "CardInfoNode", "name": "Card info", "m_uniqueID": ")" + name +
                R"(", "m_cardType": )" + std::to_string(i % 4) + R"(, "m_cardRarity": )" +
                std::to_string(i % 4) + R"(, "m_arena": )" + std::to_string(i % 6) + R"(, "m_cost": )" +
                std::to_string(1 + i % 9) + "}]}";
            cards.push_back(ProjectVantor::CardModel::CardModelAssets::ReadCard(json, name));
            Card* card = cards.back().get();
            assets->cards[card->GetUniqueIdHashCode()] = card;
            ProjectVantor::Persistence::Card owned;
            owned.m_idHashCode = card->GetUniqueIdHashCode();
            resources->owned.push_back(owned);
        }
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        services->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(resources);
        services->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
        prefab = rt::Prefab::Load("Prefabs/Collection/CardTile");
    }
};

World& TheWorld() {
    static World world;
    return world;
}

// One opening: a canvas, the grid under it, refreshed with the choice and a frame run. With `closeAfter`
// the screen closes as the deck menu does (its grid hands its tiles on) before it is destroyed.
void OpenCollectionGrid(benchmark::State& state, bool closeAfter) {
    World& world = TheWorld();
    if (!world.prefab) {
        state.SkipWithError("no card tile template");
        return;
    }
    Collection::DeckFilterChoice choice;
    choice.sorting = Collection::SortingActivated::CostDesc;
    uint64_t visits = 0, throughJson = 0;
    size_t made = 0;
    for (auto _ : state) {
        const uint64_t before = rt::SceneSearchVisits();
        const uint64_t jsonBefore = rt::ObjectTree::CopiesThroughJson();
        const size_t objectsBefore = rt::ObjectTable::Count();
        auto* root = rt::GameObject::Create("Canvas");
        root->AddComponent<rt::RectTransform>();
        root->AddComponent<rt::Canvas>();
        auto* gridObject = rt::GameObject::Create("OwnedGrid");
        gridObject->AddComponent<rt::RectTransform>()->SetParent(root->GetTransform(), false);
        auto* grid = gridObject->AddComponent<UnlockedGadgetsCardContainer>();
        grid->m_cardPrefab = world.prefab;
        grid->RefreshContainerVisual(choice.ForGrids());
        rt::Canvas::ForceUpdateCanvases();
        world.app->Step(0.016f);
        benchmark::DoNotOptimize(grid->ActiveChildrenCount());
        visits += rt::SceneSearchVisits() - before;
        throughJson += rt::ObjectTree::CopiesThroughJson() - jsonBefore;
        made = rt::ObjectTable::Count() - objectsBefore;
        state.PauseTiming();
        if (closeAfter) grid->ReleaseTiles();
        rt::Destroy(root);
        world.app->Step(0.016f);
        state.ResumeTiming();
    }
    state.counters["scene visits"] = static_cast<double>(visits) / static_cast<double>(state.iterations());
    // Components copied through JSON instead of field by field (goal 0: every tile component copies directly).
    state.counters["json copies"] = static_cast<double>(throughJson) / static_cast<double>(state.iterations());
    // The canvas, the grid and their components are made by every opening, whatever the tiles.
    state.counters["objects"] = static_cast<double>(made);
}

// The first opening in a run: every tile made from its template.
void BM_FirstOpenCollectionGrid200(benchmark::State& state) {
    OpenCollectionGrid(state, false);
}
BENCHMARK(BM_FirstOpenCollectionGrid200)->Unit(benchmark::kMillisecond);

// Opening after the screen was closed: the tiles the closed grid left are refilled.
void BM_OpenCollectionGrid200(benchmark::State& state) {
    OpenCollectionGrid(state, true);
}
BENCHMARK(BM_OpenCollectionGrid200)->Unit(benchmark::kMillisecond);

// The screen opened again: its 200 tiles exist and are refilled, re-sorted and laid out.
void BM_ReopenCollectionGrid200(benchmark::State& state) {
    World& world = TheWorld();
    auto* root = rt::GameObject::Create("Canvas");
    root->AddComponent<rt::RectTransform>();
    root->AddComponent<rt::Canvas>();
    auto* gridObject = rt::GameObject::Create("OwnedGrid");
    gridObject->AddComponent<rt::RectTransform>()->SetParent(root->GetTransform(), false);
    auto* grid = gridObject->AddComponent<UnlockedGadgetsCardContainer>();
    grid->m_cardPrefab = world.prefab;
    grid->RefreshContainerVisual(std::nullopt);
    Collection::DeckFilterChoice choice;
    world.app->Step(0.016f);
    const uint64_t before = rt::SceneSearchVisits();
    const size_t objectsBefore = rt::ObjectTable::Count();
    for (auto _ : state) {
        choice.PressSort(Collection::SortButton::Cost);
        grid->RefreshContainerVisual(choice.ForGrids());
        rt::Canvas::ForceUpdateCanvases();
        world.app->Step(0.016f);
        benchmark::DoNotOptimize(grid->ActiveChildrenCount());
    }
    state.counters["scene visits"] =
        static_cast<double>(rt::SceneSearchVisits() - before) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(rt::ObjectTable::Count() - objectsBefore);
    rt::Destroy(root);
}
BENCHMARK(BM_ReopenCollectionGrid200)->Unit(benchmark::kMillisecond);

}  // namespace
