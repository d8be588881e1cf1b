// A whole match played headless from recorded streams, through the real decoder and controller, with the
// HUD, the camera and the hand strip of this client: intro and countdown, the clock start, hand, power and
// mana, both heroes, the game over, the camera's zoom on the hero, the game-over road and the result
// context.
#include "../../match/MatchTestSupport.h"

#include "Reflection.h"
#include "content/levels/GameOptionsManager.h"
#include "content/levels/TestLevels.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "rendering/Camera.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "view/camera/CameraManager.h"
#include "view/hud/UIViewManager.h"
#include "view/hud/ViewHudRegistration.h"

namespace match_test {
namespace {

using test_levels::TestChapter;
using test_levels::TextLevelInfo;

using ProjectVantor::View::CameraManager;
using ProjectVantor::View::ManaBar;
using ProjectVantor::View::UIViewManager;
// The recorded events name the cards and the hero by these numbers, and SetUp files the assets
// under the same ones; a hash used in a stream without an asset would find nothing.
constexpr int32_t kPower = 900, kCardA = 901, kNext = 904, kHero = 800;

// Stands in for the context service and writes down each requested context instead of opening it,
// so the test can check both the name and that nothing was asked for too early.
class ScriptContexts final : public CobbalEngine::Core::NullContextManager {
    RT_OBJECT(ScriptContexts, NullContextManager, "Tests.ScriptContexts")
public:
    std::vector<std::string> requests;
    void RequestContextChange(std::string_view c) override { requests.emplace_back(c); }
    template <class V>
    void Reflect(V& v) {
        NullContextManager::Reflect(v);
    }
};
RT_OBJECT_JSON(ScriptContexts)
class ScriptResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(ScriptResources, NullPlayerResourcesManager, "Tests.ScriptResources")
public:
    rt::Event<> matchResult;
    std::vector<std::string> calls;
    rt::Event<>& onMatchResultEventReceived() override { return matchResult; }
    void SetLevelDone(int32_t id) override { calls.push_back("SetLevelDone " + std::to_string(id)); }
    // Chapter 0 is the one the test passes to InitializeLevel.
    int32_t GetCurrentChapter() override { return 0; }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(ScriptResources)

template <class T>
T* Widget(const char* name) {
    // The RectTransform goes on before the widget, so the widget finds one on its object from the
    // start.
    auto* go = rt::GameObject::Create(name);
    go->AddComponent<rt::RectTransform>();
    return go->AddComponent<T>();
}

// Builds the scene around the controller: recording services, a camera rig, a HUD with its
// widgets, and the assets the streams refer to. The helpers below it turn plain values into
// encoded server frames.
class ScriptedMatchTest : public ControllerTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the controller, the pools and the assets used
        // below belong to it.
        ControllerTest::SetUp();
        ProjectVantor::View::RegisterViewHudTypes();
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        contexts = rt::CreateInstance<ScriptContexts>();
        // Both services are registered under their interfaces before the HUD is switched on, so
        // whatever it looks up is already the recording one.
        services->RegisterService<CobbalEngine::Core::IContextManager>(contexts);
        resources = rt::CreateInstance<ScriptResources>();
        services->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(resources);
        // Only the pools are handed over. The HUD and the camera are left out on purpose, since
        // they have to reach the controller by themselves in the first frame.
        controller->SetViews(MatchViews{.pools = &pools});
        GameOptionsManager::Instance()->PvE = {true, false};
        GameOptionsManager::Instance()->LevelId = 1;

        auto* rig = rt::GameObject::Create("Camera rig");
        auto* lens = rt::GameObject::Create("Main Camera");
        lens->SetTag("MainCamera");
        // The camera hangs under the rig, which keeps the two effects apart: following moves the
        // rig, while the zoom changes the orthographic size of the child.
        lens->GetTransform()->SetParent(rig->GetTransform(), false);
        camera = lens->AddComponent<rt::Camera>();
        camera->SetOrthographicSize(6);
        cameraManager = rig->AddComponent<CameraManager>();

        auto* hudObject = rt::GameObject::Create("HUD");
        // The HUD stays inactive while its fields are filled in. Activating it earlier would let
        // its start-up code run with no mana bar, countdown or splash screen.
        hudObject->SetActive(false);
        hudView = hudObject->AddComponent<UIViewManager>();
        auto* bar = Widget<ManaBar>("Mana bar");
        manaText = Widget<rt::Text>("Mana text");
        bar->_manaText = manaText;
        for (int i = 0; i < 10; ++i) bar->_manaUnits.emplace_back(Widget<rt::Image>("Unit"));
        hudView->_manaBar = bar;
        countdown = Widget<rt::Text>("Countdown");
        hudView->_countdownText = countdown;
        splash = rt::GameObject::Create("Splash");
        hudView->_connectingSplashScreen = splash;
        hudObject->SetActive(true);

        for (auto [hash, cost] : {std::pair{kPower, 4}, {kCardA, 3}, {kNext, 2}}) {
            // The assets hold plain pointers, so the cards vector keeps ownership and has to
            // outlive the match.
            cards.push_back(MakeCard(cost, 1));
            assets->cards[hash] = cards.back().get();
        }
        assets->configs[kHero] = rt::CreateInstance<PlayerConfig>();
        // Two stacked camera zones: A (0..10, 0..13) and B above it (0..10, 13..26).
        auto* info = rt::CreateInstance<TextLevelInfo>();
        info->Set(R"({"m_listZones": [
            {"m_zonePosition": {"x": 0, "y": 0}, "m_zoneSize": {"x": 10, "y": 13}},
            {"m_zoneNumber": 2, "m_zonePosition": {"x": 0, "y": 13}, "m_zoneSize": {"x": 10, "y": 13}}]})");
        auto* chapter = rt::CreateInstance<TestChapter>();
        chapter->Add(info);
        assets->chapters = {chapter};
        Frame();  // the camera rig and the HUD start and become the controller's
    }
    // The stamp is the time relative to the start of the match: -3 is three seconds before it and
    // 0 is the start itself.
    std::vector<uint8_t> GameStart(float stamp) {
        return Server::Frame(Server::Event<Wire::MsgGameStartEventMessage>(SimulationType::Instant,
                                                                           Server::Fields(0, 0, stamp, 180)));
    }
    // The id serves as the player's id and as the event's own, and it is narrowed to one byte, so
    // it must stay below 256.
    std::vector<uint8_t> Hero(uint32_t id, rt::Vector2 at) {
        Wire::ObjectLifetimeEventFields f;
        f.objectType = "Player";
        f.configGUIDHash = kHero;
        f.startPosition = {at.x, at.y};
        f.playerID = static_cast<uint8_t>(id);
        f.cardEventFields.simulationEventFields = Server::Fields(id, 1, 0, -1);
        return Server::Frame(
            Server::Event<Wire::MsgObjectLifetimeEventMessage>(SimulationType::Prediction, f));
    }
    // Mana is always sent for id 2, the local player in this script.
    std::vector<uint8_t> Mana(float mana) {
        Wire::ManaEventFields f;
        f.mana = mana;
        f.simulationEventFields = Server::Fields(2, 1, 0, 0);
        return Server::Frame(Server::Event<Wire::MsgManaEventMessage>(SimulationType::Instant, f));
    }
    // All frames of one call travel in a single batch, so the controller receives them together
    // before the next frame.
    void Instant(const std::vector<std::vector<uint8_t>>& frames) {
        server.Batch(SimulationType::Instant, 0, 1, frames, *session);
    }

    ScriptContexts* contexts = nullptr;
    ScriptResources* resources = nullptr;
    CameraManager* cameraManager = nullptr;
    rt::Camera* camera = nullptr;
    UIViewManager* hudView = nullptr;
    rt::Text *manaText = nullptr, *countdown = nullptr;
    rt::GameObject* splash = nullptr;
    std::vector<std::unique_ptr<Card>> cards;
};

TEST_F(ScriptedMatchTest, FromGameStartToTheResultScreen) {
    // These hold only if the HUD and the rig registered themselves during the last frame of SetUp.
    ASSERT_EQ(controller->Views().hud, hudView);
    ASSERT_EQ(controller->Views().camera, cameraManager);
    bool built = false;
    // The level is built by a coroutine and needs frames to advance. The callback writes to a
    // local variable, which is fine because the test waits for it here, for five frames at most.
    controller->StartCoroutine(controller->InitializeLevel({true, false}, 0, 1, [&] { built = true; }));
    for (int i = 0; i < 5 && !built; ++i) Frame();
    ASSERT_TRUE(built);
    EXPECT_EQ(cameraManager->Placement().Zones().size(), 2u);

    // Intro, then the countdown, one stamp per frame.
    Instant({GameStart(-1000)});
    struct CountdownStep {
        float stamp;
        const char* text;
        bool visible;
    };
    for (const CountdownStep& s : {CountdownStep{-3, "3", true}, {-2, "2", true}, {-1, "1", true}}) {
        Instant({GameStart(s.stamp)});
        // The decoded stamp reaches the countdown text only when a frame runs, so each step is
        // sent, stepped and then read.
        Frame();
        EXPECT_EQ(countdown->GetText(), s.text);
        EXPECT_EQ(countdown->GetGameObject()->IsActiveSelf(), s.visible);
    }
    Instant({GameStart(0)});
    Frame();
    EXPECT_FALSE(countdown->GetGameObject()->IsActiveSelf());

    // Power, hand and mana; both heroes.
    Wire::PlayerPowerEventFields power;
    power.powerGUIDHash = kPower;
    power.simulationEventFields = Server::Fields(2, 1, 0, 0);
    Wire::PlayerHandEventFields hand;
    hand.handSize = 1;
    hand.cardGUIDHashes = {kCardA};
    hand.nextCardGUIDHash = kNext;
    hand.simulationEventFields = Server::Fields(2, 1, 0, 0);
    Instant({Server::Frame(Server::Event<Wire::MsgPlayerPowerEventMessage>(SimulationType::Instant, power)),
             Server::Frame(Server::Event<Wire::MsgPlayerHandEventMessage>(SimulationType::Instant, hand)),
             Mana(3)});
    // The heroes travel as predictions, unlike the hand, the power and the mana, which are instant
    // events.
    server.Batch(SimulationType::Prediction, 0, 1, {Hero(2, {5, 5}), Hero(3, {8, 5})}, *session);
    Frame();
    Frame();
    ASSERT_NE(controller->LocalPlayerController(), nullptr);
    EXPECT_EQ(manaText->GetText(), "3");
    // The camera frames the hero's zone A at once: its centre less the strip offset (B lies above).
    const rt::Vector3 rig = cameraManager->GetTransform()->GetPosition();
    EXPECT_NEAR(rig.x, 5, 1e-4f);
    EXPECT_NEAR(rig.y, 6.5f - 0.85f, 1e-4f);
    EXPECT_FLOAT_EQ(rig.z, CameraManager::DEPTH_OFFSET);
    // The text drops the fraction, as in the mana rule: 7.5 reads 7.
    Instant({Mana(7.5f)});
    Frame();
    EXPECT_EQ(manaText->GetText(), "7");

    // The local hero wins.
    Wire::GameOverEventFields over;
    // Id 2 is the local player, which is why the game over counts as won and the level is marked
    // as done further on.
    over.winnerId = 2;
    over.simulationEventFields = Server::Fields(0, 0, 0, 0);
    server.Batch(
        SimulationType::Prediction, 0, 1,
        {Hero(2, {5, 5}), Hero(3, {8, 5}),
         Server::Frame(Server::Event<Wire::MsgGameOverEventMessage>(SimulationType::Prediction, over))},
        *session);
    Frame();
    ASSERT_TRUE(controller->GameOver());
    EXPECT_TRUE(cameraManager->GameOverFollowMode());
    // The frame limit turns an animation that never ends into a failed check instead of an endless
    // loop.
    int frames = 0;
    while (!cameraManager->TriggeredEndAnimation() && frames < 600) Frame(), ++frames;
    ASSERT_TRUE(cameraManager->TriggeredEndAnimation());
    // The end animation is triggered before the zoom is complete: 6 - 0.9 * (6 - 4) = 4.2, with a
    // small margin for rounding.
    EXPECT_LE(camera->GetOrthographicSize(), 4.2f + 1e-3f);  // 90 % of the way from 6 to 4
    // The cast relies on the match tests creating their heroes as FakeView, which notes its calls
    // by name.
    const auto* hero = static_cast<FakeView*>(controller->LocalPlayerController());
    // The end routine runs, the hero celebrates, and 5 s later the HUD takes the game over.
    for (int i = 0; i < 300 && !hudView->WaitingForMatchResult(); ++i) Frame();
    EXPECT_NE(std::find(hero->calls.begin(), hero->calls.end(), "Win"), hero->calls.end());
    ASSERT_TRUE(hudView->WaitingForMatchResult());
    EXPECT_TRUE(splash->IsActiveSelf());
    EXPECT_EQ(GameOptionsManager::Instance()->GameOverResult, GameOverType::Won);
    // The whole list is compared, so marking the level twice would fail too. The 1 is the LevelId
    // chosen in SetUp.
    EXPECT_EQ(resources->calls, std::vector<std::string>{"SetLevelDone 1"});
    // Nothing may be requested yet: the HUD shows the splash screen and waits until the result has
    // arrived.
    EXPECT_TRUE(contexts->requests.empty());

    // The lobby's result arrives: the PvE result context opens a second later.
    resources->matchResult.Invoke();
    for (int i = 0; i < 60; ++i) Frame();
    // Exactly one request is expected, even though the HUD goes on running for the rest of the 60
    // frames.
    EXPECT_EQ(contexts->requests, std::vector<std::string>{"Contexts/PveResult"});
    // The level choice is cleared on the way out, from 1 to -1.
    EXPECT_EQ(GameOptionsManager::Instance()->LevelId, -1);
}

}  // namespace
}  // namespace match_test
