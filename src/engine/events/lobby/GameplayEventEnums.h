// The enumerations that the lobby event records carry. CardType and CardRarity are the card model's kinds and
// rarities, MSGameOverResult the protocol's match outcome; the records hold them with these values.
#pragma once

#include <cstdint>

namespace ProjectVantor::MobileLobby::GameplayEvents {

enum class GameMode : int32_t { Any = 0, PvP = 1, PvE = 2, PvAI = 3 };

enum class WinningCondition : int32_t {
    Any = 0,
    FindAndCollect = 1,
    Destroy = 2,
    Escort = 3,
    Catch = 4,
    Race = 5,
    Survival = 6,
    BossFight = 7,
    Puzzle = 8,
    PvE = 9,
};

enum class ResourcesType : int32_t {
    Any = 0,
    SoftCurrency = 1,
    HardCurrency = 2,
    AnyCraftsMaterial = 3,
    CardCraftsMaterialTier1 = 4,
    CardCraftsMaterialTier2 = 5,
    CardCraftsMaterialTier3 = 6,
    CardDuplicate = 7,
    HeroDuplicate = 8,
    PvPTrophies = 9,
    HeroCraftsMaterialTier1 = 10,
    HeroCraftsMaterialTier2 = 11,
    HeroCraftsMaterialTier3 = 12,
    PlayerXP = 13,
};

enum class QuestType : int32_t { ANY = 0, DailyQuest = 1, Achievement = 2, Mission = 3 };

enum class CardType : int32_t {
    Movement = 0,
    Projectile = 1,
    Trap = 2,
    Vigilance = 3,
    Summon = 5,
    Any = 6,
    Hero = 7,
    Switch = 8,
};

enum class CardRarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Any = 4 };

enum class MSGameOverResult : int32_t { Won = 0, Lost = 1, Draw = 2 };

}  // namespace ProjectVantor::MobileLobby::GameplayEvents
