// GameplayEvent: the moments of play that the gameplay event bus carries. Values are fixed (tutorial assets
// store them). StageSelected and StageBeforeIntro are fired as blocking events; StageWon, StageLost and
// StageDraw are blocking in a campaign match and ordinary in a PvP match.
#pragma once

#include <cstdint>
#include <string_view>

namespace CobbalEngine::Core {

enum class GameplayEvent : int32_t {
    TutorialCompleted = 0,
    ContextChanged = 1,
    StageSelected = 2,
    StageBeforeIntro = 3,
    StageAfterIntro = 4,
    StageWon = 5,
    StageLost = 6,
    ZoneReached = 7,
    CardSelected = 8,
    CardPlayedInTargetZone = 9,
    CardPlayed = 10,
    NotEnoughMana = 11,
    PowerPlayed = 12,
    FreeMovePlayed = 13,
    DeckIsFull = 14,
    FlagCaptured = 15,
    CannonBecameActive = 16,
    EquipCardsTuto = 17,
    UpgradeCardsTuto = 18,
    StageDraw = 19,
    SpecificCardPlayed = 20,
    CardDestroyed = 21,
    InactiveTime = 22,
    ProductBought = 23,
    PointCollected = 24,
    ContextChangeRequested = 25,
    ArenaPlayBtnClicked = 26,
    StageEndedBeforeCameraClose = 27,
    StageEndedAfterCameraClose = 28,
    PlayerDamaged = 29,
    CardAvailableUseBtnClick = 30,
    PowerReady = 31,
    DeckMenuCurrentDeckRefreshed = 32,
    OnPlayerLevelUpPanelClosedAndPvEUnlocked = 33,
    CardDetailsPopupOpened = 34,
    PVPResultScreenOnDisplayedQuest = 35,
    TriggerTutorialEvent = 36,
};

// The member's name; the number itself for a value outside the enumeration.
std::string_view ToString(GameplayEvent gameplayEvent);

}  // namespace CobbalEngine::Core
