// The enumerations of the player-resources service interface, defined where the interface declares them.
#pragma once

#include <cstdint>

enum class CardSetType : int32_t {
    CurrentDeckGadgets = 0,
    UnlockedGadgetsNotInCurrentDeck = 1,
    AvailableGadgets = 2,
    AvailableHeroes = 3,
    LockedGadgets = 4,
    LockedHeroes = 5,
    UpdatingGadget = 6,
    ArenaGadgets = 7,
    UnlockedGadgets = 8,
    ArenaHeroes = 9,
};

// Why an upgrade may not be asked for; values combine.
enum class StoppedUpgradeReason : int32_t {
    None = 0,
    Locked = 1,
    ValuesMaxLevelNull = 2,
    MaxLevelReached = 4,
    MissingDictionnaryKey = 8,
    NotEnoughDuplicates = 16,
    NotEnoughSoftCurrency = 32,
    NotEnoughResTier1 = 64,
    NotEnoughResTier2 = 128,
    NotEnoughResTier3 = 256,
};

constexpr StoppedUpgradeReason operator|(StoppedUpgradeReason a, StoppedUpgradeReason b) {
    return static_cast<StoppedUpgradeReason>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

enum class QuestCategory : int32_t {
    DailyQuest = 0,
    ExtraDailyQuest = 1,
    SpecialEventQuest = 2,
    SpecialEventTutorialQuest = 3,
};
