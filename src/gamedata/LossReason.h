// Why a match was lost: stored by the level records and named by the card model's end-of-match nodes.
#pragma once

#include <cstdint>

enum class LossReason : int32_t {
    None = 0,
    PlayerKo = 1,
    Timeout = 2,
    ObjectKo = 3,
    OpponentReachedExit = 4,
    OpponentTooFar = 5,
    ZeroMana = 6,
    ExitStage = 7,
    RanOutOfMana = 8,
    NotEnoughManaToPlayAnyCard = 9,
    Count = 10,  // the number of reasons, never a reason
};
