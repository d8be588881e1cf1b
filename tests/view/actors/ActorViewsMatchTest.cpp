// The actor views behind the real match controller, fed with recorded batches through the wire decoder: a
// projectile on its trajectory with its hit and death effects, a hero's bars under damage, heal and armour,
// the animation driver's reactions, and a pooled view reused with nothing of its last use.
#include "../../match/MatchTestSupport.h"

#include <set>

#include "Reflection.h"
#include "Resources.h"
#include "animation/AnimatorController.h"
#include "animation/AnimatorOverrideController.h"
#include "audio/AudioEngine.h"
#include "engine/pooling/ObjectPoolManager.h"
#include "rendering/Camera.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Sprite.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonDataAsset.h"
#include "view/actors/ActorView.h"
#include "view/actors/AnimationController.h"
#include "view/actors/Health.h"
#include "view/actors/MatchActorViews.h"
#include "view/actors/ObjectGeneric.h"
#include "view/actors/PlayerController.h"
#include "view/actors/Projectile.h"
#include "view/actors/ViewActorsRegistration.h"
#include "view/actors/ViewPools.h"
#include "view/hud/LocationMarker.h"
#include "view/hud/ViewHudRegistration.h"
#include "view/level/CardPlayedVisual.h"

namespace match_test {
namespace {

namespace Ev = ProjectVantor::Messages;
namespace View = ProjectVantor::View;
// Keys shared by both sides of a test: the events carry them as GUID hashes and ViewAssets looks
// them up. The first two are cards, the other four are object configurations.
constexpr int32_t kPower = 900, kCardA = 901, kHero = 800, kShot = 801, kCrate = 802, kTotem = 803;

// Lets a test fill a hero configuration from code instead of loading an asset.
class TestHeroConfig final : public PlayerConfig {
    RT_OBJECT(TestHeroConfig, PlayerConfig, "Tests.TestHeroConfig")
public:
    // Switches the shield bar on as well, which the bar test requires before it can look at
    // armour.
    void Set(rt::SkeletonDataAsset* skeleton, rt::AnimatorOverrideController* animator, std::string skin,
             std::string helmet) {
        _skeletonDataAsset = skeleton, _animatorController = animator;
        m_defaultSkin = std::move(skin), m_defaultHelmetSkin = std::move(helmet);
        _showShieldBar = true;
        _hitBoxSize = {1, 2};
    }
    // Replaces the whole list, so a second call does not add to the first. The entries keep the
    // order given here, and a test has to call this before the hero spawns for its view to start
    // with them.
    void Thresholds(std::vector<std::pair<float, rt::AnimatorOverrideController*>> entries) {
        m_thresholdAnimatorRemplacement.clear();
        for (auto [t, c] : entries) {
            ::ThresholdAnimatorRemplacement r;
            r.m_lifeTreshold = t;
            r.m_animatorController = c;
            m_thresholdAnimatorRemplacement.push_back(r);
        }
    }
    template <class V>
    void Reflect(V& v) {
        PlayerConfig::Reflect(v);
    }
};
RT_OBJECT_JSON(TestHeroConfig)

class TestShotConfig final : public ProjectileConfig {
    RT_OBJECT(TestShotConfig, ProjectileConfig, "Tests.TestShotConfig")
public:
    // The arguments are templates that the view copies from, so they must outlive the projectiles
    // that use them.
    void Effects(rt::GameObject* trail, rt::GameObject* hit, rt::GameObject* death) {
        _trailEffect = trail, _onHitEffect = hit, _onDeathEffect = death;
        _facesMovementDirection = true;
    }
    template <class V>
    void Reflect(V& v) {
        ProjectileConfig::Reflect(v);
    }
};
RT_OBJECT_JSON(TestShotConfig)

class TestCrateConfig final : public DefaultConfig {
    RT_OBJECT(TestCrateConfig, DefaultConfig, "Tests.TestCrateConfig")
public:
    // The size is the collider's, into which the sprite is fitted when fit is set. A null sprite
    // gives an object without a picture, which the reuse tests use to expose leftovers.
    void Sprite(rt::Sprite* sprite, rt::Vector2 size, bool fit, bool keep) {
        _objectSprite = sprite, _size = size, _spriteFitsInCollider = fit, _spriteKeepsAspectRatio = keep;
    }
    void Particles(rt::GameObject* fx) { _objectParticleSystem = fx; }
    void Skeletal(rt::SkeletonDataAsset* s, rt::AnimatorOverrideController* a) {
        _skeletonDataAsset = s, _animatorController = a;
    }
    // Nothing here switches the shape back, so a crate stays a circle until SetUp creates the next
    // configuration.
    void Circle(float radius) { _colliderShape = ::ColliderShape::Circle, _radius = radius; }
    // Sets the four event names and also a fixed spawn switch, so a configuration given sounds
    // reports Size/Small when it spawns.
    void Sounds(const char* spawned, const char* hit, const char* healed, const char* destroyed) {
        _eventOnSpawned.name = spawned, _eventOnHit.name = hit, _eventOnHealed.name = healed;
        _eventOnDestroyed.name = destroyed;
        _switchOnSpawned = {"Size", "Small"};
    }
    template <class V>
    void Reflect(V& v) {
        DefaultConfig::Reflect(v);
    }
};
RT_OBJECT_JSON(TestCrateConfig)

rt::GameObject* EffectTemplate(const char* name) {
    auto* go = rt::GameObject::Create(name);
    go->AddComponent<rt::ParticleSystem>();
    // Inactive, so the template itself does not play. Count still finds it, which is why its
    // totals include one for the template.
    go->SetActive(false);
    return go;
}

// Builds a controller with one named state and no clip. The parameters are declared up front under
// the names the driver uses, so that its flags can be set and read back. Tests tell two animators
// apart by pointer, not by state name.
rt::AnimatorOverrideController* MakeAnimator(const char* stateName) {
    using T = rt::AnimatorControllerParameterType;
    auto* machine = rt::New<rt::AnimatorController>();
    for (const char* b : {"Grounded", "IsOnObjective", "IsCritical", "Homing_Attack", "Slipping", "Float",
                          "VortexPull", "CoolDown", "OnCannon", "aim", "Stun"})
        machine->parameters.push_back({b, T::Bool});
    for (const char* f : {"VelocityX", "VelocityY", "VelocityAngle", "OnPlayDelay", "TimeScale"})
        machine->parameters.push_back({f, T::Float});
    for (const char* t : {"Hurt", "Removed", "Deploy", "Interrupt", "QuickBackToIdle", "Jump"})
        machine->parameters.push_back({t, T::Trigger});
    machine->layers.emplace_back();
    machine->layers[0].name = "Base";
    machine->layers[0].states.emplace_back();
    machine->layers[0].states[0].name = stateName;
    // The override controller wraps the machine without replacing a clip.
    return rt::New<rt::AnimatorOverrideController>(machine);
}

// The asset manager of these tests: configurations and cards by hash, heroes included.
class ViewAssets final : public ResourcesAssetManager {
    RT_OBJECT(ViewAssets, ResourcesAssetManager, "Tests.ViewAssets")
public:
    std::map<int32_t, Card*> cards;
    std::map<int32_t, ObjectConfig*> configs;
    // Unknown hashes give null. The contains check comes first because indexing the map directly
    // would insert a null entry for each miss.
    Card* GetCardByUniqueIDHash(int32_t h) override { return cards.contains(h) ? cards[h] : nullptr; }
    ObjectConfig* GetObjectConfigByUniqueIDHash(int32_t h) override {
        return configs.contains(h) ? configs[h] : nullptr;
    }
    // Heroes share the map with other objects, so the cast sorts them out: kHero gives the hero
    // configuration, while kCrate gives null.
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
RT_OBJECT_JSON(ViewAssets)

class ActorViewsMatchTest : public ControllerTest {
protected:
    // Prepares the assets before the views: the asset manager is swapped, filled with cards and
    // configurations, and then the match views join the controller. Tests may change the
    // configurations afterwards, as long as they do so before the object concerned is spawned.
    void SetUp() override {
        ControllerTest::SetUp();
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        // The manager registered by the base fixture has to leave first, so that lookups reach the
        // one made here.
        services->UnregisterService<CobbalEngine::Core::IAssetManager>();
        viewAssets = rt::CreateInstance<ViewAssets>();
        services->RegisterService<CobbalEngine::Core::IAssetManager>(viewAssets);
        skeleton = rt::Resources::Load<rt::SkeletonDataAsset>("Skeletons/TinyData");
        ASSERT_NE(skeleton, nullptr);
        animator = MakeAnimator("Idle");
        // The vector owns the cards and the map keeps plain pointers. Those stay valid when the
        // vector grows, because only the unique_ptr moves and not the card. The power ends up at
        // index 0 and kCardA at index 1.
        cards.push_back(MakeCard(2, 1));
        viewAssets->cards[kPower] = cards.back().get();
        cards.push_back(MakeCard(3, 1));
        viewAssets->cards[kCardA] = cards.back().get();
        hero = rt::CreateInstance<TestHeroConfig>();
        hero->Set(skeleton, animator, "classic", "helmet_red");
        shot = rt::CreateInstance<TestShotConfig>();
        // The names matter, because Count finds effects by the start of their object's name.
        shot->Effects(EffectTemplate("Trail"), EffectTemplate("Hit"), EffectTemplate("Death"));
        crate = rt::CreateInstance<TestCrateConfig>();
        totem = rt::CreateInstance<TestCrateConfig>();
        // The totem uses the crate's configuration type but has a skeleton, which makes it the
        // skeletal counterpart in the removal and sound tests.
        totem->Skeletal(skeleton, animator);
        viewAssets->configs[kHero] = hero;
        viewAssets->configs[kShot] = shot;
        viewAssets->configs[kCrate] = crate;
        viewAssets->configs[kTotem] = totem;
        auto* holder = rt::GameObject::Create("Match views");
        views = holder->AddComponent<View::MatchActorViews>();
        // Called by hand here, and the two checks below confirm that it took the pools slot
        // without disturbing the HUD slot.
        views->RegisterWithController();
        ASSERT_EQ(controller->Views().pools, views);
        ASSERT_EQ(controller->Views().hud, &hud);  // joining keeps what others registered
    }
    // The base fixture shuts down first, so the loaded skeleton is released only after the match
    // that used it.
    void TearDown() override {
        ControllerTest::TearDown();
        rt::Resources::UnloadAll();
    }

    // Encodes an object's spawn and end as a predicted event. Tests pass an end of -1 for objects
    // that should stay for the rest of the test.
    std::vector<uint8_t> Lifetime(const char* kind, uint32_t index, uint32_t gen, int32_t config, float start,
                                  float end, rt::Vector2 at, uint8_t owner) {
        Wire::ObjectLifetimeEventFields f;
        f.objectType = kind;
        f.configGUIDHash = config;
        f.startPosition = {at.x, at.y};
        f.playerID = owner;
        f.cardEventFields.simulationEventFields = Server::Fields(index, gen, start, end);
        return Server::Frame(
            Server::Event<Wire::MsgObjectLifetimeEventMessage>(SimulationType::Prediction, f));
    }
    // Encodes a straight flight. The velocity is the distance over the duration: from {0, 0} to
    // {5, 2} between 0.5 and 1.0 it is {10, 4}. The end must be later than the start, or the
    // division has no usable result.
    std::vector<uint8_t> Linear(uint32_t index, uint32_t gen, float start, float end, rt::Vector2 from,
                                rt::Vector2 to) {
        Wire::LinearTrajectoryEventFields f;
        f.velocity = {(to.x - from.x) / (end - start), (to.y - from.y) / (end - start)};
        f.trajectoryEventFields.startPosition = {from.x, from.y};
        f.trajectoryEventFields.endPosition = {to.x, to.y};
        f.trajectoryEventFields.trajectoryType = "Neutral";
        f.trajectoryEventFields.cardEventFields.simulationEventFields =
            Server::Fields(index, gen, start, end);
        return Server::Frame(
            Server::Event<Wire::MsgLinearTrajectoryEventMessage>(SimulationType::Prediction, f));
    }
    // Encodes both ratios in thousandths, as the wire fields hold whole numbers. Adding 0.5 before
    // the cast rounds to the nearest value instead of cutting off, so 0.6 becomes 600 even if the
    // product falls just short. Ratios must not be negative, since the fields are unsigned.
    static std::vector<uint8_t> HealthAt(uint32_t index, uint32_t gen, float at, float health, float armour,
                                         Ev::DamageAnimationType type = Ev::DamageAnimationType::Default) {
        Wire::HealthEventFields f;
        f.newHealthRatio = static_cast<uint16_t>(health * 1000 + 0.5f);
        f.newArmorRatio = static_cast<uint16_t>(armour * 1000 + 0.5f);
        f.newAnimationDamageType = static_cast<uint8_t>(type);
        // Start and end are equal: the change happens at one moment and has no duration.
        f.simulationEventFields = Server::Fields(index, gen, at, at);
        return Server::Frame(Server::Event<Wire::MsgHealthEventMessage>(SimulationType::Prediction, f));
    }
    // The generation is fixed at 1, so a cue fits only an object spawned with that generation.
    static std::vector<uint8_t> AnimationCue(uint32_t index, float at, const char* cue) {
        Wire::AnimationEventFields f;
        f.animation = cue;
        f.simulationEventFields = Server::Fields(index, 1, at, at);
        return Server::Frame(Server::Event<Wire::MsgAnimationEventMessage>(SimulationType::Prediction, f));
    }
    // Sends the game start, then the power of the player at index 2, the index the tests use for
    // their hero. The closing frame lets the controller run once before a test sends its own
    // events.
    void StartMatch() {
        server.Batch(SimulationType::Instant, 0, 1,
                     {Server::Frame(Server::Event<Wire::MsgGameStartEventMessage>(
                         SimulationType::Instant, Server::Fields(0, 0, 0, 120)))},
                     *session);
        Wire::PlayerPowerEventFields power;
        power.powerGUIDHash = kPower;
        power.simulationEventFields = Server::Fields(2, 1, 0, 0);
        server.Batch(
            SimulationType::Instant, 0, 1,
            {Server::Frame(Server::Event<Wire::MsgPlayerPowerEventMessage>(SimulationType::Instant, power))},
            *session);
        Frame();
    }
    // Stamps the batch with the current simulation time, so it has to be called at the point in
    // the match where the events should arrive. Tests that send more than one batch for a hero
    // repeat its lifetime event in each.
    void Predict(const std::vector<std::vector<uint8_t>>& frames) {
        server.Batch(SimulationType::Prediction, controller->SimulationTime(), 1, frames, *session);
    }
    // Stops at the first frame at or past t, so the time may overshoot by part of a frame; checks
    // that depend on the exact time read SimulationTime again. It does nothing if t has passed,
    // and it relies on Frame moving the time forward, or the loop would not end.
    void RunUntil(float t) {
        while (controller->SimulationTime() < t) Frame();
    }
    // Marks an object as a main objective from the given time on. The object itself needs its own
    // lifetime event.
    static std::vector<uint8_t> Objective(uint32_t index, float at) {
        Wire::IsObjectiveEventFields f;
        f.objectiveCategory = "MainObjective";
        f.simulationEventFields = Server::Fields(index, 1, at, -1);
        return Server::Frame(Server::Event<Wire::MsgIsObjectiveEventMessage>(SimulationType::Prediction, f));
    }
    // Match views whose listed pool settings (one copy, growing by one) get their templates and are served
    // by an engine pool manager; the controller takes its views from them.
    using SettingMember = rt::Ref<CobbalEngine::Pooling::PoolSetting> View::MatchActorViews::*;
    // Each member names the setting to serve, for example m_locationMarkerPool. The order counts:
    // types are registered first, the settings are assigned while the holder is inactive,
    // activation supplies the templates, and only then is the manager registered and the
    // controller told.
    View::MatchActorViews* ServedViews(std::initializer_list<SettingMember> members) {
        using namespace CobbalEngine::Pooling;
        View::RegisterViewActorTypes();  // the view pools, as the client registers them
        View::RegisterViewHudTypes();
        auto* holder = rt::GameObject::Create("Pooled match views");
        // Adding the component to an active object would run Awake before any setting had been
        // assigned.
        holder->SetActive(false);
        auto* served = holder->AddComponent<View::MatchActorViews>();
        auto* manager = rt::CreateInstance<ObjectPoolManager>();
        for (SettingMember member : members) {
            auto* setting = rt::CreateInstance<PoolSetting>();
            setting->m_initialPoolSize = 1;
            setting->m_poolType = PoolType::Increment;
            setting->m_incrementSize = 1;
            // The pointer to member lets one loop fill whichever settings the caller listed.
            served->*member = setting;
            manager->m_persistentPools.emplace_back(setting);
        }
        holder->SetActive(true);  // Awake gives the settings their templates
        CobbalEngine::Core::ServicesManager::Instance()
            ->RegisterService<CobbalEngine::Core::IObjectPoolManager>(manager);
        // Takes the place of the views that SetUp registered, so objects spawned from here on draw
        // on the served pools.
        served->RegisterWithController();
        return served;
    }
    template <class Pool, class Wrapper>
    static Pool* EnginePool() {
        // Looks the pool up by the type hash of its wrapper. Null comes back when no such manager
        // is registered or the pool is of another type, so callers check the result before using
        // it.
        auto* manager = dynamic_cast<CobbalEngine::Pooling::ObjectPoolManager*>(
            CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IObjectPoolManager>());
        return manager ? dynamic_cast<Pool*>(manager->GetPool(Wrapper::StaticType().hash)) : nullptr;
    }
    // Gives null both when the index has no view and when the view there is not an ActorView.
    View::ActorView* ViewIn(uint32_t index) {
        return dynamic_cast<View::ActorView*>(controller->Objects().ViewAt(index));
    }
    // Counts particle objects whose name starts with the given text, so copies that add a suffix
    // to the template's name are included. Inactive objects count, and those already marked for
    // destruction do not.
    static int Count(const char* name) {
        int n = 0;
        for (auto* fx : rt::FindObjectsOfType<rt::ParticleSystem>(true))
            n += fx->GetGameObject()->GetName().rfind(name, 0) == 0 && !fx->IsDestroyPending();
        return n;
    }

    // Owns the cards that ViewAssets points to, so it has to keep them for the whole test.
    std::vector<std::unique_ptr<Card>> cards;
    rt::SkeletonDataAsset* skeleton = nullptr;
    rt::AnimatorOverrideController* animator = nullptr;
    TestHeroConfig* hero = nullptr;
    TestShotConfig* shot = nullptr;
    TestCrateConfig *crate = nullptr, *totem = nullptr;
    View::MatchActorViews* views = nullptr;
    ViewAssets* viewAssets = nullptr;
};

// Follows one projectile through its life from 0.5 to 1.0 and then inspects the same view after
// its return. The view and projectile pointers are plain ones, still readable because the pool
// keeps the view.
TEST_F(ActorViewsMatchTest, AProjectileFollowsItsTrajectoryAndPlaysItsHitAndDeathEffects) {
    StartMatch();
    Predict({Lifetime("Projectile", 10, 1, kShot, 0.5f, 1.0f, {0, 0}, 2),
             Linear(10, 1, 0.5f, 1.0f, {0, 0}, {5, 2}), HealthAt(10, 1, 0.7f, 0.5f, 0)});
    RunUntil(0.5f);
    Frame();
    View::ActorView* view = ViewIn(10);
    ASSERT_NE(view, nullptr);
    View::Projectile* projectile = view->GetProjectile();
    ASSERT_NE(projectile, nullptr);
    for (float until : {0.6f, 0.8f, 0.95f}) {
        RunUntil(until);
        // The share of the flight completed, taken from the actual time because RunUntil may
        // overshoot. At 0.6 it is 0.2, so the expected position is {1, 0.4}.
        const float u = (controller->SimulationTime() - 0.5f) / 0.5f;
        EXPECT_NEAR(view->Position().x, 5 * u, 1e-3f) << until;
        EXPECT_NEAR(view->Position().y, 2 * u, 1e-3f) << until;
    }
    // The trail showed from the second move; the hit at 0.7 left one hit effect at the projectile.
    ASSERT_NE(projectile->TrailEffect(), nullptr);
    EXPECT_TRUE(projectile->TrailEffect()->IsActiveSelf());
    EXPECT_EQ(projectile->HitEffectCount(), 1u);
    EXPECT_FLOAT_EQ(view->Bars()->HealthRatio(), 0.5f);
    // Half health is a hit and not a death, so no copy of the death effect may exist yet.
    EXPECT_EQ(Count("Death"), 1);  // only the template so far
    View::ActorViewPool* pool = views->PoolFor(Ev::ObjectType::Projectile);
    EXPECT_EQ(pool->ActiveCount(), 1);
    RunUntil(1.0f);
    // The lifetime ended: the death effect plays on after the view went back, reset, to its pool.
    EXPECT_EQ(controller->Objects().ViewAt(10), nullptr);
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_EQ(projectile->HitEffectCount(), 0u);
    EXPECT_EQ(projectile->TrailEffect(), nullptr);
    EXPECT_EQ(projectile->CallCount(), 0);
    const int effects = Count("Death");
    // The template plus the one copy that is still playing.
    EXPECT_EQ(effects, 2);
    for (int i = 0; i < 260; ++i) Frame();  // past 5 s of game time
    // The copy has removed itself and the template remains.
    EXPECT_EQ(Count("Death"), 1);
}

// Steps through one hero's timeline and looks at the bar at chosen moments. The waits matter,
// because the strip, the foreground and the previous value change one after another.
TEST_F(ActorViewsMatchTest, AHerosBarAnimatesDamageAndHealAndItsArmourAbsorbs) {
    StartMatch();
    // Armour goes from 1 to 0.5 at 0.2 with health untouched, then to 0 at 0.5 while health falls
    // to 0.6. The heal to 0.8 comes at 2.5, long enough after for the damage animation to have
    // finished.
    Predict({Lifetime("Player", 2, 1, kHero, 0, -1, {1, 1}, 2), HealthAt(2, 1, 0.1f, 1, 1),
             HealthAt(2, 1, 0.2f, 1, 0.5f), HealthAt(2, 1, 0.5f, 0.6f, 0),
             HealthAt(2, 1, 2.5f, 0.8f, 0, Ev::DamageAnimationType::HealthRegen)});
    Frame();
    View::ActorView* view = ViewIn(2);
    ASSERT_NE(view, nullptr);
    View::Health* bar = view->Bars();
    ASSERT_NE(bar, nullptr);
    // Without the shield bar the armour checks below would have nothing to look at.
    ASSERT_TRUE(bar->ShowArmorBar());
    RunUntil(0.1f);
    Frame();
    // The first armour value after Init is only stored; the second one animates the bar.
    EXPECT_FLOAT_EQ(bar->_armorHealthBarForegroundSprite->GetFillAmount(), 1);
    RunUntil(0.2f);
    Frame();
    EXPECT_FLOAT_EQ(bar->ArmorRatio(), 0.5f);
    EXPECT_FLOAT_EQ(bar->_armorHealthBarForegroundSprite->GetFillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar->HealthRatio(), 1);  // the armour absorbed it all
    // This is the strength ArmorOverlayColor gives ArmorAbsorbedDamages shortly after a hit. A hit
    // on health would start at 0.7 instead.
    EXPECT_NEAR(bar->_armorHitForegroundSprite->GetColor().a, 0.6f,
                1e-5f);  // absorbed: armour-coloured flash
    EXPECT_EQ(bar->_healthBarForegroundSprite->GetFillAmount(), 1);
    RunUntil(0.5f);
    Frame();
    // Damage to 0.6: the white strip grows on the right over 0.3 s, then the foreground drops.
    EXPECT_TRUE(bar->BarAnimationPlaying());
    // Origin 1 fills from the right, the side where health is lost.
    EXPECT_EQ(bar->_healthBarForegroundSpriteEffect->GetFillOrigin(), 1);
    // The foreground still shows the old value while the strip grows over it.
    EXPECT_FLOAT_EQ(bar->_healthBarForegroundSprite->GetFillAmount(), 1);
    EXPECT_TRUE(events->Has(CobbalEngine::Core::GameplayEvent::PlayerDamaged));
    RunUntil(0.9f);
    EXPECT_FLOAT_EQ(bar->_healthBarForegroundSprite->GetFillAmount(), 0.6f);
    // The strip covers the lost part: 1 minus 0.6.
    EXPECT_NEAR(bar->_healthBarForegroundSpriteEffect->GetFillAmount(), 0.4f, 1e-5f);
    RunUntil(2.2f);
    EXPECT_FALSE(bar->BarAnimationPlaying());
    // The previous value has faded out completely, so the next animation starts from a bar without
    // it.
    EXPECT_NEAR(bar->_healthBarForegroundSpritePrevValue->GetColor().a, 0, 1e-5f);
    RunUntil(2.5f);
    Frame();
    // A regeneration heal to 0.8: the strip grows from the left, the previous value follows.
    EXPECT_TRUE(bar->BarAnimationPlaying());
    EXPECT_EQ(bar->_healthBarForegroundSpriteEffect->GetFillOrigin(), 0);
    // 1.5 s after the heal, which leaves room for its whole animation.
    RunUntil(4.0f);
    EXPECT_FALSE(bar->BarAnimationPlaying());
    EXPECT_FLOAT_EQ(bar->_healthBarForegroundSprite->GetFillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(bar->_healthBarForegroundSpritePrevValue->GetFillAmount(), 0.8f);
}

// Lowers health in four steps and checks the controller after each. At 0.4 only the 0.5 entry
// applies and gives wounded; at 0.2, 0.15 and 0.1 both apply and the 0.3 entry wins.
TEST_F(ActorViewsMatchTest, BelowBothThresholdsTheAnimatorSettlesOnTheDeepestReplacement) {
    auto* wounded = MakeAnimator("Wounded");
    auto* dying = MakeAnimator("Dying");
    hero->Thresholds({{0.5f, wounded}, {0.3f, dying}});
    StartMatch();
    Predict({Lifetime("Player", 2, 1, kHero, 0, -1, {1, 1}, 2), HealthAt(2, 1, 0.1f, 0.4f, 0),
             HealthAt(2, 1, 0.2f, 0.2f, 0), HealthAt(2, 1, 0.3f, 0.15f, 0), HealthAt(2, 1, 0.4f, 0.1f, 0)});
    Frame();
    ASSERT_NE(ViewIn(2), nullptr);
    rt::Animator* a = ViewIn(2)->Driver()->_anim.Get();
    RunUntil(0.15f);
    EXPECT_EQ(a->GetRuntimeAnimatorController(), wounded);
    // Three checks in a row, because a driver that alternated between the two entries on
    // successive health events could pass a single one.
    for (float t : {0.25f, 0.35f, 0.45f}) {
        RunUntil(t);
        EXPECT_EQ(a->GetRuntimeAnimatorController(), dying) << t;
    }
    // Low health alone does not raise this flag, even at 0.1.
    EXPECT_FALSE(a->GetBool("IsCritical"));
}

// Plays the same card three times at different points and checks the hero's facing after each
// marker event. The hero stands at x 5, so an aim of 1 or 0 lies to its left and mirrors it, and 9
// lies to its right.
TEST_F(ActorViewsMatchTest, ACardPlayedMarkersEventTurnsTheHeroTowardsTheMarker) {
    StartMatch();
    Predict({Lifetime("Player", 2, 1, kHero, 0, -1, {5, 1}, 2)});
    Frame();
    ASSERT_NE(ViewIn(2), nullptr);
    View::AnimationController* driver = ViewIn(2)->Driver();
    struct Case {
        float aimX;
        bool mirrored;
    };
    uint16_t play = 0;
    // Each aim lies on the other side from the one before, so from the second case on a missed
    // turn would leave the wrong facing.
    for (const Case c : {Case{1, true}, Case{9, false}, Case{0, true}}) {
        SCOPED_TRACE(c.aimX);
        // A fresh count for each play: it ties the marker event to the card played event sent just
        // before it, which is the one carrying the position.
        ++play;
        Wire::CardPlayedEventFields played;
        played.cardGUIDHash = kCardA;
        played.displayCardPlayedVisual = true;
        played.playerId = 2;
        played.position = {c.aimX, 1};
        played.cardEventFields.cardPlayCount = play;
        played.cardEventFields.simulationEventFields = Server::Fields(2, 1, 0, 0);  // stamped 0: turns nobody
        server.Batch(
            SimulationType::Instant, 0, 1,
            {Server::Frame(Server::Event<Wire::MsgCardPlayedEventMessage>(SimulationType::Instant, played))},
            *session);
        // Taken after the card played event, so the comparison below isolates what the marker's
        // arrival does.
        const bool before = driver->Mirrored();
        const float now = controller->SimulationTime();
        // No position is set here; the driver has to get it through the shared play count.
        Wire::CardPlayedVisualEventFields marker;
        marker.cardEventFields.cardPlayCount = play;
        marker.cardEventFields.simulationEventFields = Server::Fields(2, 1, now, now + 0.1f);
        Predict({Lifetime("Player", 2, 1, kHero, 0, -1, {5, 1}, 2),
                 Server::Frame(Server::Event<Wire::MsgCardPlayedVisualEventMessage>(
                     SimulationType::Prediction, marker))});
        EXPECT_EQ(driver->Mirrored(), before);  // the marker alone has not turned the hero yet
        // Two frames, so that the time passes the marker's start and the driver can react to it.
        Frame();
        Frame();
        EXPECT_EQ(driver->Mirrored(), c.mirrored);
    }
}

// Loads a hero view with as much state as possible, returns it, takes it again and looks for
// remains. The pool is used directly, without a running match.
TEST_F(ActorViewsMatchTest, AReusedHeroViewCarriesNothingFromItsLastUse) {
    View::ActorView* first = nullptr;
    {
        auto taken = std::dynamic_pointer_cast<View::ActorView>(views->GetFromPool(Ev::ObjectType::Player));
        ASSERT_NE(taken, nullptr);
        // Kept as a plain pointer to compare with later; the shared pointer itself ends with the
        // block.
        first = taken.get();
        taken->InitPlayer(hero, rt::Color(1, 0, 0, 1), 2, {1, 1}, true, 3);
        View::AnimationController* driver = taken->Driver();
        // Sends the cue through encoding, decoding and the event factory, so the driver gets what
        // a match would give it. The static_cast below relies on the factory answering this
        // message with an AnimationEvent.
        auto cue = [&](const char* name) {
            auto e = ProjectVantor::Messages::SimulationEventFactory::Create(
                *Server::Decode(AnimationCue(2, 1, name)));
            driver->AnimationEvent(static_cast<const Ev::AnimationEvent&>(*e));
        };
        cue("Capture_Goal_Start");
        cue("Capture_Goal_Start");  // counted once
        cue("Homing_Attack_Start");
        EXPECT_EQ(views->CaptureCount().value, 1);
        // Extra skins on top of the hero's own; the last checks look for the first of them in the
        // rebuilt skin.
        driver->SetAdditionalSkins({"weapon_back_fire", "gold"});
        Wire::FlipEventFields flip;
        flip.flip = "FlipToLeft";
        flip.simulationEventFields = Server::Fields(2, 1, 1, 1);
        auto e = ProjectVantor::Messages::SimulationEventFactory::Create(*Server::Decode(
            Server::Frame(Server::Event<Wire::MsgFlipEventMessage>(SimulationType::Prediction, flip))));
        driver->FlipEvent(static_cast<const Ev::FlipEvent&>(*e));
        // Confirms the flip took hold, since otherwise the later check for an unmirrored driver
        // would prove nothing.
        ASSERT_TRUE(driver->Mirrored());
        // Leaves the bar at 0.3, so a reused view that was not reset would not read 1.
        taken->Bars()->SetHealthRatio(0.3f, true, nullptr);
        taken->ReturnToPool();
        taken->ReturnToPool();  // a second return of the same use does nothing
        EXPECT_EQ(views->PoolFor(Ev::ObjectType::Player)->ActiveCount(), 0);
    }
    auto again = std::dynamic_pointer_cast<View::ActorView>(views->GetFromPool(Ev::ObjectType::Player));
    // Everything below depends on this: on a newly built view the checks would pass without any
    // reset.
    ASSERT_EQ(again.get(), first);  // the same pooled view
    // Differs from the first use in colour, player, position and the last two arguments, while the
    // configuration stays the same.
    again->InitPlayer(hero, rt::Color(0, 0, 1, 1), 3, {4, 1}, false, 1);
    View::AnimationController* driver = again->Driver();
    EXPECT_EQ(views->CaptureCount().value, 0);
    EXPECT_FALSE(driver->_anim->GetBool("IsOnObjective"));
    EXPECT_FALSE(driver->_anim->GetBool("Homing_Attack"));
    EXPECT_TRUE(driver->AdditionalSkins().empty());
    EXPECT_FALSE(driver->Mirrored());
    EXPECT_FLOAT_EQ(again->Bars()->HealthRatio(), 1);
    EXPECT_FALSE(again->Bars()->BarAnimationPlaying());
    rt::Skeleton* s = driver->GetSkeletonModel();
    ASSERT_NE(s, nullptr);
    // The composed skin holds the base and helmet skins only: no back-fire or gold left over.
    EXPECT_EQ(s->GetSkin()->GetAttachment(s->GetData().FindSlotIndex("back_fire/back_fire_adjustment"),
                                          "back_fire"),
              nullptr);
    // Shows that the skin was composed at all, so the missing back-fire above is not just the
    // result of an empty skin.
    EXPECT_NE(s->GetSkin()->GetAttachment(s->GetData().FindSlotIndex("helmet"), "helmet"), nullptr);
}

// Gives an object view a fitted sprite and an effect, then reuses it with a configuration that has
// neither. Whatever still shows afterwards can only come from the first use.
TEST_F(ActorViewsMatchTest, AReusedObjectViewDropsItsFittedSpriteAndEffect) {
    auto* sprite = rt::Sprite::CreatePlaceholder("Crate", 100, 50);
    crate->Sprite(sprite, {2, 4}, true, true);
    crate->Particles(EffectTemplate("Sparks"));
    auto taken =
        std::dynamic_pointer_cast<View::ActorView>(views->GetFromPool(Ev::ObjectType::ObjectGeneric));
    ASSERT_NE(taken, nullptr);
    taken->Init(*crate, rt::Color::White(), 20, 2, {0, 0}, nullptr, 1);
    View::ObjectGeneric* generic = taken->Generic();
    // With a 100 x 50 sprite at 100 pixels per unit and a 2 x 4 collider, FitSpriteScale gives {2,
    // 2}; without keeping the aspect it would be {2, 8}.
    const rt::Vector3 scale = generic->_visualObject->GetTransform()->GetLocalScale();
    EXPECT_FLOAT_EQ(scale.x, scale.y);  // the 2:1 sprite keeps its aspect
    ASSERT_NE(generic->ParticleInstance(), nullptr);
    EXPECT_FALSE(taken->Destroyed());  // no skeletal visual: back at once
    taken->ReturnToPool();
    auto again =
        std::dynamic_pointer_cast<View::ActorView>(views->GetFromPool(Ev::ObjectType::ObjectGeneric));
    // The first shared pointer is still held here, so it is the call to ReturnToPool that frees a
    // view for reuse and not the loss of its last reference.
    ASSERT_EQ(again.get(), taken.get());
    crate->Sprite(nullptr, {1, 1}, false, false);
    crate->Particles(nullptr);
    // The circle also moves the debug outline from the square to the round sprite.
    crate->Circle(0.5f);
    again->Init(*crate, rt::Color::White(), 21, 3, {0, 0}, nullptr, 1);
    EXPECT_EQ(generic->ParticleInstance(), nullptr);
    EXPECT_EQ(generic->_objectSpriteRenderer->GetSprite(), nullptr);
    EXPECT_TRUE(generic->_debugCircleSprite->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(generic->_debugSquareSprite->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(generic->_debugCircleSprite->GetTransform()->GetLocalScale().x, 1);  // twice the radius
    // Back to 1: the scale fitted for the first sprite must not carry over to an object without
    // one.
    EXPECT_FLOAT_EQ(generic->_visualObject->GetTransform()->GetLocalScale().x, 1);
}

// Ends a skeletal object in two ways. With health left it is merely removed, while health at 0
// makes it a death, and only that starts the bars' death fade. In both cases Destroyed returns
// true, telling the caller to wait before returning the view.
TEST_F(ActorViewsMatchTest, ASkeletalGadgetPlaysItsRemovalOrDeathBeforeGoingBack) {
    struct Case {
        bool killedByEvent;
        const char* label;
    };
    for (Case c : {Case{false, "removed"}, Case{true, "killed"}}) {
        auto taken =
            std::dynamic_pointer_cast<View::ActorView>(views->GetFromPool(Ev::ObjectType::ObjectGeneric));
        ASSERT_NE(taken, nullptr);
        taken->Init(*totem, rt::Color::White(), 30, 2, {0, 0}, nullptr, 1);
        ASSERT_TRUE(taken->Generic()->HasSkeletalVisual());
        taken->OnSpawned();
        EXPECT_TRUE(taken->HasSpawned());
        // This has to come before Destroyed, which chooses between the two endings.
        if (c.killedByEvent) taken->Bars()->SetHealthRatio(0, true, nullptr);
        EXPECT_TRUE(taken->Destroyed()) << c.label;  // an animation plays first
        EXPECT_EQ(taken->Bars()->DeathFading(), c.killedByEvent) << c.label;
        taken->OnSpawned();  // after Destroyed: nothing
        // Makes the view available to the next case, which therefore also runs on a view that has
        // been used.
        taken->ReturnToPool();
    }
}

// Records the audio calls of two objects and sorts them by emitter. The crate is hit and healed
// between spawn and end; the totem has no health events, so only its first and last sounds are
// expected.
TEST_F(ActorViewsMatchTest, AnObjectsSoundsPlayOnItsEmitterFromSpawnToDestruction) {
    rt::AudioEngine::Initialize();
    crate->Sounds("Play_Crate", "Hit_Crate", "Heal_Crate", "Break_Crate");
    totem->Sounds("Play_Totem", "Hit_Totem", "Heal_Totem", "Break_Totem");
    StartMatch();
    // Drops whatever the start of the match posted, so the lists below hold the calls made from
    // here on.
    rt::AudioEngine::ClearCalls();
    // Health drops to 0.5 at 0.1, which is the hit, and rises to 0.7 at 0.2, which is the heal.
    // Both objects end at 0.5.
    Predict({Lifetime("ObjectGeneric", 20, 1, kCrate, 0, 0.5f, {2, 0}, 0), HealthAt(20, 1, 0.1f, 0.5f, 0),
             HealthAt(20, 1, 0.2f, 0.7f, 0), Lifetime("ObjectGeneric", 21, 1, kTotem, 0, 0.5f, {4, 0}, 0)});
    Frame();
    ASSERT_TRUE(ViewIn(20) && ViewIn(21));
    // The emitter ids are read while the objects live, since after 0.5 there is no view at these
    // indices to ask.
    const int crateEmitter = ViewIn(20)->Root()->GetInstanceID();
    const int totemEmitter = ViewIn(21)->Generic()->_skeletonAnimator->GetGameObject()->GetInstanceID();
    ASSERT_NE(totemEmitter, ViewIn(21)->Root()->GetInstanceID());  // a skeletal gadget sounds on its skeleton
    RunUntil(0.7f);
    Frame();
    std::map<int, std::vector<std::string>> posted;
    std::map<int, std::string> spawnSwitch;
    for (const rt::AudioCall& call : rt::AudioEngine::GetCalls()) {
        // Posting order is kept for each emitter, so the comparison checks the sequence as well as
        // the names.
        if (call.kind == rt::AudioCallKind::PostEvent) posted[call.objectId].push_back(call.name);
        if (call.kind == rt::AudioCallKind::SetSwitch)
            spawnSwitch[call.objectId] = call.name + "/" + call.value;
    }
    EXPECT_EQ(posted[crateEmitter],
              (std::vector<std::string>{"Play_Crate", "Hit_Crate", "Heal_Crate", "Break_Crate"}));
    EXPECT_EQ(posted[totemEmitter], (std::vector<std::string>{"Play_Totem", "Break_Totem"}));
    EXPECT_EQ(spawnSwitch[crateEmitter], "Size/Small");
    EXPECT_EQ(spawnSwitch[totemEmitter], "Size/Small");
    // The engine's state is shared, so it is put back for the tests that follow.
    rt::AudioEngine::Reset();
}

// Triggers the foot events by hand and checks the number of free footsteps, the place of the one
// used and its return. No engine pool is served here, so the views' own supply is at work.
TEST_F(ActorViewsMatchTest, AFootEventPlacesAPooledFootstepThatGoesBackAfterItsCycle) {
    auto taken = std::dynamic_pointer_cast<View::ActorView>(views->GetFromPool(Ev::ObjectType::Player));
    ASSERT_NE(taken, nullptr);
    taken->InitPlayer(hero, rt::Color(1, 0, 0, 1), 2, {3, 1}, true, 1);
    View::AnimationController* driver = taken->Driver();
    driver->_footLeftBoneName = "helmet";  // any slot of the test skeleton
    driver->_footRightBoneName = "";
    // Run again by hand after the names were changed, so that the driver looks up the foot slots
    // under the new ones.
    driver->Awake();
    // A baseline, so the test does not depend on how many footsteps the views start with.
    const size_t free = views->FreeFootsteps();
    ASSERT_GT(free, 0u);
    driver->OnLeftFootEvent();
    driver->OnRightFootEvent();  // no right-foot slot: nothing
    EXPECT_EQ(views->FreeFootsteps(), free - 1);
    rt::ParticleSystem* step = nullptr;
    // Unlike Count, this search leaves out inactive objects, so the footsteps waiting in the pool
    // are not mistaken for the placed one.
    for (auto* fx : rt::FindObjectsOfType<rt::ParticleSystem>())
        if (fx->GetGameObject()->GetName().rfind("Footstep", 0) == 0) step = fx;
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->IsPlaying());
    rt::Skeleton* s = driver->GetSkeletonModel();
    const rt::Vector2 bone = s->FindSlot("helmet")->GetBone().GetWorldPosition();
    // The bone's position is relative to the skeleton; the driver's transform turns it into the
    // world position where the step should lie.
    const rt::Vector3 expected = driver->GetTransform()->TransformPoint({bone.x, bone.y, 0});
    EXPECT_FLOAT_EQ(step->GetTransform()->GetPosition().x, expected.x);
    EXPECT_FLOAT_EQ(step->GetTransform()->GetPosition().y, expected.y);
    // Advances in steps of 0.1 s to a little beyond the effect's duration, leaving a margin for
    // the return itself.
    for (int k = 0; k * 0.1f < step->main.duration + 0.2f; ++k) app->Step(0.1f);
    EXPECT_EQ(views->FreeFootsteps(), free);  // its cycle played: back in the pool
}

// Initialises a circular object with a custom size of 3 x 1. A configured radius of 0.5 becomes
// 1.5, which is 0.5 times 3, and a radius of 0 stays 0 whatever the size.
TEST_F(ActorViewsMatchTest, CircleColliderRadiusFollowsTheCustomSize) {
    struct Case {
        float configured;
        float expected;
    };
    for (Case c : {Case{0.5f, 1.5f}, Case{0, 0}}) {
        crate->Circle(c.configured);
        auto taken =
            std::dynamic_pointer_cast<View::ActorView>(views->GetFromPool(Ev::ObjectType::ObjectGeneric));
        const rt::Vector2 custom{3, 1};
        // The size is passed by address, and the local variable lives until the view has been
        // returned.
        taken->Init(*crate, rt::Color::White(), 40, 2, {0, 0}, &custom, 1);
        EXPECT_FLOAT_EQ(taken->Generic()->ColliderRadius(), c.expected) << c.configured;
        taken->ReturnToPool();
    }
}

// With the engine's pool manager serving the object views, the copy given back when its object's lifetime
// ends goes back reset and is the very copy the next object of that kind gets.
TEST_F(ActorViewsMatchTest, AnObjectViewReturnedAtDestructionIsReusedResetByTheNextSpawn) {
    using namespace CobbalEngine::Pooling;
    View::RegisterViewActorTypes();  // the view pools, as the client registers them
    View::RegisterViewHudTypes();    // the object view's target indicator
    auto* setting = rt::CreateInstance<PoolSetting>();
    setting->m_poolContainerName = "Object views";
    setting->m_initialPoolSize = 1;
    setting->m_poolType = PoolType::Increment;
    setting->m_incrementSize = 1;
    auto* holder = rt::GameObject::Create("Pooled match views");
    // Keeps Awake from running until the object setting has been assigned.
    holder->SetActive(false);
    auto* pooledViews = holder->AddComponent<View::MatchActorViews>();
    pooledViews->m_objectViewPool = setting;
    holder->SetActive(true);  // Awake gives the setting its template
    ASSERT_NE(setting->m_prefab.Get(), nullptr);
    auto* manager = rt::CreateInstance<ObjectPoolManager>();
    manager->m_persistentPools.emplace_back(setting);
    CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IObjectPoolManager>(
        manager);
    // The pool is found by the hash of its wrapper type; the cast then gives access to its size
    // and copies.
    auto* pool = dynamic_cast<ProjectVantor::Pooling::ObjectGenericPool*>(
        manager->GetPool(ProjectVantor::Pooling::PooledObjectGeneric::StaticType().hash));
    ASSERT_NE(pool, nullptr);
    // One copy only, so a second object can be served without growth only if the first copy came
    // back.
    ASSERT_EQ(pool->PoolSize(), 1);
    pooledViews->RegisterWithController();

    crate->Sprite(rt::Sprite::CreatePlaceholder("Crate", 100, 50), {2, 4}, true, true);
    crate->Particles(EffectTemplate("Sparks"));
    StartMatch();
    Predict({Lifetime("ObjectGeneric", 20, 1, kCrate, 0, 0.5f, {2, 0}, 0)});
    Frame();
    View::ActorView* first = ViewIn(20);
    ASSERT_NE(first, nullptr);
    // Remembered for comparison: the pool owns this object and keeps it after the view has left
    // the match.
    rt::GameObject* copy = first->Root();
    ASSERT_EQ(copy, pool->At(0)->GetGameObject());  // the engine pool's copy, not one built aside
    EXPECT_EQ(pool->ActiveCount(), 1);
    View::ObjectGeneric* generic = first->Generic();
    ASSERT_NE(generic->ParticleInstance(), nullptr);
    ASSERT_NE(generic->_objectSpriteRenderer->GetSprite(), nullptr);

    // Past the end at 0.5, with another frame for the return to be carried out.
    RunUntil(0.7f);
    Frame();
    EXPECT_EQ(controller->Objects().ViewAt(20), nullptr);
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(copy->GetTransform()->GetParent(), pool->PoolContainer());
    EXPECT_EQ(generic->ParticleInstance(), nullptr);
    EXPECT_EQ(generic->_objectSpriteRenderer->GetSprite(), nullptr);
    // The view has let go of its configuration too, so nothing of the crate is reachable through
    // it while it waits.
    EXPECT_EQ(first->Config(), nullptr);

    // The configuration is emptied before the second spawn, so a sprite or effect found later
    // would be a leftover.
    crate->Sprite(nullptr, {1, 1}, false, false);
    crate->Particles(nullptr);
    // Uses a new index and a start still ahead of the current time, so the spawn happens during
    // the run below.
    Predict({Lifetime("ObjectGeneric", 21, 1, kCrate, 0.8f, -1, {4, 0}, 0)});
    RunUntil(0.8f);
    Frame();
    View::ActorView* second = ViewIn(21);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Root(), copy);
    EXPECT_EQ(pool->PoolSize(), 1);  // no new copy was made
    EXPECT_EQ(pool->ActiveCount(), 1);
    EXPECT_TRUE(copy->IsActiveSelf());
    // The old pointer is read on purpose, as it belongs to the same copy that is now in use again.
    EXPECT_EQ(generic->ParticleInstance(), nullptr);
    EXPECT_EQ(generic->_objectSpriteRenderer->GetSprite(), nullptr);
    EXPECT_NEAR(second->Position().x, 4, 1e-3f);
}

// A foot event takes a footstep from the engine's footstep pool when one is served; it goes back by itself.
TEST_F(ActorViewsMatchTest, AFootstepComesFromTheEnginesPoolAndGoesBackAfterItsCycle) {
    using namespace CobbalEngine::Pooling;
    View::RegisterViewActorTypes();
    auto* setting = rt::CreateInstance<PoolSetting>();
    setting->m_initialPoolSize = 1;
    setting->m_poolType = PoolType::Increment;
    setting->m_incrementSize = 1;
    auto* holder = rt::GameObject::Create("Pooled match views");
    holder->SetActive(false);
    auto* pooledViews = holder->AddComponent<View::MatchActorViews>();
    pooledViews->m_footstepPool = setting;
    holder->SetActive(true);
    auto* manager = rt::CreateInstance<ObjectPoolManager>();
    manager->m_persistentPools.emplace_back(setting);
    CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IObjectPoolManager>(
        manager);
    auto* pool = dynamic_cast<View::FootstepPool*>(manager->GetPool(View::PooledFootstep::StaticType().hash));
    ASSERT_NE(pool, nullptr);
    // The count of free footsteps reflects the engine pool's single copy, which shows that the
    // views now ask that pool.
    ASSERT_EQ(pooledViews->FreeFootsteps(), 1u);

    // Places the steps directly, without a driver, so that the positions are known in advance.
    pooledViews->PlaceFootstep({2, 3, 0});
    pooledViews->PlaceFootstep({4, 5, 0});  // every copy in use: the pool grows
    EXPECT_EQ(pool->PoolSize(), 2);
    EXPECT_EQ(pool->ActiveCount(), 2);
    EXPECT_EQ(pooledViews->FreeFootsteps(), 0u);
    // Copy 0 was the only one free at the first call, so it lies at {2, 3}.
    rt::ParticleSystem* step = pool->At(0)->Component();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->IsPlaying());
    EXPECT_FLOAT_EQ(step->GetTransform()->GetPosition().x, 2);
    EXPECT_FLOAT_EQ(step->GetTransform()->GetPosition().y, 3);
    for (int k = 0; k * 0.1f < step->main.duration + 0.2f; ++k) app->Step(0.1f);
    EXPECT_EQ(pool->ActiveCount(), 0);
    // The copy added by growth stays in the pool, so two are free where there was one.
    EXPECT_EQ(pooledViews->FreeFootsteps(), 2u);
}

// Objective markers come from the engine's marker pool: two flags close together off screen share one
// marker showing their count; when their objects end, both markers go back without their count and serve the
// next pair, so objectives coming and going never grow the pool beyond what one pair needs.
TEST_F(ActorViewsMatchTest,
       ObjectiveMarkersGoBackToTheEnginesPoolWithoutTheirCountAndServeTheNextObjectives) {
    namespace Pool = ProjectVantor::Pooling;
    // The marker setting alone is served; the other views come from the views' own supply.
    ServedViews({&View::MatchActorViews::m_locationMarkerPool});
    auto* pool = EnginePool<Pool::LocationMarkerPool, Pool::PooledLocationMarker>();
    ASSERT_NE(pool, nullptr);
    auto* cameraObject = rt::GameObject::Create("Main camera");
    // The tag makes this the main camera.
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<rt::Camera>();
    camera->SetOrthographic(true);
    // The size is half the visible height, so with an aspect of 2 the view reaches 10 units to
    // each side. The flags at x -30 are therefore well off screen to the left.
    camera->SetOrthographicSize(5);
    camera->SetAspect(2);
    crate->Sprite(rt::Sprite::CreatePlaceholder("Flag", 64, 64), {1, 1}, false, false);
    StartMatch();
    Predict({Lifetime("Player", 2, 1, kHero, 0, -1, {0, 0}, 2)});  // objectives wait for the local hero
    Frame();
    // Collects the marker objects seen over the rounds; being a set, it grows only when a new copy
    // turns up.
    std::set<rt::GameObject*> copies;
    for (uint32_t round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Fresh indices for each round: 20 and 21, then 22 and 23, then 24 and 25.
        const uint32_t a = 20 + 2 * round, b = a + 1;
        // The lifetimes are relative to the current time, because the match keeps running from one
        // round to the next.
        const float now = controller->SimulationTime();
        Predict({Lifetime("Player", 2, 1, kHero, 0, -1, {0, 0}, 2),
                 Lifetime("ObjectGeneric", a, 1, kCrate, now, now + 0.3f, {-30, 1}, 0),
                 Lifetime("ObjectGeneric", b, 1, kCrate, now, now + 0.3f, {-30, 2}, 0), Objective(a, now),
                 Objective(b, now)});
        Frame();
        Frame();
        ASSERT_TRUE(ViewIn(a) && ViewIn(b));
        // Each flag holds a marker of its own even though one of the two is hidden after the
        // merge.
        ASSERT_EQ(pool->ActiveCount(), 2);
        View::LocationMarker* shown = nullptr;
        for (int k = 0; k < 2; ++k) {
            View::LocationMarker* marker = pool->At(k)->Component();
            copies.insert(marker->GetGameObject());
            // Finds the visible marker without assuming which of the two flags keeps it.
            if (marker->GetGameObject()->IsActiveSelf()) shown = marker;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->CurrentCount(), 2);  // merged: one marker for both flags
        EXPECT_TRUE(shown->_markerCountBackground->IsActiveSelf());
        // The flags end 0.3 s after now, so 0.4 s is past both.
        RunUntil(now + 0.4f);
        Frame();
        EXPECT_EQ(controller->ObjectiveCount(), 0u);
        EXPECT_EQ(pool->ActiveCount(), 0);
        for (int k = 0; k < 2; ++k) {
            View::LocationMarker* marker = pool->At(k)->Component();
            EXPECT_FALSE(marker->GetGameObject()->IsActiveSelf());
            EXPECT_EQ(marker->GetTransform()->GetParent(), pool->PoolContainer());
            // A count of 2 left here would show on the next objective that received this copy.
            EXPECT_EQ(marker->CurrentCount(), 0);
            EXPECT_FALSE(marker->_markerCountBackground->IsActiveSelf());
        }
    }
    // The pool started with one copy and grew once for the second flag; the later rounds needed no
    // more.
    EXPECT_EQ(pool->PoolSize(), 2);
    EXPECT_EQ(copies.size(), 2u);  // the same two copies every round
}

// The card-played marker of each play comes from the engine's pool and goes back, without its card, once
// shown long enough; the next play gets the same copy.
TEST_F(ActorViewsMatchTest, ACardPlayedMarkerGoesBackToTheEnginesPoolWithoutItsCardAndServesTheNextPlay) {
    namespace Pool = ProjectVantor::Pooling;
    // Serves the card marker setting with one copy, so every play has to use that same copy.
    ServedViews({&View::MatchActorViews::m_cardPlayedVisualPool});
    auto* pool = EnginePool<Pool::CardPlayedVisualPool, Pool::PooledCardPlayedVisual>();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->PoolSize(), 1);
    StartMatch();
    Predict({Lifetime("Player", 2, 1, kHero, 0, -1, {5, 1}, 2)});
    Frame();
    ASSERT_NE(ViewIn(2), nullptr);
    // Fetched before the first play, and still the same component in each round because the pool
    // never replaces its copy.
    View::CardPlayedVisual* visual = pool->At(0)->Component();
    ASSERT_NE(visual, nullptr);
    for (uint16_t play = 1; play <= 3; ++play) {
        SCOPED_TRACE(play);
        Wire::CardPlayedEventFields played;
        played.cardGUIDHash = kCardA;
        played.displayCardPlayedVisual = true;
        played.playerId = 2;
        played.position = {7, 1};
        // Pairs this play with the hide event sent further down.
        played.cardEventFields.cardPlayCount = play;
        played.cardEventFields.simulationEventFields = Server::Fields(2, 1, 0, 0);
        server.Batch(
            SimulationType::Instant, 0, 1,
            {Server::Frame(Server::Event<Wire::MsgCardPlayedEventMessage>(SimulationType::Instant, played))},
            *session);
        // Checked without a frame in between: the instant batch has placed the marker by the time
        // the call returns.
        ASSERT_EQ(pool->ActiveCount(), 1);
        EXPECT_EQ(pool->At(0)->Component(), visual);
        EXPECT_TRUE(visual->GetGameObject()->IsActiveSelf());
        // The second card made in SetUp, which is the one registered under kCardA.
        EXPECT_EQ(visual->CardShown(), cards[1].get());
        EXPECT_FLOAT_EQ(visual->GetTransform()->GetPosition().x, 7);
        // The card's effect: its marker goes (its delay covers the least display time).
        const float now = controller->SimulationTime();
        Wire::CardPlayedVisualEventFields hide;
        // This flag makes the event take the marker away, and the play count says which marker is
        // meant.
        hide.hideVisual = true;
        hide.cardEventFields.cardPlayCount = play;
        hide.cardEventFields.simulationEventFields = Server::Fields(2, 1, now, now + 0.1f);
        Predict({Lifetime("Player", 2, 1, kHero, 0, -1, {5, 1}, 2),
                 Server::Frame(Server::Event<Wire::MsgCardPlayedVisualEventMessage>(
                     SimulationType::Prediction, hide))});
        Frame();
        Frame();
        EXPECT_EQ(pool->ActiveCount(), 0);
        EXPECT_FALSE(visual->GetGameObject()->IsActiveSelf());
        EXPECT_EQ(visual->CardShown(), nullptr);
        EXPECT_EQ(visual->_cardSprite->GetSprite(), nullptr);
        // The position is cleared from {7, 1}, so a copy waiting in the pool does not remember
        // where it was shown.
        EXPECT_EQ(visual->GetTransform()->GetPosition(), rt::Vector3(0, 0, 0));
    }
    // Three plays were served by the one copy, which is possible only because each hide returned
    // it in time.
    EXPECT_EQ(pool->PoolSize(), 1);
}

}  // namespace
}  // namespace match_test
