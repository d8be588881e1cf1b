// The game scene's fixture, compiled once for the program.
#include "GameSceneFixture.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "../../session/PeerProcessTestSupport.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "Resources.h"
#include "SceneManager.h"
#include "content/levels/TestLevels.h"
#include "engine/core/NullTutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesProvider.h"
#include "input/Input.h"
#include "rendering/Sprite.h"
#include "session/services/GameLiftNetworkingManager.h"
#include "session/services/LocalHostNetworkingManager.h"
#include "view/input/CardDraggable.h"

namespace ProjectVantor::MobileLobby::Testing {

using CobbalEngine::Core::INetworkingManager;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::Session::LocalHostNetworkingManager;
using ProjectVantor::View::CardDraggable;

// Prepares the shipped game scene for tests and drives it. SetUp boots scene 0, indexes the
// shipped assets by id hash in MatchAssets, builds a one-stage chapter and registers these as
// services over the booted ones. A test then writes a scenario for the scripted server, calls
// UseDeveloperSession with that server's port before the game scene creates its session, and moves
// on with Enter and DragCard, which advance the application frame by frame.
RT_OBJECT_JSON(MatchAssets)

namespace {

using test_levels::TestChapter;
using test_levels::TextLevelInfo;

// Reports all tutorial types as completed, so that no tutorial gets in the way of a match.
class TutorialsDone final : public CobbalEngine::Core::NullTutorialManager {
    RT_OBJECT(TutorialsDone, NullTutorialManager, "Tests.Scene.TutorialsDone")
public:
    bool HasCompletedTutorialOfType(TutorialType) override { return true; }
    template <class V>
    void Reflect(V& v) {
        NullTutorialManager::Reflect(v);
    }
};
RT_OBJECT_JSON(TutorialsDone)

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loads the files directly inside a resource folder, named without their extension. Files that do
// not load as T are skipped, a repeated unique id keeps the asset found last, and a missing folder
// throws.
template <class T>
std::map<std::string, T*> LoadFolder(const std::string& folder) {
    std::map<std::string, T*> byId;
    for (const auto& entry : std::filesystem::directory_iterator(rt::Paths::ResourcesRoot() + "/" + folder))
        if (auto* asset = rt::Resources::Load<T>(folder + "/" + entry.path().stem().string()))
            byId[asset->GetUniqueID()] = asset;
    return byId;
}

}  // namespace

void GameSceneTest::SetUp() {
    OfflineLobbyTest::SetUp();
    rt::Input::Reset();
    FakeMobileLobby::SetInstance(nullptr);
    // A failure here ends SetUp and skips the test's body, but TearDown still runs.
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    Frames(3);
    configsById_ = LoadFolder<ObjectConfig>("ObjectConfigs");
    assets_ = rt::CreateInstance<MatchAssets>();
    for (const auto& [id, card] : cardsById_) assets_->cards[card->GetUniqueIdHashCode()] = card;
    for (const auto& [id, config] : configsById_)
        assets_->configs[config->GetUniqueIdHashCode()] = config;
    // The heroes were read before the configurations could be named by unique id: join them by hash.
    for (const auto& [id, hero] : LoadFolder<CardModel::Hero>("Heroes")) {
        assets_->heroes[hero->GetUniqueIdHashCode()] = hero;
        // Needs the configurations indexed above. For an unknown hash the lookup adds a null entry
        // and the hero stays without a configuration.
        if (!hero->GetPlayerConfig())
            hero->SetPlayerConfig(dynamic_cast<PlayerConfig*>(
                assets_->configs[hero->PlayerConfigIdHashForClientUsingBundles()]));
    }
    // No circle picture of a hero ships yet: the heroes' configurations get one here.
    heroCircle_ = rt::Resources::Load<rt::Sprite>("Art/Heroes/Max_Half");
    ASSERT_NE(heroCircle_, nullptr);
    for (const auto& [id, config] : configsById_) {
        auto* hero = dynamic_cast<PlayerConfig*>(config);
        if (!hero) continue;
        rt::JsonReadContext read;
        read.resolveAsset = [](std::string_view path, const rt::TypeInfo& type) {
            return rt::Resources::Load(path, type);
        };
        hero->ReadJson(rt::Json{{"m_circleSprite", "Art/Heroes/Max_Half"}}, read);
        // References are resolved after the read, and the errors are checked last so that they
        // cover both steps.
        read.ResolveReferences();
        ASSERT_TRUE(read.errors.empty()) << read.errors.front();
    }
    auto* stage = rt::CreateInstance<TextLevelInfo>();
    progressionIcon_ = rt::Resources::Load<rt::Sprite>("Art/Icons/Star");
    ASSERT_NE(progressionIcon_, nullptr);
    // Stage 1 of the chapter at index 0: the scenario's levelId and chapterId name the same pair.
    stage->SetId(1);
    stage->Set(ReadFile(SessionTest::SourceDir() + "/assets/samples/content/chapter1/stage_01_layout.json"));
    stage->SetProgressionBarIcon(progressionIcon_);
    auto* chapter = rt::CreateInstance<TestChapter>();
    chapter->Add(stage);
    assets_->chapters = {chapter};
    // Registered after the boot frames, so that these replace the services the scene brought up.
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(assets_);
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::ITutorialManager>(
        rt::CreateInstance<TutorialsDone>());
    contexts_ = ServicesManager::Get<IContextManager>();
}

void GameSceneTest::TearDown() {
    rt::Input::Reset();
    OfflineLobbyTest::TearDown();
}

void GameSceneTest::UseDeveloperSession(int port) {
    // Registered under the production session's type, so a request to create that one makes the
    // developer session instead. It runs after this function has returned, hence the port captured
    // by value.
    CobbalEngine::Core::ServicesProvider::RegisterCreateMethod<Session::GameLiftNetworkingManager>(
        [port] {
            auto* session = rt::CreateInstance<LocalHostNetworkingManager>();
            session->_port = port;
            ServicesManager::Instance()->RegisterService<INetworkingManager>(session);
        });
}

std::string GameSceneTest::WriteScenario() {
    const Persistence::Player& player = FakeMobileLobby::Instance().GetPlayer();
    const Persistence::Deck& deck = player.m_decks.at(player.m_currentDeckIndex);
    CardModel::Hero* hero = assets_->GetHeroByUniqueIDHash(deck.m_heroIdHashCode);
    EXPECT_NE(hero, nullptr);
    // An empty path tells the caller that no scenario was written; ASSERT cannot be used in a
    // function that returns a value.
    if (!hero || !hero->GetPlayerConfig() || !hero->PowerCard()) return {};
    rt::Json s;
    s["accept"] = {{"chapterId", 0}, {"levelId", 1}, {"isPvP", false}, {"isPvAi", false}};
    s["localPlayerId"] = 2;
    const int32_t config = hero->GetPlayerConfig()->GetUniqueIdHashCode();
    // Both players use the deck hero's configuration. Object 2 is the local player, whom gameOver
    // below names as the winner.
    s["objects"] = rt::Json::array({{{"index", 2},
                                     {"configGUIDHash", config},
                                     {"playerId", 2},
                                     {"x", 4.0},
                                     {"y", 0.0},
                                     {"objectType", "Player"}},
                                    {{"index", 3},
                                     {"configGUIDHash", config},
                                     {"playerId", 3},
                                     {"x", 36.0},
                                     {"y", 0.0},
                                     {"objectType", "Player"}}});
    // The deck must hold at least five cards: the first four make the hand and the fifth is the
    // next card.
    std::vector<int32_t> hand(deck.m_cardIdHashCodes.begin(), deck.m_cardIdHashCodes.begin() + 4);
    s["hand"] = hand;
    s["nextCard"] = deck.m_cardIdHashCodes.at(4);
    s["powerGUIDHash"] = hero->PowerCard()->GetUniqueIdHashCode();
    s["mana"] = 10.0;
    s["cardCost"] = 1.0;
    s["predictionIntervalMs"] = 20;
    // 150 predictions at 20 ms span 3 seconds of match.
    s["predictions"] = 150;
    s["gameOver"] = {{"winnerId", 2}, {"lossReason", 0}};
    const std::string path = (dir_ / "match.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path reaches the server.
    std::ofstream(path) << s.dump();
    firstCard_ = hand.front();
    return path;
}

void GameSceneTest::Enter(const std::string& context) {
    contexts_->RequestContextChange(context);
    // The name alone is not enough, as the transition may still be running. 300 frames of 0.02 s
    // allow 6 seconds of game time.
    ASSERT_TRUE(Until([&] { return Context() == context && !contexts_->InContextTransition(); }, 300))
        << "context: " << Context();
}

void GameSceneTest::DragCard(const CardDraggable& card, rt::Vector2 to) {
    std::array<rt::Vector3, 4> corners{};
    card.GetGameObject()->GetComponent<rt::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, so their mean is the card's centre.
    const rt::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    rt::Input::InjectMousePosition(at);
    rt::Input::InjectMouseButton(0, true);
    app_->Step(0.02f);
    // Moves by sixths; the last, 6 / 6, lands exactly on the target, and the release follows in a
    // frame of its own.
    for (int i = 1; i <= 6; ++i) {
        rt::Input::InjectMousePosition(at + (to - at) * (static_cast<float>(i) / 6));
        app_->Step(0.02f);
    }
    rt::Input::InjectMouseButton(0, false);
    app_->Step(0.02f);
}

}  // namespace ProjectVantor::MobileLobby::Testing
