#include "match/controller/RunningMatch.h"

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

const LevelBuilder* RunningMatch::Level() {
    const GameController* c = Controller();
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

IObjectView* RunningMatch::LocalHero() {
    const GameController* c = Controller();
    return c ? c->LocalPlayerController() : nullptr;
}

namespace {
// Views join from their Awake or Start, when a controller of the scene may not have woken yet.
GameController* ControllerOfViews(bool joining) {
    if (GameController::HasInstance()) return GameController::Instance();
    return joining ? rt::FindObjectOfType<GameController>() : nullptr;
}
}  // namespace

std::optional<MatchViews> RunningMatch::Views(bool joining) {
    const GameController* c = ControllerOfViews(joining);
    if (!c) return std::nullopt;
    return c->Views();
}

void RunningMatch::SetViews(const MatchViews& views, bool joining) {
    if (GameController* c = ControllerOfViews(joining)) c->SetViews(views);
}

}  // namespace ProjectVantor::Match
