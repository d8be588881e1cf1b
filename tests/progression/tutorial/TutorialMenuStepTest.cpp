/*
 * Drives tutorial steps that act on menus: greying or hiding elements, opening panels, claiming a
 * chest, freezing hand cards, pointing and highlighting. Most tests build a small widget scene,
 * put the step under test before a manual step in a tutorial, load it and fire the event that
 * starts it. The manual step's count of begins then tells whether the tested step has completed
 * (1) or is still waiting (0). The fixtures stand on one another: the menu fixture adds a recorder
 * of screen requests and a grey material, and the deck fixture adds tiles, a pointer and a
 * highlight. Several menus and steps share static state, so tests reset what they set there.
 */
#include <functional>

#include "LogCapture.h"
#include "ui/Button.h"
#include "RectTransform.h"
#include "ui/GraphicRaycaster.h"
#include "ui/EventSystem.h"
#include "ui/Canvas.h"
#include "rendering/Screen.h"
#include "Reflection.h"
#include "StringHash.h"
#include "TutorialFixture.h"
#include "gamedata/GameConstants.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/NullContextManager.h"
#include "lobby/resources/FakeAssetManager.h"
#include "menus/collection/CardUpdateManager.h"
#include "menus/collection/CollectionTestCards.h"
#include "menus/collection/DeckDisplayManager.h"
#include "menus/collection/HeroCardVisual.h"
#include "menus/collection/HeroDetailsPanel.h"
#include "menus/collection/MenuManager.h"  // before the updater, whose header needs it complete
#include "menus/collection/SingleCardVisual.h"
#include "menus/progression/MainMenuManager.h"
#include "menus/progression/MainMenuPVE.h"
#include "net/messaging/ClientVantorLobby.h"
#include "progression/tutorial/TutorialGuidanceSteps.h"
#include "progression/tutorial/TutorialScreenSteps.h"
#include "progression/tutorial/TutorialSwitchSteps.h"
#include "progression/tutorial/ui/ScrollablePanelsMenu.h"
#include "progression/tutorial/ui/TutorialBottomBarButton.h"
#include "progression/tutorial/ui/TutorialDisableTag.h"
#include "progression/tutorial/ui/TutorialHighlight.h"
#include "progression/tutorial/ui/TutorialPointer.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/widgets/PopUpManager.h"
#include "ui/framework/widgets/ServerAnswerWait.h"
#include "ui/framework/widgets/XButton.h"
#include "view/actors/PlayerController.h"
#include "view/input/CardDraggable.h"

namespace TutorialTesting {
namespace {

// Stands in for the context service and changes no screen: a request is appended as text, so tests
// can compare the whole list, including its order and any request too many.
class RecordingContexts final : public CobbalEngine::Core::NullContextManager {
    RT_OBJECT(RecordingContexts, NullContextManager, "Tests.Tutorial.RecordingContexts")
public:
    // Grows through the whole test; a test that runs several cases clears it before each one, or
    // the earlier cases' requests would show up in the comparison.
    std::vector<std::string> requests;
    std::vector<std::string> pushedHistory;
    int historyClears = 0;
    void RequestContextChange(std::string_view c) override { requests.emplace_back(c); }
    void AddToPreviousContextsStack(std::string_view c) override { pushedHistory.emplace_back(c); }
    void ClearContextHistory() override { ++historyClears; }
};
RT_OBJECT_JSON(RecordingContexts)

// Menu widgets over a screen of tagged elements, each an extended button with a visual image, an image of
// its own and a label.
class MenuStepTest : public TutorialTest {
protected:
    void SetUp() override {
        // The base fixture is set up first because the lines below add to the service registry and
        // the scene it leaves behind.
        TutorialTest::SetUp();
        contexts = rt::CreateInstance<RecordingContexts>();
        // Registered under the interface type, not the recorder's own type, since that is the key
        // by which a caller asks for the service.
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IContextManager>(
            contexts);
        grey = rt::New<rt::Material>();
        // The disabling code takes its grey look from the main menu manager, so this object must
        // exist before anything is disabled. Tests compare against this same pointer, not merely
        // against some grey material.
        rt::GameObject::Create("MainMenu")->AddComponent<MainMenuManager>()->m_grayScaleMaterial = grey;
    }
    // Handles into one built element. They are plain pointers into the scene and own nothing, so
    // they dangle once the root is destroyed.
    struct Element {
        rt::GameObject* root;
        XButton* button;
        rt::Image* visualImage;
        rt::Image* ownImage;
        rt::Text* label;
    };
    // Builds the tree that disabling has to walk: the root carries the tag, the button is its
    // child, the visual is the button's child, and the art and the label are the button's
    // siblings. No component under test sits on the tagged root itself, so code that looked there
    // alone would change nothing.
    Element MakeElement(const std::string& tag) {
        auto* root = rt::GameObject::Create(tag);
        root->SetTag(tag);
        auto* buttonObject = rt::GameObject::Create("Button");
        buttonObject->GetTransform()->SetParent(root->GetTransform());
        auto* button = buttonObject->AddComponent<XButton>();
        auto* visualObject = rt::GameObject::Create("Visual");
        visualObject->GetTransform()->SetParent(buttonObject->GetTransform());
        auto* visual = visualObject->AddComponent<SelectableVisual>();
        auto* visualImage = visualObject->AddComponent<rt::Image>();
        // Joins the visual to the button's selectable by hand; being its child in the scene does
        // not fill this field.
        button->GetXSelectable().m_visual = visual;
        auto* own = rt::GameObject::Create("Art");
        own->GetTransform()->SetParent(root->GetTransform());
        auto* ownImage = own->AddComponent<rt::Image>();
        auto* labelObject = rt::GameObject::Create("Label");
        labelObject->GetTransform()->SetParent(root->GetTransform());
        auto* label = labelObject->AddComponent<rt::Text>();
        return {root, button, visualImage, ownImage, label};
    }
    // Replaces the player's deck. A placeholder is an entry too, so SetDeck(7, 1) gives eight
    // entries, 1000 to 1006 and the placeholder's hash, of which seven are cards. Code that judged
    // the deck by its size alone would take it for a full one.
    void SetDeck(int realCards, int placeholders) {
        player->deck.m_cardIdHashCodes.clear();
        for (int i = 0; i < realCards; ++i) player->deck.m_cardIdHashCodes.push_back(1000 + i);
        for (int i = 0; i < placeholders; ++i)
            player->deck.m_cardIdHashCodes.push_back(rt::StringHash(GameConstants::PLACEHOLDER_CARD_ID));
    }

    RecordingContexts* contexts = nullptr;
    rt::Material* grey = nullptr;
};

// Checks both ways of disabling an element, greying and hiding, and what a release brings back.
// Greying swaps materials and leaves the images enabled; hiding switches images and label off and
// leaves materials alone, so the two need different undoing.
TEST_F(MenuStepTest, DisableTagGreysOrHidesAndReleaseRestoresDefaults) {
    struct Case {
        bool hide;
        bool labelActive;  // the label's object is active when released
    };
    // The label's state matters for a hidden element, so hiding runs with it active and inactive,
    // while greying runs once.
    for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "hide " << c.hide << " label active " << c.labelActive);
        // The disabler and the element are made anew for each case and destroyed at its end, so a
        // case never meets a record or a tagged object of the one before.
        auto* disabler = rt::GameObject::Create("Disabler")->AddComponent<TutorialDisableTag>();
        Element e = MakeElement("Tutorial/ShopButton");
        rt::Material* own = rt::New<rt::Material>();
        // A material of its own lets the release tell two outcomes apart: the image falling back
        // to the default (null) or keeping what it had.
        e.ownImage->SetMaterial(own);

        disabler->StartDisablingTaggedObjects("Tutorial/ShopButton", e.root, c.hide);
        EXPECT_FALSE(e.button->GetInteractable());
        EXPECT_EQ(e.visualImage->IsEnabled(), !c.hide);
        // A hidden image shows null here because it never had a material assigned, not because
        // hiding removed one.
        EXPECT_EQ(e.visualImage->GetAssignedMaterial(), c.hide ? nullptr : grey);
        EXPECT_EQ(e.ownImage->IsEnabled(), !c.hide);
        EXPECT_EQ(e.label->IsEnabled(), !c.hide);
        // The record under the tag is what the release works from; it must hold the very object
        // that was passed in.
        EXPECT_EQ(disabler->Recorded("Tutorial/ShopButton"), e.root);

        // Switched between disabling and releasing, because the release looks at the label's state
        // at that moment. For hide with an inactive label, the expectation below works out as
        // !true || false, so the label component stays disabled.
        e.label->GetGameObject()->SetActive(c.labelActive);
        disabler->StopDisablingTaggedObjects("Tutorial/ShopButton");
        EXPECT_TRUE(e.button->GetInteractable());
        EXPECT_TRUE(e.visualImage->IsEnabled());
        EXPECT_EQ(e.visualImage->GetAssignedMaterial(), nullptr);
        EXPECT_TRUE(e.ownImage->IsEnabled());
        // A greyed image gets the default material, not its own; a hidden one is only shown again.
        EXPECT_EQ(e.ownImage->GetAssignedMaterial(), c.hide ? own : nullptr);
        EXPECT_EQ(e.label->IsEnabled(), !c.hide || c.labelActive)
            << "a hidden label comes back only when it is active";
        EXPECT_EQ(disabler->Recorded("Tutorial/ShopButton"), nullptr);
        disabler->StopDisablingTaggedObjects("Tutorial/ShopButton");  // unrecorded: nothing
        rt::ObjectTable::DestroyImmediate(disabler->GetGameObject());
        rt::ObjectTable::DestroyImmediate(e.root);
    }
}

// The step is given tags rather than objects and must reach every object behind them. The tutorial
// has four steps: disable (0), manual (1), enable (2), manual (3), so both states can be looked at
// while a manual step holds the tutorial.
TEST_F(MenuStepTest, DisableTagStepDisablesEveryObjectOfItsTagsAndReleasesThem) {
    // No pointer to the disabler is kept or handed to the steps; they have to find it in the
    // scene.
    rt::GameObject::Create("Disabler")->AddComponent<TutorialDisableTag>();
    Element first = MakeElement("Tutorial/DeckButton");
    Element second = MakeElement("Tutorial/PvEButton");
    // Both steps name the same tags and differ in state alone, so the second undoes exactly what
    // the first did.
    auto step = [](DisableTagStep::StepState state) {
        auto* s = rt::CreateInstance<DisableTagStep>();
        s->m_taggedObjects = {"Tutorial/DeckButton", "Tutorial/PvEButton"};
        s->m_stepState = state;
        return s;
    };
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {step(DisableTagStep::StepState::DisableTaggedObject), MakeManual(),
                              step(DisableTagStep::StepState::EnableTaggedObject), MakeManual()};
    // The run is followed through the tutorial that Load returns; the asset is just its
    // description.
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    // An assertion rather than an expectation, as the manual step is completed by hand below and
    // that makes sense only once it has begun.
    ASSERT_EQ(RunStep(runtime, 1)->begins, 1);
    EXPECT_FALSE(first.button->GetInteractable());
    EXPECT_FALSE(second.button->GetInteractable());
    RunStep(runtime, 1)->CompleteTutorialStep();
    // Completing step 1 carries the tutorial through the enabling step to step 3 within the same
    // call; no frames are run in between.
    EXPECT_EQ(RunStep(runtime, 3)->begins, 1);
    EXPECT_TRUE(first.button->GetInteractable());
    EXPECT_TRUE(second.button->GetInteractable());
}

// The bottom bar freezes the tagged bar buttons; the PvP button keeps its colours.
TEST_F(MenuStepTest, BottomBarFreezesTheBarAndGreysAllButThePvPButton) {
    auto* bar = rt::GameObject::Create("BottomBar")->AddComponent<TutorialBottomBarButton>();
    bar->_closeButton = rt::GameObject::Create("Close")->AddComponent<rt::Button>();
    bar->_pvpButton = rt::GameObject::Create("PvP")->AddComponent<rt::Button>();
    std::vector<Element> elements;
    // The elements must be in the scene before Initialize, which looks them up by these tags.
    // Taking the tags from the bar's own list keeps the test in step when a tag is added.
    for (const char* tag : TutorialBottomBarButton::kFrozenTags) elements.push_back(MakeElement(tag));

    // An empty callback is allowed and means the bar has nothing to do on closing, so the close
    // button is hidden.
    bar->Initialize(nullptr);
    EXPECT_FALSE(bar->_closeButton->GetGameObject()->IsActiveSelf()) << "no callback, no close button";
    EXPECT_TRUE(bar->_pvpButton->GetGameObject()->IsActiveSelf());
    for (const Element& e : elements) {
        SCOPED_TRACE(e.root->GetTag());
        EXPECT_FALSE(e.button->GetInteractable());
        // The PvP button is frozen like the others, as the check above shows, and is exempt only
        // from the grey material.
        const bool pvp = e.root->GetTag() == TutorialBottomBarButton::kPvPButtonTag;
        EXPECT_EQ(e.visualImage->GetAssignedMaterial(), pvp ? nullptr : grey);
    }
    // A second Initialize on the same bar must show again the close button that the first one hid.
    bar->Initialize([] {});
    EXPECT_TRUE(bar->_closeButton->GetGameObject()->IsActiveSelf());
}

// Kept at namespace scope because the listener is a plain function and cannot capture a local.
// Being shared, it is set to 0 before each click.
int equipEvents = 0;
void CountEquip(GameplayEvent, GameplayEventData) {
    ++equipEvents;
}

// A deck that is not 8 real cards keeps the player in the menu and asks the tutorial to equip cards.
TEST_F(MenuStepTest, BottomBarStartsTheMatchOnlyWithAFullDeck) {
    // The same function pointer is passed to the unregistering at the end; a lambda written twice
    // would give two different listeners.
    bus->RegisterEventListener(GameplayEvent::EquipCardsTuto, &CountEquip);
    struct Case {
        int real, placeholders;
        bool starts;
    };
    // Each row misses the rule differently: 7 cards with a placeholder fill eight entries but hold
    // seven cards, 7 alone is too few, 9 is too many, and exactly 8 starts the match. A test for
    // at least 8 would wrongly accept the third row.
    for (const Case c : {Case{7, 1, false}, Case{7, 0, false}, Case{9, 0, false}, Case{8, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.real << " cards, " << c.placeholders << " placeholders");
        auto* bar = rt::GameObject::Create("BottomBar")->AddComponent<TutorialBottomBarButton>();
        bar->_closeButton = rt::GameObject::Create("Close")->AddComponent<rt::Button>();
        bar->_pvpButton = rt::GameObject::Create("PvP")->AddComponent<rt::Button>();
        // Captured by reference in the bar's callback. The bar is destroyed at the end of the same
        // pass, so the callback does not outlive this count.
        int closed = 0;
        bar->Initialize([&] { ++closed; });
        SetDeck(c.real, c.placeholders);
        contexts->requests.clear();
        equipEvents = 0;
        // Cleared so that a level of 3 after the click can come only from this click and not from
        // the row before.
        GameOptionsManager::Instance()->LevelId = 0;

        // Called directly instead of through the button, so the outcome depends on the deck and
        // not on how the button is wired.
        bar->CloseButtonClicked(true);
        EXPECT_EQ(equipEvents, c.starts ? 0 : 1);
        EXPECT_EQ(closed, c.starts ? 1 : 0);
        // A refused start must ask for no screen at all, hence the comparison with an empty list
        // rather than a search for one entry.
        EXPECT_EQ(contexts->requests,
                  c.starts ? std::vector<std::string>{"Contexts/NetworkLobby"} : std::vector<std::string>{});
        EXPECT_EQ(GameOptionsManager::Instance()->LevelId, c.starts ? 3 : 0);
        // Initialize showed the PvP button; starting the match hides it, while a refusal leaves it
        // for the player to try again.
        EXPECT_EQ(bar->_pvpButton->GetGameObject()->IsActiveSelf(), !c.starts);
        rt::ObjectTable::DestroyImmediate(bar->GetGameObject());
    }
    bus->UnregisterEventListener(GameplayEvent::EquipCardsTuto, &CountEquip);
}

// Ties the bar to its step: the step opens the bar and stays current until the bar is closed by a
// started match. The deck is filled beforehand, since with a short one the click would leave the
// bar open and the step waiting.
TEST_F(MenuStepTest, BottomBarStepCompletesWhenTheMatchStarts) {
    auto* bar = rt::GameObject::Create("BottomBar")->AddComponent<TutorialBottomBarButton>();
    bar->_closeButton = rt::GameObject::Create("Close")->AddComponent<rt::Button>();
    bar->_pvpButton = rt::GameObject::Create("PvP")->AddComponent<rt::Button>();
    SetDeck(8, 0);
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {rt::CreateInstance<TransformBottomBarIntoButtonStep>(), MakeManual()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    // Leaves time for the opening to finish, as the state is expected to be Opened and not still
    // on its way.
    Frames(30);
    EXPECT_EQ(bar->State(), MENU_STATE::Opened);
    EXPECT_TRUE(bar->_closeButton->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0);

    bar->CloseButtonClicked(true);
    // Closing takes frames as well; by the end of these both the step's completion and the final
    // state must be there.
    Frames(30);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1);
    EXPECT_EQ(bar->State(), MENU_STATE::Closed);
}

TEST_F(MenuStepTest, PanelsPlaceBubblesForTheScreenShapeAndSwipeBetweenPages) {
    // The expected heights follow the screen's height for its width, with 1080 by 1920 as the
    // shape that changes nothing: 2340 / 1920 = 1.21875, and 100 times that is 121.875. The
    // horizontal part stays at 4 on the tall screen.
    EXPECT_FLOAT_EQ(ScrollablePanelsMenu::BubblePosition({4, 100}, 1080, 2340).y, 121.875f);
    EXPECT_FLOAT_EQ(ScrollablePanelsMenu::BubblePosition({4, 100}, 1080, 1920).y, 100.0f);
    EXPECT_FLOAT_EQ(ScrollablePanelsMenu::BubblePosition({4, 100}, 1080, 2340).x, 4.0f);

    auto* menuObject = rt::GameObject::Create("Panels");
    auto* menu = menuObject->AddComponent<ScrollablePanelsMenu>();
    // One object serves as the pages' parent and as the panel the snapping moves. The page
    // template stays outside it, so its child count below is the number of pages and nothing else.
    auto* content = rt::GameObject::Create("Content");
    content->AddComponent<rt::RectTransform>();
    auto* snapping = rt::GameObject::Create("Snapping")->AddComponent<ScrollViewSnapping>();
    snapping->m_contentPanel = rt::RectTransform::From(content->GetTransform());
    menu->_scrollViewSnapping = snapping;
    menu->_scrollRect = rt::GameObject::Create("Scroll")->AddComponent<rt::ScrollRect>();
    menu->_pagesParent = content->GetTransform();
    menu->_dotParent = rt::GameObject::Create("Dots")->GetTransform();
    auto* dot = rt::GameObject::Create("Dot");
    menu->_dotTemplate = dot->AddComponent<rt::Image>();
    // The templates for dot, page and bubble are switched off because they are there to be copied;
    // left on, they would be visible objects of their own next to the copies.
    dot->SetActive(false);
    auto* page = rt::GameObject::Create("Page");
    page->AddComponent<rt::RectTransform>();
    auto* pageElement = page->AddComponent<ImageTextElement>();
    pageElement->m_image = page->AddComponent<rt::Image>();
    menu->_pagesTemplate = pageElement;
    page->SetActive(false);
    auto* bubbleObject = rt::GameObject::Create("Bubble");
    auto* bubble = bubbleObject->AddComponent<SpeechBubble>();
    bubble->_text = bubbleObject->AddComponent<rt::RichText>();
    menu->_noTailBubble = bubble;
    bubbleObject->SetActive(false);

    // The same menu opens twice, with 3 panels and then with 1. If the pages of the first opening
    // stayed, the second count would be 4 and not 1.
    for (int panels : {3, 1}) {
        SCOPED_TRACE(testing::Message() << panels << " panels");
        ScrollablePanelsStep::ScrollablePanelData panel;
        // The text holds a backslash and the letter n as two characters, as a text field would
        // store it; the bubble must show a line break in their place.
        panel.m_speechBubbles.push_back({"Line\\nTwo", {0, 100}, false, {}});
        // The panels travel through a static member, so they have to be set before Open, which
        // builds the pages from them.
        ScrollablePanelsMenu::ScrollablePanels.assign(static_cast<size_t>(panels), panel);
        int continued = 0;
        ScrollablePanelsMenu::OnCloseMenu = [&] { ++continued; };
        menu->Open();
        Frames(2);
        EXPECT_EQ(menu->Dots().size(), static_cast<size_t>(panels));
        EXPECT_EQ(content->GetTransform()->GetChildCount(), panels) << "an earlier opening's pages are gone";
        // With a single panel there is nowhere to swipe to, so horizontal scrolling is turned off.
        EXPECT_EQ(menu->_scrollRect->GetHorizontal(), panels > 1);
        auto* shown =
            content->GetTransform()->GetChild(0)->GetGameObject()->GetComponentInChildren<SpeechBubble>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->ShownText(), "Line\nTwo");

        rt::PointerEventData drag(nullptr);
        // The position stays the same from begin to end, so the drag counts as a tap. With 3
        // panels the index goes from 0 to 1; with 1 panel it is held at 0.
        drag.position = {100, 0};
        menu->OnBeginDrag(drag);
        menu->OnEndDrag(drag);  // no distance: the next panel
        EXPECT_EQ(snapping->CurrentIndex(), panels > 1 ? 1 : 0);
        menu->OnBeginDrag(drag);
        // Moving from x 100 to x 150 is a swipe to the right of 50, which goes back from 1 to 0,
        // or stays at 0 when there is one panel.
        drag.position = {150, 0};
        menu->OnEndDrag(drag);  // to the right: the previous panel
        EXPECT_EQ(snapping->CurrentIndex(), 0);
        menu->SelectDot(0);
        EXPECT_EQ(menu->Dots()[0]->GetColor(), menu->_selectedColor);
        menu->ClickContinueButton();
        EXPECT_EQ(continued, 1);
        // Closed at once, without an animation, so that the second opening starts from a closed
        // menu.
        menu->CloseNoTransition();
        Frames(2);
        // Turned on by hand so that the second pass, with one panel, shows the menu switching it
        // off and not a value it merely found.
        menu->_scrollRect->SetHorizontal(true);
    }
    // The callback is static and holds a reference to a counter local to the loop; left in place,
    // a later close would write to a variable that no longer exists.
    ScrollablePanelsMenu::OnCloseMenu = nullptr;
}

// No menu is built here: the test plays its part by calling the static callback itself. This shows
// what the step alone does: publish the panels, ask for the screen, wait, and then tidy up.
TEST_F(MenuStepTest, PanelsStepWaitsForTheScreenAndClearsItsHistory) {
    auto* step = rt::CreateInstance<ScrollablePanelsStep>();
    step->_scrollablePanelContextTag = "Contexts/Story";
    step->_scrollablePanels.resize(2);
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {step, MakeManual()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    EXPECT_EQ(contexts->requests, std::vector<std::string>{"Contexts/Story"});
    EXPECT_EQ(ScrollablePanelsMenu::ScrollablePanels.size(), 2u);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0);
    // Asserted because calling an empty std::function throws, which would end the test with a less
    // telling message.
    ASSERT_TRUE(ScrollablePanelsMenu::OnCloseMenu);
    ScrollablePanelsMenu::OnCloseMenu();
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1);
    // Both static members are emptied on completion, so the panels cannot appear in a later
    // opening and a second close cannot complete the step again.
    EXPECT_TRUE(ScrollablePanelsMenu::ScrollablePanels.empty());
    EXPECT_FALSE(ScrollablePanelsMenu::OnCloseMenu);
    EXPECT_EQ(contexts->historyClears, 1);
}

// The panels left by the back key rather than their continue button end the step all the same.
TEST_F(MenuStepTest, PanelsClosedByTheBackKeyEndTheStep) {
    auto* menu = rt::GameObject::Create("Panels")->AddComponent<ScrollablePanelsMenu>();
    auto* step = rt::CreateInstance<ScrollablePanelsStep>();
    step->_scrollablePanelContextTag = "Contexts/TutorialPanels";
    step->_scrollablePanels.resize(2);
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {step, MakeManual()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    // Opened after the event, since the step has to publish its panels and its callback first. The
    // menu gets none of its child parts here, as only its closing matters.
    menu->Open();
    Frames(2);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0);
    // The continue button is not used: the plain close must run the step's callback too, or the
    // manual step would never begin.
    menu->Close();
    Frames(30);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1) << "the lesson waits for a continue that cannot come";
    EXPECT_FALSE(ScrollablePanelsMenu::OnCloseMenu);
}

// The claim goes out when the step begins, but the step completes only when the chest event brings
// the rewards. It then records them in the game options, where the list of stacks holds one entry
// per chest: one stack with two rewards here.
TEST_F(MenuStepTest, OpenChestStepShowsTheTutorialChestOnceItsRewardsArrive) {
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {rt::CreateInstance<OpenChestStep>(), MakeManual()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    EXPECT_EQ(player->tutorialChestClaims, 1);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0) << "no rewards yet";
    CobbalEngine::Core::IPlayerResourcesManager::Rewards rewards(2);
    player->onOpenTutorialChest().Invoke(rewards);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1);
    auto* options = GameOptionsManager::Instance();
    EXPECT_EQ(options->RewardsStacks.size(), 1u);
    EXPECT_EQ(options->RewardsStacks.at(0).size(), 2u);
    EXPECT_EQ(options->ChestsOpened, std::vector<std::string>{"Chest_Tuto"});
    EXPECT_EQ(options->ChestTypeOpened, ChestType::Tutorial);
    EXPECT_EQ(contexts->requests, std::vector<std::string>{"Contexts/OpenChest"});
    // A second event must change nothing; if the step stayed subscribed, the chest screen would be
    // asked for twice.
    player->onOpenTutorialChest().Invoke(rewards);
    EXPECT_EQ(contexts->requests.size(), 1u) << "the step listens for one chest only";
}

// A claim that brings no chest (a silent or refusing lobby) is not waited on for ever: past the bound the
// player is told, and the message's button claims again; the chest that then comes goes on with the lesson.
// The shared message box of a menu scene, with its title and its one button.
struct MessageBox {
    ScalablePopUp* popup;
    XButton* ok;
};

// Builds the least a message needs: a title, one button and the manager that holds the box. Tests
// read the title's text to learn whether a message was shown, so it has to start out empty.
MessageBox MakeMessageBox() {
    auto* popupObject = rt::GameObject::Create("Popup");
    auto* popup = popupObject->AddComponent<ScalablePopUp>();
    popup->m_titleText = popupObject->AddComponent<rt::Text>();
    auto* ok = rt::GameObject::Create("Ok")->AddComponent<XButton>();
    ok->GetTransform()->SetParent(popupObject->GetTransform());
    popup->m_okLeftButton = ok;
    rt::GameObject::Create("Popups")->AddComponent<PopUpManager>()->m_popUpUI = popup;
    return {popup, ok};
}

// Looks the title up through the localization service instead of spelling it out, and gives an
// empty string when there is no service. Callers first assert that it is not empty; otherwise an
// unset title would equal it and the check would pass without any message.
std::string NoAnswerTitle() {
    auto* localization = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    return localization ? localization->GetLocalizedText(ServerAnswerWait::TITLE_KEY) : std::string();
}

TEST_F(MenuStepTest, OpenChestStepWithoutAChestTellsThePlayerAndClaimsAgainOnTheButton) {
    auto [popup, ok] = MakeMessageBox();

    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {rt::CreateInstance<OpenChestStep>(), MakeManual()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    ASSERT_EQ(player->tutorialChestClaims, 1);
    // Turns the waiting time into frames at sixty a second. The checks fall 30 frames before and
    // 30 frames after this bound, which leaves room for a few frames' difference without blurring
    // the two sides.
    const int bound = static_cast<int>(ServerAnswerWait::Seconds * 60);
    Frames(bound - 30);
    EXPECT_EQ(popup->m_titleText->GetText(), "") << "told before the bound";
    Frames(60);
    ASSERT_FALSE(NoAnswerTitle().empty());
    EXPECT_EQ(popup->m_titleText->GetText(), NoAnswerTitle()) << "the player is told";
    EXPECT_TRUE(ok->GetGameObject()->IsActiveSelf());
    // Waiting out the bound shows the message and no more; the second claim has to come from the
    // player's press.
    EXPECT_EQ(player->tutorialChestClaims, 1) << "no claim before the player asks";
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0);

    ok->onClick.Invoke();
    EXPECT_EQ(player->tutorialChestClaims, 2);
    // The step must still be listening after the message and the new claim, so that a late chest
    // completes it as a prompt one would.
    player->onOpenTutorialChest().Invoke(CobbalEngine::Core::IPlayerResourcesManager::Rewards(1));
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1);
    EXPECT_EQ(contexts->requests, std::vector<std::string>{"Contexts/OpenChest"});

    // Once the chest came, neither the wait nor an old message's button claims again.
    popup->m_titleText->SetText("");
    Frames(bound + 60);
    EXPECT_EQ(popup->m_titleText->GetText(), "");
    // The handler of the old message may still be on the button. The count staying at 2 shows that
    // it checks whether the chest has already come.
    ok->onClick.Invoke();
    EXPECT_EQ(player->tutorialChestClaims, 2);
}

// The lobby's refusal of the claim is its answer: the player is told at once rather than at the bound, and
// the message's button claims again. A granted claim's answer tells nothing (its chest follows).
TEST_F(MenuStepTest, OpenChestStepTellsALobbysRefusalAtOnce) {
    using Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseClaimTutorialChest;
    auto [popup, ok] = MakeMessageBox();
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {rt::CreateInstance<OpenChestStep>(), MakeManual()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    ASSERT_EQ(player->tutorialChestClaims, 1);

    // Left as constructed, the answer counts as a granted claim; only the refused one below has
    // its status changed.
    MsgResponseClaimTutorialChest granted;
    // Raised on the received-message event, which is where the step hears the lobby's answers, so
    // no connection is needed.
    Kyr::Mobile::Core::ReceivedEvent<MsgResponseClaimTutorialChest>().Raise(granted);
    // Two frames are far short of the waiting bound tested above, so a message seen after them can
    // come only from the answer itself.
    Frames(2);
    EXPECT_EQ(popup->m_titleText->GetText(), "") << "a granted claim told as a failure";

    MsgResponseClaimTutorialChest refused;
    // The status type is taken from the field, which avoids spelling out the name of the
    // enumeration.
    refused.status = decltype(refused.status)::Failure;
    Kyr::Mobile::Core::ReceivedEvent<MsgResponseClaimTutorialChest>().Raise(refused);
    Frames(2);
    ASSERT_FALSE(NoAnswerTitle().empty());
    EXPECT_EQ(popup->m_titleText->GetText(), NoAnswerTitle()) << "the refusal is not told";
    ok->onClick.Invoke();
    EXPECT_EQ(player->tutorialChestClaims, 2) << "the button does not claim again";
    // The retry leaves the step waiting: a new claim is not a chest, and completion still depends
    // on the chest event.
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0) << "the lesson went on without its chest";
}

// The flag's member pointer is a template argument and not a parameter, so every instance is an
// ordinary function from bool to step. That common signature lets steps of unrelated types sit in
// one table.
template <class Step, bool Step::*Field>
AbstractTutorialStep* FlagStep(bool on) {
    auto* step = rt::CreateInstance<Step>();
    step->*Field = on;
    return step;
}

// The steps that set a shared flag of a menu complete at once and leave the flag as they set it.
TEST_F(MenuStepTest, SharedFlagStepsSetTheirFlagAndCompleteAtOnce) {
    // Pairs the maker of a step with the address of the static flag it should set, so one loop can
    // check all the steps alike.
    struct Case {
        const char* name;
        AbstractTutorialStep* (*make)(bool);
        bool* flag;
    };
    const std::vector<Case> cases = {
        {"HeroUseBtnPropertyStep",
         &FlagStep<HeroUseBtnPropertyStep, &HeroUseBtnPropertyStep::m_canEnableUseButton>,
         &HeroDetailsPanel::CanEnableUseButton},
        {"CardUpdaterPropertiesStep",
         &FlagStep<CardUpdaterPropertiesStep,
                   &CardUpdaterPropertiesStep::m_quitUpdaterOnOutsideCardsBoundsClick>,
         &CardUpdateManager::QuitUpdaterOnOutsideCardsBoundsClick},
        {"HeroSwapBtnPropertyStep",
         &FlagStep<HeroSwapBtnPropertyStep, &HeroSwapBtnPropertyStep::m_canEnableSwapButton>,
         &HeroCardVisual::CanEnableSwapButton},
    };
    // One tutorial per case and value, all in the one collection, each started by its own text.
    std::vector<std::tuple<const Case*, bool, Tutorial*>> runs;
    // Three steps with two values each give six tutorials, with ids 100 to 600. The id is also
    // part of the starting text, so firing Contexts/T300 starts that one tutorial and no other.
    int32_t id = 100;
    for (const Case& c : cases)
        for (bool on : {false, true}) {
            Tutorial* asset =
                MakeTutorial(id, 0, On(GameplayEvent::ContextChanged, "Contexts/T" + std::to_string(id)));
            asset->m_tutorialSteps = {c.make(on), MakeManual()};
            // Keeps a pointer into the table of cases, which is constant and not resized, so the
            // pointer stays good for the whole test.
            runs.emplace_back(&c, on, asset);
            id += 100;
        }
    std::vector<Tutorial*> assets;
    for (auto& run : runs) assets.push_back(std::get<2>(run));
    Load(assets);
    // False runs before true for every step, so the second run has to change the flag back and
    // cannot pass on a value that was already there.
    for (auto& [c, on, asset] : runs) {
        SCOPED_TRACE(testing::Message() << c->name << " " << on);
        Tutorial* runtime = manager->GetTutorialById(asset->m_tutorialId);
        ASSERT_NE(runtime, nullptr);
        Fire(GameplayEvent::ContextChanged, "Contexts/T" + std::to_string(asset->m_tutorialId));
        EXPECT_EQ(*c->flag, on);
        // Read straight after the event, with no frames run, so a step that finished a frame later
        // would fail here.
        EXPECT_EQ(RunStep(runtime, 1)->begins, 1) << "the flag step completes inside its begin";
    }
    // These flags are static and outlast the test, so they are set to true for the tests that
    // follow.
    HeroDetailsPanel::CanEnableUseButton = true;
    CardUpdateManager::QuitUpdaterOnOutsideCardsBoundsClick = true;
    HeroCardVisual::CanEnableSwapButton = true;
}

// When the chapter-end panels close: the next chapter's screen at its first level (the open PvE screen
// shows that chapter), or after the last chapter the campaign map over the chapter screen.
TEST_F(MenuStepTest, ChapterEndStepOpensTheNextChapterOrTheMapAfterTheLast) {
    // Three chapters are enough to have a first, a middle and a last one; the step learns which
    // one is last from this service.
    auto* chapters = rt::CreateInstance<FakeAssetManager>();
    CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(
        chapters);
    for (int i = 0; i < 3; ++i) chapters->chapters.push_back(rt::CreateInstance<ChapterInfo>());
    auto* pve = rt::GameObject::Create("PveScreen")->AddComponent<MainMenuPVE>();
    // The step has no reference to the screen it refreshes, so the shared instance must be this
    // very object.
    ASSERT_EQ(MainMenuPVE::Instance(), pve);
    struct Case {
        int32_t chapterIndex;
        std::vector<std::string> requests;
        std::vector<std::string> pushed;
        int32_t chapterAfter;
        int32_t levelAfter;
        int32_t shownChapter;  // index of the chapter the PvE screen shows afterwards
    };
    // Starting at index 0 leads to chapter 1 at level 1, and index 1 leads to 2. Index 2 is the
    // last of three: the chapter and the level of 7 stay, the map is requested, and the chapter
    // screen is pushed so that going back from the map leads there.
    const std::vector<Case> cases = {
        {0, {"Contexts/Pve"}, {}, 1, 1, 1},
        {1, {"Contexts/Pve"}, {}, 2, 1, 2},
        {2, {"Contexts/PveMap"}, {"Contexts/Pve"}, 2, 7, 0},
    };
    std::vector<Tutorial*> assets;
    for (size_t i = 0; i < cases.size(); ++i) {
        auto* step = rt::CreateInstance<ChapterEndStep>();
        step->_scrollablePanelContextTag = "Contexts/Story";
        step->m_pveContextTag = "Contexts/Pve";
        step->m_pveMapContextTag = "Contexts/PveMap";
        const auto id = static_cast<int32_t>(100 * (i + 1));
        Tutorial* asset =
            MakeTutorial(id, 0, On(GameplayEvent::ContextChanged, "Contexts/T" + std::to_string(id)));
        asset->m_tutorialSteps = {step, MakeManual()};
        assets.push_back(asset);
    }
    Load(assets);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "chapter index " << c.chapterIndex);
        auto* options = GameOptionsManager::Instance();
        // Every case starts from the same place: a level of 7, which differs from the first level
        // the step may set, and the PvE screen on chapter 0. In the last row the screen is
        // expected to be still on 0, as nothing moved it.
        options->ChapterIndex = c.chapterIndex;
        options->LevelId = 7;
        pve->SetChapterIndex(0);
        pve->RefreshPve();
        ASSERT_EQ(pve->CurrentChapter(), chapters->chapters[0]);
        contexts->requests.clear();
        contexts->pushedHistory.clear();
        Tutorial* runtime = manager->GetTutorialById(assets[i]->m_tutorialId);
        ASSERT_NE(runtime, nullptr);
        Fire(GameplayEvent::ContextChanged, "Contexts/T" + std::to_string(assets[i]->m_tutorialId));
        EXPECT_EQ(contexts->requests, std::vector<std::string>{"Contexts/Story"});
        EXPECT_EQ(RunStep(runtime, 1)->begins, 0) << "waits for the panels to close";
        ASSERT_TRUE(ScrollablePanelsMenu::OnCloseMenu);
        ScrollablePanelsMenu::OnCloseMenu();
        // The request for the story panels was recorded before they closed, so it leads the
        // expected list; for the first row that is Contexts/Story and then Contexts/Pve.
        std::vector<std::string> expected{"Contexts/Story"};
        expected.insert(expected.end(), c.requests.begin(), c.requests.end());
        EXPECT_EQ(contexts->requests, expected);
        EXPECT_EQ(contexts->pushedHistory, c.pushed);
        EXPECT_EQ(options->ChapterIndex, c.chapterAfter);
        EXPECT_EQ(options->LevelId, c.levelAfter);
        EXPECT_EQ(pve->CurrentChapter(), chapters->chapters[c.shownChapter]) << "the PvE screen refreshed";
        EXPECT_EQ(RunStep(runtime, 1)->begins, 1);
    }
}

// Freezing hand cards: a card being dragged is dropped first; missing tags and objects without a card are
// skipped; giving them back enables them (their grey look: the next test).
TEST_F(MenuStepTest, DisableCardsStepFreezesTaggedCardsAndDropsADraggedOne) {
    using ProjectVantor::View::CardDraggable;
    // The tag goes on the parent and the card on its child, so the step has to search below the
    // tagged object.
    auto makeCard = [](const std::string& tag) {
        auto* root = rt::GameObject::Create(tag);
        root->SetTag(tag);
        auto* child = rt::GameObject::Create("Card");
        child->GetTransform()->SetParent(root->GetTransform());
        child->AddComponent<rt::RectTransform>();
        return child->AddComponent<CardDraggable>();
    };
    CardDraggable* first = makeCard("Tutorial/Card1");
    CardDraggable* second = makeCard("Tutorial/Card2");
    rt::GameObject::Create("Tutorial/NoCard")->SetTag("Tutorial/NoCard");
    rt::PointerEventData drag(nullptr);
    // A real drag is started through the card's own handler; freezing a card in the middle of a
    // drag must also end that drag, or the game would keep a current card that can no longer be
    // let go.
    second->OnBeginDrag(drag);
    ASSERT_EQ(CardDraggable::CurrentlyDraggedCard(), second);

    std::vector<Tutorial*> assets;
    for (auto state : {DisableCardsStep::State::Disabled, DisableCardsStep::State::Enabled}) {
        auto* step = rt::CreateInstance<DisableCardsStep>();
        step->m_cardsState = state;
        // The missing tag and the tag without a card come first, so a step that stopped at either
        // would leave both cards unfrozen and fail the checks.
        step->m_cardsToDisable = {"Tutorial/Missing", "Tutorial/NoCard", "Tutorial/Card1", "Tutorial/Card2"};
        const auto id = static_cast<int32_t>(100 * (assets.size() + 1));
        Tutorial* asset =
            MakeTutorial(id, 0, On(GameplayEvent::ContextChanged, "Contexts/T" + std::to_string(id)));
        asset->m_tutorialSteps = {step, MakeManual()};
        assets.push_back(asset);
    }
    Load(assets);
    // Starts the tutorial with this id and tells whether its card step completed. A tutorial that
    // was not found gives -1, which matches no expectation and avoids following a null pointer.
    auto run = [&](int32_t id, DisableCardsStep::State) {
        Tutorial* runtime = manager->GetTutorialById(id);
        Fire(GameplayEvent::ContextChanged, "Contexts/T" + std::to_string(id));
        return runtime ? RunStep(runtime, 1)->begins : -1;
    };
    EXPECT_EQ(run(100, DisableCardsStep::State::Disabled), 1);
    // The drag must be gone right after the step, without waiting for the player to let go.
    EXPECT_EQ(CardDraggable::CurrentlyDraggedCard(), nullptr) << "the drag ended";
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(second->IsEnabled());
    EXPECT_EQ(run(200, DisableCardsStep::State::Enabled), 1);
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_TRUE(second->IsEnabled());
}

// The client's own look: a frozen hand card turns grey in every image, and its art and frame come back when
// it is given back.
TEST_F(MenuStepTest, AFrozenHandCardLooksGreyUntilItIsGivenBack) {
    using ProjectVantor::View::CardDraggable;
    auto* root = rt::GameObject::Create("Tutorial/Card1");
    root->SetTag("Tutorial/Card1");
    root->SetActive(false);  // awakes once its images are set, as a hand card of the match scene
    auto* card = root->AddComponent<CardDraggable>();
    // Makes an image on a child object of its own, so that the four parts can carry different
    // materials at the same time.
    auto image = [&](const char* name) {
        auto* go = rt::GameObject::Create(name);
        go->GetTransform()->SetParent(root->GetTransform());
        return go->AddComponent<rt::Image>();
    };
    card->_imageBackground = image("Background");
    card->_cardBorder = image("Frame");
    card->_manaIcon = image("Mana");
    card->_cardImage = image("Art");
    // This grey belongs to the card and is a different material from the one the fixture gives to
    // the main menu manager, so the checks also show which of the two is used.
    card->_grayscaleMaterial = rt::New<rt::Material>();
    card->_selectedOutlineMaterial = rt::New<rt::Material>();
    // Activation comes last because the card sets up its own look when it wakes, using the images
    // and materials assigned above. The two assertions below rely on that having happened.
    root->SetActive(true);
    rt::Material* grey = card->_grayscaleMaterial.Get();
    // Kept from before the freeze, since the frame has to return to this exact material and not to
    // the default.
    rt::Material* frameLook = card->CardMaterial();
    ASSERT_NE(frameLook, nullptr);
    ASSERT_EQ(card->_cardBorder->GetAssignedMaterial(), frameLook);

    std::vector<Tutorial*> assets;
    for (auto state : {DisableCardsStep::State::Disabled, DisableCardsStep::State::Enabled}) {
        auto* step = rt::CreateInstance<DisableCardsStep>();
        step->m_cardsState = state;
        step->m_cardsToDisable = {"Tutorial/Card1"};
        const auto id = static_cast<int32_t>(100 * (assets.size() + 1));
        Tutorial* asset =
            MakeTutorial(id, 0, On(GameplayEvent::ContextChanged, "Contexts/T" + std::to_string(id)));
        asset->m_tutorialSteps = {step, MakeManual()};
        assets.push_back(asset);
    }
    Load(assets);
    const std::vector<rt::Image*> images = {card->_imageBackground.Get(), card->_cardBorder.Get(),
                                            card->_manaIcon.Get(), card->_cardImage.Get()};

    Fire(GameplayEvent::ContextChanged, "Contexts/T100");
    EXPECT_FALSE(card->IsEnabled());
    for (rt::Image* i : images) EXPECT_EQ(i->GetAssignedMaterial(), grey) << i->GetName() << " frozen";

    Fire(GameplayEvent::ContextChanged, "Contexts/T200");
    EXPECT_TRUE(card->IsEnabled());
    // These three had no material before the freeze, so null is their old look. The frame is
    // checked apart because it had one.
    for (rt::Image* i : {card->_imageBackground.Get(), card->_manaIcon.Get(), card->_cardImage.Get()})
        EXPECT_EQ(i->GetAssignedMaterial(), nullptr) << i->GetName() << " given back";
    EXPECT_EQ(card->_cardBorder->GetAssignedMaterial(), frameLook);
}

// The store forms: the pointer listens on every listed store element; the highlight lifts the listed ones.
TEST_F(MenuStepTest, StorePointerAndHighlightFollowTheListedElements) {
    auto* pointer = rt::GameObject::Create("TutorialPointer")->AddComponent<TutorialPointer>();
    pointer->_pointer = rt::GameObject::Create("Hand")->GetTransform();
    auto* highlight = rt::GameObject::Create("TutorialHighlight")->AddComponent<TutorialHighlight>();
    highlight->_highlightParent = rt::GameObject::Create("Lifted")->GetTransform();
    highlight->_highlight = rt::New<rt::Material>();
    std::vector<rt::Button*> buttons;
    std::vector<rt::Image*> images;
    // The elements share one tag and differ in name. The digit in the name equals the index used
    // in the steps' lists, so 1 means Element1.
    for (int i = 0; i < 3; ++i) {
        auto* element = rt::GameObject::Create("Element" + std::to_string(i));
        element->SetTag("Tutorial/Shop/ShopElement");
        auto* child = rt::GameObject::Create("Buy");
        child->GetTransform()->SetParent(element->GetTransform());
        buttons.push_back(child->AddComponent<rt::Button>());
        images.push_back(child->AddComponent<rt::Image>());
    }
    auto* lift = rt::CreateInstance<HighlightStep>();
    lift->m_highlightContext = GuidanceContext::InShop;
    lift->m_highlightedShopElements = {1};
    auto* point = rt::CreateInstance<PointerStep>();
    point->m_pointerContext = GuidanceContext::InShop;
    point->m_pointerShop = PointerStep::PointerShop::PointerOnCards;
    point->m_pointedShopElements = {0, 2};
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    // The highlight completes by itself, so one event runs it and starts the pointer, which then
    // holds the tutorial before the manual step at index 2.
    asset->m_tutorialSteps = {lift, point, MakeManual()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    ASSERT_EQ(highlight->Recorded().size(), 3u) << "every element is lifted, keyed by its name";
    EXPECT_EQ(highlight->Recorded()[1].first, "Element1");
    // All three elements are lifted but only index 1 gets the highlight material, so being
    // recorded does not mean being marked.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(images[i]->GetAssignedMaterial(), i == 1 ? highlight->_highlight.Get() : nullptr)
            << "only the listed element is marked: " << i;
    EXPECT_EQ(buttons[0]->onClick.GetRuntimeListenerCount(), 1);
    EXPECT_EQ(buttons[1]->onClick.GetRuntimeListenerCount(), 0);
    EXPECT_EQ(buttons[2]->onClick.GetRuntimeListenerCount(), 1);
    EXPECT_EQ(RunStep(runtime, 2)->begins, 0) << "the pointer waits for a click";

    buttons[0]->onClick.Invoke();
    EXPECT_EQ(RunStep(runtime, 2)->begins, 1);
    // One click ends the wait on both listed buttons: button 2 was not clicked, yet its listener
    // must go as well, or a later press would act on a finished step.
    for (rt::Button* b : buttons) EXPECT_EQ(b->onClick.GetRuntimeListenerCount(), 0);
}

// The hand is drawn only while the player sees what it points at: the player who goes to another screen (the
// button's panel closed, or another screen drawn over it) does not find it hanging there, and finds it
// again back on the screen; the click closes it for good.
TEST_F(MenuStepTest, APointerIsDrawnOnlyWhileWhatItPointsAtIsSeen) {
    // Given the same size as the two screens below, so that each of them covers the whole display.
    rt::Screen::SetResolution(1280, 720);
    rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
    auto* canvas = rt::GameObject::Create("Canvas");
    canvas->AddComponent<rt::Canvas>();
    canvas->AddComponent<rt::GraphicRaycaster>();
    // Makes a rectangle of a given size under a parent. Passing false keeps its local values as
    // they are instead of adjusting them to hold its place in the world.
    auto rect = [&](const char* name, rt::GameObject* parent, rt::Vector2 size) {
        auto* go = rt::GameObject::Create(name);
        auto* r = go->AddComponent<rt::RectTransform>();
        r->SetParent(parent->GetTransform(), false);
        r->SetSizeDelta(size);
        return go;
    };
    auto* pointer = rt::GameObject::Create("TutorialPointer")->AddComponent<TutorialPointer>();
    // A separate object under the pointer, so the hand can be switched off while the pointer goes
    // on watching for its target to come back. The checks look at its state in the hierarchy,
    // which also covers a switched-off parent.
    rt::GameObject* hand = rt::GameObject::Create("Hand");
    hand->GetTransform()->SetParent(pointer->GetTransform());
    pointer->_pointer = hand->GetTransform();
    // Two screens, each a menu of its own.
    rt::GameObject* panel = rect("Main menu panel", canvas, {1280, 720});
    panel->AddComponent<DOTweenMenu>();
    rt::GameObject* deckButton = rect("Deck button", panel, {200, 80});
    deckButton->SetTag("Tutorial/DeckButton");
    deckButton->AddComponent<rt::Image>();
    auto* button = deckButton->AddComponent<rt::Button>();
    rt::GameObject* otherScreen = rect("Arena screen", canvas, {1280, 720});
    // The image makes this screen something that covers what lies beneath; it is added to the
    // canvas after the main menu panel and starts switched off.
    otherScreen->AddComponent<rt::Image>();
    otherScreen->AddComponent<DOTweenMenu>();
    otherScreen->SetActive(false);
    // The button's own screen may lie over it (a tile's tap area over its card).
    rt::GameObject* tapArea = rect("Tap area", panel, {1280, 720});
    // Covers the button completely but belongs to the same menu. The hand must show all the same,
    // so being covered counts as unseen only when another menu does the covering.
    tapArea->AddComponent<rt::Image>();
    auto* point = rt::CreateInstance<PointerStep>();
    point->m_pointerContext = GuidanceContext::InGame;
    point->m_pointedItemTag = "Tutorial/DeckButton";
    Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {point, MakeManual()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    Frames(30);
    ASSERT_NE(pointer->State(), MENU_STATE::Closed);
    EXPECT_TRUE(hand->IsActiveInHierarchy());
    // Two ways for the button to go out of sight, each undone by calling it with false. In the
    // first the button itself becomes inactive; in the second it stays active and is merely
    // covered, so checking its active state would not be enough.
    const std::pair<const char*, std::function<void(bool)>> leavings[] = {
        {"its panel closed", [&](bool away) { panel->SetActive(!away); }},
        {"another screen drawn over it", [&](bool away) { otherScreen->SetActive(away); }},
    };
    for (const auto& [how, leave] : leavings) {
        SCOPED_TRACE(how);
        leave(true);
        Frames(2);
        EXPECT_FALSE(hand->IsActiveInHierarchy()) << "drawn over another screen";
        leave(false);
        Frames(2);
        EXPECT_TRUE(hand->IsActiveInHierarchy()) << "not back with its button";
    }
    // Hiding the hand is no completion: after both detours the step must still be waiting for the
    // click.
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0) << "the step still waits for its click";
    button->onClick.Invoke();
    Frames(30);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1);
    EXPECT_FALSE(hand->IsActiveInHierarchy());
    // Turning the panel off and on would bring back a hand that still followed its button; after
    // the click it has to stay away.
    panel->SetActive(false);
    panel->SetActive(true);
    Frames(2);
    EXPECT_FALSE(hand->IsActiveInHierarchy()) << "a closed pointer follows nothing";
}

// In game: one tagged object under its tag, several under the tag and their number, or both players'
// objects; a missing object is an error and the tutorial waits.
TEST_F(MenuStepTest, InGameHighlightKeysTaggedObjectsAndPlayers) {
    auto* highlight = rt::GameObject::Create("TutorialHighlight")->AddComponent<TutorialHighlight>();
    highlight->_highlightParent = rt::GameObject::Create("Lifted")->GetTransform();
    std::vector<rt::GameObject*> towers, players;
    auto* level = rt::GameObject::Create("Level");  // a lifted object goes back under its parent
    for (int i = 0; i < 3; ++i) {
        // The towers share one tag, so the step can tell them apart only by the number it adds to
        // the key.
        towers.push_back(rt::GameObject::Create("Tower" + std::to_string(i)));
        towers.back()->SetTag("Tutorial/Tower");
        towers.back()->GetTransform()->SetParent(level->GetTransform());
    }
    for (int i = 0; i < 2; ++i) {
        players.push_back(rt::GameObject::Create("Player" + std::to_string(i)));
        // The players carry no tag and are recognised by this component; the tag in the step
        // serves for them merely as the first part of the key.
        players.back()->AddComponent<ProjectVantor::View::PlayerController>();
        players.back()->GetTransform()->SetParent(level->GetTransform());
    }
    struct Case {
        const char* name;
        std::string tag;
        bool onlyOne;
        bool bothPlayers;
        std::vector<std::string> keys;
        std::vector<rt::GameObject*> lifted;
        bool completes;
        // Null where the case should succeed; the log is then not examined.
        const char* error;
    };
    // With the single form the key is the bare tag and the first tower is lifted. Otherwise a
    // number from 0 is appended, giving Tutorial/Tower0 to Tutorial/Tower2. The two missing rows
    // differ in the wording of the error, GameObject against GameObjects.
    const std::vector<Case> cases = {
        {"one tagged", "Tutorial/Tower", true, false, {"Tutorial/Tower"}, {towers[0]}, true, nullptr},
        {"all tagged",
         "Tutorial/Tower",
         false,
         false,
         {"Tutorial/Tower0", "Tutorial/Tower1", "Tutorial/Tower2"},
         towers,
         true,
         nullptr},
        {"both players",
         "Tutorial/Player",
         false,
         true,
         {"Tutorial/Player0", "Tutorial/Player1"},
         players,
         true,
         nullptr},
        {"one missing",
         "Tutorial/None",
         true,
         false,
         {},
         {},
         false,
         "GameObject with tag: Tutorial/None has not been found"},
        {"all missing",
         "Tutorial/None",
         false,
         false,
         {},
         {},
         false,
         "GameObjects with tag: Tutorial/None has not been found"},
    };
    std::vector<Tutorial*> assets;
    for (size_t i = 0; i < cases.size(); ++i) {
        auto* step = rt::CreateInstance<HighlightStep>();
        step->m_highlightedItemsTag = {cases[i].tag};
        step->m_highlightOnlyOneTaggedItem = cases[i].onlyOne;
        step->m_highlightOnBothPlayers = cases[i].bothPlayers;
        const auto id = static_cast<int32_t>(100 * (i + 1));
        Tutorial* asset =
            MakeTutorial(id, 0, On(GameplayEvent::ContextChanged, "Contexts/T" + std::to_string(id)));
        asset->m_tutorialSteps = {step, MakeManual()};
        assets.push_back(asset);
    }
    Load(assets);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Drops what the case before lifted, since the records are compared as a whole. It comes
        // before the log capture, so the capture holds just what this case writes.
        highlight->StopHighlight("", false);
        rt::LogCapture log;
        Fire(GameplayEvent::ContextChanged, "Contexts/T" + std::to_string(assets[i]->m_tutorialId));
        std::vector<std::string> keys;
        std::vector<rt::GameObject*> lifted;
        // Key and object are gathered in the order of the records, so the comparison also checks
        // that each key goes with its own object.
        for (const auto& [key, element] : highlight->Recorded()) {
            keys.push_back(key);
            lifted.push_back(element.m_highlightedElement.Get());
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(lifted, c.lifted);
        // A step that found nothing must not complete: the manual step stays at 0 and the tutorial
        // does not move on with nothing lifted.
        EXPECT_EQ(RunStep(manager->GetTutorialById(assets[i]->m_tutorialId), 1)->begins, c.completes ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(log.Has(c.error));
        }
    }
}

// The deck screen: tiles (a card with a button of its own, an info button, a use button) under the deck
// display, each tagged as a special card name, and one slot without a card.
class DeckStepTest : public MenuStepTest {
protected:
    // The parts of one tile that a step may point at or lift; the buttons sit on children, so each
    // has a separate listener count.
    struct Tile {
        rt::GameObject* root;
        rt::Button* cardButton;
        XButton* info;
        rt::Button* use;
    };
    void SetUp() override {
        MenuStepTest::SetUp();
        auto* pointerObject = rt::GameObject::Create("TutorialPointer");
        pointer = pointerObject->AddComponent<TutorialPointer>();
        pointer->_pointer = rt::GameObject::Create("Hand")->GetTransform();
        highlight = rt::GameObject::Create("TutorialHighlight")->AddComponent<TutorialHighlight>();
        highlight->_highlightParent = rt::GameObject::Create("Lifted")->GetTransform();
        highlight->_highlight = rt::New<rt::Material>();
        // Created before the tiles, because MakeTile hangs each of them under it. Zapper becomes
        // index 0 and Bolt index 1, and the slot without a card follows as the last child.
        display = rt::GameObject::Create("Deck")->AddComponent<DeckDisplayManager>();
        for (const char* name : {"Zapper", "Bolt"}) tiles.push_back(MakeTile(name));
        auto* empty = rt::GameObject::Create("EmptySlot");
        empty->GetTransform()->SetParent(display->GetTransform());
    }
    Tile MakeTile(const std::string& name) {
        // The card is stored first and the draggable is then given a plain pointer to it. Growing
        // the vector later moves the owning pointers but not the cards, so the earlier tiles stay
        // valid.
        cards.push_back(CollectionTest::MakeCard({name.c_str(), 3, 0, 1, 0}));
        auto* root = rt::GameObject::Create("Tile" + name);
        root->GetTransform()->SetParent(display->GetTransform());
        auto* visual = root->AddComponent<SingleCardVisual>();
        auto child = [&](const std::string& n, rt::GameObject* parent) {
            auto* go = rt::GameObject::Create(n);
            go->GetTransform()->SetParent(parent->GetTransform());
            return go;
        };
        rt::GameObject* cardObject = child("Card", root);
        // The same tag on every tile, so a step has to pick the right one by the name of the card
        // it holds.
        cardObject->SetTag("Tutorial/SpecialCardName");
        cardObject->AddComponent<rt::RectTransform>();
        auto* card = cardObject->AddComponent<ProjectVantor::View::CardDraggable>();
        card->SetCard(cards.back().get());
        rt::Button* cardButton = child("Press", cardObject)->AddComponent<rt::Button>();
        XButton* info = child("Info", root)->AddComponent<XButton>();
        // Set by hand, as the steps reach the info button through the visual's field.
        visual->_infoBtn = info;
        rt::GameObject* useObject = child("Use", root);
        // The tag is on the holder and the button one level below it, so lifting the tagged object
        // takes the button along.
        useObject->SetTag("Tutorial/Deck/Use");
        rt::Button* use = child("UseButton", useObject)->AddComponent<rt::Button>();
        return {root, cardButton, info, use};
    }
    // Runs the steps of a new tutorial, then a manual step; the manual step's begins.
    int Run(std::vector<AbstractTutorialStep*> steps) {
        // The added manual step has the last index, steps.size() - 1. A result of 1 means that all
        // the given steps completed during the event; 0 means that one of them is still waiting.
        // The tutorial is kept in the fixture so that a test can go on from there.
        steps.push_back(MakeManual());
        Tutorial* asset = MakeTutorial(100, 0, On(GameplayEvent::StageSelected));
        asset->m_tutorialSteps.assign(steps.begin(), steps.end());
        runtime = Load({asset});
        Fire(GameplayEvent::StageSelected);
        return RunStep(runtime, steps.size() - 1)->begins;
    }
    // The keys alone, in the order in which the objects were lifted.
    std::vector<std::string> RecordedKeys() const {
        std::vector<std::string> keys;
        for (const auto& [key, element] : highlight->Recorded()) keys.push_back(key);
        return keys;
    }

    TutorialPointer* pointer = nullptr;
    TutorialHighlight* highlight = nullptr;
    DeckDisplayManager* display = nullptr;
    // Owns the cards for as long as the fixture lives; the draggables were handed plain pointers
    // to them.
    std::vector<std::unique_ptr<ProjectVantor::CardModel::Card>> cards;
    std::vector<Tile> tiles;
    Tutorial* runtime = nullptr;
};

TEST_F(DeckStepTest, PointerOnADeckCardWaitsForItsButtonOrItsInfoButton) {
    std::vector<Tutorial*> assets;
    // The same pointer step in two tutorials that differ in the button asked for. Both are loaded
    // together and started by their own text, Contexts/A or Contexts/B.
    for (bool details : {false, true}) {
        auto* point = rt::CreateInstance<PointerStep>();
        point->m_pointerContext = GuidanceContext::InDeckMenu;
        point->AreCardsInCurrentDeck = true;
        point->m_pointedDeckCardName = "Bolt";
        point->m_pointToCardDetailsButton = details;
        Tutorial* asset = MakeTutorial(
            details ? 200 : 100, 0, On(GameplayEvent::ContextChanged, details ? "Contexts/B" : "Contexts/A"));
        asset->m_tutorialSteps = {point, MakeManual()};
        assets.push_back(asset);
    }
    Load(assets);
    for (bool details : {false, true}) {
        SCOPED_TRACE(details ? "info button" : "card button");
        rt::LogCapture log;
        Tutorial* run = manager->GetTutorialById(details ? 200 : 100);
        ASSERT_NE(run, nullptr);
        Fire(GameplayEvent::ContextChanged, details ? "Contexts/B" : "Contexts/A");
        // The slot without a card is reported in the log but does not stop the search. It comes
        // after Bolt among the children and is reported all the same, so the search goes past the
        // match.
        EXPECT_TRUE(log.Has("Cannot find CardDraggable script in  EmptySlot children"));
        // Whichever button is pointed at, the other one on the same tile must stay without a
        // listener, or pressing it would complete the step too.
        rt::Button* expected = details ? static_cast<rt::Button*>(tiles[1].info) : tiles[1].cardButton;
        rt::Button* other = details ? tiles[1].cardButton : static_cast<rt::Button*>(tiles[1].info);
        EXPECT_EQ(expected->onClick.GetRuntimeListenerCount(), 1);
        EXPECT_EQ(other->onClick.GetRuntimeListenerCount(), 0);
        EXPECT_EQ(tiles[0].cardButton->onClick.GetRuntimeListenerCount(), 0) << "another card";
        EXPECT_EQ(RunStep(run, 1)->begins, 0);
        expected->onClick.Invoke();
        EXPECT_EQ(RunStep(run, 1)->begins, 1);
        // Both tutorials use the one pointer in the scene, so it is given time to close before the
        // next one points with it.
        Frames(30);
    }
}

TEST_F(DeckStepTest, HighlightLiftsListedDeckTilesThenTheirUseButtonsForThePointer) {
    auto on = rt::CreateInstance<HighlightStep>();
    on->m_highlightContext = GuidanceContext::InDeckMenu;
    on->m_highlightedDeckCardNames = {"Bolt"};
    // Lifting waits for nothing, so the manual step has already begun when Run returns.
    EXPECT_EQ(Run({on}), 1);
    // The key is the card's name followed by the tile's index: Bolt is the second tile, hence
    // Bolt1. What is lifted is the whole tile and not just its card.
    EXPECT_EQ(RecordedKeys(), std::vector<std::string>{"Bolt1"});
    EXPECT_EQ(highlight->Recorded()[0].second.m_highlightedElement.Get(), tiles[1].root);
}

// Three steps work on one button: the first lifts it, the second points at it and waits, the third
// takes the lift back. The manual step after them has index 3, so Run gives 0 until the button is
// clicked.
TEST_F(DeckStepTest, PointerFindsTheHighlightedUseButtonOfACollectionCard) {
    auto* lift = rt::CreateInstance<HighlightStep>();
    lift->m_highlightContext = GuidanceContext::InDeckMenu;
    lift->AreCardsInCurrentDeck = false;
    lift->m_highlightUseButton = true;
    lift->m_highlightedDeckCardNames = {"Bolt"};
    auto* point = rt::CreateInstance<PointerStep>();
    point->m_pointerContext = GuidanceContext::InDeckMenu;
    point->m_pointToUseButton = true;
    point->m_pointedDeckCardName = "Bolt";
    auto* drop = rt::CreateInstance<HighlightStep>();
    drop->m_highlightContext = GuidanceContext::InDeckMenu;
    drop->AreCardsInCurrentDeck = false;
    drop->m_highlightUseButton = true;
    // Otherwise equal to the first step, so that it finds the same record and removes it.
    drop->turningHighlightOn = false;
    drop->m_highlightedDeckCardNames = {"Bolt"};
    EXPECT_EQ(Run({lift, point, drop}), 0) << "the pointer waits for the use button";
    EXPECT_EQ(RecordedKeys(), std::vector<std::string>{"Bolt1"});
    // Here the lifted object is the tagged holder of the use button, not the tile's root, although
    // the key is again Bolt1.
    EXPECT_EQ(highlight->Recorded()[0].second.m_highlightedElement.Get(),
              tiles[1].use->GetTransform()->GetParent()->GetGameObject());
    EXPECT_EQ(tiles[1].use->onClick.GetRuntimeListenerCount(), 1);
    EXPECT_EQ(tiles[0].use->onClick.GetRuntimeListenerCount(), 0);
    // The single click completes the pointer, runs the closing highlight and begins the manual
    // step, all before the next line and without any frames.
    tiles[1].use->onClick.Invoke();
    EXPECT_EQ(RunStep(runtime, 3)->begins, 1);
    EXPECT_TRUE(RecordedKeys().empty()) << "the closing highlight dropped it";
}

TEST_F(MenuStepTest, StoreTabTags) {
    using Tab = PointerStep::PointerShopTab;
    // Fixes the tag for each tab, letter for letter. The last row casts a bare 9 and expects the
    // tag of the card tab, so a value without a tag of its own falls back to that one.
    const std::pair<Tab, const char*> table[] = {{Tab::Cards, "Contexts/MainMenu/Store/Cards"},
                                                 {Tab::Gacha, "Contexts/MainMenu/Store/Gacha"},
                                                 {Tab::Cosmectic, "Contexts/MainMenu/Store/Cosmetic"},
                                                 {Tab::SC, "Contexts/MainMenu/Store/SC"},
                                                 {Tab::HC, "Contexts/MainMenu/Store/HC"},
                                                 {static_cast<Tab>(9), "Contexts/MainMenu/Store/Cards"}};
    // Compares the characters, since comparing two const char pointers directly would compare
    // addresses.
    for (const auto& [tab, tag] : table) EXPECT_STREQ(PointerStep::ShopTabTag(tab), tag);
}

}  // namespace
}  // namespace TutorialTesting
