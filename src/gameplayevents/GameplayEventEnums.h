// The enumerations that the lobby event records carry. CardType and CardRarity are the card model's kinds and
// rarities, MSGameOverResult the protocol's match outcome: the records hold those very types.
#pragma once

#include <cstdint>

#include "cardmodel/CardInfoNode.h"
#include "net/shared/UlmMessageEnums.h"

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

using CardType = ProjectVantor::CardModel::CardType;
using CardRarity = ProjectVantor::CardModel::CardRarity;
using MSGameOverResult = Kyr::Ulm::UlmMessageEnums::MSGameOverResult;

}  // namespace ProjectVantor::MobileLobby::GameplayEvents
