/*
 * Drives the lobby player service the way the server and the screens do: a test delivers a message
 * or calls the service, then reads the mirrored record, the requests collected by the link, the
 * log and the change counter. The fixtures build on ServiceTest and deliver a starting player
 * record in SetUp, so most tests begin with a filled mirror. Collection tests cover upgrades and
 * decks, quest tests cover slots and rewards, and chest tests cover the overlay that blocks the
 * screen between a request and its end. The last groups check time-based loot, prices,
 * subscriptions and currencies. Many tests run as one sequence on shared state, so a later
 * expectation often depends on what the earlier steps left behind.
 */
#include <gtest/gtest.h>

#include "ServiceTestSupport.h"
#include "StringHash.h"
#include "gamedata/FogInfo.h"
#include "ui/framework/widgets/ServerAnswerWait.h"

namespace {

using namespace Kyr::Mobile::Messaging::ClientVantorLobby;
namespace E = Kyr::Ulm::UlmMessageEnums;
using Reason = StoppedUpgradeReason;
using Rarity = ProjectVantor::CardModel::CardRarity;

// kNotOwned appears neither in the LobbyData lists nor in the delivered record, so every lookup of
// it has to miss.
constexpr int32_t kCommon = 101, kRare = 102, kHero = 201, kNotOwned = 999;

// A record with a common card, a rare card and a hero, and the shipped upgrade steps (10 common, 8 rare).
class CollectionTest : public ServiceTest {
protected:
    // The base SetUp has to run first because it provides the service and the link used here.
    // LobbyData is filled before the record is delivered and LoadPlayer is called.
    void SetUp() override {
        ServiceTest::SetUp();
        LobbyData* data = LobbyData::Instance();
        // The three LobbyData lists are parallel: index i of each describes the same card. The
        // hero takes the third place, so an entry added to one list needs its partner in the other
        // two.
        data->m_cardIdHashCodes = {kCommon, kRare, kHero};
        data->m_rarityValues = {Rarity::Common, Rarity::Rare, Rarity::Common};
        data->m_typeValues.assign(3, ProjectVantor::CardModel::CardType{});
        MsgPlayerData record;
        record.playerLevel = 1;
        record.cards = {{kCommon, 1, 0, true}, {kRare, 3, 10, false}};
        record.heroes = {{kHero, 5, 20, true}};
        // One deck only, with eight card slots, so 0 is the only valid deck index and 0 to 7 are
        // the valid slots. The deck tests rely on both limits.
        record.decks = {{kHero, {kCommon, 0, 0, 0, 0, 0, 0, 0}, 0}};
        record.cardResourceTier1 = 1000;
        record.cardResourceTier2 = 1000;
        record.cardResourceTier3 = 1000;
        // Tier 2 of the hero resources is not set, while tier 2 of the card resources is 1000. The
        // hero upgrade check can therefore fail on tier 2 only if it reads the hero side.
        record.heroResourceTier1 = 1000;
        record.heroResourceTier3 = 1000;
        Deliver(record);
        service->LoadPlayer();
        // Wallet 3 is the one GetSoftCurrency reads. The balance lives in the link, not in the
        // player record.
        link.wallets[3] = 100000;
    }
};

TEST_F(CollectionTest, UpgradeChecksGiveTheirReasonFlags) {
    EXPECT_EQ(service->CanUpgradeGadget(kNotOwned), Reason::Locked);
    // Common level 1: row 1 asks 2 duplicates (none owned).
    EXPECT_EQ(service->CanUpgradeGadget(kCommon), Reason::NotEnoughDuplicates);
    link.wallets[3] = 0;
    // The reasons are bit flags that add up: with the duplicates still missing, an empty wallet
    // adds a second bit, which gives 48. The check goes on after its first failure.
    EXPECT_EQ(static_cast<int32_t>(service->CanUpgradeGadget(kCommon)), 16 | 32);
    link.wallets.clear();  // no wallet reads as 0
    EXPECT_EQ(static_cast<int32_t>(service->CanUpgradeGadget(kCommon)), 16 | 32);
    link.wallets[3] = 100000;
    // Rare level 3 uses row 3 + 8 - 10 = 1 of the rare table, which asks 6 duplicates: 10 owned.
    EXPECT_EQ(service->CanUpgradeGadget(kRare), Reason::None);
    // Both start at -1, a value the service does not give here, so the checks below show that the
    // call wrote them.
    int32_t current = -1, required = -1;
    service->GetGadgetsForUpgrade(kRare, current, required);
    EXPECT_EQ(current, 10);
    EXPECT_EQ(required, 6);
    // Heroes compare hero resources only: level 5 asks 2 of tier 2, which the hero side lacks.
    EXPECT_EQ(service->CanUpgradeHero(kHero), Reason::NotEnoughResTier2);
    // Writing to the mirror directly skips the message handlers, which allows states to be set up
    // without a server answer. The index follows the order of the delivered record.
    Mirror().m_unlockedHeroes[0].m_duplicateCount = 0;
    EXPECT_EQ(service->CanUpgradeHero(kHero), Reason::NotEnoughResTier2 | Reason::NotEnoughDuplicates);

    Mirror().m_unlockedCards[0].m_level = service->GetGadgetsAndHeroesMaxLevel();
    // The maximum level is reported alone, although this card has no duplicates either, so the
    // cost checks do not add their flags here.
    EXPECT_EQ(service->CanUpgradeGadget(kCommon), Reason::MaxLevelReached);
    service->GetGadgetsForUpgrade(kCommon, current, required);
    EXPECT_EQ(required, 0);
    // Level 40 is not the maximum level and has no row in the upgrade table. It gets a reason of
    // its own instead of a read outside the table.
    Mirror().m_unlockedCards[0].m_level = 40;
    EXPECT_EQ(service->CanUpgradeGadget(kCommon), Reason::MissingDictionnaryKey);

    // A card that is not owned has two different failure values: -1 for the experience and a null
    // pointer for the cost. Callers have to test for them before using the result.
    EXPECT_EQ(service->GetUpgradeGadgetXPGain(kNotOwned), -1);
    EXPECT_EQ(service->GetUpgradeGadgetCost(kNotOwned), nullptr);
    auto cost = service->GetUpgradeGadgetCost(kRare);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->HC, 0);
    // The rare card is at level 3, so the soft currency cost is 5 * 9 + 15 = 60.
    EXPECT_EQ(cost->SC, 5 * 3 * 3 + 15);
}

// A new player's service: the boot screen has not loaded the player (the first-time tutorial was not done
// when the client started), and the tutorial ends in this session.
TEST_F(CollectionTest, BeforeThePlayerIsLoadedTheShippedUpgradeStepsAnswer) {
    // This replaces the service from SetUp with a new one on which LoadPlayer is not called. The
    // record still arrives through Deliver, so the mirror is filled while the loading step is left
    // out.
    service = rt::CreateInstance<LobbyPlayerResourcesManager>();
    service->OnInitialize();
    MsgPlayerData record;
    record.playerLevel = 1;
    record.cards = {{kCommon, 1, 0, true}, {kRare, 3, 10, false}};
    record.cardResourceTier1 = record.cardResourceTier2 = record.cardResourceTier3 = 1000;
    Deliver(record);
    link.wallets[3] = 100000;
    // The answers are the same as with a loaded player: the rare card has its 6 duplicates and the
    // common card lacks its 2.
    EXPECT_EQ(service->CanUpgradeGadget(kRare), Reason::None);
    EXPECT_EQ(service->CanUpgradeGadget(kCommon), Reason::NotEnoughDuplicates);
}

TEST_F(CollectionTest, UpgradeAnswersAndTheirRefusals) {
    MsgResponseUpgradeCard answer;
    answer.cardId = kCommon;
    answer.level = 2;
    answer.duplicates = 1;
    answer.xp = 40;
    answer.cardResourceTier1 = 5;
    answer.playerLevel = 3;
    rt::LogCapture log;
    // Reset so that the counter covers only the answers below and not the deliveries made in
    // SetUp.
    changes = 0;
    Deliver(answer);
    EXPECT_EQ(Mirror().m_unlockedCards[0].m_level, 2);
    EXPECT_EQ(Mirror().m_playerLevelData.m_level, 3);
    EXPECT_EQ(Mirror().m_experience, 40);
    EXPECT_EQ(link.refreshed, (std::vector<int32_t>{3}));
    // One answer updates several fields of the mirror but counts as a single change.
    EXPECT_EQ(changes, 1);

    // A player level outside the table (0 would read the row before the first) refuses the whole answer.
    answer.level = 7;
    answer.playerLevel = 0;
    Deliver(answer);
    EXPECT_EQ(Mirror().m_unlockedCards[0].m_level, 2);
    EXPECT_EQ(Mirror().m_playerLevelData.m_level, 3);
    EXPECT_TRUE(log.HasFragment("UpgradeCardResponse refused: player level 0"));
    // The other side of the range: 99 lies past the last row of the player level table and is
    // refused like 0.
    answer.playerLevel = 99;
    Deliver(answer);
    EXPECT_EQ(Mirror().m_unlockedCards[0].m_level, 2);

    struct Refusal {
        E::UpgradeCardHeroResult status;
        const char* name;
    };
    for (Refusal r : {Refusal{E::UpgradeCardHeroResult::DebitWalletRequestSent, "DebitWalletRequestSent"},
                      Refusal{E::UpgradeCardHeroResult::InsufficientFunds, "InsufficientFunds"}}) {
        answer.status = r.status;
        // The player level was left at 99 by the step above. It is set back to a valid 3 so that
        // the status is the only ground for refusal.
        answer.playerLevel = 3;
        Deliver(answer);
        EXPECT_TRUE(log.Has(std::string("UpgradeCardResponse Failed to upgrade card!  Reason=") + r.name));
        EXPECT_EQ(Mirror().m_unlockedCards[0].m_level, 2);
    }
    // Still 1 from the accepted answer: none of the four refused ones raised a change.
    EXPECT_EQ(changes, 1);

    MsgResponseHeroUpgrade hero;
    hero.heroId = kHero;
    hero.level = 6;
    // Hero answers have a message type of their own but go through the same player level check, so
    // level 0 leaves the hero at level 5.
    hero.playerLevel = 0;
    Deliver(hero);
    EXPECT_EQ(Mirror().m_unlockedHeroes[0].m_level, 5);
    hero.playerLevel = 3;
    Deliver(hero);
    EXPECT_EQ(Mirror().m_unlockedHeroes[0].m_level, 6);
}

TEST_F(CollectionTest, RequestsNeedTheLobbyAndAnOwnedCard) {
    rt::LogCapture log;
    service->UpgradeGadget(kNotOwned);
    EXPECT_TRUE(log.HasFragment("UpgradeCard - Requested card does not exist! - IdHashCode: 999"));
    EXPECT_EQ(link.Count<MsgRequestUpgradeCard>(), 0);
    // This card has no duplicates, so CanUpgradeGadget would give NotEnoughDuplicates, yet the
    // request goes out. UpgradeGadget checks that the card is owned but not that the upgrade can
    // be paid for.
    service->UpgradeGadget(kCommon);
    EXPECT_EQ(link.Count<MsgRequestUpgradeCard>(), 1);
    link.connected = false;
    service->UpgradeGadget(kCommon);
    service->SetCurrentDeckIndex(0);
    EXPECT_TRUE(log.HasFragment("RequestUpgradeCard - Lobby NOT connected"));
    EXPECT_TRUE(log.HasFragment("RequestSetCurrentDeck - Lobby NOT connected"));
    // Only the request made while connected was recorded. A request made offline is logged and
    // dropped, not kept for later.
    EXPECT_EQ(link.sent.size(), 1u);
}

TEST_F(CollectionTest, DeckAnswersWithIndexesOutsideTheRecordAreRefused) {
    changes = 0;
    rt::LogCapture log;
    MsgResponseSetCurrentDeck deck;
    // The record holds one deck, so 4 lies past the end and -1 before the start. Both limits need
    // their own check because the index is signed.
    deck.deckIndex = 4;
    Deliver(deck);
    EXPECT_EQ(service->GetCurrentDeckIndex(), 0);
    deck.deckIndex = -1;
    Deliver(deck);
    EXPECT_EQ(service->GetCurrentDeckIndex(), 0);

    // Slot 8 is the first one past the eight slots of deck 0. The next two calls name decks 3 and
    // 2, which do not exist either.
    service->UpdateDeckCard(0, 8, "any");
    service->UpdateDeckCard(3, 0, "any");
    service->UpdateDeckHero(2, "any");
    EXPECT_TRUE(log.HasFragment("SetCurrentDeck refused: deck 4"));
    EXPECT_TRUE(log.HasFragment("UpdateDeckResponse refused: deck 0 slot 8"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Mirror().m_decks[0].m_cardIdHashCodes[0], kCommon);

    // In range: a card not owned changes nothing; the decks grow with unlocked decks.
    MsgUnlockDecks unlock;
    unlock.decks = {{kHero, {}, 0}, {kHero, {}, 0}};
    Deliver(unlock);
    // The unlocked decks are added behind the existing one, 1 + 2 = 3, and do not replace it. The
    // change counter stays at 0 even though the list grew.
    EXPECT_EQ(Mirror().m_decks.size(), 3u);
    EXPECT_EQ(changes, 0);
}

// Quests.

class QuestTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        MsgPlayerData record;
        // The flag and the number together give the state of a quest: false with 0 is running,
        // true with 100 is waiting to be redeemed, false with 100 has been redeemed. D1, D2 and D3
        // show one state each.
        record.currentDailyQuests = {
            {"D1", false, 0, "SOFT", 5}, {"D2", true, 100, "SOFT", 5}, {"D3", false, 100, "NOPE", 5}};
        // Slots are counted through the lists in this order: 0 to 2 are the current quests, 3 and
        // 4 the extra ones, and 5 the special event quest. Changing the length of a list moves the
        // slots after it.
        record.extraDailyQuests = {{"X1", false, 0, "", 0}, {"X2", false, 0, "", 0}};
        record.specialEventDailyQuests = {{"E", "S1", false, 0}};
        record.redeemableQuests = {"M1"};
        Deliver(record);
        LobbyPlayerResourcesManager::QuestCatalogues::Register<TwoQuestCatalogues>();
    }
    // Every daily quest but "UNKNOWN" is described ("S1" of category 2); only mission "M1" has an objective.
    struct TwoQuestCatalogues final : LobbyPlayerResourcesManager::QuestCatalogues {
        // An empty result means that the quest has no description, and RedeemDailyQuest then sends
        // nothing.
        std::optional<DailyDescriptionQuestCategory> DailyCategory(std::string_view id) override {
            if (id == "UNKNOWN") return std::nullopt;
            return static_cast<DailyDescriptionQuestCategory>(id == "S1" ? 2 : 0);
        }
        // The number returned here goes out as the level of the redeem request, which is how the
        // mission test recognises it.
        std::optional<int32_t> QuestObjectiveNumber(std::string_view id) override {
            if (id == "M1") return 7;
            return std::nullopt;
        }
    };
};

TEST_F(QuestTest, SlotsRunAcrossTheThreeListsAndUnknownQuestsSendNothing) {
    struct Case {
        int32_t slot;
        const char* questId;
    };
    // One slot from each list. Slot 3 minus the three current quests is index 0 of the extra list;
    // slot 5 minus three and minus two is index 0 of the special event list.
    for (Case c : {Case{0, "D1"}, Case{3, "X1"}, Case{5, "S1"}}) {
        link.sent.clear();
        service->RedeemDailyQuest(c.slot);
        ASSERT_EQ(link.sent.size(), 1u) << c.slot;
        EXPECT_NE(link.sent[0].description.find(std::string("questId=\"") + c.questId), std::string::npos)
            << link.sent[0].description;
        // For daily quests the level field carries the slot number as counted across all the
        // lists, not the index within one list.
        EXPECT_NE(link.sent[0].description.find("level=" + std::to_string(c.slot)), std::string::npos);
    }
    link.sent.clear();
    service->RedeemDailyQuest(6);  // past the three lists
    Mirror().m_currentDailyQuests[0].m_questId = "UNKNOWN";
    service->RedeemDailyQuest(0);
    // The capture starts after the two calls above, so the check for an empty log covers only the
    // mission below.
    rt::LogCapture log;
    link.connected = false;
    // The lobby is offline here, yet no "NOT connected" line is logged. An unknown mission is
    // dropped before the connection is looked at.
    service->RedeemQuest("NOT_A_MISSION");
    EXPECT_TRUE(link.sent.empty());
    EXPECT_TRUE(log.Lines().empty());
    link.connected = true;
    service->RedeemQuest("M1");
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_NE(link.sent[0].description.find("level=7"), std::string::npos);
}

TEST_F(QuestTest, QueriesAndTheRewardAnswer) {
    EXPECT_TRUE(service->HasRedeemableQuest());
    EXPECT_FALSE(service->DailyQuestHasBeenRedeemed(0));  // running
    EXPECT_FALSE(service->DailyQuestHasBeenRedeemed(1));  // waiting
    EXPECT_TRUE(service->DailyQuestHasBeenRedeemed(2));
    rt::LogCapture log;
    // Slot 9 is past the lists: the answer is false and a log line names the slot, so false alone
    // does not tell a missing quest from one not yet redeemed.
    EXPECT_FALSE(service->DailyQuestHasBeenRedeemed(9));
    EXPECT_TRUE(log.HasFragment("There is no quest in quest slot 9"));
    EXPECT_FALSE(service->IsExtraDailyQuestReadyToRedeem(-4));
    EXPECT_TRUE(service->HasActiveDailyQuest("D1"));
    // D2 is complete and waits to be redeemed, so it no longer counts as active.
    EXPECT_FALSE(service->HasActiveDailyQuest("D2"));
    // The argument lists the categories to leave out. S1 is of category 2, so naming that category
    // empties the result, while an empty argument keeps the quest.
    EXPECT_EQ(*service->GetSpecialEventQuests({static_cast<DailyDescriptionQuestCategory>(2)}),
              std::vector<std::string>{});
    EXPECT_EQ(service->GetSpecialEventQuests({})->size(), 1u);
    EXPECT_FALSE(service->CanBuyExtraDailyQuests());  // extra quests held

    auto* soft = new SingleItem;  // the registry owns it
    soft->ItemId = "SOFT";
    InventoryItemLookUpTable::InventoryItems()["SOFT"].reset(soft);
    auto rewards = service->GetQuestRewards(QuestCategory::DailyQuest);
    ASSERT_TRUE(rewards);
    EXPECT_EQ((*rewards)[0], (LobbyPlayerResourcesManager::Rewards{{"SOFT", 5}}));
    // D3 names a reward that the registry does not know. Its place is kept as an empty list, so
    // the index into the rewards still matches the quest slot.
    EXPECT_TRUE((*rewards)[2].empty());
    EXPECT_TRUE(log.HasFragment("Couldn't find reward for key NOPE"));
    // This category has no reward list at all, which is reported as an empty optional and not as
    // an empty list.
    EXPECT_FALSE(service->GetQuestRewards(QuestCategory::SpecialEventTutorialQuest).has_value());

    LobbyPlayerResourcesManager::Rewards granted;
    auto sub = service->onRedeemQuestGiveRewards().Subscribe([&](const auto& r) { granted = r; });
    MsgResponseGiveRewards answer;
    // A pending status is treated like a failure: the event is not raised and the experience stays
    // at 0. Only Success does both.
    answer.status = E::GiveRewardResult::QuessaRequestPending;  // not a success
    answer.rewards = {{"EXPERIENCE", 9}};
    Deliver(answer);
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(Mirror().m_experience, 0);
    answer.status = E::GiveRewardResult::Success;
    Deliver(answer);
    EXPECT_EQ(granted, (LobbyPlayerResourcesManager::Rewards{{"EXPERIENCE", 9}}));
    EXPECT_EQ(Mirror().m_experience, 9);
}

TEST_F(QuestTest, QuestUpdateAppliesOnlyFlaggedParts) {
    MsgUpdatePlayerQuests update;
    update.questValues = {{"K", 8}};
    update.updateQuestValues = true;
    // The list is empty but its update flag is not set, so the three daily quests must survive.
    // Applying it without looking at the flag would wipe them.
    update.currentDailyQuests = {};
    changes = 0;
    Deliver(update);
    EXPECT_EQ(service->GetQuestValue("K"), 8);
    EXPECT_EQ(Mirror().m_currentDailyQuests.size(), 3u);
    EXPECT_EQ(changes, 1);
}

// Chests: every blocking request ends, in its answer or its send failure.

class ChestTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Deliver(MsgPlayerData{});
    }
    using S_Reward = Kyr::Ulm::Messaging::UlmMessageStructs::MSRewardPayload;
    static MsgResponseGetAllRewardsFromChest ChestContent(const char* name, std::vector<S_Reward> rewards) {
        MsgResponseGetAllRewardsFromChest chest;
        chest.chest.name = name;
        // The count is taken before the vector is moved from on the next line; swapped, it could
        // come out as 0.
        chest.chest.numRewards = static_cast<uint32_t>(rewards.size());
        chest.rewards = std::move(rewards);
        return chest;
    }
};

TEST_F(ChestTest, FreeChestClaimAndOpeningCloseTheOverlay) {
    // The three subscribers write into one list, so the test checks the order of the events as
    // well as their content.
    std::vector<std::string> order;
    auto a = service->onOpenChestCurrency().Subscribe([&](int32_t h, int32_t s) {
        order.push_back("currency " + std::to_string(h) + " " + std::to_string(s));
    });
    auto b = service->onOpenChestsGiveRewards().Subscribe(
        [&](ChestType, const auto& stacks) { order.push_back("chests " + std::to_string(stacks.size())); });
    auto c = service->onOpenFreeChest().Subscribe(
        [&](const auto& stacks) { order.push_back("free " + std::to_string(stacks.size())); });

    service->ClaimFreeChest();
    EXPECT_TRUE(link.OverlayOpen());
    // The claim blocks the screen, so it is sent with a failure callback: if the send fails, no
    // answer will come to close the overlay.
    EXPECT_TRUE(link.sent.back().withFailureCallback);
    MsgResponseClaimFreeChest claimed;
    claimed.nextFreeChestTime = 1609459200;
    // The answer to the claim leads the service to request the opening by itself, without another
    // call. That request takes its own hold on the overlay, so the overlay stays up between the
    // two.
    Deliver(claimed);
    ASSERT_EQ(link.Count<MsgRequestGetAllRewardsFromChests>(), 1);
    EXPECT_TRUE(link.sent.back().withFailureCallback);
    Frames(2);
    EXPECT_TRUE(link.OverlayOpen());  // the opening holds it

    Deliver(ChestContent("Chest_Free",
                         {{"SOFT_CURRENCY", 10}, {"SOFT_CURRENCY", 15}, {"RESOURCE_CARD_TIER2", 3}}));
    // This chest arrives with a failed status and must not count: "chests 1" below holds only the
    // free chest.
    MsgResponseGetAllRewardsFromChest refused = ChestContent("Other", {{"EXPERIENCE", 1}});
    refused.status = E::GiveRewardResult::QuessaRequestFailure;
    Deliver(refused);
    // Chest contents arrive in messages of their own and are collected; this message ends the
    // opening and raises the events.
    MsgResponseUnlockAndOpenAllChests done;
    done.chestType = static_cast<uint32_t>(ChestType::Free);
    done.currencyType = 3;
    done.cost = 50;
    Deliver(done);
    Frames(2);
    EXPECT_FALSE(link.OverlayOpen());
    // The cost of 50 in currency 3 is reported first, as a negative soft amount. "free 3" shows
    // that the two soft currency rewards are not merged.
    EXPECT_EQ(order, (std::vector<std::string>{"currency 0 -50", "chests 1", "free 3"}));
    EXPECT_EQ(Mirror().m_cardResourceTier2, 3);
    order.clear();
    // The currency found in the chest is reported only on this call, as a sum: 10 + 15 = 25. The
    // tier 2 resource was already added when the opening ended.
    service->AddChestCurrency(0);
    EXPECT_EQ(order, (std::vector<std::string>{"currency 0 25"}));
}

TEST_F(ChestTest, AnUnansweredClaimGivesTheScreenBackAfterTheBoundAndALateAnswerStillOpensTheChest) {
    const int bound = static_cast<int>(ServerAnswerWait::Seconds / 0.1f);  // frames of 0.1 s
    bool opened = false;
    auto sub = service->onOpenFreeChest().Subscribe([&](const auto&) { opened = true; });
    rt::LogCapture log;
    service->ClaimFreeChest();
    ASSERT_TRUE(link.OverlayOpen());
    // The test stops five frames short of the bound and then runs ten more, ending five past it.
    // The margin on both sides absorbs the rounding in the frame count.
    Frames(bound - 5);
    EXPECT_TRUE(link.OverlayOpen()) << "a slow answer is waited for";
    EXPECT_FALSE(log.HasFragment("No answer to"));
    Frames(10);
    EXPECT_FALSE(link.OverlayOpen());
    EXPECT_FALSE(service->IsWaitingForLobby());
    EXPECT_TRUE(log.HasFragment("No answer to the lobby request"));

    // The answer that comes after all is applied; its opening waits again, with a bound of its own.
    MsgResponseClaimFreeChest claimed;
    claimed.nextFreeChestTime = 1609459200;
    Deliver(claimed);
    ASSERT_EQ(link.Count<MsgRequestGetAllRewardsFromChests>(), 1);
    Frames(2);
    EXPECT_TRUE(link.OverlayOpen());
    Deliver(ChestContent("Chest_Free", {{"SOFT_CURRENCY", 10}}));
    MsgResponseUnlockAndOpenAllChests done;
    done.chestType = static_cast<uint32_t>(ChestType::Free);
    Deliver(done);
    Frames(2);
    EXPECT_FALSE(link.OverlayOpen());
    EXPECT_TRUE(opened);
}

TEST_F(ChestTest, FailedSendsAndFailedOpeningsAlsoCloseTheOverlay) {
    link.failSends = true;
    service->ClaimParticipantChest();
    service->OpenChests({"Chest_Store"}, ChestType::Store);
    service->UnlockPVPChests(true);
    // Each failed send shows its own popup and gives back its own hold. One hold left over would
    // keep the overlay open below.
    EXPECT_EQ(link.popups, 3);
    Frames(2);
    EXPECT_FALSE(link.OverlayOpen());
    EXPECT_FALSE(service->IsWaitingForLobby());

    link.failSends = false;
    bool opened = false;
    auto sub = service->onOpenPVPChests().Subscribe([&](const auto&, const auto&) { opened = true; });
    // Holds are counted: two requests need two endings, and a failed answer ends one just as a
    // successful one does.
    service->UnlockPVPChests(false);
    service->UnlockPVPChests(false);
    MsgResponseUnlockAndOpenAllChests failed;
    failed.status = E::UnlockPVPChestsResult::InsufficientFunds;
    Deliver(failed);
    Frames(2);
    EXPECT_TRUE(link.OverlayOpen());  // two holds, one answer
    Deliver(failed);
    Frames(2);
    EXPECT_FALSE(link.OverlayOpen());
    EXPECT_FALSE(opened);

    rt::LogCapture log;
    link.connected = false;
    service->ClaimTutorialChest();
    EXPECT_TRUE(log.HasFragment("RequestClaimTutorialChest - Lobby NOT connected"));
    Frames(1);
    EXPECT_FALSE(link.OverlayOpen());
}

TEST_F(ChestTest, CardRewardsAddTheCardAtItsStartingLevel) {
    assets->uniqueIds["CARD_X"] = "card-x";
    LobbyData* data = LobbyData::Instance();
    (void)data;
    // Without its asset the card has no rarity: logged, nothing added.
    rt::LogCapture log;
    // A reward that cannot be resolved does not stop the list: the hero resource after the unknown
    // card is still added.
    service->GiveRewards({{"CARD_X", 3}, {"CARD_UNKNOWN", 1}, {"RESOURCE_HERO_TIER1", 2}});
    EXPECT_TRUE(log.HasFragment("Cannot find GUID for card CARD_UNKNOWN"));
    EXPECT_EQ(Mirror().m_heroResourceTier1, 2);

    service->GiveCardReward(rt::StringHash("card-x"), Rarity::Rare, 3);
    ASSERT_EQ(Mirror().m_unlockedCards.size(), 1u);
    // The first of the three copies becomes the card itself and the other two are duplicates. The
    // next grant finds the card owned, so all three count: 2 + 3 = 5.
    EXPECT_EQ(Mirror().m_unlockedCards[0].m_duplicateCount, 2);
    // Rarer cards start higher because they have fewer upgrade steps: 10 - 8 + 1 = 3, the level
    // that uses row 1 of the rare table.
    EXPECT_EQ(Mirror().m_unlockedCards[0].m_level, 3);  // 10 common steps, 8 rare
    service->GiveCardReward(rt::StringHash("card-x"), Rarity::Rare, 3);
    EXPECT_EQ(Mirror().m_unlockedCards[0].m_duplicateCount, 5);
}

TEST_F(ChestTest, PvpChestNamesAndTimers) {
    Mirror().m_currentPvpChests = {"A"};
    rt::LogCapture log;
    EXPECT_EQ(service->GetPvpChestName(-1), "");
    EXPECT_EQ(service->GetPvpChestName(1), "");
    EXPECT_TRUE(log.HasFragment("Index out of boundaries"));
    EXPECT_EQ(service->GetPvpChestName(0), "A");

    std::chrono::system_clock::duration left = std::chrono::hours(5);
    // The list already holds a name, but the chest count is still 0, and the timer goes by the
    // count. With no chest, the duration passed in is not written.
    EXPECT_FALSE(service->HasPVPChestTimeExceeded(left));
    EXPECT_EQ(left, std::chrono::hours(5));  // no chest: unchanged
    Mirror().m_currentPvpChestsCount = 1;
    const auto now = std::chrono::floor<std::chrono::seconds>(rt::Clock::Current().UtcNow());
    Mirror().m_nextPvpChestTime =
        ProjectVantor::Persistence::SerializableDateTime(now + std::chrono::minutes(90));
    EXPECT_FALSE(service->HasPVPChestTimeExceeded(left));
    EXPECT_EQ(left, std::chrono::minutes(90));

    EXPECT_FALSE(service->IsFreeChestLocked());  // the record's 0 is 1970, long passed
    ProjectVantor::Persistence::SerializableDateTime unset;
    Mirror().m_nextFreeChestTime = unset;
    // This query also writes: when the time is unset it starts a new wait of four hours from now
    // and answers locked. Calling it can therefore change the mirror.
    EXPECT_TRUE(service->IsFreeChestLocked());
    EXPECT_EQ(Mirror().m_nextFreeChestTime.ToDateTime(), now + std::chrono::hours(4));
}

// Loot cap and prices.

class TestChapter : public ChapterInfo {
public:
    void Set(int32_t cap, std::vector<FogInfo*> fogs) {
        m_chapterLootCap = cap;
        for (FogInfo* fog : fogs) m_listFogInfos.emplace_back(fog);
    }
};
class TestFog : public FogInfo {
public:
    void Set(int32_t gems) { m_skipCostGems = gems; }
};

class LootCapAndPricesTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Deliver(MsgPlayerData{});
        fog = rt::CreateInstance<TestFog>();
        fog->Set(30);
        for (int32_t cap : {1000, 1500}) {
            auto* chapter = rt::CreateInstance<TestChapter>();
            // All ten entries point to the same fog, so one call to Set on it changes the price of
            // every section in both chapters.
            chapter->Set(cap, {fog, fog, fog, fog, fog});
            assets->chapters.push_back(chapter);
        }
        now = std::chrono::floor<std::chrono::seconds>(rt::Clock::Current().UtcNow());
    }
    ProjectVantor::Persistence::SerializableDateTime Ago(std::chrono::seconds s) {
        return ProjectVantor::Persistence::SerializableDateTime(now - s);
    }
    TestFog* fog = nullptr;
    std::chrono::sys_seconds now;
};

TEST_F(LootCapAndPricesTest, LootRefillsByTheHourUpToTheChapterCap) {
    using namespace std::chrono;
    auto& p = Mirror();
    p.m_currentChapter = 1;
    p.m_lootRemaining = 0;
    struct Case {
        seconds ago;
        int32_t allowance;
    };
    // Only whole hours count, at 104 each: 3:59 gives 3 * 104 = 312 and 4:00 gives 416. Ten hours
    // would give 1040, which the cap of the first chapter cuts to 1000.
    for (Case c : {Case{hours(3) + minutes(59), 312}, Case{hours(4), 416}, Case{hours(10), 1000},
                   Case{hours(72), 1000}}) {
        p.m_lastLootCapUpdateTime = Ago(c.ago);
        EXPECT_EQ(service->GetCurrentLootValue(), c.allowance) << c.ago.count();
    }
    p.m_lastLootCapUpdateTime = Ago(minutes(59));
    EXPECT_TRUE(service->IsLootCapEmpty());
    p.m_lastLootCapUpdateTime = Ago(hours(1));
    EXPECT_FALSE(service->IsLootCapEmpty());

    // The time it is full again counts from now: 416 of 1000 after 4 hours leaves 584 / 104 hours.
    p.m_lastLootCapUpdateTime = Ago(hours(4));
    auto full = service->GetLootCapMaxTime();
    // 584 / 104 * 3600 is about 20215.4 seconds. The fraction is cut off on both sides, so the
    // comparison is made in whole seconds.
    EXPECT_EQ(floor<seconds>(full), now + seconds(static_cast<int64_t>(584.0 / 104.0 * 3600.0)));

    // Chapters are numbered from 1. A number below that takes the first chapter's cap and one past
    // the end takes the last, so a bad value in the record still gives a cap.
    for (auto [chapter, cap] : {std::pair{0, 1000}, std::pair{-1, 1000}, std::pair{9, 1500}}) {
        p.m_currentChapter = chapter;
        EXPECT_EQ(service->GetMaxLootValue(), cap) << chapter;
    }
    // Reading an allowance without an update time leaves the mirror as it is.
    p.m_lastLootCapUpdateTime = {};
    service->GetCurrentLootValue();
    EXPECT_FALSE(p.m_lastLootCapUpdateTime.IsValid());
}

TEST_F(LootCapAndPricesTest, DailyStampsAndTheirRequests) {
    auto& p = Mirror();
    p.m_lastTimeLootCapPopupShown = ProjectVantor::Persistence::SerializableDateTime(
        std::chrono::floor<std::chrono::days>(now) - std::chrono::seconds(60));  // 23:59 yesterday
    // Days are compared, not elapsed time: one minute before the current day began already counts
    // as not today.
    EXPECT_FALSE(service->HasSeenLootCapPopupToday());
    link.connected = false;
    rt::LogCapture log;
    service->SetLootPopupDate();
    EXPECT_TRUE(log.HasFragment("SetLootPopupDate - Lobby NOT connected"));
    MsgResponseSetLootPopupDate failed;
    failed.status = E::SetLootPopupDateResult::Failure;
    // The failed answer carries the same date as the later successful one, so only the status
    // decides whether the stamp is applied.
    failed.lootPopupDate = static_cast<uint64_t>(now.time_since_epoch().count());
    changes = 0;
    Deliver(failed);
    EXPECT_FALSE(service->HasSeenLootCapPopupToday());
    EXPECT_EQ(changes, 0);
    MsgResponseSetLootPopupDate stamped = failed;
    stamped.status = E::SetLootPopupDateResult::Success;
    Deliver(stamped);
    EXPECT_TRUE(service->HasSeenLootCapPopupToday());
    EXPECT_EQ(changes, 1);
}

TEST_F(LootCapAndPricesTest, FogSkipAndPvpChestPrices) {
    using namespace std::chrono;
    auto& p = Mirror();
    // Section 6 lies past the five fogs of the first chapter, so the price lookup has to go on
    // into the second one.
    p.m_mapSections = {
        {6, false, ProjectVantor::Persistence::SerializableDateTime(now + hours(2) + minutes(30)), true}};
    int32_t price = -1;
    EXPECT_TRUE(service->TryGetLobbyPurchasablePrice(LobbyPurchasableId::MapSectionFogUnlock, price));
    // The price follows the time left: 2.5 hours at 30 gems per hour gives 75.
    EXPECT_EQ(price, 75);
    p.m_mapSections[0].m_unlockTime = ProjectVantor::Persistence::SerializableDateTime(now - seconds(1));
    EXPECT_TRUE(service->TryGetLobbyPurchasablePrice(LobbyPurchasableId::MapSectionFogUnlock, price));
    // The time has run out but the section is not yet marked unlocked, so it still costs the
    // minimum of 1 and not 0.
    EXPECT_EQ(price, 1);
    p.m_mapSections[0].m_unlocked = true;
    rt::LogCapture log;
    EXPECT_FALSE(service->TryGetLobbyPurchasablePrice(LobbyPurchasableId::MapSectionFogUnlock, price));
    // Once unlocked there is nothing to sell: the call returns false, sets the price to 0 and logs
    // nothing, since this is a normal state.
    EXPECT_EQ(price, 0);
    EXPECT_TRUE(log.Lines().empty());

    LobbyData::Instance()->m_pvpChestsPriceIncreasePerMinutes = 0.5f;
    EXPECT_TRUE(service->TryGetLobbyPurchasablePrice(LobbyPurchasableId::PVPChest, price));
    EXPECT_EQ(price, 1);  // no chest waiting
    p.m_currentPvpChestsCount = 2;
    p.m_nextPvpChestTime = ProjectVantor::Persistence::SerializableDateTime(now + minutes(90) + seconds(12));
    EXPECT_TRUE(service->TryGetLobbyPurchasablePrice(LobbyPurchasableId::PVPChest, price));
    EXPECT_EQ(price, 91);
    p.m_nextPvpChestTime = ProjectVantor::Persistence::SerializableDateTime(now - seconds(5));
    // Unlike the fog, a chest whose time has passed has no price at all, even with two chests
    // waiting.
    EXPECT_FALSE(service->TryGetLobbyPurchasablePrice(LobbyPurchasableId::PVPChest, price));

    LobbyData::Instance()->m_lobbyPurchasablePriceDict.reset();
    EXPECT_FALSE(service->TryGetLobbyPurchasablePrice(LobbyPurchasableId::ExtraDailyQuests, price));
    // This price comes from the dictionary that was just removed. A missing entry is logged,
    // unlike the refusals above.
    EXPECT_TRUE(log.HasFragment("Price not found for LobbyPurchasable of id ExtraDailyQuests"));
}

TEST_F(LootCapAndPricesTest, FogPriceRoundsHalvesToEven) {
    using namespace std::chrono;
    fog->Set(1);
    // 1.5 h x 1 gem = 1.5 -> 2, 2.5 h -> 2.
    for (auto [left, expected] :
         {std::pair{minutes(90), 2}, std::pair{minutes(150), 2}, std::pair{minutes(210), 4}}) {
        Mirror().m_mapSections = {
            {0, false, ProjectVantor::Persistence::SerializableDateTime(now + left), true}};
        int32_t price = 0;
        ASSERT_TRUE(service->TryGetLobbyPurchasablePrice(LobbyPurchasableId::MapSectionFogUnlock, price));
        EXPECT_EQ(price, expected) << left.count();
    }
}

// The service's lobby subscriptions end with it.
TEST_F(ServiceTest, HandlersEndWithTheService) {
    EXPECT_EQ(Kyr::Mobile::Core::ReceivedEvent<MsgPlayerData>().Count(), 1u);
    // Registering a second time must not add a second handler, or each message would be applied
    // twice.
    service->RegisterListeners();
    EXPECT_EQ(Kyr::Mobile::Core::ReceivedEvent<MsgPlayerData>().Count(), 1u);
    rt::ObjectTable::DestroyAll();
    // DestroyAll has destroyed the object, so the pointer would dangle if it were kept.
    service = nullptr;
    EXPECT_EQ(Kyr::Mobile::Core::ReceivedEvent<MsgPlayerData>().Count(), 0u);
    Deliver(MsgPlayerData{});  // nobody left to crash
}

}  // namespace

namespace {

TEST_F(ServiceTest, LicenceVersionCurrenciesAndTimers) {
    rt::LogCapture log;
    EXPECT_EQ(service->GetEulaVersionAccepted(), 0u);
    EXPECT_TRUE(log.HasFragment("Too early to ask the accepted Eula version. Player object is null"));
    Deliver(MsgPlayerData{});
    link.connected = false;
    service->SetEulaVersionAccepted(3);
    // Offline, the new version is not stored locally either, so the mirror does not claim an
    // acceptance that the lobby was never told about.
    EXPECT_EQ(service->GetEulaVersionAccepted(), 0u);
    EXPECT_TRUE(log.HasFragment("SetEulaVersionAccepted - Lobby NOT connected"));
    service->RefreshTimers();
    EXPECT_TRUE(link.sent.empty());
    link.connected = true;
    service->SetEulaVersionAccepted(3);
    service->RefreshTimers();
    // No answer was delivered in between: the service stores the version as soon as it sends the
    // message.
    EXPECT_EQ(service->GetEulaVersionAccepted(), 3u);
    EXPECT_EQ(link.Count<MsgAcceptEULAVersion>(), 1);
    EXPECT_EQ(link.Count<MsgRequestRefreshDailyQuestTimers>(), 1);
    // No failure callback goes with this message, unlike the chest claims, which hold the overlay
    // until they end.
    EXPECT_FALSE(link.sent[0].withFailureCallback);

    EXPECT_EQ(service->GetSoftCurrency(), 0);  // no wallet
    // Wallet 2 is the hard currency and wallet 3 the soft one. A missing wallet reads as 0, as the
    // line above shows.
    link.wallets = {{2, 40}, {3, 700}};
    EXPECT_EQ(service->GetSoftCurrency(), 700);
    EXPECT_EQ(service->GetHardCurrency(), 40);
    service->AddSoftCurrency(5);
    // AddSoftCurrency leaves the balance at 700: it is read from the wallet, and local additions
    // do not count towards it.
    EXPECT_EQ(service->GetSoftCurrency(), 700);
    EXPECT_FALSE(service->UseLocalCurrency());
    EXPECT_TRUE(service->ShouldConnectToLobby());
}

}  // namespace
