// The shipped actors in a match behind the real controller: the hero view built on its shipped template,
// posed by the shipped hero animator (idle choice and critical idle, walking with footsteps, the jetpack
// while airborne, the victory clip that starts the end-of-match walk), the opponent drawn with its override
// material, and the shipped boss configuration whose view carries the boss behaviour while it is in use.
#include "../../match/MatchTestSupport.h"

#include <filesystem>
#include <set>

#include "LogCapture.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "animation/Animator.h"
#include "audio/AudioEngine.h"
#include "cardmodel/CardModelAssets.h"
#include "gamedata/ContentDataRegistration.h"
#include "gamedata/ObjectConfigKinds.h"
#include "match/level/Platform.h"
#include "net/simulation/SimulationEvents.h"
#include "rendering/Material.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "skeleton/Bone.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAnimator.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "view/actors/ActorView.h"
#include "view/actors/AnimatedSprite.h"
#include "view/actors/AnimationController.h"
#include "view/actors/DelayFxActivation.h"
#include "view/actors/GrumwaldVisualBehaviour.h"
#include "view/actors/Health.h"
#include "view/actors/MatchActorViews.h"
#include "view/actors/ObjectGeneric.h"
#include "view/actors/PlayerController.h"
#include "view/actors/StateBehaviours.h"
#include "view/actors/TemplateMarkers.h"
#include "view/actors/ViewActorsRegistration.h"
#include "view/level/ObjectVisibilityChanger.h"

namespace match_test {
namespace {

namespace View = ProjectVantor::View;

class ShippedConfigs final : public ResourcesAssetManager {
    RT_OBJECT(ShippedConfigs, ResourcesAssetManager, "Tests.ShippedConfigs")
public:
    std::map<int32_t, ObjectConfig*> configs;
    ObjectConfig* GetObjectConfigByUniqueIDHash(int32_t h) override {
        return configs.contains(h) ? configs[h] : nullptr;
    }
    PlayerConfig* GetPlayerConfigByUniqueIDHash(int32_t h) override {
        return dynamic_cast<PlayerConfig*>(GetObjectConfigByUniqueIDHash(h));
    }
    Card* GetFreeMovementCard() override { return nullptr; }
    Card* GetCannonFireCard() override { return nullptr; }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};
RT_OBJECT_JSON(ShippedConfigs)

class ShippedActorsTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        View::RegisterViewActorTypes();  // the state behaviours the animator documents name
        RegisterUiFrameworkTypes();      // and the screen framework's, which the hero's shot state carries
        RegisterContentDataTypes();      // the shipped configurations' kinds
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        services->UnregisterService<CobbalEngine::Core::IAssetManager>();
        configs = rt::CreateInstance<ShippedConfigs>();
        services->RegisterService<CobbalEngine::Core::IAssetManager>(configs);
        heroConfig = rt::Resources::Load<ObjectConfig>("ObjectConfigs/MaxPlayer");
        bossConfig = rt::Resources::Load<ObjectConfig>("ObjectConfigs/GrumwaldBoss");
        ASSERT_TRUE(heroConfig && bossConfig);
        configs->configs[heroConfig->GetUniqueIdHashCode()] = heroConfig;
        configs->configs[bossConfig->GetUniqueIdHashCode()] = bossConfig;
        // A walkable ledge whose top runs from (-8, 1) to (8, 1).
        ledge = std::make_unique<ProjectVantor::Match::Platform1D>(
            rt::Vector2{0, 0.5f}, rt::Vector2{-8, 0.5f}, rt::Vector2{8, 0.5f}, Layers::Layer::PLATFORM, 0,
            true);
        controller->Level().AddCreatedWallOrPlatform(ledge.get(), Layers::Layer::PLATFORM);
        // The game scene's match views, with the shipped hero template.
        auto* holder = rt::GameObject::Create("Match views");
        holder->SetActive(false);
        views = holder->AddComponent<View::MatchActorViews>();
        views->m_heroViewTemplate = rt::Resources::Load<rt::GameObject>("Prefabs/Match/Views/HeroView");
        ASSERT_NE(views->m_heroViewTemplate, nullptr);
        holder->SetActive(true);
        views->RegisterWithController();
        StartMatch();
    }
    void TearDown() override {
        controller->Level().RemoveCreatedWallOrPlatform(ledge.get(), Layers::Layer::PLATFORM);
        ControllerTest::TearDown();
        rt::Resources::UnloadAll();
    }
    void StartMatch() {
        server.Batch(SimulationType::Instant, 0, 1,
                     {Server::Frame(Server::Event<Wire::MsgGameStartEventMessage>(
                         SimulationType::Instant, Server::Fields(0, 0, 0, 120)))},
                     *session);
        Wire::PlayerPowerEventFields power;
        power.simulationEventFields = Server::Fields(2, 1, 0, 0);  // names the local player: 2
        server.Batch(
            SimulationType::Instant, 0, 1,
            {Server::Frame(Server::Event<Wire::MsgPlayerPowerEventMessage>(SimulationType::Instant, power))},
            *session);
        Frame();
    }
    std::vector<uint8_t> Lifetime(const char* kind, uint32_t index, const ObjectConfig* config,
                                  rt::Vector2 at, uint8_t owner) {
        Wire::ObjectLifetimeEventFields f;
        f.objectType = kind;
        f.configGUIDHash = config->GetUniqueIdHashCode();
        f.startPosition = {at.x, at.y};
        f.playerID = owner;
        f.cardEventFields.simulationEventFields = Server::Fields(index, 1, 0, -1);
        return Server::Frame(
            Server::Event<Wire::MsgObjectLifetimeEventMessage>(SimulationType::Prediction, f));
    }
    void Predict(const std::vector<std::vector<uint8_t>>& frames) {
        server.Batch(SimulationType::Prediction, controller->SimulationTime(), 1, frames, *session);
    }
    View::ActorView* ViewIn(uint32_t index) {
        return dynamic_cast<View::ActorView*>(controller->Objects().ViewAt(index));
    }
    // Both heroes on the ledge: the local one at (0.5, 1), the opponent at (6, 1).
    View::ActorView* Heroes() {
        Predict(
            {Lifetime("Player", 2, heroConfig, {0.5f, 1}, 2), Lifetime("Player", 3, heroConfig, {6, 1}, 3)});
        Frame();
        Frame();
        return ViewIn(2);
    }
    static std::string State(const rt::Animator& animator) {
        return animator.GetCurrentAnimatorStateInfo(0).name;
    }
    // Frames of 20 ms until `done`, at most `seconds`.
    template <class F>
    bool Within(float seconds, F done) {
        for (float t = 0; t < seconds && !done(); t += 0.02f) Frame();
        return done();
    }

    ShippedConfigs* configs = nullptr;
    ObjectConfig *heroConfig = nullptr, *bossConfig = nullptr;
    std::unique_ptr<ProjectVantor::Match::Platform1D> ledge;
    View::MatchActorViews* views = nullptr;
};

TEST_F(ShippedActorsTest, TheHeroIdlesThroughItsIdleBehaviourAndTurnsToTheCriticalIdle) {
    View::ActorView* hero = Heroes();
    ASSERT_NE(hero, nullptr);
    rt::Animator* animator = hero->Driver()->_anim.Get();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(Within(0.5f, [&] { return State(*animator) == "Idle"; })) << State(*animator);
    EXPECT_NE(animator->GetBehaviour<View::IdleAndFidgetAnimationManagement>(), nullptr);
    // Its two fidget clips make 2 the critical idle's id, chosen at the next idle entry.
    animator->SetBool("IsCritical", true);
    ASSERT_TRUE(Within(6, [&] { return State(*animator) == "CriticalIdle"; })) << State(*animator);
    EXPECT_FLOAT_EQ(animator->GetFloat("FidgetId"), 2);
    animator->SetBool("IsCritical", false);
    EXPECT_TRUE(Within(1, [&] { return State(*animator) == "Idle"; })) << State(*animator);
}

// The server places a hero by its feet, its hit box above them: standing on a ledge whose top is at y 1, a
// hero is at y 1 with the middle of its box half a box higher. Its figure stands on the ledge, the game's own
// test of standing (the ground probe just under its position) finds the ledge, and its bar hangs just under
// its feet, in front of the ledge it stands on.
TEST_F(ShippedActorsTest, AHeroStandsOnTheLedgeItIsOnWithItsBarJustUnderItsFeet) {
    const float half = heroConfig->HitBoxSize().y / 2;
    Predict({Lifetime("Player", 2, heroConfig, {0.5f, 1}, 2)});
    Frame();
    Frame();
    View::ActorView* hero = ViewIn(2);
    ASSERT_NE(hero, nullptr);
    auto* skeleton = hero->Root()->GetComponentInChildren<rt::SkeletonAnimator>(true);
    ASSERT_TRUE(skeleton && skeleton->GetSkeleton());
    for (const char* name : {"foot_l", "foot_r"}) {
        const rt::Bone* foot = skeleton->GetSkeleton()->FindBone(name);
        ASSERT_NE(foot, nullptr) << name;
        const rt::Vector2 local = foot->GetWorldPosition();
        const rt::Vector3 world = skeleton->GetTransform()->TransformPoint({local.x, local.y, 0});
        EXPECT_NEAR(world.y, 1, 0.05f) << name << " of a hero whose box stands on the ledge";
    }
    EXPECT_NEAR(hero->Player()->Center().y, 1 + half, 1e-4f);
    EXPECT_TRUE(hero->Player()->IsGrounded());
    auto* bars = hero->Root()->GetComponent<View::Health>();
    ASSERT_TRUE(bars && bars->_healthObject);
    const float bar = bars->_healthObject->GetTransform()->GetPosition().y;
    EXPECT_LT(bar, 1);
    EXPECT_GT(bar, 0.5f);
    // A stun shows at its head, at the top of the figure, not some twenty units above it.
    View::AnimationController* driver = hero->Driver();
    ASSERT_TRUE(driver && driver->_stunnedVfx);
    driver->StartStunIfNotPlayingVFX();
    const rt::Vector3 stun = driver->_stunnedVfx->GetTransform()->GetPosition();
    EXPECT_GT(stun.y, 1 + half);
    EXPECT_LT(stun.y, 1 + 2 * half + 0.5f);
    EXPECT_NEAR(stun.x, 0.5f, 0.5f);
}

TEST_F(ShippedActorsTest, AWalkingHeroLeavesFootstepsAndAnAirborneOneFliesOnItsJetpack) {
    View::ActorView* hero = Heroes();
    ASSERT_NE(hero, nullptr);
    View::AnimationController* driver = hero->Driver();
    rt::Animator* animator = driver->_anim.Get();
    const size_t free = views->FreeFootsteps();
    rt::Vector2 at{0.5f, 1};
    bool stepped = false;
    for (int k = 0; k < 50 && !stepped; ++k) {
        at.x += 0.02f;
        driver->SetObjectPosition(at, false);
        Frame();
        stepped = views->FreeFootsteps() < free;
    }
    EXPECT_EQ(State(*animator), "Walk");
    EXPECT_TRUE(stepped) << "no footstep while walking";
    // Placed again where it stands, the hero stops.
    at.x += 0.001f;
    driver->SetObjectPosition(at, true);
    EXPECT_TRUE(Within(0.5f, [&] { return State(*animator) == "Idle"; })) << State(*animator);

    rt::ParticleSystem* jetpack = hero->Player()->_jetpackVfx.Get();
    ASSERT_NE(jetpack, nullptr);
    driver->SetObjectPosition({at.x, 3}, false);  // off the ledge, going up
    // The state's behaviour starts the effect once the state is entered.
    ASSERT_TRUE(Within(0.5f, [&] { return State(*animator) == "Jetpack" && jetpack->IsPlaying(); }))
        << State(*animator);
    driver->SetObjectPosition({at.x, 1}, true);  // back on the ledge, at rest
    ASSERT_TRUE(Within(1, [&] { return State(*animator) == "Idle"; })) << State(*animator);
    EXPECT_FALSE(jetpack->IsPlaying());
}

// A shot card's delay sets how long the hero's shot lasts: the state's speed is fitted on entry so that it
// lasts the delay / 1.1, and given back on leaving.
TEST_F(ShippedActorsTest, TheHerosShotLastsAsLongAsTheCardsDelaySays) {
    View::ActorView* hero = Heroes();
    ASSERT_NE(hero, nullptr);
    rt::Animator* animator = hero->Driver()->_anim.Get();
    ASSERT_TRUE(Within(0.5f, [&] { return State(*animator) == "Idle"; })) << State(*animator);
    for (float delay : {0.8f, 0.2f}) {
        SCOPED_TRACE(delay);
        animator->SetFloat("OnPlayDelay", delay);  // what a card played with that delay sets
        animator->SetTrigger("Action_Shot");
        Frame();
        ASSERT_EQ(State(*animator), "Shot");
        const float length = animator->GetCurrentAnimatorStateInfo(0).length;
        EXPECT_FLOAT_EQ(animator->GetFloat("OnPlaySpeed"), length / delay * 1.1f);
        float shot = 0;
        while (State(*animator) == "Shot" && shot < 2) {
            Frame();
            shot += 0.02f;
        }
        EXPECT_NEAR(shot, delay / 1.1f, 0.05f);
        EXPECT_FLOAT_EQ(animator->GetFloat("OnPlaySpeed"), 1);
        ASSERT_TRUE(Within(1, [&] { return State(*animator) == "Idle"; })) << State(*animator);
    }
}

// Each bounce of a bouncing trajectory enters the hero's bounce state again, whose behaviour counts the
// bounces for the clips; a landed bounce goes back to the idle through the landing.
TEST_F(ShippedActorsTest, EachBounceOfTheHeroAdvancesItsBounceIndex) {
    View::ActorView* hero = Heroes();
    ASSERT_NE(hero, nullptr);
    View::AnimationController* driver = hero->Driver();
    rt::Animator* animator = driver->_anim.Get();
    ASSERT_TRUE(Within(0.5f, [&] { return State(*animator) == "Idle"; })) << State(*animator);
    for (int expected : {1, 2, 3, 0, 1}) {
        animator->SetTrigger("Bounce");  // what a bouncing trajectory sets
        Frame();
        EXPECT_EQ(State(*animator), "Bounce");
        EXPECT_EQ(animator->GetInteger("BounceId"), expected);
        EXPECT_FLOAT_EQ(animator->GetFloat("BounceIdF"), static_cast<float>(expected));
    }
    EXPECT_TRUE(Within(1, [&] { return State(*animator) == "Idle"; })) << State(*animator);
}

// The barricade is a wall: its view carries the wall template, and once spawned it is a created wall, on
// which a hero stands grounded on the wall (on the level's ledge it is grounded, not on a wall).
TEST_F(ShippedActorsTest, TheSpawnedBarricadeIsACreatedWallTheHeroStandsOn) {
    auto* barricade = rt::Resources::Load<ObjectConfig>("ObjectConfigs/Barricade");
    ASSERT_NE(barricade, nullptr);
    configs->configs[barricade->GetUniqueIdHashCode()] = barricade;
    View::ActorView* hero = Heroes();
    ASSERT_NE(hero, nullptr);
    View::PlayerController* player = hero->Player();
    View::AnimationController* driver = hero->Driver();
    ASSERT_TRUE(Within(0.5f, [&] { return player->IsGrounded(); }));
    EXPECT_FALSE(player->IsGroundedOnWall());

    Predict({Lifetime("Player", 2, heroConfig, {0.5f, 1}, 2), Lifetime("Player", 3, heroConfig, {6, 1}, 3),
             Lifetime("ObjectGeneric", 9, barricade, {20, 2}, 3)});
    Frame();
    Frame();
    ASSERT_NE(ViewIn(9), nullptr);
    View::ObjectGeneric* wall = ViewIn(9)->Generic();
    ASSERT_NE(wall, nullptr);
    EXPECT_NE(wall->GetGameObject()->GetComponentInChildren<View::Wall>(), nullptr);
    EXPECT_TRUE(controller->CreatedWalls().empty());
    wall->OnSpawned();
    ASSERT_EQ(controller->CreatedWalls().size(), 1u);
    EXPECT_FLOAT_EQ(controller->CreatedWalls()[0]->TopRight().y, 3);

    driver->SetObjectPosition({20, 6}, false);
    Frame();
    EXPECT_FALSE(player->IsGrounded());
    driver->SetObjectPosition({20, 3}, true);
    EXPECT_TRUE(Within(0.5f, [&] { return player->IsGrounded(); }));
    EXPECT_TRUE(player->IsGroundedOnWall());
}

// The hero template's fire configurations name the shipped shot configurations, and every hero view of
// the match keeps them as its template set them.
TEST_F(ShippedActorsTest, TheHeroViewKeepsItsTemplatesFireConfigurations) {
    View::ActorView* hero = Heroes();
    ASSERT_NE(hero, nullptr);
    auto* fire = hero->Root()->GetComponent<View::FireConfigs>();
    ASSERT_NE(fire, nullptr);
    std::vector<std::string> ids;
    for (const auto& config : fire->fireConfigs) {
        ASSERT_NE(config, nullptr);
        EXPECT_NE(dynamic_cast<const ProjectileConfig*>(config.Get()), nullptr) << config->GetUniqueID();
        ids.push_back(config->GetUniqueID());
    }
    std::vector<std::string> shipped;
    for (const char* path : {"ObjectConfigs/FireballShot", "ObjectConfigs/GrenadeShot"}) {
        auto* config = rt::Resources::Load<ObjectConfig>(path);
        ASSERT_NE(config, nullptr) << path;
        shipped.push_back(config->GetUniqueID());
    }
    EXPECT_EQ(ids, shipped);
}

TEST_F(ShippedActorsTest, TheVictoryClipStartsTheLocalHerosWalkToTheLedgeCorner) {
    View::ActorView* hero = Heroes();
    ASSERT_NE(hero, nullptr);
    hero->Driver()->Win();
    ASSERT_TRUE(Within(20, [&] { return hero->Root()->GetTransform()->GetPosition().x < -7.8f; }))
        << hero->Root()->GetTransform()->GetPosition().x;
    EXPECT_EQ(State(*hero->Driver()->_anim), "Win");
}

// The marker's event hands the card's event triggers to the driver, here the hero power's, whose states run
// their sub-state and custom exit behaviours back to the idle; at that idle entry the power's end effect
// plays. Both power effects post the hero's sounds on the hero.
TEST_F(ShippedActorsTest, TheHeroPowerPlaysItsStatesEffectsAndSounds) {
    View::ActorView* hero = Heroes();
    ASSERT_NE(hero, nullptr);
    View::PlayerController* player = hero->Player();
    rt::Animator* animator = hero->Driver()->_anim.Get();
    ASSERT_TRUE(Within(0.5f, [&] { return State(*animator) == "Idle"; })) << State(*animator);
    ASSERT_TRUE(player->HeroPowerStartVfx() && player->HeroPowerEndVfx());
    rt::AudioEngine::Initialize();
    rt::AudioEngine::ClearCalls();
    player->PlayHeroPowerStartVfx();
    EXPECT_TRUE(player->HeroPowerStartVfx()->IsPlaying());
    const auto card = ProjectVantor::CardModel::CardModelAssets::ReadCard(
        R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": "Power", "nodes": [
            {"kind": "CardInfoNode", "name": "Card info", "m_name": "Power",
             "m_animationFlags": ["Event_Trigger/Special"]}]})",
        "Power");
    ASSERT_NE(card, nullptr);
    const bool mirrored = hero->Driver()->Mirrored();
    rt::LogCapture log;
    player->CardPlayedVisualEventHandler(
        ProjectVantor::Messages::CardPlayedVisualEvent(Wire::CardPlayedVisualEventFields{}), card.get(),
        nullptr);
    ASSERT_TRUE(Within(0.5f, [&] { return State(*animator) == "HeroPower"; })) << State(*animator);
    EXPECT_EQ(hero->Driver()->Mirrored(), mirrored);  // the hero's own handler turns nobody
    EXPECT_TRUE(log.HasFragment("OnStateEnter"));
    ASSERT_TRUE(Within(2, [&] { return State(*animator) == "Idle"; })) << State(*animator);
    EXPECT_TRUE(log.Has("   Exit"));
    player->PlayHeroPowerEndVfx();
    EXPECT_TRUE(player->HeroPowerEndVfx()->IsPlaying());
    const auto posted = rt::AudioEngine::GetPostedEvents();
    EXPECT_NE(std::find(posted.begin(), posted.end(), "Play_Hero_PowerStart"), posted.end());
    EXPECT_NE(std::find(posted.begin(), posted.end(), "Play_Hero_PowerEnd"), posted.end());
    rt::AudioEngine::Reset();
}

TEST_F(ShippedActorsTest, TheOpponentIsDrawnWithItsOverrideMaterial) {
    View::ActorView* local = Heroes();
    View::ActorView* opponent = ViewIn(3);
    ASSERT_TRUE(local && opponent);
    auto* own = rt::Resources::Load<rt::Material>("Materials/HeroSkeleton");
    auto* override = rt::Resources::Load<rt::Material>("Materials/HeroSkeletonOpponent");
    ASSERT_TRUE(own && override);
    for (auto [view, drawn] : {std::pair{local, own}, std::pair{opponent, override}}) {
        auto* skeleton = view->Root()->GetComponentInChildren<rt::SkeletonAnimator>(true);
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->GetDrawnMaterial(own), drawn) << view->Root()->GetName();
    }
}

// What a player reads of the two heroes: each under a bar of its team's colour on a dark track, drawn in the
// level (a world-space canvas) a little wider than the hero, with its level on a badge; a hit shortens the
// opponent's bar; and two different heroes wear different outfits.
TEST_F(ShippedActorsTest, EachHeroWearsItsOwnOutfitAndABarOfItsTeamsColourThatAHitShortens) {
    ObjectConfig* ivy = rt::Resources::Load<ObjectConfig>("ObjectConfigs/IvyPlayer");
    ASSERT_NE(ivy, nullptr);
    configs->configs[ivy->GetUniqueIdHashCode()] = ivy;
    Predict({Lifetime("Player", 2, heroConfig, {0.5f, 1}, 2), Lifetime("Player", 3, ivy, {6, 1}, 3)});
    Frame();
    Frame();
    View::ActorView* local = ViewIn(2);
    View::ActorView* opponent = ViewIn(3);
    ASSERT_TRUE(local && opponent);
    std::set<std::string> bodies;
    for (auto [view, owner] : {std::pair{local, 2u}, std::pair{opponent, 3u}}) {
        SCOPED_TRACE(view->Root()->GetName());
        auto* bars = view->Root()->GetComponent<View::Health>();
        ASSERT_NE(bars, nullptr);
        rt::GameObject* root = bars->_healthObject.Get();
        ASSERT_TRUE(root && root->IsActiveInHierarchy());
        const rt::Canvas* canvas = root->GetComponentInParent<rt::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->GetRenderMode(), rt::RenderMode::WorldSpace);
        // In world units: wider than the hero's hit box, thin.
        std::array<rt::Vector3, 4> corners;
        bars->_healthBarBackgroundSprite->GetRectTransform()->GetWorldCorners(corners);
        const float width = corners[2].x - corners[0].x, height = corners[2].y - corners[0].y;
        EXPECT_GT(width, heroConfig->HitBoxSize().x);
        EXPECT_GT(height, 0.05f);
        EXPECT_LT(height, 0.5f);
        // The fill in the team's colour over a track of its own picture.
        EXPECT_EQ(bars->_healthBarForegroundSprite->GetColor(), controller->GetPlayerColor(owner));
        ASSERT_TRUE(bars->_healthBarForegroundSprite->GetSprite() &&
                    bars->_healthBarBackgroundSprite->GetSprite());
        EXPECT_NE(bars->_healthBarForegroundSprite->GetSprite(),
                  bars->_healthBarBackgroundSprite->GetSprite());
        EXPECT_EQ(bars->_levelText->GetText(), "0");
        EXPECT_FALSE(bars->_objectiveType->GetGameObject()->IsActiveSelf()) << "an objective icon on a hero";
        auto* skeleton = view->Root()->GetComponentInChildren<rt::SkeletonAnimator>(true);
        ASSERT_TRUE(skeleton && skeleton->GetSkeleton());
        const rt::Slot* body = skeleton->GetSkeleton()->FindSlot("body");
        ASSERT_TRUE(body && body->GetAttachment());
        bodies.insert(body->GetAttachment()->name);
    }
    EXPECT_NE(controller->GetPlayerColor(2), controller->GetPlayerColor(3));
    EXPECT_EQ(bodies.size(), 2u) << "two heroes in one outfit";

    Wire::HealthEventFields hit;
    hit.newHealthRatio = 400;
    hit.simulationEventFields =
        Server::Fields(3, 1, controller->SimulationTime(), controller->SimulationTime());
    Predict({Lifetime("Player", 2, heroConfig, {0.5f, 1}, 2), Lifetime("Player", 3, ivy, {6, 1}, 3),
             Server::Frame(Server::Event<Wire::MsgHealthEventMessage>(SimulationType::Prediction, hit))});
    auto* bars = opponent->Root()->GetComponent<View::Health>();
    EXPECT_TRUE(Within(
        3, [&] { return std::fabs(bars->_healthBarForegroundSprite->GetFillAmount() - 0.4f) < 1e-3f; }))
        << "fill " << bars->_healthBarForegroundSprite->GetFillAmount();
    EXPECT_TRUE(bars->_healthObject->IsActiveInHierarchy());
}

TEST_F(ShippedActorsTest, TheBossConfigurationsViewCarriesTheBossBehaviourWhileInUse) {
    Heroes();
    Predict({Lifetime("Player", 2, heroConfig, {0.5f, 1}, 2), Lifetime("Player", 3, heroConfig, {6, 1}, 3),
             Lifetime("ObjectGeneric", 7, bossConfig, {10, 10}, 0)});
    Frame();
    Frame();
    View::ActorView* boss = ViewIn(7);
    ASSERT_NE(boss, nullptr);
    auto* behaviour = boss->Root()->GetComponent<View::GrumwaldVisualBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(controller->Views().boss, behaviour);
    EXPECT_EQ(behaviour->CurrentActiveQuad(), ProjectVantor::Messages::Quadrant::SW);  // the hero at (0.5, 1)
    // The skeleton shows every part intact; a damage event reaches the boss through the controller.
    rt::Skeleton* skeleton = boss->Driver()->GetSkeletonModel();
    ASSERT_TRUE(skeleton && skeleton->GetSkin());
    auto plate = [&](const char* slot) {
        const rt::Attachment* a = skeleton->GetAttachment(skeleton->GetData().FindSlotIndex(slot), "plate");
        return a ? a->name : std::string("none");
    };
    EXPECT_EQ(plate("NE_plate"), "NE_plate_intact");
    Wire::Ch3BossPartDamagingEventFields damage;
    damage.quad = "NE";
    damage.state = "Damaged";
    damage.simulationEventFields = Server::Fields(7, 1, controller->SimulationTime(), -1);
    Predict({Lifetime("Player", 2, heroConfig, {0.5f, 1}, 2), Lifetime("Player", 3, heroConfig, {6, 1}, 3),
             Lifetime("ObjectGeneric", 7, bossConfig, {10, 10}, 0),
             Server::Frame(Server::Event<Wire::MsgCh3BossPartDamagingEventMessage>(SimulationType::Prediction,
                                                                                   damage))});
    Frame();
    Frame();
    EXPECT_EQ(plate("NE_plate"), "NE_plate_damaged");
    EXPECT_EQ(plate("SW_plate"), "SW_plate_intact");
    // Back in its pool the view drops the behaviour, and the controller its boss.
    boss->Generic()->Reset();
    Frame();
    EXPECT_EQ(boss->Root()->GetComponent<View::GrumwaldVisualBehaviour>(), nullptr);
    EXPECT_EQ(dynamic_cast<View::GrumwaldVisualBehaviour*>(controller->Views().boss), nullptr);
}

TEST_F(ShippedActorsTest, ABossViewSetUpAgainInTheFrameItWentBackIsTheBossAgain) {
    Heroes();
    Predict({Lifetime("Player", 2, heroConfig, {0.5f, 1}, 2), Lifetime("Player", 3, heroConfig, {6, 1}, 3),
             Lifetime("ObjectGeneric", 7, bossConfig, {10, 10}, 0)});
    Frame();
    Frame();
    View::ActorView* boss = ViewIn(7);
    ASSERT_NE(boss, nullptr);
    auto* first = boss->Root()->GetComponent<View::GrumwaldVisualBehaviour>();
    ASSERT_NE(first, nullptr);
    rt::LogCapture log;
    boss->Generic()->Reset();
    boss->Generic()->Init(*bossConfig, rt::Color::White(), 7, 0, {10, 10}, nullptr, 1);
    EXPECT_EQ(log.Count("DOUBLE INSTANCE OF GRUMWALD VISUAL"), 0);
    View::GrumwaldVisualBehaviour* second = View::GrumwaldVisualBehaviour::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    Frame();
    EXPECT_EQ(boss->Root()->GetComponent<View::GrumwaldVisualBehaviour>(), second);
    EXPECT_EQ(controller->Views().boss, second);
    EXPECT_EQ(second->CurrentActiveQuad(), ProjectVantor::Messages::Quadrant::SW);
    Wire::Ch3BossPartDamagingEventFields damage;
    damage.quad = "NE";
    damage.state = "Damaged";
    second->ChangePartState(ProjectVantor::Messages::Ch3BossPartDamagingEvent(damage));
    EXPECT_EQ(second->Skins()[1], "NE_DMG");
}

// Every effect a shipped configuration names (its own effect, a shot's trail, muzzle flash, hit, death and
// landing) draws: made from its template it emits particles, its renderer's material has a picture, and its
// particles fade out over their life instead of vanishing at full strength. An effect drawn as a flip-book
// of pictures instead shows pictures that all resolve.
TEST_F(ShippedActorsTest, EveryEffectAShippedConfigurationNamesDrawsParticlesThatFadeOut) {
    std::map<std::string, std::vector<std::pair<std::string, rt::GameObject*>>> named;
    for (const auto& file :
         std::filesystem::directory_iterator(rt::Paths::ResourcesRoot() + "/ObjectConfigs")) {
        const std::string name = file.path().stem().string();
        auto* config = dynamic_cast<ObjectConfig*>(rt::Resources::Load<rt::Object>("ObjectConfigs/" + name));
        if (!config) continue;  // the armour's settings, not an object's
        auto& effects = named[name];
        if (config->ObjectParticleSystem()) effects.emplace_back("own", config->ObjectParticleSystem().Get());
        if (const auto* shot = dynamic_cast<const ProjectileConfig*>(config)) {
            for (const auto& [what, ref] : {std::pair{"trail", &shot->TrailEffect()},
                                            {"muzzle flash", &shot->MuzzleFlash()},
                                            {"hit", &shot->OnHitEffect()},
                                            {"death", &shot->OnDeathEffect()}})
                effects.emplace_back(what, ref->Get());
            for (const auto& landing : shot->OnLandingEffect())
                effects.emplace_back("landing", landing.Get());
        }
    }
    // A shot has all four, and the objects that carry an effect of their own carry it.
    EXPECT_EQ(named["FireballShot"].size(), 4u);
    EXPECT_EQ(named["ManaWell"].size(), 1u);
    for (const auto& [config, effects] : named)
        for (const auto& [what, original] : effects) {
            const std::string where = config + "'s " + what + " effect";
            ASSERT_NE(original, nullptr) << where << ": its template resolves to nothing";
            rt::GameObject* fx = rt::Instantiate(original);
            fx->SetActive(true);
            if (auto* book = fx->GetComponentInChildren<View::AnimatedSprite>()) {
                EXPECT_GE(book->sprites.size(), 2u) << where;
                for (const auto& picture : book->sprites)
                    EXPECT_TRUE(picture && picture->GetTexture()) << where << ": a frame without a picture";
                rt::Destroy(fx);
                continue;
            }
            auto* system = fx->GetComponent<rt::ParticleSystem>();
            auto* renderer = fx->GetComponent<rt::ParticleSystemRenderer>();
            ASSERT_TRUE(system && renderer) << where << ": no particle system and renderer";
            const rt::Material* material = renderer->GetSharedMaterial();
            EXPECT_TRUE(material && material->GetMainTexture()) << where << ": its material has no picture";
            int most = 0;  // over its first half second
            for (int i = 0; i < 10; ++i) {
                system->Step(0.05f);
                most = std::max(most, system->GetParticleCount());
            }
            EXPECT_GT(most, 0) << where << ": emits nothing";
            ASSERT_TRUE(system->colorOverLifetime.enabled) << where;
            const auto& alphas = system->colorOverLifetime.color.gradient.GetAlphaKeys();
            ASSERT_FALSE(alphas.empty()) << where;
            EXPECT_EQ(system->colorOverLifetime.color.gradient.Evaluate(1).a, 0) << where << ": ends visible";
            rt::Destroy(fx);
        }
}

// The spikes' view draws their glint over their picture: the trap's template (marked as a trap) sits under
// the view's visual, scaled as the picture is, and its flip-book runs the glint along the tips.
TEST_F(ShippedActorsTest, TheSpikesCarryTheirTrapTemplateWithAGlintRunningOverThePicture) {
    auto* spikes = rt::Resources::Load<ObjectConfig>("ObjectConfigs/Spikes");
    ASSERT_NE(spikes, nullptr);
    configs->configs[spikes->GetUniqueIdHashCode()] = spikes;
    Heroes();
    Predict({Lifetime("ObjectGeneric", 9, spikes, {3, 1}, 0)});
    Frame();
    Frame();
    ASSERT_NE(ViewIn(9), nullptr);
    View::ObjectGeneric* view = ViewIn(9)->Generic();
    ASSERT_TRUE(view && view->_visualObject);
    auto* trap = view->GetGameObject()->GetComponentInChildren<View::Trap>();
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->GetTransform()->GetParent(), view->_visualObject->GetTransform());
    auto* book = trap->GetGameObject()->GetComponentInChildren<View::AnimatedSprite>();
    ASSERT_NE(book, nullptr);
    auto* renderer = book->GetGameObject()->GetComponent<rt::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    std::set<const rt::Sprite*> shown;
    for (int i = 0; i < 50; ++i) {
        Frame();
        shown.insert(renderer->GetSprite());
    }
    EXPECT_EQ(shown.size(), book->sprites.size());  // one way along the tips in under a second
    // Spikes hidden from the local player hide their glint too, and show it again with the picture.
    auto* visibility = view->GetGameObject()->GetComponent<View::ObjectVisibilityChanger>();
    ASSERT_NE(visibility, nullptr);
    visibility->SetVisibility(ProjectVantor::Messages::VisibilityType::Visible_SameTeamOnly, 2);
    EXPECT_FALSE(trap->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(view->_objectSpriteRenderer->IsEnabled());
    visibility->SetVisibility(ProjectVantor::Messages::VisibilityType::Visible_All, 2);
    EXPECT_TRUE(trap->GetGameObject()->IsActiveInHierarchy());
    EXPECT_TRUE(view->_objectSpriteRenderer->IsEnabled());
}

// A grenade that lands puffs dust at once and sparks its fuse a moment later.
TEST_F(ShippedActorsTest, AGrenadesLandingPuffsAtOnceAndSparksItsFuseLate) {
    auto* grenade =
        dynamic_cast<ProjectileConfig*>(rt::Resources::Load<rt::Object>("ObjectConfigs/GrenadeShot"));
    ASSERT_NE(grenade, nullptr);
    EXPECT_TRUE(grenade->OnLandedBehaviour());
    ASSERT_EQ(grenade->OnLandingEffect().size(), 1u);
    rt::GameObject* landing = rt::Instantiate(grenade->OnLandingEffect()[0].Get());
    landing->SetActive(true);
    auto* delay = landing->GetComponent<View::DelayFxActivation>();
    ASSERT_TRUE(delay && delay->m_particleSystem.size() == 1 && delay->m_particleSystem[0]);
    rt::ParticleSystem* dust = landing->GetComponent<rt::ParticleSystem>();
    rt::ParticleSystem* sparks = delay->m_particleSystem[0].Get();
    ASSERT_TRUE(dust && sparks && dust != sparks);
    Frame();
    EXPECT_TRUE(dust->IsPlaying());
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_TRUE(Within(delay->m_delay + 0.1f, [&] { return sparks->IsPlaying(); }));
    EXPECT_FALSE(delay->IsEnabled());
    rt::Destroy(landing);
}

TEST_F(ShippedActorsTest, AnObjectWithoutABossVisualGetsNoBossBehaviour) {
    auto* turret = rt::Resources::Load<ObjectConfig>("ObjectConfigs/Turret");
    ASSERT_NE(turret, nullptr);
    configs->configs[turret->GetUniqueIdHashCode()] = turret;
    Heroes();
    Predict({Lifetime("ObjectGeneric", 8, turret, {3, 1}, 0)});
    Frame();
    Frame();
    ASSERT_NE(ViewIn(8), nullptr);
    EXPECT_EQ(ViewIn(8)->Root()->GetComponent<View::GrumwaldVisualBehaviour>(), nullptr);
    EXPECT_EQ(dynamic_cast<View::GrumwaldVisualBehaviour*>(controller->Views().boss), nullptr);
}

}  // namespace
}  // namespace match_test
