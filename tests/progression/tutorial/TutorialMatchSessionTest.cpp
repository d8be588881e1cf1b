// A step that acts on the match, begun in the game context while the match session is still joining its game
// server: it waits for the session, and a wait that can no longer matter (the match left, the step completed
// from outside) never begins it later. A lesson begun in a match that ends before the lesson reaches its
// match's steps stops there.
#include "TutorialFixture.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/NullNetworkingManager.h"

namespace TutorialTesting {
namespace {

class GameContexts final : public CobbalEngine::Core::NullContextManager {
    RT_OBJECT_INLINE_JSON(GameContexts, CobbalEngine::Core::NullContextManager, "Tests.Tutorial.GameContexts")
public:
    bool inGame = true;
    bool IsGameContext() const override { return inGame; }
};

class RecordingSession final : public CobbalEngine::Core::NullNetworkingManager {
    RT_OBJECT_INLINE_JSON(RecordingSession, CobbalEngine::Core::NullNetworkingManager,
                          "Tests.Tutorial.RecordingSession")
public:
    std::vector<int32_t> steps;
    void StartTutorialStep(int32_t id) override { steps.push_back(id); }
};

// A manual step that acts on the match; a server step tells the game server its id when it begins.
class MatchStep final : public AbstractTutorialStep {
    RT_OBJECT_INLINE_JSON(MatchStep, AbstractTutorialStep, "Tests.Tutorial.MatchStep")
public:
    bool server = false;
    int begins = 0;
    bool IsServerStep() const override { return server; }
    bool NeedsMatchSession() const override { return true; }

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("server", server);
    }

protected:
    void OnBeginTutorialStep(bool) override { ++begins; }
};

class MatchSessionTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        savedReady_ = MatchSessionReadiness::Register(std::make_unique<ReadyFlag>(ready));
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        contexts = rt::CreateInstance<GameContexts>();
        services->RegisterService<CobbalEngine::Core::IContextManager>(contexts);
        session = rt::CreateInstance<RecordingSession>();
        services->RegisterService<CobbalEngine::Core::INetworkingManager>(session);
    }
    void TearDown() override {
        MatchSessionReadiness::Register(std::move(savedReady_));
        TutorialTest::TearDown();
    }
    MatchStep* Step(bool server, int32_t id) {
        auto* s = rt::CreateInstance<MatchStep>();
        s->SetName("MatchStep" + std::to_string(id));
        s->server = server;
        s->m_stepId = id;
        return s;
    }

    bool ready = false;
    GameContexts* contexts = nullptr;
    RecordingSession* session = nullptr;

private:
    struct ReadyFlag final : MatchSessionReadiness {
        explicit ReadyFlag(const bool& flag) : flag(flag) {}
        bool Ready() override { return flag; }
        const bool& flag;
    };
    std::unique_ptr<MatchSessionReadiness> savedReady_;
};

TEST_F(MatchSessionTest, AMatchStepWaitsForTheSessionThenBeginsOnceAndTheRunGoesOn) {
    struct Case {
        const char* name;
        bool server;
        bool inGame;
        int beginsBeforeReady;
    };
    for (const Case& c : {Case{"controller step in a match", false, true, 0},
                          Case{"server step in a match", true, true, 0},
                          Case{"outside a match nothing is awaited", true, false, 1}}) {
        SCOPED_TRACE(c.name);
        ready = false;
        contexts->inGame = c.inGame;
        MatchStep* step = Step(c.server, 7);
        step->m_isCheckpoint = true;
        step->BeginTutorialStep(false);
        EXPECT_EQ(player->checkpoint, 7) << "the checkpoint is kept at once";
        Frames(30);
        EXPECT_EQ(step->begins, c.beginsBeforeReady);
        EXPECT_TRUE(session->steps.empty()) << "nothing told to a game server before it takes commands";
        EXPECT_EQ(step->IsWaitingForMatchSession(), c.beginsBeforeReady == 0);

        ready = true;
        Frames(3);
        EXPECT_EQ(step->begins, 1);
        EXPECT_FALSE(step->IsWaitingForMatchSession());
        EXPECT_EQ(session->steps, c.server && c.inGame ? std::vector<int32_t>{7} : std::vector<int32_t>{});
        session->steps.clear();
    }

    // In a run: the steps after the waiting one wait with it, and follow once it is done.
    ready = false;
    contexts->inGame = true;
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {Step(true, 101), MakeManual()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    Frames(10);
    auto* first = dynamic_cast<MatchStep*>(runtime->m_tutorialSteps[0].Get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->begins, 0);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0);
    ready = true;
    Frames(2);
    EXPECT_EQ(first->begins, 1);
    EXPECT_EQ(session->steps, std::vector<int32_t>{first->m_stepId}) << "told once, when it began";
    first->CompleteTutorialStep();
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1);
}

TEST_F(MatchSessionTest, AWaitThatNoLongerMattersNeverBeginsTheStep) {
    // The match left before its session was ready (a failed join, the player quit).
    MatchStep* left = Step(true, 1);
    left->BeginTutorialStep(false);
    Frames(5);
    contexts->inGame = false;
    Frames(2);
    EXPECT_FALSE(left->IsWaitingForMatchSession());
    contexts->inGame = true;
    ready = true;
    Frames(5);
    EXPECT_EQ(left->begins, 0);
    EXPECT_TRUE(session->steps.empty());

    // Completed from outside while it waited (its composite closed it).
    ready = false;
    MatchStep* closed = Step(false, 2);
    closed->BeginTutorialStep(false);
    Frames(2);
    closed->CompleteTutorialStep();
    ready = true;
    Frames(5);
    EXPECT_EQ(closed->begins, 0);

    // Begun again while it waited: one wait, one begin.
    ready = false;
    MatchStep* twice = Step(false, 3);
    twice->BeginTutorialStep(false);
    Frames(2);
    twice->BeginTutorialStep(false);
    ready = true;
    Frames(5);
    EXPECT_EQ(twice->begins, 1);
}

// The first match won by the cards played while the power lesson was still to come: the lesson, begun in the
// match, does not go on to its match's steps in the menus (its guide would speak there and it would wait for a
// power that cannot be played); it stops and stays armed. A lesson begun outside a match runs as before.
TEST_F(MatchSessionTest, ALessonWhoseMatchEndedStopsBeforeItsMatchSteps) {
    ready = true;
    // One lesson per case, each with its own trigger.
    Tutorial* inAMatch = MakeTutorial(300, 0, On(GameplayEvent::StageSelected));
    inAMatch->m_tutorialSteps = {MakeManual(), Step(true, 302), MakeManual()};
    Tutorial* inTheMenus = MakeTutorial(400, 0, On(GameplayEvent::CardPlayed));
    inTheMenus->m_tutorialSteps = {MakeManual(), Step(true, 402), MakeManual()};
    Load({inAMatch, inTheMenus});
    for (bool begunInAMatch : {true, false}) {
        SCOPED_TRACE(begunInAMatch ? "begun in the match" : "begun in the menus");
        const int32_t id = begunInAMatch ? 300 : 400;
        Tutorial* runtime = manager->GetTutorialById(id);
        ASSERT_NE(runtime, nullptr);
        contexts->inGame = begunInAMatch;
        Fire(begunInAMatch ? GameplayEvent::StageSelected : GameplayEvent::CardPlayed);
        ASSERT_TRUE(runtime->IsCurrentlyActive());
        contexts->inGame = false;  // the match is over, the result and the menus follow
        RunStep(runtime, 0)->CompleteTutorialStep();
        auto* matchStep = dynamic_cast<MatchStep*>(runtime->m_tutorialSteps[1].Get());
        ASSERT_NE(matchStep, nullptr);
        EXPECT_EQ(matchStep->begins, begunInAMatch ? 0 : 1);
        EXPECT_EQ(runtime->IsCurrentlyActive(), !begunInAMatch);
        if (!begunInAMatch) continue;
        EXPECT_EQ(RunStep(runtime, 2)->begins, 0);
        EXPECT_TRUE(runtime->IsArmed()) << "the lesson can no longer come";
        EXPECT_FALSE(player->IsTutorialCompleted(id)) << "a lesson never given counted as done";
    }
}

}  // namespace
}  // namespace TutorialTesting
