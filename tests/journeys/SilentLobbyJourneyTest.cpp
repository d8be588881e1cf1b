// A request the lobby never answers: the store's free chest claimed online from a lobby that stays silent on
// it. The waiting overlay leaves with the screen that raised it, the wait ends after a bounded time, the
// player is told, and the screens take taps again.
#include <gtest/gtest.h>

#include <fstream>

#include "JourneySteps.h"
#include "PeerJourneys.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreMenu.h"
#include "session/errors/ConnectionOverlay.h"
#include "ui/framework/widgets/PopUpManager.h"
#include "ui/framework/widgets/ServerAnswerWait.h"

namespace {

using namespace Journeys;
using ProjectVantor::Session::ConnectionOverlay;

// The path JourneyDriver finds `object` by.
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

bool OverlayUp() {
    const ConnectionOverlay* overlay = ConnectionOverlay::Instance();
    return overlay && overlay->State() != MENU_STATE::Closed;
}

TEST(Journeys, AFreeChestTheLobbyNeverAnswersGivesTheScreensBackAndSaysSo) {
    JourneyDriver d("silent-free-chest");
    nlohmann::json record = LobbyRecordOfAReturningPlayer(d);
    ASSERT_TRUE(record.contains("decks")) << "no returning player to keep on the lobby";
    record["nextFreeChestTime"] = 1500000000;  // before the test clock's 2020: the free chest is there to take
    nlohmann::json scenario;
    scenario["heartbeatIntervalMs"] = 200;
    scenario["answers"]["Register"] = {{{"message", "PlayerData"}, {"fields", record}}};
    const std::string scenarioPath = (d.Folder() / "lobby.json").string();
    std::ofstream(scenarioPath) << scenario.dump();
    PeerProcess lobby("vantor-lobby-peer", scenarioPath);
    ASSERT_GT(lobby.Port(), 0);
    ASSERT_TRUE(WriteTheSdkWorld(d, lobby.Port()));
    ASSERT_TRUE(SignInOnlineAtTheMainMenu(d, lobby));

    ASSERT_TRUE(OpenTheStore(d));
    ASSERT_TRUE(d.Tap(kStore + "Categories/CategoryDailyDeals"));
    ASSERT_TRUE(d.WaitFor(
        [] { return StoreMenu::CurrentOpenedMenu() && !StoreMenu::CurrentOpenedMenu()->GridTiles().empty(); },
        "the daily deals in the grid"));
    const auto& tiles = StoreMenu::CurrentOpenedMenu()->GridTiles();
    ASSERT_TRUE(tiles.front().Get() && tiles.front()->IsFreeChest()) << "the free chest leads the daily deals";
    ASSERT_TRUE(d.Tap(kStore + "Grid/StoreElementTemplate(Clone)/Regular/BuyButton"));
    ASSERT_TRUE(d.WaitFor([&] { return lobby.Received("RequestClaimFreeChest") == 1; }, "the claim sent", 600));
    ASSERT_TRUE(d.WaitFor(OverlayUp, "the waiting overlay", 60));

    // The player goes back to the main menu meanwhile: the overlay leaves with the store that raised it, and
    // the wait for the answer goes on unseen up to its bound.
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    EXPECT_TRUE(d.WaitFor([] { return !OverlayUp(); }, "the overlay gone with the store", 60));
    const int bound = static_cast<int>(ServerAnswerWait::Seconds * 60);
    EXPECT_TRUE(d.WaitForText("did not answer", bound + 120)) << "the player is told";

    // The notice's button closes it, and the menu answers again.
    ScalablePopUp* notice = PopUpManager::instance() ? PopUpManager::instance()->m_popUpUI.Get() : nullptr;
    ASSERT_TRUE(notice && notice->m_okLeftButton && notice->m_text);
    EXPECT_EQ(notice->m_text->GetText().find("\\n"), std::string::npos)
        << "a line break shown as \\n: " << notice->m_text->GetText();
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition(); }, "the notice open"));
    d.Frames(30);
    ASSERT_TRUE(d.Tap(PathOf(notice->m_okLeftButton->GetGameObject())));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    d.Frames(30);
    ASSERT_TRUE(d.Tap(kMenu + "SettingsButton"));
    EXPECT_TRUE(d.WaitForContext("Contexts/Settings"));
}

}  // namespace
