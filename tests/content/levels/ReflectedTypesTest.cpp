/*
 * Checks that the content types can be found by name, created, written to JSON and read back.
 * Registration fills a process-wide registry, which the first two tests search directly and which
 * the resource loader relies on in the third. That third test writes its own asset files, points
 * the assets root at them and restores the root afterwards. It also fixes how a stored id hash
 * that disagrees with its id is handled.
 */
#include <gtest/gtest.h>

#include <memory>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "StringHash.h"
#include "TypeInfo.h"
#include "gamedata/ContentDataRegistration.h"
#include "gamedata/ObjectConfigKinds.h"
#include "content/levels/ContentLevelsRegistration.h"

namespace {

// Names as the registry knows them. A type missing from this list is not covered by the round
// trip, so a newly registered one needs an entry.
const char* const kTypeNames[] = {
    "ObjectConfig",      "PlayerConfig",      "ProjectileConfig",      "PlatformConfig",
    "WallConfig",        "TrapConfig",        "TrapNoAggroConfig",     "SwitchConfig",
    "NpcConfig",         "CollectibleConfig", "DefaultConfig",         "ComponentConfig",
    "ArmorConfig",       "LevelInfo",         "ChapterInfo",           "FogInfo",
    "GameVariables",     "StoreData",         "UIEditableDataManager", "LocalCardList",
    "GameOptionsManager"};

// Every registered asset type writes its field list and reads it back unchanged.
TEST(ContentDataTypes, EveryRegisteredTypeRoundTripsItsFields) {
    RegisterContentDataTypes();
    RegisterContentLevelsTypes();
    RegisterContentDataTypes();  // twice is harmless
    for (const char* name : kTypeNames) {
        const rt::TypeInfo* type = rt::TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        // An abstract type cannot be made and leaves this pointer null, either for want of a
        // create function or because that function returns null.
        std::unique_ptr<rt::Object> original(type->create ? type->create() : nullptr);
        if (!original) {
            EXPECT_STREQ(name, "ObjectConfig");  // the only abstract one
            continue;
        }
        std::unique_ptr<rt::Object> copy(type->create());
        rt::Json json = rt::ToJson(*original);
        // An empty object would survive the round trip whatever the field list did, so it is ruled
        // out first.
        EXPECT_FALSE(json.empty()) << name;
        EXPECT_TRUE(rt::FromJson(json, *copy).empty()) << name;
        // Comparing the JSON of both objects means the types need no equality operator of their
        // own.
        EXPECT_EQ(rt::ToJson(*copy), json) << name;
    }
}

TEST(ContentDataTypes, AnAuthoredConfigurationLoadsByItsTypeName) {
    RegisterContentDataTypes();
    RegisterContentLevelsTypes();
    // The mask 34 is 2 + 32, two set bits, which the checks below find as WALL and PLATFORM. The
    // text also carries a field that no type knows.
    auto json =
        rt::ParseJson(R"({"$type": "PlayerConfig", "_uniqueID": "HERO_Knight", "_size": {"x": 1, "y": 2},
        "m_defaultHelmetSkin": "gold", "_collisionLayerMask": 34, "unknownField": [1],
        "_eventOnHit": {"name": "Play_Hit"}, "_switchOnHit": {"group": "Material", "state": "Metal"}})");
    ASSERT_TRUE(json);
    const rt::TypeInfo* type = rt::TypeRegistry::Find((*json)["$type"].get<std::string>());
    ASSERT_NE(type, nullptr);
    std::unique_ptr<rt::Object> made(type->create());
    // The result is empty even though "unknownField" is present: unknown fields are passed over
    // without a report.
    EXPECT_TRUE(rt::FromJson(*json, *made).empty());
    // The object was made from the name in the text alone; the cast shows that it really is a
    // PlayerConfig.
    auto* player = dynamic_cast<PlayerConfig*>(made.get());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetUniqueID(), "HERO_Knight");
    EXPECT_EQ(player->DefaultHelmetSkin(), "gold");
    EXPECT_EQ(player->ColliderSize(), rt::Vector2(1, 2));
    EXPECT_TRUE(Layers::Contains(player->CollisionLayerMask(), Layers::Layer::WALL));
    EXPECT_TRUE(Layers::Contains(player->CollisionLayerMask(), Layers::Layer::PLATFORM));
    // Not in the text, so the default stays; likewise the destroyed event below remains invalid.
    EXPECT_EQ(player->DefaultSkin(), "default");
    EXPECT_EQ(player->EventOnHit().name, "Play_Hit");
    EXPECT_EQ(player->SwitchOnHit().state, "Metal");
    EXPECT_FALSE(player->EventOnDestroyed().IsValid());
}

// The resource loader reads an object configuration by its "$type" and reports a hash that does not match.
TEST(ContentDataTypes, LoadingAConfigurationChecksItsUniqueIdHash) {
    RegisterContentDataTypes();
    RegisterContentLevelsTypes();
    const std::string previous = rt::Paths::AssetsRoot();
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "content_config_assets";
    std::filesystem::create_directories(root / "resources" / "Configs");
    // The hash that belongs to Barrel's id, needed for the expected message; the file itself
    // stores 5.
    const int32_t hash = rt::StringHash("A_W_Barrel");
    std::ofstream(root / "resources" / "Configs" / "Barrel.json")
        << R"({"$type": "TrapNoAggroConfig", "_uniqueID": "A_W_Barrel", "_uniqueIdHashCode": 5})";
    // Crate stores the matching hash, so it must load without a report and the error count stays
    // at 1.
    std::ofstream(root / "resources" / "Configs" / "Crate.json")
        << R"({"$type": "WallConfig", "_uniqueID": "A_W_Crate", "_uniqueIdHashCode": )" +
               std::to_string(rt::StringHash("A_W_Crate")) + "}";
    rt::Paths::SetAssetsRoot(root.string());
    // Set up before the loads, because the mismatch is reported while loading.
    rt::LogCapture log;
    ObjectConfig* barrel = rt::Resources::Load<ObjectConfig>("Configs/Barrel");
    ObjectConfig* crate = rt::Resources::Load<ObjectConfig>("Configs/Crate");
    ASSERT_NE(barrel, nullptr);
    ASSERT_NE(crate, nullptr);
    // Neither file authors a layer; the two differ by the type that "$type" selects.
    EXPECT_EQ(barrel->ObjectLayer(), Layers::Layer::TRAPNOAGGRO);
    EXPECT_EQ(crate->ObjectLayer(), Layers::Layer::WALL);
    // A mismatch is reported but does not stop the load, and the stored 5 is kept rather than
    // recomputed from the id.
    EXPECT_EQ(barrel->GetUniqueIdHashCode(), 5);
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
    EXPECT_TRUE(log.HasFragment("the unique id hash 5 does not match the hash " + std::to_string(hash) +
                                " of the unique id \"A_W_Barrel\""));
    // barrel and crate must not be used after this.
    rt::Resources::UnloadAll();
    rt::Paths::SetAssetsRoot(previous);
    std::filesystem::remove_all(root);
}

}  // namespace
