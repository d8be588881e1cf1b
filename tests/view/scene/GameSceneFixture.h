// The shipped game scene on the offline lobby: the shipped cards, heroes and object configurations served by
// id, the sample campaign's first stage, a player past the tutorials, and the steps a test takes through it.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "../../lobby/offline/lobby/OfflineLobbyFixture.h"
#include "Vector2.h"
#include "content/assets/ResourcesAssetManager.h"
#include "gamedata/ObjectConfig.h"
#include "content/levels/ChapterInfo.h"
#include "engine/core/IContextManager.h"

namespace rt {
class Sprite;
}
namespace ProjectVantor::View {
class CardDraggable;
}

namespace ProjectVantor::MobileLobby::Testing {

using CobbalEngine::Core::IContextManager;

// The shipped cards, heroes and object configurations by id hash, and the sample campaign's first chapter
// (the booted bundle service has no bundles in tests).
class MatchAssets final : public ResourcesAssetManager {
    RT_OBJECT(MatchAssets, ResourcesAssetManager, "Tests.Scene.MatchAssets")
public:
    std::map<int32_t, Card*> cards;
    std::map<int32_t, Hero*> heroes;
    std::map<int32_t, ObjectConfig*> configs;
    std::vector<ChapterInfo*> chapters;
    Card* GetCardByUniqueIDHash(int32_t h) override { return cards.contains(h) ? cards[h] : nullptr; }
    Hero* GetHeroByUniqueIDHash(int32_t h) override { return heroes.contains(h) ? heroes[h] : nullptr; }
    ObjectConfig* GetObjectConfigByUniqueIDHash(int32_t h) override {
        return configs.contains(h) ? configs[h] : nullptr;
    }
    PlayerConfig* GetPlayerConfigByUniqueIDHash(int32_t h) override {
        return dynamic_cast<PlayerConfig*>(GetObjectConfigByUniqueIDHash(h));
    }
    std::vector<ChapterInfo*> GetChaptersInfo() override { return chapters; }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};

class GameSceneTest : public OfflineLobbyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The game scene lists the production session; here, as in a developer's configuration, the developer
    // session takes its place, pointed at the peer.
    void UseDeveloperSession(int port);
    // A scenario for the player's current deck: its hero's configuration, power and first cards.
    std::string WriteScenario();
    // Frames of 20 ms with a little real time each, for the peer's socket.
    template <class F>
    bool Until(F done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            app_->Step(0.02f);
        }
        return done();
    }
    std::string Context() const { return contexts_->CurrentContext(); }
    void Enter(const std::string& context);
    // Press on the widget, drag to `to` (screen pixels) in steps, release there: one frame per step.
    void DragCard(const View::CardDraggable& card, rt::Vector2 to);

    MatchAssets* assets_ = nullptr;
    IContextManager* contexts_ = nullptr;
    std::map<std::string, ObjectConfig*> configsById_;
    int32_t firstCard_ = 0;
    rt::Sprite* progressionIcon_ = nullptr;
    rt::Sprite* heroCircle_ = nullptr;
};

}  // namespace ProjectVantor::MobileLobby::Testing
