// Test support for the match controller: recording fakes of the views, the session and the asset manager,
// and a stand-in game server that turns batches into wire frames and back through the real decoder.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Object.h"
#include "Reflection.h"
#include "Time.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "content/assets/ResourcesAssetManager.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/NullNetworkingManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/NullGameplayEventManager.h"
#include "gamedata/ContentDataRegistration.h"
#include "gamedata/ObjectConfigKinds.h"
#include "match/MatchRegistration.h"
#include "match/controller/GameController.h"
#include "net/NetRegistration.h"
#include "net/core/KyBinaryReader.h"
#include "net/core/KyBinaryWriter.h"
#include "net/messaging/ClientGameServer.h"
#include "net/simulation/SimulationEventFactory.h"

namespace match_test {

using namespace ProjectVantor::Match;
namespace Wire = Kyr::Mobile::Messaging::ClientGameServer;
using Wire::SimulationType;

// One object view: every component the controller drives, recording what it was told.
class FakeView final : public IObjectView,
                       public IObjectCenter,
                       public IHealthView,
                       public IAnimationController {
public:
    explicit FakeView(ProjectVantor::Messages::ObjectType kind, int id) : kind(kind), id(id) {}
    ProjectVantor::Messages::ObjectType kind;
    int id;
    // Shared by the view, the centre and the animation controller: SetPosition, SetCenter,
    // SetObjectPosition, Init and InitPlayer all write position, so a test reads the last write,
    // whichever interface it came through.
    rt::Vector2 position, scale{1, 1};
    float health = 1, armor = 0;
    // animatedExit and grounded are answers the test sets and the code under test reads. returned
    // and spawned work the other way round: the calls made on the view set them.
    bool returned = false, animatedExit = false, spawned = false, grounded = true;
    const ObjectConfig* config = nullptr;
    uint8_t playerId = 0;
    bool isLocal = false;
    // Holds the logged calls in order. Plain setters such as SetPosition and SetScale change a
    // field and leave no entry here.
    std::vector<std::string> calls;

    // The id is the view's place in FakePools::made, so the name tells which view a logged call
    // meant, as in "TeslaLineToView3".
    std::string Name() const override { return "View" + std::to_string(id); }
    rt::Vector2 Position() const override { return position; }
    void SetPosition(rt::Vector2 p) override { position = p; }
    // Only notes the return. The object stays alive because FakePools::made shares its ownership,
    // so a test can still inspect a view after it was given back.
    void ReturnToPool() override { returned = true, calls.push_back("ReturnToPool"); }
    // The view is its own centre, animation controller and health view, so these three getters
    // cannot return null and their results live as long as the view.
    IObjectCenter* Center() override { return this; }
    IAnimationController* Animation() override { return this; }
    IHealthView* Health() override { return this; }
    const ObjectConfig* Config() const override { return config; }
    void PostSound(ObjectSound s, const Card*) override { calls.push_back("Sound" + std::to_string(int(s))); }
    // Keeps the address of the config and not a copy, so the config must outlive each use of the
    // config field. The colour, the further positions and the remaining numbers are dropped.
    void Init(const ObjectConfig& c, rt::Color, uint32_t, uint8_t owner, rt::Vector2 start,
              const rt::Vector2*, uint8_t) override {
        config = &c, playerId = owner, position = start;
        calls.push_back("Init");
    }
    bool IsProjectile() const override { return kind == ProjectVantor::Messages::ObjectType::Projectile; }
    bool IsGeneric() const override { return kind == ProjectVantor::Messages::ObjectType::ObjectGeneric; }
    bool IsPlayer() const override { return kind == ProjectVantor::Messages::ObjectType::Player; }
    // The answer is the test's choice through animatedExit, and the call is logged before it is
    // given, so the log shows the request under either answer.
    bool Destroyed() override {
        calls.push_back("Destroyed");
        return animatedExit;
    }
    bool HasSpawned() const override { return spawned; }
    void OnSpawned() override { spawned = true; }
    // The cast is valid only when the other view is also a FakeView, which holds for the views
    // FakePools hands out.
    void InitTeslaLine(IObjectView& other) override {
        calls.push_back("TeslaLineTo" + static_cast<FakeView&>(other).Name());
    }
    // std::to_string writes a float with six decimals, so a fill of 0.5 is logged as
    // "Fill0.500000". Timescale entries have the same form.
    void SetFillValue(float v, rt::Color) override { calls.push_back("Fill" + std::to_string(v)); }
    void ProjectileOnDeath() override { calls.push_back("OnDeath"); }
    using IAnimationController::InitPlayer;  // the animation's own, beside the view's
    void InitPlayer(const PlayerConfig* c, rt::Color, uint8_t id_, rt::Vector2 start, bool local,
                    uint8_t) override {
        config = c, playerId = id_, position = start, isLocal = local;
        calls.push_back("InitPlayer");
    }
    bool IsGrounded() const override { return grounded; }
    // IObjectCenter: the centre is the position raised by half a unit.
    rt::Vector2 Center() const override { return position + rt::Vector2{0, 0.5f}; }
    // Inverse of Center(): a centre of (2, 1.5) stores position (2, 1), and Center() then gives
    // (2, 1.5) again.
    void SetCenter(rt::Vector2 c) override { position = c - rt::Vector2{0, 0.5f}; }
    rt::Vector2 GetScale() const override { return scale; }
    void SetScale(rt::Vector2 s) override { scale = s; }
    // IHealthView
    float HealthRatio() const override { return health; }
    float ArmorRatio() const override { return armor; }
    void SetHealthRatio(float r, bool, const ProjectVantor::Messages::HealthEvent*) override { health = r; }
    // The ratio is stored on each call, but only an absorbed change is logged, so a test can tell
    // absorbed damage from a plain armour update.
    void SetArmorRatio(float r, bool absorbed, const ProjectVantor::Messages::HealthEvent*) override {
        armor = r;
        if (absorbed) calls.push_back("ArmorAbsorbed");
    }
    // IAnimationController
    void SetObjectPosition(rt::Vector2 p, bool reset) override {
        // Position changes with or without a reset; the log entry below is the only trace that
        // tells a jump from an ordinary move.
        position = p;
        if (reset) calls.push_back("Snap");
    }
    void SetTimescale(float s) override { calls.push_back("Timescale" + std::to_string(s)); }
    void Win() override { calls.push_back("Win"); }
    void Lose() override { calls.push_back("Lose"); }
};

// Makes a new view for each request and does not reuse returned ones, so made lists the views in
// the order they were asked for, and made[i] has id i.
class FakePools final : public IMatchViewPools {
public:
    std::vector<std::shared_ptr<FakeView>> made;
    std::shared_ptr<IObjectView> GetFromPool(ProjectVantor::Messages::ObjectType kind) override {
        // The size is read before the new view is added, so the first view gets id 0. The second
        // owner kept here is what lets a test look at a view the match has released.
        made.push_back(std::make_shared<FakeView>(kind, static_cast<int>(made.size())));
        return made.back();
    }
};

// Every HUD call as text, with the frame it came in.
class RecordingHud final : public IMatchHud {
public:
    std::vector<std::string> calls;
    // Puts the current frame count and a colon in front of the text: in frame 12 a mana of 5
    // becomes "12:SetMana 5". Has() relies on that first colon to cut the frame off again.
    void Note(std::string s) {
        calls.push_back(std::to_string(rt::Time::GetFrameCount()) + ":" + std::move(s));
    }
    // Compares the whole text after the frame number, not just its ending: for "12:SetMana 5" only
    // "SetMana 5" matches, while "SetMana" or "5" does not. The frame itself plays no part.
    bool Has(const std::string& suffix) const {
        for (const auto& c : calls)
            if (c.size() >= suffix.size() && c.compare(c.find(':') + 1, std::string::npos, suffix) == 0)
                return true;
        return false;
    }
    // The cast drops the fraction, so a mana of 4.9 is noted as "SetMana 4". Values that differ
    // only after the point look the same in the log.
    void SetMana(float v, bool) override { Note("SetMana " + std::to_string(int(v))); }
    void SetManaSpent(float v) override { Note("SetManaSpent " + std::to_string(int(v))); }
    void SetCountdownText(int32_t n, bool) override { Note("Countdown " + std::to_string(n)); }
    // A null card is a legal argument here and is noted as "none", which lets a test check that a
    // slot was emptied.
    void SetCard(int32_t i, const Card* c) override {
        Note("SetCard " + std::to_string(i) + (c ? " card" : " none"));
    }
    void SetPowerCard(const Card* c) override { Note(std::string("SetPowerCard ") + (c ? "card" : "none")); }
    void UpdateGameTimer(int32_t s) override { Note("Timer " + std::to_string(s)); }
    void UpdateGoalCounter() override { Note("GoalCounter"); }
    void ShowGameOverWinOrLoseBanner(GameOverType t, uint8_t w) override {
        Note("Banner " + std::to_string(int(t)) + " " + std::to_string(w));
    }
    void SetGameOver(GameOverType t, uint8_t) override { Note("SetGameOver " + std::to_string(int(t))); }
    void OnCardPlayed(int32_t i) override { Note("OnCardPlayed " + std::to_string(i)); }
    void OnPowerPlayed() override { Note("OnPowerPlayed"); }
};

// Stands in for the network: each command below becomes one line in sent, in call order, and
// nothing leaves the process. Incoming traffic is fed through the inherited events by
// Server::Batch.
class RecordingSession final : public CobbalEngine::Core::NullNetworkingManager {
    RT_OBJECT_INLINE_JSON(RecordingSession, NullNetworkingManager, "Tests.RecordingSession")
public:
    std::vector<std::string> sent;
    // An entry reads like "PlayCard 1 (7.0, 1.0)". The index is written as it came, so a free move
    // shows up as -1.
    void PlayCard(int32_t index, rt::Vector2 p) override {
        sent.push_back("PlayCard " + std::to_string(index) + " " + FormatPosition(p));
    }
    void PlayPower(rt::Vector2 p) override { sent.push_back("PlayPower " + FormatPosition(p)); }
    void EndPreGameTutorial() override { sent.push_back("EndPreGameTutorial"); }
    void SetAIDisabled(bool d) override { sent.push_back(std::string("SetAIDisabled ") + (d ? "1" : "0")); }
    void Disconnect() override { sent.push_back("Disconnect"); }
    // Passes the visitor on to the base class only; the recorded list is test data and is not part
    // of the reflected fields.
    template <class V>
    void Reflect(V& v) {
        NullNetworkingManager::Reflect(v);
    }
};

// Gameplay events as "<number>:<int data>", blocking ones completed at once.
class RecordingEvents final : public CobbalEngine::Core::NullGameplayEventManager {
    RT_OBJECT_INLINE_JSON(RecordingEvents, NullGameplayEventManager, "Tests.RecordingEvents")
public:
    std::vector<std::string> fired;
    // Grows together with fired, one entry per event, so the same index in both lists means the
    // same event.
    std::vector<std::pair<CobbalEngine::Core::GameplayEvent, std::string>> texts;  // each event's text
    void FireEvent(CobbalEngine::Core::GameplayEvent e,
                   const CobbalEngine::Core::GameplayEventData& d) override {
        fired.push_back(std::to_string(int(e)) + ":" + std::to_string(d.m_intData));
        texts.emplace_back(e, d.m_stringData);
    }
    void FireBlockingEvent(CobbalEngine::Core::GameplayEvent e,
                           const CobbalEngine::Core::GameplayEventData& d,
                           std::function<void()> done) override {
        // Goes through FireEvent so that blocking events land in the same lists, in order with the
        // others.
        FireEvent(e, d);
        // Runs before this call returns, so whatever waits for the event continues inside the
        // caller's own stack and no frame has to pass. An empty callback is skipped, as calling it
        // would throw.
        if (done) done();
    }
    // Looks for the event number at the very start of an entry. The colon belongs to the searched
    // text, so event 1 does not match an entry such as "12:0".
    bool Has(CobbalEngine::Core::GameplayEvent e) const {
        for (const auto& f : fired)
            if (f.rfind(std::to_string(int(e)) + ":", 0) == 0) return true;
        return false;
    }
    template <class V>
    void Reflect(V& v) {
        NullGameplayEventManager::Reflect(v);
    }
};

// Answers lookups from maps the test fills. The maps hold plain pointers and own nothing, so the
// test has to keep the cards, configs and other data alive while they can be looked up.
class FakeAssets final : public ResourcesAssetManager {
    RT_OBJECT_INLINE_JSON(FakeAssets, ResourcesAssetManager, "Tests.FakeAssets")
public:
    std::map<int32_t, Card*> cards;
    std::map<int32_t, ObjectConfig*> configs;
    std::vector<ChapterInfo*> chapters;
    std::map<int32_t, LevelInfo*> arenas;
    Card* freeMove = nullptr;
    Card* cannonFire = nullptr;
    // An unknown hash gives null. Checking with contains first keeps the lookup from adding an
    // empty entry, which operator[] would do.
    Card* GetCardByUniqueIDHash(int32_t h) override { return cards.contains(h) ? cards[h] : nullptr; }
    ObjectConfig* GetObjectConfigByUniqueIDHash(int32_t h) override {
        return configs.contains(h) ? configs[h] : nullptr;
    }
    std::vector<ChapterInfo*> GetChaptersInfo() override { return chapters; }
    LevelInfo* GetPVPLevelInfo(int32_t id) override { return arenas.contains(id) ? arenas[id] : nullptr; }
    Card* GetFreeMovementCard() override { return freeMove; }
    Card* GetCannonFireCard() override { return cannonFire; }
    std::map<int32_t, Hero*> heroes;
    // Unlike cards, configs and arenas, an unknown hero hash is not answered with null here but
    // handed to the real asset manager.
    Hero* GetHeroByUniqueIDHash(int32_t h) override {
        return heroes.contains(h) ? heroes[h] : ResourcesAssetManager::GetHeroByUniqueIDHash(h);
    }
    // Card looks by card type; types without one fall back to the shipped lookups.
    std::map<int32_t, CardVisualElement> looks;
    CardVisualElement* GetCardVisualElement(ProjectVantor::CardModel::CardType type) override {
        // The result points into the map. A std::map does not move its elements, so the pointer
        // stays good when other looks are added, until this entry is erased.
        auto it = looks.find(static_cast<int32_t>(type));
        return it != looks.end() ? &it->second : ResourcesAssetManager::GetCardVisualElement(type);
    }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};

// Builds event messages, frames them as the server does and decodes them back as the session would.
class Server {
public:
    // Builds a message without knowing the name of its record member: the message shows its fields
    // one by one to the visitor, which fills those whose type is the message's EventRecordType.
    template <class M>
    static M Event(SimulationType type, const typename M::EventRecordType& record) {
        M m;
        m.simulationType = type;
        // Fields of other types pass through untouched, as the if constexpr drops the assignment
        // for them at compile time; without it the assignment would not compile for unrelated
        // types.
        auto v = [&](const char*, auto& field, auto&&...) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, typename M::EventRecordType>)
                field = record;
        };
        m.Fields(v);
        return m;
    }
    static Wire::SimulationEventFields Fields(uint32_t index, uint32_t generation, float start, float end,
                                              float simulatedAt = 0) {
        Wire::SimulationEventFields f;
        // Packs index and generation into one number, the index in the low 12 bits: index 5 of
        // generation 2 gives 5 + 8192 = 8197. The index must stay below 4096, since index 4096 of
        // generation 0 equals index 0 of generation 1.
        f.target = index + (generation << 12);
        f.startTimestamp = start, f.endTimestamp = end, f.serverSimulatedAt = simulatedAt;
        return f;
    }
    static std::vector<uint8_t> Frame(const Kyr::Mobile::Core::KyMessage& message) {
        Kyr::Mobile::Core::KyBinaryWriter writer;
        message.Serialize(writer);
        // Copies the bytes out, because the writer and its buffer end with this function.
        return {writer.Data().begin(), writer.Data().end()};
    }

    // One batch: its header, its events and its end, each through bytes and the real decoder. The header
    // goes to the protocol's handlers; the events to the session's listeners at the end of the batch.
    void Batch(SimulationType type, float serverTime, float timeScale,
               const std::vector<std::vector<uint8_t>>& eventFrames, RecordingSession& session) {
        Wire::MsgSimulationEventBatchBegin begin;
        begin.simulationType = type, begin.currentServerSimulationTime = serverTime;
        begin.currentServerSimulationTimeScale = timeScale;
        // The header is handled at once, before any event is decoded or delivered, so what its
        // handlers take from it is already in place when the listeners receive the events.
        Decode(Frame(begin))->CallHandler();
        EventList events;
        for (const auto& frame : eventFrames) {
            auto message = Decode(frame);
            // A fatal assertion needs a function that returns void and leaves only Batch: the
            // listeners then get no events, and the calling test carries on with the failure
            // recorded.
            ASSERT_NE(message, nullptr);
            events.push_back(ProjectVantor::Messages::SimulationEventFactory::Create(*message));
            ASSERT_NE(events.back(), nullptr);
        }
        // Instant batches go to the message listeners and every other type to the prediction
        // listeners. The list is delivered whole and also when it is empty.
        if (type == SimulationType::Instant)
            session.onMessageReceived().Invoke(events);
        else
            session.onPredictionReceived().Invoke(events);
    }
    static std::unique_ptr<Kyr::Mobile::Core::KyMessage> Decode(const std::vector<uint8_t>& frame) {
        // Skips the four bytes that stand in front of the message body in a frame, so the input
        // must hold at least four bytes. The span only refers to the frame, which must live until
        // decoding is done.
        std::span<const uint8_t> body = std::span<const uint8_t>(frame).subspan(4);
        Kyr::Mobile::Core::KyBinaryReader reader(body);
        auto decoded = Wire::ClientGameServerMessageHandler::HandleBuffer(reader);
        // A non-fatal check, since the fatal kind cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(decoded.result.Ok());
        return std::move(decoded.message);
    }
};

// Writes a card as JSON with an info node and one interaction node and reads it with the real card
// reader. Cost 3 gives the name "Card3" and the id "C3", so two cards of equal cost share both.
// The interaction must be the kind name of a node.
inline std::unique_ptr<Card> MakeCard(int cost, int cardType,
                                      const char* interaction = "PlayAnywhereInteractionNode") {
    const std::string json =
        std::string(R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": "C", "nodes": [
        {"kind": "CardInfoNode", "name": "Card info", "m_name": "Card)") +
        std::to_string(cost) + R"(", "m_cardType": )" + std::to_string(cardType) + R"(, "m_cost": )" +
        std::to_string(cost) + R"(},
        {"kind": ")" +
        interaction + R"(", "name": "Interaction"}]})";
    return ProjectVantor::CardModel::CardModelAssets::ReadCard(json, "C" + std::to_string(cost));
}

// A running application with a game-scene controller, the fakes registered as services.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application comes first and the type registrations follow, ahead of the first
        // CreateInstance of a fake and the controller's creation.
        app = std::make_unique<rt::Application>();
        CobbalEngine::Core::RegisterEngineCoreTypes();
        Kyr::Mobile::RegisterNetTypes();
        ProjectVantor::CardModel::RegisterCardModelTypes();
        RegisterMatchTypes();
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        session = rt::CreateInstance<RecordingSession>();
        services->RegisterService<CobbalEngine::Core::INetworkingManager>(session);
        events = rt::CreateInstance<RecordingEvents>();
        services->RegisterService<CobbalEngine::Core::IGameplayEventManager>(events);
        assets = rt::CreateInstance<FakeAssets>();
        services->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
        auto* go = rt::GameObject::Create("Game controller");
        controller = go->AddComponent<GameController>();
        // Services and views are both in place before Initialize runs. pools and hud are members
        // of the fixture, so their addresses stay valid beyond TearDown.
        controller->SetViews(MatchViews{.pools = &pools, .hud = &hud});
        controller->Initialize();
    }
    void TearDown() override {
        // The application goes before the remaining objects are destroyed. The raw pointers to the
        // controller and the fakes must not be used after this.
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // One step of the application, 0.02 seconds unless the test gives another length.
    void Frame(float dt = 0.02f) { app->Step(dt); }
    // The cast holds because the controller gets its views from FakePools.
    FakeView* View(uint32_t index) { return static_cast<FakeView*>(controller->Objects().ViewAt(index)); }

    std::unique_ptr<rt::Application> app;
    GameController* controller = nullptr;
    RecordingSession* session = nullptr;
    FakeAssets* assets = nullptr;
    RecordingEvents* events = nullptr;
    FakePools pools;
    RecordingHud hud;
    Server server;
};

}  // namespace match_test
