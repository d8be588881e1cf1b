// CardPlay: the local player's card play in one match. It keeps which card is selected (a hand slot, the
// power, the free move or the cannon's own shot) with its info and targeting nodes, the pointer as the
// play last read it (screen and world), the position the cannon forces, the tutorial's restricted area and
// blocks, and the play-position rules of the selected card. Once a frame Update decides at the pointer
// whether the card may be played there and decides the frame's release: outside the hand strip it sends the
// play to the session (or refuses it, with the sound and the reasons logged) and drops the selection; over
// the strip it keeps the card, or puts back a card whose drag the hand's widget says ended. A shot of the
// cannon starts the wait for its flight, which ends when the cannon mode stops.
//
// What it reads of the match (hand, mana, the local hero, whether a card is in its played visual) comes
// through CardPlayMatch; the pointer, hand strip, previews and HUD through the match's views. The effects
// of a play are the server's: nothing here waits for an answer. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Event.h"
#include "Vector2.h"
#include "match/cardplay/PlayPositionRules.h"
#include "match/controller/MatchViews.h"
#include "match/level/LevelBuilder.h"

namespace ProjectVantor::CardModel {
class CardInfoNode;
class CardInteractionNode;
}  // namespace ProjectVantor::CardModel

class GameVariables;

namespace ProjectVantor::Match {

// What card play reads of the running match. The bodies answer for a match with an empty hand, no mana
// and no local hero.
class CardPlayMatch {
public:
    virtual ~CardPlayMatch() = default;
    // The card of a hand slot (0 to the hand length - 1), null for an empty slot.
    virtual Card* HandCard(int32_t /*slot*/) const { return nullptr; }
    virtual Card* NextCard() const { return nullptr; }
    virtual Card* Power() const { return nullptr; }
    virtual float CurrentMana() const { return 0; }
    // The mana spent since the power was last used: what the power is paid from.
    virtual float ManaSpent() const { return 0; }
    virtual bool LimitedMana() const { return false; }
    // The match's tuning; null before the match has it.
    virtual const GameVariables* Variables() const { return nullptr; }
    virtual IObjectView* LocalHeroView() const { return nullptr; }
    virtual bool LocalPlayerStunned() const { return false; }
    // A card of the local player is in its played visual.
    virtual bool CardIsBeingPlayed() const { return false; }
    // The match is over, or its game-over sequence has started.
    virtual bool Over() const { return false; }
    // A campaign match without a bot: the tutorial's input block does not pause any AI.
    virtual bool PlainPvE() const { return true; }
    virtual std::span<const TutorialTriggerAreaGame> TutorialTriggerAreas() const { return {}; }
};

class CardPlay {
public:
    static constexpr int32_t kHandSize = 4;

    // Both must outlive the card play.
    CardPlay(CardPlayMatch& match, IPlayPositionMatch& positions);
    CardPlay(const CardPlay&) = delete;
    CardPlay& operator=(const CardPlay&) = delete;

    // The presentation it talks to; empty members keep their no-op implementation.
    void SetViews(const MatchViews& views);
    // The card selected when no card is: moving the hero.
    void SetFreeMove(Card* freeMove) { _freeMove = freeMove; }

    // Once a frame: reads the pointer, decides where and whether the selected card may be played, shows the
    // preview, and plays or refuses the card on a release outside the hand strip.
    void Update();

    // Selection. Index -1 is the free move (or nothing), 0 to kHandSize - 1 a hand slot, kHandSize the
    // power, kHandSize + 1 a card the card play selects itself (the cannon's shot).
    void SelectCard(int32_t index, bool force);
    void SelectPower(bool force);
    void SelectCustomCard(Card* card);
    void UnSelectCard(bool force);
    bool IsFreeMoveSelected() const;
    int32_t SelectedCard() const { return _selectedCard; }
    bool SelectedCardIsPower() const { return _selectedCard == kHandSize; }
    bool SelectedCardIsCustomCard() const { return _selectedCard == kHandSize + 1; }
    bool SelectedCardIsGadgetInHand() const { return _selectedCard >= 0 && _selectedCard < kHandSize; }
    // Raised with the new index by SelectCard, SelectPower and UnSelectCard.
    rt::Event<int32_t> onCardSelected;

    // The hand's widget of that slot (kHandSize: the power's) ended a drag. The card play's next Update takes
    // it with the frame's release: dropped over the strip, the card is put back (tapped off, to the free move
    // where that is allowed); elsewhere the release plays it as any release does.
    void EndDrag(int32_t index) { _endedDrag = index; }

    // Sends the selected card's play at the position; false when nothing was sent.
    bool PlayCard(rt::Vector2 position);
    void SnapCardAtRestrictedArea(rt::Vector2 offset);

    // Tutorial hooks.
    void RestrictCardPlayToArea(int32_t areaId);
    void DisableInputs(bool state);
    void HeroPowerState(bool visible, bool usable);
    bool PowerDisabled() const { return _disabledPower; }

    // The catch-up cannon: its start selects the shot (and drops a dragged card), aimed at the focus until
    // the pointer is pressed; its stop ends the wait for the shot's flight and the selection.
    void StartCannonMode(std::optional<rt::Vector2> focus);
    void StopCannonMode();
    bool IsInCannonMode() const { return _isInCannonMode; }
    bool IsWaitingForCannonFlight() const { return _isWaitingForCannonFlight; }

    // Game over: free move and listeners gone, nothing selected from then on.
    void EndMatch();
    // The level's paths changed: a selected path card finds its paths again.
    void LevelTopologyHasChanged();

    // Limited mana: could the card replacing a played hand card be paid, and the next-card hint for a
    // selection.
    bool NextCardCouldBePlayedAfterNextMove() const;
    void RefreshNextCardCountDownFillAmount(int32_t selectedCard);

    // What the card play reads of the match (the hand's widgets show the same mana).
    const CardPlayMatch& MatchReads() const { return _match; }
    const PlayPositionRules& PlayPosition() const { return _playPosition; }
    bool CanPlayCard() const { return _canPlayCard; }
    rt::Vector2 MouseScreenPosition() const { return m_mouseScreenPosition; }
    rt::Vector2 MouseWorldPosition() const { return _mouseWorldPosition; }
    // The pointer the card play last read is over the hand strip: the one answer the card play and the
    // hand's widgets share.
    bool PointerOverHand() const {
        return _views.input->IsMouseInsideCardsContainer(m_mouseScreenPosition.y);
    }

    // Settings of the scene object (the controller's fields).
    float m_tutorialRestrictedAreasnappingDistance = 1.5f;
    // Free move allowed: with no card selected the free move is.
    bool m_canDeselectCard = true;

private:
    // The selected card's node becomes the one its rules and previews follow.
    void Follow(Card* card);
    // A hand slot or the power, pressed (a toggle) or dragged (force: never a toggle).
    void Select(int32_t index, Card* card, bool force);
    void SelectFreeMoveOrNothing();
    // The point the tutorial's restricted area tests for a play at the position.
    rt::Vector2 RestrictedAreaTestedPoint(rt::Vector2 position, bool projectAim) const;
    void RefuseRelease(bool hasMana, bool canBePlayedHere);

    CardPlayMatch& _match;
    MatchViews _views;
    PlayPositionRules _playPosition;

    Card* _freeMove = nullptr;
    int32_t _selectedCard = -1;
    CardModel::CardInfoNode* _selectedCardInfo = nullptr;
    CardModel::CardInteractionNode* _selectedCardInteraction = nullptr;
    bool _canPlayCard = false, _disabledInputs = false, _disabledPower = false;
    bool _loggedInputDisabled = false;
    rt::Vector2 m_mouseScreenPosition, _mouseWorldPosition;
    std::optional<rt::Vector2> _forcedMouseFocusPosition;
    std::optional<TutorialTriggerAreaGame> _restrictedCardPlayArea;
    bool _isInCannonMode = false, _isWaitingForCannonFlight = false;
    std::optional<int32_t> _endedDrag;  // the slot whose drag ended since the last Update
};

}  // namespace ProjectVantor::Match
