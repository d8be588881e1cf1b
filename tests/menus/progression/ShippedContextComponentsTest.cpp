// The context components of the shipped scenes: the quit question of the main menu holds the game time while
// it is asked and gives back the scale it found, and its quit button ends the game through the quit context;
// the network lobby moves on to the game by itself once it is entered.
#include <string>
#include <vector>

#include "../ShippedMenusFixture.h"
#include "Application.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "Time.h"
#include "ui/framework/widgets/XButton.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using ShippedContextComponentsTest = ShippedMenusTest;

rt::GameObject* FindByName(const std::string& name) {
    for (auto* button : rt::FindObjectsOfType<XButton>(true))
        if (button->GetGameObject()->GetName() == name) return button->GetGameObject();
    return nullptr;
}

TEST_F(ShippedContextComponentsTest, TheQuitQuestionHoldsGameTimeAndGivesBackTheScaleItFound) {
    Enter("Contexts/MainMenu");
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    ASSERT_FALSE(contexts->InContextTransition());
    // Not 1, so that giving back a fixed 1 would show.
    rt::Time::SetTimeScale(0.5f);

    Enter("Contexts/ExitPopup");
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/ExitPopup");
    EXPECT_EQ(rt::Time::GetTimeScale(), 0.0f);
    rt::GameObject* stay = FindByName("StayButton");
    ASSERT_NE(stay, nullptr);
    auto* popup = stay->GetTransform()->GetParent()->GetParent()->GetGameObject();
    ASSERT_EQ(popup->GetName(), "ExitPopup");
    auto* fade = popup->GetComponent<rt::CanvasGroup>();
    ASSERT_NE(fade, nullptr);
    // Its own fade runs on real time: held game time would leave it unseen and its opening unfinished.
    EXPECT_FLOAT_EQ(fade->GetAlpha(), 1.0f);
    EXPECT_FALSE(contexts->InContextTransition());

    stay->GetComponent<XButton>()->Press();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    EXPECT_EQ(rt::Time::GetTimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(fade->GetAlpha(), 0.0f);

    // Asked again, it holds the time again and gives back the scale of that moment.
    rt::Time::SetTimeScale(1.0f);
    Enter("Contexts/ExitPopup");
    EXPECT_EQ(rt::Time::GetTimeScale(), 0.0f);
    contexts->RequestContextBack();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    EXPECT_EQ(rt::Time::GetTimeScale(), 1.0f);
}

TEST_F(ShippedContextComponentsTest, TheQuitQuestionsQuitButtonEndsTheGameByEnteringTheQuitContext) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/ExitPopup");
    rt::GameObject* quit = FindByName("QuitButton");
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(rt::Application::IsQuitRequested());
    quit->GetComponent<XButton>()->Press();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/Quit");
    EXPECT_TRUE(rt::Application::IsQuitRequested());
}

// The quit question dims the whole screen, the status bar too: a tap on the bar's buttons meets the question's
// dim layer, drawn over the bar's own canvas.
TEST_F(ShippedContextComponentsTest, TheQuitQuestionCoversTheStatusBar) {
    Enter("Contexts/MainMenu");
    std::vector<rt::GameObject*> barButtons;
    for (auto* button : rt::FindObjectsOfType<XButton>(false))
        for (const rt::Transform* t = button->GetTransform(); t; t = t->GetParent())
            if (t->GetGameObject()->GetName().rfind("StatusBar", 0) == 0) {
                barButtons.push_back(button->GetGameObject());
                break;
            }
    ASSERT_FALSE(barButtons.empty()) << "no status bar";
    Enter("Contexts/ExitPopup");
    rt::GameObject* stay = FindByName("StayButton");
    ASSERT_NE(stay, nullptr);
    const rt::Transform* popup = stay->GetTransform()->GetParent()->GetParent();
    for (rt::GameObject* button : barButtons) {
        rt::PointerEventData pointer(rt::EventSystem::GetCurrent());
        pointer.position = ScreenCentre(button->GetTransform());
        std::vector<rt::RaycastResult> hits;
        rt::EventSystem::GetCurrent()->RaycastAll(pointer, hits);
        ASSERT_FALSE(hits.empty()) << button->GetName();
        EXPECT_TRUE(hits.front().gameObject->GetTransform()->IsChildOf(popup))
            << button->GetName() << " is above the quit question: " << hits.front().gameObject->GetName();
    }
}

TEST_F(ShippedContextComponentsTest, TheNetworkLobbyMovesOnToTheGameOnceEntered) {
    Enter("Contexts/MainMenu");
    std::vector<std::string> requests;
    std::vector<std::string> currentAtRequest;
    auto token = contexts->onContextChangeRequested().Subscribe([&](const std::string& tag) {
        requests.push_back(tag);
        currentAtRequest.push_back(contexts->CurrentContext());
    });
    contexts->RequestContextChange("Contexts/NetworkLobby");
    for (int frame = 0; frame < 200 && contexts->CurrentContext() != "Contexts/Game"; ++frame) Frames(1);
    // (The offline lobby finds no match, so the game goes back to the menu afterwards.)
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0], "Contexts/NetworkLobby");
    EXPECT_EQ(requests[1], "Contexts/Game");
    EXPECT_EQ(currentAtRequest[1], "Contexts/NetworkLobby") << "asked for before the lobby was entered";
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/Game");
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
