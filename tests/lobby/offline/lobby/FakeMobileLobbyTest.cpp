/*
 * Drives the offline lobby through its public calls and checks three places: the player record in
 * memory, the events it raises and the save on disk. Tests call Start to build or reload the
 * player, move a controlled clock with SetNow and run Frames where work waits for a later frame. A
 * further Start in the same test acts as a restart and reads what was saved, unless the store was
 * emptied first. Expected numbers rest on a new player at 10:00 on 27 December 2026 and on the
 * fixture's content.
 */
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "GameObject.h"
#include "LogCapture.h"
#include "OfflineLobbyFixture.h"
#include "Reflection.h"
#include "StringHash.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/resources/service/UpgradeTables.h"
#include "playerrecord/PlayerSaveFormat.h"
#include "session/errors/ConnectionErrorPopup.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using GameplayEvents::ResourcesType;
using Persistence::SerializableDateTime;

// The rarity lists are stored in the content, not worked out at start. They are generated again
// here from the available cards and heroes, so a card added without refreshing the lists fails the
// comparison.
TEST_F(OfflineLobbyTest, ShippedContentListsEveryAvailableCardAndHeroWithItsRarity) {
    FakeLobbyData generated;
    generated.m_availableCards = data_->m_availableCards;
    generated.m_availableHeroes = data_->m_availableHeroes;
    generated.GenerateCardRarityLists();
    EXPECT_EQ(data_->m_cardsKeyHashCodes, generated.m_cardsKeyHashCodes)
        << rt::ToJson(generated.m_cardsKeyHashCodes).dump() << rt::ToJson(generated.m_rarityValues).dump()
        << rt::ToJson(generated.m_typeValues).dump();
    EXPECT_EQ(data_->m_rarityValues, generated.m_rarityValues);
    EXPECT_EQ(data_->m_typeValues, generated.m_typeValues);
    // One key per card and hero: an entry that was skipped during generation would be missing from
    // both sides above and show only in this count.
    EXPECT_EQ(generated.m_cardsKeyHashCodes.size(),
              data_->m_availableCards.size() + data_->m_availableHeroes.size());
    for (const auto& c : data_->m_startingCards) EXPECT_TRUE(c) << "a starting card does not load";
    ASSERT_TRUE(data_->m_upgradesData);
    EXPECT_EQ(data_->m_upgradesData->MaxGadgetsAndHeroesLevel(), 11);
}

TEST_F(OfflineLobbyTest, FirstStartCreatesAndSavesTheInitialPlayer) {
    // Without this the test could read back an earlier player and never reach the creation path.
    ASSERT_FALSE(Store().HasKey(FakeMobileLobby::PLAYER_OBJECT_KEY));
    BusRecorder bus({GameplayEvent::Login, GameplayEvent::CardOwnership, GameplayEvent::HeroOwnership});
    Start();
    const auto& p = P();
    EXPECT_EQ(p.m_softCurrency, 500);
    EXPECT_EQ(p.m_hardCurrency, 50);
    EXPECT_EQ(p.m_cardResourceTier1, 40);
    EXPECT_EQ(p.m_unlockedCards.size(), 8u);
    EXPECT_EQ(p.m_unlockedHeroes.size(), 1u);
    EXPECT_EQ(p.m_decks.size(), 3u);
    EXPECT_EQ(p.m_decks[0].m_cardIdHashCodes.size(), 8u);
    EXPECT_EQ(p.m_decks[0].m_heroIdHashCode, p.m_unlockedHeroes[0].m_idHashCode);
    EXPECT_EQ(p.m_currentDailyQuests.size(), 4u);
    // Four empty strings, one for each daily quest: the list has its full size from the start, and
    // so have the three chest slots below.
    EXPECT_EQ(p.m_previousDailyQuestIds, std::vector<std::string>(4));
    ASSERT_EQ(p.m_mapSections.size(), 1u);
    EXPECT_TRUE(p.m_mapSections[0].m_unlocked);
    EXPECT_EQ(p.m_currentArena, 1);
    EXPECT_EQ(p.m_topArena, 1);
    EXPECT_EQ(p.m_currentChapter, 1);
    EXPECT_EQ(p.m_currentTutorialCheckpoint, -1);
    EXPECT_EQ(p.m_lootRemaining, 1000);
    EXPECT_EQ(p.m_currentPvpChests, std::vector<std::string>(3));
    EXPECT_EQ(p.m_playerLevelData.m_level, 1);
    // The login date keeps only the day, at midnight. The participation chest's time is set a full
    // day back, to 10:00 on the 26th, so that a new player can claim that chest on the first day.
    EXPECT_EQ(p.m_lastLoginDate, SerializableDateTime(Utc(2026, 12, 27)));
    EXPECT_EQ(p.m_lastParticipantChestTime, SerializableDateTime(Utc(2026, 12, 26, 10)));
    // Rarity decides the starting level: an epic card starts above a common one.
    for (const auto& card : p.m_unlockedCards) EXPECT_GE(card.m_level, 1);
    EXPECT_EQ(SavedOnDisk()["m_softCurrency"], 500);

    // Start queues its events instead of raising them at once, so listeners that subscribe right
    // after it still hear them. They come one frame later, login first, then the card and hero
    // totals.
    EXPECT_TRUE(bus.events.empty());
    Frames(1);
    ASSERT_EQ(bus.events.size(), 3u);
    EXPECT_EQ(bus.events[0].first, GameplayEvent::Login);
    EXPECT_EQ(bus.events[1].second["m_amount"], 8);
    EXPECT_EQ(bus.events[2].second["m_amount"], 1);
    EXPECT_FALSE(lobby_->HasDiscardedUnreadableSave());
}

TEST_F(OfflineLobbyTest, SecondStartReadsTheSavedPlayerBack) {
    Start();
    lobby_->AddSoftCurrency(25);
    lobby_->SetLevelDone(3);
    // Comparing the whole record as JSON also covers the fields that this test does not name. The
    // coins are 500 + 25 = 525.
    rt::Json before = rt::ToJson(P());
    Start();
    EXPECT_EQ(rt::ToJson(P()), before);
    EXPECT_EQ(P().m_softCurrency, 525);
}

TEST_F(OfflineLobbyTest, UnreadableSaveIsKeptAsideEveryTimeAndANewPlayerStarts) {
    rt::LogCapture log;
    // Cut off in the middle, so it does not parse. The later record with a trophy count of -4 is
    // well-formed JSON but holds a value the lobby refuses; both count as unreadable.
    Store().SetString(FakeMobileLobby::PLAYER_OBJECT_KEY, "{\"m_softCurrency\":12");
    Start();
    EXPECT_TRUE(lobby_->HasDiscardedUnreadableSave());
    EXPECT_EQ(lobby_->UnreadableSaveKey(), "LOCAL_PLAYER_OBJECT_SAVE_UNREADABLE_1");
    EXPECT_EQ(Store().GetString("LOCAL_PLAYER_OBJECT_SAVE_UNREADABLE_1"), "{\"m_softCurrency\":12");
    EXPECT_EQ(P().m_softCurrency, 500);
    EXPECT_TRUE(log.HasFragment("kept under LOCAL_PLAYER_OBJECT_SAVE_UNREADABLE_1"));
    // Kept on disk too, next to the new record.
    rt::KeyValueStore fresh((dir_ / "prefs.json").string());
    EXPECT_EQ(fresh.GetString("LOCAL_PLAYER_OBJECT_SAVE_UNREADABLE_1"), "{\"m_softCurrency\":12");

    // A second failure never overwrites the first one kept.
    Store().SetString(FakeMobileLobby::PLAYER_OBJECT_KEY, "{\"m_trophyCount\":-4}");
    // The second failure takes the next free number, _2, and the text under _1 stays as it was.
    Start();
    EXPECT_EQ(lobby_->UnreadableSaveKey(), "LOCAL_PLAYER_OBJECT_SAVE_UNREADABLE_2");
    EXPECT_EQ(Store().GetString("LOCAL_PLAYER_OBJECT_SAVE_UNREADABLE_1"), "{\"m_softCurrency\":12");
    EXPECT_EQ(Store().GetString("LOCAL_PLAYER_OBJECT_SAVE_UNREADABLE_2"), "{\"m_trophyCount\":-4}");
}

// The player service of a client that plays without a lobby, as the offline lobby's own: the popup's OK then
// closes it (there is no lobby connection to show).
class PlaysWithoutLobby : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(PlaysWithoutLobby, CobbalEngine::Core::NullPlayerResourcesManager,
              "Tests.Lobby.PlaysWithoutLobby")
public:
    bool ShouldConnectToLobby() override { return false; }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(PlaysWithoutLobby)

// A damaged save whose last good copy still reads: the next start plays on from the copy, with nothing kept
// aside and no new player.
TEST_F(OfflineLobbyTest, ADamagedSaveGivesWayToTheLastGoodCopy) {
    // Two saves are needed here, because the good copy is one write behind the file. After the
    // first gift it is 525, after the second the file has moved on to 530.
    Start();
    lobby_->AddSoftCurrency(25);
    lobby_->AddSoftCurrency(5);  // the file holds 530, its last good copy 525
    const std::string path = (dir_ / "prefs.json").string();
    std::string file;
    {
        // The inner scope closes the reader before the same file is opened again for writing.
        std::ifstream in(path);
        file.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The player is stored as a JSON string inside the store's JSON, so its quotes are escaped and
    // the backslash is part of the text to find.
    const std::string intact = R"(m_softCurrency\":530,)";
    ASSERT_NE(file.find(intact), std::string::npos);
    // Swapping the comma for a bracket breaks only the player's inner JSON. The outer file stays
    // valid, so the damage has to be noticed in the record and not in the store's own parsing.
    file.replace(file.find(intact), intact.size(), R"(m_softCurrency\":530])");  // the file still parses
    std::ofstream(path, std::ios::trunc) << file;

    // Opens the store anew from the damaged file; the one in use still holds the intact record in
    // memory and would hide the damage.
    rt::KeyValueStore::ResetDefault(path);  // the next start
    Start();
    EXPECT_TRUE(Store().RestoredLastGoodCopy());
    EXPECT_FALSE(lobby_->HasDiscardedUnreadableSave());
    EXPECT_EQ(P().m_softCurrency, 525);
    // The restored record is also what the disk holds afterwards, so the 5 coins of the damaged
    // save are given up for good.
    EXPECT_EQ(SavedOnDisk()["m_softCurrency"], 525);
}

// A save the device refuses (a full disk, a store at its limit) is told once per run of failures through the
// game's popup, kept in memory and written by a later attempt once the device takes it again.
TEST_F(OfflineLobbyTest, ASaveThatCannotBeWrittenIsToldOnceAndWrittenLater) {
    using Popup = Session::ConnectionErrorPopup;
    // A way to make writing fail and the way to undo it. Both cases go through the same steps
    // below, so the lobby has to treat a refusing disk and a refusing store alike.
    struct Fault {
        const char* name;
        std::function<void()> start, end;
    };
    // Despite its name this holds the limit the process had on entry, which the end of the first
    // fault puts back.
    rlimit unlimited{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const rt::JsonLimits savedLimits = rt::JsonLimits::Current();
    const Fault faults[] = {
        {"a full disk",
         [] {
             ::signal(SIGXFSZ, SIG_IGN);
             // Files may grow to 64 bytes, less than the save needs. The signal is ignored first
             // because its default action ends the process; with it ignored the write just returns
             // an error. Only the soft limit is low, so it can be raised again.
             rlimit small{64, RLIM_INFINITY};
             small.rlim_max = RLIM_INFINITY;
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] { ::setrlimit(RLIMIT_FSIZE, &unlimited); }},
        {"the store at its limit", [] { rt::JsonLimits::Current().maxDocumentBytes = 2000; },
         [&] { rt::JsonLimits::Current() = savedLimits; }},
    };
    CobbalEngine::Core::ServicesManager::Instance()
        ->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(
            rt::CreateInstance<PlaysWithoutLobby>());
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        rt::GameObject* go = rt::GameObject::Create("ConnectionErrorPopup");
        go->AddComponent<Popup>();
        Frames(1);
        Start();
        // Read after Start because the second fault goes on with the player the first one saved:
        // 500 coins in the first round, 507 in the second.
        const int32_t coins = P().m_softCurrency;
        // Made anew in each round, so the count of one notice below belongs to this fault alone.
        rt::LogCapture log;
        fault.start();
        lobby_->AddSoftCurrency(5);
        EXPECT_TRUE(lobby_->SaveFailing());
        ASSERT_TRUE(Popup::IsPopupVisible());
        EXPECT_EQ(Popup::Instance()->Shown().code, "E1004");
        EXPECT_EQ(Popup::Instance()->Shown().title, "Progress not saved");
        EXPECT_TRUE(Popup::Instance()->Shown().buttonShown);
        EXPECT_TRUE(
            log.Has("The player could not be saved; the progress is kept in memory and saved again later"));
        // The popup has to be closed before the next failing save; otherwise a second notice could
        // not be told from the first still standing.
        Popup::Instance()->OnButtonClicked();
        ASSERT_FALSE(Popup::IsPopupVisible());
        lobby_->AddSoftCurrency(1);
        EXPECT_FALSE(Popup::IsPopupVisible()) << "told once per run of failures";
        EXPECT_EQ(log.Count("[ConnectionErrorPopup] Notice: E1004"), 1);
        fault.end();
        // Checked before another frame runs, so no retry has happened yet: neither the 5 nor the 1
        // coin is on disk.
        EXPECT_EQ(SavedOnDisk()["m_softCurrency"], coins);
        // Room again: a later attempt writes what the game kept.
        for (int i = 0; i < 400 && lobby_->SaveFailing(); ++i) Frames(1);
        EXPECT_FALSE(lobby_->SaveFailing());
        EXPECT_EQ(SavedOnDisk()["m_softCurrency"], coins + 6);
        // A later failure is a new run, told again.
        fault.start();
        lobby_->AddSoftCurrency(1);
        // Lifting the fault at once does not take back the notice: the popup was closed above, so
        // seeing it now means the new failure was told.
        fault.end();
        EXPECT_TRUE(Popup::IsPopupVisible());
        for (int i = 0; i < 400 && lobby_->SaveFailing(); ++i) Frames(1);
        EXPECT_EQ(SavedOnDisk()["m_softCurrency"], coins + 7);
        rt::Destroy(go);
        Frames(1);
    }
}

// Two separate rules. A login event needs more than six hours since the last counted login, while
// the days counter goes by calendar days and only by one per start, however long the gap.
TEST_F(OfflineLobbyTest, DailyLoginAfterSixHoursAndLoginDaysAcrossMidnight) {
    struct Case {
        const char* name;
        system_clock::time_point restart;
        bool loginEvent;
        int daysCounter;
    };
    const Case cases[] = {
        {"5 h later, same day", Utc(2026, 12, 27, 15), false, 1},
        {"exactly 6 h later", Utc(2026, 12, 27, 16), false, 1},
        {"7 h later, same day", Utc(2026, 12, 27, 17), true, 1},
        {"next day at 00:30", Utc(2026, 12, 28, 0, 30), true, 2},
        {"a week later", Utc(2027, 1, 3, 9), true, 2},
    };
    for (const auto& c : cases) {
        // Empties the store so that each case begins with a new player and not with the days and
        // times of the case before.
        Store().DeleteAll();
        SetNow(Utc(2026, 12, 27, 10));
        Start();
        // Lets the first start's own login event go out before the recorder exists, so that the
        // recorder holds only what the restart raises.
        Frames(2);
        SetNow(c.restart);
        BusRecorder bus({GameplayEvent::Login});
        Start();
        Frames(1);
        EXPECT_EQ(bus.events.size(), c.loginEvent ? 1u : 0u) << c.name;
        // The login time moves only together with the event. After 5 hours it stays at 10:00, so
        // the six hours keep running from the first login and short restarts cannot push them
        // back.
        EXPECT_EQ(P().m_lastDailyLoginTime,
                  SerializableDateTime(c.loginEvent ? c.restart : Utc(2026, 12, 27, 10)))
            << c.name;
        EXPECT_EQ(P().m_rateAppDaysCounter, c.daysCounter) << c.name;
        // A third start the same day counts no further day.
        Start();
        EXPECT_EQ(P().m_rateAppDaysCounter, c.daysCounter) << c.name;
        EXPECT_EQ(SavedOnDisk()["m_rateAppDaysCounter"], c.daysCounter) << c.name;
    }
}

TEST_F(OfflineLobbyTest, SpendingAndRefusing) {
    Start();
    BusRecorder bus({GameplayEvent::Currency});
    lobby_->SetSoftCurrency(100);
    // The step from 500 to 100 raised an event that is dropped here. Setting 100 again changes
    // nothing and has to stay silent.
    bus.events.clear();
    lobby_->SetSoftCurrency(100);
    EXPECT_TRUE(bus.events.empty());
    EXPECT_TRUE(lobby_->AddSoftCurrency(-30));
    EXPECT_EQ(lobby_->GetSoftCurrency(), 70);
    ASSERT_EQ(bus.events.size(), 1u);
    EXPECT_EQ(bus.events[0].second["m_amount"], -30);
    EXPECT_EQ(bus.events[0].second["m_currencyType"], static_cast<int>(ResourcesType::SoftCurrency));
    // One more than the player has in each currency, 71 of 70 and 51 of 50. The whole change is
    // refused instead of being cut down to zero.
    EXPECT_FALSE(lobby_->AddSoftCurrency(-71));
    EXPECT_FALSE(lobby_->AddHardCurrency(-51));
    EXPECT_EQ(lobby_->GetSoftCurrency(), 70);
    EXPECT_EQ(lobby_->GetHardCurrency(), 50);
    // Adding nothing succeeds but raises no event, so the count is still the one from the -30.
    EXPECT_TRUE(lobby_->AddHardCurrency(0));
    EXPECT_EQ(bus.events.size(), 1u);
    EXPECT_FALSE(lobby_->HasEnoughCurrency(1, 0));  // real money is never held
    EXPECT_TRUE(lobby_->HasEnoughCurrency(FakeMobileLobby::CURRENCY_SOFT, 70));
    EXPECT_FALSE(lobby_->HasEnoughCurrency(FakeMobileLobby::CURRENCY_SOFT, 71));
    // SpendCurrency returns nothing here to check, so the refusal of 60 out of 50 shows only in
    // the unchanged balance.
    lobby_->SpendCurrency(FakeMobileLobby::CURRENCY_HARD, 60);
    EXPECT_EQ(lobby_->GetHardCurrency(), 50);
    // A negative price would pay the player: refused.
    rt::LogCapture log;
    lobby_->SpendCurrency(FakeMobileLobby::CURRENCY_SOFT, -500);
    lobby_->SpendCurrency(FakeMobileLobby::CURRENCY_HARD, -1);
    EXPECT_EQ(lobby_->GetSoftCurrency(), 70);
    EXPECT_EQ(lobby_->GetHardCurrency(), 50);
    EXPECT_EQ(log.Count("SpendCurrency refused the negative price -500"), 1);
    EXPECT_EQ(SavedOnDisk()["m_softCurrency"], 70);
}

TEST_F(OfflineLobbyTest, PlayerLevelFollowsExperienceWithOneEventPerChange) {
    Start();
    BusRecorder bus({GameplayEvent::PlayerLevel});
    // Either side of a threshold: 299 is still level 2, and exactly 300 is already level 3.
    lobby_->SetExperience(299);
    EXPECT_EQ(lobby_->GetPlayerLevel(), 2);
    lobby_->SetExperience(300);
    EXPECT_EQ(lobby_->GetPlayerLevel(), 3);
    // Goes back down so that the next call jumps over several levels at once. The jump to 1200
    // gives a single event with the level reached, 5, and none for the levels passed.
    lobby_->SetExperience(50);
    bus.events.clear();
    lobby_->SetExperience(1200);
    ASSERT_EQ(bus.events.size(), 1u);
    EXPECT_EQ(bus.events[0].second["m_level"], 5);
    // Features merge up to the level, each with its last mention: DeckLoadout 5 (level 5), PvE, ShopSlots.
    const auto& features = P().m_playerLevelData.m_unlockableFeatures;
    ASSERT_EQ(features.size(), 3u);
    EXPECT_EQ(features[0].m_feature, PlayerLevelFeature::DeckLoadout);
    EXPECT_EQ(features[0].m_level, 5);
    EXPECT_EQ(lobby_->GetExperienceToReachMaxLevel(), 4500 - 1200);
}

TEST_F(OfflineLobbyTest, PricesOfLobbyProducts) {
    Start();
    rt::LogCapture log;
    // Starts at -1 so that the 0 seen after the refused free chest must have been written by the
    // call: a failed lookup clears the price and leaves no old one behind.
    int32_t price = -1, currency = -1;
    EXPECT_TRUE(lobby_->TryGetLobbyPurchasablePrice(LobbyPurchasableId::ExtraDailyQuests, price));
    EXPECT_EQ(price, 50);
    EXPECT_FALSE(lobby_->TryGetLobbyPurchasablePrice(LobbyPurchasableId::FreeChest, price));
    EXPECT_EQ(price, 0);
    EXPECT_TRUE(log.HasFragment("FreeChest"));
    EXPECT_TRUE(lobby_->TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId::ExtraDailyQuests, currency));
    EXPECT_EQ(currency, 2);
    // No chest waiting: 1. Two chests, 90.5 minutes left, 0.1 a minute: ceil(18.1) = 19. Time up: free.
    EXPECT_TRUE(lobby_->TryGetLobbyPurchasablePrice(LobbyPurchasableId::PVPChest, price));
    EXPECT_EQ(price, 1);
    P().m_currentPvpChestsCount = 2;
    // The clock stands at 10:00, so 90.5 minutes remain. Both waiting chests count: 90.5 x 0.1 x 2
    // = 18.1, rounded up to 19.
    P().m_nextPvpChestTime = SerializableDateTime(Utc(2026, 12, 27, 11, 30, 30));
    EXPECT_TRUE(lobby_->TryGetLobbyPurchasablePrice(LobbyPurchasableId::PVPChest, price));
    EXPECT_EQ(price, 19);
    // The chest is free at its very time and not just after it; no price is then reported as
    // false, not as a price of 0.
    SetNow(Utc(2026, 12, 27, 11, 30, 30));
    EXPECT_FALSE(lobby_->TryGetLobbyPurchasablePrice(LobbyPurchasableId::PVPChest, price));
    // A section without a running timer has no skip price.
    EXPECT_FALSE(lobby_->TryGetLobbyPurchasablePrice(LobbyPurchasableId::MapSectionFogUnlock, price));
}

TEST_F(OfflineLobbyTest, CollectionAddsDuplicatesAndNewCards) {
    Start();
    BusRecorder bus({GameplayEvent::Currency, GameplayEvent::CardOwnership});
    const auto* owned = data_->m_startingCards[0].Get();
    const auto* fresh = data_->m_availableCards.back().Get();
    int32_t dupes = P().m_unlockedCards[0].m_duplicateCount;
    // All three copies of a card already owned become duplicates. This relies on the new player's
    // first unlocked card being the first starting card.
    lobby_->AddCards(owned->GetUniqueID(), 3);
    EXPECT_EQ(P().m_unlockedCards[0].m_duplicateCount, dupes + 3);
    lobby_->AddCards(fresh->GetUniqueID(), 3);
    ASSERT_EQ(P().m_unlockedCards.size(), 9u);
    // The first copy of a new card is the card itself, so three copies leave two duplicates.
    EXPECT_EQ(P().m_unlockedCards.back().m_duplicateCount, 2);
    EXPECT_TRUE(P().m_unlockedCards.back().m_isNew);
    ASSERT_EQ(bus.events.size(), 3u);
    EXPECT_EQ(bus.events[0].second["m_amount"], 3);
    EXPECT_EQ(bus.events[1].second["m_amount"], 2);
    // The amount in the ownership event is the new total, 8 + 1 = 9, unlike the currency events,
    // which carry the number of duplicates added.
    EXPECT_EQ(bus.events[2].second["m_amount"], 9);
    // Ensuring an amount tops up only what is missing. One copy is already there, so nothing is
    // added.
    lobby_->EnsureCardAmount(fresh->GetUniqueID(), 1);
    EXPECT_EQ(P().m_unlockedCards.back().m_duplicateCount, 2);
    lobby_->SetCardAsNotNew(fresh->GetUniqueIdHashCode());
    EXPECT_FALSE(P().m_unlockedCards.back().m_isNew);
    lobby_->SetCardAsNotNew(12345);  // not owned: nothing
    EXPECT_TRUE(lobby_->HasCard(fresh->GetUniqueID()));
}

TEST_F(OfflineLobbyTest, DeckEditsNeedOwnedItemsAndFreeSlots) {
    Start();
    const auto* inDeck = data_->m_startingCards[1].Get();
    const auto* notOwned = data_->m_availableCards.back().Get();
    // A copy, not a reference, so that the four refused edits can be compared with the deck as it
    // was.
    auto before = P().m_decks[0];
    lobby_->UpdateDeckCard(0, 0, inDeck->GetUniqueID());  // already in the deck
    lobby_->UpdateDeckCard(0, 0, notOwned->GetUniqueID());
    // Slot 9 lies past a deck of 8, and the next line's deck 7 past the three decks. Both are
    // ignored without touching another slot or deck.
    lobby_->UpdateDeckCard(0, 9, notOwned->GetUniqueID());
    lobby_->UpdateDeckCard(7, 0, inDeck->GetUniqueID());
    EXPECT_TRUE(P().m_decks[0].Equals(before));
    lobby_->AddCards(notOwned->GetUniqueID(), 1);
    lobby_->UpdateDeckCard(0, 0, notOwned->GetUniqueID());
    EXPECT_EQ(P().m_decks[0].m_cardIdHashCodes[0], notOwned->GetUniqueIdHashCode());
    lobby_->SetCurrentDeckIndex(2);
    EXPECT_EQ(P().m_currentDeckIndex, 2);
    // With three decks the last index is 2; 3 is refused and the choice stays, rather than being
    // pulled to the nearest deck.
    lobby_->SetCurrentDeckIndex(3);
    EXPECT_EQ(P().m_currentDeckIndex, 2);
}

TEST_F(OfflineLobbyTest, UpgradePaysItsRowAndRefusesShortBalances) {
    Start();
    // The first common starting card at level 1 uses common row 1: 2 duplicates, 50 soft, 5 tier-1, 10 xp.
    size_t index = 0;
    // Looks for a common card because the prices below belong to the common rarity; the order of
    // rarities among the starting cards is not assumed.
    for (; index < P().m_unlockedCards.size(); ++index)
        if (*lobby_->RarityOf(P().m_unlockedCards[index].m_idHashCode) == CardModel::CardRarity::Common)
            break;
    ASSERT_LT(index, P().m_unlockedCards.size());
    int32_t hash = P().m_unlockedCards[index].m_idHashCode;
    P().m_unlockedCards[index].m_duplicateCount = 2;
    // One coin short with everything else in place. The duplicates must still be there afterwards,
    // so the whole price is checked before any of it is taken.
    P().m_softCurrency = 49;
    lobby_->UpgradeCardNoConnection(hash);
    EXPECT_EQ(P().m_unlockedCards[index].m_level, 1);
    EXPECT_EQ(P().m_unlockedCards[index].m_duplicateCount, 2);

    P().m_softCurrency = 50;
    BusRecorder bus({GameplayEvent::Currency, GameplayEvent::LevelUp, GameplayEvent::PlayerLevel});
    int upgraded = 0;
    auto token = lobby_->OnUpgradeCard.Subscribe([&] { ++upgraded; });
    lobby_->UpgradeCardNoConnection(hash);
    EXPECT_EQ(P().m_unlockedCards[index].m_level, 2);
    EXPECT_EQ(P().m_unlockedCards[index].m_duplicateCount, 0);
    EXPECT_EQ(P().m_softCurrency, 0);
    EXPECT_EQ(P().m_cardResourceTier1, 35);
    EXPECT_EQ(P().m_experience, 10);
    EXPECT_EQ(upgraded, 1);
    // The 10 experience is too little for a new player level, so the recorded PlayerLevel adds no
    // fourth event.
    ASSERT_EQ(bus.events.size(), 3u);  // tier 1, soft currency, level up
    EXPECT_EQ(bus.events[0].second["m_currencyType"],
              static_cast<int>(ResourcesType::CardCraftsMaterialTier1));
    EXPECT_EQ(bus.events[1].second["m_currencyType"], static_cast<int>(ResourcesType::SoftCurrency));
    EXPECT_EQ(bus.events[2].first, GameplayEvent::LevelUp);
    EXPECT_EQ(bus.events[2].second["m_level"], 2);
}

// A hero takes the hero table's step and pays with the hero resources: card resources, however many, do
// not stand in for them.
TEST_F(OfflineLobbyTest, HeroUpgradePaysItsRowFromTheHeroResources) {
    Start();
    ASSERT_FALSE(P().m_unlockedHeroes.empty());
    const int32_t hash = P().m_unlockedHeroes[0].m_idHashCode;
    const int32_t level = P().m_unlockedHeroes[0].m_level;
    UpgradeTables tables;
    tables.FillUnset(data_->m_upgradesData.Get());
    // The price is looked up in the hero table for this hero's rarity and level, so the test
    // follows the content instead of fixed numbers.
    const UpgradesData::CardLevels* row = tables.Row(true, *lobby_->RarityOf(hash), level);
    ASSERT_NE(row, nullptr);
    const std::pair<int32_t Persistence::Player::*, int32_t> heroCosts[] = {
        {&Persistence::Player::m_heroResourceTier1, row->m_resourceTier1},
        {&Persistence::Player::m_heroResourceTier2, row->m_resourceTier2},
        {&Persistence::Player::m_heroResourceTier3, row->m_resourceTier3}};
    // The shortage below can only be made in a resource the step really costs, so the first tier
    // with a price above zero is picked.
    const auto costly = std::find_if(std::begin(heroCosts), std::end(heroCosts),
                                     [](const auto& cost) { return cost.second > 0; });
    ASSERT_NE(costly, std::end(heroCosts)) << "the step costs no hero resource";
    P().m_unlockedHeroes[0].m_duplicateCount = row->m_duplicates;
    P().m_softCurrency = row->m_softCurrency;
    P().m_cardResourceTier1 = P().m_cardResourceTier2 = P().m_cardResourceTier3 = 1000;
    for (const auto& [field, cost] : heroCosts) P().*field = cost;
    // Every part of the price is now met exactly, except one unit of this tier. The refusal can
    // therefore only come from the hero resource, not from coins or duplicates.
    P().*(costly->first) = costly->second - 1;
    int upgraded = 0;
    auto token = lobby_->OnUpgradeHero.Subscribe([&] { ++upgraded; });
    lobby_->UpgradeHeroNoConnection(hash);
    EXPECT_EQ(P().m_unlockedHeroes[0].m_level, level);
    EXPECT_EQ(upgraded, 0);

    P().*(costly->first) = costly->second;
    lobby_->UpgradeHeroNoConnection(hash);
    EXPECT_EQ(P().m_unlockedHeroes[0].m_level, level + 1);
    EXPECT_EQ(P().m_unlockedHeroes[0].m_duplicateCount, 0);
    EXPECT_EQ(P().m_softCurrency, 0);
    // Paid from exact amounts, every hero tier ends at 0, while the card tiers keep their 1000.
    for (const auto& [field, cost] : heroCosts) EXPECT_EQ(P().*field, 0);
    EXPECT_EQ(P().m_cardResourceTier1, 1000);
    EXPECT_EQ(P().m_cardResourceTier2, 1000);
    EXPECT_EQ(P().m_cardResourceTier3, 1000);
    EXPECT_EQ(upgraded, 1);
}

TEST_F(OfflineLobbyTest, TrophiesMoveOneArenaPerChangeAndNeverBelowZero) {
    Start();
    BusRecorder bus({GameplayEvent::ReachLeague});
    lobby_->SetTrophyCount(-20);
    EXPECT_EQ(lobby_->GetTrophyCount(), 0);
    lobby_->SetTrophyCount(250);
    EXPECT_EQ(lobby_->GetCurrentArena(), 1);
    // Set by hand to show that the count of beaten opponents starts again at 0 in a new arena.
    P().m_pvpOpponentsBeatenInCurrentArenaCount = 4;
    lobby_->SetTrophyCount(320);
    EXPECT_EQ(lobby_->GetCurrentArena(), 2);
    EXPECT_TRUE(lobby_->GetShouldDisplayPromotion());
    EXPECT_EQ(P().m_pvpOpponentsBeatenInCurrentArenaCount, 0);
    lobby_->SetTrophyCount(900);
    EXPECT_EQ(lobby_->GetCurrentArena(), 3);
    // Falling back lowers the current arena but not the records: the top arena stays 3 and the top
    // trophy count 900.
    lobby_->SetTrophyCount(650);
    EXPECT_EQ(lobby_->GetCurrentArena(), 2);
    EXPECT_TRUE(lobby_->GetShouldDisplayDemote());
    EXPECT_EQ(lobby_->GetTopArena(), 3);
    EXPECT_EQ(P().m_topTrophyCount, 900);
    ASSERT_EQ(bus.events.size(), 3u);
    // The third event is the demotion to arena 2; going down raises the same event as going up.
    EXPECT_EQ(bus.events[2].second["m_leagueId"], 2);
    lobby_->ConsumePromote();
    EXPECT_FALSE(lobby_->GetShouldDisplayPromotion());
    // Arena 1 never demotes.
    lobby_->SetTrophyCount(0);
    // One change moves one arena at most. The first call goes from arena 2 to 1, and the repeated
    // one shows that it stops there.
    lobby_->SetTrophyCount(0);
    EXPECT_EQ(lobby_->GetCurrentArena(), 1);
}

TEST_F(OfflineLobbyTest, PvpWinsFillChestSlotsFromTheCycleAndStartOneTimer) {
    Start();
    int64_t notified = 0;
    // Stands in for the platform's notices and writes the delay into the test's own variable,
    // since the registered object is not at hand here.
    struct Notices final : OfflineLobbyNotices {
        explicit Notices(int64_t& notified) : notified(notified) {}
        void PvpChestIsReadyToClaim(int64_t ms) override { notified = ms; }
        int64_t& notified;
    };
    OfflineLobbyNotices::Register<Notices>(notified);
    lobby_->WinPvp();
    EXPECT_EQ(P().m_currentPvpChests, (std::vector<std::string>{"Chest_PvP_Wood", "", ""}));
    EXPECT_EQ(P().m_nextPvpChestTime, SerializableDateTime(Utc(2026, 12, 27, 13)));
    // Three hours in milliseconds, 10,800,000: the notice is given the time left, not the time of
    // day.
    EXPECT_EQ(notified, 3 * 3600 * 1000);
    // An hour later two more wins fill the slots, yet the chest time stays at 13:00. Only the
    // first chest starts the timer; later ones neither restart nor extend it.
    SetNow(Utc(2026, 12, 27, 11));
    lobby_->WinPvp();
    lobby_->WinPvp();
    EXPECT_EQ(P().m_currentPvpChests,
              (std::vector<std::string>{"Chest_PvP_Wood", "Chest_PvP_Wood", "Chest_PvP_Silver"}));
    EXPECT_EQ(P().m_nextPvpChestTime, SerializableDateTime(Utc(2026, 12, 27, 13)));
    lobby_->WinPvp();  // three waiting: no chest, the cycle stays
    EXPECT_EQ(P().m_totalPvpChestsCount, 3);
    EXPECT_EQ(P().m_pvpMatchesWonCount, 4);
    std::chrono::system_clock::duration left{};
    EXPECT_FALSE(lobby_->HasPVPChestTimeExceeded(left));
    // From 11:00 to 13:00. The duration is filled in even though the call answers that the time is
    // not up.
    EXPECT_EQ(left, hours(2));

    std::vector<ChestType> opened;
    auto token = lobby_->onOpenChestsGiveRewards.Subscribe(
        [&](const std::vector<std::string>&, ChestType t, const std::vector<FakeMobileLobby::Rewards>&) {
            opened.push_back(t);
        });
    // Naming one chest is enough: opening with the PVP type empties all three slots and resets the
    // count.
    lobby_->OpenChests({"Chest_PvP_Wood"}, ChestType::PVP);
    EXPECT_EQ(P().m_currentPvpChestsCount, 0);
    EXPECT_EQ(P().m_currentPvpChests, std::vector<std::string>(3));
    EXPECT_EQ(opened, std::vector<ChestType>{ChestType::PVP});
    lobby_->WinPvp();
    EXPECT_EQ(P().m_currentPvpChests[0], "Chest_PvP_Wood");  // position 3 of the cycle
}

TEST_F(OfflineLobbyTest, ChestTimersAndTheirClaims) {
    Start();
    lootTable["Chest_Free"] = {{"SOFT_CURRENCY", 10}};
    lootTable["Chest_Tuto"] = {{"HARD_CURRENCY", 5}};
    lootTable["Chest_Particip"] = {{"RESOURCE_CARD_TIER1", 1}};
    // Free chest: now = its time, so locked until just after.
    EXPECT_TRUE(lobby_->IsFreeChestLocked());
    // One second past the chest's time is the first moment it opens; at exactly that time it is
    // still locked.
    SetNow(Utc(2026, 12, 27, 10, 0, 1));
    lobby_->ClaimFreeChest();
    EXPECT_EQ(P().m_softCurrency, 510);
    // Claimed at 10:00:01, the next chest is due four hours later, at 14:00:01. It is still locked
    // at that second and open one second after.
    SetNow(Utc(2026, 12, 27, 14, 0, 1));
    EXPECT_TRUE(lobby_->IsFreeChestLocked());
    SetNow(Utc(2026, 12, 27, 14, 0, 2));
    EXPECT_FALSE(lobby_->IsFreeChestLocked());
    // Tutorial chest once.
    lobby_->ClaimTutorialChest();
    lobby_->ClaimTutorialChest();
    EXPECT_EQ(P().m_hardCurrency, 55);
    // Participation chest: last claim yesterday 10:00 (the new player's), so open today; then locked
    // until midnight.
    EXPECT_FALSE(lobby_->IsParticipantChestLocked());
    SetNow(Utc(2026, 12, 27, 23, 50));
    lobby_->ClaimParticipantChest();
    EXPECT_EQ(P().m_cardResourceTier1, 41);
    EXPECT_TRUE(lobby_->IsParticipantChestLocked());
    // Only ten minutes after the claim at 23:50, but a new day: this chest goes by the date and
    // not by hours passed.
    SetNow(Utc(2026, 12, 28, 0, 0));
    EXPECT_FALSE(lobby_->IsParticipantChestLocked());
    // A missed day: the next claim is a bonus, a second one right after is not, a third is refused.
    SetNow(Utc(2026, 12, 30, 9));
    EXPECT_TRUE(lobby_->CanEarnBonusChest());
    // The last claim was on the 27th. The bonus claim brings the resource from 41 to 42 and sets
    // the flag, the regular one brings it to 43 and clears the flag, and the refused third leaves
    // it there.
    lobby_->ClaimParticipantChest();
    EXPECT_TRUE(P().m_hasReceivedBonusParticipationChest);
    lobby_->ClaimParticipantChest();
    EXPECT_FALSE(P().m_hasReceivedBonusParticipationChest);
    lobby_->ClaimParticipantChest();
    EXPECT_EQ(P().m_cardResourceTier1, 43);
}

TEST_F(OfflineLobbyTest, LootCapRegeneratesByTheHourUpToTheCap) {
    Start();
    P().m_lootRemaining = 200;
    P().m_lastLootCapUpdateTime = SerializableDateTime(Utc(2026, 12, 27, 5));
    // From 05:00 to 10:00 the 200 left grow by 520, which is 104 for each hour.
    EXPECT_EQ(lobby_->GetCurrentLootValue(), 720);  // 5 hours
    // More than the 720 available: the remainder stops at 0 and does not go negative.
    lobby_->ChangeCurrentLootCapAmount(900);
    EXPECT_EQ(P().m_lootRemaining, 0);
    // Thirty hours on, the same rate would give 3120, but the value stops at the chapter's cap of
    // 1000.
    SetNow(Utc(2026, 12, 28, 16));
    EXPECT_EQ(lobby_->GetCurrentLootValue(), 1000);
    EXPECT_FALSE(lobby_->IsLootCapEmpty());
    rt::LogCapture log;
    P().m_currentChapter = 12;
    EXPECT_EQ(lobby_->GetMaxLootValue(), 2000);
    EXPECT_TRUE(log.HasFragment(
        "GetMaxLootValue not possible for chapter 11. Using the last max loot value of the list"));
    // Chapters are counted from 1 and the list from 0, so chapter 12 looks for entry 11 and falls
    // back to the last one. A chapter below 1 takes the first entry, 1000.
    P().m_currentChapter = -1;
    EXPECT_EQ(lobby_->GetMaxLootValue(), 1000);
}

TEST_F(OfflineLobbyTest, SetLevelDoneEndsChaptersOnlyAtPositiveMultiplesOfFifteen) {
    struct Case {
        int32_t level;
        int32_t chapterBefore;
        int32_t chapterAfter;
        int32_t unlockedSection;  // -1: none
    };
    // Level 15 ends chapter 1 and opens section 5. Level 30 also opens its section, 10, but the
    // player is already in chapter 4, so the chapter stays. Zero ends nothing, and negative levels
    // set the chapter to -1.
    const Case cases[] = {
        {15, 1, 2, 5}, {30, 4, 4, 10}, {7, 1, 1, -1}, {0, 1, 1, -1}, {-15, 1, -1, -1}, {-3, 2, -1, -1},
    };
    for (const auto& c : cases) {
        Store().DeleteAll();
        Start();
        P().m_currentChapter = c.chapterBefore;
        lobby_->SetLevelDone(c.level);
        EXPECT_TRUE(lobby_->IsLevelDone(c.level)) << c.level;
        EXPECT_EQ(P().m_currentChapter, c.chapterAfter) << c.level;
        // The new player's own section counts as one, so an unlocked one makes two.
        EXPECT_EQ(P().m_mapSections.size(), c.unlockedSection < 0 ? 1u : 2u) << c.level;
        if (c.unlockedSection >= 0) {
            EXPECT_TRUE(lobby_->HasUnlockedMapSection(c.unlockedSection)) << c.level;
        }
        EXPECT_EQ(SavedOnDisk()["m_currentChapter"], c.chapterAfter) << c.level;
        // Finishing a level again must not list it twice.
        lobby_->SetLevelDone(c.level);
        EXPECT_EQ(P().m_completedLevels.size(), 1u) << c.level;
    }
}

TEST_F(OfflineLobbyTest, TutorialLevelMarksThePreMenuTutorialDone) {
    Start();
    struct ThreeCollections final : OfflineTutorialCollections {
        std::optional<int32_t> Count() override { return 3; }
        std::optional<int32_t> LastLevelBeforeMainMenu(int32_t collection) override {
            return collection == 1 ? std::optional<int32_t>(3) : std::nullopt;
        }
    };
    OfflineTutorialCollections::Register<ThreeCollections>();
    // Beyond the three collections known, so 9 becomes 3. A collection once set is kept, which is
    // why the later call with 1 changes nothing and the test writes the field directly.
    lobby_->SetTutorialCollection(9);
    EXPECT_EQ(P().m_tutorialCollectionId, 3);
    lobby_->SetTutorialCollection(1);
    EXPECT_EQ(P().m_tutorialCollectionId, 3);
    P().m_tutorialCollectionId = 1;
    lobby_->SetLevelDone(-2);
    EXPECT_FALSE(P().m_lastTutorialLevelBeforeMainMenuCompleted);
    // Tutorial levels come in as negative numbers, while the collection names its last one as 3.
    // So -3 matches it and -2 does not.
    lobby_->SetLevelDone(-3);
    EXPECT_TRUE(P().m_lastTutorialLevelBeforeMainMenuCompleted);
    lobby_->CompleteTutorial(4, 1);
    // The same tutorial in a newer version replaces the stored version. The ids and versions are
    // two lists matched by position, so they must stay the same length.
    lobby_->CompleteTutorial(4, 2);
    EXPECT_EQ(P().m_completedTutorials, std::vector<int32_t>{4});
    EXPECT_EQ(P().m_completedTutorialsVersions, std::vector<int32_t>{2});
}

TEST_F(OfflineLobbyTest, MapSectionTimersAndUnlocks) {
    Start();
    // Starting the timer already adds the section to the record, locked; being listed is therefore
    // not the same as being unlocked.
    lobby_->StartMapSectionUnlockTimer(1, Utc(2026, 12, 27, 10, 0, 10));
    ASSERT_EQ(P().m_mapSections.size(), 2u);
    EXPECT_FALSE(P().m_mapSections[1].m_unlocked);
    EXPECT_TRUE(P().m_mapSections[1].m_isFogTimerStarted);
    lobby_->RequestUnlockMapSection(0, Persistence::MapSectionUnlockType::TimeIsUp);  // not the current one
    // The clock is still at 10:00:00, ten seconds too early, so the claim that time is up is
    // checked and not believed.
    lobby_->RequestUnlockMapSection(1, Persistence::MapSectionUnlockType::TimeIsUp);
    EXPECT_FALSE(lobby_->HasUnlockedMapSection(1));
    lobby_->RequestUnlockMapSection(1, Persistence::MapSectionUnlockType::Purchase);  // no fog price known
    EXPECT_FALSE(lobby_->HasUnlockedMapSection(1));
    SetNow(Utc(2026, 12, 27, 10, 0, 15));
    lobby_->RequestUnlockMapSection(1, Persistence::MapSectionUnlockType::TimeIsUp);
    EXPECT_TRUE(lobby_->HasUnlockedMapSection(1));
    // The unlock time is cleared with the unlock, so no finished timer stays behind.
    EXPECT_FALSE(P().m_mapSections[1].m_unlockTime.IsValid());
}

TEST_F(OfflineLobbyTest, StartingATutorialRaisesWhatItNeeds) {
    Start();
    rt::LogCapture log;
    lobby_->StartTutorial(100);  // no tutorial items in the content: nothing, silently
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 0);
    // The items are amounts to reach, not gifts: 500 coins are raised to 900, not to 1400, and the
    // 50 hard currency stays because it is already above 10.
    lootTable["Tutorial_Items"] = {{"SOFT_CURRENCY", 900}, {"HARD_CURRENCY", 10}};
    lobby_->StartTutorial(100);
    EXPECT_EQ(P().m_softCurrency, 900);
    EXPECT_EQ(P().m_hardCurrency, 50);
    // The tutorial's number is handed on to the roll along with the table's name.
    EXPECT_EQ(rolls.back(), (std::pair<std::string, int32_t>{"Tutorial_Items", 100}));
    EXPECT_EQ(SavedOnDisk()["m_softCurrency"], 900);
}

TEST_F(OfflineLobbyTest, EulaVersionSurvivesARestart) {
    Start();
    // A new player has accepted no version yet, which reads as 0.
    EXPECT_EQ(lobby_->GetEulaVersionAccepted(), 0u);
    lobby_->SetEulaVersionAccepted(1);
    Start();
    EXPECT_EQ(lobby_->GetEulaVersionAccepted(), 1u);
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
