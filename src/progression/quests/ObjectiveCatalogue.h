// Every concrete quest objective: the event kind each listens to, the row parameters it keeps (parsed once,
// at construction) and its step. Parameters read as enumeration names, integers or booleans throw
// std::invalid_argument from the constructor when they do not parse; VTEnum parameters that are not
// recognised hold -1 and make their filter never pass. A class whose test can turn events away by a few
// record fields states them as its EventFilter (DescribeFilter), beside its step.
#pragma once

#include <array>
#include <string>

#include "gameplayevents/GameplayEventRecords.h"
#include "progression/quests/QuestObjective.h"

namespace ProjectVantor::Quests {

namespace GE = MobileLobby::GameplayEvents;

// A card parameter as a named card id or a card category (CardType value, -1 matching nothing).
struct CardParameter {
    // Named card this parameter stands for. It is stored beside the category and not instead of
    // it, so code that reads the parameter has to consider both members.
    std::string id;
    int32_t category = static_cast<int32_t>(GE::CardType::Any);
    // Looks at category alone. A parameter that sets id and leaves category at its default still
    // answers true, so a caller that must tell a named card from an unrestricted one has to check
    // id as well.
    bool AnyCategory() const { return category == static_cast<int32_t>(GE::CardType::Any); }
};

// Declares what each objective shares: the constructor, the event kind it reports and its
// EventHandler. For example, VANTOR_OBJECTIVE(ChestOpenObjective, OpenChest) makes GetHandledEvent
// return GameplayEvent::OpenChest. Class must equal the enclosing class name, because it becomes
// the constructor's name, and Kind is a bare enumerator of GameplayEvent. The expansion ends in
// public:, so whatever a class declares after it is public, including DescribeFilter and the
// parameter fields. The constructor and EventHandler are only declared here, so each new class
// needs both defined out of line.
#define VANTOR_OBJECTIVE(Class, Kind)                                             \
public:                                                                           \
    Class(Definition definition, std::string_view amount, const Variables& vars); \
    GameplayEvent GetHandledEvent() const override {                              \
        return GameplayEvent::Kind;                                               \
    }                                                                             \
                                                                                  \
protected:                                                                        \
    void EventHandler(const GameplayEventData& gameplayEvent) override;           \
                                                                                  \
public:

// Keeps no parameter of its own, so two rows of this objective can differ only in what the
// constructor hands to the base, such as the definition and the amount.
class AccountRegisterObjective : public QuestObjective {
    VANTOR_OBJECTIVE(AccountRegisterObjective, AccountRegistered)
};
class AllianceJoinObjective : public QuestObjective {
    VANTOR_OBJECTIVE(AllianceJoinObjective, AllianceJoined)
};
class ArenaReachedObjective : public QuestObjective {
    VANTOR_OBJECTIVE(ArenaReachedObjective, ReachLeague)
};
// One of three objectives on LevelUp. Unlike the next two it declares no DescribeFilter and
// inherits the base's, so a test on the card key belongs in EventHandler.
class CardHeroIndividualLevelObjective : public QuestObjective {
    VANTOR_OBJECTIVE(CardHeroIndividualLevelObjective, LevelUp)
    std::string _cardLocalizationKey;
};
class CardHeroLevelObjective : public QuestObjective {
    VANTOR_OBJECTIVE(CardHeroLevelObjective, LevelUp)
    void DescribeFilter(EventFilter& filter) const override;
    // Plain int32_t and not the enum type, as with the other VTEnum parameters below, so that it
    // can hold the -1 of an unrecognised name.
    int32_t m_cardType = 0;
    int32_t m_level = 0;
};
class CardHeroRarityLevelObjective : public QuestObjective {
    VANTOR_OBJECTIVE(CardHeroRarityLevelObjective, LevelUp)
    void DescribeFilter(EventFilter& filter) const override;
    // Scoped enum with fixed values, so comparing it with an integer field needs an explicit cast.
    // A default-constructed field holds ANY.
    enum class Type : int32_t { ANY = 0, Card = 1, Hero = 2 };
    Type m_type = Type::ANY;
    int32_t m_rarity = 0;
    int32_t m_level = 0;
};
class CardOwnershipObjective : public QuestObjective {
    VANTOR_OBJECTIVE(CardOwnershipObjective, CardOwnership)
};
// Holds the same card, winning condition and game mode as CardUseXTimesObjective, plus a match
// count that no other class here keeps.
class CardDamageDealtObjective : public QuestObjective {
    VANTOR_OBJECTIVE(CardDamageDealtObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    CardParameter m_card;
    int32_t m_matchCount = 0;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
};
class CardUseXTimesObjective : public QuestObjective {
    VANTOR_OBJECTIVE(CardUseXTimesObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    CardParameter m_card;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
};
class ChapterCompleteObjective : public QuestObjective {
    VANTOR_OBJECTIVE(ChapterCompleteObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    // Starts at -1 where the counts and levels in this catalogue start at 0, so an unset chapter
    // cannot be confused with chapter 0. The stage ids below follow the same convention.
    int32_t m_chapterId = -1;
};
class ChestOpenObjective : public QuestObjective {
    VANTOR_OBJECTIVE(ChestOpenObjective, OpenChest)
    std::string m_chestId;
};
class CosmeticCollectObjective : public QuestObjective {
    VANTOR_OBJECTIVE(CosmeticCollectObjective, CollectCosmeticItem)
};
class DoorsOpenObjective : public QuestObjective {
    VANTOR_OBJECTIVE(DoorsOpenObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
};
class EnemyDefeatPerMatchObjective : public QuestObjective {
    VANTOR_OBJECTIVE(EnemyDefeatPerMatchObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
    int32_t m_enemyAmount = 0;
    CardParameter m_enemy;
};
// Carries two independent card parameters, the enemy and the card. Each has its own id and
// category, so AnyCategory on one says nothing about the other.
class EnemyDefeatObjective : public QuestObjective {
    VANTOR_OBJECTIVE(EnemyDefeatObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    CardParameter m_enemy;
    CardParameter m_card;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
};
// Both limits belong to a single row: the enemy amount and the maximum time are separate from the
// objective's own amount, which goes to the constructor as text.
class EnemyDefeatUnderTimePerMatchObjective : public QuestObjective {
    VANTOR_OBJECTIVE(EnemyDefeatUnderTimePerMatchObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
    int32_t m_maxTime = 0;
    int32_t m_enemyAmount = 0;
};
class GetItemFromShopObjective : public QuestObjective {
    VANTOR_OBJECTIVE(GetItemFromShopObjective, Unknown)
    void DescribeFilter(EventFilter& filter) const override;
};
class HeroOwnershipObjective : public QuestObjective {
    VANTOR_OBJECTIVE(HeroOwnershipObjective, HeroOwnership)
};
class LogInAmountObjective : public QuestObjective {
    VANTOR_OBJECTIVE(LogInAmountObjective, Login)
};
// Listens to MatchResult but keeps no parameters and declares no filter of its own, unlike most of
// the match objectives here.
class ManaSpentCareerObjective : public QuestObjective {
    VANTOR_OBJECTIVE(ManaSpentCareerObjective, MatchResult)
};
class MatchPlayObjective : public QuestObjective {
    VANTOR_OBJECTIVE(MatchPlayObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
    // A per-row setting held as data. It is distinct from the RequiresSuccess virtual, which is
    // fixed per class and which this class does not override.
    bool m_succesRequired = false;
};
class PickUpTotalObjective : public QuestObjective {
    VANTOR_OBJECTIVE(PickUpTotalObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    std::string m_pickUpId;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
};
// Keeps a pick-up amount of its own besides the objective's amount, which PickUpTotalObjective
// does without.
class PickUpPerMatchObjective : public QuestObjective {
    VANTOR_OBJECTIVE(PickUpPerMatchObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
    int32_t m_pickUpAmount = 0;
    std::string m_pickUpId;
};
class PlayThisPvEStageObjective : public QuestObjective {
    VANTOR_OBJECTIVE(PlayThisPvEStageObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_stageId = -1;
    bool m_succesRequired = false;
};
class PlayThisTutorialStageObjective : public QuestObjective {
    VANTOR_OBJECTIVE(PlayThisTutorialStageObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    // The only class here to override this. PlayThisPvEStageObjective has the same two fields but
    // keeps the base's answer, so the two are not interchangeable even though their data match.
    bool CanCompleteInTutorial() const override { return true; }
    int32_t m_stageId = -1;
    bool m_succesRequired = false;
};
class PlayerLevelObjective : public QuestObjective {
    VANTOR_OBJECTIVE(PlayerLevelObjective, PlayerLevel)
};
// Shares the CompleteQuest event with DailyQuestsCompleteAllObjective, but narrows it by quest
// type through its own filter.
class QuestTypeCompleteObjective : public QuestObjective {
    VANTOR_OBJECTIVE(QuestTypeCompleteObjective, CompleteQuest)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_questType = 0;
};
class ResourceEarnObjective : public QuestObjective {
    VANTOR_OBJECTIVE(ResourceEarnObjective, Currency)
    void DescribeFilter(EventFilter& filter) const override;
    // Static, so it depends only on the type passed in and not on the row. It takes the enum,
    // whereas m_resourceType is an int32_t, so passing that field needs a cast.
    static bool IsCraftsMaterial(GE::ResourcesType type);
    int32_t m_resourceType = 0;
};
class ResourceSpendObjective : public QuestObjective {
    VANTOR_OBJECTIVE(ResourceSpendObjective, Currency)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_resourceType = 0;
};
class SeasonPrizeCollectObjective : public QuestObjective {
    VANTOR_OBJECTIVE(SeasonPrizeCollectObjective, CollectSeasonPrize)
};
class StageOptionalCompleteObjective : public QuestObjective {
    VANTOR_OBJECTIVE(StageOptionalCompleteObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    // Compile-time constant shared by all rows of this objective. No row parameter can change it,
    // so a different last stage means editing this line and rebuilding.
    static constexpr int32_t LAST_RELEASE_STAGE_ID = 90;
};
class WinCardCategoryInDeckObjective : public QuestObjective {
    VANTOR_OBJECTIVE(WinCardCategoryInDeckObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
    // Held as the enum itself, unlike the int32_t fields above it, and initialised to WITH until
    // the constructor sets it.
    GE::Condition m_condition = GE::Condition::WITH;
    CardParameter m_card;
};
class WinCardRarityInDeckObjective : public QuestObjective {
    VANTOR_OBJECTIVE(WinCardRarityInDeckObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
    GE::Condition m_condition = GE::Condition::WITH;
    int32_t m_rarity = 0;
};
// Combines a condition, a comparison and a mana cost. The total variant below has no condition,
// since it compares one sum instead of asking about particular cards.
class WinCardsManaCostInDeckObjective : public QuestObjective {
    VANTOR_OBJECTIVE(WinCardsManaCostInDeckObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_gameMode = 0;
    GE::Condition m_condition = GE::Condition::WITH;
    GE::Comparison m_comparison = GE::Comparison::MORE;
    int32_t m_manaCost = 0;
};
class WinCardsManaCostTotalInDeckObjective : public QuestObjective {
    VANTOR_OBJECTIVE(WinCardsManaCostTotalInDeckObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_gameMode = 0;
    GE::Comparison m_comparison = GE::Comparison::MORE;
    int32_t m_manaCostTotal = 0;
};
class WinConsecutivesObjective : public QuestObjective {
    VANTOR_OBJECTIVE(WinConsecutivesObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    // A run of wins is broken by a match that was not won, so this objective cannot demand success
    // of the matches it looks at. No field here stores the length of the run.
    bool RequiresSuccess() const override { return false; }
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
};
// Joins a hero, held as a string, with a card parameter and one condition. There is no winning
// condition field, unlike in most of the win objectives around it.
class WinHeroDeckCombo : public QuestObjective {
    VANTOR_OBJECTIVE(WinHeroDeckCombo, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_gameMode = 0;
    std::string m_heroGuid;
    GE::Condition m_condition = GE::Condition::WITH;
    CardParameter m_card;
};
class WinReceiveDamageObjective : public QuestObjective {
    VANTOR_OBJECTIVE(WinReceiveDamageObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
    // The comparison and the threshold below it are read as a pair: changing either one alone
    // alters which matches count.
    GE::Comparison m_comparison = GE::Comparison::MORE;
    int32_t m_totalDamage = 0;
};
class WinUnderTimeObjective : public QuestObjective {
    VANTOR_OBJECTIVE(WinUnderTimeObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
    // Narrows the time limit to a stage, on top of winning condition and game mode. It is the only
    // class here that pairs a stage id with a maximum time.
    int32_t m_stageId = -1;
    int32_t m_maxTime = 0;
};
class WinWithManaObjective : public QuestObjective {
    VANTOR_OBJECTIVE(WinWithManaObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
    GE::Comparison m_comparison = GE::Comparison::MORE;
    int32_t m_manaAmount = 0;
};
class WinWithXCardsObjective : public QuestObjective {
    VANTOR_OBJECTIVE(WinWithXCardsObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_winningCondition = 0;
    int32_t m_gameMode = 0;
    GE::Comparison m_comparison = GE::Comparison::MORE;
    int32_t m_cardAmount = 0;
};

// Objectives that no keyword builds (a row naming them is not supported); their parameters are names.
class CardCategoryDontUseObjective : public QuestObjective {
    VANTOR_OBJECTIVE(CardCategoryDontUseObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_gameMode = 0;
    int32_t m_winningCondition = 0;
    // A bare card type and not a CardParameter, so this objective can name a category but not a
    // single card id.
    int32_t m_cardType = 0;
};
// Third objective on the Currency event, beside the earn and spend ones, with its own currency
// type field.
class CurrencyCareerTotalObjective : public QuestObjective {
    VANTOR_OBJECTIVE(CurrencyCareerTotalObjective, Currency)
    void DescribeFilter(EventFilter& filter) const override;
    int32_t m_currencyType = 0;
};
class DailyQuestsCompleteAllObjective : public QuestObjective {
    VANTOR_OBJECTIVE(DailyQuestsCompleteAllObjective, CompleteQuest)
};
class WinUntouchedObjective : public QuestObjective {
    VANTOR_OBJECTIVE(WinUntouchedObjective, MatchResult)
    void DescribeFilter(EventFilter& filter) const override;
    // Members are initialised in declaration order whatever order a constructor lists them in.
    // Here the game mode comes before the winning condition, the reverse of most classes above.
    int32_t m_gameMode = 0;
    int32_t m_winningCondition = 0;
};

#undef VANTOR_OBJECTIVE

}  // namespace ProjectVantor::Quests
