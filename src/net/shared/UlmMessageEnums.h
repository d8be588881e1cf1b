// The enumerations shared by all protocols. On the wire each is a 32-bit big-endian integer of the member's
// value; a value that names no member is carried unchanged. Member names are log vocabulary.
#pragma once

#include <cstdint>

#include "net/core/KyEnum.h"

namespace Kyr::Ulm::UlmMessageEnums {

// Lobby response statuses.
// clang-format off
#define KY_SWAP_HERO_STATUS(X) \
    X(SwappedOk, 0) X(InvalidDeckIndex, 1) X(InvalidHeroId, 2) X(HeroNotUnlocked, 3)
// Each enumeration here is written once as a list macro that applies X to every name and value
// pair, and KY_ENUM turns that list into a type with the given underlying integer. The values are
// spelled out because they are the wire values, so renumbering a member changes what peers read.
// Gaps are legal: MSCardType goes from 3 to 5. Some lists serve several types: a member added to
// KY_SUCCESS_FAILURE or KY_GIVE_REWARD_RESULT appears in each enumeration built from it. The
// constants at the end are computed from these types, but a new enumeration gets its bounds only
// through a line of its own there.
KY_ENUM(SwapHeroStatus, int32_t, KY_SWAP_HERO_STATUS)
#define KY_UPGRADE_CARD_HERO_RESULT(X) \
    X(Success, 0) X(DebitWalletRequestSent, 1) X(ConnectionFailure, 2) X(InsufficientFunds, 3) \
    X(RequestAlreadyPending, 4) X(DataError, 5)
KY_ENUM(UpgradeCardHeroResult, int32_t, KY_UPGRADE_CARD_HERO_RESULT)
#define KY_UPDATE_DECK_RESULT(X) \
    X(Success, 0) X(InvalidDeckIndex, 1) X(InvalidCardIndex, 2) X(InvalidCardId, 3) \
    X(DuplicateCard, 4) X(CardNotUnlocked, 5)
KY_ENUM(UpdateDeckResult, int32_t, KY_UPDATE_DECK_RESULT)
#define KY_SET_CURRENT_DECK_RESULT(X) X(Success, 0) X(InvalidDeckIndex, 1)
KY_ENUM(SetCurrentDeckResult, int32_t, KY_SET_CURRENT_DECK_RESULT)
#define KY_GIVE_REWARD_RESULT(X) \
    X(Success, 0) X(Failure, 1) X(QuessaRequestFailure, 2) X(QuessaRequestPending, 3) \
    X(InsufficientFunds, 4) X(RequestAlreadyPending, 5) X(ConnectionFailure, 6) X(TimeMismatch, 7)
KY_ENUM(GiveRewardResult, int32_t, KY_GIVE_REWARD_RESULT)
#define KY_UPDATE_CARD_IS_NOT_NEW_RESULT(X) X(Success, 0) X(InvalidCardId, 1)
KY_ENUM(UpdateCardIsNotNewResult, int32_t, KY_UPDATE_CARD_IS_NOT_NEW_RESULT)
#define KY_UNLOCK_MAP_SECTION_RESULT(X) \
    X(Success, 0) X(Failure, 1) X(DebitWalletRequestSent, 2) X(InsufficientFunds, 3) \
    X(RequestAlreadyPending, 4) X(ConnectionFailure, 5)
KY_ENUM(UnlockMapSectionResult, int32_t, KY_UNLOCK_MAP_SECTION_RESULT)
#define KY_SUCCESS_FAILURE(X) X(Success, 0) X(Failure, 1)
KY_ENUM(StartMapSectionUnlockTimerResult, int32_t, KY_SUCCESS_FAILURE)
KY_ENUM(UpdateTutorialResult, int32_t, KY_SUCCESS_FAILURE)
#define KY_DEBIT_WALLET_RESULT(X) \
    X(Success, 0) X(ConnectionFailure, 1) X(DebitWalletRequestSent, 2) X(RequestAlreadyPending, 3)
KY_ENUM(DebitWalletResult, int32_t, KY_DEBIT_WALLET_RESULT)
#define KY_CREDIT_WALLET_RESULT(X) \
    X(Success, 0) X(ConnectionFailure, 1) X(CreditWalletRequestSent, 2) X(RequestAlreadyPending, 3)
KY_ENUM(CreditWalletResult, int32_t, KY_CREDIT_WALLET_RESULT)
#define KY_ENTITLEMENT_MAPPING_RESULT(X) \
    X(Success, 0) X(ConnectionFailure, 1) X(CreateMappingRequestSent, 2) X(RequestAlreadyPending, 3)
KY_ENUM(EntitlementMappingResult, int32_t, KY_ENTITLEMENT_MAPPING_RESULT)
KY_ENUM(ConsumePromoteResult, int32_t, KY_SUCCESS_FAILURE)
KY_ENUM(ConsumeDemoteResult, int32_t, KY_SUCCESS_FAILURE)
KY_ENUM(SetHasRatedTheAppResult, int32_t, KY_SUCCESS_FAILURE)
KY_ENUM(SetDeclinedRatingResult, int32_t, KY_SUCCESS_FAILURE)
KY_ENUM(ClaimFreeChestResult, int32_t, KY_SUCCESS_FAILURE)
KY_ENUM(ClaimTutorialChestResult, int32_t, KY_SUCCESS_FAILURE)
KY_ENUM(ClaimParticipantChestResult, int32_t, KY_SUCCESS_FAILURE)
KY_ENUM(SetFreeChestNotifDateResult, int32_t, KY_SUCCESS_FAILURE)
KY_ENUM(SetLootPopupDateResult, int32_t, KY_SUCCESS_FAILURE)
KY_ENUM(SetLootCapNotificationPendingResult, int32_t, KY_SUCCESS_FAILURE)
#define KY_BUY_EXTRA_DAILY_QUESTS_RESULT(X) \
    X(Success, 0) X(ConnectionFailure, 1) X(InsufficientFunds, 2) X(CannotPurchase, 3) \
    X(NoExtraQuestsAvailable, 4) X(DebitWalletRequestSent, 5) X(RequestAlreadyPending, 6) \
    X(DataError, 7)
KY_ENUM(BuyExtraDailyQuestsResult, int32_t, KY_BUY_EXTRA_DAILY_QUESTS_RESULT)
KY_ENUM(UnlockPVPChestsResult, int32_t, KY_GIVE_REWARD_RESULT)
#define KY_SET_TUTORIAL_COLLECTION_RESULT(X) X(Success, 0) X(CollectionAlreadySet, 1) X(Failure, 2)
KY_ENUM(SetTutorialCollectionResult, int32_t, KY_SET_TUTORIAL_COLLECTION_RESULT)
KY_ENUM(SetPVEAsNotNewResult, int32_t, KY_SUCCESS_FAILURE)
#define KY_FULFILL_STORE_PURCHASE_RESULT(X) \
    X(SUCCESS_ENTITLEMENT_CHANGES_PROCESSED, 0) X(SUCCESS_NO_ENTITLEMENTS_CHANGES, 1) \
    X(ORBIT_ERROR, 2) X(FIRST_PARTY_ERROR, 3) X(GENERAL_ERROR, 4)
KY_ENUM(FulfillStorePurchaseResult, int32_t, KY_FULFILL_STORE_PURCHASE_RESULT)

// Sessions, matchmaking and connections.
#define KY_FIND_MATCH_STATUS(X) \
    X(Looking, 0) X(Found, 1) X(PVELocked, 2) X(ExceededMaxLevel, 3) X(ExceededCurrentChapter, 4) \
    X(Failed, 5) X(Cancelled, 6) X(TimedOut, 7)
KY_ENUM(FindMatchStatus, int32_t, KY_FIND_MATCH_STATUS)
#define KY_DISCONNECT_REASON(X) \
    X(Logout, 0) X(Kick, 1) X(AlreadyLoggedIn, 2) X(OrbitValidationFail, 3) X(LostConnection, 4) \
    X(Heartbeat, 5) X(Intended, 6) X(RemoteIntended, 7) X(ClientRefused, 8) X(ConnectionFailed, 9)
KY_ENUM(DisconnectReason, int32_t, KY_DISCONNECT_REASON)
#define KY_SIMULATION_TYPE(X) X(Instant, 0) X(Prediction, 1)
KY_ENUM(SimulationType, int32_t, KY_SIMULATION_TYPE)
#define KY_NETWORK_CONNECTION_ERROR_CODE(X) \
    X(SocketError, -1) X(NoError, 0) X(CouldNotCreateConnection, 90097) \
    X(ConnectionAlreadyExists, 90098) X(SocketClosed, 90099) X(ExceededMaxMessageLength, 90100) \
    X(InvalidHeaderSize, 90101) X(DecryptFailed, 90102) X(ExceededMaxSendBufferSize, 90103) \
    X(EncryptFailed, 90104) X(LibEventBufferError, 90105) X(InvalidEncryptedBlockSize, 90106) \
    X(InvalidDigestSize, 90107) X(InvalidBlockHeader, 90108) X(NoDigestMessages, 90109)
KY_ENUM(NetworkConnectionErrorCode, int32_t, KY_NETWORK_CONNECTION_ERROR_CODE)
#define KY_EVENT_LOG_DESTINATION_FLAG(X) \
    X(NONE, 0) X(ORBIT, 1) X(DDNA, 2) X(ORBIT_DDNA, 3) X(ATTRIBUTION, 4) X(ALL, 7)
KY_ENUM(EventLogDestinationFlag, uint32_t, KY_EVENT_LOG_DESTINATION_FLAG)
KY_ENUM_FLAGS(EventLogDestinationFlag)

// Game data, match results and quests.
#define KY_MS_CHEST_TYPE(X) X(PVP, 0) X(Participant, 1) X(Free, 2) X(Tutorial, 3) X(Store, 4)
KY_ENUM(MSChestType, int32_t, KY_MS_CHEST_TYPE)
#define KY_MS_GAME_MODE(X) X(Any, 0) X(PvP, 1) X(PvE, 2) X(Tutorial, 3)
KY_ENUM(MSGameMode, int32_t, KY_MS_GAME_MODE)
#define KY_MS_WINNING_CONDITION(X) \
    X(Any, 0) X(FindAndCollect, 1) X(Destroy, 2) X(Escort, 3) X(Catch, 4) X(Race, 5) X(Survival, 6) \
    X(BossFight, 7) X(Puzzle, 8) X(PvE, 9)
KY_ENUM(MSWinningCondition, int32_t, KY_MS_WINNING_CONDITION)
#define KY_MS_MATCH_COUNT(X) X(Single, 0) X(Total, 1)
KY_ENUM(MSMatchCount, int32_t, KY_MS_MATCH_COUNT)
#define KY_MS_CARD_TYPE(X) \
    X(Movement, 0) X(Projectile, 1) X(Trap, 2) X(Vigilance, 3) X(Summon, 5) X(Any, 6) X(Hero, 7) \
    X(Switch, 8)
KY_ENUM(MSCardType, int32_t, KY_MS_CARD_TYPE)
#define KY_MS_CARD_RARITY(X) X(Common, 0) X(Rare, 1) X(Epic, 2) X(Legendary, 3) X(Any, 4)
KY_ENUM(MSCardRarity, int32_t, KY_MS_CARD_RARITY)
#define KY_MS_QUEST_TYPE(X) X(None, 0) X(DailyQuest, 1) X(Achievement, 2) X(Mission, 3)
KY_ENUM(MSQuestType, int32_t, KY_MS_QUEST_TYPE)
#define KY_MS_REWARD_SOURCE_TYPE(X) \
    X(Invalid, 0) X(Chest, 1) X(Quest, 2) X(Stage, 3) X(Arena, 4) X(Entitlement, 5) X(Tutorial, 6) \
    X(DailyFree, 7)
KY_ENUM(MSRewardSourceType, int32_t, KY_MS_REWARD_SOURCE_TYPE)
#define KY_MS_REWARD_TYPE(X) \
    X(Invalid, 0) X(Chest, 1) X(Card, 2) X(Hero, 3) X(Skin, 4) X(Currency, 5) X(Resource, 6) \
    X(Experience, 7)
KY_ENUM(MSRewardType, int32_t, KY_MS_REWARD_TYPE)
#define KY_FEATURE_TYPE(X) X(DeckLoadout, 0) X(ShopSlots, 1) X(PvE, 2)
KY_ENUM(FeatureType, int32_t, KY_FEATURE_TYPE)
#define KY_MS_FOG_UNLOCK_STATE(X) X(Locked, 0) X(Timer, 1) X(Unlocked, 2)
KY_ENUM(MSFogUnlockState, int32_t, KY_MS_FOG_UNLOCK_STATE)
#define KY_MS_QUEST_UNLOCK_TYPE(X) \
    X(Invalid, 0) X(DailyQuest, 1) X(ExtraDailyQuest, 2) X(SpecialEventDailyQuest, 3) \
    X(Achievement, 4) X(Mission, 5)
KY_ENUM(MSQuestUnlockType, int32_t, KY_MS_QUEST_UNLOCK_TYPE)
#define KY_MS_CONTENT_UNLOCK_SOURCE(X) X(Invalid, 0) X(Chest, 1) X(Quest, 2) X(Stage, 3)
KY_ENUM(MSContentUnlockSource, int32_t, KY_MS_CONTENT_UNLOCK_SOURCE)
#define KY_MS_QUEST_UNLOCK_REASON(X) \
    X(Invalid, 0) X(MissionComplete, 1) X(TimerExpired, 2) X(Reroll, 3) X(Payed, 4)
KY_ENUM(MSQuestUnlockReason, int32_t, KY_MS_QUEST_UNLOCK_REASON)
#define KY_MS_CHAPTER_UNLOCK_REASON(X) X(Invalid, 0) X(Entitlement, 1) X(StageComplete, 2)
KY_ENUM(MSChapterUnlockReason, int32_t, KY_MS_CHAPTER_UNLOCK_REASON)
#define KY_MS_GAME_OVER_RESULT(X) X(Won, 0) X(Lost, 1) X(Draw, 2)
KY_ENUM(MSGameOverResult, int32_t, KY_MS_GAME_OVER_RESULT)
#define KY_MS_QUEST_REMOVED_REASON(X) X(Completed, 0) X(Rerolled, 1) X(Expired, 2)
KY_ENUM(MSQuestRemovedReason, int32_t, KY_MS_QUEST_REMOVED_REASON)
#define KY_GIVE_REWARDS_TYPE(X) X(Invalid, 0) X(Quest, 1) X(DailyQuest, 2)
KY_ENUM(GiveRewardsType, int32_t, KY_GIVE_REWARDS_TYPE)
#define KY_TUTORIAL_TYPE(X) X(None, 0) X(Ftue, 1)
KY_ENUM(TutorialType, int32_t, KY_TUTORIAL_TYPE)
#define KY_CHEAT_CODE_TYPE(X) \
    X(Invincible, 0) X(InfiniteMana, 1) X(MaxMana, 2) X(MultiplyMana, 3) X(ZeroMana, 4) \
    X(OneCardAtATime, 5) X(ChangeAllCardsLevel, 6) X(DeactivateAI, 7)
KY_ENUM(CheatCodeType, int32_t, KY_CHEAT_CODE_TYPE)

// Server processes.
#define KY_MSG_PROCESS_STATE(X) \
    X(DOWN, 0) X(LAUNCHING, 1) X(UP, 2) X(SHUTTINGDOWN, 3) X(PATCHING, 4) X(SPINDOWN, 5)
KY_ENUM(MsgProcessState, int32_t, KY_MSG_PROCESS_STATE)
#define KY_SERVER_APP_STATUS(X) \
    X(Uninitialized, 0) X(Initialized, 1) X(Configged, 2) X(Loading, 3) X(Loaded, 4) X(Up, 5) \
    X(ShuttingDown, 6) X(TimedOut, 7) X(CriticalError, 8)
KY_ENUM(ServerAppStatus, int32_t, KY_SERVER_APP_STATUS)
#define KY_MSG_PROCESS_TYPE(X) X(NONE, 0) X(ServerController, 1) X(DatabaseWorker, 2) X(MobileLobby, 3)
KY_ENUM(MsgProcessType, int32_t, KY_MSG_PROCESS_TYPE)
#define KY_RABBIT_CAGE_TYPE(X) X(Trending, 0) X(Rcc, 1) X(Base, 2) X(Control, 3) X(Public, 4)
KY_ENUM(RabbitCageType, int32_t, KY_RABBIT_CAGE_TYPE)

// Kinds of stored objects; the client uses only the static-table kinds 201 to 227.
#define KY_PERSISTABLE_OBJECTS_TYPE(X) \
    X(KYPOT_UnitTestObject, 0) X(KYPOT_Account, 1) X(KYPOT_ActivePlayer, 2) \
    X(KYPOT_DatabaseJobSystem, 3) X(VANTOR_BeginShardTypes, 100) X(VANTOR_Card, 101) X(VANTOR_Hero, 102) \
    X(VANTOR_Deck, 103) X(VANTOR_FogSection, 104) X(VANTOR_QuestData, 105) X(VANTOR_DailyQuestData, 106) \
    X(VANTOR_ExtraDailyQuestData, 107) X(VANTOR_TutorialData, 108) X(VANTOR_CompletedLevel, 109) \
    X(VANTOR_RedeemableQuest, 110) X(VANTOR_CompletedQuest, 111) X(VANTOR_PreviousDailyQuests, 112) \
    X(VANTOR_SpecialEventDailyQuest, 113) X(VANTOR_DailyQuestRewardData, 114) \
    X(VANTOR_CurrentPvPChest, 115) X(VANTOR_PlayerData, 116) X(VANTOR_EndShardTypes, 117) \
    X(VANTOR_BeginStaticDataTypes, 200) X(VANTOR_ArenaTrophyData, 201) \
    X(VANTOR_StaticDailyQuestData, 202) X(VANTOR_AchievementsData, 203) X(VANTOR_MissionData, 204) \
    X(VANTOR_PVPChestRewards, 205) X(VANTOR_ChestList, 206) X(VANTOR_LootRewardValue, 207) \
    X(VANTOR_SpecialEventQuestsData, 208) X(VANTOR_SpecialEventMissionsData, 209) \
    X(VANTOR_StackDistributors, 210) X(VANTOR_SpecialEventsData, 211) X(VANTOR_HeroUpgradesData, 212) \
    X(VANTOR_CardUpgradesData, 213) X(VANTOR_LeveledLists, 214) X(VANTOR_Rewards, 215) \
    X(VANTOR_InventoryItemLookup, 216) X(VANTOR_CardDefinitionData, 217) X(VANTOR_PlayerLevelData, 218) \
    X(VANTOR_UnlockableFeatures, 219) X(VANTOR_TutorialListData, 220) X(VANTOR_LootCapsPerChapter, 221) \
    X(VANTOR_ProductDefinition, 222) X(VANTOR_EntitlementDefinition, 223) \
    X(VANTOR_RequirementDefinition, 224) X(VANTOR_FogInfo, 225) X(VANTOR_PurchasableValues, 226) \
    X(VANTOR_TutorialExtraLevelInfo, 227) X(VANTOR_EndStaticDataTypes, 228) X(POT_MAX, 229)
KY_ENUM(PersistableObjectsType, int32_t, KY_PERSISTABLE_OBJECTS_TYPE)
// clang-format on

// Bounds: for every enumeration of this namespace its largest value and its number of members (a bit set
// counts its single flags only).
#define KY_ENUM_BOUNDS_(Enum)                                                               \
    static constexpr int32_t c##Enum##MaxValue = ::Kyr::Mobile::Core::EnumMaxValue<Enum>(); \
    static constexpr int32_t c##Enum##Size = ::Kyr::Mobile::Core::EnumSize<Enum>();
struct Constants {
    // The macro pastes the enumeration's name into two constants, so this line yields
    // cSwapHeroStatusMaxValue = 3 and cSwapHeroStatusSize = 4. It supplies its own semicolons,
    // which is why these lines end without one. Size is not always MaxValue + 1, so neither can
    // stand in for the other: MSCardType has 8 members and a maximum of 8 because 4 is skipped,
    // NetworkConnectionErrorCode has 15 members, one of them negative, and a maximum of 90109, and
    // PersistableObjectsType has 52 members and a maximum of 229. A value within the maximum may
    // therefore still name no member.
    KY_ENUM_BOUNDS_(SwapHeroStatus)
    KY_ENUM_BOUNDS_(UpgradeCardHeroResult)
    KY_ENUM_BOUNDS_(UpdateDeckResult)
    KY_ENUM_BOUNDS_(SetCurrentDeckResult)
    KY_ENUM_BOUNDS_(GiveRewardResult)
    KY_ENUM_BOUNDS_(UpdateCardIsNotNewResult)
    KY_ENUM_BOUNDS_(UnlockMapSectionResult)
    KY_ENUM_BOUNDS_(StartMapSectionUnlockTimerResult)
    KY_ENUM_BOUNDS_(UpdateTutorialResult)
    KY_ENUM_BOUNDS_(DebitWalletResult)
    KY_ENUM_BOUNDS_(CreditWalletResult)
    KY_ENUM_BOUNDS_(EntitlementMappingResult)
    KY_ENUM_BOUNDS_(ConsumePromoteResult)
    KY_ENUM_BOUNDS_(ConsumeDemoteResult)
    KY_ENUM_BOUNDS_(SetHasRatedTheAppResult)
    KY_ENUM_BOUNDS_(SetDeclinedRatingResult)
    KY_ENUM_BOUNDS_(ClaimFreeChestResult)
    KY_ENUM_BOUNDS_(ClaimTutorialChestResult)
    KY_ENUM_BOUNDS_(ClaimParticipantChestResult)
    KY_ENUM_BOUNDS_(SetFreeChestNotifDateResult)
    KY_ENUM_BOUNDS_(SetLootPopupDateResult)
    KY_ENUM_BOUNDS_(SetLootCapNotificationPendingResult)
    KY_ENUM_BOUNDS_(BuyExtraDailyQuestsResult)
    KY_ENUM_BOUNDS_(UnlockPVPChestsResult)
    KY_ENUM_BOUNDS_(SetTutorialCollectionResult)
    KY_ENUM_BOUNDS_(SetPVEAsNotNewResult)
    KY_ENUM_BOUNDS_(FulfillStorePurchaseResult)
    KY_ENUM_BOUNDS_(FindMatchStatus)
    KY_ENUM_BOUNDS_(DisconnectReason)
    KY_ENUM_BOUNDS_(SimulationType)
    KY_ENUM_BOUNDS_(NetworkConnectionErrorCode)
    KY_ENUM_BOUNDS_(MSChestType)
    KY_ENUM_BOUNDS_(MSGameMode)
    KY_ENUM_BOUNDS_(MSWinningCondition)
    KY_ENUM_BOUNDS_(MSMatchCount)
    KY_ENUM_BOUNDS_(MSCardType)
    KY_ENUM_BOUNDS_(MSCardRarity)
    KY_ENUM_BOUNDS_(MSQuestType)
    KY_ENUM_BOUNDS_(MSRewardSourceType)
    KY_ENUM_BOUNDS_(MSRewardType)
    KY_ENUM_BOUNDS_(FeatureType)
    KY_ENUM_BOUNDS_(MSFogUnlockState)
    KY_ENUM_BOUNDS_(MSQuestUnlockType)
    KY_ENUM_BOUNDS_(MSContentUnlockSource)
    KY_ENUM_BOUNDS_(MSQuestUnlockReason)
    KY_ENUM_BOUNDS_(MSChapterUnlockReason)
    KY_ENUM_BOUNDS_(MSGameOverResult)
    KY_ENUM_BOUNDS_(MSQuestRemovedReason)
    KY_ENUM_BOUNDS_(GiveRewardsType)
    KY_ENUM_BOUNDS_(TutorialType)
    KY_ENUM_BOUNDS_(CheatCodeType)
    KY_ENUM_BOUNDS_(MsgProcessState)
    KY_ENUM_BOUNDS_(ServerAppStatus)
    KY_ENUM_BOUNDS_(MsgProcessType)
    KY_ENUM_BOUNDS_(RabbitCageType)
    KY_ENUM_BOUNDS_(PersistableObjectsType)
    static constexpr uint32_t cEventLogDestinationFlagMaxValue =
        ::Kyr::Mobile::Core::FlagsMaxValue<EventLogDestinationFlag>();
    // Bit sets are written out by hand because the macro above uses int32_t and the plain
    // enumeration helpers, while this type is uint32_t and needs the flag versions. Only single
    // bits count: ORBIT (1), DDNA (2) and ATTRIBUTION (4) give 3, whereas NONE (0) and the
    // combinations ORBIT_DDNA (1 | 2 = 3) and ALL (1 | 2 | 4 = 7) add nothing, although the list
    // has six entries.
    static constexpr uint32_t cEventLogDestinationFlagSize =
        ::Kyr::Mobile::Core::FlagsSize<EventLogDestinationFlag>();
    // A plain literal, unlike the two constants before it: they are recomputed when the flag list
    // changes, while this one keeps its value until it is edited here. It is also a different
    // number from the flag count, which is 3, so the two must not be swapped for each other.
    static constexpr uint32_t cEventLogMaxDestinations = 2;
};
#undef KY_ENUM_BOUNDS_

}  // namespace Kyr::Ulm::UlmMessageEnums
