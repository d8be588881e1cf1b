/*
 * Checks raycast order, button presses, hover and drag events, selection, and delivery of one
 * event to many handlers. The tests build small scenes of images, then either query the event
 * system directly or inject mouse and touch input and advance frames with Step. Recorder
 * components append what they receive to one shared journal, and each test takes and empties that
 * journal to compare the exact sequence. Injected input shows its effect only after a Step, so a
 * press and its release are stepped separately when the state between them matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "Reflection.h"
#include "UiFixture.h"
#include "input/Input.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/ExecuteEvents.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"

namespace {

using rt::GameObject;
using rt::Input;
using rt::PointerEventData;
using rt::RaycastResult;
using rt::RectTransform;
using rt::Vector2;

// A function-local static lets components reach the journal without a pointer to the test. It
// outlives each test, so the fixture has to clear it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes every pointer and selection event it receives as "<object>.<event>".
class EventRecorder : public rt::MonoBehaviour,
                      public rt::IPointerEnterHandler,
                      public rt::IPointerExitHandler,
                      public rt::IPointerDownHandler,
                      public rt::IPointerUpHandler,
                      public rt::IPointerClickHandler,
                      public rt::ISelectHandler {
    RT_OBJECT(EventRecorder, rt::MonoBehaviour, "Tests.EventRecorder")
public:
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    // The click count becomes part of the name, so the second click of a double click on Item is
    // recorded as "Item.Click2" and can be told from a first one.
    void OnPointerClick(PointerEventData& e) override { Note("Click" + std::to_string(e.clickCount)); }
    void OnSelect(rt::BaseEventData&) override { Note("Select"); }

protected:
    // Protected so that derived recorders write into the same journal, which keeps drag and press
    // events in one order.
    void Note(const std::string& what) { Journal().push_back(GetGameObject()->GetName() + "." + what); }
};
RT_OBJECT_JSON(EventRecorder)

// Also a drag handler (like a scroll view).
class DragRecorder : public EventRecorder,
                     public rt::IBeginDragHandler,
                     public rt::IDragHandler,
                     public rt::IEndDragHandler {
    RT_OBJECT(DragRecorder, EventRecorder, "Tests.DragRecorder")
public:
    // One entry per drag event, in order of arrival.
    std::vector<Vector2> dragDeltas;

    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        Note("Drag");
        dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
};
RT_OBJECT_JSON(DragRecorder)

// Selects another object from inside its own selection.
class Reselect : public rt::MonoBehaviour, public rt::ISelectHandler {
    RT_OBJECT(Reselect, rt::MonoBehaviour, "Tests.Reselect")
public:
    GameObject* other = nullptr;
    // Runs while the event system is still delivering the selection of this object, which makes
    // the call a nested one.
    void OnSelect(rt::BaseEventData& e) override { e.GetEventSystem()->SetSelectedGameObject(other); }
};
RT_OBJECT_JSON(Reselect)

// A handler of a plain event; the first one delivered destroys the last and adds one more.
class PingHandler {
public:
    virtual ~PingHandler() = default;
    // The event data is a plain int passed by reference, so each handler reached adds to the
    // caller's own counter.
    virtual void OnPing(int& calls) = 0;
};
class Pinger : public rt::MonoBehaviour, public PingHandler {
    RT_OBJECT(Pinger, rt::MonoBehaviour, "Tests.Pinger")
public:
    int index = 0;
    Pinger* victim = nullptr;
    void OnPing(int& calls) override {
        ++calls;
        Journal().push_back("Ping" + std::to_string(index));
        // The call is counted and recorded before this check, so a handler without a victim still
        // shows up in the journal.
        if (!victim) return;
        rt::DestroyImmediate(victim);
        // Cleared so that a later delivery neither uses the destroyed component nor adds another
        // one.
        victim = nullptr;
        // Goes onto the object being delivered to, so its component list grows while the delivery
        // is under way. The index 99 makes the newcomer recognisable in the journal.
        GetGameObject()->AddComponent<Pinger>()->index = 99;
    }
};
RT_OBJECT_JSON(Pinger)

class EventSystemTest : public rt_test::UiTest {
protected:
    void SetUp() override {
        // Has to come first: the root canvas used below is set up by the base fixture.
        UiTest::SetUp();
        Journal().clear();
        root_->GetGameObject()->AddComponent<rt::GraphicRaycaster>();
        eventSystem_ = GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
    }

    // An image at a screen position (its centre), with the given size.
    rt::Image* MakeImage(const std::string& name, RectTransform* parent, Vector2 screenCenter, Vector2 size) {
        RectTransform* rect = MakeRect(name, parent, size);
        // The position is in screen space even for a child: C, placed at (510, 510) under A at
        // (500, 500), is centred at (510, 510) and not offset by its parent.
        rect->SetPosition({screenCenter.x, screenCenter.y, 0});
        return rect->GetGameObject()->AddComponent<rt::Image>();
    }

    // Queries the raycasters directly, with no input and no frame, and keeps the order of the hits
    // so that callers can check the ranking.
    std::vector<std::string> HitsAt(Vector2 point) {
        PointerEventData data(eventSystem_);
        data.position = point;
        std::vector<RaycastResult> hits;
        eventSystem_->RaycastAll(data, hits);
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.gameObject->GetName());
        return names;
    }

    // Returns the events since the previous call and empties the journal, so each expectation
    // covers only the steps just before it.
    static std::vector<std::string> Take() {
        auto out = Journal();
        Journal().clear();
        return out;
    }

    rt::EventSystem* eventSystem_ = nullptr;
};

// The squares overlap on purpose: A spans 400 to 600 on both axes, B 420 to 620 and C 460 to 560.
// Later parts build on the state left by earlier ones, so the order of the blocks matters.
TEST_F(EventSystemTest, RaycastHitsComeTopmostFirstAndRespectFiltersAndSorting) {
    rt::Image* a = MakeImage("A", nullptr, {500, 500}, {200, 200});
    MakeImage("C", a->GetRectTransform(), {510, 510}, {100, 100});
    MakeImage("B", nullptr, {520, 520}, {200, 200});
    // Drawn later is on top: B (a later sibling), then C (A's child), then A.
    EXPECT_EQ(HitsAt({520, 520}), (std::vector<std::string>{"B", "C", "A"}));
    // 410 is past A's edge at 400 but short of B at 420 and C at 460.
    EXPECT_EQ(HitsAt({410, 410}), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(HitsAt({1000, 1000}).empty());
    // The maximum edges are outside the rectangle.
    EXPECT_EQ(HitsAt({600, 500}), (std::vector<std::string>{"B"}));

    // A canvas with a higher sorting order ranks first, whatever the drawing order inside each canvas.
    auto* overGo = GameObject::Create("Over");
    auto* over = overGo->AddComponent<rt::Canvas>();
    over->SetSortingOrder(5);
    overGo->AddComponent<rt::GraphicRaycaster>();
    // D spans 495 to 545, so it covers the (520, 520) probe along with the other three.
    MakeImage("D", over->GetRectTransform(), {520, 520}, {50, 50});
    EXPECT_EQ(HitsAt({520, 520}), (std::vector<std::string>{"D", "B", "C", "A"}));

    // Not a raycast target, not blocking raycasts, outside a mask: not hit.
    GameObject::Find("B")->GetComponent<rt::Image>()->SetRaycastTarget(false);
    // The group sits on A but also covers its child C. With B no longer a target, only D on the
    // other canvas is left.
    a->GetGameObject()->AddComponent<rt::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt({520, 520}), (std::vector<std::string>{"D"}));
    // Only the group is restored; B stays off as a raycast target for the rest of the test.
    a->GetGameObject()->GetComponent<rt::CanvasGroup>()->SetBlocksRaycasts(true);
    auto* mask = MakeRect("Mask", nullptr, {40, 40});
    mask->SetPosition({505, 505, 0});
    mask->GetGameObject()->AddComponent<rt::RectMask2D>();
    // Passing true keeps C where it was on screen, still 460 to 560. The probe at 540 is therefore
    // inside C itself, and only the mask can reject it.
    GameObject::Find("C")->GetTransform()->SetParent(mask, true);
    // C now draws after A; outside the mask (485 to 525) it is not hit.
    EXPECT_EQ(HitsAt({540, 540}), (std::vector<std::string>{"D", "A"}));
    EXPECT_EQ(HitsAt({510, 510}), (std::vector<std::string>{"D", "C", "A"}));

    // A nested canvas needs its own raycaster; a disabled canvas is not hit.
    auto* nested = MakeRect("Nested", nullptr, {300, 300});
    nested->GetGameObject()->AddComponent<rt::Canvas>();
    // E spans 75 to 125, away from the other images, so the empty result before the raycaster is
    // added can only concern E.
    MakeImage("E", nested, {100, 100}, {50, 50});
    EXPECT_TRUE(HitsAt({100, 100}).empty());
    nested->GetGameObject()->AddComponent<rt::GraphicRaycaster>();
    EXPECT_EQ(HitsAt({100, 100}), (std::vector<std::string>{"E"}));
    over->SetEnabled(false);
    // With its canvas disabled D drops out, while C still counts because 520 lies inside the
    // mask's 485 to 525.
    EXPECT_EQ(HitsAt({520, 520}), (std::vector<std::string>{"C", "A"}));
}

// The button spans 220 to 380 across and 170 to 230 up, so (310, 205) and (300, 200) are inside it
// and (900, 900) is over nothing.
TEST_F(EventSystemTest, AButtonClicksThroughInjectedMouseAndTouchInput) {
    rt::Image* image = MakeImage("Button", nullptr, {300, 200}, {160, 60});
    auto* button = image->GetGameObject()->AddComponent<rt::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // No target graphic was assigned: the button picked up the image on its own object.
    EXPECT_EQ(button->GetTargetGraphic(), image);

    Input::InjectMousePosition({310, 205});
    Step();
    EXPECT_EQ(button->GetCurrentSelectionState(), rt::Selectable::SelectionState::Highlighted);
    Input::InjectMouseButton(0, true);
    Step();
    EXPECT_EQ(button->GetCurrentSelectionState(), rt::Selectable::SelectionState::Pressed);
    // The press alone selects the button; the click has to wait for the release.
    EXPECT_EQ(eventSystem_->GetCurrentSelectedGameObject(), button->GetGameObject());
    EXPECT_EQ(clicks, 0);
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(clicks, 1);

    // Released elsewhere: no click; pressing empty space clears the selection.
    Input::InjectMouseButton(0, true);
    Step();
    Input::InjectMousePosition({900, 900});
    Step();
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(clicks, 1);
    Input::InjectMouseButton(0, true);
    Step();
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(eventSystem_->GetCurrentSelectedGameObject(), nullptr);

    // A finger tap clicks; a disabled button does not.
    Input::InjectTouchBegin(3, {300, 200});
    Step();
    Input::InjectTouchEnd(3, {300, 200});
    Step();
    EXPECT_EQ(clicks, 2);
    button->SetInteractable(false);
    Input::InjectTouchBegin(3, {300, 200});
    Step();
    Input::InjectTouchEnd(3, {300, 200});
    Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->GetCurrentSelectionState(), rt::Selectable::SelectionState::Disabled);

    // With the event system disabled nothing reaches the UI.
    button->SetInteractable(true);
    eventSystem_->SetEnabled(false);
    Input::InjectTouchBegin(4, {300, 200});
    Step();
    Input::InjectTouchEnd(4, {300, 200});
    Step();
    EXPECT_EQ(clicks, 2);
}

// List spans 300 to 700 and Item, its child, 450 to 550. Only List handles drags, while both
// handle presses and hovering, which shows how each event picks its receiver.
TEST_F(EventSystemTest, PointerEventsFollowTheHierarchyAndDragsStartAtTheThreshold) {
    rt::Image* list = MakeImage("List", nullptr, {500, 500}, {400, 400});
    auto* listEvents = list->GetGameObject()->AddComponent<DragRecorder>();
    rt::Image* item = MakeImage("Item", list->GetRectTransform(), {500, 500}, {100, 100});
    item->GetGameObject()->AddComponent<EventRecorder>();
    MakeImage("Other", nullptr, {1500, 500}, {100, 100})->GetGameObject()->AddComponent<EventRecorder>();

    // Entering the item enters the list as well; moving to a sibling of the list exits both.
    Input::InjectMousePosition({500, 500});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Item.Enter", "List.Enter"}));
    Input::InjectMousePosition({1500, 500});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Item.Exit", "List.Exit", "Other.Enter"}));

    // A finger on the item; 9 pixels is below the threshold of 10.
    Input::InjectTouchBegin(1, {500, 500});
    Step();
    // The press goes to the nearest handler only.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Item.Enter", "List.Enter", "Item.Down"}));
    Input::InjectTouchMove(1, {509, 500});
    Step();
    EXPECT_TRUE(Take().empty());
    // At 10 the list (the nearest drag handler) begins dragging, and the press on the item ends: no click.
    Input::InjectTouchMove(1, {500, 510});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"List.BeginDrag", "Item.Up", "List.Drag"}));
    Input::InjectTouchMove(1, {480, 530});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"List.Drag"}));
    // Asserted rather than expected, because the next line indexes the second entry.
    ASSERT_EQ(listEvents->dragDeltas.size(), 2u);
    // The delta is the movement since the last frame, from (500, 510) to (480, 530), not the
    // distance from the press.
    EXPECT_EQ(listEvents->dragDeltas[1], (Vector2{-20, 20}));
    Input::InjectTouchEnd(1, {480, 530});
    Step();
    // The exits come from lifting the finger, since (480, 530) is still inside the item. There is
    // no second "Item.Up" because the press ended when the drag began.
    EXPECT_EQ(Take(), (std::vector<std::string>{"List.EndDrag", "Item.Exit", "List.Exit"}));

    // A bigger threshold; two quick taps count as a double click.
    eventSystem_->SetPixelDragThreshold(30);
    Input::InjectTouchBegin(2, {500, 500});
    Step();
    // A move of 25 stays under the new threshold of 30 and ends inside the item, so this tap still
    // counts as a click.
    Input::InjectTouchMove(2, {525, 500});
    Step();
    Input::InjectTouchEnd(2, {525, 500});
    Step();
    Input::InjectTouchBegin(2, {500, 500});
    Step();
    Input::InjectTouchEnd(2, {500, 500});
    Step();
    std::vector<std::string> events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "List.BeginDrag"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Item.Click1"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Item.Click2"), 1);
}

TEST_F(EventSystemTest, SelectionMovesBetweenObjectsAndRefusesReentry) {
    auto* a = MakeImage("A", nullptr, {100, 100}, {50, 50})->GetGameObject()->AddComponent<EventRecorder>();
    auto* b = MakeImage("B", nullptr, {300, 100}, {50, 50})->GetGameObject();
    eventSystem_->SetSelectedGameObject(a->GetGameObject());
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Select"}));
    // Selecting the object already selected sends no event.
    eventSystem_->SetSelectedGameObject(a->GetGameObject());
    EXPECT_TRUE(Take().empty());

    // Created before the selection so that the message logged during it is captured.
    rt::LogCapture log;
    auto* reselect = b->AddComponent<Reselect>();
    reselect->other = a->GetGameObject();
    eventSystem_->SetSelectedGameObject(b);
    // The nested request for A is refused, and B's own selection completes.
    EXPECT_EQ(eventSystem_->GetCurrentSelectedGameObject(), b);
    EXPECT_TRUE(log.Has("Attempting to select A while already selecting an object."));

    // Destroying the selected object leaves no selection rather than a pointer to a dead object.
    rt::DestroyImmediate(b);
    EXPECT_EQ(eventSystem_->GetCurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ADeliveryReachesTheHandlersPresentAtItsStartThatAreStillAlive) {
    // More handlers than a delivery keeps inline, so the later ones are held apart.
    GameObject* target = GameObject::Create("Target");
    std::vector<Pinger*> pingers;
    for (int i = 0; i < 12; ++i) {
        pingers.push_back(target->AddComponent<Pinger>());
        pingers.back()->index = i;
    }
    // The first handler destroys one that is still waiting its turn in the same delivery.
    pingers[0]->victim = pingers[10];
    pingers[3]->SetEnabled(false);

    int calls = 0;
    EXPECT_TRUE(rt::ExecuteEvents::Execute(target, calls, &PingHandler::OnPing));
    // Twelve handlers, less the disabled 3 and the destroyed 10. The one added on the way is not
    // counted, as it was absent at the start.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Ping0", "Ping1", "Ping2", "Ping4", "Ping5", "Ping6", "Ping7",
                                                "Ping8", "Ping9", "Ping11"}));
    EXPECT_TRUE(rt::ExecuteEvents::CanHandle<PingHandler>(target));

    // This time the added handler takes part, last in order because it was added last.
    calls = 0;
    EXPECT_TRUE(rt::ExecuteEvents::Execute(target, calls, &PingHandler::OnPing));
    EXPECT_EQ(Take(), (std::vector<std::string>{"Ping0", "Ping1", "Ping2", "Ping4", "Ping5", "Ping6", "Ping7",
                                                "Ping8", "Ping9", "Ping11", "Ping99"}));

    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<EventRecorder>();
    EXPECT_FALSE(rt::ExecuteEvents::CanHandle<PingHandler>(bare));
    // The result tells whether a handler was reached: the recorder on this object is a component
    // but not a PingHandler.
    EXPECT_FALSE(rt::ExecuteEvents::Execute(bare, calls, &PingHandler::OnPing));
    // Deactivating the object silences its handlers although they are still attached.
    target->SetActive(false);
    EXPECT_FALSE(rt::ExecuteEvents::Execute(target, calls, &PingHandler::OnPing));
    EXPECT_TRUE(Take().empty());
}

}  // namespace
