/*
 * Forwards questions and commands about the running match to the game controller, looking the
 * controller up anew on each call and keeping no pointer of its own. Without a controller, getters
 * return null, zero or another neutral value, and commands do nothing. Views take a second path
 * that can also reach a controller which has not woken yet.
 */
#include "match/controller/RunningMatch.h"

#include "engine/core/CoroutineManager.h"
#include "match/controller/GameController.h"

namespace ProjectVantor::Match {

namespace {
// The first controller that woke; a duplicate never answers.
GameController* Controller() {
    return GameController::HasInstance() ? GameController::Instance() : nullptr;
}
}  // namespace

CardPlay* RunningMatch::Cards() {
    GameController* c = Controller();
    return c ? &c->Cards() : nullptr;
}

LevelBuilder* RunningMatch::Level() {
    GameController* c = Controller();
    return c ? &c->Level() : nullptr;
}

const ObjectTable* RunningMatch::Objects() {
    const GameController* c = Controller();
    return c ? &c->Objects() : nullptr;
}

uint32_t RunningMatch::LocalPlayerId() {
    const GameController* c = Controller();
    return c ? c->LocalPlayerId() : 0;
}

// Null can mean either that there is no controller or that the controller has no hero to give.
IObjectView* RunningMatch::LocalHero() {
    const GameController* c = Controller();
    return c ? c->LocalPlayerController() : nullptr;
}

IObjectView* RunningMatch::RemoteHero() {
    const GameController* c = Controller();
    return c ? c->RemotePlayerController() : nullptr;
}

rt::Color RunningMatch::PlayerColor(uint32_t playerId) {
    const GameController* c = Controller();
    return c ? c->GetPlayerColor(playerId) : rt::Color::White();
}

// The values are read at the time of the call and do not follow the match afterwards; the pointers
// still refer to the objects the controller named.
std::optional<MatchStatus> RunningMatch::Status() {
    const GameController* c = Controller();
    if (!c) return std::nullopt;
    MatchStatus s;
    s.initialized = c->IsInitialized();
    s.gameMode = c->GameMode();
    s.levelInfo = c->CurrentLevelInfo();
    s.variables = c->Variables();
    s.tutorialLevel = c->IsTutorialLevel();
    s.singleOpponent = c->PvSingleOpponent();
    s.limitedMana = c->LimitedMana();
    s.gameOver = c->GameOver();
    s.gameOverEvent = c->GameOverEventPlayed();
    s.mana = c->CurrentMana();
    s.totalWaves = c->TotalWavesCount;
    s.remainingWaves = c->RemainingWaves;
    s.collectCount = c->CollectCount();
    s.collectTotal = c->CollectTotal();
    return s;
}

std::optional<MatchClock> RunningMatch::Clock() {
    const GameController* c = Controller();
    if (!c) return std::nullopt;
    // The values are matched to the fields of MatchClock by position, so their order must follow
    // the struct.
    return MatchClock{c->SimulationTime(), c->CurrentTimeScale(), c->ConnectionLost};
}

void RunningMatch::SetManaSpent(float value) {
    if (GameController* c = Controller()) c->SetManaSpent(value);
}

void RunningMatch::CameraZoomedOnPlayerDuringGameOver() {
    // The rest of the game over runs as a coroutine, so it need not be finished when this call
    // returns.
    if (GameController* c = Controller())
        CobbalEngine::Core::CoroutineManager::StartCoroutine(c->OnCameraZoomedOnPlayerDuringGameOver(), c);
}

MatchViews RunningMatch::JoinedViews() {
    const GameController* c = Controller();
    return c ? c->Views() : MatchViews{};
}

namespace {
// Views join from their Awake or Start, when a controller of the scene may not have woken yet.
GameController* ControllerOfViews(bool joining) {
    if (GameController::HasInstance()) return GameController::Instance();
    // Leaving does not search the scene, so without a woken controller it ends with nothing
    // changed.
    return joining ? rt::FindObjectOfType<GameController>() : nullptr;
}
}  // namespace

// Hands out a copy: a change to it reaches the controller only through SetViews. The empty
// optional tells a missing controller apart from a set with no views in it.
std::optional<MatchViews> RunningMatch::Views(bool joining) {
    const GameController* c = ControllerOfViews(joining);
    if (!c) return std::nullopt;
    return c->Views();
}

// Replaces the whole set, so callers read it, change one member and write it back. Pass the same
// `joining` as for the read; with false, a controller that has not woken would be read but not
// written.
void RunningMatch::SetViews(const MatchViews& views, bool joining) {
    if (GameController* c = ControllerOfViews(joining)) c->SetViews(views);
}

}  // namespace ProjectVantor::Match
