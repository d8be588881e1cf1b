// The PvE screen on the offline lobby, from the shipped main menu: the chapter map built from its chapter, a
// pin pressed, its level started through the blocking stage event, and the requests that follow.
#include <array>
#include "../ShippedMenusFixture.h"
#include "LogCapture.h"
#include "PveTestContent.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/events/IGameplayEventManager.h"
#include "menus/collection/MainMenuInputs.h"
#include "menus/progression/MainMenuManager.h"
#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/PvELevelRestrictionsMenu.h"
#include "menus/progression/PveMapLevelInfoMenu.h"
#include "menus/progression/SetPvE.h"
#include "menus/progression/store/StoreManager.h"
#include "progression/quests/QuestsRegistration.h"
#include "progression/quests/SpecialEventsManager.h"
#include "ui/ScrollRect.h"
#include "ui/framework/widgets/SmallBehaviours.h"
#include "ui/framework/widgets/XButton.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using CobbalEngine::Core::GameplayEvent;
using namespace PveTesting;

class PveScreenTest : public ShippedMenusTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ShippedMenusTest::SetUp());
        assets = rt::CreateInstance<PveAssets>();
        assets->UseShippedTemplates();
        for (const auto& [id, card] : cardsById_) assets->cards[card->GetUniqueIdHashCode()] = card;
        for (int32_t chapterId = 1; chapterId <= 2; ++chapterId)
            assets->chapters.push_back(MakeChapter(chapterId));
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
        requested = contexts->onContextChangeRequested().Subscribe(
            [this](const std::string& context) { requests.push_back(context); });
    }
    void OpenMap() {
        Enter("Contexts/MainMenu");
        // The loot-cap notice is its own branch: seen today here.
        if (resources->IsLootCapEmpty()) resources->SetLootPopupDate();
        Enter("Contexts/Pve");
        Enter("Contexts/PveMap");
    }
    rt::GameObject* Pin(int number) {
        auto* screen = MainMenuPVE::Instance();
        return screen && number >= 1 && static_cast<size_t>(number) <= screen->Pins().size()
                   ? screen->Pins()[number - 1]->GetGameObject()
                   : nullptr;
    }
    PveAssets* assets = nullptr;
    rt::Subscription requested;
    std::vector<std::string> requests;
};

TEST_F(PveScreenTest, APressedPinStartsItsLevelThroughTheStageEventIntoTheGame) {
    OpenMap();
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/PveMap");
    auto* screen = MainMenuPVE::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Slides().size(), 2u);
    ASSERT_EQ(screen->Pins().size(), 15u);
    EXPECT_EQ(screen->Pins()[8]->GetGameObject()->GetName(), "LevelPin_09");
    EXPECT_EQ(screen->Pins()[9]->GetGameObject()->GetName(), "LevelPin_10");
    ASSERT_EQ(screen->Fogs().size(), 5u);
    EXPECT_EQ(screen->Fogs()[4]->GetGameObject()->GetName(), "Fog_04");
    // A new player holds the first section: it is cleared and its pins shown; the next waits for missions
    // with its text, and the sections behind it are hidden.
    const auto& fogs = screen->Fogs();
    EXPECT_FALSE(fogs[0]->GetGameObject()->IsActiveSelf());
    ASSERT_TRUE(fogs[1]->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(fogs[1]->m_description->GetComponent<rt::Text>()->GetText(),
              "Complete 3 more missions to explore");
    EXPECT_FALSE(fogs[1]->m_buttonExploreFog->IsActiveSelf());
    for (size_t f = 2; f < fogs.size(); ++f) EXPECT_FALSE(fogs[f]->GetGameObject()->IsActiveSelf()) << f;

    // A tutorial holding the stage event, as the tutorial runner does.
    std::vector<int32_t> stageEvents;
    std::function<void()> release;
    auto* events = ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>();
    const auto holder = CobbalEngine::Core::BlockingEventListener::Keyed(
        this, [&](GameplayEvent, CobbalEngine::Core::GameplayEventData data, std::function<void()> done) {
            stageEvents.push_back(data.m_intData);
            release = std::move(done);
        });
    events->RegisterBlockingEventListener(GameplayEvent::StageSelected, holder);

    rt::GameObject* pin = Pin(3);
    ASSERT_NE(pin, nullptr);
    ASSERT_TRUE(pin->IsActiveInHierarchy());
    pin->GetComponent<XButton>()->Press();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/PveLevelInfo");
    auto* info = rt::FindObjectOfType<PveMapLevelInfoMenu>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->Level(), nullptr);
    EXPECT_EQ(info->Level()->LevelId(), 3);
    EXPECT_EQ(info->_objectiveTitle->GetText(), "STAGE_3");

    requests.clear();
    info->StartLevelButton();
    ASSERT_EQ(stageEvents, std::vector<int32_t>{3});
    EXPECT_TRUE(requests.empty()) << "held by the stage event";
    release();
    Frames(1);
    events->UnregisterBlockingEventListener(GameplayEvent::StageSelected, holder);
    auto* options = GameOptionsManager::Instance();
    EXPECT_EQ(options->LevelId, 3);
    EXPECT_EQ(options->ChapterIndex, 0);
    EXPECT_TRUE(options->PvE.first);
    EXPECT_FALSE(options->PreviousLevelJustCompleted);
    EXPECT_EQ(requests, (std::vector<std::string>{"Contexts/EmptyScene", "Contexts/Game"}));
    bool enteredEmpty = false;
    for (int i = 0; i < 80 && !enteredEmpty; ++i) {
        Frames(1);
        enteredEmpty = contexts->CurrentContext() == "Contexts/EmptyScene";
    }
    EXPECT_TRUE(enteredEmpty);
}

// The chapter strip of the shipped screen: one dot per chapter spread along the scroll bar, the sliding area
// spanning the dots, the strip's scrolling moving the bar, and the slide the snapper selects choosing the
// chapter.
TEST_F(PveScreenTest, ChapterStripDotsScrollBarAndSnap) {
    OpenMap();
    auto* screen = MainMenuPVE::Instance();
    ASSERT_NE(screen, nullptr);
    auto* bar = screen->_chapterScrollBar.Get();
    auto* area = screen->_chapterScrollBarSlidingArea.Get();
    ASSERT_TRUE(bar && area && screen->_dotLine && screen->_chapterSnapper);
    const float width = dynamic_cast<rt::RectTransform*>(bar->GetTransform())->GetRect().width;
    ASSERT_GT(width, 0.0f);
    ASSERT_EQ(screen->Dots().size(), 2u);  // two chapters
    EXPECT_FLOAT_EQ(screen->Dots()[0]->GetLocalPosition().x, width / 2);
    EXPECT_FLOAT_EQ(screen->Dots()[1]->GetLocalPosition().x, width);
    EXPECT_TRUE(screen->Dots()[1]->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(area->GetSizeDelta().x, -(width - width / 2));
    // Drawn where the handle runs: the first dot at the sliding area's left end, the last at its right end
    // (placed from the line's centre they stood past the bar's right end).
    std::array<rt::Vector3, 4> slide{};
    dynamic_cast<rt::RectTransform*>(area->GetTransform())->GetWorldCorners(slide);
    EXPECT_NEAR(screen->Dots()[0]->GetPosition().x, slide[0].x, 0.5f);
    EXPECT_NEAR(screen->Dots()[1]->GetPosition().x, slide[2].x, 0.5f);

    auto* strip = screen->_chapterSnapper->GetGameObject()->GetComponent<rt::ScrollRect>();
    ASSERT_NE(strip, nullptr);
    strip->onValueChanged.Invoke(rt::Vector2{0.75f, 0});
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.75f);

    screen->_chapterSnapper->SnapTo(1);
    EXPECT_EQ(screen->m_chapterIndex, 1);
}

// Each chapter's slide counts the ship parts found of those the screen lists.
TEST_F(PveScreenTest, TheChapterSlidesCountTheShipPartsFound) {
    Enter("Contexts/MainMenu");
    Record().m_completedTutorials.push_back(900);
    if (resources->IsLootCapEmpty()) resources->SetLootPopupDate();
    Enter("Contexts/Pve");
    auto* screen = MainMenuPVE::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetShipPartsTotalCount(), 2);
    EXPECT_EQ(screen->GetCurrentShipPartCount(), 1);
    ASSERT_FALSE(screen->Slides().empty());
    ASSERT_TRUE(screen->Slides()[0] && screen->Slides()[0]->m_shipPartsText);
    EXPECT_EQ(screen->Slides()[0]->m_shipPartsText->GetText(), "Ship parts: 1/2");
}

// The map pages by its fog sections: a mouse drag on the map reaches the map menu through the input module,
// a drag to the left goes one section on, one to the right one back, one that comes back to where it started
// one on, and the first stays the first.
TEST_F(PveScreenTest, MouseDragsOnTheMapPageItsSections) {
    OpenMap();
    auto* screen = MainMenuPVE::Instance();
    ASSERT_NE(screen, nullptr);
    auto* menu = screen->_mapMenu.Get();
    ASSERT_NE(menu, nullptr);
    rt::Transform* mapScroll = menu->GetTransform()->Find("PveMapContent/MapScroll");
    ASSERT_NE(mapScroll, nullptr);
    auto* snapper = menu->m_mapSnapper.Get();
    ASSERT_NE(snapper, nullptr);
    EXPECT_EQ(snapper->GetGameObject(), mapScroll->GetGameObject());
    ASSERT_GE(screen->FogContainer()->GetChildCount(), 3);
    EXPECT_EQ(snapper->CurrentIndex(), 0);
    const rt::Vector2 from = ScreenCentre(menu->GetTransform()->Find("PveMapContent"));
    // Pressed at the map's middle, moved out by `out` and back by `back` pixels over frames, released.
    auto drag = [&](float out, float back) {
        rt::Input::InjectMousePosition(from);
        Frames(1);
        rt::Input::InjectMouseButton(0, true);
        Frames(1);
        rt::Vector2 at = from;
        for (float dx : {out / 4, out / 4, out / 4, out / 4, -back / 2, -back / 2}) {
            at.x += dx;
            rt::Input::InjectMousePosition(at);
            Frames(1);
        }
        rt::Input::InjectMouseButton(0, false);
        Frames(1);
    };
    struct Step {
        float out, back;
        int index;
    };
    for (const Step& step :
         {Step{-200, 0, 1}, Step{40, 40, 2}, Step{300, 0, 1}, Step{300, 0, 0}, Step{300, 0, 0}}) {
        drag(step.out, step.back);
        EXPECT_EQ(snapper->CurrentIndex(), step.index) << step.out << " and back " << step.back;
    }
}

// The restrictions popup lays each list out in two columns that fill its width: three required cards take
// two rows, the third line alone on the second.
TEST_F(PveScreenTest, TheRestrictionListsFillTwoColumns) {
    OpenMap();
    auto* screen = MainMenuPVE::Instance();
    ASSERT_NE(screen, nullptr);
    auto* options = GameOptionsManager::Instance();
    auto* chapter = static_cast<TestChapter*>(assets->chapters[0]);
    auto* level = static_cast<TestLevel*>(chapter->Levels()[1].Get());
    options->LevelId = 2;
    options->ChapterIndex = 0;
    options->LevelInfo = level;
    const auto& deck = resources->GetCurrentDeck()->m_cardIdHashCodes;
    for (const auto& [hash, card] : assets->cards)
        if (std::find(deck.begin(), deck.end(), hash) == deck.end() && level->Required().size() < 3)
            level->Required().emplace_back(card);
    ASSERT_EQ(level->Required().size(), 3u);
    screen->ClickLevelStartButton();
    Frames(40);
    auto* popup = rt::FindObjectOfType<PvELevelRestrictionsMenu>();
    ASSERT_NE(popup, nullptr);
    rt::RectTransform* grid = popup->_requiredCardsGrid.Get();
    ASSERT_NE(grid, nullptr);
    auto* layout = grid->GetGameObject()->GetComponent<AutoExpandGridLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    Frames(2);
    const float cell = layout->GetCellSize().y, gap = layout->GetSpacing().y;
    EXPECT_FLOAT_EQ(grid->GetRect().height, 2 * cell + gap);
    std::vector<rt::RectTransform*> lines;
    for (int c = 0; c < grid->GetChildCount(); ++c)
        if (grid->GetChild(c)->GetGameObject()->IsActiveSelf())
            lines.push_back(dynamic_cast<rt::RectTransform*>(grid->GetChild(c)));
    ASSERT_EQ(lines.size(), 3u);
    const float width = (grid->GetRect().width - layout->GetSpacing().x) / 2;
    for (rt::RectTransform* line : lines) EXPECT_FLOAT_EQ(line->GetRect().width, width);
    EXPECT_FLOAT_EQ(lines[0]->GetLocalPosition().y, lines[1]->GetLocalPosition().y);
    EXPECT_FLOAT_EQ(lines[1]->GetLocalPosition().x - lines[0]->GetLocalPosition().x, width + layout->GetSpacing().x);
    EXPECT_FLOAT_EQ(lines[0]->GetLocalPosition().y - lines[2]->GetLocalPosition().y, cell + gap);
    EXPECT_FLOAT_EQ(lines[2]->GetLocalPosition().x, lines[0]->GetLocalPosition().x);
    level->Required().clear();
}

TEST_F(PveScreenTest, StartBranchesLootCapRestrictionsAndStory) {
    OpenMap();
    auto* screen = MainMenuPVE::Instance();
    ASSERT_NE(screen, nullptr);
    auto* options = GameOptionsManager::Instance();
    auto* chapter = static_cast<TestChapter*>(assets->chapters[0]);
    auto* level = static_cast<TestLevel*>(chapter->Levels()[1].Get());
    options->LevelId = 2;
    options->ChapterIndex = 0;
    options->LevelInfo = level;

    // A required card the deck lacks: the restrictions popup instead of the stage event; play starts anyway.
    ProjectVantor::CardModel::Card* missing = nullptr;
    const auto& deck = resources->GetCurrentDeck()->m_cardIdHashCodes;
    for (const auto& [hash, card] : assets->cards)
        if (std::find(deck.begin(), deck.end(), hash) == deck.end()) missing = card;
    ASSERT_NE(missing, nullptr);
    level->Required().emplace_back(missing);
    // Its pin icon is red whatever the score; a limited-mana level shows the puzzle mode.
    level->Conditions().m_gameMode = ::GameMode::Destroy;
    screen->GetLevelIcon(*level, 2);
    EXPECT_EQ(assets->lastIcon, std::make_pair(::GameMode::Destroy, -1));
    level->Conditions().m_limitedMana = true;
    screen->GetLevelIcon(*level, 2);
    EXPECT_EQ(assets->lastIcon.first, ::GameMode::Puzzle);
    requests.clear();
    screen->ClickLevelStartButton();
    EXPECT_EQ(requests, std::vector<std::string>{"Contexts/LevelRestrictions"});
    Frames(40);
    auto* popup = rt::FindObjectOfType<PvELevelRestrictionsMenu>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->_playButton.Get(), nullptr);
    EXPECT_TRUE(popup->_playButton->IsActiveSelf());
    // Each grid is as tall as its lines: one required card, nothing restricted.
    ASSERT_TRUE(popup->_requiredCardsGrid && popup->_restrictedCardsGrid && popup->_lineTemplate);
    const float line =
        dynamic_cast<rt::RectTransform*>(popup->_lineTemplate->GetTransform())->GetRect().height;
    EXPECT_FLOAT_EQ(popup->_requiredCardsGrid->GetRect().height, line);
    EXPECT_FLOAT_EQ(popup->_restrictedCardsGrid->GetRect().height, 0);
    // Opened a second time, the play button still starts the level once.
    contexts->RequestContextBack();
    Frames(40);
    screen->ClickLevelStartButton();
    Frames(40);
    requests.clear();
    popup = rt::FindObjectOfType<PvELevelRestrictionsMenu>();
    ASSERT_NE(popup, nullptr);
    popup->_playButton->GetComponent<XButton>()->Press();
    EXPECT_EQ(requests, (std::vector<std::string>{"Contexts/EmptyScene", "Contexts/Game"}));
    level->Required().clear();
    screen->GetLevelIcon(*level, 2);
    EXPECT_EQ(assets->lastIcon.second, 0) << "met restrictions, no stage record";

    // A first play of a level with a story intro goes to the story.
    level->Set(2, true);
    requests.clear();
    screen->TryStartLevel();
    EXPECT_EQ(requests, std::vector<std::string>{"Contexts/Story"});
}

TEST_F(PveScreenTest, MainMenuBlocksInputUntilEveryBlockerIsDone) {
    Enter("Contexts/MainMenu");
    auto* manager = MainMenuManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto* events = rt::EventSystem::GetCurrent();
    ASSERT_NE(events, nullptr);
    MainMenuInputs::DisableInputs();
    MainMenuInputs::DisableInputs();
    EXPECT_FALSE(events->IsEnabled());
    MainMenuInputs::EnableInputs();
    EXPECT_TRUE(MainMenuInputs::Disabled()) << "one enable must not undo another's disable";
    EXPECT_FALSE(events->IsEnabled());
    MainMenuInputs::EnableInputs();
    EXPECT_FALSE(MainMenuInputs::Disabled());
    EXPECT_TRUE(events->IsEnabled());
    MainMenuInputs::EnableInputs();  // an extra enable changes nothing
    MainMenuInputs::DisableInputs();
    EXPECT_FALSE(events->IsEnabled());
    MainMenuInputs::EnableInputs();
    EXPECT_TRUE(events->IsEnabled());
    // The shipped main menu's player record holds cards: no error popup.
    EXPECT_TRUE(manager->CheckDataIntegrity());
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing

namespace ProjectVantor::MobileLobby::Testing {
namespace {

TEST_F(PveScreenTest, FogTimerShowsWholeHoursThenAsksForTheUnlockWhenTimeIsUp) {
    // Fog ids out of list order: the entry at position 1 is fog 2 (section 2), the one at position 2 fog 1.
    auto* chapter = static_cast<TestChapter*>(assets->chapters[0]);
    static_cast<TestFog*>(chapter->Fogs()[1].Get())->Set(2, 3, {});
    static_cast<TestFog*>(chapter->Fogs()[2].Get())->Set(1, 6, {});
    auto& sections = FakeMobileLobby::Instance().GetPlayer().m_mapSections;
    const auto now = std::chrono::floor<std::chrono::seconds>(rt::Clock::Current().UtcNow());
    sections.push_back(Persistence::MapSection{
        2, false, Persistence::SerializableDateTime(now + std::chrono::hours(25)), true});
    OpenMap();
    auto* screen = MainMenuPVE::Instance();
    ASSERT_NE(screen, nullptr);
    auto* fog = screen->Fogs()[1].Get();
    ASSERT_TRUE(fog->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(fog->m_fogTimeLabel->IsActiveSelf());
    EXPECT_TRUE(fog->m_buttonExploreFog->IsActiveSelf());
    EXPECT_FALSE(screen->Fogs()[2]->GetGameObject()->IsActiveSelf()) << "behind the running one";
    SetNow(now);  // the frames above moved the clock on
    screen->CheckFogTimer();
    EXPECT_EQ(fog->FogRemainingTimeTxt->GetText(), "25h:0m:0s");
    // Skipping the 25 hours at 10 an hour costs 250 of the product's currency.
    int32_t price = 0, currency = 0;
    ASSERT_TRUE(resources->TryGetLobbyPurchasablePrice(LobbyPurchasableId::MapSectionFogUnlock, price));
    ASSERT_TRUE(
        resources->TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId::MapSectionFogUnlock, currency));
    EXPECT_EQ(price, 250);
    EXPECT_EQ(fog->FogUnlockPriceTxt->GetText(), " <sprite name=HC>250");  // the price with its currency
    ASSERT_EQ(currency, static_cast<int32_t>(CurrencyType::HARD_CURRENCY));
    resources->AddHardCurrency(-resources->GetHardCurrency());  // a record change: the map is rebuilt
    requests.clear();
    screen->Fogs()[1]->m_buttonExploreFog->GetComponent<XButton>()->Press();
    EXPECT_EQ(requests, std::vector<std::string>{"Contexts/BuyCurrency"}) << "short of currency";
    Frames(40);
    Enter("Contexts/Pve");  // the prompt may have left the PvE screen: open it again
    Enter("Contexts/PveMap");
    screen = MainMenuPVE::Instance();
    ASSERT_NE(screen, nullptr);
    resources->AddHardCurrency(price);
    requests.clear();
    screen->RequestExploreCurrentFog();
    EXPECT_TRUE(requests.empty()) << "these store data sell no fog skip";
    SetNow(now + std::chrono::hours(25) + std::chrono::seconds(1));
    screen->CheckFogTimer();
    Frames(2);
    EXPECT_TRUE(resources->HasUnlockedMapSection(2));
    EXPECT_FALSE(screen->Fogs()[1]->GetGameObject()->IsActiveSelf()) << "cleared once the lobby unlocked it";
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing

namespace ProjectVantor::MobileLobby::Testing {
namespace {

// An empty loot cap shows its notice instead of the start, once a UTC day; the next press starts the level.
TEST_F(PveScreenTest, AnEmptyLootCapShowsItsNoticeOnceADayInsteadOfTheStart) {
    OpenMap();
    auto* screen = MainMenuPVE::Instance();
    ASSERT_NE(screen, nullptr);
    auto* options = GameOptionsManager::Instance();
    options->LevelId = 2;
    options->ChapterIndex = 0;
    options->LevelInfo = static_cast<TestChapter*>(assets->chapters[0])->Levels()[1].Get();
    const auto day = std::chrono::floor<std::chrono::days>(rt::Clock::Current().UtcNow());
    struct Press {
        std::chrono::hours at;  // from the start of the first day
        std::vector<std::string> requests;
    };
    const std::vector<std::string> notice{"Contexts/LootCap"}, start{"Contexts/EmptyScene", "Contexts/Game"};
    Record().m_lastTimeLootCapPopupShown = {};
    for (const Press& press :
         {Press{std::chrono::hours(11), notice}, Press{std::chrono::hours(12), start},  // seen today
          Press{std::chrono::hours(24 + 1), notice}}) {
        SCOPED_TRACE(press.at.count());
        SetNow(day + press.at);
        Record().m_lootRemaining = 0;
        Record().m_lastLootCapUpdateTime = Persistence::SerializableDateTime(rt::Clock::Current().UtcNow());
        ASSERT_TRUE(resources->IsLootCapEmpty());
        requests.clear();
        screen->ClickLevelStartButton();
        EXPECT_EQ(requests, press.requests);
        EXPECT_TRUE(resources->HasSeenLootCapPopupToday());
    }
}

// The PvE screen's special-event block counts down to the running event's end and hides its time once no
// event runs.
class PveSpecialEventTest : public PveScreenTest {
protected:
    void BeforeTheBootScene() override { Quests::ConnectQuestCatalogues(); }
};

TEST_F(PveSpecialEventTest, TheEventTimeCountsDownToTheRunningEventsEnd) {
    OpenMap();
    auto* screen = MainMenuPVE::Instance();
    ASSERT_NE(screen, nullptr);
    auto* time = screen->_specialEventTime.Get();
    ASSERT_TRUE(time && screen->_specialEventDescription);
    EXPECT_EQ(screen->_specialEventDescription->GetText(), "Special event");
    const auto* events = SpecialEvents::SpecialEventsManager::Instance();
    const auto running = events->GetAllNameRunningSpecialEvent();
    ASSERT_FALSE(running.empty()) << "the shipped winter event runs on the fixture's date";
    const auto end = events->GetSpecialEventDescriptionForId(running.front())->m_endDate;
    using namespace std::chrono;
    SetNow(end - (days(1) + hours(2) + minutes(3) + seconds(4)));
    screen->ShowSpecialEventTime();
    EXPECT_TRUE(time->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(time->GetText(), "1d:2h:3m:4s");
    SetNow(end + seconds(1));
    screen->ShowSpecialEventTime();
    EXPECT_FALSE(time->GetGameObject()->IsActiveSelf()) << "an event that has ended shows no time";
    screen->RefreshPve();
    EXPECT_FALSE(time->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
