// Building the PvE chapter map of a campaign of four chapters of fifteen stages and five fog sections each,
// from the shipped templates into one chapter map instance, as the PvE screen's refresh does (headless).
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/menus/progression/PveTestContent.h"
#include "Application.h"
#include "ClientRegistration.h"
#include "engine/core/ServicesManager.h"
#include "menus/progression/ChapterEditorUtils.h"
#include "menus/progression/ChapterMapReferences.h"
#include "ui/Canvas.h"

namespace {

struct World {
    std::unique_ptr<rt::Application> app;
    PveTesting::PveAssets* assets = nullptr;
    World() {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        assets = rt::CreateInstance<PveTesting::PveAssets>();
        assets->UseShippedTemplates();
        for (int32_t chapterId = 1; chapterId <= 4; ++chapterId)
            assets->chapters.push_back(PveTesting::MakeChapter(chapterId));
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(
            assets);
    }
};

World& TheWorld() {
    static World world;
    return world;
}

// Fills the map from `chapters` of the campaign on every iteration.
void Build(benchmark::State& state, size_t chapters) {
    World& world = TheWorld();
    rt::GameObject* chapterTemplate = world.assets->GetChapterGameObjectPrefab();
    if (!chapterTemplate || !world.assets->GetLevelPinPrefab() || !world.assets->GetFogPrefab()) {
        state.SkipWithError("no chapter map templates");
        return;
    }
    auto* root = rt::GameObject::Create("Canvas");
    root->AddComponent<rt::RectTransform>();
    root->AddComponent<rt::Canvas>();
    auto* map = rt::Instantiate(chapterTemplate, root->GetTransform());
    auto* refs = map->GetComponent<ChapterMapReferences>();
    std::vector<rt::Ref<Level_Pin>> pins;
    std::vector<rt::Ref<rt::GameObject>> pinObjects, fogObjects;
    for (auto _ : state) {
        for (size_t c = 0; c < chapters; ++c) {
            ChapterInfo* chapter = world.assets->chapters[c];
            ChapterEditorUtils::LoadBackgroundImage(*chapter, refs->m_backgroundImage.Get(),
                                                    refs->m_mapExtensionImage.Get(), true);
            ChapterEditorUtils::LoadMissionButtons(*chapter, refs->m_missionButtons.Get(), pins, pinObjects,
                                                   *world.assets, true);
            ChapterEditorUtils::LoadFogSections(*chapter, refs->m_fogSections.Get(), fogObjects,
                                                *world.assets, true);
        }
        rt::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(pins.size() + fogObjects.size());
    }
    rt::Destroy(root);
    world.app->Step(0.016f);
}
// The shown chapter's map of a four-chapter campaign, rebuilt as one refresh does.
void BM_BuildChapterMap(benchmark::State& state) {
    Build(state, 1);
}
BENCHMARK(BM_BuildChapterMap)->Unit(benchmark::kMillisecond);

// The same map refilled from each of the four chapters in turn (60 pins and 20 fog sections).
void BM_RefillChapterMapFromFourChapters(benchmark::State& state) {
    Build(state, 4);
}
BENCHMARK(BM_RefillChapterMapFromFourChapters)->Unit(benchmark::kMillisecond);

}  // namespace
