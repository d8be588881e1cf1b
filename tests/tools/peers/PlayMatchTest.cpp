// The game-server peer's play mode against the shipped content: the match a join names, the start-up the
// client needs, each kind of card answered with its object where it was dropped and what it does there, the
// refusals, and the three ways a match ends. Every sent message goes through the wire encoding and is read
// back as the client would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "PeerWire.h"
#include "PlayMatch.h"
#include "StringHash.h"
#include "net/simulation/ObjectHandle.h"

namespace {

namespace GS = Kyr::Mobile::Messaging::ClientGameServer;
using Kyr::Ulm::UlmMessageEnums::SimulationType;
using Peers::PlayContent;
using Peers::PlayMatch;

// Shipped ids: the hero Max (his object configuration and his power, Dash) and cards of each behaviour.
constexpr int32_t kMax = 1160803158, kMaxPlayer = -164527263;
const int32_t kDash = rt::StringHash("44cb59a1dfb7494aa19e1fcbf35dc442");
const int32_t kBombCrawler = rt::StringHash("3ec004fdac244774bf136e16077e2125");  // spawns a Crawler
const int32_t kFireball = rt::StringHash("13dd637d2632463baafbcddfd07f50a2");     // a shot
const int32_t kSpikeTrap = rt::StringHash("6ae4f487f7694f23a2c4778db592643d");    // a trap
const int32_t kMend = rt::StringHash("3172a5537a5d4c698e863357bf718b17");         // nothing spawned
const int32_t kTurret = rt::StringHash("8b00af6cee3149e5bffc19da59d36c74");
constexpr int32_t kCrawler = -807329456, kFireballShot = 228831979, kSpikes = 969151565;

const PlayContent& Content() {
    static const PlayContent content = PlayContent::Load("assets/resources");
    return content;
}

struct Sent {
    std::vector<Peers::Frame> frames;
    void operator()(const Kyr::Mobile::Core::KyMessage& m) {
        const Peers::Bytes wire = Peers::PeerConnection::FrameOf(m);
        Peers::Frame f;
        f.body.assign(wire.begin() + 4, wire.end());
        f.type = static_cast<uint16_t>((f.body[0] << 8) | f.body[1]);
        frames.push_back(std::move(f));
    }
    template <class M>
    std::vector<M> All() const {
        std::vector<M> out;
        for (const auto& f : frames) {
            M m;
            if (f.As(m)) out.push_back(m);
        }
        return out;
    }
    void Clear() { frames.clear(); }
    // The event messages sent while no batch of their kind was open, as the client's batching reads them.
    int OutsideTheirBatch() const {
        bool open[2] = {false, false};
        int outside = 0;
        for (const auto& f : frames) {
            GS::MsgSimulationEventBatchBegin begin;
            GS::MsgSimulationEventBatchEnd end;
            if (f.As(begin)) {
                open[begin.simulationType == SimulationType::Prediction] = true;
                continue;
            }
            if (f.As(end)) {
                open[end.simulationType == SimulationType::Prediction] = false;
                continue;
            }
            GS::Messages::ForEach([&]<class M>() {
                if constexpr (requires { typename M::EventRecordType; }) {
                    M event;
                    if (f.As(event) && !open[event.simulationType == SimulationType::Prediction]) ++outside;
                }
            });
        }
        return outside;
    }
};

uint32_t IndexOf(uint32_t handle) {
    return ProjectVantor::DataModel::ObjectHandle(handle).m_index;
}

struct Match {
    explicit Match(const PlayContent& content = Content())
        : match{content, [this](const auto& m) { sent(m); }} {}
    Sent sent;
    PlayMatch match;

    // Joined and ready with Max and a deck whose first cards are `deck`, then through the intro and the
    // countdown.
    void Start(bool pvp, std::vector<int32_t> deck, int32_t chapter = 0, int32_t level = 1) {
        GS::MsgConnect join;
        join.isPvp = pvp;
        join.chapterId = chapter;
        join.levelId = level;
        match.Join(join);
        GS::MsgReady ready;
        ready.heroGUIDHash = kMax;
        ready.gadgetsGUIDHash = std::move(deck);
        ready.gadgetsLevel.assign(ready.gadgetsGUIDHash.size(), 1);
        match.Ready(ready);
        match.IntroDone();
        for (int i = 0; i < 40 && !match.Started(); ++i) match.Tick();
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / PlayMatch::kTickSeconds)) && !match.Over(); ++i)
            match.Tick();
    }
    bool Play(int index, float x) {
        GS::MsgPlayCard play;
        play.cardIndex = index;
        play.playPosition = {x, 0};
        return match.PlayCard(play);
    }
    // The lifetime events last sent for the body of `handle`.
    std::optional<GS::ObjectLifetimeEventFields> LastLife(uint32_t handle) const {
        std::optional<GS::ObjectLifetimeEventFields> last;
        for (const auto& m : sent.All<GS::MsgObjectLifetimeEventMessage>())
            if (m.objectLifetimeEventFields.cardEventFields.simulationEventFields.target == handle)
                last = m.objectLifetimeEventFields;
        return last;
    }
    // Where the stage's objective stands.
    float ObjectiveX() const {
        for (const auto& b : match.Bodies())
            if (b.kind == PlayMatch::Kind::Objective) return b.x;
        return 0;
    }
    const PlayMatch::Body* BodyOfPlay(uint16_t playCount) const {
        for (const auto& b : match.Bodies())
            if (b.cardPlayCount == playCount && b.kind != PlayMatch::Kind::Hero) return &b;
        return nullptr;
    }
};

const std::vector<int32_t> kDeck = {kBombCrawler, kFireball, kSpikeTrap, kMend, kTurret, kDash};

TEST(PlayMatchTest, AStageStartsWithItsLevelTheDecksHandThePowerAndTheCountdown) {
    ASSERT_FALSE(Content().heroes.empty());
    Match m;
    GS::MsgConnect join;
    join.isPvp = false;
    join.chapterId = 0;
    join.levelId = 1;
    m.match.Join(join);
    auto accept = m.sent.All<GS::MsgAcceptClient>();
    ASSERT_EQ(accept.size(), 1u);
    EXPECT_EQ(accept[0].levelId, 1);
    EXPECT_FALSE(accept[0].isPvP);
    // The first stage's layout: 40 wide, ground at 0, 130 s.
    EXPECT_FLOAT_EQ(m.match.LevelPlayed().right - m.match.LevelPlayed().left, 40);
    EXPECT_FLOAT_EQ(m.match.LevelPlayed().ground, 0);
    EXPECT_FLOAT_EQ(m.match.LevelPlayed().timeLimit, 130);

    m.sent.Clear();
    GS::MsgReady ready;
    ready.heroGUIDHash = kMax;
    ready.gadgetsGUIDHash = kDeck;
    ready.gadgetsLevel.assign(kDeck.size(), 1);
    m.match.Ready(ready);
    EXPECT_EQ(m.sent.All<GS::MsgAcknowledge>().size(), 1u);
    auto power = m.sent.All<GS::MsgPlayerPowerEventMessage>();
    ASSERT_EQ(power.size(), 1u);
    EXPECT_EQ(power[0].playerPowerEventFields.powerGUIDHash, kDash);
    EXPECT_EQ(IndexOf(power[0].playerPowerEventFields.simulationEventFields.target), 2u);
    auto hand = m.sent.All<GS::MsgPlayerHandEventMessage>();
    ASSERT_EQ(hand.size(), 1u);
    EXPECT_EQ(hand[0].playerHandEventFields.cardGUIDHashes,
              (std::vector<int32_t>{kBombCrawler, kFireball, kSpikeTrap, kMend}));
    EXPECT_EQ(hand[0].playerHandEventFields.nextCardGUIDHash, kTurret);
    auto stamps = m.sent.All<GS::MsgGameStartEventMessage>();
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_FLOAT_EQ(stamps[0].simulationEventFields.startTimestamp, -1000);
    m.sent.Clear();
    m.match.IntroDone();
    for (int i = 0; i < 40 && !m.match.Started(); ++i) m.match.Tick();
    ASSERT_TRUE(m.match.Started());
    std::vector<float> countdown;
    for (const auto& s : m.sent.All<GS::MsgGameStartEventMessage>())
        countdown.push_back(s.simulationEventFields.startTimestamp);
    EXPECT_EQ(countdown, (std::vector<float>{-3, -2, -1, 0}));
    // The clock start carries the match's length, which the HUD's timer shows.
    EXPECT_FLOAT_EQ(m.sent.All<GS::MsgGameStartEventMessage>().back().simulationEventFields.endTimestamp,
                    130);
    // No prediction before the clock runs; with it, the first one.
    const auto begins = m.sent.All<GS::MsgSimulationEventBatchBegin>();
    EXPECT_EQ(std::count_if(begins.begin(), begins.end(),
                            [](const auto& b) { return b.simulationType == SimulationType::Prediction; }),
              1);
    // The hero standing on the ground of the level's left part (its position is its feet, its 1.4-high hit
    // box above them); the stage's objective at its right, within the reach of the cards played beside the
    // hero.
    const auto* hero = m.match.Find(ProjectVantor::DataModel::ObjectHandle(2, 0).m_handle);
    ASSERT_NE(hero, nullptr);
    auto life = m.LastLife(hero->handle);
    ASSERT_TRUE(life);
    EXPECT_EQ(life->objectType, "Player");
    EXPECT_EQ(life->configGUIDHash, kMaxPlayer);
    EXPECT_FLOAT_EQ(life->startPosition.y, 0);
    EXPECT_LT(life->startPosition.x, 20);
    auto objectives = m.sent.All<GS::MsgIsObjectiveEventMessage>();
    ASSERT_EQ(objectives.size(), 1u);
    const auto* objective = m.match.Find(objectives[0].isObjectiveEventFields.simulationEventFields.target);
    ASSERT_NE(objective, nullptr);
    EXPECT_GT(objective->x, life->startPosition.x + 4);
    EXPECT_LT(objective->x, life->startPosition.x + 10);
}

// The client plays an event only inside a batch of its kind and logs every other as an error: the intro
// stamps, the countdown, the plays and the end all come in batches.
TEST(PlayMatchTest, EveryEventOfAMatchIsSentInsideABatchOfItsKind) {
    for (bool pvp : {false, true}) {
        SCOPED_TRACE(pvp ? "PvP" : "stage");
        Match m;
        m.Start(pvp, kDeck);
        ASSERT_TRUE(m.match.Started());
        for (int second = 0; second < 400 && !m.match.Over(); ++second) {
            m.Seconds(1);
            if (m.match.Mana() >= Content().CostOf(m.match.Hand()[0], 1))
                m.Play(0, m.match.LevelPlayed().left + 8);
        }
        ASSERT_TRUE(m.match.Over());
        EXPECT_GT(m.sent.All<GS::MsgGameStartEventMessage>().size(), 4u);
        EXPECT_EQ(m.sent.OutsideTheirBatch(), 0);
    }
}

TEST(PlayMatchTest, EachKindOfCardIsAnsweredWhereItWasDropped) {
    struct Case {
        const char* what;
        int handIndex;
        int32_t objectConfig;  // 0: nothing spawned
        const char* objectType;
    };
    const Case cases[] = {
        {"a creature", 0, kCrawler, "ObjectGeneric"},
        {"a shot", 1, kFireballShot, "Projectile"},
        {"a trap", 2, kSpikes, "ObjectGeneric"},
        {"a card of the hero's own", 3, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Match m;
        m.Start(false, kDeck);
        m.Seconds(10);  // mana for any card
        const float manaBefore = m.match.Mana();
        const int32_t card = kDeck[static_cast<size_t>(c.handIndex)];
        m.sent.Clear();
        const float at = m.ObjectiveX() - 1.5f;  // where its creatures walk by
        ASSERT_TRUE(m.Play(c.handIndex, at));
        auto played = m.sent.All<GS::MsgCardPlayedEventMessage>();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].cardPlayedEventFields.cardGUIDHash, card);
        EXPECT_FLOAT_EQ(played[0].cardPlayedEventFields.position.x, at);
        EXPECT_FLOAT_EQ(m.match.Mana(), manaBefore - Content().CostOf(card, 1));
        // The played slot takes the next card; the next one comes from under it.
        EXPECT_EQ(m.match.Hand()[static_cast<size_t>(c.handIndex)], kTurret);
        EXPECT_EQ(m.match.NextCard(), kDash);
        const uint16_t count = played[0].cardPlayedEventFields.cardEventFields.cardPlayCount;

        const uint32_t hero = ProjectVantor::DataModel::ObjectHandle(2, 0).m_handle;
        const float heroX = m.match.Find(hero)->x;
        if (!c.objectConfig) {
            // The hero goes to the spot.
            m.Seconds(8);
            EXPECT_NEAR(m.match.Find(hero)->x, at, 0.01f);
            EXPECT_GT(std::abs(m.match.Find(hero)->x - heroX), 5);
            continue;
        }
        const auto* body = m.BodyOfPlay(count);
        ASSERT_NE(body, nullptr);
        const uint32_t handle = body->handle;
        auto life = m.LastLife(handle);
        ASSERT_TRUE(life);
        EXPECT_EQ(life->configGUIDHash, c.objectConfig);
        EXPECT_EQ(life->objectType, c.objectType);
        EXPECT_EQ(life->playerID, PlayMatch::kLocalPlayer);
        EXPECT_EQ(m.sent.All<GS::MsgObjectSpawnedEventMessage>().size(), 1u);
        // A shot leaves from the hero; the rest stand where they were dropped.
        EXPECT_NEAR(life->startPosition.x, c.objectType == std::string("Projectile") ? heroX : at, 0.01f);

        // Beside the objective each of them hits an enemy (the objective, or its creatures walking by).
        std::set<uint32_t> enemies;
        uint16_t lowest = 1000;
        for (int s = 0; s < 15 && lowest == 1000; ++s) {
            m.Seconds(1);
            for (const auto& b : m.match.Bodies())
                if (b.owner == PlayMatch::kNeutralEnemy) enemies.insert(b.handle);
            for (const auto& h : m.sent.All<GS::MsgHealthEventMessage>())
                if (enemies.count(h.healthEventFields.simulationEventFields.target))
                    lowest = std::min(lowest, h.healthEventFields.newHealthRatio);
        }
        EXPECT_LT(lowest, 1000) << "no enemy was hit";
    }
}

// In PvP far from the other hero, with no creature for the opponent to send: each body ends its lifetime
// when the rules say, is restated ended a little longer, then no more; the match goes on.
TEST(PlayMatchTest, BodiesEndTheirLifetimesAndAreForgotten) {
    PlayContent quiet = Content();
    quiet.creatureConfig = 0;
    struct Case {
        const char* what;
        int handIndex;
        float diesAt;  // seconds after the play
    };
    for (const Case& c :
         {Case{"a creature lives its rule's 25 s", 0, 25}, Case{"a shot dies where it lands", 1, 0.5f},
          Case{"a trap lives its card's 30 s", 2, 30}}) {
        SCOPED_TRACE(c.what);
        Sent sent;
        PlayMatch match(quiet, [&](const auto& message) { sent(message); });
        GS::MsgConnect join;
        join.isPvp = true;
        match.Join(join);
        GS::MsgReady ready;
        ready.heroGUIDHash = kMax;
        ready.gadgetsGUIDHash = kDeck;
        ready.gadgetsLevel.assign(kDeck.size(), 1);
        match.Ready(ready);
        match.IntroDone();
        for (int i = 0; i < 40 && !match.Started(); ++i) match.Tick();
        GS::MsgPlayCard play;
        play.cardIndex = c.handIndex;
        play.playPosition = {12, 0};
        ASSERT_TRUE(match.PlayCard(play));
        const float playedAt = match.Time();
        uint32_t handle = 0;
        for (const auto& b : match.Bodies())
            if (b.cardPlayCount == 1) handle = b.handle;
        ASSERT_NE(handle, 0u);
        float died = -1;
        for (int tick = 0; tick < 400 && match.Find(handle); ++tick) {
            match.Tick();
            if (died < 0 && match.Find(handle) && !match.Find(handle)->Alive())
                died = match.Time() - playedAt;
        }
        EXPECT_NEAR(died, c.diesAt, 0.25f);
        EXPECT_EQ(match.Find(handle), nullptr) << "still restated";
        EXPECT_FALSE(match.Over());
        // Its last lifetime event says when it ended.
        float end = 0;
        for (const auto& m : sent.All<GS::MsgObjectLifetimeEventMessage>())
            if (m.objectLifetimeEventFields.cardEventFields.simulationEventFields.target == handle)
                end = m.objectLifetimeEventFields.cardEventFields.simulationEventFields.endTimestamp;
        EXPECT_NEAR(end, playedAt + c.diesAt, 0.25f);
    }
}

TEST(PlayMatchTest, ACreatureWalksAlongTheGroundToItsEnemy) {
    Match m;
    m.Start(false, kDeck);
    ASSERT_TRUE(m.Play(0, 1));
    const auto* body = m.BodyOfPlay(1);
    ASSERT_NE(body, nullptr);
    const uint32_t handle = body->handle;
    m.sent.Clear();
    m.Seconds(2);
    std::vector<float> xs;
    for (const auto& t : m.sent.All<GS::MsgLinearTrajectoryEventMessage>())
        if (t.linearTrajectoryEventFields.trajectoryEventFields.cardEventFields.simulationEventFields
                .target == handle) {
            // Half the crawler's 0.6-high hit box above the ground.
            EXPECT_FLOAT_EQ(t.linearTrajectoryEventFields.trajectoryEventFields.startPosition.y, 0.3f);
            xs.push_back(t.linearTrajectoryEventFields.trajectoryEventFields.startPosition.x);
        }
    ASSERT_GE(xs.size(), 10u);
    // Towards the objective, on the right, at its speed.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]);
    EXPECT_NEAR(xs.back() - xs.front(), 1.5f * 0.1f * static_cast<float>(xs.size() - 1), 0.01f);
}

TEST(PlayMatchTest, PlaysThatCannotBeMadeAreRefusedAndTheHandRestated) {
    Match m;
    m.Start(false, kDeck);
    struct Case {
        const char* what;
        int index;
    };
    for (const Case& c : {Case{"no such slot", 4}, Case{"a negative slot", -2}}) {
        SCOPED_TRACE(c.what);
        m.sent.Clear();
        EXPECT_FALSE(m.Play(c.index, 20));
        EXPECT_TRUE(m.sent.All<GS::MsgCardPlayedEventMessage>().empty());
        EXPECT_EQ(m.sent.All<GS::MsgPlayerHandEventMessage>().size(), 1u);
    }
    // Too little mana: the hand and the mana stay.
    const auto cost = [&](int slot) {
        return Content().CostOf(m.match.Hand()[static_cast<size_t>(slot)], 1);
    };
    int played = 0;
    for (int round = 0; round < 8; ++round)
        for (int slot = 0; slot < 4; ++slot)
            if (cost(slot) > 0 && cost(slot) <= m.match.Mana()) {
                ASSERT_TRUE(m.Play(slot, 20));
                ++played;
                break;
            }
    int expensive = -1;
    for (int slot = 0; slot < 4; ++slot)
        if (cost(slot) > m.match.Mana()) expensive = slot;
    ASSERT_GE(expensive, 0);
    const float mana = m.match.Mana();
    const auto hand = m.match.Hand();
    m.sent.Clear();
    EXPECT_FALSE(m.Play(expensive, 20));
    EXPECT_TRUE(m.sent.All<GS::MsgCardPlayedEventMessage>().empty());
    EXPECT_EQ(m.match.Hand(), hand);
    EXPECT_FLOAT_EQ(m.match.Mana(), mana);
    // Only the plays taken count as the match's cards played.
    EXPECT_EQ(m.match.CardsPlayed(), played);
    // Before the clock runs nothing is played.
    Match early;
    GS::MsgReady ready;
    ready.heroGUIDHash = kMax;
    ready.gadgetsGUIDHash = kDeck;
    early.match.Ready(ready);
    EXPECT_FALSE(early.Play(0, 20));
}

// The power is charged by the mana the plays spend: each play's mana event carries the charge so far (what
// makes the client's power come ready), and once the power is played it is shown as the power and its
// charge starts again.
TEST(PlayMatchTest, ThePowerIsChargedByThePlaysAndItsPlayStartsTheChargeAgain) {
    Match m;
    m.Start(true, kDeck);
    const auto power = [&](float x) {
        GS::MsgPlayPower play;
        play.playPosition = {x, 0};
        return m.match.PlayPower(play);
    };
    // Plays until two of them have spent mana: the charge is their sum.
    const auto playTwo = [&](std::vector<float>& charges) {
        float spent = 0;
        for (int second = 0; second < 60 && charges.size() < 2; ++second) {
            m.Seconds(1);
            for (int slot = 0; slot < 4; ++slot) {
                const float cost = Content().CostOf(m.match.Hand()[static_cast<size_t>(slot)], 1);
                if (cost <= 0 || cost > m.match.Mana()) continue;
                m.sent.Clear();
                if (!m.Play(slot, 20)) return;
                spent += cost;
                // The play's answer, before the prediction that follows it.
                const auto mana = m.sent.All<GS::MsgManaEventMessage>();
                if (mana.empty()) return;
                charges.push_back(mana.front().manaEventFields.manaSpent);
                EXPECT_FLOAT_EQ(charges.back(), spent) << "the charge so far";
                break;
            }
        }
    };
    std::vector<float> charges;
    playTwo(charges);
    ASSERT_EQ(charges.size(), 2u);
    EXPECT_FLOAT_EQ(m.match.Charge(), charges.back());
    m.sent.Clear();
    ASSERT_TRUE(power(25));
    const auto played = m.sent.All<GS::MsgCardPlayedEventMessage>();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].cardPlayedEventFields.isPower);
    EXPECT_EQ(played[0].cardPlayedEventFields.cardGUIDHash, kDash);
    EXPECT_FLOAT_EQ(played[0].cardPlayedEventFields.position.x, 25);
    EXPECT_FLOAT_EQ(m.match.Charge(), 0);
    std::vector<float> after;
    playTwo(after);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_LT(after.front(), charges.back()) << "the charge did not start again";
}

TEST(PlayMatchTest, AMatchEndsByItsObjectiveOrItsTimerAndSendsItsResult) {
    struct Case {
        const char* what;
        bool pvp;
        int32_t chapter;
        bool attack;  // the player plays a card at the objective whenever mana allows
        uint8_t winner;
        LossReason reason;
        float endsBefore;  // match seconds
    };
    const Case cases[] = {
        {"a stage whose objective is destroyed is won", false, 0, true, PlayMatch::kLocalPlayer,
         LossReason::ObjectKo, 130},
        {"a stage left alone is lost: the objective's creatures wear the hero down", false, 0, false,
         PlayMatch::kNeutralEnemy, LossReason::PlayerKo, 131},
        {"PvP: the opponent's creatures wear the idle player down", true, 0, false, PlayMatch::kOpponent,
         LossReason::PlayerKo, 180},
        {"the first-time tutorial's gentle objective falls fast", false, -1, true, PlayMatch::kLocalPlayer,
         LossReason::ObjectKo, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Match m;
        m.Start(c.pvp, kDeck, c.chapter, 1);
        for (int second = 0; second < 400 && !m.match.Over(); ++second) {
            m.Seconds(1);
            if (c.attack)
                for (int slot = 0; slot < 4; ++slot)
                    if (m.match.Mana() >= Content().CostOf(m.match.Hand()[static_cast<size_t>(slot)], 1)) {
                        m.Play(slot, m.ObjectiveX());
                        break;
                    }
        }
        ASSERT_TRUE(m.match.Over());
        EXPECT_EQ(m.match.Winner(), c.winner);
        EXPECT_LE(m.match.Time(), c.endsBefore);
        auto over = m.sent.All<GS::MsgGameOverEventMessage>();
        ASSERT_EQ(over.size(), 1u);
        EXPECT_EQ(over[0].gameOverEventFields.winnerId, c.winner);
        EXPECT_EQ(over[0].gameOverEventFields.lossReason, static_cast<uint8_t>(c.reason));
        EXPECT_EQ(m.sent.All<GS::MsgGameResult>().size(), 1u);
        // Nothing more once it is over.
        const size_t before = m.sent.frames.size();
        m.match.Tick();
        EXPECT_FALSE(m.Play(0, 10));
        EXPECT_EQ(m.sent.frames.size(), before);
    }
}

// The clock follows the level: a level with a time limit starts its clock with it, one without starts an
// open clock and is never ended by time (the first-time tutorial's first lesson, left alone for ten
// minutes); a cut given to the peer ends a level at it, as a loss by time.
TEST(PlayMatchTest, ALevelWithoutATimeLimitHasNoClockToLoseTo) {
    const struct {
        const char* what;
        int32_t chapter;
        float maxSeconds;
        float limit;      // what the clock's start carries (-1: open)
        float endsAfter;  // by the timer; -1: still running after ten minutes; 0: not by the timer
    } cases[] = {
        {"a stage with its own time limit", 0, 0, 130, 0},
        {"a stage cut shorter by the peer's option", 0, 20, 20, 20},
        {"the first lesson, which has none", -1, 0, -1, -1},
        {"the first lesson cut by the peer's option", -1, 45, 45, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sent sent;
        PlayMatch match(
            Content(), [&](const auto& msg) { sent(msg); }, c.maxSeconds);
        GS::MsgConnect join;
        join.isPvp = false;
        join.chapterId = c.chapter;
        join.levelId = 1;
        match.Join(join);
        GS::MsgReady ready;
        ready.heroGUIDHash = kMax;
        ready.gadgetsGUIDHash = kDeck;
        ready.gadgetsLevel.assign(kDeck.size(), 1);
        match.Ready(ready);
        match.IntroDone();
        for (int i = 0; i < 40 && !match.Started(); ++i) match.Tick();
        ASSERT_TRUE(match.Started());
        float clockStart = 0;
        bool found = false;
        for (const auto& s : sent.All<GS::MsgGameStartEventMessage>())
            if (s.simulationEventFields.startTimestamp == 0) {
                clockStart = s.simulationEventFields.endTimestamp;
                found = true;
            }
        ASSERT_TRUE(found) << "no clock start";
        EXPECT_FLOAT_EQ(clockStart, c.limit);
        for (int i = 0; i < 6000 && !match.Over(); ++i) match.Tick();  // ten minutes
        if (c.endsAfter < 0) {
            EXPECT_FALSE(match.Over()) << "ended at " << match.Time() << " s";
            EXPECT_TRUE(sent.All<GS::MsgGameOverEventMessage>().empty());
        } else if (c.endsAfter > 0) {
            ASSERT_TRUE(match.Over());
            EXPECT_NEAR(match.Time(), c.endsAfter, PlayMatch::kTickSeconds * 1.5f);
            EXPECT_EQ(match.LossReasonSent(), static_cast<uint8_t>(LossReason::Timeout));
        }
    }
}

// The stage's objective destroyed scores the level's points for the player, once, with the match's end, so
// that the client's goal counter reaches its total; a level that counts no points scores nothing.
TEST(PlayMatchTest, TheObjectiveDestroyedScoresTheStagesPoints) {
    PlayContent scoring = Content();
    ASSERT_TRUE(scoring.levels.count("pve:0:1"));
    scoring.levels["pve:0:1"].scoringPoints = 1;
    PlayContent none = Content();
    none.levels["pve:0:1"].scoringPoints = 0;
    const struct {
        const char* what;
        const PlayContent& content;
        size_t points;
    } cases[] = {{"a level with a scoring point", scoring, 1}, {"a level that counts none", none, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Match m(c.content);
        m.Start(false, kDeck, 0, 1);
        for (int second = 0; second < 400 && !m.match.Over(); ++second) {
            m.Seconds(1);
            if (!m.match.Over()) {
                EXPECT_TRUE(m.sent.All<GS::MsgPointCollectedEventMessage>().empty())
                    << "scored before the end";
            }
            for (int slot = 0; slot < 4; ++slot)
                if (m.match.Mana() >= Content().CostOf(m.match.Hand()[static_cast<size_t>(slot)], 1)) {
                    m.Play(slot, m.ObjectiveX());
                    break;
                }
        }
        ASSERT_EQ(m.match.Winner(), PlayMatch::kLocalPlayer);
        const auto points = m.sent.All<GS::MsgPointCollectedEventMessage>();
        ASSERT_EQ(points.size(), c.points);
        if (points.empty()) continue;
        EXPECT_EQ(points[0].pointCollectedEventFields.playerId, PlayMatch::kLocalPlayer);
        EXPECT_EQ(points[0].pointCollectedEventFields.pointsNumber, 1);
    }
}

// The first arena lesson's server steps, as the shipped tutorial numbers them (tutorial 800: the deck at
// position 3, the opponent's card at position 4): the deck dealt as a new hand, and in PvP the opponent's
// Turret played at the lesson's place for player 3; a stage has no opponent to play it, and a step the peer
// does not know changes nothing.
TEST(PlayMatchTest, TheArenaLessonsServerStepsDealItsDeckAndPlayTheOpponentsCard) {
    const auto& steps = Content().tutorialSteps;
    ASSERT_TRUE(steps.count(803) && steps.count(804));
    ASSERT_EQ(steps.at(803).kind, PlayContent::ServerStep::Kind::SetDeck);
    ASSERT_EQ(steps.at(804).kind, PlayContent::ServerStep::Kind::OpponentPlays);
    EXPECT_EQ(steps.at(804).card, kTurret);

    Match m;
    m.Start(true, kDeck);
    m.sent.Clear();
    ASSERT_TRUE(m.match.TutorialStep(803));
    const auto hands = m.sent.All<GS::MsgPlayerHandEventMessage>();
    ASSERT_EQ(hands.size(), 1u);
    const auto& deck = steps.at(803).deck;
    ASSERT_EQ(deck.size(), 8u);
    EXPECT_EQ(hands[0].playerHandEventFields.cardGUIDHashes,
              std::vector<int32_t>(deck.begin(), deck.begin() + 4));
    EXPECT_EQ(hands[0].playerHandEventFields.nextCardGUIDHash, deck[4]);
    EXPECT_EQ(m.match.Hand(), std::vector<int32_t>(deck.begin(), deck.begin() + 4));

    m.sent.Clear();
    ASSERT_TRUE(m.match.TutorialStep(804));
    const auto played = m.sent.All<GS::MsgCardPlayedEventMessage>();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].cardPlayedEventFields.cardGUIDHash, kTurret);
    EXPECT_EQ(played[0].cardPlayedEventFields.playerId, PlayMatch::kOpponent);
    const PlayMatch::Body* turret =
        m.BodyOfPlay(played[0].cardPlayedEventFields.cardEventFields.cardPlayCount);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->owner, PlayMatch::kOpponent);
    // Placed at the lesson's x, kept within the level.
    EXPECT_FLOAT_EQ(turret->x, std::min(steps.at(804).x, m.match.LevelPlayed().right - 0.5f));
    ASSERT_TRUE(m.LastLife(turret->handle)) << "the opponent's object is not in the prediction";

    Match stage;
    stage.Start(false, kDeck);
    stage.sent.Clear();
    EXPECT_FALSE(stage.match.TutorialStep(804)) << "a stage has no opponent to play the card";
    EXPECT_FALSE(stage.match.TutorialStep(801)) << "a step that is not a server step";
    EXPECT_TRUE(stage.sent.frames.empty());
}

}  // namespace
