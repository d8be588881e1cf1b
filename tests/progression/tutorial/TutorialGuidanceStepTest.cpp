/*
 * Checks the guide's dialog, speaker and pointer against scene objects built in code. Some tests
 * run a whole tutorial: an event starts it, frames let the interface follow, and
 * CloseButtonClicked stands for the player's tap. The others call Initialize on the dialog
 * directly, to look at bubbles, callbacks and animations without a run. Where completion matters,
 * a ManualStep is placed after the step under test, and its begins count going from 0 to 1 shows
 * that the step before it has completed.
 */
#include "TutorialFixture.h"
#include "progression/tutorial/TutorialFlowSteps.h"
#include "progression/tutorial/TutorialGuidanceSteps.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "progression/tutorial/ui/TutorialPointer.h"
#include "progression/tutorial/ui/UiSkeletonPointingModel.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/RichText.h"

namespace TutorialTesting {
namespace {

// The dialog of the tutorial interface with its four main bubbles and their extra bubbles.
class DialogStepTest : public TutorialTest {
protected:
    // The base SetUp has to run first, since it makes the application and registers the types and
    // services used with these objects.
    void SetUp() override {
        TutorialTest::SetUp();
        auto* go = rt::GameObject::Create("TutorialDialog");
        dialog = go->AddComponent<TutorialDialog>();
        dialog->_closeButton = rt::GameObject::Create("Close")->AddComponent<rt::Image>();
        dialog->_tobinBoy = rt::GameObject::Create("Tobin")->AddComponent<UiSkeletonPointingModel>();
        dialog->_tobieGirl = rt::GameObject::Create("Tobie")->AddComponent<UiSkeletonPointingModel>();
        // The loop goes over the addresses of the eight slots, so each gets a bubble of its own
        // and tests can tell by pointer which one is shown.
        for (auto* slot : {&dialog->_topLeftSpeechBubble, &dialog->_topRightSpeechBubble,
                           &dialog->_leftSpeechBubble, &dialog->_rightSpeechBubble,
                           &dialog->_topLeftExtraSpeechBubble, &dialog->_topRightExtraSpeechBubble,
                           &dialog->_leftExtraSpeechBubble, &dialog->_rightExtraSpeechBubble}) {
            auto* b = rt::GameObject::Create("Bubble");
            auto* bubble = b->AddComponent<SpeechBubble>();
            bubble->_text = b->AddComponent<rt::RichText>();
            bubble->_firstInit = false;
            *slot = bubble;
        }
    }
    // Position and animation are the same for each step made here, so a test can expect the
    // top-left bubble and "Intro_happy" without setting them.
    DialogStep* Dialog(const std::string& text, bool next) {
        auto* step = rt::CreateInstance<DialogStep>();
        step->m_bodyTextKey = text;  // the null localization gives the key back
        step->m_hasNextButton = next;
        step->m_dialogPosition = DialogPosition::TopRight;
        step->m_animation = TobinsAnimations::Intro_happy;
        return step;
    }
    TutorialDialog* dialog = nullptr;
};

TEST_F(DialogStepTest, PagesWithANextButtonWaitForEachTap) {
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    // The <br> splits the text into two pages, "One" and "Two", within a single step. The manual
    // step behind it shows when that step is complete.
    asset->m_tutorialSteps = {Dialog("One<br>Two", true), rt::CreateInstance<ManualStep>()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    Frames(2);
    SpeechBubble* bubble = dialog->CurrentSpeechBubble();
    ASSERT_EQ(bubble, dialog->_topLeftSpeechBubble.Get()) << "TopRight shows the top-left bubble";
    // A page with a next button shows its text followed by two line breaks; the page without one
    // in the next test shows the bare text.
    EXPECT_EQ(bubble->ShownText(), "One\n\n");
    // The negative x scale mirrors the speaker left to right.
    EXPECT_EQ(dialog->CurrentSpeaker()->GetTransform()->GetLocalScale().x, -2.0f);
    EXPECT_EQ(dialog->CurrentAnimation(), "Intro_happy");
    EXPECT_TRUE(dialog->DisableInputs()) << "a page waiting for a tap holds card plays back";

    dialog->CloseButtonClicked();
    Frames(2);
    EXPECT_EQ(dialog->CurrentSpeechBubble()->ShownText(), "Two\n\n");
    // The first close turned the page and nothing more: the step still has "Two" to show, so the
    // next step must not have begun.
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0);
    dialog->CloseButtonClicked();
    Frames(2);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1) << "the close after the last page completes the step";
}

TEST_F(DialogStepTest, LastPageWithoutANextButtonCompletesAndStaysShown) {
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {Dialog("Only", false), rt::CreateInstance<ManualStep>()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    // Checked before a frame has run: without a button there is no tap to wait for, so the step
    // completes while the event is still being delivered.
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1);
    Frames(2);
    EXPECT_EQ(dialog->CurrentSpeechBubble()->ShownText(), "Only");
    // The page stays visible after its step is complete, but it must no longer hold back card
    // plays.
    EXPECT_FALSE(dialog->DisableInputs());
    EXPECT_NE(dialog->State(), MENU_STATE::Closed);
}

TEST_F(DialogStepTest, ExtraPageOpensBesideTheMainOneAndItsTapRunsFirst) {
    std::vector<std::string> order;
    // The sixth argument marks an extra page. The first call opens the main bubble; the second,
    // with true, adds a bubble beside it and leaves the main one and its callback in place.
    dialog->Initialize(DialogPosition::BottomLeft, Speaker::Tobie, "main", "", "", false,
                       [&] { order.push_back("main"); });
    dialog->Initialize(DialogPosition::BottomLeft, Speaker::Tobie, "extra", "", "", true,
                       [&] { order.push_back("extra"); });
    // The bubble is on the side opposite to the position's name, as with TopRight above:
    // BottomLeft uses the right one.
    EXPECT_EQ(dialog->CurrentSpeechBubble(), dialog->_rightSpeechBubble.Get());
    EXPECT_EQ(dialog->CurrentExtraSpeechBubble(), dialog->_rightExtraSpeechBubble.Get());
    // Both pages were given empty animation names, which fall back to "Idle".
    EXPECT_EQ(dialog->CurrentAnimation(), "Idle");
    // Each tap closes one page: the first runs the extra page's callback, the second the main
    // one's. With both gone, inputs are free again.
    dialog->CloseButtonClicked();
    dialog->CloseButtonClicked();
    EXPECT_EQ(order, (std::vector<std::string>{"extra", "main"}));
    EXPECT_FALSE(dialog->DisableInputs());
}

// A page with a picture shows it full screen behind the dialog, keeping its aspect as the step says; the
// next page without one hides it.
TEST_F(DialogStepTest, APicturePageShowsItsPictureFullScreenBehindTheDialog) {
    auto* screen = rt::GameObject::Create("Full screen")->AddComponent<rt::Image>();
    // Starts hidden, so finding it active later proves that the page switched it on.
    screen->GetGameObject()->SetActive(false);
    dialog->_fullScreenImage = screen;
    auto* picture = rt::New<rt::Sprite>();
    DialogStep* withPicture = Dialog("Look", true);
    withPicture->m_fullscreenImage = picture;
    withPicture->m_preserveImageAspect = true;
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {withPicture, Dialog("Plain", true), rt::CreateInstance<ManualStep>()};
    Load({asset});
    Fire(GameplayEvent::StageSelected);
    Frames(2);
    EXPECT_EQ(dialog->CurrentSpeechBubble()->ShownText(), "Look\n\n");
    EXPECT_TRUE(screen->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(screen->GetSprite(), picture);
    EXPECT_TRUE(screen->GetPreserveAspect());
    // The picture step has a single page, so this tap completes it and the plain step begins,
    // which has no picture and hides the image.
    dialog->CloseButtonClicked();
    Frames(2);
    EXPECT_EQ(dialog->CurrentSpeechBubble()->ShownText(), "Plain\n\n");
    EXPECT_FALSE(screen->GetGameObject()->IsActiveSelf());
}

TEST_F(DialogStepTest, TheSpeakerPlaysThePagesAnimationsAndPointsAtTheTaggedObject) {
    rt::GameObject* tobie = dialog->_tobieGirl->GetGameObject();
    // Starts inactive, so that the test sees Initialize bring the speaker of the page on.
    tobie->SetActive(false);
    auto* graphic = tobie->AddComponent<rt::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(rt::Resources::Load<rt::SkeletonDataAsset>("Skeletons/GuideData"));
    dialog->_tobieGirl->m_boneName = "point_target";
    dialog->_tobieGirl->m_constraintName = "point_arm";
    auto* target = rt::GameObject::Create("Target");
    target->SetTag("Tutorial/PvPButton");
    target->GetTransform()->SetPosition({500, 900, 0});

    // "point" is the page's animation and "Idle" the one that follows it; the empty last argument
    // means there is no callback for the tap.
    dialog->Initialize(DialogPosition::TopLeft, Speaker::Tobie, "look", "point", "Idle", false, {});
    ASSERT_TRUE(tobie->IsActiveSelf());
    ASSERT_NE(graphic->GetAnimationState(), nullptr);
    auto playing = graphic->GetAnimationState()->GetCurrent(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->GetAnimationName(), "point");
    EXPECT_FALSE(playing->GetLoop()) << "played once before its follow-up";
    EXPECT_EQ(dialog->_tobieGirl->NextAnimation(), "Idle");
    dialog->PointAt("Tutorial/PvPButton");
    // 1 is the direction towards the target placed at x 500; 0 on the other guide means it is not
    // pointing.
    EXPECT_EQ(dialog->_tobieGirl->Direction(), 1);
    EXPECT_EQ(dialog->_tobinBoy->Direction(), 0) << "only the speaker of the page points";

    // A page without an animation loops the idle one.
    dialog->Initialize(DialogPosition::TopLeft, Speaker::Tobie, "idle", "", "", false, {});
    // Fetched again because the second Initialize put a new animation on track 0; the earlier
    // value describes "point".
    playing = graphic->GetAnimationState()->GetCurrent(0);
    EXPECT_EQ(playing->GetAnimationName(), "Idle");
    EXPECT_TRUE(playing->GetLoop());
}

TEST_F(DialogStepTest, CompositeCompletesAfterItsBlockingChildAndOnceTheMenusAreClosed) {
    auto* pointerObject = rt::GameObject::Create("TutorialPointer");
    auto* pointer = pointerObject->AddComponent<TutorialPointer>();
    pointer->_pointer = rt::GameObject::Create("Hand")->GetTransform();
    auto* target = rt::GameObject::Create("Target");
    target->SetTag("Tutorial/PvPButton");
    auto* button = target->AddComponent<rt::Button>();

    auto* wait = rt::CreateInstance<WaitForGameplayEventStep>();
    wait->m_gameplayEvents = {On(GameplayEvent::CardPlayed)};
    auto* point = rt::CreateInstance<PointerStep>();
    point->m_pointedItemTag = "Tutorial/PvPButton";
    auto* composite = rt::CreateInstance<CompositeStep>();
    composite->m_tutorialSteps = {point, wait};
    // The blocking step is also one of the children. The pointer child does not complete by itself
    // here, so the composite has to finish on the event alone.
    composite->m_blockingStep = wait;
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {composite, rt::CreateInstance<ManualStep>()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    Frames(2);
    EXPECT_EQ(pointer->State(), MENU_STATE::Opened);
    // The pointer step listens to the button of the object it points at; the count of 0 further
    // down shows that it lets go of it.
    EXPECT_EQ(button->onClick.GetRuntimeListenerCount(), 1);

    Fire(GameplayEvent::CardPlayed);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0) << "the composite waits for the pointer to close";
    EXPECT_EQ(button->onClick.GetRuntimeListenerCount(), 0) << "the pointer child was completed";
    // The pointer needs frames to close. The event completed both children, but the composite
    // holds the run until the pointer's state is Closed.
    Frames(4);
    EXPECT_EQ(pointer->State(), MENU_STATE::Closed);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1);
}

}  // namespace
}  // namespace TutorialTesting
