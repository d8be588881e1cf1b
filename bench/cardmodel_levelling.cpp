// Reading a card document, levelling a loaded card, and making a levelled working copy: what the
// player-resources service does for every owned card when the player record arrives.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "Log.h"
#include "Paths.h"
#include "Resources.h"
#include "cardmodel/CardExtension.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/TaggedValuesNode.h"
#include "cardmodel/nodes/BehaviourNodes.h"
#include "gamedata/ContentDataRegistration.h"
#include "gamedata/ObjectConfigKinds.h"
#include "content/levels/ContentLevelsRegistration.h"

using namespace ProjectVantor::CardModel;

namespace {

std::string SampleCard() {
    std::ifstream in(rt::Paths::ResourcesRoot() + "/Cards/CARD_FIREBALL.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Setup() {
    static bool once = [] {
        rt::Log::SetConsole(false);
        ::RegisterContentDataTypes();
        ::RegisterContentLevelsTypes();
        RegisterCardModelTypes();
        // The shipped configuration the card spawns.
        static ObjectConfig* spawned = rt::Resources::Load<ObjectConfig>("ObjectConfigs/FireballShot");
        CardModelAssets::SetResolver([](std::string_view id, const rt::TypeInfo& type) -> rt::Object* {
            return spawned && spawned->GetUniqueID() == id && spawned->IsA(type) ? spawned : nullptr;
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

// The sample card with a chain of 22 homing trajectories behind its first per-level float: each one's speed
// feeds both the speed and the detection radius of the next, so every node is reached twice from the one
// before it.
std::unique_ptr<Card> HomingChainCard() {
    auto card = CardModelAssets::ReadCard(SampleCard(), "Fireball");
    ConnectionPort* feed = nullptr;
    for (ConnectionPort* port : card->TaggedValues()->dynamicConnectionPorts)
        if (auto* knob = dynamic_cast<ValueConnectionKnob*>(port);
            knob && knob->valueType() == &FloatValue::StaticClass()) {
            feed = knob;
            break;
        }
    if (!feed) return nullptr;
    auto connect = [](ConnectionPort* output, ConnectionPort* input) {
        output->_connections.emplace_back(input);
        input->_connections.emplace_back(output);
    };
    for (int i = 0; i < 22; ++i) {
        auto* node = static_cast<HomingTrajectoryNode*>(
            Node::Create(*card, HomingTrajectoryNode::ID, Vector2(300.0f * static_cast<float>(i), 0)));
        connect(feed, node->m_speedInputKnob);
        connect(feed, node->m_detectionAreaCircleRadiusInputKnob);
        feed = node->m_speedOutputKnob;
    }
    card->InitValueConnectionKnobs();
    return card;
}

void BM_UpdateToLevelHomingChain(benchmark::State& state) {
    Setup();
    auto card = HomingChainCard();
    if (!card) {
        state.SkipWithError("the sample card has no per-level float");
        return;
    }
    int32_t level = 1;
    for (auto _ : state) {
        CardExtension::UpdateToLevel(card.get(), level, false);
        level = level % card->MaxLevel() + 1;
    }
}
BENCHMARK(BM_UpdateToLevelHomingChain)->Unit(benchmark::kMicrosecond);

}  // namespace
