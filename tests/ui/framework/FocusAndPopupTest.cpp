/*
 * Drives the back key, the focus groups and the popups through whole frames: input is injected,
 * the application steps, and the tests read the context in which the manager ends up. The focus
 * tests share a small tree of contexts with a recorder, a menu and a focus group for each tag,
 * plus one listener for the key. The popup tests build their own canvas, because a tap has to
 * travel through the event system and the raycaster to reach the panel. Contexts must be installed
 * before the first change is requested, and each request has to settle before its result is read.
 */
#include "FrameworkFixture.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "input/Input.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"
#include "ui/framework/contexts/AndroidBackButtonListener.h"
#include "ui/framework/contexts/ChangeContext.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/OnClickOutside.h"
#include "ui/framework/widgets/PopUpManager.h"

namespace framework_test {
namespace {

class FocusTest : public FrameworkTest {
protected:
    // Main, Shop and Item form a chain of parents, so going back from Item leads to Shop and then
    // to Main. ExitPopup has no parent and is marked independent, so it can be opened over Main.
    // Each focus group sits on an object of its own that carries the tag of its context.
    void SetUp() override {
        FrameworkTest::SetUp();
        Context exit = Make("ExitPopup");
        exit.m_isIndependantContext = true;
        Install({Make("Main"), Make("Shop", "Main"), Make("Item", "Shop"), exit});
        for (const char* tag : {"Main", "Shop", "Item", "ExitPopup"}) {
            Member(tag);
            auto* go = rt::GameObject::Create(std::string(tag) + "Focus");
            go->SetTag(tag);
            groups_[tag] = go->AddComponent<FocusGroup>();
        }
        auto* listener = rt::GameObject::Create("BackKey")->AddComponent<AndroidBackButtonListener>();
        // A pair names the current context first and the context to open second. "Untagged" as the
        // second name makes the key do nothing.
        listener->m_backButtonExceptions.push_back({"Main", "ExitPopup"});
        listener->m_backButtonExceptions.push_back({"ExitPopup", "Untagged"});
    }
    // One frame sees the key go down. The release is only injected here and takes effect in the
    // next frame that runs; Settle runs no frame when no transition or request is pending, so such
    // a test must step once more before it presses again.
    void PressBack() {
        rt::Input::InjectKey(rt::KeyCode::Escape, true);
        Frames(1);
        rt::Input::InjectKey(rt::KeyCode::Escape, false);
        Settle();
    }
    // Keyed by context tag; the objects themselves belong to the scene and go with it in TearDown.
    std::map<std::string, FocusGroup*> groups_;
};

TEST_F(FocusTest, TheBackKeyWalksTheFocusGroupsAndEndsAtTheExitPopup) {
    Go("Main");
    Go("Shop");
    Go("Item");
    EXPECT_EQ(FocusGroup::CurrentFocusGroup(), groups_["Item"]);
    // Three contexts were entered, yet the stack holds one group: that of the current context, not
    // one for each ancestor.
    EXPECT_EQ(FocusGroup::FocusStack().size(), 1u);

    // One press, heard by the listener and the current group: one back.
    PressBack();
    EXPECT_EQ(manager_->CurrentContext(), "Shop");
    EXPECT_EQ(FocusGroup::FocusStack(), (std::vector<FocusGroup*>{groups_["Shop"]}));
    PressBack();
    EXPECT_EQ(manager_->CurrentContext(), "Main");
    EXPECT_EQ(FocusGroup::FocusStack(), (std::vector<FocusGroup*>{groups_["Main"]}));
    // Main's exception opens the exit popup instead of going back.
    PressBack();
    EXPECT_EQ(manager_->CurrentContext(), "ExitPopup");
    EXPECT_EQ(FocusGroup::CurrentFocusGroup(), groups_["ExitPopup"]);
    // The popup's "Untagged" exception: the key does nothing there.
    PressBack();
    EXPECT_EQ(manager_->CurrentContext(), "ExitPopup");
}

TEST_F(FocusTest, AGroupRemembersTheSelectionOfItsContextWhileAChildRuns) {
    auto* canvas = rt::GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
    rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
    auto* buttonObject = rt::GameObject::Create("Play");
    buttonObject->AddComponent<rt::RectTransform>()->SetParent(canvas->GetTransform(), false);
    buttonObject->GetTransform()->SetParent(groups_["Main"]->GetTransform(), false);
    Go("Main");
    auto* button = buttonObject->AddComponent<rt::Button>();
    rt::EventSystem::GetCurrent()->SetSelectedGameObject(buttonObject);
    Go("Shop");
    // Clearing the selection while Shop runs means that the button found selected at the end was
    // put back by the return to Main and was not simply left over.
    rt::EventSystem::GetCurrent()->SetSelectedGameObject(nullptr);
    manager_->RequestContextBack();
    Settle();
    EXPECT_EQ(rt::EventSystem::GetCurrent()->GetCurrentSelectedGameObject(), button->GetGameObject());
}

TEST_F(FocusTest, AScreensBackOverrideTakesThePressInPlaceOfTheListenerAndTheGroups) {
    Go("Main");
    Go("Shop");
    auto* screen = rt::GameObject::Create("ShopBack")->AddComponent<AndroidBackButtonOverride>();
    int overrides = 0;
    screen->_onBackButtonPressed.AddListener([&] { ++overrides; });
    // Each press is the screen's own back, once, and no context back besides. (The key's release needs a
    // frame of its own: nothing else runs one here.)
    for (int press = 1; press <= 2; ++press) {
        PressBack();
        Frames(1);
        EXPECT_EQ(overrides, press);
        EXPECT_EQ(manager_->CurrentContext(), "Shop");
    }
    // Without the override the key goes back again.
    screen->SetEnabled(false);
    PressBack();
    EXPECT_EQ(overrides, 2);
    EXPECT_EQ(manager_->CurrentContext(), "Main");
}

// Reports chapter -1, the value by which this test puts the player in the first-time tutorial. The
// other answers come from the null manager.
class TutorialPlayer : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(TutorialPlayer, BaseScriptableService, "Tests.TutorialPlayer")
public:
    int32_t GetCurrentChapter() override { return -1; }
};
RT_OBJECT_JSON(TutorialPlayer)

TEST_F(FocusTest, DuringTheFirstTimeTutorialTheBackKeyOnlyOpensTheExitTutorialPopup) {
    Go("Main");
    Go("Shop");
    CobbalEngine::Core::ServicesManager::Instance()
        ->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(rt::CreateInstance<TutorialPlayer>());
    auto* popupObject = rt::GameObject::Create("ExitTutorial");
    auto* menu = popupObject->AddComponent<DOTweenMenu>();
    popupObject->AddComponent<ExitTutorialPopup>();
    int requests = 0;
    // Subscribed after both contexts have settled, so the count covers only what the key press
    // causes.
    auto token = manager_->onContextChangeRequested().Subscribe([&](const std::string&) { ++requests; });
    // The focus group of the current context still hears the key.
    groups_["Shop"]->SetEnabled(false);
    PressBack();
    EXPECT_EQ(menu->State(), MENU_STATE::Opened);
    EXPECT_EQ(manager_->CurrentContext(), "Shop");
    EXPECT_EQ(requests, 0);
}

class PopupTest : public FrameworkTest {};

// The object tagged Popup carries the panel, the menu, the context change and the click detector
// together. OpenSimplePopup reaches it through the manager's m_popUpUI and enters the Popup
// context; a tap outside asks for the context back, which leads to the parent, Main.
TEST_F(PopupTest, APopupOpenedOverAMenuClosesOnATapOutsideItsPanel) {
    Install({Make("Main"), Make("Popup", "Main")});
    Member("Main");
    rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
    auto* canvasObject = rt::GameObject::Create("Canvas");
    canvasObject->AddComponent<rt::RectTransform>();
    canvasObject->AddComponent<rt::Canvas>();
    canvasObject->AddComponent<rt::GraphicRaycaster>();
    auto* popupObject = rt::GameObject::Create("Popup");
    popupObject->SetTag("Popup");
    auto* panel = popupObject->AddComponent<rt::RectTransform>();
    panel->SetParent(canvasObject->GetTransform(), false);
    // Centred on (960, 540), a panel of 400 by 300 spans 760 to 1160 across and 390 to 690 up, so
    // the first tap below lands inside it and the one at (20, 20) far outside.
    panel->SetSizeDelta({400, 300});
    popupObject->AddComponent<rt::Image>();
    popupObject->AddComponent<Recorder>();
    popupObject->AddComponent<ManualMenu>();
    auto* change = popupObject->AddComponent<ChangeContext>();
    change->m_context = "Popup";
    auto* popup = popupObject->AddComponent<ScalablePopUp>();
    popup->m_context = change;
    auto* outside = popupObject->AddComponent<OnClickOutside>();
    outside->m_targetRectTransform = panel;
    int inside = 0;
    outside->m_onClicInsideTheTargetRectTransform.AddListener([&] { ++inside; });
    outside->m_onClicOutsideTheTargetRectTransform.AddListener([&] { change->RequestContextBack(); });
    rt::GameObject::Create("Popups")->AddComponent<PopUpManager>()->m_popUpUI = popup;

    Go("Main");
    PopUpManager::OpenSimplePopup("Hello", "Title");
    Settle();
    EXPECT_EQ(manager_->CurrentContext(), "Popup");
    // Press and release get a frame each, since both set within one frame would leave no press to
    // see. Settle then finishes a transition that the tap may have started.
    auto tap = [&](rt::Vector2 at) {
        rt::Input::InjectMousePosition(at);
        rt::Input::InjectMouseButton(0, true);
        Frames(1);
        rt::Input::InjectMouseButton(0, false);
        Frames(1);
        Settle();
    };
    tap({960, 540});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(manager_->CurrentContext(), "Popup");
    tap({20, 20});
    EXPECT_EQ(manager_->CurrentContext(), "Main");
}

TEST_F(PopupTest, ASecondManagerIsReportedAndIgnored) {
    auto* first = rt::GameObject::Create("A")->AddComponent<PopUpManager>();
    // The capture starts after the first manager exists, so the line must come from the second
    // one.
    rt::LogCapture log;
    rt::GameObject::Create("B")->AddComponent<PopUpManager>();
    EXPECT_TRUE(log.Has("DOUBLON DE SINGLETON"));
    EXPECT_EQ(PopUpManager::instance(), first);
}

}  // namespace
}  // namespace framework_test
