// Reading a card document, levelling a loaded card, and making a levelled working copy: what the
// player-resources service does for every owned card when the player record arrives.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "Log.h"
#include "Paths.h"
#include "cardmodel/CardExtension.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/SeamTypes.h"

using namespace ProjectVantor::CardModel;

namespace {

std::string SampleCard() {
    std::ifstream in(rt::Paths::ResourcesRoot() + "/Cards/Fireball.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Setup() {
    static bool once = [] {
        rt::Log::SetConsole(false);
        RegisterCardModelTypes();
        // The card spawns an object configuration that the content bundles supply; one stand-in serves.
        static ObjectConfig spawned;
        CardModelAssets::SetResolver([](std::string_view, const rt::TypeInfo& type) -> rt::Object* {
            return spawned.IsA(type) ? &spawned : nullptr;
        });
        return true;
    }();
    (void)once;
}

void BM_ReadCardDocument(benchmark::State& state) {
    Setup();
    const std::string text = SampleCard();
    for (auto _ : state) benchmark::DoNotOptimize(CardModelAssets::ReadCard(text, "Fireball"));
}
BENCHMARK(BM_ReadCardDocument);

void BM_UpdateToLevel(benchmark::State& state) {
    Setup();
    auto card = CardModelAssets::ReadCard(SampleCard(), "Fireball");
    int32_t level = 1;
    for (auto _ : state) {
        CardExtension::UpdateToLevel(card.get(), level, false);
        level = level % card->MaxLevel() + 1;
    }
}
BENCHMARK(BM_UpdateToLevel);

void BM_CopyAndUpdateToLevel(benchmark::State& state) {
    Setup();
    auto card = CardModelAssets::ReadCard(SampleCard(), "Fireball");
    for (auto _ : state) benchmark::DoNotOptimize(CardExtension::CopyAndUpdateToLevel(*card, 3));
}
BENCHMARK(BM_CopyAndUpdateToLevel);

}  // namespace
