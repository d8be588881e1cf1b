/*
 * Turns an event into text by using its value as an index into a table of names, with the number
 * as the fallback.
 */
#include "GameplayEvent.h"

#include <array>
#include <string>

namespace CobbalEngine::Core {

std::string_view ToString(GameplayEvent gameplayEvent) {
    // The position is the value, so the order must match the enumeration exactly. A new event
    // needs its name at its own index and a larger array size; a size larger than the list would
    // leave empty names at the end.
    static constexpr std::array<std::string_view, 37> kNames = {
        "TutorialCompleted",
        "ContextChanged",
        "StageSelected",
        "StageBeforeIntro",
        "StageAfterIntro",
        "StageWon",
        "StageLost",
        "ZoneReached",
        "CardSelected",
        "CardPlayedInTargetZone",
        "CardPlayed",
        "NotEnoughMana",
        "PowerPlayed",
        "FreeMovePlayed",
        "DeckIsFull",
        "FlagCaptured",
        "CannonBecameActive",
        "EquipCardsTuto",
        "UpgradeCardsTuto",
        "StageDraw",
        "SpecificCardPlayed",
        "CardDestroyed",
        "InactiveTime",
        "ProductBought",
        "PointCollected",
        "ContextChangeRequested",
        "ArenaPlayBtnClicked",
        "StageEndedBeforeCameraClose",
        "StageEndedAfterCameraClose",
        "PlayerDamaged",
        "CardAvailableUseBtnClick",
        "PowerReady",
        "DeckMenuCurrentDeckRefreshed",
        "OnPlayerLevelUpPanelClosedAndPvEUnlocked",
        "CardDetailsPopupOpened",
        "PVPResultScreenOnDisplayedQuest",
        "TriggerTutorialEvent",
    };
    const auto index = static_cast<int32_t>(gameplayEvent);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return kNames[index];
    // Outside the enumeration: the number, kept per thread so the view stays valid for the caller.
    thread_local std::string number;
    // The next such call on this thread overwrites the string: after -1 and then 99, the first
    // view no longer reads "-1". Callers that keep the text must copy it.
    number = std::to_string(index);
    return number;
}

}  // namespace CobbalEngine::Core
