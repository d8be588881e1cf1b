// The lobby event records, one per event kind that has a class of its own (PvEStagePlayed and Unknown travel
// as the plain GameplayEventData). Fields are public and are what the JSON carries, in declaration order.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "GameplayEventData.h"
#include "GameplayEventEnums.h"

namespace ProjectVantor::MobileLobby::GameplayEvents {

// Sent by SetExperience when the level found for the new experience differs from the one stored in
// the player, so gaining experience within a level sends nothing.
struct PlayerLevelEvent : GameplayEventRecord<PlayerLevelEvent, GameplayEvent::PlayerLevel> {
    int32_t m_level = 0;
    GAMEPLAY_EVENT_FIELDS(m_level)
};

// Has no fields of its own, so the kind in the template argument tells listeners everything this
// type adds. A new player triggers it, and so does a load more than six hours after the last
// recorded daily login.
struct LoginEvent : GameplayEventRecord<LoginEvent, GameplayEvent::Login> {
    GAMEPLAY_EVENT_FIELDS()
};

struct LevelUpEvent : GameplayEventRecord<LevelUpEvent, GameplayEvent::LevelUp> {
    // Must be the same hash as GetUniqueIdHashCode gives, if listeners are to match it with the
    // unlocked cards and heroes in the player record.
    int32_t m_idHashCode = 0;  // id hash of the card or hero
    CardRarity m_rarity = CardRarity::Common;
    CardType m_category = CardType::Movement;
    int32_t m_level = 0;  // the new level
    GAMEPLAY_EVENT_FIELDS(m_idHashCode, m_rarity, m_category, m_level)
};

struct LeagueReachedEvent : GameplayEventRecord<LeagueReachedEvent, GameplayEvent::ReachLeague> {
    int32_t m_leagueId = 0;
    GAMEPLAY_EVENT_FIELDS(m_leagueId)
};

struct AllianceJoinedEvent : GameplayEventRecord<AllianceJoinedEvent, GameplayEvent::AllianceJoined> {
    GAMEPLAY_EVENT_FIELDS()
};

struct AccountRegisteredEvent
    : GameplayEventRecord<AccountRegisteredEvent, GameplayEvent::AccountRegistered> {
    GAMEPLAY_EVENT_FIELDS()
};

struct QuestCompletedEvent : GameplayEventRecord<QuestCompletedEvent, GameplayEvent::CompleteQuest> {
    QuestType m_questType = QuestType::ANY;
    std::string m_questId;
    // Declaring the constructor below removes the implicit default one, so it is asked for again;
    // a record can then still be created empty and filled field by field.
    QuestCompletedEvent() = default;
    // The id is taken by value and moved into the field, so a caller that passes a temporary pays
    // for no second string.
    QuestCompletedEvent(QuestType questType, std::string questId)
        : m_questType(questType), m_questId(std::move(questId)) {}
    GAMEPLAY_EVENT_FIELDS(m_questType, m_questId)
};

struct CurrencyEvent : GameplayEventRecord<CurrencyEvent, GameplayEvent::Currency> {
    ResourcesType m_currencyType = ResourcesType::Any;
    // The signed change, not the new balance: going from 100 to 70 sends -30. A change that was
    // cut off at the int32 limit carries what was really added.
    int32_t m_amount = 0;
    GAMEPLAY_EVENT_FIELDS(m_currencyType, m_amount)
};

struct OpenChestEvent : GameplayEventRecord<OpenChestEvent, GameplayEvent::OpenChest> {
    std::string m_chestId;
    GAMEPLAY_EVENT_FIELDS(m_chestId)
};

struct CollectCosmeticEvent : GameplayEventRecord<CollectCosmeticEvent, GameplayEvent::CollectCosmeticItem> {
    std::string m_cosmeticId;
    GAMEPLAY_EVENT_FIELDS(m_cosmeticId)
};

struct CollectSeasonPrizeEvent
    : GameplayEventRecord<CollectSeasonPrizeEvent, GameplayEvent::CollectSeasonPrize> {
    GAMEPLAY_EVENT_FIELDS()
};

struct QuestProgressEvent : GameplayEventRecord<QuestProgressEvent, GameplayEvent::QuestProgress> {
    QuestType m_questType = QuestType::ANY;
    std::string m_questId;
    int32_t m_progress = 0;
    QuestProgressEvent() = default;
    // The initialisers follow the order in which the fields are declared, which is the order C++
    // runs them in whatever is written here.
    QuestProgressEvent(QuestType questType, std::string questId, int32_t progress)
        : m_questType(questType), m_questId(std::move(questId)), m_progress(progress) {}
    GAMEPLAY_EVENT_FIELDS(m_questType, m_questId, m_progress)
};

struct CardOwnershipEvent : GameplayEventRecord<CardOwnershipEvent, GameplayEvent::CardOwnership> {
    // A new player's start puts the number of unlocked cards here, a total and not a change as in
    // CurrencyEvent.
    int32_t m_amount = 0;
    GAMEPLAY_EVENT_FIELDS(m_amount)
};

struct HeroOwnershipEvent : GameplayEventRecord<HeroOwnershipEvent, GameplayEvent::HeroOwnership> {
    // Filled like the card count, from the number of unlocked heroes.
    int32_t m_amount = 0;
    GAMEPLAY_EVENT_FIELDS(m_amount)
};

// Lists its fields by hand in Reflect instead of through the macro, so a new field has to be added
// in two places: the declaration and Reflect.
struct MatchResultEvent : GameplayEventRecord<MatchResultEvent, GameplayEvent::MatchResult> {
    // A running damage total for one card id. The id is not checked here, so whoever fills the
    // list has to find the entry of a card before adding to it.
    struct CardDamage {
        std::string m_cardId;
        int32_t m_damage = 0;
        // Adds to the total and does not replace it: hits of 30 and 12 leave 42.
        void AddDamage(int32_t damage) { m_damage += damage; }
        RT_FIELDS(m_cardId, m_damage)
    };
    // The same running total, kept per card type instead of per card id.
    struct CardTypeDamage {
        CardType m_cardType = CardType::Movement;
        int32_t m_damage = 0;
        void AddDamage(int32_t damage) { m_damage += damage; }
        RT_FIELDS(m_cardType, m_damage)
    };

    GameMode m_gameMode = GameMode::Any;
    WinningCondition m_winningCondition = WinningCondition::Any;
    // An untouched record says Won here while m_success is false, so the sender has to set both.
    MSGameOverResult m_gameOverResult = MSGameOverResult::Won;
    bool m_success = false;
    bool m_isTutorial = false;
    int32_t m_amountTier1 = 0;
    int32_t m_amountTier2 = 0;
    int32_t m_amountTier3 = 0;
    int32_t m_totalManaSpent = 0;
    int32_t m_totalCardsPlayed = 0;
    int32_t m_powerUsed = 0;
    std::vector<std::string> m_cardsPlayed;
    std::vector<CardType> m_cardTypesPlayed;
    std::string m_heroId;
    std::vector<std::string> m_deckCardIds;
    std::vector<CardType> m_deckCardTypes;
    std::vector<CardRarity> m_deckCardRarities;
    std::vector<int32_t> m_deckCardCosts;
    std::vector<CardDamage> m_cardsDamageDealt;
    std::vector<CardTypeDamage> m_cardsTypeDamageDealt;
    int32_t m_stageId = 0;
    std::vector<std::string> m_defeatedEnemies;
    std::vector<std::string> m_defeatedCards;
    std::vector<CardType> m_enemiesTypes;
    std::vector<CardType> m_cardsTypes;
    int32_t m_nbDoorsOpened = 0;
    std::vector<std::string> m_collectedIds;
    float m_timeElapsed = 0;  // seconds
    int32_t m_damageTaken = 0;
    int32_t m_trophyDelta = 0;

    // One function serves whatever visitor is passed in, as each field is handed over by name and
    // by reference.
    template <class V>
    void Reflect(V& v) {
        // The base goes first, so its shared fields come before those of the match.
        GameplayEventData::Reflect(v);
        // The quoted name is the key in the JSON. Renaming a member leaves the key alone, but
        // changing the string changes what readers of the event must look for.
        v("m_gameMode", m_gameMode);
        v("m_winningCondition", m_winningCondition);
        v("m_gameOverResult", m_gameOverResult);
        v("m_success", m_success);
        v("m_isTutorial", m_isTutorial);
        v("m_amountTier1", m_amountTier1);
        v("m_amountTier2", m_amountTier2);
        v("m_amountTier3", m_amountTier3);
        v("m_totalManaSpent", m_totalManaSpent);
        v("m_totalCardsPlayed", m_totalCardsPlayed);
        v("m_powerUsed", m_powerUsed);
        v("m_cardsPlayed", m_cardsPlayed);
        v("m_cardTypesPlayed", m_cardTypesPlayed);
        v("m_heroId", m_heroId);
        v("m_deckCardIds", m_deckCardIds);
        v("m_deckCardTypes", m_deckCardTypes);
        v("m_deckCardRarities", m_deckCardRarities);
        v("m_deckCardCosts", m_deckCardCosts);
        v("m_cardsDamageDealt", m_cardsDamageDealt);
        v("m_cardsTypeDamageDealt", m_cardsTypeDamageDealt);
        v("m_stageId", m_stageId);
        v("m_defeatedEnemies", m_defeatedEnemies);
        v("m_defeatedCards", m_defeatedCards);
        v("m_enemiesTypes", m_enemiesTypes);
        v("m_cardsTypes", m_cardsTypes);
        v("m_nbDoorsOpened", m_nbDoorsOpened);
        v("m_collectedIds", m_collectedIds);
        v("m_timeElapsed", m_timeElapsed);
        v("m_damageTaken", m_damageTaken);
        v("m_trophyDelta", m_trophyDelta);
    }
};

}  // namespace ProjectVantor::MobileLobby::GameplayEvents
