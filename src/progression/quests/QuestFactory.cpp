/*
 * Maps quest keywords to objective classes through one constant table of function pointers.
 * MakeQuest scans the table, has the matching row's maker construct the objective, registers it
 * and hands ownership to the caller. Keywords lists the same table, so a new row extends both at
 * once.
 */
#include "QuestFactory.h"

#include <string>
#include <utility>

#include "engine/debugging/Debug.h"

namespace ProjectVantor::Quests {

namespace {

using Maker = std::unique_ptr<QuestObjective> (*)(QuestObjective::Definition, std::string_view,
                                                  const Variables&);

// Gives each class a plain function of the one signature the table stores. It fits classes that
// derive from QuestObjective and are constructible from a definition, an amount and the variables;
// a class that needs its arguments arranged differently gets its own maker, like MakeArenaReach.
template <class C>
std::unique_ptr<QuestObjective> Make(QuestObjective::Definition d, std::string_view amount,
                                     const Variables& v) {
    return std::make_unique<C>(std::move(d), amount, v);
}

// "ArenaReach" takes its target from variable 1.
std::unique_ptr<QuestObjective> MakeArenaReach(QuestObjective::Definition d, std::string_view,
                                               const Variables& v) {
    // Variables count from zero here, so v[0] is variable 1. The row's amount is left unnamed and
    // dropped.
    return std::make_unique<ArenaReachedObjective>(std::move(d), v[0], v);
}

// The keyword is a view of a string literal, which lives as long as the program.
struct Row {
    std::string_view keyword;
    Maker make;
};

// The first match wins, so a second row with the same keyword would never be reached. Keywords are
// matched as spelled and need not follow the class name: CardPowerDamageDealt makes a
// CardDamageDealtObjective, and PickUpTotal and PickupPerMatch differ in the case of their U.
constexpr Row kKeywords[] = {
    {"AccountRegister", &Make<AccountRegisterObjective>},
    {"AllianceJoin", &Make<AllianceJoinObjective>},
    {"ArenaReach", &MakeArenaReach},
    {"CardHeroIndividualLevel", &Make<CardHeroIndividualLevelObjective>},
    {"CardHeroLevel", &Make<CardHeroLevelObjective>},
    {"CardHeroRarityLevel", &Make<CardHeroRarityLevelObjective>},
    {"CardOwnership", &Make<CardOwnershipObjective>},
    {"CardPowerDamageDealt", &Make<CardDamageDealtObjective>},
    {"CardPowerUseXTimes", &Make<CardUseXTimesObjective>},
    {"ChapterComplete", &Make<ChapterCompleteObjective>},
    {"ChestOpen", &Make<ChestOpenObjective>},
    {"CosmeticCollect", &Make<CosmeticCollectObjective>},
    {"DoorsOpen", &Make<DoorsOpenObjective>},
    {"EnemyDefeatPerMatch", &Make<EnemyDefeatPerMatchObjective>},
    {"EnemyDefeatTotal", &Make<EnemyDefeatObjective>},
    {"EnemyDefeatUnderTimePerMatch", &Make<EnemyDefeatUnderTimePerMatchObjective>},
    {"GetItemFromShop", &Make<GetItemFromShopObjective>},
    {"HeroOwnership", &Make<HeroOwnershipObjective>},
    {"LogInAmount", &Make<LogInAmountObjective>},
    {"ManaSpentTotal", &Make<ManaSpentCareerObjective>},
    {"MatchPlay", &Make<MatchPlayObjective>},
    {"PickUpTotal", &Make<PickUpTotalObjective>},
    {"PickupPerMatch", &Make<PickUpPerMatchObjective>},
    {"PlayThisPVEStage", &Make<PlayThisPvEStageObjective>},
    {"PlayThisTutorialStage", &Make<PlayThisTutorialStageObjective>},
    {"PlayerLevel", &Make<PlayerLevelObjective>},
    {"QuestTypeComplete", &Make<QuestTypeCompleteObjective>},
    {"ResourceEarn", &Make<ResourceEarnObjective>},
    {"ResourceSpend", &Make<ResourceSpendObjective>},
    {"SeasonPrizeCollect", &Make<SeasonPrizeCollectObjective>},
    {"StageOptionalComplete", &Make<StageOptionalCompleteObjective>},
    {"WinCardCategoryInDeck", &Make<WinCardCategoryInDeckObjective>},
    {"WinCardRarityInDeck", &Make<WinCardRarityInDeckObjective>},
    {"WinCardsManaCostInDeck", &Make<WinCardsManaCostInDeckObjective>},
    {"WinCardsManaCostTotalInDeck", &Make<WinCardsManaCostTotalInDeckObjective>},
    {"WinConsecutives", &Make<WinConsecutivesObjective>},
    {"WinHeroCardCombo", &Make<WinHeroDeckCombo>},
    {"WinReceiveDamage", &Make<WinReceiveDamageObjective>},
    {"WinUnderTimer", &Make<WinUnderTimeObjective>},
    {"WinWithMana", &Make<WinWithManaObjective>},
    {"WinWithXCards", &Make<WinWithXCardsObjective>},
};

}  // namespace

// The caller owns the result and must keep it for as long as the quest should progress, since
// destroying an objective takes it off its event lists. A null result has to be expected, and a
// null requirement makes the QuestObjective constructor throw.
std::unique_ptr<QuestObjective> QuestFactory::MakeQuest(std::string_view questObjective, int32_t idNb,
                                                        std::string id, std::string rewardId,
                                                        std::shared_ptr<QuestRequirement> questRequirement,
                                                        std::string_view amount, Variables variables) {
    for (const auto& row : kKeywords) {
        if (row.keyword != questObjective) continue;
        // Moving the arguments inside the loop is sound because only the matching row gets here
        // and the function returns right after, so no later pass sees the emptied strings.
        auto objective = row.make({idNb, std::move(id), std::move(rewardId), std::move(questRequirement)},
                                  amount, variables);
        // Must follow construction: Register asks the virtual methods for the event kind and
        // filter, and inside the base constructor those calls would not reach the derived class.
        // It lists the object's address, which stays the same when the unique_ptr is moved.
        objective->Register();
        return objective;
    }
    CobbalEngine::Debug::LogError("Quest of type : " + std::string(questObjective) + " is not yet supported");
    return nullptr;
}

// The vector is new at each call, but its views point at the table's literals and stay valid after
// the vector is gone.
std::vector<std::string_view> QuestFactory::Keywords() {
    std::vector<std::string_view> out;
    for (const auto& row : kKeywords) out.push_back(row.keyword);
    return out;
}

}  // namespace ProjectVantor::Quests
