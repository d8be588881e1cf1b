/*
 * Checks the rules behind the result screens, then opens hand-built screens and reads back what
 * they show. The rule tests call static functions with plain values, while the fixture tests go
 * through shared state: fake services registered with ServicesManager, the callbacks in
 * ResultQuestSource::Current() and the match outcome in GameOptionsManager. A test fills these
 * before calling Open(), because the outcome, rewards, quests and first tab it expects are in
 * place as soon as Open() returns. SetUp and TearDown reset the quest source, so callbacks set by
 * one test do not reach the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Object.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "TextAsset.h"
#include "cardmodel/Hero.h"
#include "content/assets/ResourcesAssetManager.h"
#include "gamedata/ObjectConfigKinds.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "playerrecord/Player.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/Image.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "view/hud/ResultScreen.h"
#include "view/hud/ViewHudRegistration.h"
#include "results/PveResultScreen.h"
#include "results/PvpResultScreen.h"
#include "results/ViewResultsRegistration.h"

namespace {

using namespace ProjectVantor::View;
using GameOverType = GameOptionsManager::GameOverType;

// With no amounts the total counts as 1, and a win then shows it as reached even at score 0, hence
// "1/1" against "0/1" for a loss. Otherwise the amounts are summed: {3, 3} with score 2 gives
// "2/6".
TEST(ResultScreenRules, ObjectiveCount) {
    struct Case {
        bool won;
        std::vector<int32_t> amounts;
        int32_t score;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{
             {true, {}, 0, "1/1"}, {false, {3, 3}, 2, "2/6"}, {false, {}, 0, "0/1"}, {true, {6}, 6, "6/6"}}) {
        EXPECT_EQ(ResultScreen::ObjectiveCount(c.won, c.amounts, c.score), c.expected);
    }
}

// The story follows a first win on level 15. Replaying that level, winning level 7 for the first
// time or losing level 30 leads to the map. The tutorial flag sends a lost match back to its
// stage, and a running download wins over the story: the last case differs from the first in that
// flag alone.
TEST(ResultScreenRules, WhereContinuingThePveScreenLeads) {
    using P = ResultScreen::PveContinue;
    struct Case {
        bool ftue, won, downloading;
        int32_t previous;
        bool firstTime;
        P expected;
    };
    const std::vector<Case> cases{
        {false, true, false, 15, true, P::Story},
        {false, true, false, 15, false, P::Map},
        {false, true, false, 7, true, P::Map},
        {false, false, false, 30, true, P::Map},
        {true, false, false, 2, false, P::ReplayTutorialStage},
        {false, true, true, 15, true, P::SplashScreen},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultScreen::PveContinueTarget(c.ftue, c.won, c.downloading, c.previous, c.firstTime),
                  c.expected)
            << c.previous;
}

// The calls pin an order of precedence. The first flag gives Rewards even when the second and
// fourth are set, then the second gives Quests, then the third gives Rewards again, and the fourth
// gives Achievements when it stands alone. With no flag set the tab falls back to Rewards.
TEST(ResultScreenRules, PvpFirstTab) {
    using T = PvpResultScreen::Tab;
    EXPECT_EQ(PvpResultScreen::FirstTab(true, true, false, true), T::Rewards);
    EXPECT_EQ(PvpResultScreen::FirstTab(false, true, false, true), T::Quests);
    EXPECT_EQ(PvpResultScreen::FirstTab(false, false, true, true), T::Rewards);
    EXPECT_EQ(PvpResultScreen::FirstTab(false, false, false, false), T::Rewards);
    EXPECT_EQ(PvpResultScreen::FirstTab(false, false, false, true), T::Achievements);
}

// Special-event quests: "pve" is left out of the search while PvE is locked; only the unfiltered slot 2
// ("late") is ready to redeem.
class QuestResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(QuestResources, NullPlayerResourcesManager, "Tests.ResultQuestResources")
public:
    int32_t chapter = 1;
    bool pveUnlocked = false;
    bool HasUnlockedPVE() override { return pveUnlocked; }
    // Ignores the requested categories and returns a fixed list whose order matters, since an id's
    // index is its slot: "pve" 0, "early" 1, "late" 2.
    std::optional<std::vector<std::string>> GetSpecialEventQuests(
        const std::vector<DailyDescriptionQuestCategory>&) override {
        return std::vector<std::string>{"pve", "early", "late"};
    }
    // The slot counts in the unfiltered list. A caller passing the filtered index of "late", which
    // is 1, would be told that it is not ready.
    bool IsSpecialEventQuestReadyToRedeem(int32_t slot) override { return slot == 2; }
    ProjectVantor::Persistence::Deck deck;
    // Hands out the fake's own member, so a hero hash written to `deck` is what the screens find.
    Deck* GetCurrentDeck() override { return &deck; }
    int32_t GetCurrentChapter() override { return chapter; }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(QuestResources)

// The deck's hero (hash 77) with a skeleton of its own, for the portraits.
class PortraitHeroConfig final : public PlayerConfig {
    RT_OBJECT(PortraitHeroConfig, PlayerConfig, "Tests.ResultPortraitHeroConfig")
public:
    void Set(rt::SkeletonDataAsset* skeleton) { _skeletonDataAsset = skeleton; }
    template <class V>
    void Reflect(V& v) {
        PlayerConfig::Reflect(v);
    }
};
RT_OBJECT_JSON(PortraitHeroConfig)

class PortraitAssets final : public ResourcesAssetManager {
    RT_OBJECT(PortraitAssets, ResourcesAssetManager, "Tests.ResultPortraitAssets")
public:
    ProjectVantor::CardModel::Hero* hero = nullptr;
    // The hash must match the one GiveTheDeckAHero writes into the deck. Any other hash gives
    // null, as for a hero that does not exist.
    ProjectVantor::CardModel::Hero* GetHeroByUniqueIDHash(int32_t h) override {
        return h == 77 ? hero : nullptr;
    }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};
RT_OBJECT_JSON(PortraitAssets)

class ResultScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        CobbalEngine::Core::RegisterEngineCoreTypes();
        RegisterViewHudTypes();
        RegisterViewResultsTypes();
        resources = rt::CreateInstance<QuestResources>();
        CobbalEngine::Core::ServicesManager::Instance()
            ->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(resources);
        // The source is shared by the whole process, so it is emptied before the two callbacks are
        // set. A test that needs progressed quests adds that callback itself.
        auto& source = ResultQuestSource::Current();
        source = {};
        // Puts "pve" in a goal category of its own, which lets the search leave it out while PvE
        // is locked.
        source.questGoalCategory = [](const std::string& id) { return id == "pve" ? 1 : 0; };
        source.questName = [](const std::string& id) { return std::optional<std::string>("quest " + id); };
        options = GameOptionsManager::Instance();
        *options = GameOptionsManager{};
    }
    // Makes the deck's hero one with its own skeleton; returns that skeleton.
    rt::SkeletonDataAsset* GiveTheDeckAHero() {
        // Builds the chain a portrait follows: the deck's hash leads to PortraitAssets, which
        // gives the hero, whose config holds the skeleton. Tests that do not call this run without
        // the asset service registered here.
        auto* config = rt::CreateInstance<PortraitHeroConfig>();
        auto* skeleton = rt::New<rt::SkeletonDataAsset>();
        // The skeleton needs animations named exactly "Win" and "Lose", the two names the outcome
        // cases expect on the portrait's track.
        skeleton->SetSkeletonJson(rt::New<rt::TextAsset>(std::string(
            R"({"name": "Bolt", "bones": [{"name": "root"}], "skins": [{"name": "default", "attachments": []}],
                "animations": [{"name": "Win", "duration": 1}, {"name": "Lose", "duration": 1}]})")));
        config->Set(skeleton);
        auto* hero = rt::CreateInstance<ProjectVantor::CardModel::Hero>();
        hero->SetPlayerConfig(config);
        auto* assets = rt::CreateInstance<PortraitAssets>();
        assets->hero = hero;
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(
            assets);
        resources->deck.m_heroIdHashCode = 77;
        return skeleton;
    }
    // The quest callbacks go first, then the application, then the objects. `resources` is a raw
    // pointer into the object table and must not be used after DestroyAll.
    void TearDown() override {
        ResultQuestSource::Current() = {};
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // The RectTransform is added before the component under test, so that a UI component finds one
    // on its object from the start.
    template <class T>
    T* Make(const char* name) {
        auto* go = rt::GameObject::Create(name);
        go->AddComponent<rt::RectTransform>();
        return go->AddComponent<T>();
    }
    // The rows start inactive, so a row found active later was switched on by the screen and not
    // by its construction.
    std::vector<rt::Ref<ImageTextElement>> Rows(int n) {
        std::vector<rt::Ref<ImageTextElement>> rows;
        for (int i = 0; i < n; ++i) {
            auto* row = Make<ImageTextElement>("Row");
            row->m_text = Make<rt::RichText>("Amount");
            row->GetGameObject()->SetActive(false);
            rows.emplace_back(row);
        }
        return rows;
    }

    std::unique_ptr<rt::Application> app;
    QuestResources* resources = nullptr;
    GameOptionsManager* options = nullptr;
};

// "late" has index 1 in the filtered list but 2 in the full one, and the slot must be 2 because
// the player service is asked by full index. An id missing from the filtered list gives -1 even
// though the full list has it. PlaceQuest shows the same through the fake service: with the filter
// on, the locked "pve" gets -1, and with it off, slot 0.
TEST_F(ResultScreenTest, FilteredSpecialEventSearchReadsTheUnfilteredSlot) {
    EXPECT_EQ(ResultScreen::SpecialEventSlot("late", {"early", "late"}, {"pve", "early", "late"}), 2);
    EXPECT_EQ(ResultScreen::SpecialEventSlot("pve", {"early", "late"}, {"pve", "early", "late"}), -1);
    const ResultListEntry late = ResultScreen::PlaceQuest({"late", 1}, true);
    EXPECT_EQ(late.slot, 2);
    EXPECT_EQ(late.category, QuestCategory::SpecialEventQuest);
    EXPECT_TRUE(late.redeemable);
    EXPECT_EQ(ResultScreen::PlaceQuest({"pve", 1}, true).slot, -1);
    EXPECT_EQ(ResultScreen::PlaceQuest({"pve", 1}, false).slot, 0);
}

// Three rewards meet two rows: the first two are filled in order, and the third is dropped with a
// single warning instead of an access past the end.
TEST_F(ResultScreenTest, RewardRowsRunningOutOnlyWarn) {
    rt::LogCapture log;
    const auto rows = Rows(2);
    ResultScreen::RefreshRewards({{"coins", 30}, {"gems", 2}, {"dust", 9}}, rows);
    EXPECT_TRUE(rows[0]->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(rows[0]->m_text->GetText(), "30");
    EXPECT_EQ(rows[1]->m_text->GetText(), "2");
    EXPECT_EQ(log.Count("Not enough reward slot to display all rewards"), 1);
}

// The screens opened as the game-over road leaves them: won, lost and draw, with rewards listed.
TEST_F(ResultScreenTest, ScreensShowTheOutcomeAndTheRewards) {
    struct Case {
        bool pvp;
        GameOverType result;
        const char* header;
        const char* trophies;  // PvP only
        const char* animation;
        bool rewardsShown;
    };
    // A loss keeps its rewards hidden although the options list them, while a draw shows them. A
    // draw otherwise counts as a defeat here: it plays "Lose" and takes the lose colour. A trophy
    // gain is written with a plus sign, so 12 becomes "+12".
    const std::vector<Case> cases{
        {false, GameOverType::Won, "menu_result_win", "", "Win", true},
        {false, GameOverType::Lost, "menu_result_lose", "", "Lose", false},
        {true, GameOverType::Won, "menu_result_win", "+12", "Win", true},
        {true, GameOverType::Draw, "menu_result_draw", "-3", "Lose", true},
    };
    rt::SkeletonDataAsset* heroSkeleton = GiveTheDeckAHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header + std::string(c.pvp ? " PvP" : " PvE"));
        auto* portrait = Make<rt::SkeletonGraphic>("Portrait");
        options->GameOverResult = c.result;
        options->TrophiesGained = c.result == GameOverType::Won ? 12 : -3;
        options->MatchResultRewards = {{"coins", 40}, {"gems", 5}};
        options->LocalPlayerScore = 1;
        // One row more than there are rewards, so the last row shows that unused rows stay hidden.
        const auto rows = Rows(3);
        auto* header = Make<rt::Text>("Header");
        auto* background = Make<rt::Image>("Background");
        if (c.pvp) {
            auto* screen = Make<PvpResultScreen>("PvP result");
            screen->_rewardElements = rows;
            screen->_resultHeaderText = header;
            screen->_topBackground = background;
            screen->_trophyCountText = Make<rt::Text>("Trophies");
            screen->_characterPortrait = portrait;
            screen->_localPlayerFlags = {rt::Ref<rt::GameObject>(rt::GameObject::Create("Flag 1")),
                                         rt::Ref<rt::GameObject>(rt::GameObject::Create("Flag 2"))};
            ASSERT_TRUE(screen->Open());
            EXPECT_EQ(screen->_trophyCountText->GetText(), c.trophies);
            EXPECT_EQ(screen->PortraitAnimation(), c.animation);
            EXPECT_EQ(background->GetColor(),
                      c.result == GameOverType::Won ? screen->_winColor : screen->_loseColor);
            EXPECT_TRUE(screen->_localPlayerFlags[0]->IsActiveSelf());
            EXPECT_FALSE(screen->_localPlayerFlags[1]->IsActiveSelf());
        } else {
            auto* screen = Make<PveResultScreen>("PvE result");
            screen->_rewardElements = rows;
            screen->m_resultText = header;
            screen->_topBackground = background;
            screen->_objectiveCount = Make<rt::Text>("Objective");
            screen->_characterPortrait = portrait;
            ASSERT_TRUE(screen->Open());
            EXPECT_EQ(screen->PortraitAnimation(), c.animation);
            EXPECT_EQ(screen->_objectiveCount->GetText(), "1/1");  // no scoring points, score 1
        }
        EXPECT_EQ(header->GetText(), c.header);
        // The portrait shows the deck's hero playing the outcome.
        EXPECT_EQ(portrait->GetSkeletonDataAsset(), heroSkeleton);
        // These two must be fatal, since the next check dereferences both pointers.
        ASSERT_NE(portrait->GetAnimationState(), nullptr);
        ASSERT_NE(portrait->GetAnimationState()->GetCurrent(0), nullptr);
        EXPECT_EQ(portrait->GetAnimationState()->GetCurrent(0)->GetAnimation().GetName(), c.animation);
        EXPECT_EQ(rows[0]->GetGameObject()->IsActiveSelf(), c.rewardsShown);
        if (c.rewardsShown) {
            EXPECT_EQ(rows[0]->m_text->GetText(), "40");
            EXPECT_EQ(rows[1]->m_text->GetText(), "5");
        }
        EXPECT_FALSE(rows[2]->GetGameObject()->IsActiveSelf());
    }
}

// The events arrive as early, late, pve, and "late" moves to the front because slot 2 is the one
// ready to redeem. "pve" is still listed while PvE is locked, so there are three entries. With no
// match rewards set, the redeemable quest makes Quests the first tab. Claiming takes away the last
// redeemable entry, and the notification goes with it.
TEST_F(ResultScreenTest, PvpQuestsListRedeemableFirstAndClaimingTheLastHidesTheNotification) {
    ResultQuestSource::Current().questsProgressed = [] {
        return std::vector<QuestProgressEvent>{{"early", 1}, {"late", 2}, {"pve", 1}};
    };
    auto* screen = Make<PvpResultScreen>("PvP result");
    auto* notification = rt::GameObject::Create("Quests notification");
    screen->_questsNotification = notification;
    ASSERT_TRUE(screen->Open());
    ASSERT_EQ(screen->Quests().size(), 3u);
    EXPECT_EQ(screen->Quests()[0].id, "late");
    EXPECT_TRUE(screen->Quests()[0].redeemable);
    EXPECT_EQ(screen->Quests()[0].name, "quest late");
    EXPECT_EQ(screen->CurrentTab(), PvpResultScreen::Tab::Quests);
    EXPECT_TRUE(notification->IsActiveSelf());
    screen->OnClaimQuest();
    EXPECT_FALSE(notification->IsActiveSelf());
}

}  // namespace
