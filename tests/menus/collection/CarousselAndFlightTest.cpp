// The reward carousel's movement rules, the flying icon's flight and the card widget's join with the match's
// draggable card, on small object trees stepped by hand.
#include <gtest/gtest.h>

#include "Application.h"
#include "ClientRegistration.h"
#include "CollectionTestCards.h"
#include "GameObject.h"
#include "Transform.h"
#include "menus/collection/CardWidgetView.h"
#include "menus/collection/CarousselScroll.h"
#include "menus/collection/FlyingResource.h"
#include "view/input/CardDraggable.h"

namespace {

// Holds one carousel on a vertical track with the centre at height 0 and the end marker at 400, so
// a reward added at -200 has 200 to rise to the centre and 600 to the end. gtest builds a new
// fixture for each test, so no carousel state passes from one test to the next.
class CarousselTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        auto* go = rt::GameObject::Create("Caroussel");
        caroussel = go->AddComponent<CarousselScroll>();
        center = rt::GameObject::Create("Center")->GetTransform();
        end = rt::GameObject::Create("End")->GetTransform();
        center->SetPosition({0, 0, 0});
        end->SetPosition({0, 400, 0});
        caroussel->_center = center;
        caroussel->_endPosition = end;
        // The curve is constant, so a reward's scale does not vary with its height and the tests
        // only have to follow positions.
        caroussel->_scalingCurve = rt::AnimationCurve::Constant(0, 1, 1);
        caroussel->_centeredOffset = 20;
    }
    // The application goes first and the objects after it. The raw pointers of the fixture dangle
    // from here on, so nothing may use them after this call.
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // The height is set before the reward is handed over, because that height is the floor the
    // reward can't be dragged below. The object table owns the reward; the returned pointer is
    // valid until TearDown.
    ChestRewardContainer* Add(float startY) {
        auto* go = rt::GameObject::Create("Reward");
        go->GetTransform()->SetPosition({0, startY, 0});
        auto* container = go->AddComponent<ChestRewardContainer>();
        caroussel->AddObjectToCaroussel(container);
        return container;
    }
    float Y(ChestRewardContainer* c) const { return c->GetTransform()->GetPosition().y; }
    std::unique_ptr<rt::Application> app;
    CarousselScroll* caroussel = nullptr;
    rt::Transform *center = nullptr, *end = nullptr;
};

// Steps build on each other: -50 is refused at the floor, +120 lifts the first from -200 to -80,
// and -300 would give -380 but stops at -200. The waiting reward stays put throughout, because the
// first never reaches the centre at 0, which also keeps the index at 0.
TEST_F(CarousselTest, DraggingDownNeverTakesARewardBelowItsStart) {
    ChestRewardContainer* first = Add(-200);
    ChestRewardContainer* waiting = Add(-200);
    struct Step {
        float dy, firstY, waitingY;
    };
    const std::vector<Step> steps = {{-50, -200, -200}, {120, -80, -200}, {-300, -200, -200}};
    for (const Step& s : steps) {
        caroussel->DragContent(s.dy);
        EXPECT_FLOAT_EQ(Y(first), s.firstY) << s.dy;
        EXPECT_FLOAT_EQ(Y(waiting), s.waitingY) << s.dy;
        EXPECT_EQ(caroussel->CurrentIndex(), 0);
    }
}

// The first goes -100 + 110 = 10, then 110, then 120, while the second starts to rise only after
// the first has passed the centre. In the last drag the 1000 is cut to the 280 the first has left
// and then halved, which gives 260: its divisor is 1 while one reward has passed and 2 once both
// have.
TEST_F(CarousselTest, PassedRewardsFollowSlowerAndStopAtTheEnd) {
    ChestRewardContainer* first = Add(-100);
    ChestRewardContainer* second = Add(-100);
    // Counts one change for the first reward becoming centred and one for the second replacing it;
    // the long last drag adds none.
    int centredChanges = 0;
    caroussel->OnCenteredElementChanged = [&] { ++centredChanges; };
    caroussel->DragContent(110);  // the first passes the centre
    EXPECT_EQ(caroussel->CurrentIndex(), 1);
    caroussel->DragContent(100);  // the second rises; the first moves by 100 / 1
    EXPECT_FLOAT_EQ(Y(second), 0);
    EXPECT_FLOAT_EQ(Y(first), 110);
    EXPECT_EQ(caroussel->CenteredElement(), first);  // the band tests the height before the move: 10
    caroussel->DragContent(10);
    EXPECT_EQ(caroussel->CenteredElement(), second);
    EXPECT_EQ(caroussel->CurrentIndex(), 2);
    caroussel->DragContent(1000);  // each stops at the end marker, the first covering half its way
    EXPECT_FLOAT_EQ(Y(second), 400);
    EXPECT_FLOAT_EQ(Y(first), 120 + 280 / 2.f);
    EXPECT_EQ(centredChanges, 2);
}

// The lone reward stands at 50 after the first drag, past the centre but short of 100, so passing
// the centre alone completes nothing. The next drag takes it to 110.
TEST_F(CarousselTest, ASingleRewardCompletesOnceItRoseTheExitRatio) {
    caroussel->_exitHeightRatio = 0.5f;
    Add(-200);  // completes at -200 + 0.5 x 600 = 100
    int completions = 0;
    caroussel->OnCarousselCompleted = [&] { ++completions; };
    caroussel->DragContent(250);
    EXPECT_EQ(completions, 0);
    caroussel->DragContent(60);
    EXPECT_EQ(completions, 1);
    caroussel->DragContent(10);
    EXPECT_EQ(completions, 2);  // on every step past it; the owner disables the carousel
}

// The new reward's floor is its own -50, not the -200 of the reward before it. The callback set
// before Initialize stays silent even when the new lone reward is dragged the whole way, -50 + 500
// = 450, past the end at 400.
TEST_F(CarousselTest, InitializeForgetsTheElementsAndSlots) {
    Add(-200);
    bool called = false;
    caroussel->OnCarousselCompleted = [&] { called = true; };
    caroussel->DragContent(300);
    caroussel->Initialize();
    EXPECT_EQ(caroussel->Count(), 0);
    EXPECT_EQ(caroussel->CurrentIndex(), 0);
    ChestRewardContainer* fresh = Add(-50);
    caroussel->DragContent(-10);
    EXPECT_FLOAT_EQ(Y(fresh), -50);
    called = false;
    caroussel->DragContent(500);
    EXPECT_FALSE(called);
}

// Each step moves the reward by 20, so after five it has only just arrived at the centre and the
// end is not reported yet. The sixth step reports it, stops the slide and counts the first reward
// as passed.
TEST_F(CarousselTest, TheAutomaticSlideBringsTheFirstRewardToTheCentreInItsTime) {
    caroussel->_autoSlideTime = 0.5f;
    Add(-100);
    Add(-100);
    bool ended = false;
    caroussel->OnSlideToFirstElementEnd = [&] { ended = true; };
    caroussel->SlideToFirstElement();
    for (int i = 0; i < 5; ++i) caroussel->Step(0.1f);  // 5 x 0.1 x 100 / 0.5 = 100
    EXPECT_FALSE(ended);
    caroussel->Step(0.1f);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(caroussel->IsSliding());
    EXPECT_EQ(caroussel->CurrentIndex(), 1);
}

// With no reward to move, the end must still be reported, or an owner waiting for the callback
// would wait forever. The check comes after the first step, so it accepts the call from either the
// slide's start or that step.
TEST_F(CarousselTest, AnEmptySlideEndsAtOnce) {
    bool ended = false;
    caroussel->OnSlideToFirstElementEnd = [&] { ended = true; };
    caroussel->SlideToFirstElement();
    caroussel->Step(0.1f);
    EXPECT_TRUE(ended);
}

// Reuses the type registration, application and cleanup of the carousel's fixture; the carousel
// itself stays idle.
class FlyingResourceTest : public CarousselTest {};

// The flight lasts 1 s after a delay of 0.5 s, so the four steps end at half the delay, the end of
// the delay, the middle of the flight and the landing.
TEST_F(FlyingResourceTest, AFlightWaitsItsDelayHiddenThenLandsOnce) {
    auto* go = rt::GameObject::Create("Flying");
    auto* icon = rt::GameObject::Create("Icon");
    // The icon is a child object, so it can be hidden during the delay while the flying object
    // stays active.
    icon->GetTransform()->SetParent(go->GetTransform());
    auto* flying = go->AddComponent<FlyingResource>();
    flying->_spriteImage = icon->AddComponent<rt::Image>();
    int landed = 0;
    // The paired arguments are equal, so a value picked between the two is always the same and the
    // positions can be checked exactly.
    const FlyingResourceAnimInfos infos({0, 0}, {0, 0}, {100, 0}, {100, 0}, 10, 10, 2, 2, 0.5f);
    flying->StartAnimation(ResourcesType::SoftCurrency, infos, 1.f, 0.5f, true, [&] { ++landed; });
    // This callback adds 100, so the final count of 1 shows both that the first flight landed once
    // and that this call left no trace.
    flying->StartAnimation(infos, 5.f, 0.f, false, [&] { landed += 100; });  // ignored: already flying
    EXPECT_FALSE(icon->IsActiveSelf());
    flying->Step(0.25f);
    EXPECT_FALSE(icon->IsActiveSelf());
    EXPECT_FLOAT_EQ(go->GetTransform()->GetPosition().x, 0);
    flying->Step(0.25f);  // the delay is over: shown, at the start
    EXPECT_TRUE(icon->IsActiveSelf());
    flying->Step(0.5f);  // half way: the bow is at its full size, perpendicular (up) to the flight
    EXPECT_NEAR(go->GetTransform()->GetPosition().x, 50, 1e-3);
    EXPECT_NEAR(go->GetTransform()->GetPosition().y, 10, 1e-3);
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 1.5f, 1e-4);
    flying->Step(0.5f);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(go->IsActiveSelf());
    EXPECT_FALSE(flying->IsFlying());
}

TEST_F(FlyingResourceTest, ACardWidgetHandsItsCardToTheDraggableCardBesideIt) {
    CollectionTest::CardSet cards{{"Blaster", 3, 1, 0, 1}, {"Shield", 2, 0, 0, 2}};
    auto* go = rt::GameObject::Create("Widget");
    auto* draggable = go->AddComponent<ProjectVantor::View::CardDraggable>();
    auto* widget = go->AddComponent<CardWidgetView>();
    // The null comes last, after a real card, to show that clearing the widget clears the
    // draggable card as well. The cast is needed because a braced list mixing card pointers with a
    // bare nullptr has no single type to deduce.
    for (auto* card : {cards.list[0], cards.list[1], static_cast<ProjectVantor::CardModel::Card*>(nullptr)}) {
        widget->SetCard(card);
        EXPECT_EQ(widget->ShownCard(), card);
        EXPECT_EQ(draggable->GetCard(), card);
    }
}

}  // namespace
