/*
 * Runs a small match along one horizontal axis and reports it to a client as game server messages.
 * PlayContent turns the content folder into lookup tables; Join picks the level from them, Ready
 * places the first bodies and deals the hand, and Tick runs the countdown and then the match in
 * fixed steps. Each running step applies Rules to the shared list of bodies and then restates that
 * list through Prediction, while card and power plays change the same state between steps. Spawn
 * may move the bodies in memory, so references and pointers to them must not be kept across it.
 */
#include "PlayMatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "StringHash.h"
#include "net/simulation/ObjectHandle.h"

namespace Peers {

namespace GS = Kyr::Mobile::Messaging::ClientGameServer;
using Kyr::Ulm::UlmMessageEnums::SimulationType;
namespace fs = std::filesystem;

namespace {

// The rules' numbers: speeds in units per second, damage in health ratio (per second for creatures and
// traps, per landing for shots).
constexpr float kCreatureSpeed = 1.5f, kHeroSpeed = 4.0f, kShotSpeed = 12.0f, kOpponentWalk = 0.8f;
// Distances are compared along x only; height plays no part in the rules. The blast radius serves
// both a landing shot and the strike of a card that spawns nothing.
constexpr float kReach = 1.2f, kTrapReach = 1.5f, kBlast = 2.0f;
// A creature takes 1 / 0.15, about 6.7 seconds, to wear an objective down from a ratio of 1.
// Against a hero the damage scale leaves 0.0225 per second, about 44 seconds.
constexpr float kCreatureDps = 0.15f, kTrapDps = 0.2f, kShotDamage = 0.35f, kHeroStrike = 0.2f;
// Heroes take less, so that a match lasts; a stage's objective takes what hits it, so that cards aimed at
// it win the stage.
constexpr float kHeroDamageScale = 0.15f;
// At this rate a card that costs 2 is earned back in four seconds.
constexpr float kManaPerSecond = 0.5f;
// Used for cards whose content gives no positive lifetime.
constexpr float kCreatureLife = 25, kTrapLife = 10;
constexpr float kOpponentEvery = 10, kIntroWait = 3;

// Hands back an object in every case, so callers can use find and value without checking. A
// missing file, broken JSON and a top level that is not an object all become an empty object and,
// when a log is given, one line in it.
nlohmann::json Read(const fs::path& file, std::vector<std::string>* log) {
    std::ifstream in(file);
    nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        if (log) log->push_back("play content: cannot read " + file.string());
        return nlohmann::json::object();
    }
    return j;
}

// A resource path ("LevelDesign/Pvp/Arena1") in the content folder.
nlohmann::json Resource(const fs::path& folder, const std::string& path, std::vector<std::string>* log) {
    return Read(folder / (path + ".json"), log);
}

// Falls back also when the key holds something other than a number, where value() would throw a
// type error.
float Number(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// The level info gives the end conditions and names a second file, the layout, which gives the
// bounds and the ground. Whatever is absent from either leaves the default of Level in place.
PlayContent::Level LevelFrom(const fs::path& folder, const nlohmann::json& info,
                             std::vector<std::string>* log) {
    PlayContent::Level level;
    const auto& end = info.value("m_endGameConditions", nlohmann::json::object());
    if (end.value("m_hasTimeLimit", false)) level.timeLimit = Number(end, "m_timeLimit", level.timeLimit);
    if (end.value("m_hasScoringPoints", false)) {
        // As the client totals them: each entry carrying the top amount of its id counts.
        const auto& points = end.value("m_scoringPoints", nlohmann::json::array());
        // With the entries (id 1, 5), (id 1, 10), (id 1, 10) and (id 2, 3), the top amounts are 10
        // and 3. Both tens count and the 5 does not, giving 23.
        for (const auto& p : points) {
            const int32_t amount = p.value("m_amount", 0), id = p.value("m_id", 0);
            int32_t top = 0;
            for (const auto& q : points)
                if (q.value("m_id", 0) == id) top = std::max(top, q.value("m_amount", 0));
            if (amount == top) level.scoringPoints += amount;
        }
    }
    const nlohmann::json layout = Resource(folder, info.value("m_levelJson", std::string()), log);
    // The bounds start inverted, so a layout without zones fails the right > left test below and
    // keeps the default bounds. A zone at x 10 with size 30 covers 10 to 40.
    float left = 1e9f, right = -1e9f, widest = 0;
    for (const auto& zone : layout.value("m_listZones", nlohmann::json::array())) {
        const auto& at = zone.value("m_zonePosition", nlohmann::json::object());
        const auto& size = zone.value("m_zoneSize", nlohmann::json::object());
        left = std::min(left, Number(at, "x", 0));
        right = std::max(right, Number(at, "x", 0) + Number(size, "x", 0));
        // The ground is the widest platform of the ground kind; its top is where bodies stand.
        for (const auto& p : zone.value("m_listPlatforms", nlohmann::json::array()))
            if (p.value("m_platformType", -1) == 1 && Number(p, "m_width", 0) > widest) {
                widest = Number(p, "m_width", 0);
                level.ground = Number(p, "m_posY", 0) + Number(p, "m_height", 0);
            }
    }
    if (right > left) {
        level.left = left;
        level.right = right;
    }
    return level;
}

}  // namespace

// The passes depend on their order: cards find what they spawn through the table filled from the
// object configs, and tutorial steps find cards by the paths recorded while reading the cards.
// Later passes would silently resolve to nothing if moved ahead.
PlayContent PlayContent::Load(const std::string& folderName, std::vector<std::string>* log) {
    PlayContent c;
    const fs::path folder(folderName);
    std::map<std::string, std::pair<int32_t, std::string>> objects;  // unique id -> (hash, type)
    // Passing an error code makes a folder that cannot be opened yield no entries instead of
    // throwing, so the match can still run on partial content.
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(folder / "ObjectConfigs", ec)) {
        const nlohmann::json j = Read(f.path(), log);
        const std::string type = j.value("$type", std::string());
        const int32_t hash = j.value("_uniqueIdHashCode", 0);
        objects[j.value("_uniqueID", std::string())] = {hash, type};
        if (j.contains("_size") && j["_size"].is_object()) {
            const float offset = j.contains("_colliderOffset") && j["_colliderOffset"].is_object()
                                     ? j["_colliderOffset"].value("y", 0.0f)
                                     : 0.0f;
            // With a height of 2 and a collider offset of 0.5 the position is 1 - 0.5 = 0.5 above
            // the ground.
            c.standingHeights[hash] = j["_size"].value("y", 0.0f) * 0.5f - offset;
        }
        // Directory order is unspecified. The first NPC config read serves until the one with the
        // preferred file name turns up, and later ones do not replace that one. The objective
        // below is chosen in the same way.
        if (type == "NpcConfig" && (!c.creatureConfig || f.path().stem() == "Crawler"))
            c.creatureConfig = hash;
        if (type == "NpcConfig" && (!c.objectiveConfig || f.path().stem() == "Turret"))
            c.objectiveConfig = hash;
    }
    for (const auto& f : fs::directory_iterator(folder / "Heroes", ec)) {
        const nlohmann::json j = Read(f.path(), log);
        Hero h;
        h.playerConfig = j.value("_playerConfigIdHashForClientUsingBundles", 0);
        // Hashed like the card ids below, so that the power can be looked up in the same card
        // table for its cost and its effect.
        h.power = rt::StringHash(j.value("_powerCard", std::string()));
        c.heroes[j.value("_uniqueIdHashCode", 0)] = h;
    }
    std::map<std::string, int32_t> cardByPath;  // "Cards/CARD_TURRET" -> its id hash
    for (const auto& f : fs::directory_iterator(folder / "Cards", ec)) {
        const nlohmann::json j = Read(f.path(), log);
        Card card;
        std::string id;
        for (const auto& node : j.value("nodes", nlohmann::json::array())) {
            const std::string kind = node.value("kind", std::string());
            if (kind == "CardInfoNode") id = node.value("m_uniqueID", std::string());
            // The first object the card spawns is the one the rules move.
            if (kind == "SpawnObjectNode" && !card.objectConfig) {
                // The type of the spawned object decides how the card behaves: a projectile flies,
                // an NPC walks, anything else becomes a trap. When the description matches no
                // known object the card is left as it was, and a later spawn node can still fill
                // it.
                auto it = objects.find(node.value("m_objectDescription", std::string()));
                if (it != objects.end()) {
                    card.objectConfig = it->second.first;
                    const std::string& type = it->second.second;
                    card.behaviour = type == "ProjectileConfig" ? Behaviour::Shot
                                     : type == "NpcConfig"      ? Behaviour::Creature
                                                                : Behaviour::Trap;
                }
            }
            if (kind == "TaggedValuesNode")
                for (const auto& tagged : node.value("m_allTaggedValues", nlohmann::json::array())) {
                    // A value that is not a string becomes 0 instead of being skipped, so the
                    // following values keep their positions. CostOf relies on that, taking the
                    // cost of level n from position n - 1.
                    std::vector<float> values;
                    for (const auto& v : tagged.value("m_values", nlohmann::json::array()))
                        values.push_back(v.is_string() ? std::strtof(v.get<std::string>().c_str(), nullptr)
                                                       : 0);
                    const std::string tag = tagged.value("m_tag", std::string());
                    if (tag == "Cost") card.cost = values;
                    if (tag == "Lifetime" && !values.empty()) card.lifetime = values.front();
                }
        }
        // Stored only after all nodes are read, because the node with the id may come after those
        // that describe the effect. A file without an id adds no card.
        if (!id.empty()) {
            c.cards[rt::StringHash(id)] = card;
            cardByPath["Cards/" + f.path().stem().string()] = rt::StringHash(id);
        }
    }
    const nlohmann::json ld = Resource(folder, "LevelDesign/LDData", log);
    int32_t n = 0;
    for (const auto& arena : ld.value("_pvpLevelsInfo", nlohmann::json::array()))
        c.levels["pvp:" + std::to_string(++n)] =
            LevelFrom(folder, Resource(folder, arena.value("m_levelName", std::string()), log), log);
    // Chapters count from 0 while stages and arenas count from 1, so the first stage is "pve:0:1"
    // and the first arena "pvp:1". LevelOf builds the same keys. A level file that cannot be read
    // still takes its number, so those after it do not shift.
    int32_t chapter = 0;
    for (const auto& path : ld.value("_chapterInfos", nlohmann::json::array())) {
        const nlohmann::json info = Resource(folder, path.get<std::string>(), log);
        int32_t stage = 0;
        for (const auto& levelPath : info.value("m_listLevelInfos", nlohmann::json::array()))
            c.levels["pve:" + std::to_string(chapter) + ":" + std::to_string(++stage)] =
                LevelFrom(folder, Resource(folder, levelPath.get<std::string>(), log), log);
        ++chapter;
    }
    // The tutorial's levels: the chapter of each tutorial collection; and the server steps of each tutorial.
    auto cardOf = [&](const nlohmann::json& path) {
        // An unknown path gives 0, which TutorialStep refuses as an opponent's card.
        auto it = cardByPath.find(path.is_string() ? path.get<std::string>() : std::string());
        return it != cardByPath.end() ? it->second : 0;
    };
    for (const auto& f : fs::recursive_directory_iterator(folder / "Tutorials", ec)) {
        if (f.path().extension() != ".json") continue;
        // Read without a log, since this walk covers each JSON file under the folder, whatever its
        // kind.
        const nlohmann::json j = Read(f.path(), nullptr);
        if (j.value("$type", std::string()) == "ProjectVantor.Tutorial.Tutorial") {
            const int32_t tutorial = j.value("m_tutorialId", 0);
            const auto& steps = j.value("m_tutorialSteps", nlohmann::json::array());
            for (size_t i = 0; i < steps.size(); ++i) {
                if (!steps[i].is_string()) continue;
                const nlohmann::json step = Resource(folder, steps[i].get<std::string>(), log);
                const std::string type = step.value("$type", std::string());
                ServerStep s;
                if (type == "ProjectVantor.Tutorial.PvpAiPlayCardStep") {
                    s.card = cardOf(step.value("m_card", nlohmann::json()));
                    s.x = Number(step.value("m_playPosition", nlohmann::json::object()), "x", 0);
                } else if (type == "ProjectVantor.Tutorial.SetDeckStep") {
                    s.kind = ServerStep::Kind::SetDeck;
                    const auto& deck = step.value("m_deck", nlohmann::json::object());
                    for (const auto& card : deck.value("m_deck", nlohmann::json::array()))
                        s.deck.push_back(cardOf(card));
                    s.levels = step.value("m_cardLevels", std::vector<int32_t>{});
                } else {
                    continue;
                }
                // The key is the tutorial id plus the step's position counted from 1. For tutorial
                // 200 the third step, i = 2, is stored under 203. Steps the server has no part in
                // are skipped but still counted, so the numbering follows the full list.
                c.tutorialSteps[tutorial + static_cast<int32_t>(i) + 1] = s;
            }
            continue;
        }
        if (j.value("$type", std::string()).find("TutorialCollection") == std::string::npos) continue;
        const nlohmann::json info = Resource(folder, j.value("m_chapterInfo", std::string()), log);
        int32_t stage = 0;
        for (const auto& levelPath : info.value("m_listLevelInfos", nlohmann::json::array()))
            c.levels["tutorial:" + std::to_string(++stage)] =
                LevelFrom(folder, Resource(folder, levelPath.get<std::string>(), log), log);
    }
    return c;
}

// A negative chapter means the tutorial, whatever the pvp flag says. A key that is not in the
// table gives a default Level, so a match can start without content for it.
PlayContent::Level PlayContent::LevelOf(bool pvp, int32_t chapterId, int32_t levelId) const {
    std::string key;
    if (chapterId < 0) {
        key = "tutorial:" + std::to_string(levelId);
    } else if (!pvp) {
        // Folds the level id into stages 1 to 15: 17 becomes 2, while 30 leaves 0 and is raised to
        // 15.
        int32_t n = levelId % 15;
        if (n <= 0) n += 15;
        key = "pve:" + std::to_string(chapterId) + ":" + std::to_string(n);
    } else {
        key = "pvp:" + std::to_string(levelId);
    }
    auto it = levels.find(key);
    return it != levels.end() ? it->second : Level{};
}

// Levels count from 1 and are clamped to the costs on hand. With costs 4, 3, 2, level 2 costs 3,
// level 9 costs 2 and level 0 costs 4. A card that is unknown or has no costs is charged 2.
float PlayContent::CostOf(int32_t card, int32_t level) const {
    auto it = cards.find(card);
    if (it == cards.end() || it->second.cost.empty()) return 2;
    const size_t i =
        static_cast<size_t>(std::clamp(level, 1, static_cast<int32_t>(it->second.cost.size())) - 1);
    return it->second.cost[i];
}

// ---- The match ----------------------------------------------------------------------------------------

namespace {

// Fills the times that simulation events share. An event of a single moment passes the same start
// and end, while an end of -1 marks one that is still open.
GS::SimulationEventFields Base(uint32_t target, float start, float end, float now) {
    GS::SimulationEventFields f;
    f.target = target;
    f.startTimestamp = start;
    f.endTimestamp = end;
    f.serverSimulatedAt = now;
    return f;
}

// Sends health in thousandths, so 0.85 travels as 850; values outside 0 to 1 are clamped first.
uint16_t Ratio(float r) {
    return static_cast<uint16_t>(std::lround(std::clamp(r, 0.0f, 1.0f) * 1000));
}

uint32_t Handle(uint32_t index, uint32_t generation) {
    return ProjectVantor::DataModel::ObjectHandle(index, generation).m_handle;
}

}  // namespace

// The pointer leads into bodies_ and is good only until a body is spawned or removed. Null means
// that no body has this handle, as after a dead one has been dropped.
const PlayMatch::Body* PlayMatch::Find(uint32_t handle) const {
    for (const Body& b : bodies_)
        if (b.handle == handle) return &b;
    return nullptr;
}

// Must come before Ready, which places the bodies by the bounds of the level chosen here.
void PlayMatch::Join(const GS::MsgConnect& join) {
    pvp_ = join.isPvp;
    tutorial_ = join.chapterId < 0;
    level_ = content_.LevelOf(join.isPvp, join.chapterId, join.levelId);
    // The override can shorten a limit or add one, but not lengthen it. With 60 given, a level of
    // 180 seconds ends at 60, one of 45 stays at 45, and one without a limit gets 60.
    if (maxSeconds_ > 0)
        level_.timeLimit = level_.timeLimit > 0 ? std::min(level_.timeLimit, maxSeconds_) : maxSeconds_;
    GS::MsgAcceptClient accept;
    accept.chapterId = static_cast<int16_t>(join.chapterId);
    accept.levelId = static_cast<uint16_t>(join.levelId);
    accept.isPvP = join.isPvp;
    accept.isPvAi = false;
    send_(accept);
}

// Only records the body; the client learns of it from the next Prediction. The reference is meant
// for immediate adjustments such as an expiry time, since the next spawn can invalidate it.
PlayMatch::Body& PlayMatch::Spawn(Kind kind, int32_t config, uint8_t owner, float x, uint16_t playCount) {
    Body b;
    // Heroes hold the entries of their player ids; everything else takes a fresh entry of generation 1,
    // newer than the empty entry the client starts with.
    if (kind == Kind::Hero) {
        b.handle = Handle(owner, 0);
    } else {
        b.handle = Handle(nextIndex_, 1);
        // After 4095 the index starts over at 4, which keeps the lowest entries out of this
        // rotation.
        nextIndex_ = nextIndex_ >= 4095 ? 4 : nextIndex_ + 1;
    }
    b.kind = kind;
    b.config = config;
    b.owner = owner;
    // Keeps half a unit of distance from each edge: in a level from 0 to 40 a drop at 45 lands at
    // 39.5. The target starts equal to the position, so a new body stands still until someone sets
    // another target.
    b.x = b.targetX = std::clamp(x, level_.left + 0.5f, level_.right - 0.5f);
    // Standing on the ground, a body's hit box rests on it: its position is the box's middle less the box's
    // offset from it (a hero's box sits above its feet, where its position is).
    const auto standing = content_.standingHeights.find(config);
    b.y = level_.ground + (standing != content_.standingHeights.end() ? standing->second : 0.0f);
    b.spawnedAt = time_;
    b.cardPlayCount = playCount;
    bodies_.push_back(b);
    return bodies_.back();
}

// Takes effect once; a repeated message is ignored, so the match is not set up twice. The
// acknowledgement goes first, then one instant batch with the power, the mana and the hand, and
// then a first stamp.
void PlayMatch::Ready(const GS::MsgReady& ready) {
    if (ready_) return;
    ready_ = true;
    const float width = level_.right - level_.left;
    auto hero = content_.heroes.find(ready.heroGUIDHash);
    // An unknown hero is replaced by the first one in the content. With no heroes at all both the
    // config and the power are 0, and PlayPower refuses a power of 0.
    if (hero == content_.heroes.end()) hero = content_.heroes.begin();
    const int32_t heroConfig = hero != content_.heroes.end() ? hero->second.playerConfig : 0;
    power_ = hero != content_.heroes.end() ? hero->second.power : 0;
    // In a level from 0 to 40 the local hero starts at 6. An opposing hero starts at 34 and walks
    // to 24, while a stage's objective stands at 14, or at 24 in the tutorial.
    Spawn(Kind::Hero, heroConfig, kLocalPlayer, level_.left + width * 0.15f, 0);
    if (pvp_) {
        // The other hero: another one of the content, when there is one.
        int32_t other = heroConfig;
        for (const auto& [id, h] : content_.heroes)
            if (h.playerConfig != heroConfig) {
                other = h.playerConfig;
                break;
            }
        Spawn(Kind::Hero, other, kOpponent, level_.left + width * 0.85f, 0).targetX =
            level_.left + width * 0.6f;
    } else {
        // The objective stands within the reach of the cards the hero plays from where it starts; the
        // tutorial's sends nobody.
        Spawn(Kind::Objective, content_.objectiveConfig, kNeutralEnemy,
              level_.left + width * (tutorial_ ? 0.6f : 0.35f), 0);
    }
    Deal(ready.gadgetsGUIDHash, ready.gadgetsLevel);
    send_(GS::MsgAcknowledge{});
    GS::MsgSimulationEventBatchBegin begin;
    begin.simulationType = SimulationType::Instant;
    begin.currentServerSimulationTimeScale = 1;
    send_(begin);
    GS::MsgPlayerPowerEventMessage p;
    p.simulationType = SimulationType::Instant;
    p.playerPowerEventFields.powerGUIDHash = power_;
    p.playerPowerEventFields.simulationEventFields = Base(Handle(kLocalPlayer, 0), 0, 0, 0);
    send_(p);
    SendHandAndMana(0);
    GS::MsgSimulationEventBatchEnd end;
    end.simulationType = SimulationType::Instant;
    send_(end);
    Stamp(-1000, -1);
    // The countdown starts by itself after three seconds of ticks unless IntroDone starts it
    // sooner.
    untilCountdown_ = kIntroWait;
}

// The first four cards form the hand, the fifth is shown as next and the rest wait in order. Six
// cards A to F give the hand A B C D, next E and a pile of F. A card without a level counts as
// level 1, and with fewer than five cards next_ stays 0.
void PlayMatch::Deal(const std::vector<int32_t>& deck, const std::vector<int32_t>& levels) {
    hand_.clear();
    drawPile_.clear();
    next_ = 0;
    for (size_t i = 0; i < deck.size(); ++i) {
        levels_[deck[i]] = i < levels.size() ? levels[i] : 1;
        if (i < 4)
            hand_.push_back(deck[i]);
        else if (i == 4)
            next_ = deck[i];
        else
            drawPile_.push_back(deck[i]);
    }
}

// Runs a scripted server step and reports whether it did. An unknown step, a match not yet ready
// or already over, and an opponent's play outside PvP, where no opposing hero is placed, return
// false before anything is sent.
bool PlayMatch::TutorialStep(int32_t stepId) {
    auto it = content_.tutorialSteps.find(stepId);
    if (it == content_.tutorialSteps.end() || !ready_ || over_) return false;
    const PlayContent::ServerStep& step = it->second;
    if (step.kind == PlayContent::ServerStep::Kind::OpponentPlays && (!pvp_ || !step.card)) return false;
    GS::MsgSimulationEventBatchBegin begin;
    begin.simulationType = SimulationType::Instant;
    begin.currentServerSimulationTime = time_;
    begin.currentServerSimulationTimeScale = 1;
    send_(begin);
    if (step.kind == PlayContent::ServerStep::Kind::SetDeck) {
        Deal(step.deck, step.levels);
        SendHandAndMana(0);
    } else {
        GS::MsgCardPlayedEventMessage played;
        played.simulationType = SimulationType::Instant;
        auto& f = played.cardPlayedEventFields;
        f.cardGUIDHash = step.card;
        f.position = {step.x, level_.ground};
        f.playerId = kOpponent;
        // Both sides draw from one counter, so each play has its own number. Act passes the same
        // number to the body it spawns, which links the body to this event when Prediction
        // restates it.
        f.cardEventFields.cardPlayCount = ++playCount_;
        f.cardEventFields.simulationEventFields = Base(Handle(kOpponent, 0), time_, time_, time_);
        send_(played);
        Act(step.card, kOpponent, step.x, playCount_);
    }
    GS::MsgSimulationEventBatchEnd end;
    end.simulationType = SimulationType::Instant;
    send_(end);
    // Predictions wait for the clock; a body spawned before it is in the first one.
    if (clockRunning_) Prediction();
    return true;
}

// Cuts the waiting short: the next tick then stamps the 3. The clock test is needed besides the
// countdown test because countdown_ is back at -1 once the clock runs, just as before the
// countdown.
void PlayMatch::IntroDone() {
    if (ready_ && countdown_ < 0 && !clockRunning_) {
        countdown_ = 3;
        untilCountdown_ = 0;
    }
}

void PlayMatch::Stamp(float stamp, float end) {
    // Each stamp is an instant batch of its own, as every event the client plays.
    GS::MsgSimulationEventBatchBegin begin;
    begin.simulationType = SimulationType::Instant;
    begin.currentServerSimulationTime = time_;
    begin.currentServerSimulationTimeScale = 1;
    send_(begin);
    GS::MsgGameStartEventMessage start;
    start.simulationType = SimulationType::Instant;
    start.simulationEventFields = Base(0, stamp, end, time_);
    send_(start);
    GS::MsgSimulationEventBatchEnd close;
    close.simulationType = SimulationType::Instant;
    send_(close);
}

// Expects mana_ and charge_ to be updated already, since the starting value is rebuilt by adding
// the spent part back. After paying 3 out of 5 mana_ is 2, and the message goes from 5 to 2.
// Passing 0 just restates the hand and mana.
void PlayMatch::SendHandAndMana(float spent) {
    GS::MsgManaEventMessage mana;
    mana.simulationType = SimulationType::Instant;
    mana.manaEventFields.startMana = mana_ + spent;
    mana.manaEventFields.mana = mana_;
    // The client takes a play's spent mana as the power's charge: the mana spent since the power was last
    // used, so that the power comes ready once that reaches its cost.
    mana.manaEventFields.manaSpent = spent > 0 ? charge_ : 0;
    mana.manaEventFields.simulationEventFields = Base(Handle(kLocalPlayer, 0), time_, time_, time_);
    send_(mana);
    GS::MsgPlayerHandEventMessage hand;
    hand.simulationType = SimulationType::Instant;
    hand.playerHandEventFields.handSize = static_cast<uint8_t>(hand_.size());
    hand.playerHandEventFields.cardGUIDHashes = hand_;
    hand.playerHandEventFields.nextCardGUIDHash = next_;
    hand.playerHandEventFields.simulationEventFields = Base(Handle(kLocalPlayer, 0), time_, time_, time_);
    send_(hand);
}

// The local player and owner 1 form one team, the opponent a second, and any other owner the
// third. Only the owners are read, so a temporary body with just an owner set is enough to ask.
bool PlayMatch::Enemies(const Body& a, const Body& b) const {
    auto team = [](uint8_t owner) {
        return owner == kLocalPlayer || owner == 1 ? 0 : owner == kOpponent ? 1 : 2;
    };
    // In a stage the neutral enemy is the player's only opponent; in PvP it is nobody's.
    const int ta = team(a.owner), tb = team(b.owner);
    if (ta == tb) return false;
    return pvp_ ? ta != 2 && tb != 2 : true;
}

// Shots are never chosen as targets. At equal distance the body earlier in the list wins, and null
// means that no enemy is within range.
PlayMatch::Body* PlayMatch::Nearest(const Body& from, float within) {
    Body* best = nullptr;
    for (Body& b : bodies_)
        if (b.Alive() && b.kind != Kind::Shot && Enemies(from, b) && std::fabs(b.x - from.x) <= within &&
            (!best || std::fabs(b.x - from.x) < std::fabs(best->x - from.x)))
            best = &b;
    return best;
}

// A dead body is left alone, so the time of its death stays that of the first fatal hit. Noting
// the time of the hit makes the next Prediction send the health. A shot of 0.35 takes 0.0525 from
// a hero.
void PlayMatch::Damage(Body& target, float amount) {
    if (!target.Alive()) return;
    const float scale = target.kind == Kind::Hero ? kHeroDamageScale : 1.0f;
    target.health = std::max(0.0f, target.health - amount * scale);
    target.lastHit = time_;
    if (target.health <= 0) target.diedAt = time_;
}

// Changes the state without sending anything, so the caller announces the play and the next
// Prediction shows its result. It does not check cost, hand or clock; PlayCard, PlayPower and
// TutorialStep do that beforehand.
void PlayMatch::Act(int32_t card, uint8_t owner, float x, uint16_t playCount) {
    auto it = content_.cards.find(card);
    const PlayContent::Card info = it != content_.cards.end() ? it->second : PlayContent::Card{};
    // Used just to read the hero's x as an argument of Spawn. It must not be used after that call,
    // which may move the bodies.
    const Body* hero = nullptr;
    for (const Body& b : bodies_)
        if (b.kind == Kind::Hero && b.owner == owner) hero = &b;
    switch (info.behaviour) {
        case PlayContent::Behaviour::Creature: {
            Body& b = Spawn(Kind::Creature, info.objectConfig, owner, x, playCount);
            b.diesAt = time_ + (info.lifetime > 0 ? info.lifetime : kCreatureLife);
            break;
        }
        case PlayContent::Behaviour::Trap: {
            Body& b = Spawn(Kind::Trap, info.objectConfig, owner, x, playCount);
            b.diesAt = time_ + (info.lifetime > 0 ? info.lifetime : kTrapLife);
            break;
        }
        case PlayContent::Behaviour::Shot: {
            // From the hero to where the card was dropped.
            Body& b = Spawn(Kind::Shot, info.objectConfig, owner, hero ? hero->x : x, playCount);
            // Spawn set the target to the starting point, so the real one is given here, with the
            // same margin as any other position. Without it the shot would land where it started.
            b.targetX = std::clamp(x, level_.left + 0.5f, level_.right - 0.5f);
            b.y = level_.ground + 1;
            break;
        }
        case PlayContent::Behaviour::None:
            // The hero acts itself: it goes to the spot and strikes what stands there.
            for (Body& b : bodies_)
                if (b.kind == Kind::Hero && b.owner == owner)
                    b.targetX = std::clamp(x, level_.left + 0.5f, level_.right - 0.5f);
            // The strike lands at once around the drop spot, while the hero needs the following
            // ticks to walk there.
            for (Body& b : bodies_)
                if (b.Alive() && b.owner != owner && std::fabs(b.x - x) <= kBlast) {
                    Body probe;
                    // Enemies reads nothing but the owner, so the probe needs no position or kind.
                    probe.owner = owner;
                    if (Enemies(probe, b)) Damage(b, kHeroStrike);
                }
            break;
    }
}

// A play that is refused for its index or cost is still answered with a batch holding the hand and
// mana, which puts the client back on the server's state. Before the clock runs or after the end
// it returns false without sending anything.
bool PlayMatch::PlayCard(const GS::MsgPlayCard& play) {
    if (!clockRunning_ || over_) return false;
    // The index comes from the client, so it is checked before it is used on the hand.
    const bool inHand = play.cardIndex >= 0 && play.cardIndex < static_cast<int32_t>(hand_.size());
    const int32_t card = inHand ? hand_[static_cast<size_t>(play.cardIndex)] : 0;
    const float cost = inHand ? content_.CostOf(card, levels_[card]) : 0;
    // Mana is summed in small steps, and the tolerance absorbs rounding: 1.99995 still pays for a
    // card that costs 2.
    const bool taken = inHand && mana_ + 1e-4f >= cost;
    GS::MsgSimulationEventBatchBegin begin;
    begin.simulationType = SimulationType::Instant;
    begin.currentServerSimulationTime = time_;
    begin.currentServerSimulationTimeScale = 1;
    send_(begin);
    if (taken) {
        GS::MsgCardPlayedEventMessage played;
        played.simulationType = SimulationType::Instant;
        auto& f = played.cardPlayedEventFields;
        f.cardGUIDHash = card;
        f.position = play.playPosition;
        f.playerId = kLocalPlayer;
        f.cardEventFields.cardPlayCount = ++playCount_;
        f.cardEventFields.simulationEventFields = Base(Handle(kLocalPlayer, 0), time_, time_, time_);
        send_(played);
        // Both totals change before SendHandAndMana is called below, which reports them as the
        // state after the play.
        mana_ -= cost;
        charge_ += cost;
        ++cardsPlayed_;
        // The played card goes under the deck; the next card comes from its top.
        hand_[static_cast<size_t>(play.cardIndex)] = next_;
        // With the hand A B C D, next E and pile F, playing B gives A E C D, next F and pile B.
        // Adding the played card before taking the front means the pile is not empty at that
        // point, even for a deck of five.
        drawPile_.push_back(card);
        next_ = drawPile_.front();
        drawPile_.pop_front();
        Act(card, kLocalPlayer, play.playPosition.x, playCount_);
    }
    SendHandAndMana(taken ? cost : 0);
    GS::MsgSimulationEventBatchEnd end;
    end.simulationType = SimulationType::Instant;
    send_(end);
    Prediction();
    return taken;
}

// Unlike a card, a refused power sends no answer. The charge grows by the cost of the cards
// played: for a power that costs 6, cards of 4 and 3 bring it to 7, and using the power sets it to
// 0, so the extra 1 is not carried over.
bool PlayMatch::PlayPower(const GS::MsgPlayPower& play) {
    if (!clockRunning_ || over_ || !power_) return false;
    // The power is paid from its charge, which it empties.
    const float cost = content_.CostOf(power_, 1);
    if (charge_ + 1e-4f < cost) return false;
    charge_ = 0;
    GS::MsgSimulationEventBatchBegin begin;
    begin.simulationType = SimulationType::Instant;
    begin.currentServerSimulationTime = time_;
    begin.currentServerSimulationTimeScale = 1;
    send_(begin);
    GS::MsgCardPlayedEventMessage played;
    played.simulationType = SimulationType::Instant;
    auto& f = played.cardPlayedEventFields;
    f.cardGUIDHash = power_;
    f.position = play.playPosition;
    f.isPower = true;
    f.playerId = kLocalPlayer;
    f.cardEventFields.cardPlayCount = ++playCount_;
    f.cardEventFields.simulationEventFields = Base(Handle(kLocalPlayer, 0), time_, time_, time_);
    send_(played);
    GS::MsgSimulationEventBatchEnd end;
    end.simulationType = SimulationType::Instant;
    send_(end);
    Act(power_, kLocalPlayer, play.playPosition.x, playCount_);
    Prediction();
    return true;
}

// Advances the match by dt: mana, the opponent's spawn, movement and damage, expiry, then the
// outcome. Knockouts are judged before the time limit, so one in the last step is not reported as
// a timeout.
void PlayMatch::Rules(float dt) {
    mana_ = std::min(maxMana_, mana_ + kManaPerSecond * dt);
    const float width = level_.right - level_.left;
    // The opponent: a creature now and then, from its hero or from the stage's objective.
    untilOpponent_ -= dt;
    if (untilOpponent_ <= 0 && !tutorial_ && content_.creatureConfig) {
        untilOpponent_ = kOpponentEvery;
        // Walks a copy because Spawn appends to bodies_, which would invalidate the loop over the
        // original.
        for (const Body& b : std::vector<Body>(bodies_))
            if (b.Alive() && (b.kind == Kind::Objective || (b.kind == Kind::Hero && b.owner == kOpponent)))
                Spawn(Kind::Creature, content_.creatureConfig, b.owner, b.x - 1, 0).diesAt =
                    time_ + kCreatureLife;
    }
    // Bodies act one after another and hits count at once, so a body killed earlier in this pass
    // no longer acts. Nothing is added or removed inside the loop, which keeps the pointers from
    // Nearest usable.
    for (Body& b : bodies_) {
        if (!b.Alive()) continue;
        switch (b.kind) {
            case Kind::Hero:
            case Kind::Objective: {
                const float speed = b.owner == kOpponent ? kOpponentWalk : kHeroSpeed;
                // Clamping the remaining distance makes the body stop exactly on its target. With
                // dt 0.1 a hero may move 0.4, so a gap of 0.25 is closed by 0.25 and the next step
                // is 0.
                const float step = std::clamp(b.targetX - b.x, -speed * dt, speed * dt);
                b.x += step;
                break;
            }
            case Kind::Creature: {
                // Along the ground to the nearest enemy; it hits what is within its reach.
                if (Body* foe = Nearest(b, width)) {
                    const float gap = foe->x - b.x;
                    // In one step a creature either walks or hits, not both.
                    if (std::fabs(gap) > kReach)
                        b.x += std::clamp(gap, -kCreatureSpeed * dt, kCreatureSpeed * dt);
                    else
                        Damage(*foe, kCreatureDps * dt);
                }
                break;
            }
            case Kind::Trap:
                // A trap hurts what walks onto it, not what stands there.
                if (Body* foe = Nearest(b, kTrapReach); foe && foe->kind != Kind::Objective)
                    Damage(*foe, kTrapDps * dt);
                break;
            case Kind::Shot: {
                const float gap = b.targetX - b.x;
                b.x += std::clamp(gap, -kShotSpeed * dt, kShotSpeed * dt);
                // Reached in the same step in which the clamp closes the gap; at 12 units per
                // second a flight of 6 units takes half a second. The shot then hurts each enemy
                // within the blast radius and ends itself.
                if (std::fabs(b.targetX - b.x) < 1e-3f) {
                    for (Body& foe : bodies_)
                        if (foe.Alive() && foe.kind != Kind::Shot && Enemies(b, foe) &&
                            std::fabs(foe.x - b.x) <= kBlast)
                            Damage(foe, kShotDamage);
                    b.diedAt = time_;
                }
                break;
            }
        }
        // A negative diesAt means no expiry. The check for life keeps the time of death of a body
        // that was already killed.
        if (b.diesAt >= 0 && time_ >= b.diesAt && b.Alive()) b.diedAt = time_;
    }
    // Heroes are never removed: a hero at no health ends the match.
    auto alive = [&](Kind kind, uint8_t owner) {
        for (const Body& b : bodies_)
            if (b.kind == kind && b.owner == owner) return b.health > 0;
        // A body that does not exist counts as dead, so a match missing its hero or objective ends
        // on the first step.
        return false;
    };
    const bool localAlive = alive(Kind::Hero, kLocalPlayer);
    if (pvp_) {
        const bool opponentAlive = alive(Kind::Hero, kOpponent);
        // Both heroes can fall in the same step, which is a draw; otherwise the one still standing
        // wins.
        if (!localAlive || !opponentAlive)
            End(!localAlive && !opponentAlive ? kNoWinner : localAlive ? kLocalPlayer : kOpponent,
                LossReason::PlayerKo);
    } else if (!alive(Kind::Objective, kNeutralEnemy)) {
        scored_ = level_.scoringPoints > 0;
        End(kLocalPlayer, LossReason::ObjectKo);
    } else if (!localAlive) {
        End(kNeutralEnemy, LossReason::PlayerKo);
    }
    if (!over_ && level_.timeLimit > 0 && time_ >= level_.timeLimit) {
        // The timer: in a stage the objective still stands, so the player lost; in PvP the healthier hero
        // wins.
        float local = 0, opponent = 0;
        for (const Body& b : bodies_)
            if (b.kind == Kind::Hero) (b.owner == kLocalPlayer ? local : opponent) = b.health;
        End(!pvp_              ? kNeutralEnemy
            : local > opponent ? kLocalPlayer
            : local < opponent ? kOpponent
                               : kNoWinner,
            LossReason::Timeout);
    }
}

// The first outcome stands and later calls change nothing. This only records it: Prediction sends
// the game over event, and Tick sends the result after it.
void PlayMatch::End(uint8_t winner, LossReason reason) {
    if (over_) return;
    over_ = true;
    winner_ = winner;
    // A draw has no loser.
    lossReason_ = static_cast<uint8_t>(winner == kNoWinner ? LossReason::None : reason);
}

// Goes through waiting, countdown and running match. Once the match is over and the clock has been
// stopped, further calls return at once.
void PlayMatch::Tick() {
    if (!ready_ || (over_ && !clockRunning_)) return;
    if (!clockRunning_) {
        // The intro, then the countdown 3, 2, 1 a second apart, then the clock starts at 0.
        untilCountdown_ -= kTickSeconds;
        if (untilCountdown_ > 0) return;
        // The stamps go out as -3, -2, -1 and 0, one second apart, and the last one starts the
        // clock. IntroDone may already have set the 3, in which case it is kept.
        if (countdown_ < 0) countdown_ = 3;
        untilCountdown_ = 1;
        // Predictions wait for the clock (the client reads none before it runs); the stamps keep the session
        // from taking the intro for a silent server.
        // The clock's start carries the time limit; open-ended (-1) for a level without one.
        Stamp(countdown_ == 0 ? 0.0f : -static_cast<float>(countdown_),
              countdown_ == 0 && level_.timeLimit > 0 ? level_.timeLimit : -1);
        // The decrement after the test leaves countdown_ at -1 once the clock runs.
        if (countdown_-- == 0) {
            clockRunning_ = true;
            Prediction();
        }
        return;
    }
    if (over_) return;
    // Time moves before the rules, so hits and deaths of this step carry the same time that
    // Prediction sends and compares with.
    time_ += kTickSeconds;
    Rules(kTickSeconds);
    Prediction();
    if (over_) {
        send_(GS::MsgGameResult{});
        // Stopping the clock after the final prediction and the result is what ends the ticking.
        clockRunning_ = false;
    }
}

// Sends the state of the match as one batch: each body's lifetime, its other events, the mana and,
// at the end, the score and outcome. It runs after each step and again after a play, so the client
// sees a new body without waiting for the next tick.
void PlayMatch::Prediction() {
    GS::MsgSimulationEventBatchBegin begin;
    begin.simulationType = SimulationType::Prediction;
    begin.currentServerSimulationTime = time_;
    begin.currentServerSimulationTimeScale = 1;
    send_(begin);
    const float until = time_ + kTickSeconds;
    for (Body& b : bodies_) {
        GS::MsgObjectLifetimeEventMessage life;
        life.simulationType = SimulationType::Prediction;
        auto& l = life.objectLifetimeEventFields;
        l.objectType = b.kind == Kind::Hero   ? "Player"
                       : b.kind == Kind::Shot ? "Projectile"
                                              : "ObjectGeneric";
        l.configGUIDHash = b.config;
        l.startPosition = {b.x, b.y};
        l.playerID = b.owner;
        l.level = 1;
        l.cardEventFields.cardPlayCount = b.cardPlayCount;
        // A body restates its lifetime from its spawn, open while it lives, ended when it died.
        l.cardEventFields.simulationEventFields =
            Base(b.handle, b.spawnedAt, b.Alive() ? -1 : b.diedAt, time_);
        send_(life);
        // The spawn event is sent once per body, while its lifetime is restated in each
        // prediction.
        if (!b.spawnSent) {
            b.spawnSent = true;
            GS::MsgObjectSpawnedEventMessage spawned;
            spawned.simulationType = SimulationType::Prediction;
            spawned.simulationEventFields = Base(b.handle, time_, time_, time_);
            send_(spawned);
        }
        if (b.kind == Kind::Objective) {
            GS::MsgIsObjectiveEventMessage objective;
            objective.simulationType = SimulationType::Prediction;
            objective.isObjectiveEventFields.objectiveCategory = "MainObjective";
            objective.isObjectiveEventFields.simulationEventFields = Base(b.handle, time_, time_, time_);
            send_(objective);
        }
        // The exact comparison of floats works because lastHit is a plain copy of time_. A second
        // prediction at the same time sends the health again.
        if (b.health != b.sentHealth || b.lastHit == time_) {
            b.sentHealth = b.health;
            GS::MsgHealthEventMessage health;
            health.simulationType = SimulationType::Prediction;
            health.healthEventFields.newHealthRatio = Ratio(b.health);
            health.healthEventFields.simulationEventFields = Base(b.handle, time_, time_, time_);
            send_(health);
        }
        // The dead still had their lifetime and, if due, their last health sent above, but they
        // get no further movement.
        if (!b.Alive()) continue;
        // Where it goes until the next prediction, as the rules would move it.
        const float dx = b.kind == Kind::Shot ? std::clamp(b.targetX - b.x, -kShotSpeed * kTickSeconds,
                                                           kShotSpeed * kTickSeconds)
                                              : 0.0f;
        // Only shots are given a speed; other bodies are sent as standing and show their new x in
        // the next prediction. With a tick of 0.1 seconds, a shot 0.5 short of its target gets a
        // velocity of 5 instead of 12, so it does not overshoot.
        GS::MsgLinearTrajectoryEventMessage move;
        move.simulationType = SimulationType::Prediction;
        auto& m = move.linearTrajectoryEventFields;
        m.velocity = {dx / kTickSeconds, 0};
        m.trajectoryEventFields.startPosition = {b.x, b.y};
        m.trajectoryEventFields.endPosition = {b.x + dx, b.y};
        m.trajectoryEventFields.trajectoryType = "DeliberateSingleAnim";
        m.trajectoryEventFields.cardEventFields.simulationEventFields = Base(b.handle, time_, until, time_);
        send_(move);
    }
    if (clockRunning_) {
        // Mana fills between predictions.
        GS::MsgManaEventMessage mana;
        mana.simulationType = SimulationType::Prediction;
        mana.manaEventFields.startMana = mana_;
        // Forecasts the same gain that Rules will add in the next step, with the same cap.
        mana.manaEventFields.mana = std::min(maxMana_, mana_ + kManaPerSecond * kTickSeconds);
        mana.manaEventFields.simulationEventFields = Base(Handle(kLocalPlayer, 0), time_, until, time_);
        send_(mana);
    }
    if (over_ && scored_) {
        // The stage's objective destroyed: the player's points, which the client's goal counter shows.
        GS::MsgPointCollectedEventMessage point;
        point.simulationType = SimulationType::Prediction;
        point.pointCollectedEventFields.playerId = kLocalPlayer;
        // The field is one byte wide, so the total is capped before the cast: 300 points are sent
        // as 255, not wrapped to 44.
        point.pointCollectedEventFields.pointsNumber =
            static_cast<uint8_t>(std::min(level_.scoringPoints, 255));
        point.pointCollectedEventFields.simulationEventFields =
            Base(Handle(kLocalPlayer, 0), time_, time_, time_);
        send_(point);
    }
    if (over_) {
        GS::MsgGameOverEventMessage o;
        o.simulationType = SimulationType::Prediction;
        o.gameOverEventFields.winnerId = winner_;
        o.gameOverEventFields.lossReason = lossReason_;
        o.gameOverEventFields.simulationEventFields = Base(0, time_, time_, time_);
        send_(o);
    }
    GS::MsgSimulationEventBatchEnd end;
    end.simulationType = SimulationType::Prediction;
    send_(end);
    // The dead are restated a second longer, so that a client a little behind destroys them as their
    // lifetimes say, then forgotten.
    std::erase_if(bodies_,
                  [&](const Body& b) { return !b.Alive() && b.kind != Kind::Hero && b.diedAt < time_ - 1; });
}

}  // namespace Peers
