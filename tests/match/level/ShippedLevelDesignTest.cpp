// The level design the client ships: every level the menus can start must resolve to a layout the match
// can build, from the resources asset service as it is configured.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Application.h"
#include "LogCapture.h"
#include "Paths.h"
#include "Resources.h"
#include "StringHash.h"
#include "TextAsset.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "content/ContentAssetRegistration.h"
#include "content/assets/LDData.h"
#include "content/assets/ResourcesAssetManager.h"
#include "bundles/ContentBundlesRegistration.h"
#include "gamedata/ContentDataRegistration.h"
#include "gamedata/ObjectConfigKinds.h"
#include "gamedata/FogInfo.h"
#include "gamedata/GameConstants.h"
#include "content/levels/ChapterInfo.h"
#include "content/levels/ContentLevelsRegistration.h"
#include "content/levels/LevelInfo.h"
#include "match/level/Level.h"

namespace {

using ProjectVantor::GameLevels::Editor::Level;

// Loads the real asset service from the resources for each test and clears the loaded assets and
// objects afterwards, so no test sees what another one left.
class ShippedLevelDesignTest : public ::testing::Test {
protected:
    // The types are registered before the service is loaded, because loading has to create objects
    // of these types from their data. A failed ASSERT in the set-up keeps the test body from
    // running, so the tests may use the service without checking it.
    void SetUp() override {
        ::RegisterContentDataTypes();
        ::RegisterContentLevelsTypes();
        ProjectVantor::CardModel::RegisterCardModelTypes();
        CobbalEngine::AssetBundles::RegisterContentBundleTypes();
        ProjectVantor::RegisterContentAssetTypes();
        assets_ = rt::Resources::Load<ResourcesAssetManager>("Services/ResourcesAssetManager");
        ASSERT_NE(assets_, nullptr);
    }
    void TearDown() override {
        // The resolver is dropped before the assets and objects go, so nothing can be resolved
        // through it while they are being destroyed. The service pointer must not be used after
        // this.
        ProjectVantor::CardModel::CardModelAssets::SetResolver(nullptr);
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
    }

    // The layout of a level as the match reads it: a JSON text with at least one zone, read without warnings.
    static void ExpectBuildableLayout(const LevelInfo* level, const std::string& where) {
        // A failed ASSERT returns from this helper only. The calling test goes on, and has to
        // check the level itself before it reads from it.
        ASSERT_NE(level, nullptr) << where;
        const rt::TextAsset* text = level->LevelJson().Get();
        ASSERT_NE(text, nullptr) << where << ": no layout";
        std::string error;
        std::vector<std::string> warnings;
        const auto layout = Level::Parse(text->text(), &error, &warnings);
        ASSERT_TRUE(layout.has_value()) << where << ": " << error;
        // The first warning is read only when the check fails, since the message is evaluated on
        // failure alone; the list is not empty then.
        EXPECT_TRUE(warnings.empty()) << where << ": " << warnings.front();
        EXPECT_FALSE(layout->m_listZones.empty()) << where;
    }

    // Made with the fixture and destroyed after TearDown, so the application exists for all
    // loading and unloading.
    std::unique_ptr<rt::Application> app_ = std::make_unique<rt::Application>();
    ResourcesAssetManager* assets_ = nullptr;
};

TEST_F(ShippedLevelDesignTest, EveryChapterLevelHasItsPlaceAndALayout) {
    const std::vector<ChapterInfo*> chapters = assets_->GetChaptersInfo();
    ASSERT_FALSE(chapters.empty());
    // Gathers the ids across all chapters. Inserting one that is already there reports false,
    // which is how a duplicate is found.
    std::set<int32_t> chapterIds;
    for (size_t c = 0; c < chapters.size(); ++c) {
        const ChapterInfo* chapter = chapters[c];
        ASSERT_NE(chapter, nullptr) << "chapter " << c;
        EXPECT_TRUE(chapterIds.insert(chapter->ChapterId()).second) << "chapter id " << chapter->ChapterId();
        const auto& levels = chapter->ListLevelInfos();
        // The match picks a chapter's level by its id's place within the chapter.
        ASSERT_EQ(levels.size(), static_cast<size_t>(GameConstants::LEVELS_PER_CHAPTER)) << "chapter " << c;
        // Collects the ids of this chapter alone, for the check of the map sections below.
        std::set<int32_t> ids;
        for (size_t n = 0; n < levels.size(); ++n) {
            const std::string where = "chapter " + std::to_string(c) + " level " + std::to_string(n + 1);
            ExpectBuildableLayout(levels[n].Get(), where);
            // The helper has already reported an empty reference; skipping it here avoids reading
            // an id from nothing and lets the remaining levels be checked.
            if (!levels[n]) continue;
            const int32_t id = levels[n]->LevelId();
            // Ids run on across chapters without gaps: the first level of the first chapter is 1,
            // and the first level of the second is LEVELS_PER_CHAPTER + 1.
            EXPECT_EQ(id, static_cast<int32_t>(c * GameConstants::LEVELS_PER_CHAPTER + n + 1)) << where;
            ids.insert(id);
        }
        // A map section hides levels of its own chapter.
        ASSERT_FALSE(chapter->ListFogInfos().empty()) << "chapter " << c;
        // A section that names a level of another chapter, or an id that does not exist, is not
        // found in the set and fails with both numbers.
        for (const auto& fog : chapter->ListFogInfos()) {
            ASSERT_NE(fog.Get(), nullptr) << "chapter " << c;
            for (int32_t hidden : fog->ListOfLevelsHiddenByThisFogSection())
                EXPECT_TRUE(ids.count(hidden))
                    << "chapter " << c << " section " << fog->Id() << " hides " << hidden;
        }
    }
    // The total the service reports has to agree with the chapters it hands out, each of which was
    // found to be full above.
    EXPECT_EQ(assets_->GetPVELevelsCount(),
              static_cast<int32_t>(chapters.size()) * GameConstants::LEVELS_PER_CHAPTER);
}

// A boss fight is played in an arena split in four at (10, 10) around the boss, with a ledge in each quarter,
// and the asset service knows the boss's configuration, whose view carries the boss behaviour.
TEST_F(ShippedLevelDesignTest, TheBossFightHasItsArenaAndTheBossConfiguration) {
    const ComponentConfig* boss = nullptr;
    // The configurations are of several kinds; the cast gives null for the others and for an empty
    // reference, so these are passed over. If several match, the last one is kept.
    for (const auto& config : assets_->ObjectGenericConfigs())
        if (const auto* c = dynamic_cast<const ComponentConfig*>(config.Get());
            c && c->VisualBehaviour() == ComponentConfig::VisualBehaviorComponent::Grumwald)
            boss = c;
    ASSERT_NE(boss, nullptr);
    // The server names it by the hash of its id.
    EXPECT_EQ(boss->GetUniqueIdHashCode(), rt::StringHash(boss->GetUniqueID()));
    // Both the skeleton data and the animator are needed, so either one missing fails.
    EXPECT_TRUE(boss->SkeletonData() && boss->AnimatorController());
    // The last chapter ends on it.
    ASSERT_FALSE(assets_->GetChaptersInfo().empty());
    // Takes the final level of the final chapter by position, whatever its id is.
    const auto& levels = assets_->GetChaptersInfo().back()->ListLevelInfos();
    ASSERT_FALSE(levels.empty());
    const LevelInfo* level = levels.back().Get();
    // Checks the level and its layout reference together before both are read below.
    ASSERT_TRUE(level && level->LevelJson());
    EXPECT_EQ(level->EndGameConditions().m_gameMode, ::GameMode::BossFight);
    // No error or warning text is asked for here, as this test only needs the zones.
    const auto layout = Level::Parse(level->LevelJson()->text(), nullptr, nullptr);
    ASSERT_TRUE(layout && !layout->m_listZones.empty());
    std::set<std::pair<bool, bool>> quarters;  // (east, north) of each raised ledge
    // A platform with a negative m_posY is not a raised ledge and is left out. A ledge centred at
    // (14, 6) gives east but not north; a centre at exactly 10 counts as east or north.
    for (const auto& zone : layout->m_listZones)
        for (const auto& p : zone.m_listPlatforms)
            if (p.m_posY >= 0) quarters.insert({p.m_centerX >= 10, p.m_centerY >= 10});
    // Two flags allow no more than four different pairs, so a size of 4 means that each quarter
    // has at least one ledge.
    EXPECT_EQ(quarters.size(), 4u);
}

// A player sees what a stage asks to destroy and how far along they are: the stage's popup shows its
// objective pictures, the match's goal its progression icon, and a destroy stage's goal counter counts the
// points its objective scores (with none it reads 0/0 and never fills).
TEST_F(ShippedLevelDesignTest, EveryStageShowsItsObjectiveAndADestroyStageCountsIt) {
    const std::vector<ChapterInfo*> chapters = assets_->GetChaptersInfo();
    ASSERT_FALSE(chapters.empty());
    // An empty chapter or level reference ends the whole test, while a missing picture is only
    // noted, so one run lists all stages that lack one.
    for (size_t c = 0; c < chapters.size(); ++c) {
        ASSERT_NE(chapters[c], nullptr);
        for (const auto& entry : chapters[c]->ListLevelInfos()) {
            const LevelInfo* level = entry.Get();
            ASSERT_NE(level, nullptr) << "chapter " << c;
            const std::string where = "stage " + std::to_string(level->LevelId());
            EXPECT_NE(level->ProgressionBarIcon().Get(), nullptr) << where << ": no progression icon";
            // Checked apart from the loop below, which would pass on an empty list.
            EXPECT_FALSE(level->ObjectiveSprites().empty()) << where << ": no objective picture";
            for (const auto& sprite : level->ObjectiveSprites())
                EXPECT_NE(sprite.Get(), nullptr) << where << ": an objective picture resolves to nothing";
            // Other modes are not held to this. The total is the one construction computes, so a
            // missing flag or amounts of zero and below fail here too.
            if (level->EndGameConditions().m_gameMode == ::GameMode::Destroy) {
                EXPECT_GT(ProjectVantor::GameLevels::LevelGeneration::GetScoringPoints(*level), 0)
                    << where << ": a destroy stage that counts no points";
            }
        }
    }
}

TEST_F(ShippedLevelDesignTest, TheChapterMapTemplatesAreConfigured) {
    // Only the presence of each template is checked, not what it contains.
    EXPECT_NE(assets_->GetChapterGameObjectPrefab(), nullptr);
    EXPECT_NE(assets_->GetLevelPinPrefab(), nullptr);
    EXPECT_NE(assets_->GetFogPrefab(), nullptr);
    EXPECT_NE(assets_->GetPVEWorldSlidePrefab(), nullptr);
}

TEST_F(ShippedLevelDesignTest, TheFirstTutorialLevelHasALayout) {
    // This chapter is loaded by its own path and not through the asset service, as it is not
    // looked up among the campaign chapters here.
    const auto* chapter = rt::Resources::Load<ChapterInfo>("Tutorials/FirstTime/TutorialChapter");
    ASSERT_NE(chapter, nullptr);
    ASSERT_FALSE(chapter->ListLevelInfos().empty());
    for (size_t n = 0; n < chapter->ListLevelInfos().size(); ++n)
        ExpectBuildableLayout(chapter->ListLevelInfos()[n].Get(), "tutorial level " + std::to_string(n + 1));
}

TEST_F(ShippedLevelDesignTest, PvpLevelsOneToFiveExistWithLayouts) {
    // Captures from before the first lookup, so that a complaint about any of the five arenas is
    // seen.
    rt::LogCapture log;
    // Arena numbers start at 1 and the range includes 5.
    for (int32_t arena = 1; arena <= 5; ++arena)
        ExpectBuildableLayout(assets_->GetPVPLevelInfo(arena), "PvP level " + std::to_string(arena));
    EXPECT_FALSE(log.HasFragment("No PvP level"));
}

// The content-delivery description packs copies of the level design whose references name assets of their
// bundle: apart from those references, every copy must be the resources' own.
class DeliveredLevelDesignTest : public ::testing::Test {
protected:
    static rt::Json Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        EXPECT_TRUE(in.good()) << file;
        // Parsing with exceptions off turns malformed text into a discarded value, and a file that
        // does not open gives null. Neither is an object, which the set-up checks for the two
        // files it reads.
        return in ? rt::Json::parse(in, nullptr, false) : rt::Json();
    }
    // Resource paths are written without an extension, so it is added here.
    static rt::Json ReadResource(const std::string& path) { return Read(Resources() / (path + ".json")); }
    static std::filesystem::path Resources() { return rt::Paths::ResourcesRoot(); }
    // The delivery folder lies beside the resources folder, under the same parent.
    static std::filesystem::path Delivery() { return Resources().parent_path() / "delivery"; }

    void SetUp() override {
        // The description is read first; if it is unusable the set-up stops there and no test body
        // runs.
        description_ = Read(Delivery() / "bundles.json");
        ASSERT_TRUE(description_.is_object());
        design_ = ReadResource("LevelDesign/LDData");
        ASSERT_TRUE(design_.is_object());
    }
    // The files of the bundle whose map id is id, by asset name.
    std::map<std::string, std::string> BundleOf(const std::string& id) const {
        for (const auto& bundle : description_["bundles"]) {
            const auto& assets = bundle["assets"];
            // A bundle is recognised by its own id or, when it holds a single asset, by that
            // asset's name. One with several assets therefore has to carry the id. The first match
            // is taken.
            const bool named = bundle.value("id", "") == id || (assets.size() == 1 && assets.contains(id));
            if (named) return assets.get<std::map<std::string, std::string>>();
        }
        // Records the failure and returns an empty map, so the caller runs on and each later
        // lookup reports what it lacks.
        ADD_FAILURE() << "no bundle holds " << id;
        return {};
    }
    rt::Json ReadDelivered(const std::map<std::string, std::string>& bundle, const std::string& name) const {
        auto it = bundle.find(name);
        if (it == bundle.end()) {
            ADD_FAILURE() << "the bundle lacks " << name;
            return {};
        }
        // The bundle maps asset names to file paths relative to the delivery folder.
        return Read(Delivery() / it->second);
    }
    static rt::Json Without(rt::Json json, std::initializer_list<const char*> members) {
        // Works on its own copy, so the caller's value keeps its members. Erasing a member that is
        // not there changes nothing.
        for (const char* m : members) json.erase(m);
        return json;
    }
    // A level and its layout, delivered and shipped.
    void ExpectSameLevel(const std::map<std::string, std::string>& bundle, const std::string& name,
                         const std::string& path) const {
        const rt::Json delivered = ReadDelivered(bundle, name);
        const rt::Json shipped = ReadResource(path);
        // The layout reference is left out of the comparison because one side names an asset of
        // the bundle and the other a resource path.
        EXPECT_EQ(Without(delivered, {"m_levelJson"}), Without(shipped, {"m_levelJson"})) << path;
        // Both references must exist before they are followed in the next step.
        ASSERT_TRUE(delivered.contains("m_levelJson") && shipped.contains("m_levelJson")) << path;
        // Each reference is resolved on its own side and the contents are compared, so the two
        // names may differ as long as the layouts are equal.
        EXPECT_EQ(ReadDelivered(bundle, delivered["m_levelJson"]), ReadResource(shipped["m_levelJson"]))
            << path << ": layout";
    }

    rt::Json description_, design_;
};

TEST_F(DeliveredLevelDesignTest, ChaptersMatchTheShippedOnes) {
    const auto& ids = description_["map"]["ch"];
    const auto& chapters = design_["_chapterInfos"];
    ASSERT_EQ(ids.size(), chapters.size());
    for (size_t c = 0; c < ids.size(); ++c) {
        const std::string id = ids[c];
        // The index is the part before the first underscore, so an id at position 2 starts with
        // 2_. An id without an underscore is compared as a whole.
        EXPECT_EQ(id.substr(0, id.find('_')), std::to_string(c)) << "a chapter id begins with its index";
        const auto bundle = BundleOf(id);
        const rt::Json delivered = ReadDelivered(bundle, id);
        const rt::Json shipped = ReadResource(chapters[c]);
        // The two lists hold references and are followed one by one below; all other members must
        // be equal.
        EXPECT_EQ(Without(delivered, {"m_listLevelInfos", "m_listFogInfos"}),
                  Without(shipped, {"m_listLevelInfos", "m_listFogInfos"}))
            << id;
        // A missing list counts as an empty one. Equal lengths are required first, so that one
        // index is valid on both sides in the loops below.
        for (const char* list : {"m_listLevelInfos", "m_listFogInfos"})
            ASSERT_EQ(delivered.value(list, rt::Json::array()).size(),
                      shipped.value(list, rt::Json::array()).size())
                << id << " " << list;
        for (size_t n = 0; n < shipped["m_listLevelInfos"].size(); ++n)
            ExpectSameLevel(bundle, delivered["m_listLevelInfos"][n], shipped["m_listLevelInfos"][n]);
        // Map sections are compared whole, with no member left out, unlike the levels.
        for (size_t n = 0; n < shipped["m_listFogInfos"].size(); ++n)
            EXPECT_EQ(ReadDelivered(bundle, delivered["m_listFogInfos"][n]),
                      ReadResource(shipped["m_listFogInfos"][n]));
    }
}

TEST_F(DeliveredLevelDesignTest, ArenasMatchTheShippedPvpLevels) {
    const auto& ids = description_["map"]["arn"];
    const auto& levels = design_["_pvpLevelsInfo"];
    ASSERT_EQ(ids.size(), levels.size());
    for (size_t a = 0; a < ids.size(); ++a) {
        const std::string id = ids[a];
        EXPECT_EQ(id.substr(0, id.find('_')), std::to_string(a)) << "an arena id begins with its index";
        // An arena has no chapter around it: the asset named by the id is the level itself, and
        // m_levelName gives the path of its counterpart in the resources.
        ExpectSameLevel(BundleOf(id), id, levels[a]["m_levelName"]);
    }
}

}  // namespace
