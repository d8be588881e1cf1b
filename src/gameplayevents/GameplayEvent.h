// GameplayEvent of the lobby bus: the economy and progression events of the offline lobby. A different type
// from the gameplay events of play (CobbalEngine::Core::GameplayEvent). Values are fixed.
#pragma once

#include <cstdint>

namespace ProjectVantor::MobileLobby::GameplayEvents {

enum class GameplayEvent : int32_t {
    Unknown = 0,
    MatchResult = 1,
    PvEStagePlayed = 2,
    PlayerLevel = 3,
    Login = 4,
    LevelUp = 5,
    ReachLeague = 6,
    AllianceJoined = 7,
    AccountRegistered = 8,
    CompleteQuest = 9,
    Currency = 10,
    OpenChest = 11,
    CollectCosmeticItem = 12,
    CollectSeasonPrize = 13,
    QuestProgress = 14,
    CardOwnership = 15,
    HeroOwnership = 16,
};

}  // namespace ProjectVantor::MobileLobby::GameplayEvents
