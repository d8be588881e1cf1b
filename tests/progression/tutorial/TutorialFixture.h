// A tutorial service over a small collection built in code: a player-resources service that keeps
// completions, versions and the checkpoint in memory, the real gameplay event bus, and a step kind that
// completes only when told.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "ClientRegistration.h"
#include "KeyValueStore.h"
#include "Reflection.h"
#include "Resources.h"
#include "engine/core/NullAnalyticsEventsManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/GameplayEventManager.h"
#include "playerrecord/Player.h"
#include "progression/tutorial/TutorialManager.h"
#include "tutorialdefinitions/Tutorial.h"

namespace TutorialTesting {

using CobbalEngine::Core::GameplayEvent;
using CobbalEngine::Core::GameplayEventData;

// A finished tutorial passes through two stages here: CompleteTutorial puts its id and version in
// queued, and SendCompletedTutorials moves them to completed. Tests read and set the public fields
// directly, for instance to start from a stored checkpoint.
class MemoryPlayer final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT_INLINE_JSON(MemoryPlayer, CobbalEngine::Core::NullPlayerResourcesManager,
                          "Tests.Tutorial.MemoryPlayer")
public:
    std::map<int32_t, int32_t> completed;  // id -> stored version
    std::vector<std::pair<int32_t, int32_t>> queued;
    std::vector<int32_t> started;
    std::vector<int32_t> checkpoints;  // every value set, in order
    // The value before a checkpoint is set; loading a collection with it resumes no tutorial.
    int32_t checkpoint = -1;
    std::vector<int32_t> levelsDone;
    int32_t playerLevel = 1;
    int sends = 0;
    int tutorialChestClaims = 0;
    ProjectVantor::Persistence::Deck deck;
    std::vector<ProjectVantor::Persistence::Card> cards;

    // A queued tutorial already counts as completed, so the answer does not change when the queue
    // is sent.
    bool IsTutorialCompleted(int32_t id) override {
        if (completed.count(id)) return true;
        for (auto& q : queued)
            if (q.first == id) return true;
        return false;
    }
    // Looks in completed alone: after CompleteTutorial for id 100 and before the send, this gives
    // -1 while IsTutorialCompleted(100) gives true.
    int32_t GetTutorialVersion(int32_t id) override {
        auto it = completed.find(id);
        return it == completed.end() ? -1 : it->second;
    }
    // Reads both numbers at once, so t must not be null, and a later change to the tutorial does
    // not reach the queue.
    void CompleteTutorial(Tutorial* t) override {
        queued.emplace_back(t->m_tutorialId, t->m_tutorialVersion);
    }
    void SendCompletedTutorials() override {
        ++sends;
        // Pairs are stored in queue order, so (100, 1) followed by (100, 2) leaves version 2 for
        // id 100.
        for (auto& [id, version] : queued) completed[id] = version;
        queued.clear();
    }
    // Drops what has not been sent; entries already moved to completed stay.
    void ResetCompletedTutorials() override { queued.clear(); }
    void StartTutorial(int32_t id) override { started.push_back(id); }
    void SetCheckpointTutorialStep(int32_t step) override {
        checkpoint = step;
        checkpoints.push_back(step);
    }
    int32_t GetLastCheckpointTutorialStep() override { return checkpoint; }
    bool IsLevelDone(int32_t id) override {
        return std::find(levelsDone.begin(), levelsDone.end(), id) != levelsDone.end();
    }
    int32_t GetCurrentPlayerLevel() override { return playerLevel; }
    Deck* GetCurrentDeck() override { return &deck; }
    void ClaimTutorialChest() override { ++tutorialChestClaims; }
    const std::vector<OwnedCard>* GetUnlockedGadgets() override { return &cards; }
};

// The three calls write to one list, so a test can check their order against each other as well as
// their content. The unnamed arguments, a flag and a 64-bit number, are not recorded.
class RecordingAnalytics final : public CobbalEngine::Core::NullAnalyticsEventsManager {
    RT_OBJECT_INLINE_JSON(RecordingAnalytics, CobbalEngine::Core::NullAnalyticsEventsManager,
                          "Tests.Tutorial.RecordingAnalytics")
public:
    std::vector<std::string> lines;
    void AddTutorialStep(int32_t tutorialId, bool, int32_t stepId) override {
        lines.push_back("add " + std::to_string(tutorialId) + " " + std::to_string(stepId));
    }
    void TriggerTutorialGroupEvent(int32_t tutorialId, TutorialState state) override {
        lines.push_back("group " + std::to_string(tutorialId) + " " +
                        std::to_string(static_cast<int>(state)));
    }
    void SendTutorialStepEventLog(int32_t stepId, int64_t, TutorialState state) override {
        lines.push_back("step " + std::to_string(stepId) + " " + std::to_string(static_cast<int>(state)));
    }
};

// A step that completes when the test says so; its begins are counted on the asset it was copied from.
class ManualStep final : public AbstractTutorialStep {
    RT_OBJECT_INLINE_JSON(ManualStep, AbstractTutorialStep, "Tests.Tutorial.ManualStep")
public:
    bool tracked = false;
    // Counted on the object that begins. A tutorial runs as a copy, so tests read this through
    // RunStep and not from the asset they built.
    int begins = 0;
    bool lastRecovery = false;
    bool IsTrackedStep() const override { return tracked; }

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("tracked", tracked);
    }

protected:
    // Records the begin and returns without completing, so the run stays at this step until
    // CompleteTutorialStep is called on it.
    void OnBeginTutorialStep(bool recovery) override {
        ++begins;
        lastRecovery = recovery;
    }
};

class TutorialTest : public ::testing::Test {
protected:
    // Types are registered before the first CreateInstance, and the three services are in place
    // before the manager is made. A test that needs several fresh starts can call TearDown and
    // SetUp itself, in that order.
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app_ = std::make_unique<rt::Application>();
        // The process id and the test name keep test processes that run side by side out of each
        // other's preferences.
        dir_ = std::filesystem::temp_directory_path() /
               ("tutorial-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory of the same name left by an earlier process would bring its preferences
        // along.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        rt::KeyValueStore::ResetDefault((dir_ / "prefs.json").string());
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        player = rt::CreateInstance<MemoryPlayer>();
        services->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(player);
        analytics = rt::CreateInstance<RecordingAnalytics>();
        services->RegisterService<CobbalEngine::Core::IAnalyticsEventsManager>(analytics);
        bus = rt::CreateInstance<CobbalEngine::Core::GameplayEventManager>();
        services->RegisterService<CobbalEngine::Core::IGameplayEventManager>(bus);
        manager = rt::CreateInstance<TutorialManager>();
        services->RegisterService<CobbalEngine::Core::ITutorialManager>(manager);
        collection = rt::CreateInstance<TutorialCollection>();
        collection->SetName("TestCollection");
        // Collection ids count from 1, so this first entry is the one Load asks for with id 1.
        manager->m_tutorialCollections.push_back(collection);
    }
    // The application goes before the objects, so no frame can run over destroyed ones. The
    // default store is moved to another path before the directory is deleted. Afterwards the raw
    // pointers below must not be used until SetUp has set them again.
    void TearDown() override {
        rt::Resources::UnloadAll();
        app_.reset();
        rt::ObjectTable::DestroyAll();
        rt::KeyValueStore::ResetDefault((dir_ / "after.json").string());
        std::filesystem::remove_all(dir_);
    }

    // One frame is a sixtieth of a second, so Frames(30) lets half a second pass.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Step(1.0f / 60);
    }

    static TutorialTrigger On(GameplayEvent e, std::string text = {}, int32_t number = 0) {
        TutorialTrigger t;
        t.m_gameplayEvent = e;
        t.m_textId = std::move(text);
        t.m_numericId = number;
        return t;
    }
    // A tutorial asset with `steps` manual steps, started by `trigger`.
    Tutorial* MakeTutorial(int32_t id, int steps, TutorialTrigger trigger, const std::string& name = {}) {
        auto* t = rt::CreateInstance<Tutorial>();
        t->SetName(name.empty() ? "Tutorial" + std::to_string(id) : name);
        t->m_tutorialId = id;
        t->m_tutorialVersion = 1;
        t->m_tutorialTriggers.push_back(std::move(trigger));
        // With steps at 0 the list stays empty, for tests that assign their own m_tutorialSteps.
        for (int i = 0; i < steps; ++i) {
            auto* s = rt::CreateInstance<ManualStep>();
            s->SetName("Step" + std::to_string(i));
            t->m_tutorialSteps.push_back(s);
        }
        return t;
    }
    static ManualStep* MakeManual() { return rt::CreateInstance<ManualStep>(); }
    // The run-time copy's step at a position.
    ManualStep* RunStep(Tutorial* runtime, size_t position) {
        // at() throws past the last step, and the cast gives null for a step of another kind, such
        // as a DialogStep.
        return dynamic_cast<ManualStep*>(runtime->m_tutorialSteps.at(position).Get());
    }
    // Gives back the run-time tutorial of the first active entry, not the asset passed in, or null
    // when there is no active entry. Whatever the load depends on, such as player->checkpoint, has
    // to be set before this call.
    Tutorial* Load(std::vector<Tutorial*> active, std::vector<Tutorial*> inactive = {}) {
        for (Tutorial* t : active) collection->m_tutorials.push_back(t);
        for (Tutorial* t : inactive) collection->m_inactiveTutorials.push_back(t);
        manager->LoadTutorialCollection(1);
        return active.empty() ? nullptr : manager->GetTutorialById(active.front()->m_tutorialId);
    }
    void Fire(GameplayEvent e, std::string text = {}, int32_t number = 0,
              std::vector<std::string> extra = {}) {
        GameplayEventData d;
        d.m_stringData = std::move(text);
        d.m_intData = number;
        d.m_extraData = std::move(extra);
        // Delivered within the call: a step started by the event has begun when Fire returns,
        // without a frame.
        bus->FireEvent(e, d);
    }

    std::unique_ptr<rt::Application> app_;
    std::filesystem::path dir_;
    // These point at objects that DestroyAll destroys in TearDown; the fixture does not delete
    // them itself.
    MemoryPlayer* player = nullptr;
    RecordingAnalytics* analytics = nullptr;
    CobbalEngine::Core::GameplayEventManager* bus = nullptr;
    TutorialManager* manager = nullptr;
    TutorialCollection* collection = nullptr;
};

}  // namespace TutorialTesting
