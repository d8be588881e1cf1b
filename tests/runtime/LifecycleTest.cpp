/*
 * Drives the frame loop a step at a time and checks which component callbacks run, and in what
 * order, while objects are created, activated, reparented and destroyed. Recorder components leave
 * lines such as "A.Update" in a journal; Take returns them and empties it, so an expectation
 * covers only what happened since the last Take. Tests about a running object therefore step and
 * Take once first, which gets Awake, OnEnable and Start out of the way. A step of zero time runs
 * Update and LateUpdate but no FixedUpdate, which keeps the expected lists short.
 */
#include <stdexcept>

#include "PlayerLoop.h"
#include "RuntimeFixture.h"
#include "Time.h"

namespace rt_test {
namespace {

using Lines = std::vector<std::string>;

class Lifecycle : public RuntimeTest {};

TEST_F(Lifecycle, OneComponentFromCreationToDestruction) {
    auto* go = rt::GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.OnEnable"}));
    Step(1, 0.02f);  // exactly one fixed step
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    Step(1, 0.0f);
    EXPECT_EQ(Take(), (Lines{"A.Update", "A.LateUpdate"}));
    // The Ref turns false once the object is gone, which a raw pointer could not show.
    rt::Ref<rt::GameObject> ref(go);
    rt::Destroy(go);
    EXPECT_TRUE(ref);  // deferred to the end of the frame
    EXPECT_TRUE(Take().empty());
    // The destroyed object still gets this whole frame; OnDisable and OnDestroy follow its
    // LateUpdate.
    Step(1, 0.0f);
    EXPECT_EQ(Take(), (Lines{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
    Step(1, 0.0f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, InactiveAndDisabledComponentsWaitForActivation) {
    auto* go = rt::GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(Take().empty());  // nothing wakes on an inactive object

    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"A.Awake"}));  // awake even though disabled
    Step();
    EXPECT_TRUE(Take().empty());

    // OnEnable comes within the call itself, while Start waits for the next frame and runs just
    // before the first Update.
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"A.OnEnable"}));
    Step(1, 0.0f);
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));

    go->SetActive(false);
    go->SetActive(true);
    r->SetEnabled(true);  // no change, no callback
    Step(1, 0.0f);
    EXPECT_EQ(Take(), (Lines{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));  // Start only once
}

TEST_F(Lifecycle, ParentActivityGovernsChildren) {
    auto* parent = rt::GameObject::Create("P");
    auto* child = rt::GameObject::Create("C");
    child->GetTransform()->SetParent(parent->GetTransform());
    child->AddComponent<Recorder>();
    Take();
    // The child's own flag stays set and only its effective state changes. The callback follows
    // the effective state and arrives during the call, with no step needed.
    parent->SetActive(false);
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_EQ(Take(), (Lines{"C.OnDisable"}));
    // The child was already inactive through its parent, so clearing its own flag changes nothing
    // effective and calls nothing.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty());  // the child is still inactive itself
    child->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"C.OnEnable"}));
    // Moving under an inactive parent deactivates it too.
    auto* off = rt::GameObject::Create("Off");
    off->SetActive(false);
    child->GetTransform()->SetParent(off->GetTransform());
    EXPECT_EQ(Take(), (Lines{"C.OnDisable"}));
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
    auto* a = rt::GameObject::Create("A")->AddComponent<Recorder>();
    Step();
    Take();
    a->onUpdate = [](Recorder& self) {
        // The hook removes itself so that the second frame does not create another B.
        self.onUpdate = nullptr;
        rt::GameObject::Create("B")->AddComponent<Recorder>();
    };
    Step(1, 0.0f);
    EXPECT_EQ(Take(), (Lines{"A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
    Step(1, 0.0f);
    // B.Start precedes even A.Update: pending Starts run before the frame's first Update, not just
    // before their own component's.
    EXPECT_EQ(Take(), (Lines{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectsDestroyedDuringUpdate) {
    auto* a = rt::GameObject::Create("A")->AddComponent<Recorder>();
    auto* b = rt::GameObject::Create("B")->AddComponent<Recorder>();
    auto* c = rt::GameObject::Create("C")->AddComponent<Recorder>();
    Step();
    Take();
    // Deferred: B still runs this frame and goes at its end. Immediate: C is gone before its turn.
    a->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        rt::Destroy(b->GetGameObject());
        rt::DestroyImmediate(c->GetGameObject());
    };
    rt::Ref<Recorder> bRef(b), cRef(c);
    Step(1, 0.0f);
    EXPECT_EQ(Take(), (Lines{"A.Update", "C.OnDisable", "C.OnDestroy", "B.Update", "A.LateUpdate",
                             "B.LateUpdate", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(cRef);
    Step(1, 0.0f);
    EXPECT_EQ(Take(), (Lines{"A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, SelfDestructionDuringUpdateIsSafe) {
    auto* a = rt::GameObject::Create("A")->AddComponent<Recorder>();
    rt::GameObject::Create("B")->AddComponent<Recorder>();
    Step();
    Take();
    // The component goes away in the middle of its own Update, so the loop must not touch it
    // again: A gets no LateUpdate, and B must still get its turn.
    a->onUpdate = [](Recorder& self) { rt::DestroyImmediate(self.GetGameObject()); };
    Step(1, 0.0f);
    EXPECT_EQ(Take(), (Lines{"A.Update", "A.OnDisable", "A.OnDestroy", "B.Update", "B.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyingAHierarchyDisablesAllThenDestroysAll) {
    auto* parent = rt::GameObject::Create("P");
    auto* child = rt::GameObject::Create("C");
    child->GetTransform()->SetParent(parent->GetTransform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    auto* sleeper = rt::GameObject::Create("S");
    sleeper->GetTransform()->SetParent(child->GetTransform());
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>();  // never woke: no OnDestroy
    rt::Ref<rt::GameObject> childRef(child), sleeperRef(sleeper);
    // Counted while the whole hierarchy is alive, so the drop afterwards shows that the sleeping
    // object and its parts were freed too.
    size_t before = rt::ObjectTable::Count();
    Take();
    rt::Destroy(parent);
    Step(1, 0.0f);
    Lines lines = Take();
    // The frame first writes Start, Update and LateUpdate for P and C, six lines, so only the last
    // four belong to the destruction.
    Lines tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (Lines{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(sleeperRef);
    // 3 objects, 3 transforms, 3 recorders.
    EXPECT_EQ(rt::ObjectTable::Count(), before - 9);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    auto* go = rt::GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    auto* q = go->AddComponent<Quiet>();
    Take();
    // Start has not run yet, and the pending destruction does not cancel it: the component still
    // lives through its first frame.
    rt::Destroy(r);
    Step(1, 0.0f);
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->GetComponent<Quiet>(), q);
    rt::LogCapture log;
    // A transform cannot be removed apart from its object. The request is refused with one error,
    // and the transform is still there after the frame ends.
    rt::Destroy(go->GetTransform());
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
    Step();
    EXPECT_NE(go->GetTransform(), nullptr);
}

TEST_F(Lifecycle, DestroyingEverythingTakesEachComponentWithItsObjectWithoutComplaint) {
    // Templates outside any scene, many at once: the table's order puts some transforms first.
    std::vector<rt::Ref<rt::GameObject>> made;
    for (int i = 0; i < 64; ++i) {
        auto* go = rt::GameObject::Create("T" + std::to_string(i));
        go->AddComponent<Quiet>();
        made.emplace_back(go);
    }
    // Destroying a transform alone is an error, but here its object goes as well, so a transform
    // that comes up first must not be reported.
    rt::LogCapture log;
    rt::ObjectTable::DestroyAll();
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 0);
    for (auto& go : made) EXPECT_FALSE(go);
}

// Execution orders for Ordered<0>, Ordered<1> and Ordered<2>, with the Update lines they should
// lead to.
struct OrderCase {
    int order0, order1, order2;
    Lines updates;
};

class ExecutionOrderTable : public RuntimeTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ExecutionOrderTable, LowerOrderRunsFirstEveryCallback) {
    const auto& p = GetParam();
    rt::ExecutionOrder::Set<Ordered<0>>(p.order0);
    rt::ExecutionOrder::Set<Ordered<1>>(p.order1);
    rt::ExecutionOrder::Set<Ordered<2>>(p.order2);
    // One object with all three (a batch: awake in execution order), created in type order.
    auto* go = rt::GameObject::Create("X");
    // Kept inactive while the components are added, since otherwise each would wake as it was
    // added, in creation order, and the sorting of Awake would go untested.
    go->SetActive(false);
    go->AddComponent<Ordered<0>>();
    go->AddComponent<Ordered<1>>();
    go->AddComponent<Ordered<2>>();
    go->SetActive(true);
    Step();
    Lines awakes, updates;
    for (auto& l : Take()) (l.rfind("Awake", 0) == 0 ? awakes : updates).push_back(l);
    EXPECT_EQ(updates, p.updates);
    // Compares only the digit after the callback's name: "Awake2" from position 5 and "Update2"
    // from position 6 both give "2".
    for (size_t i = 0; i < awakes.size(); ++i) EXPECT_EQ(awakes[i].substr(5), updates[i].substr(6));
}

// In the third case the orders are 1, -1 and 1: Ordered<1> runs first, then 0 and 2, which tie and
// keep their creation order.
INSTANTIATE_TEST_SUITE_P(
    Orders, ExecutionOrderTable,
    ::testing::Values(OrderCase{0, 0, 0, {"Update0", "Update1", "Update2"}},  // ties: creation order
                      OrderCase{5, 0, -3, {"Update2", "Update1", "Update0"}},
                      OrderCase{1, -1, 1, {"Update1", "Update0", "Update2"}},
                      OrderCase{-100, 100, 0, {"Update0", "Update2", "Update1"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Lifecycle, ChangingTheOrderLaterResortsRegisteredComponents) {
    rt::GameObject::Create("A")->AddComponent<Ordered<0>>();
    rt::GameObject::Create("B")->AddComponent<Ordered<1>>();
    Step();
    Take();
    // Both components are already registered with equal orders, so A runs first until now. The new
    // order must move it behind B without either being added again.
    rt::ExecutionOrder::Set<Ordered<0>>(10);
    Step();
    EXPECT_EQ(Take(), (Lines{"Update1", "Update0"}));
}

TEST_F(Lifecycle, OnlyOverriddenCallbacksAreListed) {
    rt::GameObject::Create("Q")->AddComponent<Quiet>();
    rt::GameObject::Create("R")->AddComponent<Recorder>();
    Step();
    // Two components exist but the list holds one: Quiet overrides no callback, so the loop never
    // has to visit it.
    EXPECT_EQ(rt::PlayerLoop::Count(rt::PlayerLoop::kUpdate), 1u);
    EXPECT_EQ(rt::PlayerLoop::Count(rt::PlayerLoop::kFocus), 1u);
    EXPECT_EQ(Quiet::StaticType().traits, rt::MonoBehaviour::kIsMonoBehaviour);
}

TEST_F(Lifecycle, AnExceptionInOneUpdateDoesNotStopTheFrame) {
    auto* a = rt::GameObject::Create("A")->AddComponent<Recorder>();
    rt::GameObject::Create("B")->AddComponent<Recorder>();
    Step();
    Take();
    // The throw ends only this one call. It is logged, B's Update still runs, and A itself still
    // gets its LateUpdate.
    a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    rt::LogCapture log;
    Step(1, 0.0f);
    EXPECT_TRUE(log.Has("boom"));
    EXPECT_EQ(Take(), (Lines{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(Lifecycle, ApplicationNotificationsReachEnabledBehaviours) {
    rt::GameObject::Create("A")->AddComponent<Recorder>();
    auto* off = rt::GameObject::Create("Off")->AddComponent<Recorder>();
    off->SetEnabled(false);
    Take();
    rt::Application::SetFocus(false);
    rt::Application::SetFocus(false);  // no change
    rt::Application::SetPaused(true);
    EXPECT_EQ(Take(), (Lines{"A.Focus(false)", "A.Pause(true)"}));
    int quitting = 0;
    auto sub = rt::Application::Quitting().Subscribe([&] {
        // At this moment the journal holds the quit callback and nothing else, so subscribers are
        // told after the components but before any of them is disabled or destroyed. Journal
        // leaves the lines in place for the Take below.
        EXPECT_EQ(Journal(), (Lines{"A.Quit"}));
        ++quitting;
    });
    app_->Shutdown();
    EXPECT_EQ(quitting, 1);
    Lines lines = Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "A.Quit");
    EXPECT_FALSE(rt::Application::IsPlaying());
}

TEST_F(Lifecycle, AddingAComponentDuringAwakeOfABatch) {
    auto* go = rt::GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // The object's component list grows while its components are being woken. The newcomer must be
    // awake by the time SetActive returns, with no step in between.
    r->onAwake = [](Recorder& self) { self.GetGameObject()->AddComponent<Quiet>(); };
    go->SetActive(true);
    EXPECT_NE(go->GetComponent<Quiet>(), nullptr);
    EXPECT_TRUE(go->GetComponent<Quiet>()->IsAwake());
}

}  // namespace
}  // namespace rt_test
