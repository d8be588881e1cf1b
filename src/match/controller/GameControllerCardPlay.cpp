// What the card play and its rules read of this match.
#include "match/controller/GameController.h"

namespace ProjectVantor::Match {

// Forwards the card play's questions to the controller's own state, behind two interfaces served
// by one object. The answers are read at the moment of the call and nothing is cached, so the card
// play sees changes at once. Being nested, the class can reach the controller's private fields. It
// holds a plain reference, so it must not outlive the controller, which owns it.
class GameController::CardPlayReads final : public CardPlayMatch, public IPlayPositionMatch {
public:
    explicit CardPlayReads(GameController& controller) : _controller(controller) {}

    // CardPlayMatch
    Card* HandCard(int32_t slot) const override {
        // A slot outside 0 to kHandSize - 1 gives null instead of reading past the hand.
        return slot >= 0 && slot < kHandSize ? _controller._hand[slot] : nullptr;
    }
    Card* NextCard() const override { return _controller._nextCard; }
    Card* Power() const override { return _controller._power; }
    float CurrentMana() const override { return _controller._currentMana; }
    float ManaSpent() const override { return _controller._manaSpent; }
    bool LimitedMana() const override { return _controller._limitedMana; }
    const GameVariables* Variables() const override { return _controller._gameVariables; }
    IObjectView* LocalHeroView() const override { return _controller.LocalPlayerController(); }
    bool LocalPlayerStunned() const override { return _controller._localPlayerStunned; }
    bool CardIsBeingPlayed() const override { return _controller._cardIsBeingPlayed; }
    bool Over() const override {
        // The match counts as over as soon as the game-over animation coroutine has started, even
        // if _gameOver is still false.
        return _controller._gameOver || _controller._hasStartedGameOverAnimationCoroutine;
    }
    bool PlainPvE() const override { return _controller.PvE.first && !_controller.PvE.second; }
    std::span<const TutorialTriggerAreaGame> TutorialTriggerAreas() const override {
        return _controller._level.TutorialTriggerAreas();
    }

    // IPlayPositionMatch
    std::optional<PlayHero> Hero() const override {
        // Without a local hero the result is empty, so callers must test it before using a
        // position.
        IObjectView* hero = _controller.LocalPlayerController();
        if (!hero) return std::nullopt;
        PlayHero h;
        h.position = hero->Position();
        if (IObjectCenter* center = hero->Center()) {
            h.center = center->Center();
            h.centerOffset = center->CenterOffset();
        } else {
            // A view without a centre uses its position as the centre, and centerOffset keeps its
            // default.
            h.center = h.position;
        }
        h.hasMovedDuringLastUpdate = hero->HasMovedDuringLastUpdate();
        h.isGrounded = hero->IsGrounded();
        return h;
    }
    std::span<const LevelZone> LevelZones() const override { return _controller.LevelZones(); }
    std::span<const DataCommon::NoActionArea> NoActionAreas() const override {
        return _controller.NoActionAreas();
    }
    const std::vector<PathPoint>& GetShortestPath(rt::Vector2 position, bool jumpsOnly) override {
        // The path is handed on by reference, without a copy.
        return _controller.Graph().GetShortestPath(position, jumpsOnly);
    }
    rt::Vector2 PathAccessibilitySize() const override { return _controller.Graph().PathAccessibilitySize(); }

private:
    GameController& _controller;
};

std::unique_ptr<GameController::CardPlayReads> GameController::MakeCardPlayReads(GameController& controller) {
    return std::make_unique<CardPlayReads>(controller);
}

// Built here, where the match's reads are complete.
GameController::GameController()
    : _cardPlayReads(MakeCardPlayReads(*this)),
      _cardPlay(*_cardPlayReads, *_cardPlayReads),
      _level([this] { LevelTopologyHasChanged(); }) {
    // Starts with an empty set of views, after the members above have been built.
    SetViews(MatchViews{});
}

// Defaulted in this file because destroying the owned CardPlayReads needs its full definition.
GameController::~GameController() = default;

}  // namespace ProjectVantor::Match
