/*
 * Pins down how quest text becomes objects and numbers. The first two tests go through the
 * fixture's Make to the quest factory: one builds an objective for each keyword and checks its
 * class, event and target, the other feeds in wrong keywords, parameters and amounts. The last two
 * call VTEnum directly, without the lobby fixture, and check which number each text gives.
 * Together they show that failure takes several forms: a null objective, an exception, a target of
 * 0 or a parsed value of -1.
 */
#include <typeinfo>

#include "QuestsFixture.h"
#include "progression/quests/VTEnum.h"

namespace ProjectVantor::Quests::Testing {
namespace {

using GE::GameplayEvent;

// One row of the factory table: the first three fields go into Make, the last three are what must
// come out. The type field can be a reference because type_info objects live until the program
// ends.
struct FactoryCase {
    std::string_view keyword;
    Variables vars;
    // Kept as text because the factory does the parsing. It is separate from the target since some
    // classes take no target from it: AccountRegister is given "9" and ends with 0, and ArenaReach
    // takes 3 from its parameter instead.
    std::string amount;
    const std::type_info& type;
    GameplayEvent kind;
    int32_t target;
};

TEST_F(QuestsTest, FactoryBuildsEveryKeywordWithItsEventAndTarget) {
    Start();
    // The order of rows matters, as the list of keywords is compared with the factory's own at the
    // end. It is byte order, with capitals before small letters, so PickUpTotal stands before
    // PickupPerMatch. The amounts are chosen to show where the target comes from: ChapterComplete
    // is given "3" but must reach 15.
    const FactoryCase cases[] = {
        {"AccountRegister", {}, "9", typeid(AccountRegisterObjective), GameplayEvent::AccountRegistered, 0},
        {"AllianceJoin", {}, "9", typeid(AllianceJoinObjective), GameplayEvent::AllianceJoined, 0},
        {"ArenaReach", {"3"}, "9", typeid(ArenaReachedObjective), GameplayEvent::ReachLeague, 3},
        {"CardHeroIndividualLevel",
         {"CARD_FIREBALL"},
         "4",
         typeid(CardHeroIndividualLevelObjective),
         GameplayEvent::LevelUp,
         4},
        {"CardHeroLevel", {"ANY", "5"}, "2", typeid(CardHeroLevelObjective), GameplayEvent::LevelUp, 2},
        {"CardHeroRarityLevel",
         {"Card", "Rarity_02", "3"},
         "2",
         typeid(CardHeroRarityLevelObjective),
         GameplayEvent::LevelUp,
         2},
        {"CardOwnership", {}, "10", typeid(CardOwnershipObjective), GameplayEvent::CardOwnership, 10},
        {"CardPowerDamageDealt",
         {"", "SINGLE", "ANY", "ANY"},
         "100",
         typeid(CardDamageDealtObjective),
         GameplayEvent::MatchResult,
         100},
        {"CardPowerUseXTimes",
         {"CardCategory_Trap", "ANY", "ANY"},
         "5",
         typeid(CardUseXTimesObjective),
         GameplayEvent::MatchResult,
         5},
        {"ChapterComplete",
         {"ChapterID_01"},
         "3",
         typeid(ChapterCompleteObjective),
         GameplayEvent::MatchResult,
         15},
        {"ChestOpen", {"ANY"}, "2", typeid(ChestOpenObjective), GameplayEvent::OpenChest, 2},
        {"CosmeticCollect", {}, "1", typeid(CosmeticCollectObjective), GameplayEvent::CollectCosmeticItem, 1},
        {"DoorsOpen", {"ANY", "ANY"}, "5", typeid(DoorsOpenObjective), GameplayEvent::MatchResult, 5},
        {"EnemyDefeatPerMatch",
         {"ANY", "ANY", "3", ""},
         "2",
         typeid(EnemyDefeatPerMatchObjective),
         GameplayEvent::MatchResult,
         2},
        {"EnemyDefeatTotal",
         {"", "", "ANY", "ANY"},
         "20",
         typeid(EnemyDefeatObjective),
         GameplayEvent::MatchResult,
         20},
        {"EnemyDefeatUnderTimePerMatch",
         {"ANY", "ANY", "60", "3"},
         "1",
         typeid(EnemyDefeatUnderTimePerMatchObjective),
         GameplayEvent::MatchResult,
         1},
        {"GetItemFromShop", {}, "9", typeid(GetItemFromShopObjective), GameplayEvent::Unknown, 0},
        {"HeroOwnership", {}, "3", typeid(HeroOwnershipObjective), GameplayEvent::HeroOwnership, 3},
        {"LogInAmount", {}, "7", typeid(LogInAmountObjective), GameplayEvent::Login, 7},
        {"ManaSpentTotal", {}, "50", typeid(ManaSpentCareerObjective), GameplayEvent::MatchResult, 50},
        {"MatchPlay",
         {"ANY", "ANY", "False"},
         "3",
         typeid(MatchPlayObjective),
         GameplayEvent::MatchResult,
         3},
        {"PickUpTotal",
         {"ANY", "ANY", "ANY"},
         "10",
         typeid(PickUpTotalObjective),
         GameplayEvent::MatchResult,
         10},
        {"PickupPerMatch",
         {"ANY", "ANY", "2", "ANY"},
         "1",
         typeid(PickUpPerMatchObjective),
         GameplayEvent::MatchResult,
         1},
        {"PlayThisPVEStage",
         {"PVE_C01_Stage_03_title", "True"},
         "1",
         typeid(PlayThisPvEStageObjective),
         GameplayEvent::MatchResult,
         1},
        {"PlayThisTutorialStage",
         {"Tuto_stage1", "True"},
         "1",
         typeid(PlayThisTutorialStageObjective),
         GameplayEvent::MatchResult,
         1},
        {"PlayerLevel", {}, "5", typeid(PlayerLevelObjective), GameplayEvent::PlayerLevel, 5},
        {"QuestTypeComplete",
         {"QUEST_Mission"},
         "4",
         typeid(QuestTypeCompleteObjective),
         GameplayEvent::CompleteQuest,
         4},
        {"ResourceEarn",
         {"ANY_CRAFTMAT"},
         "100",
         typeid(ResourceEarnObjective),
         GameplayEvent::Currency,
         100},
        {"ResourceSpend",
         {"menu_prefix_softcurrency"},
         "100",
         typeid(ResourceSpendObjective),
         GameplayEvent::Currency,
         100},
        {"SeasonPrizeCollect",
         {},
         "1",
         typeid(SeasonPrizeCollectObjective),
         GameplayEvent::CollectSeasonPrize,
         1},
        {"StageOptionalComplete",
         {},
         "1",
         typeid(StageOptionalCompleteObjective),
         GameplayEvent::MatchResult,
         1},
        {"WinCardCategoryInDeck",
         {"ANY", "ANY", "AT_LEAST", "CardCategory_Trap"},
         "2",
         typeid(WinCardCategoryInDeckObjective),
         GameplayEvent::MatchResult,
         2},
        {"WinCardRarityInDeck",
         {"ANY", "ANY", "WITH", "Rarity_04"},
         "1",
         typeid(WinCardRarityInDeckObjective),
         GameplayEvent::MatchResult,
         1},
        {"WinCardsManaCostInDeck",
         {"ANY", "ONLY", "LESS", "4"},
         "1",
         typeid(WinCardsManaCostInDeckObjective),
         GameplayEvent::MatchResult,
         1},
        {"WinCardsManaCostTotalInDeck",
         {"ANY", "MORE", "30"},
         "1",
         typeid(WinCardsManaCostTotalInDeckObjective),
         GameplayEvent::MatchResult,
         1},
        {"WinConsecutives",
         {"ANY", "menu_pvp"},
         "3",
         typeid(WinConsecutivesObjective),
         GameplayEvent::MatchResult,
         3},
        {"WinHeroCardCombo",
         {"ANY", "HERO_MAX", "WITH", ""},
         "1",
         typeid(WinHeroDeckCombo),
         GameplayEvent::MatchResult,
         1},
        {"WinReceiveDamage",
         {"ANY", "ANY", "LESS", "10"},
         "1",
         typeid(WinReceiveDamageObjective),
         GameplayEvent::MatchResult,
         1},
        {"WinUnderTimer",
         {"ANY", "ANY", "ANY", "60"},
         "1",
         typeid(WinUnderTimeObjective),
         GameplayEvent::MatchResult,
         1},
        {"WinWithMana",
         {"ANY", "ANY", "MORE", "20"},
         "1",
         typeid(WinWithManaObjective),
         GameplayEvent::MatchResult,
         1},
        {"WinWithXCards",
         {"ANY", "ANY", "LESS", "5"},
         "1",
         typeid(WinWithXCardsObjective),
         GameplayEvent::MatchResult,
         1},
    };
    std::vector<std::string_view> covered;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keyword));
        auto objective = Make(c.keyword, c.amount, c.vars, "Q_" + std::string(c.keyword));
        // Ends the whole test on null, because the lines below dereference the pointer.
        ASSERT_NE(objective, nullptr);
        // Applied to a reference to a polymorphic class, typeid gives the class of the object
        // itself. The comparison is exact, so an objective of a class derived from the expected
        // one would fail too.
        const QuestObjective& o = *objective;
        EXPECT_EQ(typeid(o), c.type);
        EXPECT_EQ(objective->GetHandledEvent(), c.kind);
        EXPECT_EQ(objective->m_requiredAmount, c.target);
        // The same for all rows, since the fixture hands each objective an AchievementRequirement
        // whatever the keyword.
        EXPECT_EQ(objective->GetQuestType(), QuestType::Achievement);
        covered.push_back(c.keyword);
    }
    // Vector equality catches a keyword that is missing, doubled or out of place, so a keyword
    // added to the factory fails here until it has a row at the same position.
    EXPECT_EQ(covered, QuestFactory::Keywords());

    // This objective keeps nothing of what it is given: the fixture passes 7, "Shop" and "Reward",
    // yet the number reads back as 0 and both ids as "a".
    auto shop = Make("GetItemFromShop", "9", {}, "Shop");
    EXPECT_EQ(shop->m_questId, "a");
    EXPECT_EQ(shop->m_rewardId, "a");
    EXPECT_EQ(shop->m_idNumber, 0);
}

TEST_F(QuestsTest, FactoryRefusesUnknownKeywordsAndBadStrictParameters) {
    Start();
    rt::LogCapture log;
    // The parameters are the ones MatchPlay accepts in the table above, so only the letter case of
    // the keyword can be the reason for the null result.
    EXPECT_EQ(Make("matchplay", "1", {"ANY", "ANY", "False"}), nullptr);
    EXPECT_TRUE(log.Has("Quest of type : matchplay is not yet supported"));
    EXPECT_EQ(Make("CardCategoryDontUse", "1", {}), nullptr);

    // Each list has the right number of parameters and one that cannot be read, so the refusal
    // comes from a value and not from the count. The keywords themselves are known, which is why
    // these cases throw where an unknown keyword returns null.
    const std::pair<std::string_view, Variables> bad[] = {
        {"MatchPlay", {"ANY", "ANY", "maybe"}},               // boolean
        {"CardHeroLevel", {"ANY", "five"}},                   // integer
        {"WinWithMana", {"ANY", "ANY", "more", "3"}},         // member name, letter case counts
        {"CardHeroRarityLevel", {"card", "Rarity_01", "1"}},  // member name
        {"WinUnderTimer", {"ANY", "ANY", "ANY", ""}},         // empty integer
    };
    for (const auto& [keyword, vars] : bad) {
        SCOPED_TRACE(std::string(keyword));
        EXPECT_THROW(Make(keyword, "1", vars), std::invalid_argument);
    }
    // A required amount that does not parse is logged and leaves a target of 0.
    auto zero = Make("LogInAmount", "lots", {});
    // The amount is treated more leniently than the parameters: "lots" still yields an objective,
    // whereas "five" as a parameter threw above.
    EXPECT_EQ(zero->m_requiredAmount, 0);
    EXPECT_TRUE(log.Has("lots"));
    // A member name may also be given as its number.
    EXPECT_NE(Make("WinWithMana", "1", {"ANY", "ANY", "1", "3"}), nullptr);
}

// Numbers and fallbacks belong to each group, so none can be carried over to another. "ANY" is 0
// for GameMode but 4 for CardRarity and 6 for CardType, where 0 is therefore not the wildcard.
// Empty text is -1 for GameMode and CardType, yet 0 for QuestType and DailyPrerequisite.
TEST(VTEnumTest, ParsesTheTextsOfEachGroup) {
    using T = VTEnum::Type;
    // The -1 rows with text in them show that matching heeds letter case: "Rarity_04" gives 3 and
    // "rarity_04" gives -1.
    const std::tuple<T, std::string_view, int32_t> cases[] = {
        {T::GameMode, "ANY", 0},
        {T::GameMode, "menu_pve", 2},
        {T::GameMode, "", -1},
        {T::WinningCondition, "ANY", 0},
        {T::WinningCondition, "wincondition_reach_title", 5},
        {T::WinningCondition, "wincondition_puzzle_title", 8},
        {T::ResourcesType, "ANY", 0},
        {T::ResourcesType, "ANY_CARD", 7},
        {T::ResourcesType, "EXPERIENCE", 13},
        {T::QuestType, "ANY", 0},
        {T::QuestType, "", 0},
        {T::QuestType, "QUEST_Achievement", 2},
        {T::CardType, "ANY", 6},
        {T::CardType, "ANYHERO", 7},
        {T::CardType, "CardCategory_Summon", 5},
        {T::CardType, "", -1},
        {T::CardRarity, "ANY", 4},
        {T::CardRarity, "Rarity_04", 3},
        {T::CardRarity, "rarity_04", -1},
        {T::DailyPrerequisite, "", 0},
        {T::DailyPrerequisite, "Prereq_Card", 2},
        {T::MatchCount, "TOTAL", 1},
        {T::MatchCount, "Single", -1},
        {T::CollectibleType, "ANY", 0},
        {T::CollectibleType, "PowerupType_PizzaSlice", 3},
    };
    for (const auto& [type, key, value] : cases) EXPECT_EQ(VTEnum::Parse(type, key), value) << key;
}

// Stages are numbered through all chapters, 15 to a chapter: chapter 2 stage 7 is 15 + 7 = 22, and
// chapter 3 stage 15 is 30 + 15 = 45. A chapter key stands for its last stage, so ChapterID_02
// gives 30. Tutorial stages count from their own start, so their numbers overlap those of chapter
// 1.
TEST(VTEnumTest, ParsesStageAndChapterKeys) {
    // The refused keys sit just outside the ranges: chapter 4, stages 0 and 16, tutorial stage 5.
    // Without the upper limit, stage 16 of chapter 1 would come out as 16, the number of chapter 2
    // stage 1.
    const std::pair<std::string_view, int32_t> stages[] = {
        {"PVE_C02_Stage_07_title", 22},
        {"PVE_C01_Stage_01_title", 1},
        {"PVE_C03_Stage_15_title", 45},
        {"ChapterID_02", 30},
        {"Tuto_stage3", 3},
        {"ANY", 0},
        {"PVE_C04_Stage_01_title", -1},
        {"pve_c01_stage_01_title", -1},
        {"PVE_C01_Stage_16_title", -1},
        {"PVE_C01_Stage_00_title", -1},
        {"Tuto_stage5", -1},
        {"", -1},
    };
    for (const auto& [key, value] : stages) EXPECT_EQ(VTEnum::ParseStageId(key), value) << key;
    // Here a chapter key gives the chapter's own number, not its last stage as in ParseStageId.
    EXPECT_EQ(VTEnum::ParseChapterId("ChapterID_03"), 3);
    EXPECT_EQ(VTEnum::ParseChapterId("ChapterID_04"), -1);
}

}  // namespace
}  // namespace ProjectVantor::Quests::Testing
