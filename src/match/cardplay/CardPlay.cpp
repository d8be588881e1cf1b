/*
 * Turns the pointer and the presses on the hand into selections, previews and plays. The selection
 * is an index plus the info and interaction node of its card; Follow sets the node and hands it to
 * the position rules and the previews, so the three stay on the same card. Update runs in a fixed
 * order: ended drag, input blocks, pointer, snapping to the tutorial area, verdict, preview, and
 * last the release. A release leads to PlayCard or RefuseRelease, and both paths then ask
 * UnSelectCard to fall back to the free move or to nothing.
 */
#include "match/cardplay/CardPlay.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "cardmodel/Card.h"
#include "cardmodel/CardExtension.h"
#include "cardmodel/CardInfoNode.h"
#include "cardmodel/targeting/InteractionNodes.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/events/IGameplayEventManager.h"
#include "gamedata/GameConstants.h"
#include "match/controller/TutorialInputHold.h"

namespace ProjectVantor::Match {

using CobbalEngine::Debug;
using CobbalEngine::Core::GameplayEvent;
using CobbalEngine::Core::GameplayEventData;
using CobbalEngine::Core::ServicesManager;
namespace Core = CobbalEngine::Core;
using namespace CardModel;

namespace {
void FireCardPlay(GameplayEvent e, const GameplayEventData& data = {}) {
    // Without an event manager the event is dropped and the play goes on.
    if (auto* events = ServicesManager::Get<Core::IGameplayEventManager>()) events->FireEvent(e, data);
}
Core::ISoundsManager* Sounds() {
    return ServicesManager::Get<Core::ISoundsManager>();
}
const char* Bool(bool b) {
    return b ? "True" : "False";
}
rt::Vector2 RtVector(CardModel::Vector2 v) {
    return {v.x, v.y};
}
}  // namespace

CardPlay::CardPlay(CardPlayMatch& match, IPlayPositionMatch& positions)
    : _match(match), _playPosition(positions) {
    // Fills every view with its default, so the other methods can use _views without null tests
    // even before the match supplies its own.
    SetViews(MatchViews{});
}

void CardPlay::SetViews(const MatchViews& views) {
    _views = views.WithDefaults();
}

void CardPlay::Follow(Card* card) {
    _selectedCardInfo = card ? card->CardInfo() : nullptr;
    _selectedCardInteraction = card ? card->CardInteraction() : nullptr;
    // A null card, or one without a node, stops here: the rules and the previews are not told and
    // stay on the node they had last. Callers hide the old feedback before they switch.
    if (!_selectedCardInteraction) return;
    _playPosition.Select(*_selectedCardInteraction);
    _views.feedbacks->Initialize(*_selectedCardInteraction);
}

// Raises no event; UnSelectCard does that once the new state is in place.
void CardPlay::SelectFreeMoveOrNothing() {
    _selectedCard = -1;
    if (m_canDeselectCard && _freeMove) {
        Follow(_freeMove);
    } else {
        _selectedCardInfo = nullptr;
        _selectedCardInteraction = nullptr;
    }
}

bool CardPlay::IsFreeMoveSelected() const {
    // Index -1 alone is not enough, as it also stands for nothing selected. The info must be the
    // free move's too.
    return m_canDeselectCard && _selectedCard == -1 && _freeMove &&
           _selectedCardInfo == _freeMove->CardInfo();
}

void CardPlay::SelectCard(int32_t index, bool force) {
    // The power's index, 4, is refused here as well; it has to come through SelectPower.
    if (index < 0 || index >= kHandSize) return;
    Select(index, _match.HandCard(index), force);
}

void CardPlay::SelectPower(bool force) {
    Select(kHandSize, _match.Power(), force);
}

void CardPlay::Select(int32_t index, Card* card, bool force) {
    // During the cannon mode the shot stays selected, whatever slot is pressed or dragged.
    if (_isInCannonMode) return;
    if (force) {
        // Dragging the card that is already selected keeps its feedback on screen; only a change
        // of card hides it.
        if (index != _selectedCard && _selectedCardInteraction)
            _views.feedbacks->HideInteractionFeedbacks(true);
    } else {
        // Where the free move is allowed, every press changes what is previewed: to another card,
        // or by the toggle below back to the free move. Otherwise the feedback is hidden only when
        // another card replaces the selected one.
        if (m_canDeselectCard || (index != _selectedCard && _selectedCardInteraction))
            _views.feedbacks->HideInteractionFeedbacks(true);
        if (index == _selectedCard) {
            // Tapping the selected card again goes back to the free move, where there is one.
            if (!m_canDeselectCard) return;
            _selectedCard = -1;
            Follow(_freeMove);
            onCardSelected.Invoke(-1);
            return;
        }
    }
    // Index and node are set before the event, so a listener that reads the selection sees the new
    // one. An empty slot gives an index with no info, which can never be played; where deselecting
    // is allowed, Update drops it again.
    _selectedCard = index;
    Follow(card);
    onCardSelected.Invoke(index);
}

// Takes index 5, one past the power, and raises no onCardSelected, so listeners are not told of
// the cannon's shot.
void CardPlay::SelectCustomCard(Card* card) {
    if (_selectedCard != kHandSize + 1 && _selectedCardInteraction)
        _views.feedbacks->HideInteractionFeedbacks(true);
    _selectedCard = kHandSize + 1;
    Follow(card);
}

void CardPlay::UnSelectCard(bool force) {
    // A forced unselection ends any drag: its release puts nothing back.
    if (force) _endedDrag.reset();
    // An unforced call does nothing when the free move is already selected. Update relies on this,
    // as it calls here in every frame of a tutorial block and would otherwise raise the event each
    // time. In cannon mode it keeps the shot selected.
    if (!force && (_isInCannonMode || (m_canDeselectCard && IsFreeMoveSelected()))) return;
    if (_selectedCardInteraction) _views.feedbacks->HideInteractionFeedbacks(true);
    // The HUD needs the old index, so it is told before the next line resets it to -1.
    _views.hud->UnselectCard(_selectedCard);
    SelectFreeMoveOrNothing();
    onCardSelected.Invoke(-1);
}

void CardPlay::SnapCardAtRestrictedArea(rt::Vector2 offset) {
    if (!_restrictedCardPlayArea) return;
    const rt::Vector2 c = _restrictedCardPlayArea->_center, h = _restrictedCardPlayArea->_halfExtends;
    // The clamp works on the card's play point, which is the pointer plus the offset; the offset
    // is taken off again before the result is stored as a pointer position.
    rt::Vector2 p = _mouseWorldPosition + offset;
    // The point is kept 0.1 inside the edges. The max guards areas narrower than 0.2, since
    // std::clamp needs its lower bound not above the upper: with centre 0 and half width 0.05 the
    // bounds would be 0.05 and -0.05, and both become 0.05.
    p.x = std::clamp(p.x, c.x - h.x + 0.1f, std::max(c.x - h.x + 0.1f, c.x + h.x - 0.1f));
    p.y = std::clamp(p.y, c.y - h.y + 0.1f, std::max(c.y - h.y + 0.1f, c.y + h.y - 0.1f));
    const rt::Vector2 s = p - offset;
    if ((s - _mouseWorldPosition).SqrMagnitude() < m_tutorialRestrictedAreasnappingDistance)
        _mouseWorldPosition = s;
}

// With `projectAim`, an aimed or directed card is tested at the area's distance from the hero along its
// aim; a card dropped from above at its drop point; any other card at the position itself.
rt::Vector2 CardPlay::RestrictedAreaTestedPoint(rt::Vector2 position, bool projectAim) const {
    using Kind = PlayPositionRules::Kind;
    const Kind kind = _playPosition.CurrentKind();
    IObjectView* hero = _match.LocalHeroView();
    if ((kind == Kind::AimAtPosition || kind == Kind::Direction) && projectAim && hero &&
        _restrictedCardPlayArea) {
        const rt::Vector2 o = hero->Position();
        const rt::Vector2 dir = position - o;
        const float reach = (_restrictedCardPlayArea->_center - o).Magnitude();
        // With the hero at (0, 0) and the area's centre at (3, 4) the reach is 5, so an aim at (0,
        // 2) is tested at (0, 5): only the direction counts, not how far out the pointer is. A
        // pointer exactly on the hero has no direction and is tested there, which avoids a
        // division by zero.
        return dir.SqrMagnitude() > 0 ? o + dir / dir.Magnitude() * reach : o;
    }
    // The start offset is taken off the height: a position at y 6 with an offset of 4 is tested at
    // y 2.
    if (kind == Kind::PlayAtPosition) return position - rt::Vector2{0, _playPosition.StartYOffset()};
    return position;
}

void CardPlay::Update() {
    // A drag dropped on the strip puts its card back, judged at the pointer the drag last showed (the one the
    // widget was drawn at), before the frame's pointer is read.
    if (const std::optional<int32_t> dropped = std::exchange(_endedDrag, std::nullopt);
        dropped && PointerOverHand()) {
        // The unforced call is what puts the card back: its index is still the selected one, so
        // Select takes the toggle path. The drag was already cleared by the exchange above, so it
        // is judged once, even if this Update returns early.
        if (*dropped == kHandSize)
            SelectPower(false);
        else
            SelectCard(*dropped, false);
    }
    if (TutorialInputHold::Get().DisablesInputs() || _views.input->TutorialDisablesInputs()) {
        UnSelectCard(false);
        // Needed besides UnSelectCard, which returns without hiding anything when the free move or
        // the cannon's shot is selected.
        _views.feedbacks->HideInteractionFeedbacks(true);
        return;
    }
    if (_match.Over() || (!m_canDeselectCard && _selectedCard < 0)) return;
    IObjectView* hero = _match.LocalHeroView();
    // Path cards (the free move among them) cannot be aimed or played while the hero moves.
    if (_selectedCardInteraction &&
        ((m_canDeselectCard && _match.CardIsBeingPlayed()) || (hero && hero->HasMovedDuringLastUpdate())) &&
        dynamic_cast<PathFindingInteractionNode*>(_selectedCardInteraction)) {
        _views.feedbacks->HideInteractionFeedbacks(true);
        // The pointer has not been read yet in this frame, so the strip is tested at the position
        // of an earlier one. A release elsewhere drops the path card without playing it.
        if (_views.input->PointerReleasedThisFrame() && !PointerOverHand()) UnSelectCard(false);
        return;
    }
    if (m_canDeselectCard && !_selectedCardInfo) UnSelectCard(false);
    // While the camera moves too fast, a screen point would map to a world point that shifts under
    // the finger, so the last reading stays. Cards that can be played anywhere do not depend on
    // the spot and keep reading. During the cannon's flight nothing is read at all.
    if ((!_views.camera->IsMovingTooFast() ||
         dynamic_cast<PlayAnywhereInteractionNode*>(_selectedCardInteraction)) &&
        !_isWaitingForCannonFlight) {
        m_mouseScreenPosition = _views.input->PointerScreenPosition();
        _mouseWorldPosition = _views.camera->ScreenToWorld(m_mouseScreenPosition);
    }
    bool resting = false;
    // The forced focus replaces the pointer until the first press. That press clears it, and the
    // world position read just above counts from the same frame on.
    if (_forcedMouseFocusPosition) {
        if (_views.input->PointerHeld())
            _forcedMouseFocusPosition.reset();
        else
            _mouseWorldPosition = *_forcedMouseFocusPosition;
    } else if (!_views.input->PointerHeld() && !_views.input->PointerReleasedThisFrame() &&
               _selectedCard == -1 && hero) {
        // The free move rests on the hero while the pointer is idle.
        _mouseWorldPosition = hero->Position();
        // The frame of the release is excluded from this branch, so a free move is played at the
        // pointer and not at the hero's own position.
        resting = true;
    }
    // Each kind of node keeps its offset in a different place. It is passed on so that the point
    // the card acts on lands in the area, not the bare pointer. Other nodes are not snapped.
    if (_restrictedCardPlayArea && _selectedCardInteraction) {
        if (auto* n = dynamic_cast<PlayAtPositionInteractionNode*>(_selectedCardInteraction))
            SnapCardAtRestrictedArea(RtVector(n->m_playArea->GetValue().m_offset));
        else if (auto* a = dynamic_cast<AimAtPositionInteractionNode*>(_selectedCardInteraction))
            SnapCardAtRestrictedArea(RtVector(a->m_playArea->GetValue().m_offset));
        else if (auto* d = dynamic_cast<DirectionInteractionNode*>(_selectedCardInteraction))
            SnapCardAtRestrictedArea(RtVector(d->m_playAreaOffset->GetValue()));
        else if (auto* t = dynamic_cast<ThrowInteractionNode*>(_selectedCardInteraction))
            SnapCardAtRestrictedArea(RtVector(t->m_playArea->GetValue().m_offset));
        else if (auto* p = dynamic_cast<PathFindingInteractionNode*>(_selectedCardInteraction))
            SnapCardAtRestrictedArea(RtVector(p->m_restrictedPlayAreaOffset->GetValue()));
    }
    // A forced focus is not a pointer position, so the strip is ignored while it holds.
    const bool isInCardsContainer = PointerOverHand() && !_forcedMouseFocusPosition;
    // The power is paid from the mana spent: at cost 6 with 4.5 spent it is refused, even if 8
    // mana are in hand.
    const float available = SelectedCardIsPower() ? _match.ManaSpent() : _match.CurrentMana();
    const bool hasMana = _selectedCardInfo && available >= static_cast<float>(_selectedCardInfo->ManaCost());
    bool canBePlayedHere = false;
    bool verdict = false;
    if (!isInCardsContainer && _selectedCardInfo && _selectedCardInteraction) {
        // The rules may return another position than the pointer's. That one is previewed, tested
        // against the tutorial area and sent on release, so the player gets the spot that was
        // shown.
        _mouseWorldPosition = _playPosition.GetAllowedPlayPosition(
            _mouseWorldPosition, canBePlayedHere, *_selectedCardInfo, *_selectedCardInteraction);
        // Where the tutorial's area would refuse the release, the preview shows the spot as unplayable too.
        if (canBePlayedHere && _restrictedCardPlayArea &&
            !_restrictedCardPlayArea->Contains(RestrictedAreaTestedPoint(_mouseWorldPosition, true)))
            canBePlayedHere = false;
        verdict = hasMana && canBePlayedHere;
    }
    _canPlayCard = verdict;
    _playPosition.FollowHero(isInCardsContainer);
    // Over the hand strip the preview shows the mana state only.
    PlayPreview preview = _playPosition.Preview(_mouseWorldPosition);
    preview.resting = resting;
    _views.feedbacks->ShowInteractionFeedbacks(preview, isInCardsContainer,
                                               verdict || (hasMana && isInCardsContainer));
    // These checks come after the preview and narrow the release only: a stunned player still sees
    // whether mana and place would do.
    _canPlayCard = !_match.LocalPlayerStunned() && _canPlayCard && !(SelectedCardIsPower() && _disabledPower);
    // Vigilance cards are exempt and can be played while another card is in its played visual.
    if (GameConstants::ONE_CARD_AT_A_TIME && _selectedCardInfo &&
        _selectedCardInfo->GetCardType() != CardType::Vigilance)
        _canPlayCard = _canPlayCard && !_match.CardIsBeingPlayed();
    // Placed after the preview, so a blocked player can still select and aim; only the release is
    // swallowed, and the selection stays.
    if (_disabledInputs) {
        // Said once per blocked stretch, not every frame.
        if (!_loggedInputDisabled) Debug::LogWarning("Input disabled, can't play card!");
        _loggedInputDisabled = true;
        return;
    }
    _loggedInputDisabled = false;
    // Everything above runs each frame, everything below only in the frame of a release.
    if (!_views.input->PointerReleasedThisFrame()) return;
    if (isInCardsContainer) {
        // Over the hand the selection stays (a dragged card was put back above).
        _views.feedbacks->HideInteractionFeedbacks(false);
        return;
    }
    if (_canPlayCard) {
        // PlayCard can still say no, for instance because of the tutorial area. The release then
        // falls through to the refusal below.
        if (PlayCard(_mouseWorldPosition)) {
            if (auto* sounds = Sounds()) sounds->OnCardPlayed();
            UnSelectCard(false);
            return;
        }
        if (auto* sounds = Sounds()) sounds->OnCardCannotBePlayed();
    } else {
        if (auto* sounds = Sounds()) sounds->OnCardCannotBePlayed();
        // The event is about the mana in hand, so a power that lacks spent mana does not raise it.
        if (!hasMana && !SelectedCardIsPower()) FireCardPlay(GameplayEvent::NotEnoughMana);
    }
    RefuseRelease(hasMana, canBePlayedHere);
}

void CardPlay::RefuseRelease(bool hasMana, bool canBePlayedHere) {
    const std::string name = _selectedCardInfo ? _selectedCardInfo->m_name : std::string();
    Debug::Log(
        fmt::format("Selected card \"{}\" cannot be played. Has enough mana: {}. Is a card being played: {}",
                    name, Bool(hasMana), Bool(_match.CardIsBeingPlayed())));
    Debug::Log(fmt::format("Mouse position: ({}, {})", _mouseWorldPosition.x, _mouseWorldPosition.y));
    Debug::Log(fmt::format("\"{}\" card is power: {}", name, Bool(SelectedCardIsPower())));
    if (_match.LocalPlayerStunned()) Debug::Log("Local player is stunned!");
    if (_disabledPower) Debug::Log("Power disabled");
    if (!canBePlayedHere) Debug::Log("\"" + name + "\" card cannot be played here.");
    // Comes last, because the log lines above still read the selection.
    UnSelectCard(false);
}

bool CardPlay::PlayCard(rt::Vector2 position) {
    if (!m_canDeselectCard && _selectedCard < 0) return false;
    // Tested here again because callers other than Update can reach this method directly.
    if (_restrictedCardPlayArea &&
        !_restrictedCardPlayArea->Contains(RestrictedAreaTestedPoint(position, true)))
        return false;
    auto* session = ServicesManager::Get<Core::INetworkingManager>();
    // Index -1 is sent as the free move, 4 as the power through its own call, and 0 to 3 as hand
    // slots. A missing session skips only the sending; HUD and events still follow and the result
    // is true.
    if (_selectedCard < 0) {
        if (session) session->PlayCard(-1, position);
        FireCardPlay(GameplayEvent::FreeMovePlayed, {.m_intData = 0});
    } else if (_selectedCard == kHandSize) {
        if (session) session->PlayPower(position);
        _views.hud->OnPowerPlayed();
        FireCardPlay(GameplayEvent::PowerPlayed);
        _views.hudEffects->StopIconActivated();
    } else if (_selectedCard < kHandSize) {
        if (session) session->PlayCard(_selectedCard, position);
        _views.hud->OnCardPlayed(_selectedCard);
        // The card's id goes with it: the offline lobby counts the cards a match played for its quests.
        const Card* played = _match.HandCard(_selectedCard);
        FireCardPlay(GameplayEvent::CardPlayed,
                     {.m_stringData = played ? played->GetUniqueID() : std::string()});
        FireCardPlay(GameplayEvent::SpecificCardPlayed, {.m_intData = _selectedCard});
    } else if (_selectedCard == kHandSize + 1) {
        // The cannon shot goes out as a play of hand index 0 while the server has the hero in cannon mode.
        if (session) session->PlayCard(0, position);
        if (_isInCannonMode) {
            // From now on Update stops reading the pointer, until StopCannonMode clears the flag.
            _isWaitingForCannonFlight = true;
            auto* assets = ServicesManager::Get<Core::IAssetManager>();
            Card* fire = assets ? assets->GetCannonFireCard() : nullptr;
            _views.hud->StartCannonLightsAnimation(fire && fire->CardInfo() ? fire->CardInfo()->CardDelay()
                                                                            : 0);
        }
    }
    const std::span<const TutorialTriggerAreaGame> zones = _match.TutorialTriggerAreas();
    if (zones.empty()) return true;
    // The aim is projected only while a restricted area is set, since its centre gives the
    // distance.
    const rt::Vector2 t = RestrictedAreaTestedPoint(position, _restrictedCardPlayArea.has_value());
    for (const TutorialTriggerAreaGame& area : zones) {
        if (!area.Contains(t)) continue;
        FireCardPlay(GameplayEvent::CardPlayedInTargetZone, {.m_intData = area._groupId});
        // Where zones overlap, only the first in list order is reported, so one play raises at
        // most one such event.
        break;
    }
    return true;
}

void CardPlay::RestrictCardPlayToArea(int32_t areaId) {
    // Reset first, so an id that matches no area lifts the restriction. Of several areas with the
    // same id the first is taken, as a copy.
    _restrictedCardPlayArea.reset();
    for (const TutorialTriggerAreaGame& area : _match.TutorialTriggerAreas())
        if (area._groupId == areaId) {
            _restrictedCardPlayArea = area;
            break;
        }
}

void CardPlay::DisableInputs(bool state) {
    Debug::Log(state ? "Disabling input" : "Enabling input");
    _disabledInputs = state;
    // The bot of a match against one waits while the player is blocked.
    if (!_match.PlainPvE())
        if (auto* session = ServicesManager::Get<Core::INetworkingManager>()) session->SetAIDisabled(state);
}

void CardPlay::HeroPowerState(bool visible, bool usable) {
    // Visibility and use are separate: a power can be shown and still be blocked, in which case
    // Update refuses its release.
    _views.hud->SetPowerCard(visible ? _match.Power() : nullptr);
    _views.hud->SetPowerUsable(usable);
    _disabledPower = !usable;
}

void CardPlay::StartCannonMode(std::optional<rt::Vector2> focus) {
    if (_views.input->ResetDraggedCard()) {
        m_canDeselectCard = false;
        onCardSelected.Clear();
        UnSelectCard(true);
    }
    // Without a new focus, one that is still pending from before stays in force.
    if (focus) _forcedMouseFocusPosition = focus;
    _views.hud->EnableFireCannonButton(true);
    if (auto* assets = ServicesManager::Get<Core::IAssetManager>())
        SelectCustomCard(assets->GetCannonFireCard());
    // From here on presses on the hand are ignored and unforced unselections do nothing, so the
    // shot stays selected after it is fired.
    _isInCannonMode = true;
}

void CardPlay::StopCannonMode() {
    _views.hud->EnableFireCannonButton(false);
    // Must be cleared before the unselection below, which is unforced and would return at once in
    // cannon mode.
    _isInCannonMode = false;
    _isWaitingForCannonFlight = false;
    UnSelectCard(false);
}

void CardPlay::EndMatch() {
    // The order matters: with deselecting off, UnSelectCard falls back to nothing and not to the
    // free move, and with the listeners cleared its event reaches nobody. It is forced so that it
    // also works in cannon mode.
    m_canDeselectCard = false;
    onCardSelected.Clear();
    UnSelectCard(true);
}

void CardPlay::LevelTopologyHasChanged() {
    // The cast gives null for other cards and for no selection, so only a selected path card
    // computes its paths anew.
    if (auto* pathFinding = dynamic_cast<PathFindingInteractionNode*>(_selectedCardInteraction))
        pathFinding->GenerateShortestPathsOnClient();
}

bool CardPlay::NextCardCouldBePlayedAfterNextMove() const {
    Card* next = _match.NextCard();
    if (!next) return false;
    for (int32_t i = 0; i < kHandSize; ++i) {
        Card* card = _match.HandCard(i);
        if (!card || !card->CardInfo()) continue;
        // One hand card that leaves enough is sufficient. With 7 mana and a next card that needs
        // 5, a card of cost 3 leaves 4 and does not do, while one of cost 2 leaves 5 and does.
        if (CardExtension::CanBePlayedWithMana(
                *next, _match.CurrentMana() - static_cast<float>(card->CardInfo()->ManaCost())))
            return true;
    }
    return false;
}

void CardPlay::RefreshNextCardCountDownFillAmount(int32_t selected) {
    // Only -1 to 3 are handled. Selecting the power or the cannon's shot leaves the hint as it
    // was.
    if (!_match.LimitedMana() || selected > kHandSize - 1 || selected < -1) return;
    bool could = false;
    if (selected == -1) {
        // With no slot chosen the question is whether any hand card would leave enough; with a
        // slot, only that card counts.
        could = NextCardCouldBePlayedAfterNextMove();
    } else {
        Card* next = _match.NextCard();
        Card* card = _match.HandCard(selected);
        could = next && card && card->CardInfo() &&
                CardExtension::CanBePlayedWithMana(
                    *next, _match.CurrentMana() - static_cast<float>(card->CardInfo()->ManaCost()));
    }
    // An empty fill, 0, means the next card could be paid after the play; a full one, 1, that it
    // could not or that a card is missing.
    _views.hud->SetNextCardCountDownFill(could ? 0.0f : 1.0f);
}

}  // namespace ProjectVantor::Match
