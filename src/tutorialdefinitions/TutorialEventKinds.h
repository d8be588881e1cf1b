// Which gameplay events a tutorial trigger or a waiting step matches on their kind alone, without comparing
// the event's text or number. A trigger takes a few more kinds than a waiting step.
#pragma once

#include "engine/events/GameplayEvent.h"

namespace TutorialEventKinds {

using CobbalEngine::Core::GameplayEvent;

constexpr bool WaitMatchesOnKind(GameplayEvent e) {
    switch (e) {
        case GameplayEvent::CardPlayed:
        case GameplayEvent::NotEnoughMana:
        case GameplayEvent::PowerPlayed:
        case GameplayEvent::FreeMovePlayed:
        case GameplayEvent::DeckIsFull:
        case GameplayEvent::FlagCaptured:
        case GameplayEvent::CannonBecameActive:
        case GameplayEvent::EquipCardsTuto:
        case GameplayEvent::UpgradeCardsTuto:
        case GameplayEvent::PointCollected:
        case GameplayEvent::ArenaPlayBtnClicked:
        case GameplayEvent::PlayerDamaged:
        case GameplayEvent::PowerReady:
            return true;
        default:
            return false;
    }
}

constexpr bool TriggerMatchesOnKind(GameplayEvent e) {
    switch (e) {
        case GameplayEvent::DeckMenuCurrentDeckRefreshed:
        case GameplayEvent::OnPlayerLevelUpPanelClosedAndPvEUnlocked:
        case GameplayEvent::CardDetailsPopupOpened:
        case GameplayEvent::PVPResultScreenOnDisplayedQuest:
            return true;
        default:
            return WaitMatchesOnKind(e);
    }
}

}  // namespace TutorialEventKinds
