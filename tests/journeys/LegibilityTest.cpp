// Every screen a player reaches, reached as a player would (the journeys' paths) and checked on its picture:
// texts that stand out from what lies behind them and fit their rectangles, no interactive element under
// another, no image without a picture, no screen that is mostly one flat colour. With VANTOR_SCREENS naming a
// folder (`make screenshots`), each screen's picture is written there as <screen>.png. With
// VANTOR_SCREENS_LANGUAGE naming a language's number (French is 14), the device speaks that language, so
// the screens are those a player of that language sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include <nlohmann/json.hpp>

#include "JourneySteps.h"
#include "PeerJourneys.h"
#include "ScreenChecks.h"
#include "gamedata/GameConstants.h"
#include "SystemLanguage.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "match/controller/GameController.h"
#include "menus/collection/CardDetailsPanel.h"
#include "menus/collection/CarousselScroll.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/collection/OpenChestPanel.h"
#include "menus/progression/quests/SpecialEventSection.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreMenu.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "rendering/PngCodec.h"
#include "rendering/SpriteRenderer.h"
#include "ui/Image.h"
#include "ui/RichText.h"
#include "ui/Selectable.h"
#include "ui/Text.h"
#include "ui/framework/widgets/ServerAnswerWait.h"
#include "view/level/LevelViewManager.h"
#include "window/DrawingBackend.h"

namespace {

using namespace Journeys;
using CobbalEngine::Core::ILocalizationManager;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::Match::GameController;
using ProjectVantor::MobileLobby::FakeMobileLobby;

// The device's language for every journey of the run, when one is named.
[[maybe_unused]] const bool kDeviceLanguageSet = [] {
    const char* language = std::getenv("VANTOR_SCREENS_LANGUAGE");
    if (language && *language) rt::SetDeviceLanguage(static_cast<rt::SystemLanguage>(std::atoi(language)));
    return true;
}();

// A text of the language in force.
std::string Localized(const char* key) {
    return ServicesManager::Get<ILocalizationManager>()->GetLocalizedText(key);
}

// A quarter-size copy (each pixel the mean of a 4 x 4 block), as docs/screens shows the screens.
rt::PixelImage Quarter(const rt::PixelImage& full) {
    rt::PixelImage small(full.width / 4, full.height / 4);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx) {
                    const rt::Color c = rt::PixelImage::Unpack(full.At(x * 4 + dx, y * 4 + dy));
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                }
            small.pixels[static_cast<size_t>(y) * small.width + x] =
                rt::PixelImage::Pack(rt::Color{sum[0] / 16, sum[1] / 16, sum[2] / 16, sum[3] / 16});
        }
    return small;
}

// The labels a player reads first, as the picture shows them: the texts of buttons and titles drawn at full
// strength (not dimmed under a popup). Rich texts give their text without tags.
std::vector<ShownText> Labels(const std::vector<ShownText>& shown) {
    std::vector<ShownText> labels;
    for (ShownText t : shown) {
        if (t.strength < 0.75) continue;
        const rt::GameObject* object = t.graphic->GetGameObject();
        if (!object->GetComponentInParent<rt::Selectable>() && object->GetName().find("Title") == std::string::npos)
            continue;
        if (const auto* rich = dynamic_cast<const rt::RichText*>(t.graphic)) t.text = rich->GetParsedText();
        std::replace(t.text.begin(), t.text.end(), '\n', ' ');
        if (t.text.find_first_not_of(' ') != std::string::npos) labels.push_back(t);
    }
    return labels;
}

// What tools/art/ocr-check.py reads: each label's rectangle cut from the picture, in black letters on white
// (frames and rims that reach its edge taken off), three times as large, one under the other; and a listing
// of them, one a line: the rows the cut takes on the sheet, a tab, the label.
void WriteLabelSheet(const rt::PixelImage& picture, const std::vector<ShownText>& labels,
                     const std::filesystem::path& png, const std::filesystem::path& listing) {
    constexpr int kScale = 3, kMargin = 1, kGap = 40;
    struct Cut {
        int x0, y0, x1, y1;
    };
    std::vector<Cut> cuts;
    int width = 0, height = kGap;
    for (const ShownText& t : labels) {
        Cut c{std::max(0, static_cast<int>(t.x0) - kMargin), std::max(0, static_cast<int>(t.y0) - kMargin),
              std::min(picture.width, static_cast<int>(t.x1) + kMargin),
              std::min(picture.height, static_cast<int>(t.y1) + kMargin)};
        if (c.x1 <= c.x0 || c.y1 <= c.y0) c = {0, 0, 1, 1};
        cuts.push_back(c);
        width = std::max(width, (c.x1 - c.x0) * kScale + 2 * kGap);
        height += (c.y1 - c.y0) * kScale + kGap;
    }
    const uint32_t white = rt::PixelImage::Pack(255, 255, 255, 255);
    rt::PixelImage sheet(std::max(width, 1), height, white);
    auto grey = [&](int x, int y) {
        const rt::Color c = rt::PixelImage::Unpack(picture.At(x, y));
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    std::ofstream out(listing);
    int top = kGap;
    for (size_t i = 0; i < cuts.size(); ++i) {
        const Cut& c = cuts[i];
        // Letters lighter than their ground (the grey most of the cut shows) are turned over, so that letters
        // are dark; then black and white, halfway between the letters' own grey and the ground's.
        const rt::Color ink = labels[i].graphic->GetDrawnColor();
        const float inkGrey = 0.2126f * ink.r + 0.7152f * ink.g + 0.0722f * ink.b;
        std::vector<float> greys;
        for (int y = c.y0; y < c.y1; ++y)
            for (int x = c.x0; x < c.x1; ++x) greys.push_back(grey(x, y));
        std::nth_element(greys.begin(), greys.begin() + greys.size() / 2, greys.end());
        const float ground = greys[greys.size() / 2];
        const bool turn = inkGrey > ground;
        auto shade = [&](int x, int y) { return turn ? 1 - grey(x, y) : grey(x, y); };
        const float threshold = turn ? 1 - (inkGrey + ground) / 2 : (inkGrey + ground) / 2;
        const int w = (c.x1 - c.x0) * kScale, h = (c.y1 - c.y0) * kScale;
        std::vector<bool> dark(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Bilinear, from the cut's own pixels.
                const float fx = std::clamp((x + 0.5f) / kScale - 0.5f, 0.f, c.x1 - c.x0 - 1.f);
                const float fy = std::clamp((y + 0.5f) / kScale - 0.5f, 0.f, c.y1 - c.y0 - 1.f);
                const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
                const int jx = std::min(ix + 1, c.x1 - c.x0 - 1), jy = std::min(iy + 1, c.y1 - c.y0 - 1);
                const float ax = fx - ix, ay = fy - iy;
                const float v = (shade(c.x0 + ix, c.y0 + iy) * (1 - ax) + shade(c.x0 + jx, c.y0 + iy) * ax) * (1 - ay) +
                                (shade(c.x0 + ix, c.y0 + jy) * (1 - ax) + shade(c.x0 + jx, c.y0 + jy) * ax) * ay;
                dark[static_cast<size_t>(y) * w + x] = v < threshold;
            }
        // What is dark from the cut's edge in is a frame or a rim, not letters: white.
        std::vector<std::pair<int, int>> open;
        for (int x = 0; x < w; ++x) open.insert(open.end(), {{x, 0}, {x, h - 1}});
        for (int y = 0; y < h; ++y) open.insert(open.end(), {{0, y}, {w - 1, y}});
        while (!open.empty()) {
            const auto [x, y] = open.back();
            open.pop_back();
            if (x < 0 || y < 0 || x >= w || y >= h || !dark[static_cast<size_t>(y) * w + x]) continue;
            dark[static_cast<size_t>(y) * w + x] = false;
            open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (dark[static_cast<size_t>(y) * w + x])
                    sheet.pixels[static_cast<size_t>(top + y) * sheet.width + kGap + x] = rt::PixelImage::Pack(0, 0, 0, 255);
        out << top << ' ' << top + h << '\t' << labels[i].text << '\n';
        top += h + kGap;
    }
    EXPECT_TRUE(rt::PngCodec::WriteFile(sheet, png.string())) << png;
}

// Screens whose layout is not yet legible (their problems are listed on stderr and in <screen>.problems
// beside the picture, and docs/visual-design.md says what is left): they are checked, and a screen of
// this list that meets every rule fails the test, so that it leaves the list.
const std::set<std::string> kNotYetLegible = {};

// Lets the screen's opening tweens end, then checks its picture (and writes it for `make screenshots`).
void Look(JourneyDriver& d, const std::string& screen) {
    d.WaitFor([&] { return !d.InTransition(); }, "the screen settled");
    d.Frames(90);
    rt::PixelImage picture;
    std::vector<ShownText> shown;
    const std::vector<ScreenProblem> problems = CheckScreen(screen, &picture, {}, &shown);
    if (const char* folder = std::getenv("VANTOR_SCREENS"); folder && *folder) {
        std::filesystem::create_directories(folder);
        const std::string path = (std::filesystem::path(folder) / (screen + ".png")).string();
        EXPECT_TRUE(rt::PngCodec::WriteFile(picture, path)) << path;
        std::filesystem::create_directories(std::filesystem::path(folder) / "small");
        EXPECT_TRUE(rt::PngCodec::WriteFile(Quarter(picture),
                                            (std::filesystem::path(folder) / "small" / (screen + ".png")).string()));
        WriteLabelSheet(picture, Labels(shown), std::filesystem::path(folder) / (screen + ".labels.png"),
                        std::filesystem::path(folder) / (screen + ".labels"));
        // Every text the picture shows, one a line, for the read-back's language check.
        std::ofstream texts(std::filesystem::path(folder) / (screen + ".texts"));
        for (ShownText t : shown) {
            if (t.strength <= 0) continue;
            if (const auto* rich = dynamic_cast<const rt::RichText*>(t.graphic)) t.text = rich->GetParsedText();
            std::replace(t.text.begin(), t.text.end(), '\n', ' ');
            texts << t.text << '\n';
        }
        d.Note("screen " + path);
    }
    std::string listed;
    for (const ScreenProblem& p : problems) listed += Describe(p) + "\n";
    if (const char* folder = std::getenv("VANTOR_SCREENS"); folder && *folder)
        std::ofstream(std::filesystem::path(folder) / (screen + ".problems")) << listed;
    if (kNotYetLegible.contains(screen)) {
        EXPECT_FALSE(problems.empty()) << screen << " meets every rule now: take it off kNotYetLegible";
        if (!problems.empty()) d.Note("not yet legible, " + std::to_string(problems.size()) + " problems:\n" + listed);
        return;
    }
    for (const ScreenProblem& p : problems) ADD_FAILURE() << Describe(p);
}

// The level as the match frame shows it: every cell of the level's tilemap holds a tile with a picture, and
// the share of the frame that changes when the tilemap is hidden (what its tiles cover) is returned.
// The share of the frame the level's drawing makes: its tiles and the sprites of its art set.
double LevelShareOfTheFrame() {
    auto* view = rt::FindObjectOfType<ProjectVantor::View::LevelViewManager>();
    if (!view || !view->_mainTilemap) {
        ADD_FAILURE() << "the match has no level tilemap";
        return 0;
    }
    rt::Tilemap& map = *view->_mainTilemap;
    for (const rt::Vector3Int& cell : map.GetUsedCells()) {
        auto* tile = dynamic_cast<rt::Tile*>(map.GetTile(cell));
        EXPECT_TRUE(tile && tile->sprite) << "the tile at " << cell.x << ", " << cell.y << " has no picture";
    }
    std::vector<rt::GameObject*> parts{map.GetGameObject()};
    size_t artSprites = 0;
    for (const auto& container :
         {view->m_platformSpritesGameObject, view->m_platformsSupportGameObject, view->m_propsGameObject,
          view->m_backgroundGameObject, view->m_wallsGameObject, view->m_wallPlatformsGameObject})
        if (container) {
            parts.push_back(container.Get());
            std::vector<rt::SpriteRenderer*> renderers;
            container->GetComponentsInChildren(renderers, true);
            for (auto* r : renderers) {
                ++artSprites;
                EXPECT_TRUE(r->GetSprite()) << r->GetGameObject()->GetName() << " has no picture";
            }
        }
    EXPECT_GT(map.GetUsedTilesCount() + artSprites, 0u) << "the level placed no tiles and no art";
    rt::OffscreenBackend backend;
    const rt::PixelImage with = backend.DrawFrame();
    for (auto* part : parts) part->SetActive(false);
    const rt::PixelImage without = backend.DrawFrame();
    for (auto* part : parts) part->SetActive(true);
    if (with.width != without.width || with.height != without.height || with.pixels.empty()) return 0;
    size_t changed = 0;
    for (size_t i = 0; i < with.pixels.size(); ++i) changed += with.pixels[i] != without.pixels[i];
    return static_cast<double>(changed) / static_cast<double>(with.pixels.size());
}

bool BackToTheMainMenu(JourneyDriver& d) {
    for (int i = 0; i < 4 && d.CurrentContext() != "Contexts/MainMenu"; ++i) {
        d.Back();
        d.Frames(30);
    }
    return d.WaitForContext("Contexts/MainMenu");
}

TEST(Legibility, TheAgreementOnTheBootScreen) {
    JourneyDriver d("screens-agreement");
    d.Start();
    ASSERT_TRUE(d.WaitFor([&] { return d.Find("BootCanvas/EulaPanel") != nullptr; }, "the agreement panel"));
    Look(d, "agreement");
    // Play looks usable only once the agreement is accepted.
    const rt::Graphic* play = d.Find("BootCanvas/EulaPanel/PlayButton")->GetComponent<rt::Image>();
    const rt::Color before = play->GetDrawnColor();
    // The agreement's own words, and back to the panel.
    ASSERT_TRUE(d.Tap("BootCanvas/EulaPanel/ReadAgreementButton"));
    ASSERT_TRUE(d.WaitFor([&] { return d.Find("BootCanvas/AgreementPage") != nullptr; }, "the agreement's text"));
    Look(d, "agreement-text");
    // The back key closes the text as its button does.
    d.Back();
    ASSERT_TRUE(d.WaitFor([&] { return d.Find("BootCanvas/AgreementPage") == nullptr; }, "the text closed by back"));
    ASSERT_TRUE(d.Tap("BootCanvas/EulaPanel/ReadAgreementButton"));
    ASSERT_TRUE(d.WaitFor([&] { return d.Find("BootCanvas/AgreementPage") != nullptr; }, "the text again"));
    ASSERT_TRUE(d.Tap("BootCanvas/AgreementPage/AgreementBox/CloseAgreementButton"));
    ASSERT_TRUE(d.WaitFor([&] { return d.Find("BootCanvas/AgreementPage") == nullptr; }, "the text closed"));
    ASSERT_TRUE(d.Tap("BootCanvas/EulaPanel/AcceptEula"));
    d.Frames(30);
    const rt::Color after = play->GetDrawnColor();
    EXPECT_GT(after.r + after.g - after.b, before.r + before.g - before.b + 0.5f)
        << "play is drawn in the accent colour only once the agreement is accepted";
}

TEST(Legibility, TheFirstLessonsDialogInTheFirstMatch) {
    // A new player goes into the first tutorial's match, found through the lobby and played on the game
    // server, whose lessons speak through the dialog.
    JourneyDriver d("screens-tutorial");
    PeerProcess server("vantor-gameserver-peer", "",
                       {"--play", "--content", SessionTest::SourceDir() + "/assets/resources", "--match-seconds", "40"});
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    PeerProcess lobby("vantor-lobby-peer", SessionTest::SourceDir() + "/tools/peers/play/lobby.json",
                      {"--game-server-port", std::to_string(server.Port())});
    ASSERT_GT(lobby.Port(), 0) << "the lobby peer did not start";
    ASSERT_TRUE(WriteTheSdkWorld(d, lobby.Port()));
    d.SetExtraBootServices({std::string(LobbyPlayerResourcesManager::StaticType().fullName)});
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    d.Start();
    ASSERT_TRUE(d.WaitFor(LobbyConnected, "the lobby connected", 3000));
    ASSERT_TRUE(AcceptTheAgreement(d));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game", 3000));
    ASSERT_TRUE(d.WaitFor([&] { return server.Received("Connect") == 1; }, "the game server joined", 3000));
    ASSERT_TRUE(d.WaitFor(
        [] {
            auto* dialog = TutorialDialog::Instance();
            return dialog && dialog->State() == MENU_STATE::Opened;
        },
        "the lesson's dialog", 60 * 15));
    // The lesson speaks as soon as the match's scene is there; the level comes with the match's start, a
    // little later, in real time: the picture shows the dialog over the level.
    d.SetRealTimePerFrame(std::chrono::milliseconds(16));
    ASSERT_TRUE(d.WaitFor(
        [] {
            auto* c = GameController::Instance();
            return c && c->SimulationTime() > 0;
        },
        "the match clock running", 600));
    Look(d, "tutorial-dialog");
}

TEST(Legibility, TheMenuScreens) {
    JourneyDriver d("screens-menus");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    Look(d, "main-menu");

    ASSERT_TRUE(d.Tap(kMenu + "SettingsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Settings"));
    // The language list and the notifications' switches under the captions that say what they choose.
    EXPECT_EQ(d.ReadText("MainMenuCanvas/Settings/SettingsContent/LanguagesCaption"), Localized("SETTINGS_LANGUAGE"));
    EXPECT_EQ(d.ReadText("MainMenuCanvas/Settings/SettingsContent/NotificationsCaption"),
              Localized("SETTINGS_NOTIFICATIONS"));
    Look(d, "settings");
    ASSERT_TRUE(BackToTheMainMenu(d));

    ASSERT_TRUE(d.Tap(kMenu + "QuestsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/DailyQuests"));
    Look(d, "daily-quests");
    ASSERT_TRUE(BackToTheMainMenu(d));

    ASSERT_TRUE(d.Tap(kMenu + "MissionsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Missions"));
    Look(d, "missions");
    ASSERT_TRUE(BackToTheMainMenu(d));

    ASSERT_TRUE(d.Tap(kMenu + "AchievementsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Achievements"));
    Look(d, "achievements");
    ASSERT_TRUE(BackToTheMainMenu(d));

    ASSERT_TRUE(d.Tap("StatusBar/Bar/ProfileButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PlayerProfile"));
    Look(d, "profile");
    // The arena's and the campaign's figures, each beside the caption that says what it counts.
    const std::vector<std::string> arenaFigures{"Trophies", "TopTrophies", "MatchesWon", "OpponentsBeaten", "FlagsTaken"};
    const std::vector<std::string> campaignFigures{"StagesBeaten"};
    for (const auto& [tab, view, figures, screen] :
         {std::tuple{"PvpTab", "PvP", &arenaFigures, "profile-arena"},
          std::tuple{"CampaignTab", "Campaign", &campaignFigures, "profile-campaign"}}) {
        ASSERT_TRUE(d.Tap(std::string("PlayerProfile/PlayerProfileContent/Tabs/") + tab));
        const std::string shown = std::string("PlayerProfile/PlayerProfileContent/Scroll/Content/") + view;
        ASSERT_TRUE(d.WaitFor([&] { return d.Find(shown) && d.Find(shown)->IsActiveInHierarchy(); }, shown));
        for (const std::string& figure : *figures)
            EXPECT_FALSE(d.ReadText(shown + "/" + figure + "Caption").empty()) << figure << " has no caption";
        Look(d, screen);
    }
    ASSERT_TRUE(d.Tap("PlayerProfile/PlayerProfileContent/Tabs/AchievementsTab"));
    ASSERT_TRUE(d.WaitFor(
        [&] { return d.Find("PlayerProfile/PlayerProfileContent/Scroll/Content/Achievements") != nullptr; },
        "the achievements tab"));
    Look(d, "profile-achievements");
    ASSERT_TRUE(BackToTheMainMenu(d));

    // Three cards owned outside the deck and one still to be found: the owned tiles' use buttons, the
    // "To be found" title and its grid all on the screen together, where one could lie over another.
    for (const char* card : {"6ae4f487f7694f23a2c4778db592643d", "357fa20fdc764dcfbccd93d2ea9fc079",
                             "8b00af6cee3149e5bffc19da59d36c74"})
        FakeMobileLobby::Instance().AddCards(card, 1);
    d.Frames(2);
    ASSERT_TRUE(d.Tap(kMenu + "DeckButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/DeckCollection"));
    const std::string collection = "Deck/DeckContent/CollectionScroll/Viewport/Content/";
    ASSERT_TRUE(d.WaitFor([&] { return d.Find(collection + "OwnedGrid/CardTile(Clone)/UseButton") != nullptr; },
                          "an owned card's use button"));
    ASSERT_NE(d.Find(collection + "NotOwnedTitle"), nullptr);
    ASSERT_NE(d.Find(collection + "NotOwnedGrid/CardTile(Clone)"), nullptr);
    Look(d, "deck");
    ASSERT_TRUE(d.Tap("Deck/DeckContent/DeckStripFrame/DeckStrip/Slot0/InfoButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/CardDetails"));
    Look(d, "card-details");
    // What the upgrade costs, then the upgrade's success on screen.
    CardDetailsPanel* panel = CardDetailsPanel::Instance();
    ASSERT_TRUE(panel && panel->CurrentCard());
    auto& lobby = FakeMobileLobby::Instance();
    lobby.AddCards(panel->CurrentCard()->GetUniqueID(), 1000);
    lobby.SetSoftCurrency(1000000);
    lobby.SetCardResourceTier1(100000);
    lobby.SetCardResourceTier2(100000);
    lobby.SetCardResourceTier3(100000);
    d.Frames(2);
    ASSERT_TRUE(d.Tap("Deck/CardDetails/CardDetailsContent/UpgradeButton"));
    ASSERT_TRUE(d.WaitFor([&] { return panel->IsAnimating(); }, "the upgrade's success shown"));
    ASSERT_TRUE(d.WaitFor([&] { return !panel->IsAnimating(); }, "the upgrade's flash over"));
    Look(d, "upgrade");
    ASSERT_TRUE(BackToTheMainMenu(d));

    ASSERT_TRUE(OpenTheStore(d));
    // Before a category is chosen: the empty grid asks for one.
    ASSERT_TRUE(d.WaitFor([&] { return d.Find(kStore + "ChooseCategory") != nullptr; }, "the store's hint"));
    Look(d, "store-no-category");
    ASSERT_TRUE(d.Tap(kStore + "Categories/CategoryDailyDeals"));
    ASSERT_TRUE(d.WaitFor(
        [] { return StoreMenu::CurrentOpenedMenu() && !StoreMenu::CurrentOpenedMenu()->GridTiles().empty(); },
        "the daily deals in the grid"));
    Look(d, "store");
    // The free chest, once its timer has run out, opened on the chest screen.
    d.App().GetManualClock()->Advance(GameConstants::FREE_CHEST_TIME * 3600.0 + 1);
    d.Frames(2);
    ASSERT_TRUE(d.Tap(kStore + "Grid/StoreElementTemplate(Clone)/Regular/BuyButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/OpenChest"));
    ASSERT_TRUE(d.WaitFor([&] { return d.Find("OpenChest/OpenChestContent/Chest") != nullptr; },
                          "the chest on screen"));
    Look(d, "chest-opening");
    // Opened: the first reward in the centre with its name and kind.
    ASSERT_TRUE(d.Tap("OpenChest/OpenChestContent/Chest/TapArea"));
    ASSERT_TRUE(d.WaitFor(
        [] {
            auto* panel = rt::FindObjectOfType<OpenChestPanel>();
            return panel && panel->_caroussel && panel->_caroussel->CenteredElement() &&
                   panel->_caroussel->IsEnabled() && !panel->_caroussel->IsSliding();
        },
        "the first reward in the centre"));
    Look(d, "chest-reward");
}

// The screens a player reaches from the main menu besides the first ones: the event and its news, the
// leaderboard and the message of the day, the arena's details and chests, the sort and filter popup, the
// hero's details, the deck selector, the store's coins and gems and a purchase to confirm.
TEST(Legibility, TheSecondaryScreensOfTheMainMenu) {
    JourneyDriver d("screens-secondary");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    // The winter festival running (the journeys' clock starts in 2020) and its quest in the record.
    d.App().GetManualClock()->SetUtcNow(std::chrono::sys_days(std::chrono::year(2026) / 12 / 27));
    ProjectVantor::Persistence::SpecialEventDailyQuestData festival;
    festival.m_questId = "SEQ_Winter_Play";
    FakeMobileLobby::Instance().GetPlayer().m_specialEventQuests = {festival};
    d.Frames(2);

    ASSERT_TRUE(d.Tap(kMenu + "SpecialEventButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/SpecialEvent"));
    ASSERT_TRUE(d.WaitFor(
        [] {
            auto* section = rt::FindObjectOfType<SpecialEventSection>();
            return section && section->HasEvent();
        },
        "the running event in its section"));
    Look(d, "event");
    ASSERT_TRUE(d.Tap("SpecialEvent/SpecialEventContent/NewsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/InfoPopup"));
    Look(d, "news");
    ASSERT_TRUE(BackToTheMainMenu(d));
    // The festival's quests and missions under its header, as the scripted lobby's player has them.
    ProjectVantor::Persistence::SpecialEventDailyQuestData traps;
    traps.m_questId = "SEQ_Winter_Traps";
    FakeMobileLobby::Instance().GetPlayer().m_specialEventQuests = {festival, traps};
    d.Frames(2);
    ASSERT_TRUE(d.Tap(kMenu + "QuestsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/DailyQuests"));
    Look(d, "daily-quests-event");
    // The extra quests bought as well: more rows than the screen holds, scrolled under the title and
    // above the buy-more block, neither of which they cover.
    ASSERT_TRUE(FakeMobileLobby::Instance().CanBuyExtraDailyQuests());
    // Their purchase to confirm: the product's picture and words.
    ASSERT_TRUE(d.Tap("DailyQuests/DailyQuestsContent/BuyMore/Button"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PurchaseConfirmation"));
    Look(d, "purchase-extra-quests");
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/DailyQuests"));
    FakeMobileLobby::Instance().RequestBuyExtraDailyQuests();
    ASSERT_TRUE(d.WaitFor([&] { return !FakeMobileLobby::Instance().GetPlayer().m_extraDailyQuests.empty(); },
                          "the extra quests bought"));
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    ASSERT_TRUE(d.Tap(kMenu + "QuestsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/DailyQuests"));
    Look(d, "daily-quests-extra");
    ASSERT_TRUE(BackToTheMainMenu(d));
    ASSERT_TRUE(d.Tap(kMenu + "MissionsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Missions"));
    Look(d, "missions-event");
    ASSERT_TRUE(BackToTheMainMenu(d));

    for (const auto& [button, context, screen] :
         {std::tuple{"LeaderboardButton", "Contexts/Leaderboard", "leaderboard"},
          std::tuple{"MessageOfTheDayButton", "Contexts/MessageOfTheDay", "message-of-the-day"}}) {
        ASSERT_TRUE(d.Tap(kMenu + button));
        ASSERT_TRUE(d.WaitForContext(context));
        Look(d, screen);
        ASSERT_TRUE(BackToTheMainMenu(d));
    }

    ASSERT_TRUE(d.Tap(kMenu + "PvpButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Pvp"));
    ASSERT_TRUE(d.Tap("Pvp/ArenaStrip/StripContent/Viewport/Slides/ArenaSlideTemplate(Clone)/DetailsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/ArenaDetails"));
    ASSERT_TRUE(d.WaitFor([&] { return !d.ReadText("ArenaDetails/ArenaDetailsContent/Title").empty(); },
                          "the arena's name"));
    EXPECT_EQ(d.ReadText("ArenaDetails/ArenaDetailsContent/ChestsCaption"), Localized("menu_arena_chests_caption"))
        << "the arena's chests stand without a caption";
    Look(d, "arena-details");
    // A chest the arena gives, tapped: its name and what it may hold.
    const std::string odds = "ChestInfo/ChestInfoContent/Window/";
    ASSERT_TRUE(d.Tap("ArenaDetails/ArenaDetailsContent/Chests/Chest0"));
    ASSERT_TRUE(d.WaitFor([&] { return !d.ReadText(odds + "Title").empty(); }, "the chest's odds"));
    EXPECT_EQ(d.ReadText(odds + "Title"), Localized("Chest_Silver"));
    EXPECT_NE(d.ReadText(odds + "Title"), "Chest_Silver") << "the chest's name is not in the texts";
    std::vector<rt::RichText*> lines;
    d.Find(odds + "Sections")->GetComponentsInChildren(lines);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](rt::RichText* t) { return !t->GetText().empty(); }))
        << "the chest's odds list nothing";
    Look(d, "arena-chest-odds");
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/ArenaDetails"));
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/Pvp"));
    ASSERT_TRUE(d.Tap("Pvp/PvpContent/ChestsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PvpChests"));
    Look(d, "arena-chests");
    ASSERT_TRUE(BackToTheMainMenu(d));

    ASSERT_TRUE(d.Tap(kMenu + "DeckButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/DeckCollection"));
    ASSERT_TRUE(d.Tap("Deck/DeckContent/FiltersButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/DeckFilters"));
    Look(d, "sort-filter");
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/DeckCollection"));
    ASSERT_TRUE(d.Tap("Deck/DeckContent/DeckStripFrame/HeroButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/HeroDetails"));
    Look(d, "hero-details");
    ASSERT_TRUE(BackToTheMainMenu(d));

    ASSERT_TRUE(d.Tap("StatusBar/Bar/DecksButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/DeckSelector"));
    Look(d, "deck-selector");
    ASSERT_TRUE(BackToTheMainMenu(d));

    ASSERT_TRUE(OpenTheStore(d));
    const auto gridFilled = [] {
        return StoreMenu::CurrentOpenedMenu() && !StoreMenu::CurrentOpenedMenu()->GridTiles().empty();
    };
    for (const auto& [category, screen] :
         {std::pair{"CategorySoftCurrency", "store-coins"}, std::pair{"CategoryHardCurrency", "store-gems"}}) {
        ASSERT_TRUE(d.Tap(kStore + "Categories/" + category));
        ASSERT_TRUE(d.WaitFor(gridFilled, std::string("the grid of ") + category));
        Look(d, screen);
    }
    ASSERT_TRUE(d.Tap(kStore + "Categories/CategoryChests"));
    ASSERT_TRUE(d.WaitFor(gridFilled, "the chests in the grid"));
    ASSERT_TRUE(d.Tap(kStore + "Grid/StoreElementTemplate(Clone)/Regular/BuyButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PurchaseConfirmation"));
    Look(d, "purchase-confirmation");
    // The prompt to buy gems a purchase short of them opens, over the store.
    ASSERT_TRUE(d.Tap("PurchaseConfirmation/PurchaseConfirmationContent/CancelButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu/Store"));
    ASSERT_NE(BuyCurrencyPanel::Instance(), nullptr);
    BuyCurrencyPanel::Instance()->OpenPanel(2);
    ASSERT_TRUE(d.WaitForContext("Contexts/BuyCurrency"));
    Look(d, "buy-currency");
    ASSERT_TRUE(d.Tap("StatusBar/BuyCurrency/BuyCurrencyContent/CancelButton"));
    EXPECT_TRUE(d.WaitForContext("Contexts/MainMenu/Store"));
}

// The popups a player meets over the main menu: the campaign still locked, the question before quitting,
// and a message box (the one that says a server did not answer).
TEST(Legibility, ThePopupsOverTheMainMenu) {
    JourneyDriver d("screens-popups");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    ASSERT_TRUE(d.Tap(kMenu + "PveButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/InfoPopup"));
    Look(d, "campaign-locked");
    ASSERT_TRUE(BackToTheMainMenu(d));

    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/ExitPopup"));
    Look(d, "quit-popup");
    ASSERT_TRUE(d.Tap("MainMenuCanvas/ExitPopup/ExitPopupContent/StayButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));

    ServerAnswerWait::TellThePlayer("a test request");
    ASSERT_TRUE(d.WaitForContext("Contexts/Popup"));
    Look(d, "message-popup");
}

TEST(Legibility, TheStageScreensFromTheChapterMapToTheResult) {
    JourneyDriver d("screens-stage");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    const std::string scenario = WriteMatchScenario(d.Folder(), {});
    ASSERT_FALSE(scenario.empty());
    PeerProcess server("vantor-gameserver-peer", scenario);
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    DeveloperSession session(server.Port());
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));

    // The chapter map and the stage's popup, on StartStageFromTheChapterMap's way.
    FakeMobileLobby::Instance().SetExperience(100);
    d.Frames(2);
    ASSERT_TRUE(d.Tap(kMenu + "PveButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Pve"));
    Look(d, "chapters");
    ASSERT_TRUE(d.Tap("Pve/PveContent/Slides/WorldSlide(Clone)/ExploreButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PveMap"));
    Look(d, "chapter-map");
    ASSERT_TRUE(d.Tap("Pve/PveMap/PveMapContent/MapScroll/MapContent/ChapterMap(Clone)/MissionButtons/LevelPin_01"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PveLevelInfo"));
    Look(d, "stage-popup");
    ASSERT_TRUE(d.Tap("PveLevelInfo/PveLevelInfoContent/Box/StartButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game", 3000));
    ASSERT_TRUE(d.WaitFor(
        [] {
            auto* c = GameController::Instance();
            return c && c->SimulationTime() > 0;
        },
        "the match clock running", 3000));
    ASSERT_TRUE(
        d.WaitFor([&] { return d.ReadText("Game/MatchCanvas/HUD/Card section/Mana bar/Mana text") == "10"; },
                  "the mana bar full"));
    Look(d, "match");
    // The stage's ground, platforms and walls are drawn, not an empty field.
    EXPECT_GT(LevelShareOfTheFrame(), 0.05);
    const auto played = [&] { return server.Received("PlayCard"); };
    ASSERT_TRUE(PlayHandCard(d, 0, played));
    ASSERT_TRUE(d.WaitForContext("Contexts/PveResult", 6000));
    ASSERT_TRUE(d.WaitForText(Localized("menu_result_win")));
    Look(d, "result-pve");
}

TEST(Legibility, TheConnectionPopupWhenTheGameServerDrops) {
    JourneyDriver d("screens-connection");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    MatchScript script;
    script.predictions = -1;
    script.faults = R"([{"at": "prediction:40", "action": "drop"}])";
    const std::string scenario = WriteMatchScenario(d.Folder(), script);
    ASSERT_FALSE(scenario.empty());
    PeerProcess server("vantor-gameserver-peer", scenario);
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    DeveloperSession session(server.Port());
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    ASSERT_TRUE(StartStageFromTheChapterMap(d, 1));
    ASSERT_TRUE(d.WaitForText("E1002", 3000));
    Look(d, "connection-popup");
}

// The online PvP result: a returning player kept on the lobby peer, a match on the game-server peer played to
// its game over, and the lobby's result.
std::string WriteLobbyScenario(const std::filesystem::path& folder, const nlohmann::json& player, int serverPort) {
    nlohmann::json s;
    s["heartbeatIntervalMs"] = 200;
    s["answers"]["Register"] = {{{"message", "PlayerData"}, {"fields", player}}};
    s["findMatch"] = {{"statuses", {"Looking", "Found"}},
                      {"statusDelayMs", 10},
                      {"foundMatch",
                       {{"address", "127.0.0.1"},
                        {"port", serverPort},
                        {"playerId", "player-online"},
                        {"sessionId", "gsess-online"}}}};
    s["matchResult"] = {{"onCommand", true},
                        {"fields",
                         {{"winner", true},
                          {"trophyCount", 31},
                          {"topTrophyCount", 31},
                          {"currentArena", 1},
                          {"topArena", 1},
                          {"pvpMatchesWonCount", 1},
                          {"currentPvPChestsCount", 1},
                          {"totalPvPChestsCount", 1},
                          {"currentPvpChests", {"Chest_PvP_Wood"}}}}};
    s["faults"] = nlohmann::json::array();
    const std::string path = (folder / "lobby.json").string();
    std::ofstream(path) << s.dump();
    return path;
}

TEST(Legibility, ThePvpResultAfterAnOnlineMatch) {
    JourneyDriver d("screens-pvp");
    std::string gameServerScenario;
    const nlohmann::json player = LobbyRecordOfAReturningPlayer(d, [&] {
        MatchScript match;
        match.isPvP = true;
        gameServerScenario = WriteMatchScenario(d.Folder(), match);
        // The first arena is 30 wide: the two heroes stand on its ground at either end.
        std::ifstream in(gameServerScenario);
        nlohmann::json scenario = nlohmann::json::parse(in, nullptr, false);
        if (scenario.is_object() && scenario["objects"].size() == 2) {
            scenario["objects"][0]["x"] = 4.0;
            scenario["objects"][1]["x"] = 26.0;
            std::ofstream(gameServerScenario, std::ios::trunc) << scenario.dump();
        }
    });
    ASSERT_TRUE(player.contains("decks"));
    ASSERT_FALSE(gameServerScenario.empty());
    PeerProcess server("vantor-gameserver-peer", gameServerScenario);
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    PeerProcess lobby("vantor-lobby-peer", WriteLobbyScenario(d.Folder(), player, server.Port()));
    ASSERT_TRUE(WriteTheSdkWorld(d, lobby.Port()));
    ASSERT_TRUE(SignInOnlineAtTheMainMenu(d, lobby));
    ASSERT_TRUE(d.Tap(kMenu + "PvpButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Pvp"));
    Look(d, "arena");
    ASSERT_TRUE(d.Tap("Pvp/ArenaStrip/StripContent/Viewport/Slides/ArenaSlideTemplate(Clone)/PlayButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game", 3000));
    ASSERT_TRUE(d.WaitFor(
        [] {
            auto* c = GameController::Instance();
            return c && c->SimulationTime() > 0;
        },
        "the match clock running", 3000));
    ASSERT_TRUE(
        d.WaitFor([&] { return d.ReadText("Game/MatchCanvas/HUD/Card section/Mana bar/Mana text") == "10"; },
                  "the mana bar full"));
    // The two heroes with their bars, the top bar's portraits and the hand's names.
    Look(d, "match-pvp");
    const auto played = [&] { return server.Received("PlayCard"); };
    ASSERT_TRUE(PlayHandCard(d, 0, played));
    ASSERT_TRUE(d.WaitFor([] { return !GameController::Instance()->CardIsBeingPlayed(); },
                          "the first card's play over"));
    ASSERT_TRUE(PlayHandCard(d, 2, played));
    ASSERT_TRUE(d.WaitFor([] { return GameController::Instance() && GameController::Instance()->GameOver(); },
                          "the game over", 6000));
    // The banner over the closing curtain: the outcome, the hero's picture.
    ASSERT_TRUE(d.WaitFor([&] { return d.Find("Game/MatchCanvas/HUD/Game over banner") != nullptr; },
                          "the game-over banner"));
    Look(d, "game-over");
    ASSERT_TRUE(lobby.Command("matchResult"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PvpResult", 3000));
    Look(d, "result-pvp");
    // A tab whose list the match left empty says so.
    ASSERT_TRUE(d.Tap("ResultCanvas/PvpResult/Panel/Quests tab"));
    ASSERT_TRUE(d.WaitForText(Localized("menu_result_no_quests")));
    Look(d, "result-pvp-quests");
}

}  // namespace
