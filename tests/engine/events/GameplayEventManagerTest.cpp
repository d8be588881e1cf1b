/*
 * Tests the gameplay event bus. Ordinary listeners are called in the order of registration while
 * FireEvent runs; blocking listeners each receive a callback, and the sender's completion runs
 * once they have all called theirs. The fixture creates the application and registers the bus as a
 * service, and Frames steps the application, which is what finishes a blocking event whose
 * listeners reported late. The remaining tests cover the relay of context changes, the null bus
 * and the equality of listener delegates, on which unregistering depends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "MonoBehaviour.h"
#include "Reflection.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/GameplayEventManager.h"
#include "engine/events/NullGameplayEventManager.h"

namespace CobbalEngine::Core {
namespace {

// A listener object with member handlers, as tutorial steps and menus have.
struct Recorder {
    // Not owned: the vector belongs to the test and has to outlive the recorder's registrations.
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(GameplayEvent e, GameplayEventData d) {
        // An entry reads name:event:string, for example "a:CardPlayed:x".
        log->push_back(name + ":" + std::string(ToString(e)) + ":" + d.m_stringData);
    }
    // Builds a new delegate on every call. It equals the earlier ones because target and function
    // are the same, so the result can be used for unregistering too. The recorder must stay at its
    // address while it is registered.
    GameplayEventListener Listener() { return {this, &Recorder::OnEvent}; }
};

// A component that listens; destroyed, it must not be called.
class ListeningComponent : public rt::MonoBehaviour {
    RT_OBJECT(ListeningComponent, rt::MonoBehaviour, "Tests.ListeningComponent")
public:
    int calls = 0;
    void OnEvent(GameplayEvent, GameplayEventData) { ++calls; }
};
RT_OBJECT_JSON(ListeningComponent)

class GameplayEventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
        GameplayEventManager::Create();
        // The cast gives null for the null bus, so the assert below proves that Create put the
        // real one in place. Tests also need the concrete type for HasListeners.
        bus_ = dynamic_cast<GameplayEventManager*>(ServicesManager::Get<IGameplayEventManager>());
        ASSERT_NE(bus_, nullptr);
    }
    void TearDown() override {
        // The application is released before the object table is emptied, so it does not outlive
        // the objects.
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Step(0.1f);
    }
    static GameplayEventData Named(std::string s) {
        GameplayEventData d;
        d.m_stringData = std::move(s);
        return d;
    }
    std::unique_ptr<rt::Application> app_;
    GameplayEventManager* bus_ = nullptr;
};

TEST_F(GameplayEventManagerTest, AListenerIsRegisteredOnceAndItsEntryGoesWithIt) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    bus_->RegisterEventListener(GameplayEvent::CardPlayed, a.Listener());
    // Equal to the entry just added, so it is not stored again and the event below is logged once,
    // not twice.
    bus_->RegisterEventListener(GameplayEvent::CardPlayed, a.Listener());
    bus_->FireEvent(GameplayEvent::CardPlayed, Named("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:CardPlayed:x"}));
    bus_->UnregisterEventListener(GameplayEvent::CardPlayed, a.Listener());
    // Removing the last listener leaves the event without any, so no empty entry may count as a
    // listener.
    EXPECT_FALSE(bus_->HasListeners(GameplayEvent::CardPlayed));
    bus_->FireEvent(GameplayEvent::CardPlayed, Named("y"));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(GameplayEventManagerTest, AListenerThatRemovesItselfDoesNotMakeTheNextOneBeSkipped) {
    std::vector<std::string> log;
    Recorder last{&log, "last"};
    struct SelfRemoving {
        GameplayEventManager* bus;
        std::vector<std::string>* log;
        void OnEvent(GameplayEvent e, GameplayEventData) {
            log->push_back("self");
            // Changes the list while FireEvent is going through it. The next listener then moves
            // up into the free place, and a walk that simply went on to the following index would
            // miss it.
            bus->UnregisterEventListener(e, GameplayEventListener(this, &SelfRemoving::OnEvent));
        }
    } self{bus_, &log};
    // Must be registered ahead of last, since the test is about the listener that follows the one
    // being removed.
    bus_->RegisterEventListener(GameplayEvent::ZoneReached,
                                GameplayEventListener(&self, &SelfRemoving::OnEvent));
    bus_->RegisterEventListener(GameplayEvent::ZoneReached, last.Listener());
    bus_->FireEvent(GameplayEvent::ZoneReached, Named("z"));
    EXPECT_EQ(log, (std::vector<std::string>{"self", "last:ZoneReached:z"}));
    bus_->FireEvent(GameplayEvent::ZoneReached, Named("z"));
    EXPECT_EQ(log, (std::vector<std::string>{"self", "last:ZoneReached:z", "last:ZoneReached:z"}));
}

TEST_F(GameplayEventManagerTest, AListenerAddedDuringADispatchIsCalledInIt) {
    std::vector<std::string> log;
    Recorder late{&log, "late"};
    // Lambdas cannot be compared, so Keyed identifies the listener by an address; &log merely
    // serves as that key.
    auto adder = GameplayEventListener::Keyed(&log, [&](GameplayEvent e, GameplayEventData) {
        log.push_back("adder");
        // Registers for the event being dispatched, so the new listener runs later in the same
        // FireEvent call.
        bus_->RegisterEventListener(e, late.Listener());
    });
    bus_->RegisterEventListener(GameplayEvent::FlagCaptured, adder);
    bus_->FireEvent(GameplayEvent::FlagCaptured, Named("f"));
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "late:FlagCaptured:f"}));
}

TEST_F(GameplayEventManagerTest, AListenerOfADestroyedObjectIsDropped) {
    auto* component = rt::GameObject::Create("Listener")->AddComponent<ListeningComponent>();
    bus_->RegisterEventListener(GameplayEvent::CardPlayed, {component, &ListeningComponent::OnEvent});
    bus_->FireEvent(GameplayEvent::CardPlayed, {});
    EXPECT_EQ(component->calls, 1);
    // The component dies together with its game object in this call, not at the end of a frame, so
    // the pointer must not be used afterwards.
    rt::DestroyImmediate(component->GetGameObject());
    bus_->FireEvent(GameplayEvent::CardPlayed,
                    {});  // would call into freed memory (caught by the sanitizers)
    // The entry is gone too, without anyone having unregistered it.
    EXPECT_FALSE(bus_->HasListeners(GameplayEvent::CardPlayed));
}

TEST_F(GameplayEventManagerTest, AFailingListenerStopsTheDispatchAndReachesTheSender) {
    rt::LogCapture capture;
    std::vector<std::string> log;
    Recorder after{&log, "after"};
    int key = 0;
    bus_->RegisterEventListener(GameplayEvent::PowerPlayed,
                                GameplayEventListener::Keyed(&key, [](GameplayEvent, GameplayEventData) {
                                    throw std::runtime_error("listener failed");
                                }));
    bus_->RegisterEventListener(GameplayEvent::PowerPlayed, after.Listener());
    // The exception comes out of FireEvent itself, so the sender has to deal with it, and
    // listeners later in the order are not called.
    EXPECT_THROW(bus_->FireEvent(GameplayEvent::PowerPlayed, {}), std::runtime_error);
    EXPECT_TRUE(log.empty());
    // The event's name still reaches the log, once, although the exception travels on.
    EXPECT_EQ(capture.Count("PowerPlayed"), 1);
}

TEST_F(GameplayEventManagerTest, BlockingListenersThatFinishAtOnceCompleteBeforeTheCallReturns) {
    // Reports back while the listener is still running, so nothing is outstanding when
    // FireBlockingEvent has called the last one.
    auto done = [](GameplayEvent, GameplayEventData, std::function<void()> onComplete) { onComplete(); };
    // Used only for their addresses: two different keys keep the second registration from counting
    // as a duplicate.
    int a = 0, b = 0;
    bus_->RegisterBlockingEventListener(GameplayEvent::StageBeforeIntro,
                                        BlockingEventListener::Keyed(&a, done));
    bus_->RegisterBlockingEventListener(GameplayEvent::StageBeforeIntro,
                                        BlockingEventListener::Keyed(&b, done));
    bool completed = false;
    bus_->FireBlockingEvent(GameplayEvent::StageBeforeIntro, {}, [&] { completed = true; });
    // No frame is stepped before this check; the completion ran inside the call.
    EXPECT_TRUE(completed);

    // Without listeners: at once; without a completion: nothing waits.
    bool alone = false;
    bus_->FireBlockingEvent(GameplayEvent::StageSelected, {}, [&] { alone = true; });
    EXPECT_TRUE(alone);
    // A null completion is accepted, so a sender that has nothing to wait for may leave it out.
    bus_->FireBlockingEvent(GameplayEvent::StageSelected, {}, nullptr);
}

TEST_F(GameplayEventManagerTest, ABlockingEventCompletesAtTheRunnersFirstStepAfterTheLastListener) {
    std::function<void()> heldBack;
    int a = 0, b = 0;
    // One listener finishes at once and the other keeps its callback, so the event stays open with
    // one of two reports in.
    bus_->RegisterBlockingEventListener(
        GameplayEvent::StageWon,
        BlockingEventListener::Keyed(
            &a, [](GameplayEvent, GameplayEventData, std::function<void()> done) { done(); }));
    bus_->RegisterBlockingEventListener(
        GameplayEvent::StageWon,
        BlockingEventListener::Keyed(&b, [&](GameplayEvent, GameplayEventData, std::function<void()> done) {
            heldBack = std::move(done);
        }));
    int completed = 0;
    bool insideListener = false;
    bus_->FireBlockingEvent(GameplayEvent::StageWon, {}, [&] {
        ++completed;
        EXPECT_FALSE(insideListener);
    });
    EXPECT_EQ(completed, 0);
    // Stepping alone must not complete the event while a listener is outstanding.
    Frames(3);
    EXPECT_EQ(completed, 0);
    // Set around the late reports so that a completion run directly from heldBack would fail the
    // check in the completion above.
    insideListener = true;
    heldBack();
    heldBack();  // a second call does not count again
    insideListener = false;
    EXPECT_EQ(completed, 0);
    // The step after the last report runs the completion, on the application's stack and not on
    // the listener's.
    Frames(1);
    EXPECT_EQ(completed, 1);
    // Further steps must not run it again; a finished event is not kept waiting.
    Frames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(GameplayEventManagerTest, TwoBlockingEventsInFlightDoNotCompleteEachOther) {
    std::vector<std::function<void()>> held;
    int key = 0;
    // One listener with one key serves both events. Duplicates are judged per event, so both
    // registrations count and two callbacks are held.
    auto hold =
        BlockingEventListener::Keyed(&key, [&](GameplayEvent, GameplayEventData, std::function<void()> done) {
            held.push_back(std::move(done));
        });
    bus_->RegisterBlockingEventListener(GameplayEvent::StageSelected, hold);
    bus_->RegisterBlockingEventListener(GameplayEvent::StageBeforeIntro, hold);
    bool first = false, second = false;
    bus_->FireBlockingEvent(GameplayEvent::StageSelected, {}, [&] { first = true; });
    bus_->FireBlockingEvent(GameplayEvent::StageBeforeIntro, {}, [&] { second = true; });
    ASSERT_EQ(held.size(), 2u);
    // held[1] came from StageBeforeIntro, which was fired second. Each firing keeps its own count,
    // so the first event goes on waiting until held[0] is called.
    held[1]();  // only the second event's listener is done
    Frames(2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    held[0]();
    Frames(1);
    EXPECT_TRUE(first);
}

TEST_F(GameplayEventManagerTest, ContextChangesAreRelayedAsEvents) {
    rt::LogCapture capture;
    std::vector<std::string> log;
    Recorder r{&log, "r"};
    bus_->RegisterEventListener(GameplayEvent::ContextChanged, r.Listener());
    bus_->RegisterEventListener(GameplayEvent::ContextChangeRequested, r.Listener());
    IContextManager* contexts = ServicesManager::Get<IContextManager>();
    // Raises the context manager's callbacks by hand. The test connects nothing itself: the bus
    // has to be subscribed to the manager already.
    contexts->onContextChangeRequested().Invoke("MainMenu");
    contexts->onContextChangeCompleted().Invoke();
    // The requested context's name travels in the string data. Completion carries no argument, so
    // its entry ends after the colon.
    EXPECT_EQ(log, (std::vector<std::string>{"r:ContextChangeRequested:MainMenu", "r:ContextChanged:"}));
    EXPECT_EQ(capture.Count("OnContextChangeCompleted: "), 1);
}

TEST_F(GameplayEventManagerTest, TheNullBusCompletesBlockingEventsAtOnce) {
    // With null registered, Get returns the null bus, so callers can go on using the service
    // without checking the pointer.
    ServicesManager::Instance()->RegisterService<IGameplayEventManager>(nullptr);
    auto* null = ServicesManager::Get<IGameplayEventManager>();
    ASSERT_NE(dynamic_cast<NullGameplayEventManager*>(null), nullptr);
    int key = 0;
    int calls = 0;
    null->RegisterEventListener(
        GameplayEvent::CardPlayed,
        GameplayEventListener::Keyed(&key, [&](GameplayEvent, GameplayEventData) { ++calls; }));
    null->FireEvent(GameplayEvent::CardPlayed, {});
    bool completed = false;
    // Although it ignores listeners and ordinary events, the null bus must run the completion.
    // Otherwise a sender waiting for it would never continue.
    null->FireBlockingEvent(GameplayEvent::StageSelected, {}, [&] { completed = true; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(completed);
}

TEST(ListenerDelegateTest, EqualityIsTheSameFunctionOnTheSameTarget) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    // Two handlers with the same signature on one object, to show that an equal target is not
    // enough for equality.
    struct Other {
        void OnEvent(GameplayEvent, GameplayEventData) {}
        void OnOther(GameplayEvent, GameplayEventData) {}
    } o;
    int k1 = 0, k2 = 0;
    // The unary plus turns the lambda into a plain function pointer, so both delegates made from
    // fn hold the same function.
    auto fn = +[](GameplayEvent, GameplayEventData) {};
    EXPECT_TRUE(a.Listener() == a.Listener());
    EXPECT_FALSE(a.Listener() == b.Listener());
    EXPECT_FALSE(GameplayEventListener(&o, &Other::OnEvent) == GameplayEventListener(&o, &Other::OnOther));
    EXPECT_TRUE(GameplayEventListener(fn) == GameplayEventListener(fn));
    // The two lambdas have different types, yet the delegates are equal: for Keyed the address
    // alone decides. The same pair of bodies under k1 and k2 is unequal.
    EXPECT_TRUE(GameplayEventListener::Keyed(&k1, [](GameplayEvent, GameplayEventData) {}) ==
                GameplayEventListener::Keyed(&k1, [](GameplayEvent, GameplayEventData) {}));
    EXPECT_FALSE(GameplayEventListener::Keyed(&k1, [](GameplayEvent, GameplayEventData) {}) ==
                 GameplayEventListener::Keyed(&k2, [](GameplayEvent, GameplayEventData) {}));
    // A delegate built without a function tests as false.
    EXPECT_FALSE(GameplayEventListener());
}

}  // namespace
}  // namespace CobbalEngine::Core
