// The chest-opening screen as a player meets it: the store's free chest opened offline, its rewards moved on
// by taps alone (no swipe), each card shown face up with its art once it reaches the centre, and the screen
// left for the store after the last one.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "JourneySteps.h"
#include "gamedata/GameConstants.h"
#include "menus/collection/OpenChestPanel.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreMenu.h"
#include "skeleton/Bone.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/Image.h"
#include "view/input/CardDraggable.h"

namespace {

using namespace Journeys;

TEST(Journeys, TheFreeChestsCardsAreShownAndTapsAloneMoveThroughItsRewards) {
    JourneyDriver d("chest-taps");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    ASSERT_TRUE(OpenTheStore(d));
    ASSERT_NE(d.App().GetManualClock(), nullptr);
    d.App().GetManualClock()->Advance(GameConstants::FREE_CHEST_TIME * 3600.0 + 1);
    ASSERT_TRUE(d.Tap("StoreMenu/StoreMenuContent/Categories/CategoryDailyDeals"));
    ASSERT_TRUE(d.WaitFor(
        [] { return StoreMenu::CurrentOpenedMenu() && !StoreMenu::CurrentOpenedMenu()->GridTiles().empty(); },
        "the daily deals in the grid"));
    ASSERT_TRUE(d.Tap("StoreMenu/StoreMenuContent/Grid/StoreElementTemplate(Clone)/Regular/BuyButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/OpenChest"));
    ASSERT_TRUE(d.WaitFor([&] { return d.Find("OpenChest/OpenChestContent/Chest") && !d.InTransition(); },
                          "the chest on screen"));
    {
        // A player taps the picture: the tap area holds the chest's base, the bone its body is drawn on
        // (skeleton space is the chest rect's own), not only the rect under the picture.
        rt::GameObject* chest = d.Find("OpenChest/OpenChestContent/Chest");
        rt::GameObject* area = d.Find("OpenChest/OpenChestContent/Chest/TapArea");
        ASSERT_NE(area, nullptr);
        auto* graphic = chest->GetComponent<rt::SkeletonGraphic>();
        ASSERT_NE(graphic, nullptr);
        ASSERT_NE(graphic->GetSkeleton(), nullptr);
        auto* areaRect = static_cast<rt::RectTransform*>(area->GetTransform());
        for (const char* name : {"base"}) {
            SCOPED_TRACE(name);
            const rt::Bone* bone = graphic->GetSkeleton()->FindBone(name);
            ASSERT_NE(bone, nullptr);
            const rt::Rect r = areaRect->GetRect();
            const rt::Vector2 inArea = bone->GetWorldPosition() - areaRect->GetAnchoredPosition();
            EXPECT_TRUE(inArea.x >= r.x && inArea.x <= r.x + r.width && inArea.y >= r.y &&
                        inArea.y <= r.y + r.height)
                << "bone at (" << bone->GetWorldX() << ", " << bone->GetWorldY() << ")";
        }
    }
    ASSERT_TRUE(d.Tap("OpenChest/OpenChestContent/Chest/TapArea"));
    OpenChestPanel* panel = rt::FindObjectOfType<OpenChestPanel>();
    ASSERT_NE(panel, nullptr);
    // Held weakly: the last tap ends the chest, and the screen goes during the frames that follow it.
    rt::Ref<CarousselScroll> caroussel = panel->_caroussel;
    ASSERT_TRUE(caroussel);
    ASSERT_TRUE(d.WaitFor([&] { return caroussel && caroussel->Count() > 0 && !caroussel->IsSliding(); },
                          "the rewards laid out"));

    int cardsSeen = 0, taps = 0;
    bool shot = false;
    while (d.CurrentContext() == "Contexts/OpenChest" && taps < 20) {
        d.Frames(60);  // a new card's reveal plays out
        if (!caroussel) break;
        if (ChestRewardContainer* centred = caroussel->CenteredElement(); centred && centred->IsCardOrHero) {
            SCOPED_TRACE(centred->RewardId);
            auto* draggable = centred->_cardDraggable.Get();
            ASSERT_NE(draggable, nullptr);
            EXPECT_TRUE(draggable->GetGameObject()->IsActiveInHierarchy()) << "the card is face up";
            EXPECT_NE(draggable->ShownCard(), nullptr);
            bool art = false;
            std::vector<rt::Image*> images;
            draggable->GetGameObject()->GetComponentsInChildren(images);
            for (rt::Image* image : images)
                art = art || (image->GetGameObject()->GetName() == "Art" && image->GetSprite());
            EXPECT_TRUE(art) << "the card shows its art";
            ++cardsSeen;
            if (!std::exchange(shot, true)) d.Screenshot("card-shown");
        }
        if (d.CurrentContext() != "Contexts/OpenChest" || !caroussel->IsEnabled()) continue;
        // A tap in the middle of the screen, where the rewards pass: no swipe.
        ASSERT_TRUE(d.Tap("OpenChest/OpenChestContent/Caroussel") || (caroussel && caroussel->CenteredElement()));
        ++taps;
    }
    EXPECT_GT(cardsSeen, 0) << "the free chest's cards were shown";
    EXPECT_TRUE(d.WaitForContext("Contexts/MainMenu/Store")) << "the last tap ends the chest";
}

}  // namespace
