// The lobby of `make play`: its scenario spells only messages and fields the client reads (the record, and
// the match result of each kind of match), and the running lobby peer sends a match's result on command with
// the command's fields, naming the match last asked for and adding the fields of its kind, and answers an
// upgrade for the card it was asked for. With --keep it keeps the player's progress between its runs.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <optional>

#include "JsonFields.h"
#include "LobbyClient.h"
#include "PeerWire.h"
#include "net/messaging/ClientMobileLobby.h"
#include "net/messaging/ClientVantorLobby.h"
#include "net/staticdata/StaticDataTables.h"
#include "session/SessionTestSupport.h"

namespace {

namespace Vantor = Kyr::Mobile::Messaging::ClientVantorLobby;
namespace Mobile = Kyr::Mobile::Messaging::ClientMobileLobby;
using PeerTests::LobbyClient;

nlohmann::json PlayScenario() {
    std::ifstream in(SessionTest::SourceDir() + "/tools/peers/play/lobby.json");
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(PlayLobbyTest, ThePlayScenarioSpellsWhatTheClientReads) {
    const nlohmann::json s = PlayScenario();
    ASSERT_TRUE(s.is_object());
    const auto& register_ = s.at("answers").at("Register").at(0);
    auto record = Peers::MakeMessage<Vantor::Messages>(register_.at("message").get<std::string>(),
                                                       register_.at("fields"));
    auto* data = dynamic_cast<Vantor::MsgPlayerData*>(record.get());
    ASSERT_NE(data, nullptr);
    // A new player: the agreement still to accept, the tutorial ahead, one deck of eight owned cards.
    EXPECT_EQ(data->eulaVersionAccepted, 0u);
    EXPECT_FALSE(data->lastTutorialLevelCompleted);
    // No chapter before the first-time tutorial ends; the campaign map's first section already open.
    EXPECT_EQ(data->currentChapter, -1);
    ASSERT_EQ(data->fogSections.size(), 1u);
    EXPECT_EQ(data->fogSections[0].sectionId, 0u);
    EXPECT_TRUE(data->fogSections[0].unlocked);
    // The tutorials the client completes are confirmed as they came (which moves the player to chapter 1).
    const auto& completed = s.at("answers").at("RequestCompleteTutorials").at(0);
    EXPECT_EQ(completed.at("message"), "ResponseCompleteTutorials");
    EXPECT_EQ(completed.at("copy"), (nlohmann::json{{"ids", "ids"}, {"versions", "versions"}}));
    EXPECT_NO_THROW(
        Peers::MakeMessage<Vantor::Messages>("ResponseCompleteTutorials", completed.at("fields")));
    ASSERT_EQ(data->decks.size(), 1u);
    ASSERT_EQ(data->decks[0].cardIds.size(), 8u);
    for (int32_t card : data->decks[0].cardIds)
        EXPECT_TRUE(std::any_of(data->cards.begin(), data->cards.end(),
                                [&](const auto& owned) { return owned.cardId == card; }))
            << card << " is in the deck but not owned";
    // Every experience the record, the desk's later records and the upgrade answers give lies within its player
    // level's band of the level table the lobby sends, so the profile's bar never reads outside its goal.
    std::ifstream rowsFile(SessionTest::SourceDir() + "/tools/peers/play/static-rows.json");
    const auto levels =
        nlohmann::json::parse(rowsFile, nullptr, false).at("staticRows").at("VANTOR_PlayerLevelData");
    ASSERT_GT(levels.size(), 2u);
    const auto inBand = [&](int64_t experience, int64_t level) {
        return level >= 1 && level < static_cast<int64_t>(levels.size()) &&
               levels[level - 1].at("cumulativeExperience").get<int64_t>() <= experience &&
               experience < levels[level].at("cumulativeExperience").get<int64_t>();
    };
    EXPECT_TRUE(inBand(data->experience, data->playerLevel)) << data->experience << " at " << data->playerLevel;
    for (const auto& file : std::filesystem::directory_iterator(SessionTest::SourceDir() + "/tools/peers/play/records")) {
        std::ifstream in(file.path());
        const auto later = nlohmann::json::parse(in, nullptr, false);
        if (!later.contains("experience")) continue;
        EXPECT_TRUE(inBand(later.at("experience"), later.value("playerLevel", int64_t{data->playerLevel})))
            << file.path().filename();
    }
    for (const char* upgrade : {"RequestUpgradeCard", "RequestHeroUpgrade"}) {
        const auto& f = s.at("answers").at(upgrade).at(0).at("fields");
        EXPECT_TRUE(inBand(f.at("xp"), f.at("playerLevel"))) << upgrade;
    }
    const auto& result = s.at("matchResult");
    EXPECT_TRUE(result.value("onCommand", false));
    for (const char* mode : {"PvP", "PvE"}) {
        SCOPED_TRACE(mode);
        nlohmann::json fields = {{"levelId", 1}, {"gameMode", mode}, {"winner", true}};
        fields.update(result.at("fields"));
        fields.update(result.at("byMode").value(mode, nlohmann::json::object()));
        EXPECT_NO_THROW(Peers::MakeMessage<Vantor::Messages>("MatchResult", fields));
    }
}


TEST(PlayLobbyTest, AResultSentOnCommandNamesTheMatchAskedForAndTakesTheCommandsFields) {
    SessionTest::PeerProcess lobby("vantor-lobby-peer",
                                   SessionTest::SourceDir() + "/tools/peers/play/lobby.json",
                                   {"--game-server-port", "7001"});
    ASSERT_GT(lobby.Port(), 0);
    struct Case {
        const char* what;
        bool pvp;
        int32_t chapter, level;
        std::string command;
        int32_t levelId;
        Kyr::Ulm::UlmMessageEnums::MSGameMode mode;
        bool winner;
        size_t rewards;
        uint32_t trophies;
    };
    using Mode = Kyr::Ulm::UlmMessageEnums::MSGameMode;
    const Case cases[] = {
        {"a stage won", false, 0, 3, R"(matchResult {"winner":true})", 3, Mode::PvE, true, 2, 0},
        {"the tutorial's match, a negative level", false, -1, 1, R"(matchResult {"winner":false})", -1,
         Mode::PvE, false, 2, 0},
        {"a stage lost, its rewards taken away by the command", false, 0, 2,
         R"(matchResult {"winner":false,"rewards":[]})", 2, Mode::PvE, false, 0, 0},
        {"a PvP match won", true, 0, 1, R"(matchResult {"winner":true})", 1, Mode::PvP, true, 0, 30},
        {"a PvP match lost, the command's fields over the mode's", true, 0, 1,
         R"(matchResult {"winner":false,"trophyCount":0})", 1, Mode::PvP, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LobbyClient client(lobby.Port());
        ASSERT_TRUE(client.c);
        Vantor::MsgFindMatch find;
        find.isPvP = c.pvp;
        find.requestedChapter = c.chapter;
        find.requestedPVELevel = c.level;
        client.c->Send(find);
        auto found = client.Await<Vantor::MsgFoundMatch>();
        ASSERT_TRUE(found);
        EXPECT_EQ(found->port, 7001u);
        ASSERT_TRUE(lobby.Command(c.command));
        auto result = client.Await<Vantor::MsgMatchResult>();
        ASSERT_TRUE(result) << "no result after the command";
        EXPECT_EQ(result->levelId, c.levelId);
        EXPECT_EQ(result->gameMode, c.mode);
        EXPECT_EQ(result->winner, c.winner);
        EXPECT_TRUE(result->lastTutorialLevelCompleted);
        EXPECT_EQ(result->rewards.size(), c.rewards);
        EXPECT_EQ(result->trophyCount, c.trophies);
    }
    // An upgrade is answered for the card asked for, whichever it is.
    for (int32_t card : {1965696805, -63483655}) {
        LobbyClient client(lobby.Port());
        ASSERT_TRUE(client.c);
        Vantor::MsgRequestUpgradeCard upgrade;
        upgrade.cardId = card;
        client.c->Send(upgrade);
        auto answer = client.Await<Vantor::MsgResponseUpgradeCard>();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->cardId, card);
        EXPECT_EQ(answer->status, Kyr::Ulm::UlmMessageEnums::UpgradeCardHeroResult::Success);
        EXPECT_EQ(answer->level, 4);
    }
    // The store's free chest is given, and a chest is opened as the chest asked for, of the kind asked for.
    {
        LobbyClient client(lobby.Port());
        ASSERT_TRUE(client.c);
        client.c->Send(Vantor::MsgRequestClaimFreeChest{});
        auto claimed = client.Await<Vantor::MsgResponseClaimFreeChest>();
        ASSERT_TRUE(claimed) << "the free chest is not answered";
        EXPECT_EQ(claimed->status, Kyr::Ulm::UlmMessageEnums::ClaimFreeChestResult::Success);
    }
    for (const auto& [chest, type] : {std::pair<std::string, uint32_t>{"Chest_Free", 2},
                                      std::pair<std::string, uint32_t>{"Chest_Tuto", 3}}) {
        SCOPED_TRACE(chest);
        LobbyClient client(lobby.Port());
        ASSERT_TRUE(client.c);
        Vantor::MsgRequestGetAllRewardsFromChests open;
        open.chestList.resize(1);
        open.chestList[0].name = chest;
        open.chestType = type;
        client.c->Send(open);
        // Both answers may come in one read.
        std::optional<Vantor::MsgResponseGetAllRewardsFromChest> content;
        std::optional<Vantor::MsgResponseUnlockAndOpenAllChests> done;
        for (int i = 0; i < 400 && !(content && done) && client.c->Open(); ++i)
            for (const auto& f : client.c->Receive(std::chrono::milliseconds(5))) {
                Vantor::MsgResponseGetAllRewardsFromChest c;
                Vantor::MsgResponseUnlockAndOpenAllChests u;
                if (f.As(c)) content = c;
                if (f.As(u)) done = u;
            }
        ASSERT_TRUE(content);
        EXPECT_EQ(content->chest.name, chest);
        EXPECT_EQ(content->chestType, type);
        EXPECT_FALSE(content->ChestRewards().empty());
        ASSERT_TRUE(done);
        EXPECT_EQ(done->chestType, type);
    }
    // A command whose fields are no object sends nothing.
    LobbyClient client(lobby.Port());
    ASSERT_TRUE(client.c);
    ASSERT_TRUE(lobby.Command("matchResult [1]"));
    EXPECT_FALSE(client.Await<Vantor::MsgMatchResult>());
}

// The player's record as the lobby sends it to a client that registers.
std::optional<Vantor::MsgPlayerData> RecordOnRegister(int port) {
    LobbyClient client(port);
    if (!client.c) return std::nullopt;
    client.c->Send(Mobile::MsgRegister{});
    return client.Await<Vantor::MsgPlayerData>();
}

bool Completed(const Vantor::MsgPlayerData& record, uint32_t tutorial, uint32_t version) {
    return std::any_of(
        record.completedTutorialsData.begin(), record.completedTutorialsData.end(),
        [&](const auto& t) { return t.tutorialId == tutorial && t.tutorialVersion == version; });
}

TEST(PlayLobbyTest, AKeptPlayerFindsTheAgreementAndTheLessonsDoneAtTheNextRegisterAndTheNextRun) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantor-kept-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string kept = (folder / "lobby-record.json").string();
    const std::string scenario = SessionTest::SourceDir() + "/tools/peers/play/lobby.json";
    {
        SessionTest::PeerProcess lobby("vantor-lobby-peer", scenario, {"--keep", kept});
        ASSERT_GT(lobby.Port(), 0);
        auto fresh = RecordOnRegister(lobby.Port());
        ASSERT_TRUE(fresh);
        EXPECT_EQ(fresh->eulaVersionAccepted, 0u);
        EXPECT_FALSE(Completed(*fresh, 100, 1));
        EXPECT_FALSE(std::filesystem::exists(kept)) << "nothing changed, yet a record was written";

        {
            // The lobby serves one client at a time: this one leaves before the next registers.
            LobbyClient client(lobby.Port());
            ASSERT_TRUE(client.c);
            Vantor::MsgAcceptEULAVersion eula;
            eula.version = 1;
            client.c->Send(eula);
            Vantor::MsgRequestCompleteTutorials done;
            done.ids = {100, 300};
            done.versions = {1, 2};
            client.c->Send(done);
            ASSERT_TRUE(client.Await<Vantor::MsgResponseCompleteTutorials>());
            // The same lesson again at another version replaces the entry, not a second one.
            done.ids = {300};
            done.versions = {3};
            client.c->Send(done);
            ASSERT_TRUE(client.Await<Vantor::MsgResponseCompleteTutorials>());
        }
        // A client registering again in the same run (a reconnection) gets the progress.
        auto again = RecordOnRegister(lobby.Port());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->eulaVersionAccepted, 1u);
        EXPECT_TRUE(Completed(*again, 100, 1));
        EXPECT_TRUE(Completed(*again, 300, 3));
        EXPECT_EQ(std::count_if(again->completedTutorialsData.begin(), again->completedTutorialsData.end(),
                                [](const auto& t) { return t.tutorialId == 300; }),
                  1);
    }
    // The next run of the lobby reads it back.
    SessionTest::PeerProcess lobby("vantor-lobby-peer", scenario, {"--keep", kept});
    ASSERT_GT(lobby.Port(), 0);
    auto next = RecordOnRegister(lobby.Port());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->eulaVersionAccepted, 1u);
    EXPECT_TRUE(Completed(*next, 100, 1));
    EXPECT_TRUE(Completed(*next, 300, 3));
    std::filesystem::remove_all(folder);
}

// The daily quests the play scenario counts move by each won match's result outside the first-time tutorial (a
// match played, the cards it played as the game server told), from the record's values; the record holds the
// new totals at the next register and, kept, at the next run.
TEST(PlayLobbyTest, TheCountedQuestsMoveByEachMatchAndStayWithTheKeptPlayer) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantor-quests-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string kept = (folder / "lobby-record.json").string();
    const std::string scenario = SessionTest::SourceDir() + "/tools/peers/play/lobby.json";
    auto value = [](const auto& values, const char* id) {
        for (const auto& q : values)
            if (q.questId == id) return static_cast<int64_t>(q.questValue);
        return int64_t{-1};
    };
    {
        SessionTest::PeerProcess lobby("vantor-lobby-peer", scenario, {"--keep", kept});
        ASSERT_GT(lobby.Port(), 0);
        auto fresh = RecordOnRegister(lobby.Port());
        ASSERT_TRUE(fresh);
        const int64_t cards = value(fresh->questValues, "DQ_PlayCards");
        const int64_t matches = value(fresh->questValues, "DQ_PlayMatches");
        ASSERT_GE(cards, 0);
        ASSERT_GE(matches, 0);
        struct Match {
            const char* told;  // "" when the game server told nothing
            bool won;
            int32_t chapter;  // negative: the first-time tutorial's match
            int64_t cards, matches;
            bool moved;
        };
        for (const Match& m : {Match{"cardsPlayed 5", true, 0, cards + 5, matches + 1, true},
                               Match{"", true, 0, cards + 5, matches + 2, true},
                               Match{"cardsPlayed 4", false, 0, cards + 5, matches + 2, false},
                               Match{"cardsPlayed 6", true, -1, cards + 5, matches + 2, false},
                               Match{"cardsPlayed 3", true, 0, cards + 8, matches + 3, true}}) {
            SCOPED_TRACE(std::string(m.told) + (m.won ? " won" : " lost") + " chapter " +
                         std::to_string(m.chapter));
            LobbyClient client(lobby.Port());
            ASSERT_TRUE(client.c);
            Vantor::MsgFindMatch find;
            find.isPvP = m.chapter >= 0;
            find.requestedChapter = m.chapter;
            find.requestedPVELevel = 1;
            client.c->Send(find);
            ASSERT_TRUE(client.Await<Vantor::MsgFoundMatch>());
            if (*m.told) {
                ASSERT_TRUE(lobby.Command(m.told));
            }
            ASSERT_TRUE(lobby.Command(m.won ? R"(matchResult {"winner":true})" : R"(matchResult {"winner":false})"));
            auto result = client.Await<Vantor::MsgMatchResult>();
            ASSERT_TRUE(result);
            std::map<std::string, int64_t> progress;
            for (const auto& q : result->questProgress) progress[q.questId] = q.progress;
            if (!m.moved) {
                // A lost match, or the first-time tutorial's, moves no quest.
                EXPECT_TRUE(progress.empty());
                continue;
            }
            EXPECT_EQ(value(result->questValues, "DQ_PlayCards"), m.cards);
            EXPECT_EQ(value(result->questValues, "DQ_PlayMatches"), m.matches);
            EXPECT_EQ(progress, (std::map<std::string, int64_t>{{"DQ_PlayCards", m.cards},
                                                                {"DQ_PlayMatches", m.matches}}));
        }
        auto again = RecordOnRegister(lobby.Port());
        ASSERT_TRUE(again);
        EXPECT_EQ(value(again->questValues, "DQ_PlayCards"), cards + 8);
        SessionTest::PeerProcess next("vantor-lobby-peer", scenario, {"--keep", kept});
        // The kept values are read at the next run's start (this one still runs beside it).
        ASSERT_GT(next.Port(), 0);
        auto kept = RecordOnRegister(next.Port());
        ASSERT_TRUE(kept);
        EXPECT_EQ(value(kept->questValues, "DQ_PlayCards"), cards + 8);
        EXPECT_EQ(value(kept->questValues, "DQ_PlayMatches"), matches + 3);
    }
    std::filesystem::remove_all(folder);
}

// A claimed quest changes the player's record as the lobby's quest update says: a daily quest, by its slot, is
// completed and no longer ready; an achievement moves from the redeemable quests to the completed ones. The
// next register holds the change, so the quests screen does not offer the claim again. A claim whose slot
// holds another quest changes nothing.
TEST(PlayLobbyTest, AClaimedQuestIsCompletedInTheRecordAndNotOfferedAgain) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantor-claims-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string ready = (folder / "ready.json").string();
    std::ofstream(ready) << R"({"currentDailyQuests": [
        {"questId": "DQ_PlayMatches", "rewardId": "SOFT_CURRENCY", "rewardAmount": 50, "readyToRedeem": true},
        {"questId": "DQ_PlayCards", "rewardId": "SOFT_CURRENCY", "rewardAmount": 50}],
        "redeemableQuests": ["ACH_Win10", "ACH_PlayerLevel5"]})";
    SessionTest::PeerProcess lobby("vantor-lobby-peer", SessionTest::SourceDir() + "/tools/peers/play/lobby.json",
                                   {"--record", ready, "--keep", (folder / "kept.json").string()});
    ASSERT_GT(lobby.Port(), 0);
    using Kyr::Ulm::UlmMessageEnums::GiveRewardsType;
    {
        LobbyClient client(lobby.Port());
        ASSERT_TRUE(client.c);
        Vantor::MsgRequestGiveRewards daily;
        daily.caller = GiveRewardsType::DailyQuest;
        daily.level = 0;
        daily.questId = "DQ_PlayMatches";
        client.c->Send(daily);
        ASSERT_TRUE(client.Await<Vantor::MsgResponseGiveRewards>());
        auto update = client.Await<Vantor::MsgUpdatePlayerQuests>();
        ASSERT_TRUE(update);
        EXPECT_TRUE(update->updateCurrentDailyQuests);
        EXPECT_FALSE(update->updateRedeemable);
        ASSERT_EQ(update->currentDailyQuests.size(), 2u);
        EXPECT_FALSE(update->currentDailyQuests[0].readyToRedeem);
        EXPECT_GT(update->currentDailyQuests[0].completedTime, 0u);
        EXPECT_EQ(update->currentDailyQuests[1].completedTime, 0u);

        Vantor::MsgRequestGiveRewards achievement;
        achievement.caller = GiveRewardsType::Quest;
        achievement.questId = "ACH_Win10";
        client.c->Send(achievement);
        ASSERT_TRUE(client.Await<Vantor::MsgResponseGiveRewards>());
        update = client.Await<Vantor::MsgUpdatePlayerQuests>();
        ASSERT_TRUE(update);
        EXPECT_TRUE(update->updateRedeemable && update->updateCompleted);
        EXPECT_EQ(update->redeemableQuests, std::vector<std::string>{"ACH_PlayerLevel5"});
        EXPECT_EQ(update->completedQuests, std::vector<std::string>{"ACH_Win10"});

        daily.level = 1;
        daily.questId = "DQ_OpenChests";
        client.c->Send(daily);
        ASSERT_TRUE(client.Await<Vantor::MsgResponseGiveRewards>());
        EXPECT_FALSE(client.Await<Vantor::MsgUpdatePlayerQuests>()) << "a slot of another quest was changed";
    }
    auto again = RecordOnRegister(lobby.Port());
    ASSERT_TRUE(again);
    ASSERT_EQ(again->currentDailyQuests.size(), 2u);
    EXPECT_FALSE(again->currentDailyQuests[0].readyToRedeem);
    EXPECT_GT(again->currentDailyQuests[0].completedTime, 0u);
    EXPECT_EQ(again->redeemableQuests, std::vector<std::string>{"ACH_PlayerLevel5"});
    std::filesystem::remove_all(folder);
}

// Each request a main-menu screen sends is answered, so no screen waits on the desk's lobby: the answer
// of the request's own kind, naming what was asked where the request names something.
template <class Request, class Response>
void ExpectAnswered(int port, const Request& request, const std::function<void(const Response&)>& check = {}) {
    SCOPED_TRACE(std::string(Request::Name()));
    LobbyClient client(port);
    ASSERT_TRUE(client.c);
    client.c->Send(request);
    auto answer = client.Await<Response>();
    ASSERT_TRUE(answer) << "no " << Response::Name();
    if (check) check(*answer);
}

TEST(PlayLobbyTest, TheScreensRequestsAreAnsweredAndThePricesTravelAsStaticRows) {
    SessionTest::PeerProcess lobby("vantor-lobby-peer",
                                   SessionTest::SourceDir() + "/tools/peers/play/lobby.json", {});
    ASSERT_GT(lobby.Port(), 0);
    const int port = lobby.Port();
    Vantor::MsgRequestSetCurrentDeck deck;
    deck.deckIndex = 2;
    ExpectAnswered<Vantor::MsgRequestSetCurrentDeck, Vantor::MsgResponseSetCurrentDeck>(
        port, deck, [](const auto& a) { EXPECT_EQ(a.deckIndex, 2u); });
    Vantor::MsgRequestHeroSwap swap;
    swap.deckIndex = 1;
    swap.heroId = -530252882;
    ExpectAnswered<Vantor::MsgRequestHeroSwap, Vantor::MsgResponseHeroSwap>(port, swap, [](const auto& a) {
        EXPECT_EQ(a.deckIndex, 1u);
        EXPECT_EQ(a.heroId, -530252882);
    });
    Vantor::MsgRequestHeroUpgrade heroUpgrade;
    heroUpgrade.heroId = -530252882;
    ExpectAnswered<Vantor::MsgRequestHeroUpgrade, Vantor::MsgResponseHeroUpgrade>(
        port, heroUpgrade, [](const auto& a) { EXPECT_EQ(a.heroId, -530252882); });
    Vantor::MsgRequestGiveRewards redeem;
    redeem.questId = "DQ_PlayMatches";
    ExpectAnswered<Vantor::MsgRequestGiveRewards, Vantor::MsgResponseGiveRewards>(port, redeem, [](const auto& a) {
        EXPECT_EQ(a.questId, "DQ_PlayMatches");
        EXPECT_FALSE(a.rewards.empty());
    });
    ExpectAnswered<Vantor::MsgRequestBuyExtraDailyQuests, Vantor::MsgResponseBuyExtraDailyQuests>(
        port, {}, [](const auto& a) { EXPECT_EQ(a.extraDailyQuests.size(), 4u); });
    ExpectAnswered<Vantor::MsgRequestClaimParticipantChest, Vantor::MsgResponseClaimParticipantChest>(port, {});
    ExpectAnswered<Vantor::MsgRequestUnlockPVPChests, Vantor::MsgResponseUnlockAndOpenAllChests>(port, {});
    Vantor::MsgRequestPurchaseUnlockMapSection fog;
    fog.sectionId = 1;
    ExpectAnswered<Vantor::MsgRequestPurchaseUnlockMapSection, Vantor::MsgResponseUnlockMapSection>(
        port, fog, [](const auto& a) { EXPECT_EQ(a.sectionId, 1u); });
    ExpectAnswered<Vantor::MsgRequestSetCardIsNotNew, Vantor::MsgResponseSetCardIsNotNew>(port, {});
    ExpectAnswered<Vantor::MsgRequestConsumePromote, Vantor::MsgResponseConsumePromote>(port, {});
    ExpectAnswered<Vantor::MsgRequestConsumeDemote, Vantor::MsgResponseConsumeDemote>(port, {});
    ExpectAnswered<Vantor::MsgRequestSetHasRatedTheApp, Vantor::MsgResponseSetHasRatedTheApp>(port, {});
    ExpectAnswered<Vantor::MsgRequestSetDeclinedRating, Vantor::MsgResponseSetDeclinedRating>(port, {});
    ExpectAnswered<Vantor::MsgRequestSetFreeChestNotifDate, Vantor::MsgResponseSetFreeChestNotifDate>(port, {});
    ExpectAnswered<Vantor::MsgRequestSetLootPopupDate, Vantor::MsgResponseSetLootPopupDate>(port, {});
    ExpectAnswered<Vantor::MsgRequestSetLootCapNotificationPending,
                   Vantor::MsgResponseSetLootCapNotificationPending>(port, {});
    ExpectAnswered<Vantor::MsgRequestSetPVEAsNotNew, Vantor::MsgResponseSetPVEAsNotNew>(port, {});
    ExpectAnswered<Vantor::MsgRequestSetCheckpointTutorial, Vantor::MsgResponseSetCheckpointTutorial>(port, {});
    ExpectAnswered<Vantor::MsgRequestSetTutorialCollection, Vantor::MsgResponseSetTutorialCollection>(port, {});

    // The static tables: every kind once, the purchasable values' rows decoded as the client decodes them.
    Kyr::Mobile::StaticData::StaticDataTables tables;
    ASSERT_TRUE(PeerTests::ReadStaticTables(port, tables));
    using Kyr::Mobile::StaticData::TableType;
    const auto& prices = tables.Rows<TableType::VANTOR_PurchasableValues>();
    ASSERT_EQ(prices.size(), 4u);
    const auto extra = std::find_if(prices.begin(), prices.end(), [](const auto& r) { return r.id == 200002; });
    ASSERT_NE(extra, prices.end());
    EXPECT_EQ(extra->price, 50u);
    EXPECT_EQ(extra->currencyId, 2u);
}

}  // namespace
