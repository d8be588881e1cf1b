// Quest rewards, chest claims and chest opening, wallet credits and extra daily quests of the game lobby.
// Opening chests is one exchange: a request, one MsgResponseGetAllRewardsFromChest per chest, then
// MsgResponseUnlockAndOpenAllChests, whose status decides for the whole exchange.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/messaging/ClientVantorLobbyFamily.h"
#include "net/shared/UlmMessageEnums.h"
#include "net/shared/UlmMessageStructs.h"

namespace Kyr::Mobile::Messaging::ClientVantorLobby {

namespace Structs = Ulm::Messaging::UlmMessageStructs;
namespace Enums = Ulm::UlmMessageEnums;

// Redeems a completed quest.
struct MsgRequestGiveRewards final
    : Message<MsgRequestGiveRewards, MessageType::MSG_RequestGiveRewards, Direction::ToPeer> {
    Enums::GiveRewardsType caller = Enums::GiveRewardsType::Invalid;
    // Quest: the objective's numeric id. DailyQuest: the slot, counted over the current daily quests, then
    // the extra ones, then the special-event ones.
    uint32_t level = 0;
    float multiplier = 0;  // the client sends 1.0
    std::string questId;

    template <class V>
    void Fields(V& v) {
        v("caller", caller);
        v("level", level);
        v("multiplier", multiplier);
        v("questId", questId);
    }
    bool operator==(const MsgRequestGiveRewards&) const = default;
};

struct MsgResponseGiveRewards final
    : Message<MsgResponseGiveRewards, MessageType::MSG_ResponseGiveRewards, Direction::FromPeer> {
    static constexpr uint32_t cRewards = 256;

    Enums::GiveRewardResult status = Enums::GiveRewardResult::Success;
    Enums::GiveRewardsType caller = Enums::GiveRewardsType::Invalid;
    std::vector<Structs::MSRewardPayload> rewards;
    std::string questId;
    uint64_t completedTime = 0;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("caller", caller);
        v("rewards", rewards, cRewards);
        v("questId", questId);
        v("completedTime", completedTime);
    }
    bool operator==(const MsgResponseGiveRewards&) const = default;
};

// Opens up to three chests; the client sets only each entry's name (the chest id).
struct MsgRequestGetAllRewardsFromChests final
    : Message<MsgRequestGetAllRewardsFromChests, MessageType::MSG_RequestGetAllRewardsFromChests,
              Direction::ToPeer> {
    static constexpr uint32_t cChestList = 3;

    std::vector<Structs::MSChestList> chestList;
    uint32_t chestType = 0;  // MSChestType
    uint32_t currentArena = 0;

    template <class V>
    void Fields(V& v) {
        v("chestList", chestList, cChestList);
        v("chestType", chestType);
        v("currentArena", currentArena);
    }
    bool operator==(const MsgRequestGetAllRewardsFromChests&) const = default;
};

// Opens the PvP chests: timeIsUp when their timer has run out, false when the player pays to open early.
struct MsgRequestUnlockPVPChests final
    : Message<MsgRequestUnlockPVPChests, MessageType::MSG_RequestUnlockPVPChests, Direction::ToPeer> {
    bool timeIsUp = false;

    template <class V>
    void Fields(V& v) {
        v("timeIsUp", timeIsUp);
    }
    bool operator==(const MsgRequestUnlockPVPChests&) const = default;
};

// One opened chest of an exchange. chest.numRewards says how many of the rewards are its contents.
struct MsgResponseGetAllRewardsFromChest final
    : Message<MsgResponseGetAllRewardsFromChest, MessageType::MSG_ResponseGetAllRewardsFromChest,
              Direction::FromPeer> {
    static constexpr uint32_t cRewards = 256;

    Enums::GiveRewardResult status = Enums::GiveRewardResult::Success;  // Failure drops the chest
    Structs::MSChestList chest;
    uint32_t chestType = 0;  // MSChestType
    std::vector<Structs::MSRewardPayload> rewards;

    // The chest's contents: the first chest.numRewards rewards, never more than the message carries (a
    // count that names more rewards than arrived gives those that arrived).
    std::span<const Structs::MSRewardPayload> ChestRewards() const {
        size_t count = std::min<size_t>(chest.numRewards, rewards.size());
        return std::span<const Structs::MSRewardPayload>(rewards).first(count);
    }

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("chest", chest);
        v("chestType", chestType);
        v("rewards", rewards, cRewards);
    }
    bool operator==(const MsgResponseGetAllRewardsFromChest&) const = default;
};

// Closes a chest-opening exchange: with status 0 the collected chests, the counters and the debit apply.
struct MsgResponseUnlockAndOpenAllChests final
    : Message<MsgResponseUnlockAndOpenAllChests, MessageType::MSG_ResponseUnlockAndOpenAllChests,
              Direction::FromPeer> {
    static constexpr uint32_t cChestList = 3;

    Enums::UnlockPVPChestsResult status = Enums::UnlockPVPChestsResult::Success;
    uint32_t currencyType = 0;  // CurrencyType of the price; a debit only for HARD_CURRENCY and SOFT_CURRENCY
    uint32_t cost = 0;
    std::vector<Structs::MSChestList> chestList;
    uint32_t chestType = 0;
    uint32_t openedPvPChestsCount = 0;
    uint32_t currentPvPChestsCount = 0;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("currencyType", currencyType);
        v("cost", cost);
        v("chestList", chestList, cChestList);
        v("chestType", chestType);
        v("openedPvPChestsCount", openedPvPChestsCount);
        v("currentPvPChestsCount", currentPvPChestsCount);
    }
    bool operator==(const MsgResponseUnlockAndOpenAllChests&) const = default;
};

struct MsgRequestClaimFreeChest final
    : Message<MsgRequestClaimFreeChest, MessageType::MSG_RequestClaimFreeChest, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestClaimFreeChest&) const = default;
};

struct MsgResponseClaimFreeChest final
    : Message<MsgResponseClaimFreeChest, MessageType::MSG_ResponseClaimFreeChest, Direction::FromPeer> {
    Enums::ClaimFreeChestResult status = Enums::ClaimFreeChestResult::Success;
    uint64_t nextFreeChestTime = 0;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("nextFreeChestTime", nextFreeChestTime);
    }
    bool operator==(const MsgResponseClaimFreeChest&) const = default;
};

struct MsgRequestClaimTutorialChest final
    : Message<MsgRequestClaimTutorialChest, MessageType::MSG_RequestClaimTutorialChest, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestClaimTutorialChest&) const = default;
};

struct MsgResponseClaimTutorialChest final
    : Message<MsgResponseClaimTutorialChest, MessageType::MSG_ResponseClaimTutorialChest,
              Direction::FromPeer> {
    Enums::ClaimTutorialChestResult status = Enums::ClaimTutorialChestResult::Success;

    template <class V>
    void Fields(V& v) {
        v("status", status);
    }
    bool operator==(const MsgResponseClaimTutorialChest&) const = default;
};

struct MsgRequestClaimParticipantChest final
    : Message<MsgRequestClaimParticipantChest, MessageType::MSG_RequestClaimParticipantChest,
              Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestClaimParticipantChest&) const = default;
};

struct MsgResponseClaimParticipantChest final
    : Message<MsgResponseClaimParticipantChest, MessageType::MSG_ResponseClaimParticipantChest,
              Direction::FromPeer> {
    Enums::ClaimParticipantChestResult status = Enums::ClaimParticipantChestResult::Success;
    uint32_t currentPvpFlagsCount = 0;
    bool hasReceivedBonusChest = false;
    uint64_t lastParticipantChestTime = 0;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("currentPvpFlagsCount", currentPvpFlagsCount);
        v("hasReceivedBonusChest", hasReceivedBonusChest);
        v("lastParticipantChestTime", lastParticipantChestTime);
    }
    bool operator==(const MsgResponseClaimParticipantChest&) const = default;
};

// Sent on the lobby's own when it has credited a wallet; the status is the third field.
struct MsgResponseCreditCurrency final
    : Message<MsgResponseCreditCurrency, MessageType::MSG_ResponseCreditCurrency, Direction::FromPeer> {
    uint8_t type = 0;  // CurrencyType credited
    uint32_t amount = 0;
    Enums::CreditWalletResult status = Enums::CreditWalletResult::Success;
    uint64_t orbitErrorCode = 0;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("amount", amount);
        v("status", status);
        v("orbitErrorCode", orbitErrorCode);
    }
    bool operator==(const MsgResponseCreditCurrency&) const = default;
};

struct MsgRequestBuyExtraDailyQuests final
    : Message<MsgRequestBuyExtraDailyQuests, MessageType::MSG_RequestBuyExtraDailyQuests, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestBuyExtraDailyQuests&) const = default;
};

struct MsgResponseBuyExtraDailyQuests final
    : Message<MsgResponseBuyExtraDailyQuests, MessageType::MSG_ResponseBuyExtraDailyQuests,
              Direction::FromPeer> {
    static constexpr uint32_t cExtraDailyQuests = 4;

    Enums::BuyExtraDailyQuestsResult status = Enums::BuyExtraDailyQuestsResult::Success;
    uint64_t purchaseTime = 0;
    std::vector<Structs::ExtraDailyQuestData> extraDailyQuests;  // replaces the previous ones

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("purchaseTime", purchaseTime);
        v("extraDailyQuests", extraDailyQuests, cExtraDailyQuests);
    }
    bool operator==(const MsgResponseBuyExtraDailyQuests&) const = default;
};

// No answer of its own.
struct MsgRequestRefreshDailyQuestTimers final
    : Message<MsgRequestRefreshDailyQuestTimers, MessageType::MSG_RequestRefreshDailyQuestTimers,
              Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestRefreshDailyQuestTimers&) const = default;
};

}  // namespace Kyr::Mobile::Messaging::ClientVantorLobby
