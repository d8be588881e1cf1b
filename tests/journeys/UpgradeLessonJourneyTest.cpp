// The upgrade lesson as a first-timer takes it offline: the guide lifts a deck card and points at it; the
// card tapped where the hand points (not its small details badge) opens its details, the pointer leaves and
// the guide goes on to explain the upgrade; started again in the middle of the lesson, the deck screen it
// comes back to works the same way.
#include <gtest/gtest.h>

#include <string>

#include "JourneySteps.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "menus/collection/SingleCardVisual.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "progression/tutorial/ui/TutorialHighlight.h"
#include "progression/tutorial/ui/TutorialPointer.h"
#include "ui/framework/menus/DOTweenMenu.h"

namespace {

using namespace Journeys;
using namespace CobbalEngine::Core;

constexpr int32_t kUpgradeLesson = 400;

std::string PathOf(const rt::GameObject* object) {
    std::string path;
    for (const rt::Transform* t = object->GetTransform(); t; t = t->GetParent()) {
        std::string name = t->GetGameObject()->GetName();
        if (!t->GetParent() && name.size() > 7 && name.compare(name.size() - 7, 7, "(Clone)") == 0)
            name.resize(name.size() - 7);
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

bool GuideWaitsForATap() {
    auto* dialog = TutorialDialog::Instance();
    return dialog && dialog->State() == MENU_STATE::Opened && dialog->DisableInputs();
}

// The card the guide lifted, tapped where the hand points; then its details show it, the hand leaves and the
// guide explains.
void TapTheLiftedCardAndSeeItsDetails(JourneyDriver& d) {
    rt::GameObject* lifted = nullptr;
    ASSERT_TRUE(d.WaitFor(
        [&] {
            TutorialHighlight* highlight = TutorialHighlight::Instance();
            rt::Transform* parent = highlight ? highlight->_highlightParent.Get() : nullptr;
            for (int i = 0; parent && i < parent->GetChildCount(); ++i)
                if (auto* tile = parent->GetChild(i)->GetGameObject()->GetComponent<SingleCardVisual>()) {
                    lifted = tile->GetGameObject();
                    return TutorialPointer::Instance() &&
                           TutorialPointer::Instance()->State() == MENU_STATE::Opened;
                }
            return false;
        },
        "the lifted card and the hand on it"));
    d.Frames(30);
    ASSERT_TRUE(d.Tap(PathOf(lifted) + "/TapArea")) << "the lifted card cannot be tapped";
    ASSERT_TRUE(d.WaitForContext("Contexts/CardDetails"));
    EXPECT_EQ(d.ReadText("Deck/CardDetails/CardDetailsContent/Name"), "Fireball")
        << "the details show no card";
    EXPECT_TRUE(d.WaitFor([] { return TutorialPointer::Instance()->State() == MENU_STATE::Closed; },
                          "the hand gone with the details shown", 240));
    EXPECT_TRUE(d.WaitFor(GuideWaitsForATap, "the guide explaining the upgrade", 240));
}

TEST(Journeys, TheUpgradeLessonGoesOnWhenTheLiftedCardItselfIsTapped) {
    JourneyDriver d("upgrade-lesson");
    ASSERT_TRUE(StartBeforeTheLesson(d, kUpgradeLesson));
    ASSERT_TRUE(d.WaitFor(GuideWaitsForATap, "the guide's word on the deck", 600));
    ASSERT_TRUE(d.Tap("TutorialUI/TutorialDialog/DialogPanel/CloseButton"));
    ASSERT_TRUE(d.WaitFor([] { return !GuideWaitsForATap(); }, "the guide's page tapped away", 120));
    d.Frames(30);
    ASSERT_TRUE(d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/DeckButton"));
    ASSERT_TRUE(
        d.WaitFor([&] { return d.CurrentContext().rfind("Contexts/Deck", 0) == 0 && !d.InTransition(); },
                  "the deck screen"));

    TapTheLiftedCardAndSeeItsDetails(d);
    EXPECT_FALSE(ServicesManager::Get<IPlayerResourcesManager>()->IsTutorialCompleted(kUpgradeLesson));

    d.Note("a second start in the middle of the lesson takes it up again on the deck screen");
    d.Restart();
    ASSERT_TRUE(
        d.WaitFor([&] { return d.CurrentContext().rfind("Contexts/Deck", 0) == 0 && !d.InTransition(); },
                  "the deck screen again", 3000));
    TapTheLiftedCardAndSeeItsDetails(d);
    // The guide's page tapped away, the details stay for the upgrade the lesson is about.
    ASSERT_TRUE(d.Tap("TutorialUI/TutorialDialog/DialogPanel/CloseButton"));
    d.Frames(60);
    EXPECT_EQ(d.CurrentContext(), "Contexts/CardDetails") << "the lesson took the player out of the details";
    constexpr int32_t kFireball = -1557263312;
    auto* player = ServicesManager::Get<IPlayerResourcesManager>();
    const int32_t level = player->GetGadgetLevel(kFireball);
    ASSERT_TRUE(d.WaitUntilUncovered("Deck/CardDetails/CardDetailsContent/UpgradeButton", 120));
    ASSERT_TRUE(d.Tap("Deck/CardDetails/CardDetailsContent/UpgradeButton"));
    EXPECT_TRUE(
        d.WaitFor([&] { return player->GetGadgetLevel(kFireball) == level + 1; }, "the card a level up"));
}

}  // namespace
