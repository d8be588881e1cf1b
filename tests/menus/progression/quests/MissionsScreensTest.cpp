// The missions, achievements and special-event screens on the shipped content and the offline lobby.
#include <array>

#include "../../ShippedMenusFixture.h"
#include "LogCapture.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IAssetManager.h"
#include "gamedata/UIEditableDataManager.h"
#include "engine/core/ILocalizationManager.h"
#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/quests/AchievementsMenu.h"
#include "menus/progression/quests/MissionsMenu.h"
#include "menus/progression/quests/SpecialEventSection.h"
#include "progression/quests/AchievementsManager.h"
#include "progression/quests/MissionsManager.h"
#include "progression/quests/QuestsRegistration.h"
#include "ui/ScrollRect.h"
#include "ui/framework/widgets/ScrollRectSmoothSnapping.h"
#include "ui/framework/widgets/SmallBehaviours.h"
#include "ui/framework/widgets/XButton.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

class MissionsScreensTest : public ShippedMenusTest {
protected:
    void BeforeTheBootScene() override { Quests::ConnectQuestCatalogues(); }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ShippedMenusTest::SetUp());
        Enter("Contexts/MainMenu");
    }
    void Enter(const std::string& context) {
        ShippedMenusTest::Enter(context);
        ASSERT_EQ(contexts->CurrentContext(), context);
    }
};

TEST_F(MissionsScreensTest, ARedeemableAchievementReadsFullAndItsClaimRefreshesTheList) {
    const auto available = Quests::AchievementsManager::Instance()->GetAllAvailableAchievements(false);
    ASSERT_FALSE(available.empty());
    const AchievementDescription* target = available.front();
    Record().m_questValuesDictionary[target->m_questId] = target->m_amount + 2;
    Record().m_redeemableQuests.push_back(target->m_questId);
    Enter("Contexts/Achievements");
    auto* menu = rt::FindObjectOfType<AchievementsMenu>();
    ASSERT_NE(menu, nullptr);
    AchievementElement* row = nullptr;
    for (const auto& r : menu->AvailableRows())
        if (r && r->AchievementData().m_achievement == target) row = r.Get();
    ASSERT_NE(row, nullptr);
    const std::string full = std::to_string(target->m_amount) + " / " + std::to_string(target->m_amount);
    EXPECT_EQ(row->_countText->GetText(), full);
    EXPECT_FLOAT_EQ(row->_fillBar->GetFillAmount(), 1.0f);
    EXPECT_TRUE(row->_claimButton->IsActiveSelf());
    rt::LogCapture log;
    row->ClaimRewards();
    Frames(2);
    EXPECT_EQ(
        std::count(Record().m_redeemableQuests.begin(), Record().m_redeemableQuests.end(), target->m_questId),
        0);
    EXPECT_EQ(log.Count("Requesting context: Contexts/OpenChest"), 1);
}

// An arena to reach counts to its arena, whatever the table's amount (0 for that objective): the row reads
// the quest's own target, empty until it is reached and full once it may be claimed.
TEST_F(MissionsScreensTest, AnAchievementRowCountsToItsObjectivesTarget) {
    const AchievementDescription* arena = Quests::AchievementsManager::Instance()->GetAchievementDescription("ACH_Arena3");
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->m_amount, 0) << "the shipped table leaves this objective's amount at 0";
    struct Case {
        bool redeemable;
        const char* count;
        float fill;
    };
    for (const Case& c : {Case{false, "0 / 3", 0.0f}, Case{true, "3 / 3", 1.0f}}) {
        SCOPED_TRACE(c.count);
        if (c.redeemable) Record().m_redeemableQuests.push_back(arena->m_questId);
        Enter("Contexts/Achievements");
        auto* menu = rt::FindObjectOfType<AchievementsMenu>();
        ASSERT_NE(menu, nullptr);
        AchievementElement* row = nullptr;
        for (const auto& r : menu->AvailableRows())
            if (r && r->AchievementData().m_achievement == arena) row = r.Get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_countText->GetText(), c.count);
        EXPECT_FLOAT_EQ(row->_fillBar->GetFillAmount(), c.fill);
        contexts->RequestContextBack();
        Frames(40);
    }
}

// A claimed quest's rewards open in a chest the chest-opening screen knows, one chest for the one reward
// list, whatever an earlier opening left behind.
TEST_F(MissionsScreensTest, AClaimedQuestsRewardsComeInOneChestTheOpeningScreenKnows) {
    const auto available = Quests::AchievementsManager::Instance()->GetAllAvailableAchievements(false);
    ASSERT_FALSE(available.empty());
    const AchievementDescription* target = available.front();
    Record().m_questValuesDictionary[target->m_questId] = target->m_amount;
    Record().m_redeemableQuests.push_back(target->m_questId);
    auto* options = GameOptionsManager::Instance();
    // Three PvP chests opened before.
    options->ChestsOpened = {"Chest_PvP_Gold", "Chest_PvP_Gold", "Chest_PvP_Gold"};
    Enter("Contexts/Achievements");
    auto* menu = rt::FindObjectOfType<AchievementsMenu>();
    ASSERT_NE(menu, nullptr);
    AchievementElement* row = nullptr;
    for (const auto& r : menu->AvailableRows())
        if (r && r->AchievementData().m_achievement == target) row = r.Get();
    ASSERT_NE(row, nullptr);
    row->ClaimRewards();
    Frames(2);
    ASSERT_EQ(options->RewardsStacks.size(), 1u);
    ASSERT_EQ(options->ChestsOpened.size(), 1u);
    ASSERT_TRUE(options->ChestTypeOpened.has_value());
    auto* assets = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    rt::LogCapture log;
    const auto* opening = assets->GetChestOpeningData(options->ChestsOpened.front());
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(opening->m_skin.empty()) << options->ChestsOpened.front();
    EXPECT_FALSE(log.HasFragment("Could not find chest")) << options->ChestsOpened.front();
}

// The achievements list sizes itself to its rows. While they fit on the screen the slider along its side
// moves nothing; once the list is longer (rows copied in here), the slider scrolls it and scrolling the list
// moves the slider.
TEST_F(MissionsScreensTest, TheAchievementsSliderAndTheListScrollEachOther) {
    Enter("Contexts/Achievements");
    auto* menu = rt::FindObjectOfType<AchievementsMenu>();
    ASSERT_NE(menu, nullptr);
    auto* coupling = menu->GetGameObject()->GetComponentInChildren<SliderScrollBar>();
    ASSERT_NE(coupling, nullptr);
    rt::ScrollRect* list = coupling->_scrollRect.Get();
    auto* slider = dynamic_cast<XSlider*>(coupling->_slider.Get());
    ASSERT_TRUE(list && slider);
    rt::RectTransform* content = list->GetContent();
    Frames(2);
    const int rows = content->GetChildCount();
    ASSERT_GT(rows, 1);
    const float viewport = list->GetViewport()->GetRect().height;
    EXPECT_GT(content->GetRect().height, 0.5f * viewport) << "the list is as tall as its rows";
    ASSERT_LE(content->GetRect().height, viewport);
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);  // at the top
    const float track = dynamic_cast<rt::RectTransform*>(slider->GetTransform())->GetRect().height;
    auto slideToTheBottom = [&] { MouseDrag(ScreenCentre(slider->GetHandleRect()), {0, -track / 4}, 5); };
    const rt::Vector2 top = content->GetAnchoredPosition();
    slideToTheBottom();
    EXPECT_EQ(content->GetAnchoredPosition(), top) << "a list that fits does not move";

    for (int k = 0; k < rows; ++k)
        rt::Instantiate(content->GetChild(k % rows)->GetGameObject(), content);
    slider->SetValue(1);
    Frames(2);
    ASSERT_GT(content->GetRect().height, viewport);
    slideToTheBottom();
    EXPECT_LT(slider->GetValue(), 0.05f);
    EXPECT_NEAR(list->GetVerticalNormalizedPosition(), slider->GetValue(), 1e-4f);
    EXPECT_GT(content->GetAnchoredPosition().y, top.y) << "the list went up to show its end";
    // The list dragged down by its last row: the slider follows it up.
    MouseDrag(ScreenCentre(content->GetChild(content->GetChildCount() - 1)), {0, -60}, 4);
    Frames(30);
    EXPECT_GT(slider->GetValue(), 0.05f);
    EXPECT_NEAR(slider->GetValue(), list->GetVerticalNormalizedPosition(), 1e-4f);
}

// A long achievements list shows only the rows that overlap its viewport; switching the others off moves
// no row, so scrolling to the end shows the last rows where they were stacked.
TEST_F(MissionsScreensTest, AchievementRowsOutsideTheViewportAreSwitchedOffWithoutMovingTheOthers) {
    Enter("Contexts/Achievements");
    auto* menu = rt::FindObjectOfType<AchievementsMenu>();
    ASSERT_NE(menu, nullptr);
    auto* list = menu->GetGameObject()->GetComponentInChildren<rt::ScrollRect>();
    ASSERT_NE(list, nullptr);
    rt::RectTransform* content = list->GetContent();
    Frames(2);
    const int shipped = content->GetChildCount();
    ASSERT_GT(shipped, 1);
    for (int copy = 0; copy < 4; ++copy)
        for (int k = 0; k < shipped; ++k) rt::Instantiate(content->GetChild(k)->GetGameObject(), content);
    Frames(2);
    const float viewport = list->GetViewport()->GetRect().height;
    ASSERT_GT(content->GetRect().height, 2 * viewport);

    auto row = [&](int k) { return rt::RectTransform::From(content->GetChild(k)); };
    auto expectOnlyTheVisibleRowsActive = [&] {
        const float contentY = content->GetAnchoredPosition().y;
        int active = 0;
        for (int k = 0; k < content->GetChildCount(); ++k) {
            const bool visible = AutoUIElementToggler::Visible(row(k)->GetAnchoredPosition().y,
                                                               row(k)->GetRect().height, contentY, viewport);
            EXPECT_EQ(row(k)->GetGameObject()->IsActiveSelf(), visible) << "row " << k;
            active += visible;
        }
        EXPECT_GT(active, 0);
        EXPECT_LT(active, content->GetChildCount());
    };
    std::vector<float> tops;
    for (int k = 0; k < content->GetChildCount(); ++k) {
        tops.push_back(row(k)->GetAnchoredPosition().y);
        if (k > 0) {
            EXPECT_FLOAT_EQ(tops[k], tops[k - 1] - row(k - 1)->GetRect().height - menu->_rowSpacing) << "row " << k;
        }
    }
    expectOnlyTheVisibleRowsActive();
    EXPECT_FALSE(row(content->GetChildCount() - 1)->GetGameObject()->IsActiveSelf());

    list->SetVerticalNormalizedPosition(0);
    Frames(2);
    for (int k = 0; k < content->GetChildCount(); ++k)
        EXPECT_FLOAT_EQ(row(k)->GetAnchoredPosition().y, tops[k]) << "row " << k;
    expectOnlyTheVisibleRowsActive();
    EXPECT_TRUE(row(content->GetChildCount() - 1)->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(row(0)->GetGameObject()->IsActiveSelf());
}

TEST_F(MissionsScreensTest, ARedeemableMissionShowsItsProgressAndTheChapterCompletionIsRemembered) {
    GameOptionsManager::Instance()->ChapterIndex = 0;
    for (const auto& m : Quests::MissionsManager::Instance()->GetAllMissionDescriptions())
        if (m->m_chapterId == 1) Record().m_mapSections.push_back({m->m_mapSectionId, true, {}, false});
    const auto available = Quests::MissionsManager::Instance()->GetAllAvailableMissions(1, false);
    ASSERT_FALSE(available.empty());
    const MissionDescription* target = available.front();
    Record().m_questValuesDictionary[target->m_questId] = target->m_amount + 2;
    Record().m_redeemableQuests.push_back(target->m_questId);
    Enter("Contexts/Missions");
    auto* menu = rt::FindObjectOfType<MissionsMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->AvailableRows().size(), available.size());
    MissionElement* row = nullptr;
    for (const auto& r : menu->AvailableRows())
        if (r && r->MissionData().m_mission == target) row = r.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_countText->GetText(),
              std::to_string(target->m_amount + 2) + " / " + std::to_string(target->m_amount));
    EXPECT_TRUE(row->_claimButton->IsActiveSelf());

    // Claiming the chapter's completion mission arms the rate-app popup for the closing; others do not.
    const MissionDescription completion(1, -1, 99, "C1_NonEventStage_01", "R", "key", "1", "", "", "", "", "",
                                        "");
    menu->OnClaimMission(target);
    EXPECT_EQ(menu->ChapterCompletionClaimed(),
              target->m_questId.find("NonEventStage_01") != std::string::npos);
    menu->OnClaimMission(&completion);
    EXPECT_TRUE(menu->ChapterCompletionClaimed());
}

// Before the campaign opens (the tutorial's chapter, index -1) the missions screen shows the first chapter:
// its name and its missions, not a counter over an empty list.
TEST_F(MissionsScreensTest, BeforeTheCampaignTheMissionsScreenShowsTheFirstChapter) {
    GameOptionsManager::Instance()->ChapterIndex = -1;
    if (MainMenuPVE::HasInstance()) MainMenuPVE::Instance()->m_chapterIndex = -1;
    const auto chapters = ServicesManager::Get<CobbalEngine::Core::IAssetManager>()->GetChaptersInfo();
    ASSERT_FALSE(chapters.empty());
    const auto available = Quests::MissionsManager::Instance()->GetAllAvailableMissions(1, false);
    ASSERT_FALSE(available.empty());
    Enter("Contexts/Missions");
    auto* menu = rt::FindObjectOfType<MissionsMenu>();
    ASSERT_NE(menu, nullptr);
    const std::string title =
        ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>()->GetLocalizedText(
            chapters.front()->TitleLocKey());
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(menu->_chapterName->GetText(), title);
    EXPECT_EQ(menu->AvailableRows().size(), available.size());
}

// Both row kinds draw through one redraw: the claim button only for a redeemable quest whose rewards show,
// the progress bar otherwise; a mission counts its progress, an achievement reads full once redeemable; the
// redraw gives the row its height.
TEST_F(MissionsScreensTest, RowsShowClaimOrProgressByRedeemableAndRewards) {
    struct Case {
        bool canRedeem, displayRewards, claim;
    };
    const Case cases[] = {{false, true, false}, {true, true, true}, {true, false, false}};
    auto expectLook = [](QuestRowElement& row, const Case& c, int32_t count, int32_t amount, float fill) {
        EXPECT_EQ(row._claimButton->IsActiveSelf(), c.claim);
        EXPECT_EQ(row._progressBar->IsActiveSelf(), !c.claim);
        EXPECT_EQ(row._rewardSection->IsActiveSelf(), c.displayRewards);
        EXPECT_EQ(row._countText->GetText(), std::to_string(count) + " / " + std::to_string(amount));
        EXPECT_FLOAT_EQ(row._fillBar->GetFillAmount(), fill);
        // The redraw sizes the row from its pieces again, whatever it was left at.
        ASSERT_NE(row._height.Get(), nullptr);
        EXPECT_EQ(row._height->_rectTransform.Get(), row.GetTransform());
        EXPECT_FLOAT_EQ(rt::RectTransform::From(row.GetTransform())->GetSizeDelta().y, 140.0f);
    };
    // Squashes a row, so that only its redraw gives it its height back.
    auto squash = [](QuestRowElement& row) {
        auto* rect = rt::RectTransform::From(row.GetTransform());
        rect->SetSizeDelta({rect->GetSizeDelta().x, 1.0f});
    };

    GameOptionsManager::Instance()->ChapterIndex = 0;
    for (const auto& m : Quests::MissionsManager::Instance()->GetAllMissionDescriptions())
        if (m->m_chapterId == 1) Record().m_mapSections.push_back({m->m_mapSectionId, true, {}, false});
    Enter("Contexts/Missions");
    auto* missions = rt::FindObjectOfType<MissionsMenu>();
    ASSERT_NE(missions, nullptr);
    // Rows whose target is above 1, so that a progress of 1 reads apart from full.
    MissionElement* missionRow = nullptr;
    for (const auto& r : missions->AvailableRows())
        if (r && r->MissionData().m_mission && r->MissionData().m_mission->m_amount > 1) missionRow = r.Get();
    ASSERT_NE(missionRow, nullptr);
    const MissionDescription* mission = missionRow->MissionData().m_mission;
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.canRedeem) + std::to_string(c.displayRewards));
        squash(*missionRow);
        missionRow->SetMissionData({mission, 1, c.canRedeem, c.displayRewards});
        expectLook(*missionRow, c, 1, mission->m_amount, 1.0f / static_cast<float>(mission->m_amount));
        EXPECT_EQ(missionRow->_nameText->GetText(), mission->GetDescription());
    }
    contexts->RequestContextBack();
    Frames(40);

    Enter("Contexts/Achievements");
    auto* achievements = rt::FindObjectOfType<AchievementsMenu>();
    ASSERT_NE(achievements, nullptr);
    AchievementElement* achievementRow = nullptr;
    for (const auto& r : achievements->AvailableRows())
        if (r && r->AchievementData().m_achievement && r->AchievementData().m_achievement->m_amount > 1)
            achievementRow = r.Get();
    ASSERT_NE(achievementRow, nullptr);
    const AchievementDescription* achievement = achievementRow->AchievementData().m_achievement;
    const int32_t amount = achievement->m_amount;
    for (const Case& c : cases) {
        SCOPED_TRACE("achievement " + std::to_string(c.canRedeem) + std::to_string(c.displayRewards));
        squash(*achievementRow);
        achievementRow->SetAchievementData({achievement, 1, c.canRedeem, c.displayRewards});
        expectLook(*achievementRow, c, c.canRedeem ? amount : 1, amount,
                   c.canRedeem ? 1.0f : 1.0f / static_cast<float>(amount));
    }
}

// The shipped winter event runs on the fixture's date (27 December 2026) and has its own words in both
// languages; an event quest of an event that is not running leaves the section hidden.
TEST_F(MissionsScreensTest, TheSpecialEventSectionNamesTheRunningEventInItsOwnWords) {
    struct Case {
        const char* quest;
        bool shown;
        const char* title;
    };
    for (const Case& c :
         {Case{"SEQ_Winter_Play", true, "Winter Festival"}, Case{"SEQ_Spring_Win", false, ""}}) {
        SCOPED_TRACE(c.quest);
        Persistence::SpecialEventDailyQuestData quest;
        quest.m_questId = c.quest;
        Record().m_specialEventQuests = {quest};
        Enter("Contexts/SpecialEvent");
        auto* section = rt::FindObjectOfType<SpecialEventSection>(true);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->HasEvent(), c.shown);
        EXPECT_EQ(section->_content->IsActiveSelf(), c.shown);
        // The screen never stands empty: its notice takes the content's place while no event runs.
        ASSERT_TRUE(section->_noEventNotice);
        EXPECT_EQ(section->_noEventNotice->IsActiveSelf(), !c.shown);
        if (c.shown) {
            EXPECT_EQ(section->_title->GetText(), c.title);
            EXPECT_EQ(section->_description->GetText(),
                      "Play matches and win the festival's rewards before the snow melts");
        }
        contexts->RequestContextBack();
        Frames(40);
    }
}

// With the winter event running, the list reads top down: the event's header, its missions, the chapter's
// missions; no shown piece of the list lies over another (the header had no height and its three texts
// filled it, drawn over the rows).
TEST_F(MissionsScreensTest, TheEventsHeaderAndItsMissionsComeFirstAndNothingOverlaps) {
    GameOptionsManager::Instance()->ChapterIndex = 0;
    for (const auto& m : Quests::MissionsManager::Instance()->GetAllMissionDescriptions())
        if (m->m_chapterId == 1) Record().m_mapSections.push_back({m->m_mapSectionId, true, {}, false});
    Enter("Contexts/Missions");
    auto* menu = rt::FindObjectOfType<MissionsMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->_specialEventSection && menu->_specialEventSection->IsActiveSelf());
    ASSERT_FALSE(menu->SpecialRows().empty());
    ASSERT_FALSE(menu->AvailableRows().empty());
    Frames(2);
    // Top and bottom of a piece on the screen.
    auto span = [](rt::Transform* t) {
        std::array<rt::Vector3, 4> c{};
        dynamic_cast<rt::RectTransform*>(t)->GetWorldCorners(c);
        return std::pair{c[1].y, c[0].y};
    };
    const float header = span(menu->_specialEventSection->GetTransform()).second;
    float lowestSpecial = header;
    for (const auto& r : menu->SpecialRows()) {
        const auto [top, bottom] = span(r->GetTransform());
        EXPECT_LE(top, header + 0.5f) << "an event mission above its header";
        lowestSpecial = std::min(lowestSpecial, bottom);
    }
    for (const auto& r : menu->AvailableRows())
        EXPECT_LE(span(r->GetTransform()).first, lowestSpecial + 0.5f) << "a chapter mission among the event's";
    rt::Transform* content = menu->_content.Get();
    std::vector<std::pair<float, float>> shown;
    for (int i = 0; i < content->GetChildCount(); ++i)
        if (content->GetChild(i)->GetGameObject()->IsActiveSelf()) shown.push_back(span(content->GetChild(i)));
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_GT(shown[i].first - shown[i].second, 1.0f) << "piece " << i << " has no height";
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_TRUE(shown[i].second >= shown[j].first - 0.5f || shown[j].second >= shown[i].first - 0.5f)
                << "pieces " << i << " and " << j << " overlap";
    }
}

// The two menus without behaviour of their own open as contexts of the main menu and back out to it.
TEST_F(MissionsScreensTest, TheMessageOfTheDayAndTheLeaderboardOpenAndBackOut) {
    struct Case {
        const char* context;
        const char* back;
        std::function<DOTweenMenu*()> menu;
    };
    const Case cases[] = {
        {"Contexts/MessageOfTheDay", "MessageOfTheDayContent/BackButton",
         [] { return rt::FindObjectOfType<MessageOfTheDayMenu>(); }},
        {"Contexts/Leaderboard", "LeaderboardContent/BackButton",
         [] { return rt::FindObjectOfType<LeaderboardMenu>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        Enter(c.context);
        DOTweenMenu* menu = c.menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->State(), MENU_STATE::Opened);
        rt::Transform* back = menu->GetTransform()->Find(c.back);
        ASSERT_NE(back, nullptr);
        back->GetGameObject()->GetComponent<XButton>()->Press();
        Frames(40);
        EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    }
}

// The offline service's simple progress row: progress out of a fixed three until the quest is completed.
TEST_F(MissionsScreensTest, TheTemporaryMissionRowCountsToThreeThenShowsItsCompletion) {
    auto* go = rt::GameObject::Create("TempMission");
    go->SetActive(false);
    auto* row = go->AddComponent<TempMissionUIElement>();
    row->m_questId = "TempQuest";
    row->_activeObject = rt::GameObject::Create("Active");
    row->_completedObject = rt::GameObject::Create("Completed");
    row->_fillImage = rt::GameObject::Create("Fill")->AddComponent<rt::Image>();
    row->_progressText = rt::GameObject::Create("Progress")->AddComponent<rt::Text>();
    Record().m_questValuesDictionary["TempQuest"] = 2;
    go->SetActive(true);
    EXPECT_TRUE(row->_activeObject->IsActiveSelf());
    EXPECT_FALSE(row->_completedObject->IsActiveSelf());
    EXPECT_EQ(row->_progressText->GetText(), "2/3");
    EXPECT_FLOAT_EQ(row->_fillImage->GetFillAmount(), 2.0f / 3.0f);
    go->SetActive(false);
    Record().m_completedQuests.push_back("TempQuest");
    go->SetActive(true);
    EXPECT_FALSE(row->_activeObject->IsActiveSelf());
    EXPECT_TRUE(row->_completedObject->IsActiveSelf());
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
