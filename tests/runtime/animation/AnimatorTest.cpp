/*
 * Drives animators, override controllers and the simpler clip player by hand-fed time steps and
 * compares states, normalised times, callbacks and log messages. Most tests share a fixture that
 * builds one controller from JSON and gives it to an animator without a game object; its
 * behaviours write to a list that the test empties between steps. Others put animators on objects
 * and step an application, or load controllers from a temporary assets folder. Normalised time is
 * seconds divided by clip length, times speed, and keeps counting past 1 in loops, so 1.25 is a
 * quarter into the second pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "MonoBehaviour.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "animation/Animation.h"
#include "animation/AnimationTypes.h"
#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "animation/AnimatorOverrideController.h"
#include "ui/MethodRegistry.h"

namespace {

// Points to the running fixture's list. The behaviours are created from JSON and copied per
// animator, so a test has no direct hold on the instances and reads their calls here. Null outside
// a fixture test, which makes Recorder drop its messages.
std::vector<std::string>* g_calls = nullptr;

// Records its callbacks as "<what> <state> <normalised time>"; a copy per animator, as the engine makes.
class Recorder : public rt::StateMachineBehaviour {
    RT_OBJECT(Recorder, rt::StateMachineBehaviour, "Tests.Recorder")
public:
    std::string label;
    bool logUpdates = true;
    // Names a float parameter to write: twice the clip length on enter and 1 on exit. Empty means
    // that no parameter is touched.
    std::string setFloatOnEnter;
    void OnStateEnter(rt::Animator& a, const rt::AnimatorStateInfo& info, int) override {
        Log("enter", info);
        if (!setFloatOnEnter.empty()) a.SetFloat(setFloatOnEnter, info.length * 2);
    }
    void OnStateUpdate(rt::Animator&, const rt::AnimatorStateInfo& info, int) override {
        if (logUpdates) Log("update", info);
    }
    void OnStateExit(rt::Animator& a, const rt::AnimatorStateInfo& info, int) override {
        Log("exit", info);
        if (!setFloatOnEnter.empty()) a.SetFloat(setFloatOnEnter, 1);
    }
    template <class V>
    void Reflect(V& v) {
        v("label", label);
        v("logUpdates", logUpdates);
        v("setFloatOnEnter", setFloatOnEnter);
    }

private:
    // The {:g} format prints 0 and 0.25 without trailing zeros, so the expected strings can be
    // matched exactly.
    void Log(const char* what, const rt::AnimatorStateInfo& info) {
        if (g_calls)
            g_calls->push_back(std::string(what) + " " + label + " " +
                               fmt::format("{:g}", info.normalizedTime));
    }
};
RT_OBJECT_JSON(Recorder)

constexpr const char* kController = R"({
  "parameters": [
    {"name": "Selected", "type": 2},
    {"name": "Play", "type": 3},
    {"name": "Stun", "type": 3},
    {"name": "OnPlaySpeed", "type": 0, "defaultFloat": 1},
    {"name": "Count", "type": 1, "defaultInt": 2}
  ],
  "clips": [
    {"name": "Idle", "length": 1, "loop": true,
     "events": [{"time": 0, "functionName": "OnIdleStart"}, {"time": 0.5, "functionName": "OnLeftFootEvent", "intParameter": 7}]},
    {"name": "Select", "length": 0.5},
    {"name": "Played", "length": 2}
  ],
  "layers": [{
    "name": "Base Layer",
    "defaultState": "Idle",
    "anyStateTransitions": [
      {"destination": "Played", "canTransitionToSelf": false, "conditions": [{"mode": 0, "parameter": "Play"}]}
    ],
    "states": [
      {"name": "Idle", "motion": "Idle",
       "behaviours": [{"$type": "Tests.Recorder", "label": "Idle"}],
       "transitions": [
         {"destination": "Selected", "conditions": [{"mode": 0, "parameter": "Selected"}]},
         {"destination": "Counted", "conditions": [{"mode": 4, "parameter": "Count", "threshold": 5}]}
       ]},
      {"name": "Selected", "motion": "Select",
       "behaviours": [{"$type": "Tests.Recorder", "label": "Selected"}],
       "transitions": [
         {"destination": "Idle", "duration": 0.25, "conditions": [{"mode": 1, "parameter": "Selected"}]}
       ]},
      {"name": "Played", "motion": "Played", "speedParameter": "OnPlaySpeed", "tag": "Action",
       "behaviours": [{"$type": "Tests.Recorder", "label": "Played", "logUpdates": false, "setFloatOnEnter": "OnPlaySpeed"}],
       "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Counted", "motion": "Idle"}
    ]
  }]
})";

// Gives each test a fresh controller named Hero and an animator already using it. The animator
// belongs to no object, so its time moves only when a test calls Update or UpdateAll, and its log
// messages have an empty name after "Animator".
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the controller is read, because the JSON names the behaviour type by
        // its "$type" string.
        rt::TypeRegistry::Register(Recorder::StaticType());
        g_calls = &calls;
        auto json = rt::ParseJson(kController);
        ASSERT_TRUE(json);
        controller = rt::New<rt::AnimatorController>();
        controller->SetName("Hero");
        EXPECT_TRUE(rt::FromJson(*json, *controller).empty());
        controller->OnEnable();
        animator = rt::New<rt::Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }
    void TearDown() override {
        // Cleared so that no behaviour can write through the pointer once this fixture and its
        // list are gone.
        g_calls = nullptr;
        rt::ObjectTable::DestroyAll();
    }
    // Hands over the calls and leaves the list empty, so each expectation covers only what
    // happened since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    rt::AnimatorController* controller = nullptr;
    rt::Animator* animator = nullptr;
    rt::LogCapture log;
};

using Calls = std::vector<std::string>;

TEST_F(AnimatorTest, TransitionsOnBoolsAndTriggersCallBehavioursInOrder) {
    animator->Update(0.25f);
    EXPECT_EQ(Take(), (Calls{"enter Idle 0", "update Idle 0.25"}));

    animator->SetBool("Selected", true);
    // The old state advances first, from 0.25 to 0.5, and only then is the condition tested. For a
    // transition without duration the new state is entered before the old one exits, and it gets
    // no update in that step, so it starts at 0.
    animator->Update(0.25f);
    EXPECT_EQ(Take(), (Calls{"update Idle 0.5", "enter Selected 0", "exit Idle 0.5"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Selected"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Selected"));

    // A transition with a duration: both states play until it ends.
    animator->SetBool("Selected", false);
    // Selected is half a second long, so 0.125 s adds 0.25. The transition starts at the end of
    // this update; the next two steps add up to its 0.25 s, and only then does Selected exit, at
    // 0.75.
    animator->Update(0.125f);
    EXPECT_EQ(Take(), (Calls{"update Selected 0.25", "enter Idle 0"}));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Idle");
    animator->Update(0.125f);
    animator->Update(0.125f);
    EXPECT_EQ(Take(), (Calls{"update Selected 0.5", "update Idle 0.125", "update Selected 0.75",
                             "update Idle 0.25", "exit Selected 0.75"}));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);

    // A trigger fires the any-state transition once and is consumed.
    animator->SetTrigger("Play");
    // The first update moves Idle to 0.5 and enters Played; the second advances Played, which logs
    // no updates, so no line shows for it.
    animator->Update(0.25f);
    animator->Update(0.25f);
    EXPECT_EQ(Take(), (Calls{"update Idle 0.5", "enter Played 0", "exit Idle 0.5"}));
    auto played = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(played.IsTag("Action"));
    EXPECT_FLOAT_EQ(played.length, 2);
    // The behaviour set the state's speed parameter to twice the length: 4 × 0.25 s = half the clip.
    EXPECT_FLOAT_EQ(animator->GetFloat("OnPlaySpeed"), 4);
    EXPECT_FLOAT_EQ(played.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(played.speedMultiplier, 4);

    // Exit time 1 with no condition: back to idle once the clip has played.
    animator->Update(0.25f);
    EXPECT_EQ(Take(), (Calls{"enter Idle 0", "exit Played 1"}));
    // The exit callback has written the speed back to 1.
    EXPECT_FLOAT_EQ(animator->GetFloat("OnPlaySpeed"), 1);
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedAndParameterKindsMustMatch) {
    animator->Update(0.1f);
    animator->SetTrigger("Stun");     // no transition uses it: it stays set
    animator->SetBool("Stun", true);  // wrong kind: ignored
    animator->SetTrigger("Play");
    animator->ResetTrigger("Play");
    animator->SetFloat("Missing", 3);
    // Neither trigger can move the state: Stun has no transition and Play was reset before an
    // update saw it. Writing an unknown parameter does not create it, so reading it gives 0 and
    // the count stays at 5.
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator->GetBool("Stun"));
    EXPECT_EQ(animator->GetFloat("Missing"), 0);
    EXPECT_EQ(animator->GetInteger("Count"), 2);
    EXPECT_TRUE(animator->HasParameter("Stun"));
    EXPECT_EQ(animator->GetParameterCount(), 5);

    // The condition with threshold 5 does not hold at the default of 2, which kept Idle playing
    // until now.
    animator->SetInteger("Count", 5);
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Counted"));
}

TEST_F(AnimatorTest, ExitTimeBelowOneWaitsForTheNextLoop) {
    auto json = rt::ParseJson(R"({
      "parameters": [{"name": "Go", "type": 2}],
      "clips": [{"name": "Loop", "length": 1, "loop": true}],
      "layers": [{"name": "L", "states": [
        {"name": "A", "motion": "Loop",
         "transitions": [{"destination": "B", "hasExitTime": true, "exitTime": 0.5,
                          "conditions": [{"mode": 0, "parameter": "Go"}]}]},
        {"name": "B"}]}]})");
    // Replaces the fixture's controller. Its layer names no default state, so the first one, A, is
    // where the animator starts.
    auto* c = rt::New<rt::AnimatorController>();
    rt::FromJson(*json, *c);
    animator->SetRuntimeAnimatorController(c);
    // For a looping clip the exit point 0.5 comes round in each loop, at 0.5, 1.5 and so on. The
    // transition needs the condition to hold in the very update that passes one, so a bool set
    // later has to wait.
    animator->Update(0.75f);  // passes 0.5 with Go unset
    animator->SetBool("Go", true);
    animator->Update(0.5f);  // 1.25: not at an exit point
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
    animator->Update(0.5f);  // 1.75 passes 1.5
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    // A state without clip lasts one second.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1);
}

TEST_F(AnimatorTest, PlayJumpsAtTheNextUpdate) {
    animator->Update(0.25f);
    Take();
    // Play only stores a request; the state stays Idle until the next Update.
    animator->Play("Selected", 0, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Without this the transition from Selected back to Idle would be allowed, as it waits for the
    // bool to be false.
    animator->SetBool("Selected", true);
    animator->Update(0.125f);
    // Play differs from a transition: the old state exits first, and the new one advances in the
    // same update, from 0.5 by 0.125 / 0.5 to 0.75.
    EXPECT_EQ(Take(), (Calls{"exit Idle 0.25", "enter Selected 0.5", "update Selected 0.75"}));

    // The default time keeps a state that already plays; an explicit time restarts it.
    animator->Play("Selected");
    animator->Update(0.125f);
    EXPECT_EQ(Take(), (Calls{"update Selected 1"}));
    animator->Play(rt::Animator::StringToHash("Selected"), 0, 0);
    // A zero step is enough to carry out the request, and the state still gets its update call.
    animator->Update(0);
    EXPECT_EQ(Take(), (Calls{"exit Selected 1", "enter Selected 0", "update Selected 0"}));

    // The unknown name is reported by Play itself, with no update needed.
    animator->Play("Nowhere");
    EXPECT_TRUE(log.Has("Animator : no state \"Nowhere\" to play"));
}

TEST_F(AnimatorTest, ClipEventsCallReceiversByName) {
    std::vector<int> feet;
    int starts = 0;
    // The returned handle keeps the receiver connected; resetting it below disconnects it.
    auto foot = animator->AddEventReceiver(
        "OnLeftFootEvent", [&](const rt::AnimationEvent& e) { feet.push_back(e.intParameter); });
    auto start = animator->AddEventReceiver("OnIdleStart", [&](const rt::AnimationEvent&) { ++starts; });
    animator->Update(0.25f);
    EXPECT_EQ(starts, 1);    // an event at time 0 fires as the state starts
    animator->Update(1.0f);  // 1.25: passes 0.5 and the next loop's 0
    EXPECT_EQ(feet, (std::vector<int>{7}));
    EXPECT_EQ(starts, 2);
    animator->Update(2.5f);  // 3.75: passes 1.5, 2, 2.5, 3, 3.5
    // Three more foot events, at 1.5, 2.5 and 3.5, join the first. The loop starts at 2 and 3
    // raise the other count from 2 to 4, so one long step skips no event.
    EXPECT_EQ(feet.size(), 4u);
    EXPECT_EQ(starts, 4);
    foot.Reset();
    // Goes from 3.75 to 4.75 and passes the foot event at 4.5, which now has nobody to call and is
    // logged instead.
    animator->Update(1);
    EXPECT_EQ(feet.size(), 4u);
    EXPECT_TRUE(log.Has("Animator : AnimationEvent 'OnLeftFootEvent' on clip 'Idle' has no receiver"));
}

// Offers methods that clip events call by name.
class Feet : public rt::MonoBehaviour {
    // The int parameter of the foot method is filled from the event's intParameter, so the clip's
    // 7 arrives as "foot 7". The start event carries no value and calls a method without
    // parameters.
    RT_OBJECT(Feet, rt::MonoBehaviour, "Tests.Feet")
public:
    std::vector<std::string> heard;
    void OnIdleStart() { heard.push_back("start"); }
    void OnLeftFootEvent(int step) { heard.push_back("foot " + std::to_string(step)); }
};
RT_OBJECT_JSON(Feet)

TEST_F(AnimatorTest, OnAnObjectClipEventsCallItsComponentsAndOnlyEnabledActiveAnimatorsPlay) {
    rt::TypeRegistry::Register(Feet::StaticType());
    // Clip events know only a name, so the methods are registered under the same names. No
    // receiver is added in this test; delivery depends on the component.
    rt::MethodRegistry::Register("OnIdleStart", &Feet::OnIdleStart);
    rt::MethodRegistry::Register("OnLeftFootEvent", &Feet::OnLeftFootEvent);
    rt::Application app;
    rt::GameObject* go = rt::GameObject::Create("Hero");
    auto* feet = go->AddComponent<Feet>();
    auto* onObject = go->AddComponent<rt::Animator>();
    onObject->SetRuntimeAnimatorController(controller);
    EXPECT_EQ(feet->GetComponent<rt::Animator>(), onObject);

    app.Step(0.25f);
    app.Step(0.25f);  // passes 0.5
    EXPECT_EQ(feet->heard, (std::vector<std::string>{"start", "foot 7"}));
    // Neither the step while disabled nor the one while inactive moves the time, which stays at
    // 0.5 and resumes from there without restarting.
    onObject->SetEnabled(false);
    app.Step(0.25f);
    onObject->SetEnabled(true);
    go->SetActive(false);
    app.Step(0.25f);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(onObject->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    app.Step(0.25f);
    app.Step(0.25f);  // the next loop starts at 1
    EXPECT_EQ(feet->heard, (std::vector<std::string>{"start", "foot 7", "start"}));

    // A copy keeps the controller and starts from the default state; without the component the events
    // reach nobody.
    rt::GameObject* copy = rt::Instantiate(go);
    // Renamed so that the log message below can be told apart from one by the original.
    copy->SetName("Copy");
    rt::DestroyImmediate(copy->GetComponent<Feet>());
    auto* copied = copy->GetComponent<rt::Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetRuntimeAnimatorController(), controller);
    // The parameter must survive the start of the animator. The step then enters Idle, fires its
    // event at time 0 and moves on to Selected, all in one update.
    copied->SetBool("Selected", true);  // before its first update
    app.Step(0.25f);
    EXPECT_TRUE(copied->GetCurrentAnimatorStateInfo(0).IsName("Selected"));
    EXPECT_TRUE(log.Has("Animator Copy: AnimationEvent 'OnIdleStart' on clip 'Idle' has no receiver"));
    // Both objects are destroyed while the application still exists; it is local and ends before
    // TearDown runs.
    rt::DestroyImmediate(go);
    rt::DestroyImmediate(copy);
}

TEST_F(AnimatorTest, SpeedDisabledAndUnscaledAnimators) {
    animator->SetSpeed(2);
    // Speed 2 turns 0.125 s into 0.25 of the one-second clip.
    animator->Update(0.125f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    animator->SetEnabled(false);
    animator->Update(1);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    animator->SetEnabled(true);
    animator->SetSpeed(1);
    animator->SetUpdateMode(rt::Animator::UpdateMode::UnscaledTime);
    // The second argument is the unscaled step. With a scaled step of 0, only an animator on
    // unscaled time can move from 0.25 to 0.5.
    rt::Animator::UpdateAll(0, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, OverrideControllerReplacesClipsAndSwappingStartsOver) {
    auto* angry = rt::New<rt::AnimationClip>("IdleAngry", 4, true);
    auto* over = rt::New<rt::AnimatorOverrideController>(controller);
    std::vector<rt::AnimatorOverrideController::ClipPair> pairs;
    // Returns a pair for each clip of the base controller, in its order, with null as the second
    // part where nothing is overridden.
    over->GetOverrides(pairs);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].first->GetName(), "Idle");
    EXPECT_EQ(pairs[0].second, nullptr);
    pairs[0].second = angry;
    over->ApplyOverrides(pairs);
    EXPECT_EQ(over->GetOverride("Idle"), angry);

    animator->SetBool("Selected", true);
    // Moves to Selected first, so that finding Idle after the swap proves a restart from the
    // default state.
    animator->Update(0.1f);
    animator->SetRuntimeAnimatorController(over);
    EXPECT_FALSE(animator->GetBool("Selected"));  // parameters back to their defaults
    animator->Update(1);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    // The state keeps its name while its clip is replaced: one second of the four-second clip
    // gives 0.25.
    EXPECT_FLOAT_EQ(info.length, 4);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    std::vector<std::string> names;
    for (auto* clip : over->GetAnimationClips()) names.push_back(clip->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"IdleAngry", "Select", "Played"}));

    // Applying a null override brings the original clip back.
    pairs[0].second = nullptr;
    over->ApplyOverrides(pairs);
    EXPECT_EQ(over->ResolveClip("Idle")->GetName(), "Idle");
}

// A behaviour that swaps the animator's controller while the animator is calling it.
class Swapper : public rt::StateMachineBehaviour {
    RT_OBJECT(Swapper, rt::StateMachineBehaviour, "Tests.Swapper")
public:
    // Not owned. It has to carry over into the animator's own copy of the behaviour, since that
    // copy is the one called.
    rt::RuntimeAnimatorController* target = nullptr;
    void OnStateEnter(rt::Animator& a, const rt::AnimatorStateInfo&, int) override {
        a.SetRuntimeAnimatorController(target);
    }
};
RT_OBJECT_JSON(Swapper)

TEST_F(AnimatorTest, ControllerSwapInsideACallbackWaitsForTheUpdateToEnd) {
    auto* other = rt::New<rt::AnimatorController>();
    other->parameters.push_back({"Other", rt::AnimatorControllerParameterType::Bool});
    other->layers.emplace_back();
    other->layers[0].name = "L";
    other->layers[0].states.emplace_back();
    other->layers[0].states[0].name = "Only";
    auto swapper = std::make_unique<Swapper>();
    swapper->target = other;
    // Added to Idle, the default state, so it is called on the first update.
    controller->layers[0].states[0].behaviours.push_back(std::move(swapper));
    // Set again because the animator copied the behaviours in SetUp, before this one existed.
    animator->SetRuntimeAnimatorController(controller);
    // Entering Idle requests the swap while the old controller's states are still in use. The new
    // controller is in place once Update returns, and the following update plays its state.
    animator->Update(0.1f);
    EXPECT_EQ(animator->GetRuntimeAnimatorController(), other);
    EXPECT_TRUE(animator->HasParameter("Other"));
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Only"));
}

TEST(AnimatorAssetTest, ControllersLoadAsDataAssetsAndReportBadNames) {
    namespace fs = std::filesystem;
    // Makes the "$type" names in the two files known before they are loaded.
    rt::RegisterAnimationTypes();
    // The assets root is global, so it is kept here and restored at the end for later tests.
    std::string saved = rt::Paths::AssetsRoot();
    // The process id keeps test processes running side by side out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("anim-" + std::to_string(::getpid()));
    fs::create_directories(root / "resources" / "Animators");
    // Three names lead nowhere: the default state, one destination and one condition parameter.
    // Each is logged, and the controller still loads and plays.
    std::ofstream(root / "resources/Animators/Base.json") << R"({"$type": "rt.AnimatorController",
      "parameters": [{"name": "Go", "type": 3}],
      "clips": [{"name": "Idle", "length": 1}],
      "layers": [{"name": "L", "defaultState": "Nope", "states": [
        {"name": "Idle", "motion": "Idle", "transitions": [
          {"destination": "Lost", "conditions": [{"mode": 0, "parameter": "Go"}]},
          {"destination": "Idle", "conditions": [{"mode": 2, "parameter": "Ghost"}]}]}]}]})";
    // Refers to the base by its resource path without extension. Two entries override the same
    // clip; the second names a missing one, so the first stays in force.
    std::ofstream(root / "resources/Animators/Angry.json") << R"({"$type": "rt.AnimatorOverrideController",
      "controller": "Animators/Base",
      "clips": [{"name": "IdleAngry", "length": 3}],
      "overrides": [{"original": "Idle", "override": "IdleAngry"}, {"original": "Idle", "override": "Gone"}]})";
    rt::Paths::SetAssetsRoot(root.string());
    {
        rt::LogCapture log;
        auto* over = rt::Resources::Load<rt::RuntimeAnimatorController>("Animators/Angry");
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->ResolveClip("Idle")->GetLength(), 3);
        EXPECT_TRUE(log.Has("AnimatorController Base: no default state \"Nope\" in layer 0"));
        EXPECT_TRUE(log.Has("AnimatorController Base: transition to unknown state \"Lost\""));
        EXPECT_TRUE(log.Has("AnimatorController Base: condition on unknown parameter \"Ghost\""));
        EXPECT_TRUE(log.Has("AnimatorOverrideController Angry: no clip \"Gone\" to override \"Idle\""));

        auto* animator = rt::New<rt::Animator>();
        animator->SetRuntimeAnimatorController(over);
        // Satisfies the condition of the transition to "Lost", so only its missing destination
        // keeps it from firing.
        animator->SetTrigger("Go");
        animator->Update(0.5f);
        animator->Update(0.5f);
        auto info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Idle"));  // the first state; the broken transitions never fire
        EXPECT_FLOAT_EQ(info.normalizedTime, 1.0f / 3);
        // Destroyed before UnloadAll, because it still uses the loaded controller.
        rt::DestroyImmediate(animator);
    }
    rt::Resources::UnloadAll();
    rt::Paths::SetAssetsRoot(saved);
    fs::remove_all(root);
}

// Covers the player without states or transitions. The clips are declared before the player, so
// they outlive it.
TEST(AnimationTest, PlaysClipsByNameUntilTheyEnd) {
    rt::AnimationClip open("Open", 0.5f), pulse("Pulse", 1, true);
    rt::Animation animation;
    EXPECT_FALSE(animation.Play());
    animation.SetClip(&open);
    animation.AddClip(&pulse);
    EXPECT_TRUE(animation.Play());
    EXPECT_TRUE(animation.IsPlaying("Open"));
    animation.Update(0.25f);
    EXPECT_TRUE(animation.IsPlaying());
    // Also reaches a player on the stack. The two quarter-second steps add up to the clip's 0.5 s,
    // which ends it, whereas the looping clip below still plays after 10 s.
    rt::Animation::UpdateAll(0.25f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_TRUE(animation.Play("Pulse"));
    animation.Update(10);
    EXPECT_TRUE(animation.IsPlaying("Pulse"));
    EXPECT_FALSE(animation.Play("Missing"));
    animation.Stop();
    EXPECT_FALSE(animation.IsPlaying());
}

}  // namespace
