// Objective edge markers: the camera box, the placement on its border and the merge of crowded markers of
// one kind, first on plain markers, then through the controller fed by a recorded stream.
#include "../MatchTestSupport.h"

#include <cmath>
#include <map>

#include "Reflection.h"
#include "content/levels/TestLevels.h"
#include "rendering/Camera.h"

namespace match_test {
namespace {

class FakeMarker final : public ILocationMarker {
public:
    int32_t kind = 0, count = 0;
    bool active = false, returned = false, exists = true;
    rt::Vector2 position;
    float rotation = 0;
    std::map<const ObjectConfig*, int32_t>* kinds = nullptr;

    void SetSprite(const ObjectConfig& c) override { kind = kinds ? (*kinds)[&c] : 0; }
    int32_t SpriteId() const override { return kind; }
    void SetActive(bool a) override { active = a; }
    bool IsActive() const override { return active; }
    bool Exists() const override { return exists; }
    rt::Vector2 Position() const override { return position; }
    void SetPosition(rt::Vector2 p) override { position = p; }
    void SetRotation(float r) override { rotation = r; }
    void SetMarkerCount(int32_t n) override { count = n; }
    void ReturnToPool() override { returned = true, active = false; }
};

FakeMarker At(float x, float y) {
    FakeMarker m;
    m.active = true, m.position = {x, y};
    return m;
}

// The box of a camera at the origin with half extents (10, 5) and no bars: x -9.5 .. 9.5, y -5 .. 5.
const CameraBox kBox = CameraBox::FromCamera({0, 0}, {10, 5}, 0, 0);

TEST(ObjectiveMarkerRules, CameraBoxLeavesMarginsAndBars) {
    const CameraBox box = CameraBox::FromCamera({2, 1}, {10, 5}, 1.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.topRight.x, 11.5f);
    EXPECT_FLOAT_EQ(box.topRight.y, 4.5f);
    EXPECT_FLOAT_EQ(box.bottomLeft.x, -7.5f);
    EXPECT_FLOAT_EQ(box.bottomLeft.y, -3.5f);
    EXPECT_FLOAT_EQ(box.center.x, 2);
    EXPECT_FLOAT_EQ(box.center.y, 0.5f);
    EXPECT_FLOAT_EQ(box.halfExtents.x, 9.5f);
    EXPECT_FLOAT_EQ(box.halfExtents.y, 4);
}

TEST(ObjectiveMarkerRules, PlacementOnTheBorderPointsAwayFromTheCentre) {
    struct Case {
        rt::Vector2 target, at;
        float angle;
    } cases[] = {
        {{19, 0}, {9.5f, 0}, -90},
        {{-19, 0}, {-9.5f, 0}, 90},
        {{0, 10}, {0, 5}, 0},
        {{0, -10}, {0, -5}, 180},
        {{-19, 2}, {-9.5f, 1}, 90 - std::atan2(1.0f, 9.5f) * 180 / 3.14159265f},
    };
    for (const Case& c : cases) {
        FakeMarker m;
        PlaceMarkerOnBorder(m, kBox, c.target);
        EXPECT_TRUE(m.active);
        EXPECT_NEAR(m.position.x, c.at.x, 1e-5f);
        EXPECT_NEAR(m.position.y, c.at.y, 1e-5f);
        EXPECT_NEAR(std::fabs(m.rotation), std::fabs(c.angle), 1e-3f) << c.target.x << "," << c.target.y;
        if (c.angle != 180) {
            EXPECT_NEAR(m.rotation, c.angle, 1e-3f);
        }
    }
}

TEST(ObjectiveMarkerRules, CrowdedMarkersOnOneBorderMergeIntoOneCountedMarker) {
    // A box 20 tall (y -10 .. 10) and a vertical threshold of 20 x 0.1 = 2.
    const CameraBox box = CameraBox::FromCamera({0, 0}, {10, 10}, 0, 0);
    FakeMarker a = At(-9.5f, 1.0f), b = At(-9.5f, 1.5f), c = At(-9.5f, 6.0f);
    std::vector<ILocationMarker*> markers{&c, &b, &a};  // any order: the passes sort
    MarkerGroupingScratch scratch;
    GroupMarkersOfKind(markers, box, 0.1f, 0.15f, scratch);
    EXPECT_TRUE(a.active);
    EXPECT_FALSE(b.active);
    EXPECT_FLOAT_EQ(a.position.y, 1.25f);
    EXPECT_FLOAT_EQ(a.position.x, -9.5f);
    EXPECT_EQ(a.count, 2);
    EXPECT_NEAR(a.rotation, SignedAngleFromUp({-9.5f, 1.25f}), 1e-4f);
    EXPECT_GT(a.rotation, 0);  // turned left, counter-clockwise
    EXPECT_TRUE(c.active);
    EXPECT_EQ(c.count, 1);  // a group of one: no badge
    EXPECT_FLOAT_EQ(c.position.y, 6.0f);
}

TEST(ObjectiveMarkerRules, BordersAndCornersGroupApart) {
    // Two on the top border close together merge along x; one on the right border stays; a corner marker
    // takes part in no pass; a hidden marker is not considered.
    FakeMarker top1 = At(1, 5), top2 = At(2, 5), right = At(9.5f, 4), corner = At(9.5f, 5),
               hidden = At(1.5f, 5);
    hidden.active = false;
    corner.count = 7;
    corner.rotation = 12;
    std::vector<ILocationMarker*> markers{&top1, &top2, &right, &corner, &hidden};
    MarkerGroupingScratch scratch;
    GroupMarkersOfKind(markers, kBox, 0.25f, 0.15f, scratch);  // horizontal threshold 19 x 0.15 = 2.85
    EXPECT_TRUE(top1.active && !top2.active);
    EXPECT_FLOAT_EQ(top1.position.x, 1.5f);
    EXPECT_EQ(top1.count, 2);
    EXPECT_TRUE(right.active);
    EXPECT_EQ(right.count, 1);
    EXPECT_TRUE(corner.active);
    EXPECT_EQ(corner.count, 7);
    EXPECT_FLOAT_EQ(corner.rotation, 12);
    EXPECT_FALSE(hidden.active);
    EXPECT_EQ(hidden.count, 0);
}

TEST(ObjectiveMarkerRules, GapAtTheThresholdStartsANewGroup) {
    FakeMarker a = At(-9.5f, 0), b = At(-9.5f, 2), c = At(-9.5f, 3.99f);
    std::vector<ILocationMarker*> markers{&a, &b, &c};
    MarkerGroupingScratch scratch;
    GroupMarkersOfKind(markers, kBox, 0.2f, 0.15f, scratch);  // threshold 2: a | b c
    EXPECT_TRUE(a.active && b.active && !c.active);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 2);
    EXPECT_FLOAT_EQ(b.position.y, 2.995f);
}

// The controller with markers from a pool, a main camera and objectives announced by the stream.
class SizedConfig final : public DefaultConfig {
    RT_OBJECT(SizedConfig, DefaultConfig, "Tests.SizedConfig")
public:
    void Size(rt::Vector2 s) { _size = s, _hitBoxSize = s; }
    void Named(std::string key, rt::Sprite* box) {
        m_objectiveNameLocKey = std::move(key);
        m_rectangleSprite = SpriteRef(box);
    }
    template <class V>
    void Reflect(V& v) {
        DefaultConfig::Reflect(v);
    }
};
RT_OBJECT_JSON(SizedConfig)

class MarkerPools final : public IMatchViewPools {
public:
    FakePools views;
    std::vector<std::shared_ptr<FakeMarker>> markers;
    std::map<const ObjectConfig*, int32_t> kinds;
    std::shared_ptr<IObjectView> GetFromPool(ProjectVantor::Messages::ObjectType kind) override {
        return views.GetFromPool(kind);
    }
    std::shared_ptr<ILocationMarker> GetLocationMarker() override {
        markers.push_back(std::make_shared<FakeMarker>());
        markers.back()->kinds = &kinds;
        return markers.back();
    }
};

class ObjectiveMarkersTest : public ControllerTest {
protected:
    static constexpr int32_t kPower = 900, kHero = 800, kFlag = 801, kChest = 802, kRival = 803;

    void SetUp() override {
        ControllerTest::SetUp();
        controller->SetViews(MatchViews{.pools = &markerPools, .hud = &hud});
        power = MakeCard(2, 1);
        assets->cards[kPower] = power.get();
        assets->configs[kHero] = rt::CreateInstance<PlayerConfig>();
        auto* flag = rt::CreateInstance<SizedConfig>();
        auto* chest = rt::CreateInstance<SizedConfig>();
        flag->Size({1, 1}), chest->Size({1, 1});
        assets->configs[kFlag] = flag;
        assets->configs[kChest] = chest;
        markerPools.kinds = {{flag, 11}, {chest, 22}};
        auto* cameraObject = rt::GameObject::Create("Main camera");
        cameraObject->SetTag("MainCamera");
        auto* camera = cameraObject->AddComponent<rt::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        camera->SetAspect(2);
        server.Batch(SimulationType::Instant, 0, 1,
                     {Server::Frame(Server::Event<Wire::MsgGameStartEventMessage>(
                         SimulationType::Instant, Server::Fields(0, 0, 0, 120)))},
                     *session);
        Wire::PlayerPowerEventFields p;
        p.powerGUIDHash = kPower;
        p.simulationEventFields = Server::Fields(2, 1, 0, 0);
        server.Batch(
            SimulationType::Instant, 0, 1,
            {Server::Frame(Server::Event<Wire::MsgPlayerPowerEventMessage>(SimulationType::Instant, p))},
            *session);
        Frame();
    }
    static std::vector<uint8_t> Lifetime(const char* kind, uint32_t index, int32_t config, float end,
                                         rt::Vector2 at, uint8_t owner) {
        Wire::ObjectLifetimeEventFields f;
        f.objectType = kind;
        f.configGUIDHash = config;
        f.startPosition = {at.x, at.y};
        f.playerID = owner;
        f.cardEventFields.simulationEventFields = Server::Fields(index, 1, 0, end);
        return Server::Frame(
            Server::Event<Wire::MsgObjectLifetimeEventMessage>(SimulationType::Prediction, f));
    }
    static std::vector<uint8_t> Objective(uint32_t index) {
        Wire::IsObjectiveEventFields f;
        f.objectiveCategory = "MainObjective";
        f.simulationEventFields = Server::Fields(index, 1, 0, -1);
        return Server::Frame(Server::Event<Wire::MsgIsObjectiveEventMessage>(SimulationType::Prediction, f));
    }
    FakeMarker& MarkerOf(uint32_t index) {
        // Markers are taken in the order the objectives are announced.
        return *markerPools.markers.at(order.at(index));
    }

    std::unique_ptr<Card> power;
    MarkerPools markerPools;
    std::map<uint32_t, size_t> order;
};

TEST_F(ObjectiveMarkersTest, OffScreenObjectivesGetBorderMarkersMergedPerKind) {
    // Objects 10 and 11 (flags) far left and close together, 12 (a chest) between them, 13 (a flag) in view.
    server.Batch(
        SimulationType::Prediction, 0, 1,
        {Lifetime("Player", 2, kHero, -1, {0, 0}, 2), Lifetime("ObjectGeneric", 10, kFlag, 5, {-30, 1}, 0),
         Lifetime("ObjectGeneric", 11, kFlag, -1, {-30, 2}, 0),
         Lifetime("ObjectGeneric", 12, kChest, -1, {-30, 1.5f}, 0),
         Lifetime("ObjectGeneric", 13, kFlag, -1, {2, 0}, 0), Objective(10), Objective(11), Objective(12),
         Objective(13)},
        *session);
    Frame();
    Frame();
    ASSERT_EQ(markerPools.markers.size(), 4u);
    order = {{10, 0}, {11, 1}, {12, 2}, {13, 3}};
    EXPECT_EQ(controller->LevelObjectivesTypes(), (std::vector<int32_t>{11, 22}));
    const auto borderY = [&](uint32_t i) {
        const rt::Vector2 c = View(i)->Center()->Center();
        return c.y * 9.5f / -c.x;
    };
    FakeMarker &a = MarkerOf(10), &b = MarkerOf(11), &chest = MarkerOf(12), &inView = MarkerOf(13);
    EXPECT_TRUE(a.active);
    EXPECT_FALSE(b.active);
    EXPECT_EQ(a.count, 2);
    EXPECT_FLOAT_EQ(a.position.x, -9.5f);
    EXPECT_NEAR(a.position.y, (borderY(10) + borderY(11)) / 2, 1e-4f);
    EXPECT_TRUE(chest.active);  // another icon: never merged with the flags
    EXPECT_EQ(chest.count, 1);
    EXPECT_NEAR(chest.position.y, borderY(12), 1e-4f);
    EXPECT_FALSE(inView.active);

    // The first flag's lifetime ends at 5: its marker goes back, and the second flag shows alone.
    for (int k = 0; k < 300 && !a.returned; ++k) Frame();
    ASSERT_TRUE(a.returned);
    Frame();
    EXPECT_TRUE(b.active);
    EXPECT_EQ(b.count, 1);
    EXPECT_NEAR(b.position.y, borderY(11), 1e-4f);
    EXPECT_EQ(controller->ObjectiveCount(), 3u);
}

TEST_F(ObjectiveMarkersTest, AnObjectiveTouchingTheBoxFromOutsideHidesItsMarker) {
    // Box right edge at 9.5; a 1 x 1 hit box centred 10 units right touches it, 10.01 does not.
    server.Batch(
        SimulationType::Prediction, 0, 1,
        {Lifetime("Player", 2, kHero, -1, {0, 0}, 2), Lifetime("ObjectGeneric", 10, kFlag, -1, {10, 0}, 0),
         Lifetime("ObjectGeneric", 11, kChest, -1, {10.01f, 0}, 0), Objective(10), Objective(11)},
        *session);
    Frame();
    Frame();
    ASSERT_EQ(markerPools.markers.size(), 2u);
    // Centres as the views report them; the touching one is exactly half a unit off the edge.
    ASSERT_FLOAT_EQ(View(10)->Center()->Center().x, 10);
    EXPECT_FALSE(markerPools.markers[0]->active);
    EXPECT_TRUE(markerPools.markers[1]->active);
    EXPECT_FLOAT_EQ(markerPools.markers[1]->position.x, 9.5f);
}

// A race level of one zone, 40 x 20.
test_levels::TextLevelInfo* RaceLevel() {
    auto* info = rt::CreateInstance<test_levels::TextLevelInfo>();
    info->Set(R"({"m_listZones": [{"m_zoneSize": {"x": 40, "y": 20}}]})");
    ::EndGameConditions race;
    race.m_gameMode = ::GameMode::Race;
    info->SetEndGameConditions(race);
    return info;
}

// The objective bar of a race: the hero's remaining distance to the destination on the bar and the goal
// counter, both racers on the tracker; the HUD is told only when a distance changed.
class PicturedRival final : public NpcConfig {
    RT_OBJECT(PicturedRival, NpcConfig, "Tests.PicturedRival")
public:
    template <class V>
    void Reflect(V& v) {
        NpcConfig::Reflect(v);
    }
    void SetCircle(rt::Sprite* circle) { m_circleSprite = SpriteRef(circle); }
};
RT_OBJECT_JSON(PicturedRival)
class BarHud final : public IMatchHud {
public:
    std::vector<std::string> calls;
    std::vector<rt::Sprite*> opponents;  // the tracked opponents' pictures, in the order they were added
    void AddOpponentTracker(rt::Sprite* picture) override { opponents.push_back(picture); }
    void UpdateGoalCounterRace(int32_t d) override { calls.push_back("counter " + std::to_string(d)); }
    void UpdateObjectiveBar(float v, bool animate, bool lost) override {
        calls.push_back("bar " + std::to_string(v).substr(0, 4) + (animate ? " a" : "") + (lost ? " l" : ""));
    }
    void UpdateRaceTracker(float a, float b, int32_t i) override {
        calls.push_back("tracker " + std::to_string(a).substr(0, 4) + " " + std::to_string(b).substr(0, 4) +
                        " " + std::to_string(i));
    }
};

TEST_F(ObjectiveMarkersTest, RaceBarShowsTheHerosRemainingDistance) {
    auto* info = RaceLevel();
    auto* chapter = rt::CreateInstance<test_levels::TestChapter>();
    chapter->Add(info);
    assets->chapters = {chapter};
    controller->StartCoroutine(controller->InitializeLevel({true, false}, 0, 1, [] {}));
    Frame();
    Frame();
    ASSERT_EQ(controller->GameMode(), ::GameMode::Race);
    BarHud bars;
    controller->SetViews(MatchViews{.pools = &markerPools, .hud = &bars});
    auto* rivalConfig = rt::CreateInstance<PicturedRival>();
    auto* rivalPicture = rt::New<rt::Sprite>();
    rivalConfig->SetCircle(rivalPicture);
    assets->configs[kRival] = rivalConfig;
    // Hero centre (0, 0.5), rival at (0, 0), destination at (20, 0.5): 20 units for the hero to cover.
    server.Batch(
        SimulationType::Prediction, 0, 1,
        {Lifetime("Player", 2, kHero, -1, {0, 0}, 2), Lifetime("ObjectGeneric", 20, kRival, -1, {0, 0}, 0),
         Lifetime("ObjectGeneric", 21, kFlag, -1, {20, 0.5f}, 0), Objective(21)},
        *session);
    Frame();
    Frame();
    Frame();
    ASSERT_FALSE(bars.calls.empty());
    // The rival, a creature, is the race's one opponent: the HUD tracks it by its round picture.
    EXPECT_EQ(bars.opponents, std::vector<rt::Sprite*>{rivalPicture});
    const std::vector<std::string> first(bars.calls.begin(), bars.calls.begin() + 3);
    const float rival = std::sqrt(20.0f * 20.0f + 0.25f) / 20;  // the rival's distance over the hero's 20
    EXPECT_EQ(first, (std::vector<std::string>{
                         "counter 20", "bar 0.00",
                         "tracker 0.00 " + std::to_string(1 - std::min(rival, 1.0f)).substr(0, 4) + " 0"}));
    // Nothing moved: the HUD hears nothing more.
    const size_t told = bars.calls.size();
    Frame();
    Frame();
    EXPECT_EQ(bars.calls.size(), told);
    // The hero moves 5 units closer: three quarters of the way left.
    View(2)->position = {5, 0};
    Frame();
    ASSERT_GE(bars.calls.size(), told + 3);
    EXPECT_EQ(bars.calls[told], "counter 15");
    EXPECT_EQ(bars.calls[told + 1], "bar 0.25");
}

// The objective panel lists the main objectives the server names, by their name key with their square
// picture (or the stage's progression icon); a side objective is not listed.
class ListingHud final : public IMatchHud {
public:
    std::vector<std::pair<std::string, rt::Sprite*>> listed;
    void AddObjective(const std::string& key, rt::Sprite* picture) override { listed.emplace_back(key, picture); }
};

TEST_F(ObjectiveMarkersTest, TheMainObjectivesAreListedOnTheObjectivePanelWithTheirPictures) {
    ListingHud listing;
    controller->SetViews(MatchViews{.pools = &markerPools, .hud = &listing});
    auto* box = rt::New<rt::Sprite>();
    auto* icon = rt::New<rt::Sprite>();
    auto* level = rt::CreateInstance<test_levels::TextLevelInfo>();
    level->SetProgressionBarIcon(icon);
    controller->SetCurrentLevelInfo(level);
    static_cast<SizedConfig*>(assets->configs[kFlag])->Named("OBJECTIVE_FLAG", box);
    static_cast<SizedConfig*>(assets->configs[kChest])->Named("OBJECTIVE_CHEST", nullptr);
    Wire::IsObjectiveEventFields side;
    side.objectiveCategory = "SideObjective";
    side.simulationEventFields = Server::Fields(12, 1, 0, -1);
    server.Batch(
        SimulationType::Prediction, 0, 1,
        {Lifetime("Player", 2, kHero, -1, {0, 0}, 2), Lifetime("ObjectGeneric", 10, kFlag, -1, {3, 0}, 0),
         Lifetime("ObjectGeneric", 11, kChest, -1, {4, 0}, 0), Lifetime("ObjectGeneric", 12, kFlag, -1, {5, 0}, 0),
         Objective(10), Objective(11),
         Server::Frame(Server::Event<Wire::MsgIsObjectiveEventMessage>(SimulationType::Prediction, side))},
        *session);
    Frame();
    Frame();
    using Listed = std::vector<std::pair<std::string, rt::Sprite*>>;
    EXPECT_EQ(listing.listed, (Listed{{"OBJECTIVE_FLAG", box}, {"OBJECTIVE_CHEST", icon}}));
    controller->SetViews(MatchViews{.pools = &markerPools, .hud = &hud});
}

}  // namespace
}  // namespace match_test
