// The game-lobby family (0x02, "CliVanLob"): its type ids, its tag and the base of its message classes. The
// messages are declared by topic in the ClientVantorLobby*.h headers; ClientVantorLobby.h gathers them with
// the family's factory and handler registry. Numbers missing from MessageType belong to no message.
#pragma once

#include <cstdint>
#include <string_view>

#include "net/core/KyMessage.h"

namespace Kyr::Mobile::Messaging::ClientVantorLobby {

// clang-format off
#define KY_CLIENT_VANTOR_LOBBY_MESSAGE_TYPE(X) \
    X(MSG_FindMatch, 0x200) X(MSG_PlayerData, 0x201) X(MSG_FindMatchStatus, 0x202) \
    X(MSG_FoundMatch, 0x203) X(MSG_RequestStaticData, 0x204) X(MSG_GenericStaticDataPayload, 0x205) \
    X(MSG_RequestHeroSwap, 0x209) X(MSG_ResponseHeroSwap, 0x20A) X(MSG_RequestHeroUpgrade, 0x20B) \
    X(MSG_ResponseHeroUpgrade, 0x20C) X(MSG_RequestUpgradeCard, 0x20D) X(MSG_ResponseUpgradeCard, 0x20E) \
    X(MSG_RequestUpdateDeck, 0x20F) X(MSG_ResponseUpdateDeck, 0x210) X(MSG_RequestSetCurrentDeck, 0x211) \
    X(MSG_ResponseSetCurrentDeck, 0x212) X(MSG_RequestSetCardIsNotNew, 0x213) \
    X(MSG_ResponseSetCardIsNotNew, 0x214) X(MSG_RequestGiveRewards, 0x215) \
    X(MSG_ResponseGiveRewards, 0x216) X(MSG_ResponseUnlockMapSection, 0x21A) \
    X(MSG_ResponseStartMapSectionUnlockTimer, 0x21B) X(MSG_RequestGetAllRewardsFromChests, 0x21C) \
    X(MSG_ResponseGetAllRewardsFromChest, 0x21D) X(MSG_RequestCompleteTutorials, 0x221) \
    X(MSG_ResponseCompleteTutorials, 0x222) X(MSG_RequestSetCheckpointTutorial, 0x223) \
    X(MSG_ResponseSetCheckpointTutorial, 0x224) X(MSG_MatchResult, 0x225) \
    X(MSG_RequestConsumePromote, 0x226) X(MSG_ResponseConsumePromote, 0x227) \
    X(MSG_RequestConsumeDemote, 0x228) X(MSG_ResponseConsumeDemote, 0x229) X(MSG_CollectedFlag, 0x22A) \
    X(MSG_RequestSetHasRatedTheApp, 0x22B) X(MSG_ResponseSetHasRatedTheApp, 0x22C) \
    X(MSG_RequestSetDeclinedRating, 0x22D) X(MSG_ResponseSetDeclinedRating, 0x22E) \
    X(MSG_RequestClaimFreeChest, 0x22F) X(MSG_ResponseClaimFreeChest, 0x230) \
    X(MSG_RequestClaimTutorialChest, 0x231) X(MSG_ResponseClaimTutorialChest, 0x232) \
    X(MSG_RequestClaimParticipantChest, 0x233) X(MSG_ResponseClaimParticipantChest, 0x234) \
    X(MSG_RequestSetFreeChestNotifDate, 0x235) X(MSG_ResponseSetFreeChestNotifDate, 0x236) \
    X(MSG_ResponseCreditCurrency, 0x237) X(MSG_RequestSetLootPopupDate, 0x238) \
    X(MSG_ResponseSetLootPopupDate, 0x239) X(MSG_RequestSetLootCapNotificationPending, 0x23A) \
    X(MSG_ResponseSetLootCapNotificationPending, 0x23B) X(MSG_UpdatePlayerQuests, 0x23E) \
    X(MSG_RequestBuyExtraDailyQuests, 0x23F) X(MSG_ResponseBuyExtraDailyQuests, 0x240) \
    X(MSG_UnlockDecks, 0x243) X(MSG_RequestPurchaseUnlockMapSection, 0x244) \
    X(MSG_AcceptEULAVersion, 0x245) X(MSG_RequestUnlockPVPChests, 0x246) \
    X(MSG_RequestSetTutorialCollection, 0x248) X(MSG_ResponseSetTutorialCollection, 0x249) \
    X(MSG_ClientLog, 0x24A) X(MSG_RequestSetPVEAsNotNew, 0x24C) X(MSG_ResponseSetPVEAsNotNew, 0x24D) \
    X(MSG_RequestRefreshDailyQuestTimers, 0x24E) X(MSG_ResponseUnlockAndOpenAllChests, 0x24F)
// Expands the list into the enum; ClientVantorLobby.cpp expands it again to instantiate each
// message, so an entry here also needs a class of that type in Messages. The numbers are what
// travels: keep existing ones unchanged and do not close gaps such as 0x206 to 0x208.
KY_ENUM(MessageType, int32_t, KY_CLIENT_VANTOR_LOBBY_MESSAGE_TYPE)
// clang-format on

struct Family {
    // Equals the high byte of each type id of the family: 0x24F >> 8 is 0x02. The account-lobby
    // family follows the same pattern with 0x01 and 0x100 to 0x106, which keeps the ids of the two
    // disjoint on their shared connection.
    static constexpr uint8_t Id = 0x02;
    static constexpr std::string_view Name = "ClientVantorLobby";
    static constexpr std::string_view Tag = "CliVanLob";
};

// Binds a message class to this family, so a declaration gives only itself, its type id and its
// direction. MsgRequestHeroSwap, for instance, derives from KyMessageOf with itself, Family, 0x209
// and ToPeer. Derived must be the class being declared, since the base is built around that type;
// a copied declaration that keeps the old name would tie the new class to another message. The
// direction is seen from the client: ToPeer goes to the lobby, FromPeer comes from it and belongs
// in the factory's list.
template <class Derived, MessageType Type, Core::Direction Flow>
using Message = Core::KyMessageOf<Derived, Family, Type, Flow>;
using Core::Direction;

}  // namespace Kyr::Mobile::Messaging::ClientVantorLobby
