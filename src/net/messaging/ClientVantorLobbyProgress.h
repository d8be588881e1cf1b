// The small pieces of the player record that the game lobby stores on request: tutorial progress, campaign
// map sections, and one-off flags and time stamps. Each request is answered by the response of the same
// name (a purchased map-section unlock by MsgResponseUnlockMapSection); the unlock-timer start comes on the
// lobby's own. An answer whose status is not 0 carries nothing to apply.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "net/messaging/ClientVantorLobbyFamily.h"
#include "net/shared/UlmMessageEnums.h"
#include "net/shared/UlmMessageStructs.h"

namespace Kyr::Mobile::Messaging::ClientVantorLobby {

namespace Structs = Ulm::Messaging::UlmMessageStructs;
namespace Enums = Ulm::UlmMessageEnums;

// The tutorials completed since the last report, as two parallel lists of equal length.
struct MsgRequestCompleteTutorials final
    : Message<MsgRequestCompleteTutorials, MessageType::MSG_RequestCompleteTutorials, Direction::ToPeer> {
    // The two bounds have to stay equal, since every id needs its version.
    static constexpr uint32_t cIds = 128;
    static constexpr uint32_t cVersions = 128;

    // ids[i] belongs to versions[i]: ids {4, 7} with versions {1, 2} report tutorial 4 at version
    // 1 and tutorial 7 at version 2. Whoever fills the message has to append to both lists
    // together.
    std::vector<int32_t> ids;
    std::vector<int32_t> versions;

    // Each list is visited whole, one after the other and not as pairs, so nothing here notices
    // lists of different length.
    template <class V>
    void Fields(V& v) {
        v("ids", ids, cIds);
        v("versions", versions, cVersions);
    }
    bool operator==(const MsgRequestCompleteTutorials&) const = default;
};

// Answers MsgRequestCompleteTutorials with a status and the tutorials as the same two parallel
// lists. CompletedTutorials does not look at the status, so the caller has to check it first.
struct MsgResponseCompleteTutorials final
    : Message<MsgResponseCompleteTutorials, MessageType::MSG_ResponseCompleteTutorials, Direction::FromPeer> {
    static constexpr uint32_t cIds = 128;
    static constexpr uint32_t cVersions = 128;

    // Starts as Success, as in the other answers here, so a default-constructed answer reads as a
    // success.
    Enums::UpdateTutorialResult status = Enums::UpdateTutorialResult::Success;
    std::vector<int32_t> ids;
    std::vector<int32_t> versions;

    // The tutorials recorded, id and version paired in order; lists of unequal length pair up to the shorter
    // one, so no id is given a version that did not arrive.
    std::vector<Structs::TutorialData> CompletedTutorials() const {
        // Sized to the shorter list before the loop, which then fills by index. With ids {4, 7, 9}
        // and versions {1, 2} the result is (4, 1) and (7, 2), and 9 is left out. If either list
        // is empty, so is the result.
        std::vector<Structs::TutorialData> out(std::min(ids.size(), versions.size()));
        // The bound is the size of the result, so the index stays within both lists. The casts
        // make the change from signed to unsigned explicit, which brace initialisation would
        // otherwise reject as narrowing; a negative number wraps, so -1 becomes 4294967295.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = {static_cast<uint32_t>(ids[i]), static_cast<uint32_t>(versions[i])};
        return out;
    }

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("ids", ids, cIds);
        v("versions", versions, cVersions);
    }
    bool operator==(const MsgResponseCompleteTutorials&) const = default;
};

// Asks the lobby to store the tutorial checkpoint. The step counts as stored only once the answer
// arrives with status 0.
struct MsgRequestSetCheckpointTutorial final
    : Message<MsgRequestSetCheckpointTutorial, MessageType::MSG_RequestSetCheckpointTutorial,
              Direction::ToPeer> {
    int32_t step = 0;

    template <class V>
    void Fields(V& v) {
        v("step", step);
    }
    bool operator==(const MsgRequestSetCheckpointTutorial&) const = default;
};

// Brings the step back along with the status, so the client can take the value from the answer and
// need not remember what it asked for.
struct MsgResponseSetCheckpointTutorial final
    : Message<MsgResponseSetCheckpointTutorial, MessageType::MSG_ResponseSetCheckpointTutorial,
              Direction::FromPeer> {
    Enums::UpdateTutorialResult status = Enums::UpdateTutorialResult::Success;
    int32_t step = 0;  // the player record's currentTutorialCheckpoint

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("step", step);
    }
    bool operator==(const MsgResponseSetCheckpointTutorial&) const = default;
};

// Names the collection by its id alone; whether it was set comes back in the answer.
struct MsgRequestSetTutorialCollection final
    : Message<MsgRequestSetTutorialCollection, MessageType::MSG_RequestSetTutorialCollection,
              Direction::ToPeer> {
    uint32_t collectionId = 0;

    template <class V>
    void Fields(V& v) {
        v("collectionId", collectionId);
    }
    bool operator==(const MsgRequestSetTutorialCollection&) const = default;
};

struct MsgResponseSetTutorialCollection final
    : Message<MsgResponseSetTutorialCollection, MessageType::MSG_ResponseSetTutorialCollection,
              Direction::FromPeer> {
    Enums::SetTutorialCollectionResult status = Enums::SetTutorialCollectionResult::Success;
    uint32_t collectionId = 0;
    // A result separate from the status and false by default, so a default-constructed answer says
    // Success and yet not set. A reader has to look at both.
    bool collectionSet = false;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("collectionId", collectionId);
        v("collectionSet", collectionSet);
    }
    bool operator==(const MsgResponseSetTutorialCollection&) const = default;
};

// Buys the unlock of a map section (not sent for an unlock by timer).
struct MsgRequestPurchaseUnlockMapSection final
    : Message<MsgRequestPurchaseUnlockMapSection, MessageType::MSG_RequestPurchaseUnlockMapSection,
              Direction::ToPeer> {
    // Identifies the section only. Neither a price nor a currency goes with it; the currency is
    // reported in the answer.
    int32_t sectionId = 0;

    template <class V>
    void Fields(V& v) {
        v("sectionId", sectionId);
    }
    bool operator==(const MsgRequestPurchaseUnlockMapSection&) const = default;
};

// Answers MsgRequestPurchaseUnlockMapSection despite the different name, so a lookup that pairs
// requests and answers by name would miss it. The section id comes back so that the answer can be
// applied on its own.
struct MsgResponseUnlockMapSection final
    : Message<MsgResponseUnlockMapSection, MessageType::MSG_ResponseUnlockMapSection, Direction::FromPeer> {
    Enums::UnlockMapSectionResult status = Enums::UnlockMapSectionResult::Success;
    int32_t sectionId = 0;
    // Kept as a plain number and not as the enum, unlike the status.
    uint32_t currencyType = 0;  // CurrencyType paid with

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("sectionId", sectionId);
        v("currencyType", currencyType);
    }
    bool operator==(const MsgResponseUnlockMapSection&) const = default;
};

// Named a response, but the lobby sends it on its own, so a handler must not wait for or look up a
// pending request. The section id tells which section the timer belongs to.
struct MsgResponseStartMapSectionUnlockTimer final
    : Message<MsgResponseStartMapSectionUnlockTimer, MessageType::MSG_ResponseStartMapSectionUnlockTimer,
              Direction::FromPeer> {
    Enums::StartMapSectionUnlockTimerResult status = Enums::StartMapSectionUnlockTimerResult::Success;
    int32_t sectionId = 0;
    // An absolute time, not a duration. It is unsigned, so compare it with the current time before
    // subtracting: 1000 minus a current time of 1060 would give a huge number instead of -60.
    uint64_t unlockTime = 0;  // Unix seconds

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("sectionId", sectionId);
        v("unlockTime", unlockTime);
    }
    bool operator==(const MsgResponseStartMapSectionUnlockTimer&) const = default;
};

// Carries no fields: the message type alone is the request, and the visitor parameter has no name
// because nothing is handed to it.
struct MsgRequestConsumePromote final
    : Message<MsgRequestConsumePromote, MessageType::MSG_RequestConsumePromote, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestConsumePromote&) const = default;
};

// Brings only a status, so what to update on success follows from the message type and not from a
// value in the answer.
struct MsgResponseConsumePromote final
    : Message<MsgResponseConsumePromote, MessageType::MSG_ResponseConsumePromote, Direction::FromPeer> {
    Enums::ConsumePromoteResult status = Enums::ConsumePromoteResult::Success;

    template <class V>
    void Fields(V& v) {
        v("status", status);
    }
    bool operator==(const MsgResponseConsumePromote&) const = default;
};

// The demote counterpart of MsgRequestConsumePromote, with a message type and an answer of its
// own, so one never acknowledges the other.
struct MsgRequestConsumeDemote final
    : Message<MsgRequestConsumeDemote, MessageType::MSG_RequestConsumeDemote, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestConsumeDemote&) const = default;
};

// Its status has its own enum, separate from that of the promote answer.
struct MsgResponseConsumeDemote final
    : Message<MsgResponseConsumeDemote, MessageType::MSG_ResponseConsumeDemote, Direction::FromPeer> {
    Enums::ConsumeDemoteResult status = Enums::ConsumeDemoteResult::Success;

    template <class V>
    void Fields(V& v) {
        v("status", status);
    }
    bool operator==(const MsgResponseConsumeDemote&) const = default;
};

// Sends the wanted value and not just a signal, so the flag can be set to either state.
struct MsgRequestSetHasRatedTheApp final
    : Message<MsgRequestSetHasRatedTheApp, MessageType::MSG_RequestSetHasRatedTheApp, Direction::ToPeer> {
    bool hasRatedTheApp = false;

    template <class V>
    void Fields(V& v) {
        v("hasRatedTheApp", hasRatedTheApp);
    }
    bool operator==(const MsgRequestSetHasRatedTheApp&) const = default;
};

// Repeats the flag next to the status. With a status other than 0 the flag must not be applied,
// even though it holds a value.
struct MsgResponseSetHasRatedTheApp final
    : Message<MsgResponseSetHasRatedTheApp, MessageType::MSG_ResponseSetHasRatedTheApp, Direction::FromPeer> {
    Enums::SetHasRatedTheAppResult status = Enums::SetHasRatedTheAppResult::Success;
    bool hasRatedTheApp = false;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("hasRatedTheApp", hasRatedTheApp);
    }
    bool operator==(const MsgResponseSetHasRatedTheApp&) const = default;
};

// Independent of MsgRequestSetHasRatedTheApp: each sets one flag, and neither message mentions the
// other's.
struct MsgRequestSetDeclinedRating final
    : Message<MsgRequestSetDeclinedRating, MessageType::MSG_RequestSetDeclinedRating, Direction::ToPeer> {
    bool declinedRating = false;

    template <class V>
    void Fields(V& v) {
        v("declinedRating", declinedRating);
    }
    bool operator==(const MsgRequestSetDeclinedRating&) const = default;
};

// Same form as the answer for the rated flag: status first, then the value to apply if the status
// is 0.
struct MsgResponseSetDeclinedRating final
    : Message<MsgResponseSetDeclinedRating, MessageType::MSG_ResponseSetDeclinedRating, Direction::FromPeer> {
    Enums::SetDeclinedRatingResult status = Enums::SetDeclinedRatingResult::Success;
    bool declinedRating = false;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("declinedRating", declinedRating);
    }
    bool operator==(const MsgResponseSetDeclinedRating&) const = default;
};

// The free-chest notification has just been sent; the lobby takes the time.
struct MsgRequestSetFreeChestNotifDate final
    : Message<MsgRequestSetFreeChestNotifDate, MessageType::MSG_RequestSetFreeChestNotifDate,
              Direction::ToPeer> {
    // Empty, as no client time is sent; the stored time comes back in the answer.
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestSetFreeChestNotifDate&) const = default;
};

// The client learns the recorded time only from here, so it should copy this value and not its own
// clock, which may differ from the lobby's.
struct MsgResponseSetFreeChestNotifDate final
    : Message<MsgResponseSetFreeChestNotifDate, MessageType::MSG_ResponseSetFreeChestNotifDate,
              Direction::FromPeer> {
    Enums::SetFreeChestNotifDateResult status = Enums::SetFreeChestNotifDateResult::Success;
    uint64_t freeChestNotifDate = 0;  // the player record's lastTimeFreeChestNotifSend

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("freeChestNotifDate", freeChestNotifDate);
    }
    bool operator==(const MsgResponseSetFreeChestNotifDate&) const = default;
};

// The loot-cap popup has just been shown; the lobby takes the time.
struct MsgRequestSetLootPopupDate final
    : Message<MsgRequestSetLootPopupDate, MessageType::MSG_RequestSetLootPopupDate, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestSetLootPopupDate&) const = default;
};

// Works like MsgResponseSetFreeChestNotifDate, but for the loot-cap popup; the two times are kept
// in different fields of the player record.
struct MsgResponseSetLootPopupDate final
    : Message<MsgResponseSetLootPopupDate, MessageType::MSG_ResponseSetLootPopupDate, Direction::FromPeer> {
    Enums::SetLootPopupDateResult status = Enums::SetLootPopupDateResult::Success;
    uint64_t lootPopupDate = 0;  // the player record's lastTimeLootCapPopupShown

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("lootPopupDate", lootPopupDate);
    }
    bool operator==(const MsgResponseSetLootPopupDate&) const = default;
};

// Sets or clears the pending state, depending on hasNotif.
struct MsgRequestSetLootCapNotificationPending final
    : Message<MsgRequestSetLootCapNotificationPending, MessageType::MSG_RequestSetLootCapNotificationPending,
              Direction::ToPeer> {
    bool hasNotif = false;

    template <class V>
    void Fields(V& v) {
        v("hasNotif", hasNotif);
    }
    bool operator==(const MsgRequestSetLootCapNotificationPending&) const = default;
};

// Returns the state with the status, so a set and a clear can be told apart without the request at
// hand.
struct MsgResponseSetLootCapNotificationPending final
    : Message<MsgResponseSetLootCapNotificationPending,
              MessageType::MSG_ResponseSetLootCapNotificationPending, Direction::FromPeer> {
    Enums::SetLootCapNotificationPendingResult status = Enums::SetLootCapNotificationPendingResult::Success;
    bool hasNotif = false;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("hasNotif", hasNotif);
    }
    bool operator==(const MsgResponseSetLootCapNotificationPending&) const = default;
};

// Carries no value, so it works in one direction only: it can mark PVE as not new but cannot take
// that back.
struct MsgRequestSetPVEAsNotNew final
    : Message<MsgRequestSetPVEAsNotNew, MessageType::MSG_RequestSetPVEAsNotNew, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestSetPVEAsNotNew&) const = default;
};

// Unlike the answers that repeat a flag, this one has only the status; on success the client has
// to set the flag itself.
struct MsgResponseSetPVEAsNotNew final
    : Message<MsgResponseSetPVEAsNotNew, MessageType::MSG_ResponseSetPVEAsNotNew, Direction::FromPeer> {
    Enums::SetPVEAsNotNewResult status = Enums::SetPVEAsNotNewResult::Success;

    template <class V>
    void Fields(V& v) {
        v("status", status);
    }
    bool operator==(const MsgResponseSetPVEAsNotNew&) const = default;
};

}  // namespace Kyr::Mobile::Messaging::ClientVantorLobby
