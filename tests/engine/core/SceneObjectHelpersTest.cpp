/*
 * Exercises the helpers that work on scene objects: timed actions, animation waits, blinking
 * removal, component switching, searches, copies and requirements. A test builds a small hierarchy
 * under a fresh application, calls a helper and, where the effect takes time, drives frames by
 * hand through Step. Timed actions and animation waits run as routines of the shared
 * CoroutineManager, so their callbacks arrive in later frames and can outlive the object that
 * started them. Raw pointers are used while an object exists; an rt::Ref is taken where a test
 * must ask whether it has gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "ComponentRequirements.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "MonoBehaviour.h"
#include "Reflection.h"
#include "Time.h"
#include "animation/Animation.h"
#include "engine/core/AnimationExtension.h"
#include "engine/core/ComponentExtension.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ExtensionGameObject.h"
#include "engine/core/InnerScriptableObject.h"
#include "engine/core/MonoBehaviourExtension.h"
#include "engine/core/ObjectDestroyed.h"
#include "engine/core/ObjectExtension.h"
#include "engine/core/ScriptableObjectExtensions.h"
#include "engine/core/WaitForAnimationExtensions.h"
#include "rendering/SpriteRenderer.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/GraphicRaycaster.h"

namespace {

class Gadget : public rt::MonoBehaviour {
    RT_OBJECT(Gadget, rt::MonoBehaviour, "Tests.Gadget")
public:
    int m_power = 0;
    std::string m_label;
    rt::Ref<rt::GameObject> m_target;
    // Left out of Reflect on purpose: a copy made from the reflected fields must leave it at 0.
    int notSaved = 0;

    template <class V>
    void Reflect(V& v) {
        // The base's fields are visited along with the three below, so whatever walks this class
        // also sees what the base reflects.
        MonoBehaviour::Reflect(v);
        v("m_power", m_power);
        v("m_label", m_label);
        v("m_target", m_target);
    }
};
RT_OBJECT_JSON(Gadget)

// Requires a Gadget (or a sprite renderer, which is never added for it); its subclass adds a canvas.
class NeedsGadget : public rt::MonoBehaviour {
    // Nothing here states the requirement. It exists once the test of required components passes
    // this type to ComponentRequirements::Declare, and so does the canvas of the subclass.
    RT_OBJECT(NeedsGadget, rt::MonoBehaviour, "Tests.NeedsGadget")
};
RT_OBJECT_JSON(NeedsGadget)
class NeedsGadgetAndCanvas : public NeedsGadget {
    RT_OBJECT(NeedsGadgetAndCanvas, NeedsGadget, "Tests.NeedsGadgetAndCanvas")
};
RT_OBJECT_JSON(NeedsGadgetAndCanvas)

class ShopData : public InnerScriptableObject {
    RT_OBJECT(ShopData, InnerScriptableObject, "Tests.ShopData")
public:
    // Reflected below, so an instantiated asset is expected to carry the value over.
    int m_price = 0;
    template <class V>
    void Reflect(V& v) {
        InnerScriptableObject::Reflect(v);
        v("m_price", m_price);
    }
};
RT_OBJECT_JSON(ShopData)

class SceneObjectHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
    }
    // The application goes first, then every object still in the table. Objects must not leak into
    // the next test: one of them asserts that no CoroutineManager exists when it begins, although
    // the test before it has used one.
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    // The new object is active and sits last among the parent's children, an order the search
    // tests depend on. The caller gets a plain pointer and has nothing to free; TearDown clears
    // what is left.
    static rt::GameObject* Child(rt::GameObject* parent, const std::string& name) {
        auto* child = rt::GameObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }
    std::unique_ptr<rt::Application> app_;
};

TEST_F(SceneObjectHelpersTest, ActionOnTimeRunsEachFrameThenCompletes) {
    struct Case {
        float time;
        bool physics;
        int actions;  // calls of the action before completion, with 0.1 s frames
    };
    // With 0.1 s frames, a time of 0.25 fits passes at 0, 0.1 and 0.2, which run the action, and a
    // fourth at 0.3, which completes: three actions. A time of 0 still runs the action once. The
    // physics variant must give the same count.
    for (const Case& c : {Case{0.0f, false, 1}, Case{0.25f, false, 3}, Case{0.25f, true, 3}}) {
        int actions = 0;
        int completions = 0;
        auto* owner = rt::GameObject::Create("owner")->AddComponent<Gadget>();
        MonoBehaviourExtension::ActionOnTime(
            owner, [&] { ++actions; }, c.time, [&] { ++completions; }, c.physics);
        EXPECT_EQ(actions, 0);  // the first step is the runner's next pass
        // One routine is already queued although no action has run. It belongs to the manager and
        // not to the owner, which is why the owner can be destroyed next.
        EXPECT_EQ(CobbalEngine::Core::CoroutineManager::Instance()->Count(), 1);
        rt::DestroyImmediate(owner->GetGameObject());  // the routine outlives the component
        // Ten frames are more than the longest case needs, so a routine that fails to complete
        // ends in a failed expectation and not in an endless loop.
        for (int frame = 0; frame < 10 && completions == 0; ++frame) {
            app_->Step(0.1f);
            if (completions == 0) {
                EXPECT_LE(actions, c.actions);
            }
        }
        EXPECT_EQ(actions, c.actions) << c.time;
        EXPECT_EQ(completions, 1) << c.time;
        // One frame more shows that a completed routine neither repeats its action nor stays in
        // the manager.
        app_->Step(0.1f);
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(CobbalEngine::Core::CoroutineManager::Instance()->Count(), 0);
    }
}

// Starts a timed action from its first Update, before the pooled runner exists, then destroys itself.
class TimedStarter : public rt::MonoBehaviour {
    RT_OBJECT(TimedStarter, rt::MonoBehaviour, "Tests.TimedStarter")
public:
    // Both point at locals of the test. They are set after AddComponent and before the first Step,
    // so they are valid by the time Update reads them.
    std::vector<int>* frames = nullptr;
    int* completedAt = nullptr;

protected:
    void Update() override {
        // The lambdas capture these local copies. Capturing the members would capture this, and
        // the component is gone by the time the callbacks run.
        auto* frames_ = frames;
        auto* completedAt_ = completedAt;
        // At 0.1 s a frame, 0.15 s gives two action calls, at 0 and 0.1, and completion in the
        // third pass, at 0.2.
        MonoBehaviourExtension::ActionOnTime(
            this, [frames_] { frames_->push_back(rt::Time::GetFrameCount()); }, 0.15f,
            [completedAt_] { *completedAt_ = rt::Time::GetFrameCount(); });
        // Also keeps Update from running again in the next frame, where it would start a second
        // timed action and spoil the recorded frames.
        rt::Destroy(GetGameObject());
    }
};
RT_OBJECT_JSON(TimedStarter)

TEST_F(SceneObjectHelpersTest, ATimedActionStartedInAFrameBeforeTheRunnerExistsStartsInTheNextPass) {
    // Precondition of the whole test: the manager has to come into being during the frame in which
    // Update asks for it.
    ASSERT_FALSE(CobbalEngine::Core::CoroutineManager::HasInstance());
    std::vector<int> frames;
    int completedAt = -1;
    auto* starter = rt::GameObject::Create("starter")->AddComponent<TimedStarter>();
    starter->frames = &frames;
    starter->completedAt = &completedAt;
    app_->Step(0.1f);
    // Read after the Step, so it is the number of the frame in which Update ran; the expectations
    // below count from it.
    const int started = rt::Time::GetFrameCount();
    // The runner was created in the middle of this frame and must not run the new routine before
    // the frame ends.
    EXPECT_TRUE(frames.empty());
    for (int i = 0; i < 5; ++i) app_->Step(0.1f);
    // The first action falls in the very next frame, with no frame lost to creating the runner.
    EXPECT_EQ(frames, (std::vector<int>{started + 1, started + 2}));
    EXPECT_EQ(completedAt, started + 3);
}

TEST_F(SceneObjectHelpersTest, AnimationCompletionsWaitForThePlayerOnThePooledRunner) {
    // Length 0.25 s against frames of 0.1 s: the clip is still playing after two frames and over
    // within the third.
    auto* clip = rt::New<rt::AnimationClip>("Open", 0.25f);
    auto* player = rt::New<rt::Animation>();
    player->SetClip(clip);
    ASSERT_TRUE(player->Play());
    int completedAt = -1;
    AnimationExtension::OnComplete(player, [&] { completedAt = rt::Time::GetFrameCount(); });
    int doneAt = -1;
    // The same wait asked for by clip name. It shares the player with the wait above, so the two
    // can be compared frame by frame.
    WaitForAnimationExtensions::OnComplete(player, "Open", [&] { doneAt = rt::Time::GetFrameCount(); });
    const int start = rt::Time::GetFrameCount();
    for (int i = 0; i < 5; ++i) app_->Step(0.1f);
    // The clip ends during the third frame's animation step; both waits see it in the next runner pass.
    EXPECT_FALSE(player->IsPlaying());
    // The callback may come in frame start + 3 or start + 4, depending on whether the runner's
    // pass falls before or after the animation step. What is fixed is that it does not come early
    // and that both waits finish in the same frame.
    EXPECT_GT(completedAt, start + 2);
    EXPECT_LE(completedAt, start + 4);
    EXPECT_EQ(doneAt, completedAt);

    // A clip that is not playing: done one frame later.
    doneAt = -1;
    WaitForAnimationExtensions::OnComplete(player, "Open", [&] { doneAt = rt::Time::GetFrameCount(); });
    app_->Step(0.1f);
    // The first frame must not call back, even though there is nothing to wait for; the second one
    // does. A caller can therefore rely on the callback not running inside OnComplete.
    EXPECT_EQ(doneAt, -1);
    app_->Step(0.1f);
    EXPECT_EQ(doneAt, rt::Time::GetFrameCount());

    // A player destroyed while (or before) it is waited for counts as finished.
    ASSERT_TRUE(player->Play());
    int gone = 0;
    AnimationExtension::OnComplete(player, [&] { ++gone; });
    // Both waits are queued while the player exists and lose it before their first pass. Each must
    // still call back exactly once, hence the expected 2.
    WaitForAnimationExtensions::OnComplete(player, "Open", [&] { ++gone; });
    rt::DestroyImmediate(player);
    app_->Step(0.1f);
    app_->Step(0.1f);
    EXPECT_EQ(gone, 2);

    rt::LogCapture log;
    // A missing callback is refused with a log message, even when the player is null as well.
    WaitForAnimationExtensions::OnComplete(nullptr, "Open", nullptr);
    EXPECT_TRUE(log.Has("[WaitForAnimationExtensions] OnComplete needs a callback."));
    // Zero here means that the refused call queued nothing and that the earlier waits have all
    // left the manager.
    EXPECT_EQ(CobbalEngine::Core::CoroutineManager::Instance()->Count(), 0);
}

TEST_F(SceneObjectHelpersTest, ADestroyedObjectBlinksRedFadingOutThenGoes) {
    auto* root = rt::GameObject::Create("defeated");
    auto* body = Child(root, "body")->AddComponent<rt::SpriteRenderer>();
    auto* fade = root->AddComponent<ObjectDestroyed>();
    EXPECT_FLOAT_EQ(fade->_timeToFade, 1.5f);
    // Turns false once the object is destroyed, which is how the loop below learns that the effect
    // has ended. The raw pointers cannot tell.
    rt::Ref<rt::GameObject> alive(root);
    // Short against both parts of a blink, 0.025 s and 1.5 / 30 = 0.05 s, so each part is seen in
    // several frames and no blink is skipped.
    const float dt = 0.005f;
    app_->Step(dt);  // starts: red, then straight into the first blink
    EXPECT_EQ(body->GetColor(), rt::Color::Clear());

    // Higher than a real alpha, so the first red seen counts as a new blink.
    float lastAlpha = 2;
    int reds = 0;
    float elapsed = dt;
    // The 3 s limit lies above the longest accepted duration of about 2.56 s and stops the loop if
    // the object stays.
    while (alive && elapsed < 3) {
        app_->Step(dt);
        elapsed += dt;
        // The sprite goes together with the root, so its colour must not be read after the frame
        // that removed them.
        if (!alive) break;
        const rt::Color c = body->GetColor();
        // The clear part of a blink carries no alpha to compare; lastAlpha keeps the value of the
        // last red.
        if (c == rt::Color::Clear()) continue;
        EXPECT_EQ(c.r, 1.0f);
        EXPECT_EQ(c.g, 0.0f);
        // One red lasts several frames with the same alpha. Counting changes, not frames, gives
        // one per blink.
        if (c.a != lastAlpha) {
            EXPECT_LT(c.a, lastAlpha);  // each blink fades further
            ++reds;
        }
        lastAlpha = c.a;
    }
    EXPECT_FALSE(alive);
    EXPECT_EQ(reds, ObjectDestroyed::kBlinkCount);
    // 30 * (0.025 + 1.5 / 30) = 2.25 s, and each of the 60 waits ends on the first frame past its time.
    EXPECT_GE(elapsed, 2.25f - dt);
    // 60 waits, each up to one 0.005 s frame late, add at most 0.3 s, plus one frame of slack for
    // the start.
    EXPECT_LE(elapsed, 2.25f + 60 * dt + dt);
}

TEST_F(SceneObjectHelpersTest, WithoutASpriteTheObjectStillGoesInTime) {
    auto* root = rt::GameObject::Create("plain");
    // Set before the first Step, while the effect has not started yet, so the shorter time applies
    // to every blink.
    root->AddComponent<ObjectDestroyed>()->_timeToFade = 0.3f;
    rt::Ref<rt::GameObject> alive(root);
    int frames = 0;
    while (alive && frames < 400) {
        app_->Step(0.01f);
        ++frames;
    }
    EXPECT_FALSE(alive);
    EXPECT_GE(frames, 105 - 1);  // 30 * (0.025 + 0.3 / 30) = 1.05 s
    // 105 frames of pure waiting, up to one extra for each of the 60 waits, and one for the start:
    // 166 at most, well below the loop's limit of 400.
    EXPECT_LE(frames, 105 + 60 + 1);
}

TEST_F(SceneObjectHelpersTest, EnablingComponentsReachesInactiveDescendants) {
    auto* root = rt::GameObject::Create("root");
    auto* a = root->AddComponent<Gadget>();
    auto* hidden = Child(root, "hidden");
    // Inactive before the gadget is added, so a search that skips inactive objects would miss both
    // the gadget and the sprite put below it later.
    hidden->SetActive(false);
    auto* b = hidden->AddComponent<Gadget>();
    rt::LogCapture log;
    // The component passed in marks where the search starts, and its own object is included: root
    // is switched and logged like the descendant.
    MonoBehaviourExtension::EnableChildrenComponents<Gadget>(a, false);
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_FALSE(b->IsEnabled());
    EXPECT_EQ(log.Count(">>> root False"), 1);
    EXPECT_EQ(log.Count(">>> hidden False"), 1);

    // The list form needs no caller, and a null entry is passed over without keeping b, which
    // follows it, from being switched.
    MonoBehaviourExtension::EnableMonoBehaviours<Gadget>(nullptr, {a, nullptr, b}, true);
    EXPECT_TRUE(a->IsEnabled());
    EXPECT_TRUE(b->IsEnabled());

    // Renderers switch too.
    auto* sprite = Child(hidden, "sprite")->AddComponent<rt::SpriteRenderer>();
    MonoBehaviourExtension::EnableChildrenComponents<rt::SpriteRenderer>(a, false);
    EXPECT_FALSE(sprite->IsEnabled());
    EXPECT_EQ(log.Count(">>> sprite False"), 1);
}

TEST_F(SceneObjectHelpersTest, SiblingSearches) {
    auto* parent = rt::GameObject::Create("parent");
    auto* self = Child(parent, "self");
    self->AddComponent<Gadget>();
    auto* plain = Child(parent, "plain");
    // A grandchild of the parent: the search has to go down into each sibling, not just look at
    // the sibling itself.
    auto* nested = Child(Child(parent, "holder"), "nested")->AddComponent<Gadget>();
    auto* later = Child(parent, "later")->AddComponent<Gadget>();
    (void)plain;

    // The gadget on self is ignored. Of the two that remain, nested comes first because holder was
    // added to the parent before later.
    EXPECT_EQ(MonoBehaviourExtension::GetComponentInSiblings<Gadget>(self->GetTransform()), nested);
    auto all = MonoBehaviourExtension::GetComponentsInSiblings<Gadget>(self->GetTransform());
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(*all, (std::vector<Gadget*>{nested, later}));

    auto* lonely = Child(rt::GameObject::Create("other"), "lonely");
    Child(lonely->GetTransform()->GetParent()->GetGameObject(), "empty");
    // Finding nothing gives an empty optional, not an optional with an empty vector, so callers
    // must test has_value before they dereference.
    EXPECT_FALSE(MonoBehaviourExtension::GetComponentsInSiblings<Gadget>(lonely->GetTransform()).has_value());
    EXPECT_EQ(MonoBehaviourExtension::GetComponentInSiblings<Gadget>(parent->GetTransform()),
              nullptr);  // a root
}

TEST_F(SceneObjectHelpersTest, TagsLayersAndTaggedChildren) {
    auto* root = rt::GameObject::Create("root");
    auto* first = Child(root, "first");
    auto* deep = Child(first, "deep");
    auto* second = Child(root, "second");
    ExtensionGameObject::SetTagRecursively(root->GetTransform(), "Enemy");
    ExtensionGameObject::SetLayerMaskRecursively(root->GetTransform(), 9);
    for (auto* go : {root, first, deep, second}) {
        EXPECT_EQ(go->GetTag(), "Enemy");
        EXPECT_EQ(go->GetLayer(), 9);
    }

    // Leaves the root as the one object still tagged Enemy, which the last two lookups need.
    first->SetTag("Untagged");
    deep->SetTag("Goal");
    second->SetTag("Goal");
    // Without recursion just the direct children count, so deep is passed over although its tag
    // matches.
    EXPECT_EQ(ExtensionGameObject::GetFirstChildWithTag(root, "Goal", false), second);
    // The recursive walk finishes the subtree of first before it reaches second, so the deeper
    // match wins.
    EXPECT_EQ(ExtensionGameObject::GetFirstChildWithTag(root, "Goal", true), deep);
    EXPECT_EQ(ExtensionGameObject::GetFirstChildWithTag(root, "Enemy", true), root);  // itself
    // The same tag that matched the root above finds nothing here: the search without recursion
    // does not test the starting object.
    EXPECT_EQ(ExtensionGameObject::GetFirstChildWithTag(root, "Enemy", false), nullptr);
}

TEST_F(SceneObjectHelpersTest, CopiedComponentsTakeTheSavedFields) {
    auto* source = rt::GameObject::Create("source");
    auto* target = rt::GameObject::Create("target");
    auto* original = source->AddComponent<Gadget>();
    original->m_power = 7;
    original->m_label = "laser";
    original->m_target = target;
    original->notSaved = 3;
    auto* destination = rt::GameObject::Create("destination");
    rt::LogCapture log;
    Gadget* copy = ExtensionGameObject::CopyComponent(destination, original);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Has("Initiating copy"));
    EXPECT_EQ(copy->GetGameObject(), destination);
    EXPECT_EQ(copy->m_power, 7);
    EXPECT_EQ(copy->m_label, "laser");
    // The reference is copied as a reference: both gadgets point at the same target, and no second
    // target is made.
    EXPECT_EQ(copy->m_target.Get(), target);
    EXPECT_EQ(copy->notSaved, 0);
    // Asking for a Transform out of a Gadget yields null, so callers of the typed form must be
    // ready for it.
    EXPECT_EQ(ComponentExtension::Copy(original, rt::Transform::StaticType(), destination), nullptr);
}

TEST_F(SceneObjectHelpersTest, InstantiatedAssetsKeepTheirName) {
    auto* asset = rt::CreateInstance<ShopData>();
    asset->SetName("Shop Data");
    asset->m_price = 12;
    ShopData* copy = ScriptableObjectExtensions::Instantiate(asset);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, asset);
    // No suffix is added to the name, unlike the service clones elsewhere, whose names end in
    // (Clone).
    EXPECT_EQ(copy->GetName(), "Shop Data");
    EXPECT_EQ(copy->m_price, 12);
    // The type is spelled out because it cannot be deduced from nullptr; a null asset gives a null
    // copy.
    EXPECT_EQ(ScriptableObjectExtensions::Instantiate<ShopData>(nullptr), nullptr);
}

TEST_F(SceneObjectHelpersTest, RequiredComponentsFollowTheClassAndItsBases) {
    // Types listed in one call are alternatives in order of preference: the gadget is looked for,
    // the sprite renderer is not.
    rt::ComponentRequirements::Declare(NeedsGadget::StaticType(),
                                       {&Gadget::StaticType(), &rt::SpriteRenderer::StaticType()});
    rt::ComponentRequirements::Declare(NeedsGadgetAndCanvas::StaticType(), {&rt::Canvas::StaticType()});
    // A second call for the same type adds to the first and does not replace it: the canvas is
    // still required. The gadget is now required both here and through the base.
    rt::ComponentRequirements::Declare(NeedsGadgetAndCanvas::StaticType(), {&Gadget::StaticType()});

    auto* go = rt::GameObject::Create("holder");
    auto* both = go->AddComponent<NeedsGadgetAndCanvas>();
    EXPECT_TRUE(ObjectExtension::GetRequiredComponents(both).empty()) << "nothing required is there yet";
    auto* gadget = go->AddComponent<Gadget>();
    go->AddComponent<rt::SpriteRenderer>();  // a second choice of a requirement is not looked for
    auto* canvas = go->AddComponent<rt::Canvas>();
    // Its own requirements first, then the base's; the gadget, required twice, is listed once.
    EXPECT_EQ(ObjectExtension::GetRequiredComponents(both), (std::vector<rt::Component*>{canvas, gadget}));
    EXPECT_TRUE(ObjectExtension::GetRequiredComponents(nullptr).empty());

    // The toolkit's own: a scaler and a raycaster need the canvas and go with it; the gadget does not.
    auto* scaler = go->AddComponent<rt::CanvasScaler>();
    auto* raycaster = go->AddComponent<rt::GraphicRaycaster>();
    EXPECT_EQ(ObjectExtension::GetRequiredComponents(scaler), (std::vector<rt::Component*>{canvas}));
    // Taken before the destruction, since the raw pointers cannot be tested afterwards.
    rt::Ref<rt::Component> scalerRef(scaler), raycasterRef(raycaster), bothRef(both), gadgetRef(gadget);
    // What goes is the components that require the canvas, not the ones the canvas requires.
    // NeedsGadgetAndCanvas is among them through its declared requirement.
    ObjectExtension::DestroyRequiredComponents(canvas);
    EXPECT_FALSE(scalerRef);
    EXPECT_FALSE(raycasterRef);
    EXPECT_FALSE(bothRef) << "it requires the canvas";
    EXPECT_TRUE(gadgetRef);
    EXPECT_EQ(go->GetComponent<rt::Canvas>(), canvas) << "the required component itself stays";
    // Not a behaviour, or on no object: nothing happens.
    ObjectExtension::DestroyRequiredComponents(go);
    ObjectExtension::DestroyRequiredComponents(nullptr);
    // Neither call touched the object's remaining components, even though the first was given the
    // object that holds them.
    EXPECT_TRUE(gadgetRef);
}

}  // namespace
