/*
 * Checks what the tutorial manager does around a run: loading a collection, resuming from a
 * checkpoint, finding the last tutorial of a type, and keeping the session id. Tutorials get a
 * trigger that is not fired here, so one becomes active through the stored checkpoint and not
 * through an event. State is prepared on the player service and the collection first, because
 * loading is the moment at which the manager reads them. Refusals are checked by their log
 * messages, and a last test looks at the completion queue of the online player service.
 */
#include <regex>

#include "LogCapture.h"
#include "TutorialFixture.h"
#include "bundles/AssetBundle.h"
#include "bundles/BundleBuilder.h"
#include "content/levels/GameOptionsManager.h"

namespace TutorialTesting {
namespace {

// No test below fires this event, so a tutorial that has this trigger is armed by a load but not
// started by it.
TutorialTrigger Never() {
    TutorialTrigger t;
    t.m_gameplayEvent = GameplayEvent::InactiveTime;
    t.m_numericId = -99;
    return t;
}

// A restart with the stored checkpoint c resumes tutorial c / 100 * 100 at the step of id c.
TEST_F(TutorialTest, CheckpointResumesTheTutorialOfItsHundredAtThatStep) {
    // One row per restart; position is the index in the step list, and recovery is the flag the
    // resumed step should receive.
    struct Case {
        int32_t checkpoint;
        int resumedTutorial;  // 0: none
        int position;
        bool recovery;
    };
    // Step ids run from the tutorial's id plus 1, so 1207 / 100 * 100 = 1200 and its step is at
    // index 6. 1299 also gives 1200, but eight steps end at 1208. 5003 gives 5000, which is not
    // loaded. 0 gives 0, and so does -1, since integer division drops the fraction; there is no
    // tutorial 0.
    const std::vector<Case> cases = {
        {1207, 1200, 6, true}, {1201, 1200, 0, false}, {0, 0, 0, false},
        {-1, 0, 0, false},     {1299, 0, 0, false},    {5003, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Each row needs a new manager, because a second load on the same one does not build the
        // tutorials again. The framework's own SetUp and TearDown enclose the loop, so the calls
        // stay paired.
        TearDown();
        SetUp();
        // Has to be set before Load, which is where the resume happens.
        player->checkpoint = c.checkpoint;
        Tutorial* runtime = Load({MakeTutorial(1200, 8, Never()), MakeTutorial(300, 1, Never())});
        EXPECT_EQ(runtime->IsCurrentlyActive(), c.resumedTutorial == 1200) << c.checkpoint;
        if (c.resumedTutorial == 0) continue;
        EXPECT_EQ(runtime->CurrentStepIndex(), c.position) << c.checkpoint;
        // Resuming at the first step is the same as a normal start, so 1201 gives false and 1207
        // gives true.
        EXPECT_EQ(RunStep(runtime, static_cast<size_t>(c.position))->lastRecovery, c.recovery)
            << c.checkpoint;
        EXPECT_EQ(RunStep(runtime, static_cast<size_t>(c.position))->begins, 1);
        if (c.position > 0) {
            EXPECT_EQ(RunStep(runtime, 0)->begins, 0);
        }
        // The recovery flag stays set for the later steps of a resumed run.
        RunStep(runtime, static_cast<size_t>(c.position))->CompleteTutorialStep();
        // Tutorial 1200 has eight steps so that index 6 still has one after it.
        EXPECT_EQ(RunStep(runtime, static_cast<size_t>(c.position) + 1)->lastRecovery, c.recovery);
    }
}

TEST_F(TutorialTest, CheckpointOfAnUnknownTutorialLeavesTheLastOfTypeUnanswered) {
    player->checkpoint = 5003;
    Load({MakeTutorial(100, 1, Never())});
    // 100 is the highest Ftue id here, yet the answer is false because of the checkpoint; the next
    // test asks the same with no checkpoint and gets true.
    EXPECT_FALSE(manager->IsLastTutorialOfType(100, TutorialType::Ftue));
    EXPECT_FALSE(manager->HasCompletedTutorialOfType(TutorialType::Ftue));
}

TEST_F(TutorialTest, LastFtueTutorialIsTheHighestIdWhateverTheOrder) {
    Tutorial* typeless = MakeTutorial(900, 1, Never());
    // A new tutorial counts as Ftue unless told otherwise, so the type is cleared here. 900 is the
    // highest id of the four and would win if types were ignored.
    typeless->m_tutorialType = TutorialType::None;
    Load({MakeTutorial(100, 1, Never()), MakeTutorial(300, 1, Never()), MakeTutorial(200, 1, Never()),
          typeless});
    EXPECT_TRUE(manager->IsLastTutorialOfType(300, TutorialType::Ftue));
    EXPECT_FALSE(manager->IsLastTutorialOfType(900, TutorialType::Ftue));
    EXPECT_FALSE(manager->HasCompletedTutorialOfType(TutorialType::Ftue));
    // Completing the last tutorial is enough for the whole type: 100 and 200 are still open.
    player->completed[300] = 1;
    EXPECT_TRUE(manager->HasCompletedTutorialOfType(TutorialType::Ftue));
}

TEST_F(TutorialTest, LoadingOnceArmsActiveTutorialsAndSkipsEmptyEntries) {
    // Created before the calls whose messages it is asked for.
    rt::LogCapture log;
    EXPECT_EQ(manager->GetCurrentTutorialCollection(), nullptr);
    EXPECT_TRUE(log.Has("[TutorialManager.GetCurrentTutorialCollection] No tutorial has been loaded"));
    manager->UnregisterAllEvents();  // before any load: nothing to do

    // Goes in ahead of Load, so the empty entry is at index 0 and the active tutorial at index 1.
    collection->m_tutorials.push_back(nullptr);
    Tutorial* active = MakeTutorial(100, 1, Never());
    Tutorial* inactive = MakeTutorial(200, 1, Never());
    Load({active}, {inactive});
    EXPECT_TRUE(log.Has("Tutorial Manager: empty tutorial at index 0"));
    // Two of the three entries remain: the empty one takes no place in the run-time list, so
    // tutorial 100 is first. The inactive one is kept and can be found by id, but is not armed.
    ASSERT_EQ(manager->GetRuntimeTutorials().size(), 2u);
    EXPECT_EQ(manager->GetRuntimeTutorials()[0]->m_tutorialId, 100);
    EXPECT_TRUE(manager->GetTutorialById(100)->IsArmed());
    EXPECT_FALSE(manager->GetTutorialById(200)->IsArmed());
    EXPECT_EQ(manager->GetCurrentTutorialCollection(), collection);
    EXPECT_TRUE(manager->HasTutorialBeenLoaded());

    auto* second = rt::CreateInstance<TutorialCollection>();
    manager->m_tutorialCollections.push_back(second);
    manager->LoadTutorialCollection(2);
    EXPECT_EQ(manager->GetCurrentTutorialCollection(), collection) << "a later load only records the id";
    EXPECT_EQ(GameOptionsManager::Instance()->TutorialCollectionId, 2u);

    manager->MarkAsDone(4242);  // an unknown id does nothing
    EXPECT_TRUE(player->queued.empty());
    manager->UnregisterAllEvents();
    EXPECT_FALSE(manager->GetTutorialById(100)->IsArmed());
}

TEST_F(TutorialTest, CollectionIdOutsideTheListIsARefusal) {
    rt::LogCapture log;
    // The fixture adds a single collection, so 1 is the only id that can be loaded.
    manager->LoadTutorialCollection(3);
    EXPECT_FALSE(manager->HasTutorialBeenLoaded());
    EXPECT_TRUE(log.Has("[TutorialManager.LoadTutorialCollection] No tutorial collection of id 3"));
}

// A bundled manager names its collections by resource path, which no bundle holds: the collection is then
// found among the resources; a name found nowhere stays a refusal.
TEST_F(TutorialTest, BundledManagerFindsItsCollectionAmongTheResources) {
    struct Case {
        const char* collection;
        bool found;
    };
    for (Case c : {Case{"Tutorials/FirstTime/FirstTimeTutorialCollection", true},
                   Case{"Tutorials/NoSuchCollection", false}}) {
        SCOPED_TRACE(c.collection);
        rt::BundleBuilder builder;
        std::string error, bytes;
        // Added with the .json ending and loaded further down by the name without it.
        ASSERT_TRUE(builder.Add("tutorial_manager.json",
                                std::string(R"({"$type": "ProjectVantor.Tutorial.TutorialManager",
                                                "m_tutorialCollections": [")") +
                                    c.collection + R"("]})",
                                error))
            << error;
        ASSERT_TRUE(builder.Build(bytes, error)) << error;
        rt::AssetBundle* bundle = rt::AssetBundle::LoadFromMemory(bytes, "tm");
        ASSERT_NE(bundle, nullptr);
        auto* bundled = bundle->LoadAsset<TutorialManager>("tutorial_manager");
        ASSERT_NE(bundled, nullptr);
        // The entry is there even when its path leads nowhere; the failure shows when the
        // collection is loaded.
        ASSERT_EQ(bundled->m_tutorialCollections.size(), 1u);
        // A new capture for each case, so a message from one cannot count for the other.
        rt::LogCapture log;
        bundled->LoadTutorialCollection(1);
        TutorialCollection* loaded = bundled->GetCurrentTutorialCollection();
        EXPECT_EQ(loaded != nullptr, c.found);
        if (loaded) {
            EXPECT_EQ(loaded->GetName(), "FirstTimeTutorialCollection");
        }
        EXPECT_EQ(log.HasFragment("No tutorial collection of id 1"), !c.found);
        // Done while the manager still exists, before its bundle is unloaded. It also has to work
        // in the second case, where no collection was loaded.
        bundled->UnregisterAllEvents();
        bundle->Unload(true);
    }
}

TEST_F(TutorialTest, SessionIdIsMadeOnceAndKeptUnderItsKey) {
    EXPECT_EQ(manager->GetTutorialSessionId(), "");
    EXPECT_TRUE(manager->CreateIfNotExistTutorialSessionId());
    const std::string id = manager->GetTutorialSessionId();
    EXPECT_TRUE(
        std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(rt::KeyValueStore::Default().GetString("TUTORIAL_SESSION"), id);
    // False means that an id was already there; the call must leave it as it is.
    EXPECT_FALSE(manager->CreateIfNotExistTutorialSessionId());
    EXPECT_EQ(manager->GetTutorialSessionId(), id);
    manager->DeleteTutorialSessionId();
    EXPECT_FALSE(rt::KeyValueStore::Default().HasKey("TUTORIAL_SESSION"));
    EXPECT_TRUE(manager->CreateIfNotExistTutorialSessionId());
    // After the deletion a new id is generated, not the old one brought back.
    EXPECT_NE(manager->GetTutorialSessionId(), id);
}

TEST_F(TutorialTest, LevelQueriesOfTheCollection) {
    auto level = [](int32_t id, bool before) {
        TutorialCollection::TutorialLevelExtraInfo info;
        info.m_levelId = id;
        info.m_beforeFirstMainMenuEnter = before;
        return info;
    };
    // Level 2 has two records with opposite flags, so a true flag shows that the search stops at
    // the first.
    collection->m_extraLevelsInfo = {level(2, true), level(1, false), level(2, false)};
    TutorialCollection::TutorialLevelExtraInfo found;
    EXPECT_TRUE(collection->TryGetLevelExtraInfo(2, found));
    EXPECT_TRUE(found.m_beforeFirstMainMenuEnter) << "the first record of the level";
    rt::LogCapture log;
    EXPECT_FALSE(collection->TryGetLevelExtraInfo(9, found));
    // A miss also resets the result: found still held level 2 from the call above.
    EXPECT_EQ(found.m_levelId, 0);
    EXPECT_TRUE(
        log.Has("[TutorialCollection.TryGetLevelExtraInfo] LevelExtraInfo of ID 9 has not been found in "
                "TestCollection"));
    EXPECT_TRUE(collection->GetLevelsInfoBeforeMainMenu().empty()) << "no chapter: no level is known";
}

}  // namespace
}  // namespace TutorialTesting

#include "lobby/resources/service/LobbyPlayerResourcesManager.h"

namespace TutorialTesting {
namespace {

// The online service queues a finished tutorial's id and version until the group end sends them.
TEST_F(TutorialTest, OnlineServiceQueuesTheTutorialsIdAndVersion) {
    // Created but not registered, so it is called directly and the fixture's player stays the
    // active service.
    auto* online = rt::CreateInstance<LobbyPlayerResourcesManager>();
    Tutorial* tutorial = MakeTutorial(1200, 0, Never());
    tutorial->m_tutorialVersion = 3;
    EXPECT_FALSE(online->IsTutorialCompleted(1200));
    online->CompleteTutorial(tutorial);
    // The null tutorial is passed over and must not disturb the entry queued before it.
    online->CompleteTutorial(static_cast<Tutorial*>(nullptr));
    EXPECT_TRUE(online->IsTutorialCompleted(1200));
    EXPECT_EQ(online->GetTutorialVersion(1200), -1) << "not stored until the lobby confirms it";
}

}  // namespace
}  // namespace TutorialTesting
