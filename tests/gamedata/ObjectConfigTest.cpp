/*
 * Checks the values the object config kinds report, both freshly constructed and after being
 * filled from JSON. Most loading goes through the Loaded helper, which builds a config, reads
 * authored fields into it and hands it to the test. The getters are then compared with those
 * fields, because several of them derive their answer: hit box from collider, walkability from
 * shape and gravity, skin from a random list. Collider records are built on first request and
 * kept, so in those tests the order of loading and reading matters. OnEnable is called explicitly
 * where the id check and its log output are under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "LogCapture.h"
#include "Reflection.h"
#include "StringHash.h"
#include "gamedata/ObjectConfigKinds.h"

namespace {

// Constructs T with its defaults before the JSON is applied on top. The result of FromJson must be
// empty, so a field that cannot be read fails the test here, with the JSON text in the message,
// and not later as a puzzling getter value.
template <class T>
std::unique_ptr<T> Loaded(const char* json) {
    auto config = std::make_unique<T>();
    auto parsed = rt::ParseJson(json);
    EXPECT_TRUE(parsed) << json;
    EXPECT_TRUE(rt::FromJson(*parsed, *config).empty()) << json;
    return config;
}

TEST(ObjectConfig, NewProjectileConfigDefaults) {
    ProjectileConfig p;
    EXPECT_EQ(p.ObjectLayer(), Layers::Layer::PROJECTILE);
    EXPECT_EQ(p.ObjectType(), ObjectType::Projectile);
    EXPECT_EQ(p.ProjectileColor(), rt::Color::White());
    EXPECT_FALSE(p.ProjectileHasColorOverride());
    EXPECT_FLOAT_EQ(p.TrailFadeMinimum(), 0.25f);
    EXPECT_FALSE(p.OnLandedBehaviour());
    EXPECT_TRUE(p.OnLandingEffect().empty());
}

TEST(ObjectConfig, NewPlayerConfigDefaults) {
    PlayerConfig p;
    EXPECT_EQ(p.DefaultHelmetSkin(), "default_Helmet");
    EXPECT_EQ(p.DefaultSkin(), "default");
    EXPECT_EQ(p.DefaultSpinePoint(), "None");
    EXPECT_EQ(p.SortingLayer(), "Default");
    EXPECT_EQ(p.SortingOrder(), 0);
    EXPECT_FLOAT_EQ(p.VisualScale(), 1);
    EXPECT_EQ(p.ParticleScaleRatio(), rt::Vector2(1, 1));
    EXPECT_TRUE(p.HitBoxIsCollider());
    EXPECT_FALSE(p.IsWalkable());
    EXPECT_TRUE(p.UseGravity());
    EXPECT_TRUE(p.CanBeFliped());
    EXPECT_TRUE(p.CanBeStunned());
    EXPECT_TRUE(p.IsAThreatToAI());
    EXPECT_FLOAT_EQ(p.Weight(), 1);
    EXPECT_FLOAT_EQ(p.Friction(), 0.5f);
    EXPECT_EQ(p.ColliderShape(), ColliderShape::Box);
    // Zero has no layer bit set, so a new config's collision mask names no layer.
    EXPECT_EQ(p.CollisionLayerMask(), static_cast<Layers::LayerMask>(0));
    EXPECT_FALSE(p.HasColorOverride());
    EXPECT_EQ(p.GetUniqueIdHashCode(), 0);
    EXPECT_TRUE(p.GetUniqueID().empty());
}

// Each kind is queried through the ObjectConfig base pointer, so the layer and object type must
// come from the concrete class.
TEST(ObjectConfig, EveryKindReportsItsLayerAndObjectType) {
    const std::unique_ptr<ObjectConfig> kinds[] = {
        std::make_unique<PlayerConfig>(),      std::make_unique<ProjectileConfig>(),
        std::make_unique<PlatformConfig>(),    std::make_unique<WallConfig>(),
        std::make_unique<TrapConfig>(),        std::make_unique<TrapNoAggroConfig>(),
        std::make_unique<SwitchConfig>(),      std::make_unique<NpcConfig>(),
        std::make_unique<CollectibleConfig>(), std::make_unique<DefaultConfig>(),
        std::make_unique<ComponentConfig>()};
    // Rows pair with the kinds array by position, and the loop takes its bound from kinds alone. A
    // new kind therefore needs its row at the same index here.
    const std::pair<Layers::Layer, ObjectType> expected[] = {
        {Layers::Layer::PLAYER, ObjectType::Player},
        {Layers::Layer::PROJECTILE, ObjectType::Projectile},
        {Layers::Layer::PLATFORM, ObjectType::ObjectGeneric},
        {Layers::Layer::WALL, ObjectType::ObjectGeneric},
        {Layers::Layer::TRAP, ObjectType::ObjectGeneric},
        {Layers::Layer::TRAPNOAGGRO, ObjectType::ObjectGeneric},
        {Layers::Layer::SWITCH, ObjectType::ObjectGeneric},
        {Layers::Layer::NPC, ObjectType::ObjectGeneric},
        {Layers::Layer::COLLECTIBLE, ObjectType::ObjectGeneric},
        {Layers::Layer::DEFAULT, ObjectType::ObjectGeneric},
        {Layers::Layer::DEFAULT, ObjectType::ObjectGeneric}};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(kinds[i]->ObjectLayer(), expected[i].first) << kinds[i]->GetType().fullName;
        EXPECT_EQ(kinds[i]->ObjectType(), expected[i].second) << kinds[i]->GetType().fullName;
    }
    // Deriving from TrapConfig must not make this kind inherit the trap layer. Its own layer has
    // the numeric value 9, which is pinned because the mask bits and casts depend on the number
    // and not on the name.
    EXPECT_TRUE(TrapNoAggroConfig::StaticType().IsA(TrapConfig::StaticType()));
    EXPECT_EQ(static_cast<int>(TrapNoAggroConfig().ObjectLayer()), 9);
}

TEST(ObjectConfig, HitBoxFollowsTheColliderWhileItIsTheCollider) {
    // The collider and hit box fields differ in each value, so a getter that reads the wrong group
    // cannot pass by chance. The closing brace is left off because each use appends its own
    // _hitBoxIsCollider flag.
    const char* fields = R"({"_colliderShape": 1, "_size": {"x": 2, "y": 3}, "_radius": 1.5,
        "_colliderOffset": {"x": 0.5, "y": -1}, "_hitBoxShape": 0, "_hitBoxSize": {"x": 9, "y": 9},
        "_hitBoxRadius": 7, "_hitBoxOffset": {"x": 4, "y": 4})";
    auto same = Loaded<TrapConfig>((std::string(fields) + R"(, "_hitBoxIsCollider": true})").c_str());
    EXPECT_EQ(same->HitBoxShape(), ColliderShape::Circle);
    EXPECT_EQ(same->HitBoxSize(), rt::Vector2(2, 3));
    EXPECT_FLOAT_EQ(same->HitBoxRadius(), 1.5f);
    EXPECT_EQ(same->HitBoxOffset(), rt::Vector2(0.5f, -1));
    // Comparing addresses shows that one record is shared, which equal values alone would not
    // prove. With the flag off, the two addresses must differ.
    EXPECT_EQ(&same->HitBoxInfo(), &same->ColliderInfo());
    EXPECT_EQ(same->ColliderInfo().Size(), ProjectVantor::Mathematics::Vector2(2, 3));
    EXPECT_EQ(same->ColliderInfo().Offset(), ProjectVantor::Mathematics::Vector2(0.5f, -1));
    EXPECT_EQ(same->ColliderInfo().Shape(), ColliderShape::Circle);

    auto separate = Loaded<TrapConfig>((std::string(fields) + R"(, "_hitBoxIsCollider": false})").c_str());
    EXPECT_EQ(separate->HitBoxShape(), ColliderShape::Box);
    EXPECT_EQ(separate->HitBoxSize(), rt::Vector2(9, 9));
    EXPECT_FLOAT_EQ(separate->HitBoxRadius(), 7);
    EXPECT_NE(&separate->HitBoxInfo(), &separate->ColliderInfo());
    EXPECT_FLOAT_EQ(separate->HitBoxInfo().Radius(), 7);
}

TEST(ObjectConfig, ColliderInfoIsBuiltOnceAndACloneBuildsItsOwn) {
    auto config = Loaded<WallConfig>(R"({"_size": {"x": 1, "y": 1}})");
    const ColliderInfo& first = config->ColliderInfo();
    EXPECT_FLOAT_EQ(first.Size().x, 1);
    // Reading the fields again changes them, not the kept record.
    rt::FromJson(*rt::ParseJson(R"({"_size": {"x": 5, "y": 5}})"), *config);
    EXPECT_EQ(&config->ColliderInfo(), &first);
    EXPECT_FLOAT_EQ(config->ColliderInfo().Size().x, 1);
    // The source still answers 1 from its kept record although its field is now 5. The copy
    // answers 5, so copying a config must carry over the fields but not the record already built
    // from them.
    WallConfig clone(*config);
    EXPECT_FLOAT_EQ(clone.ColliderInfo().Size().x, 5);
}

TEST(ObjectConfig, ParticleScaleRatioAndColorOverride) {
    // A single zero component is a valid ratio and is kept. Just the pair (0, 0) is replaced by
    // (1, 1), as the next check shows.
    EXPECT_EQ(Loaded<NpcConfig>(R"({"_particleScaleRatio": {"x": 0, "y": 2}})")->ParticleScaleRatio(),
              rt::Vector2(0, 2));
    EXPECT_EQ(Loaded<NpcConfig>(R"({"_particleScaleRatio": {"x": 0, "y": 0}})")->ParticleScaleRatio(),
              rt::Vector2(1, 1));
    // Red, green and blue are those of white here, so the alpha of 0.5 alone has to count as an
    // override. A comparison that skipped alpha would miss it.
    EXPECT_TRUE(
        Loaded<NpcConfig>(R"({"_colorOverride": {"r": 1, "g": 1, "b": 1, "a": 0.5}})")->HasColorOverride());
    EXPECT_TRUE(Loaded<ProjectileConfig>(R"({"_projectileColor": {"r": 1, "g": 0, "b": 0, "a": 1}})")
                    ->ProjectileHasColorOverride());
}

TEST(ObjectConfig, AnySkinPicksAmongTheRandomSkinsOrFallsBackToTheDefault) {
    EXPECT_EQ(Loaded<PlayerConfig>(R"({"m_defaultSkin": "blue"})")->AnySkin(), "blue");
    EXPECT_EQ(Loaded<PlayerConfig>(R"({"m_defaultSkin": "blue", "m_RandomSkin": []})")->AnySkin(), "blue");
    auto config = Loaded<PlayerConfig>(R"({"m_defaultSkin": "blue", "m_RandomSkin": ["a", "b", "c"]})");
    std::set<std::string> seen;
    // The pick is random, so the test draws often enough to see each skin. With even, independent
    // draws, the chance that 200 of them miss one of three skins is about 3 * (2/3)^200, far below
    // anything a test run would meet.
    for (int i = 0; i < 200; ++i) seen.insert(config->AnySkin());
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

// IsWalkable needs the authored flag, no gravity and a box shape (0) together. CouldBeWalkable
// leaves the flag out, which is why the last row gives false and true: the object qualifies but is
// not marked. IsPlatform1D must agree with IsWalkable in each row.
TEST(ObjectConfig, WalkabilityNeedsABoxWithoutGravity) {
    const struct {
        const char* json;
        bool walkable, could;
    } cases[] = {
        {R"({"_isWalkable": true, "_useGravity": false, "_colliderShape": 0})", true, true},
        {R"({"_isWalkable": true, "_useGravity": true, "_colliderShape": 0})", false, false},
        {R"({"_isWalkable": true, "_useGravity": false, "_colliderShape": 1})", false, false},
        {R"({"_isWalkable": false, "_useGravity": false, "_colliderShape": 0})", false, true},
    };
    for (const auto& c : cases) {
        auto config = Loaded<PlatformConfig>(c.json);
        EXPECT_EQ(config->IsWalkable(), c.walkable) << c.json;
        EXPECT_EQ(config->IsPlatform1D(), c.walkable) << c.json;
        EXPECT_EQ(config->CouldBeWalkable(), c.could) << c.json;
    }
}

TEST(ObjectConfig, AnAuthoredHashThatDoesNotMatchTheIdIsReportedAndKept) {
    const int32_t hash = rt::StringHash("A_W_Barrel");
    auto good = Loaded<DefaultConfig>(
        (R"({"_uniqueID": "A_W_Barrel", "_uniqueIdHashCode": )" + std::to_string(hash) + "}").c_str());
    // Capturing starts before the first OnEnable and lasts to the end of the test, so the matching
    // id must leave the log empty and the later counts include everything logged since this point.
    rt::LogCapture log;
    good->OnEnable();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(good->GetUniqueIdHashCode(), hash);

    auto bad = Loaded<DefaultConfig>(R"({"_uniqueID": "A_W_Barrel", "_uniqueIdHashCode": 12})");
    // The name is set before OnEnable because the message quotes it.
    bad->SetName("Barrel");
    bad->OnEnable();
    EXPECT_EQ(log.Count("[ObjectConfig] Barrel: the unique id hash 12 does not match the hash " +
                        std::to_string(hash) + " of the unique id \"A_W_Barrel\""),
              1);
    // The wrong hash is reported but not replaced, so callers go on seeing the authored 12 and not
    // the computed value.
    EXPECT_EQ(bad->GetUniqueIdHashCode(), 12);
    // A fresh asset without an id is not a mismatch.
    DefaultConfig fresh;
    fresh.OnEnable();
    // The one line is still that of the mismatch above; enabling the fresh config added none.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(ObjectConfig, SettablePropertiesWrite) {
    ProjectileConfig p;
    p.SetSortingLayer("Front");
    p.SetSortingOrder(4);
    p.SetOverrideSortingLayer(true);
    p.SetTrailFadeMinimum(0.5f);
    p.SetRemoveTrailOnLanding(true);
    EXPECT_EQ(p.SortingLayer(), "Front");
    EXPECT_EQ(p.SortingOrder(), 4);
    EXPECT_TRUE(p.OverrideSortingLayer());
    EXPECT_FLOAT_EQ(p.TrailFadeMinimum(), 0.5f);
    EXPECT_TRUE(p.RemoveTrailOnLanding());
    ComponentConfig c;
    EXPECT_EQ(c.VisualBehaviour(), ComponentConfig::VisualBehaviorComponent::Grumwald);
}

TEST(Layers, MasksAndNames) {
    EXPECT_EQ(Layers::MaskOf(Layers::Layer::SWITCH), Layers::LayerMask::SWITCH_MASK);
    EXPECT_EQ(Layers::MaskOf(Layers::Layer::DEFAULT), Layers::LayerMask::DEFAULT_MASK);
    // Masks combine with |, and Contains must find a layer by its own bit within the combination.
    auto mask = Layers::LayerMask::PLATFORM_MASK | Layers::LayerMask::WALL_MASK;
    EXPECT_TRUE(Layers::Contains(mask, Layers::Layer::WALL));
    EXPECT_FALSE(Layers::Contains(mask, Layers::Layer::PLAYER));
    EXPECT_FALSE(Layers::Contains(mask, static_cast<Layers::Layer>(40)));
    EXPECT_EQ(Layers::Name(Layers::Layer::TRAPNOAGGRO), "TRAPNOAGGRO");
    // A value without a layer name is written as its decimal number, sign included.
    EXPECT_EQ(Layers::Name(static_cast<Layers::Layer>(-3)), "-3");
}

}  // namespace
