// The game-lobby family (0x02, "CliVanLob"): every message class, the factory that decodes the 35 messages
// the lobby sends, and their handler registry. It shares the lobby connection with the account-lobby family;
// the two factories know disjoint ids and each rewinds to the type id, so their order does not matter.
#pragma once

#include "net/core/KyMessageFactory.h"
#include "net/messaging/ClientVantorLobbyChests.h"
#include "net/messaging/ClientVantorLobbyCollection.h"
#include "net/messaging/ClientVantorLobbyFamily.h"
#include "net/messaging/ClientVantorLobbyMatchmaking.h"
#include "net/messaging/ClientVantorLobbyPlayer.h"
#include "net/messaging/ClientVantorLobbyProgress.h"

namespace Kyr::Mobile::Messaging::ClientVantorLobby {

// In type-id order.
using Messages = Core::KyMessageList<
    MsgFindMatch, MsgPlayerData, MsgFindMatchStatus, MsgFoundMatch, MsgRequestStaticData,
    MsgGenericStaticDataPayload, MsgRequestHeroSwap, MsgResponseHeroSwap, MsgRequestHeroUpgrade,
    MsgResponseHeroUpgrade, MsgRequestUpgradeCard, MsgResponseUpgradeCard, MsgRequestUpdateDeck,
    MsgResponseUpdateDeck, MsgRequestSetCurrentDeck, MsgResponseSetCurrentDeck, MsgRequestSetCardIsNotNew,
    MsgResponseSetCardIsNotNew, MsgRequestGiveRewards, MsgResponseGiveRewards, MsgResponseUnlockMapSection,
    MsgResponseStartMapSectionUnlockTimer, MsgRequestGetAllRewardsFromChests,
    MsgResponseGetAllRewardsFromChest, MsgRequestCompleteTutorials, MsgResponseCompleteTutorials,
    MsgRequestSetCheckpointTutorial, MsgResponseSetCheckpointTutorial, MsgMatchResult,
    MsgRequestConsumePromote, MsgResponseConsumePromote, MsgRequestConsumeDemote, MsgResponseConsumeDemote,
    MsgCollectedFlag, MsgRequestSetHasRatedTheApp, MsgResponseSetHasRatedTheApp, MsgRequestSetDeclinedRating,
    MsgResponseSetDeclinedRating, MsgRequestClaimFreeChest, MsgResponseClaimFreeChest,
    MsgRequestClaimTutorialChest, MsgResponseClaimTutorialChest, MsgRequestClaimParticipantChest,
    MsgResponseClaimParticipantChest, MsgRequestSetFreeChestNotifDate, MsgResponseSetFreeChestNotifDate,
    MsgResponseCreditCurrency, MsgRequestSetLootPopupDate, MsgResponseSetLootPopupDate,
    MsgRequestSetLootCapNotificationPending, MsgResponseSetLootCapNotificationPending, MsgUpdatePlayerQuests,
    MsgRequestBuyExtraDailyQuests, MsgResponseBuyExtraDailyQuests, MsgUnlockDecks,
    MsgRequestPurchaseUnlockMapSection, MsgAcceptEULAVersion, MsgRequestUnlockPVPChests,
    MsgRequestSetTutorialCollection, MsgResponseSetTutorialCollection, MsgClientLog, MsgRequestSetPVEAsNotNew,
    MsgResponseSetPVEAsNotNew, MsgRequestRefreshDailyQuestTimers, MsgResponseUnlockAndOpenAllChests>;

// Decodes what the lobby sends; the client-to-lobby ids and unassigned numbers give nothing.
struct ClientVantorLobbyMessageHandler
    : Core::KyMessageFactory<
          MsgPlayerData, MsgFindMatchStatus, MsgFoundMatch, MsgGenericStaticDataPayload, MsgResponseHeroSwap,
          MsgResponseHeroUpgrade, MsgResponseUpgradeCard, MsgResponseUpdateDeck, MsgResponseSetCurrentDeck,
          MsgResponseSetCardIsNotNew, MsgResponseGiveRewards, MsgResponseUnlockMapSection,
          MsgResponseStartMapSectionUnlockTimer, MsgResponseGetAllRewardsFromChest,
          MsgResponseCompleteTutorials, MsgResponseSetCheckpointTutorial, MsgMatchResult,
          MsgResponseConsumePromote, MsgResponseConsumeDemote, MsgCollectedFlag, MsgResponseSetHasRatedTheApp,
          MsgResponseSetDeclinedRating, MsgResponseClaimFreeChest, MsgResponseClaimTutorialChest,
          MsgResponseClaimParticipantChest, MsgResponseSetFreeChestNotifDate, MsgResponseCreditCurrency,
          MsgResponseSetLootPopupDate, MsgResponseSetLootCapNotificationPending, MsgUpdatePlayerQuests,
          MsgResponseBuyExtraDailyQuests, MsgUnlockDecks, MsgResponseSetTutorialCollection,
          MsgResponseSetPVEAsNotNew, MsgResponseUnlockAndOpenAllChests> {
    // Compiled once, in the family's source file.
    static Core::DecodedMessage HandleBuffer(Core::KyBinaryReader& reader);
};

// Names the messages from the lobby that client code can take a handler for, and nothing else. Its
// 35 entries match the type list of ClientVantorLobbyMessageHandler above, in the same order, so
// whatever that factory decodes has an entry here. Keep the two lists in step: a type added only
// to the factory would be decoded with no entry to receive it, and one added only here would never
// be produced by this factory. Messages the client sends, such as MsgFindMatch and
// MsgRequestHeroSwap, have no entry because the factory gives nothing for their ids.
struct MessageHandlers {
    // Entries run in type-id order, from 0x201 here to 0x24F at the end, which makes a gap easy to
    // spot against KY_CLIENT_VANTOR_LOBBY_MESSAGE_TYPE. A name with Response in it does not
    // promise that a request came first: MsgResponseCreditCurrency arrives unasked. Nor is it one
    // answer per request: opening three chests brings MsgResponseGetAllRewardsFromChest three
    // times and then MsgResponseUnlockAndOpenAllChests once, so a handler for the former should
    // hold its chest until the latter's status is known.
    KY_MESSAGE_HANDLER(MsgPlayerData)
    KY_MESSAGE_HANDLER(MsgFindMatchStatus)
    KY_MESSAGE_HANDLER(MsgFoundMatch)
    KY_MESSAGE_HANDLER(MsgGenericStaticDataPayload)
    KY_MESSAGE_HANDLER(MsgResponseHeroSwap)
    KY_MESSAGE_HANDLER(MsgResponseHeroUpgrade)
    KY_MESSAGE_HANDLER(MsgResponseUpgradeCard)
    KY_MESSAGE_HANDLER(MsgResponseUpdateDeck)
    KY_MESSAGE_HANDLER(MsgResponseSetCurrentDeck)
    KY_MESSAGE_HANDLER(MsgResponseSetCardIsNotNew)
    KY_MESSAGE_HANDLER(MsgResponseGiveRewards)
    KY_MESSAGE_HANDLER(MsgResponseUnlockMapSection)
    KY_MESSAGE_HANDLER(MsgResponseStartMapSectionUnlockTimer)
    KY_MESSAGE_HANDLER(MsgResponseGetAllRewardsFromChest)
    KY_MESSAGE_HANDLER(MsgResponseCompleteTutorials)
    KY_MESSAGE_HANDLER(MsgResponseSetCheckpointTutorial)
    KY_MESSAGE_HANDLER(MsgMatchResult)
    KY_MESSAGE_HANDLER(MsgResponseConsumePromote)
    KY_MESSAGE_HANDLER(MsgResponseConsumeDemote)
    KY_MESSAGE_HANDLER(MsgCollectedFlag)
    KY_MESSAGE_HANDLER(MsgResponseSetHasRatedTheApp)
    KY_MESSAGE_HANDLER(MsgResponseSetDeclinedRating)
    KY_MESSAGE_HANDLER(MsgResponseClaimFreeChest)
    KY_MESSAGE_HANDLER(MsgResponseClaimTutorialChest)
    KY_MESSAGE_HANDLER(MsgResponseClaimParticipantChest)
    KY_MESSAGE_HANDLER(MsgResponseSetFreeChestNotifDate)
    KY_MESSAGE_HANDLER(MsgResponseCreditCurrency)
    KY_MESSAGE_HANDLER(MsgResponseSetLootPopupDate)
    KY_MESSAGE_HANDLER(MsgResponseSetLootCapNotificationPending)
    KY_MESSAGE_HANDLER(MsgUpdatePlayerQuests)
    KY_MESSAGE_HANDLER(MsgResponseBuyExtraDailyQuests)
    KY_MESSAGE_HANDLER(MsgUnlockDecks)
    KY_MESSAGE_HANDLER(MsgResponseSetTutorialCollection)
    KY_MESSAGE_HANDLER(MsgResponseSetPVEAsNotNew)
    KY_MESSAGE_HANDLER(MsgResponseUnlockAndOpenAllChests)
};

}  // namespace Kyr::Mobile::Messaging::ClientVantorLobby
