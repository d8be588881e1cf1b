// PlayMatch: the game-server peer's play mode, a match a person can play. It reads what it needs of the
// shipped content (heroes, cards and the objects they spawn, the levels' size, ground and time limit), starts
// the match the client joins (its level, its deck and hero), and answers every card with events the client
// shows: the card's object spawned where it was dropped, moving along the ground, hitting, taking damage and
// dying. The opponent follows one simple rule: now and then a creature walks at the player. The match ends
// when the level's objective (an enemy object in a stage, the other hero in PvP) or a hero is destroyed, or
// at the level's time limit when it has one; a level without one runs until a side falls. The loser's
// reason travels with the game over. None of this is the real server's rules: only plausible events in the
// client's protocol. Single-threaded; time advances only through Tick.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gamedata/LossReason.h"
#include "net/core/KyMessage.h"
#include "net/messaging/ClientGameServer.h"

namespace Peers {

struct PlayContent {
    struct Hero {
        int32_t playerConfig = 0;  // the hero's object configuration
        int32_t power = 0;         // its power card
    };
    enum class Behaviour { None, Creature, Trap, Shot };
    struct Card {
        int32_t objectConfig = 0;  // 0: the card spawns nothing (the hero acts)
        Behaviour behaviour = Behaviour::None;
        std::vector<float> cost;  // by level, from 1
        float lifetime = 0;       // seconds; 0: the rule's default
    };
    struct Level {
        float left = 0, right = 30;  // the level's extent along x
        float ground = 0;            // the top of its ground
        float timeLimit = 0;         // seconds; 0: the level has no time limit
        int32_t scoringPoints = 0;   // what destroying a stage's objective scores (0: the level counts none)
    };
    std::map<int32_t, Hero> heroes;
    std::map<int32_t, Card> cards;
    int32_t creatureConfig =
        0;  // what the opponent sends (the content's Crawler, else its first creature; 0: none)
    int32_t objectiveConfig = 0;           // what a stage's objective is: a creature configuration too
    std::map<std::string, Level> levels;   // by "pvp:N", "pve:CHAPTER:N" and "tutorial:N"
    std::map<int32_t, float> standingHeights;  // by object configuration: its position above the ground
    // The tutorials' server steps this peer acts on, by step id (the tutorial's id + its position + 1, as
    // the client numbers them): the opponent playing a card, and the deck of the match.
    struct ServerStep {
        enum class Kind { OpponentPlays, SetDeck };
        Kind kind = Kind::OpponentPlays;
        int32_t card = 0;  // the opponent's card
        float x = 0;       // where it plays it
        std::vector<int32_t> deck, levels;  // the player's cards in draw order, and their levels
    };
    std::map<int32_t, ServerStep> tutorialSteps;

    // The content folder (assets/resources); missing or unreadable files are skipped with a line in `log`.
    static PlayContent Load(const std::string& folder, std::vector<std::string>* log = nullptr);
    // The level a join names, as the client chooses it (a negative chapter is the tutorial's); a default
    // level when the content has none.
    Level LevelOf(bool pvp, int32_t chapterId, int32_t levelId) const;
    float CostOf(int32_t card, int32_t level) const;
};

class PlayMatch {
public:
    using Message = Kyr::Mobile::Core::KyMessage;
    using Sink = std::function<void(const Message&)>;
    static constexpr uint8_t kLocalPlayer = 2, kOpponent = 3, kNeutralEnemy = 0, kNoWinner = 255;
    static constexpr float kTickSeconds = 0.1f;

    // `maxSeconds` above 0 cuts the level's time limit to it, and gives a level without one that limit.
    PlayMatch(const PlayContent& content, Sink sink, float maxSeconds = 0)
        : content_(content), send_(std::move(sink)), maxSeconds_(maxSeconds) {}

    // MsgConnect: the level is accepted as the client named it.
    void Join(const Kyr::Mobile::Messaging::ClientGameServer::MsgConnect& join);
    // MsgReady: the heroes, the hand and mana, the intro stamp; the countdown follows.
    void Ready(const Kyr::Mobile::Messaging::ClientGameServer::MsgReady& ready);
    // MsgPreGameTutorialComplete: the countdown starts (it also starts by itself a little after Ready).
    void IntroDone();
    // MsgPlayCard: false when the hand index or the mana refuses it (the hand and mana are restated).
    bool PlayCard(const Kyr::Mobile::Messaging::ClientGameServer::MsgPlayCard& play);
    // MsgPlayPower: the hero's power, played as its card is once the mana spent since its last use (its
    // charge) reaches its cost; false when refused.
    bool PlayPower(const Kyr::Mobile::Messaging::ClientGameServer::MsgPlayPower& play);
    // MsgTutorial: a server step of the tutorial acted on (the opponent plays its card in PvP, or the deck
    // is set and the hand restated); false for a step this peer does not know or a match not ready.
    bool TutorialStep(int32_t stepId);
    // One step of the rules and a prediction restating every live object; the game over and the result
    // once the match ends.
    void Tick();

    bool Started() const { return clockRunning_; }
    bool Over() const { return over_; }
    uint8_t Winner() const { return winner_; }
    // Why the loser lost (a LossReason value; None while the match runs or after a draw).
    uint8_t LossReasonSent() const { return lossReason_; }
    float Time() const { return time_; }
    // The hand cards the local player played (refused plays and the power not counted).
    int32_t CardsPlayed() const { return cardsPlayed_; }
    const PlayContent::Level& LevelPlayed() const { return level_; }

    // What the rules move, for tests and the log.
    enum class Kind { Hero, Creature, Trap, Shot, Objective };
    struct Body {
        uint32_t handle = 0;
        int32_t config = 0;
        Kind kind = Kind::Creature;
        uint8_t owner = 0;
        float x = 0, y = 0;
        float targetX = 0;  // a shot's landing point, a hero's walk
        float health = 1;   // 0 to 1
        float spawnedAt = 0;
        float diesAt = -1;  // end of its lifetime; -1: none
        float diedAt = -1;  // -1 while alive
        float lastHit = -10;
        uint16_t cardPlayCount = 0;
        bool spawnSent = false;
        float sentHealth = 1;
        bool Alive() const { return diedAt < 0; }
    };
    const std::vector<Body>& Bodies() const { return bodies_; }
    const Body* Find(uint32_t handle) const;
    float Mana() const { return mana_; }
    float Charge() const { return charge_; }
    const std::vector<int32_t>& Hand() const { return hand_; }
    int32_t NextCard() const { return next_; }

private:
    bool Enemies(const Body& a, const Body& b) const;
    Body* Nearest(const Body& from, float within);
    Body& Spawn(Kind kind, int32_t config, uint8_t owner, float x, uint16_t playCount);
    void Damage(Body& target, float amount);
    void Act(int32_t card, uint8_t owner, float x, uint16_t playCount);
    void SendHandAndMana(float spent);
    void Deal(const std::vector<int32_t>& deck, const std::vector<int32_t>& levels);
    void Stamp(float stamp, float end);
    void Rules(float dt);
    void Prediction();
    void End(uint8_t winner, LossReason reason);

    const PlayContent& content_;
    Sink send_;
    float maxSeconds_ = 0;
    PlayContent::Level level_;
    bool pvp_ = true;
    bool tutorial_ = false;  // the first-time tutorial's match: a gentle one
    std::vector<Body> bodies_;
    uint32_t nextIndex_ = 4;
    std::vector<int32_t> hand_;
    std::deque<int32_t> drawPile_;
    int32_t next_ = 0;
    std::map<int32_t, int32_t> levels_;  // card level by card
    int32_t power_ = 0;
    float mana_ = 5, maxMana_ = 10;
    float charge_ = 0;  // mana spent since the power was last used
    uint16_t playCount_ = 0;
    int32_t cardsPlayed_ = 0;
    float time_ = 0;
    bool ready_ = false, clockRunning_ = false, over_ = false;
    bool scored_ = false;       // the stage's objective fell in a level that scores it
    int countdown_ = -1;        // the next countdown stamp to send (3, 2, 1, then 0)
    float untilCountdown_ = 0;  // seconds before the next countdown stamp
    float untilOpponent_ = 0;   // seconds before the opponent's next creature
    uint8_t winner_ = kNoWinner;
    uint8_t lossReason_ = 0;
};

}  // namespace Peers
