// Card selection, the per-frame validation of the selected card at the pointer, the play sent to the
// session, the tutorial hooks, and the match context that card targeting reads.
#include <fmt/format.h>
#include <algorithm>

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
#include "gamedata/NoActionAreaUtils.h"
#include "gamedata/ObjectConfig.h"
#include "match/controller/GameController.h"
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
    if (auto* events = ServicesManager::Get<Core::IGameplayEventManager>()) events->FireEvent(e, data);
}
Core::ISoundsManager* Sounds() {
    return ServicesManager::Get<Core::ISoundsManager>();
}
const char* Bool(bool b) {
    return b ? "True" : "False";
}
rt::Vector2 Rt(CardModel::Vector2 v) {
    return {v.x, v.y};
}
// The point the tutorial's restricted area tests for a play at `position`: with `projectAim`, an aimed or
// directed card's point at the area's distance from the hero along its aim; a card dropped from above, its
// drop point; any other card, the position itself.
rt::Vector2 RestrictedAreaTestedPoint(const PlayPositionRules& rules, IObjectView* hero,
                                      const std::optional<TutorialTriggerAreaGame>& area,
                                      rt::Vector2 position, bool projectAim) {
    using Kind = PlayPositionRules::Kind;
    const Kind kind = rules.CurrentKind();
    if ((kind == Kind::AimAtPosition || kind == Kind::Direction) && projectAim && hero && area) {
        const rt::Vector2 o = hero->Position();
        const rt::Vector2 dir = position - o;
        const float reach = (area->_center - o).Magnitude();
        return dir.SqrMagnitude() > 0 ? o + dir / dir.Magnitude() * reach : o;
    }
    if (kind == Kind::PlayAtPosition) return position - rt::Vector2{0, rules.StartYOffset()};
    return position;
}

class ControllerPlayMatch final : public IPlayPositionMatch {
public:
    explicit ControllerPlayMatch(GameController& controller) : _controller(controller) {}
    std::optional<PlayHero> Hero() const override {
        IObjectView* hero = _controller.LocalPlayerController();
        if (!hero) return std::nullopt;
        PlayHero h;
        h.position = hero->Position();
        if (IObjectCenter* center = hero->Center()) {
            h.center = center->Center();
            h.centerOffset = center->CenterOffset();
        } else {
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
        return _controller.Graph().GetShortestPath(position, jumpsOnly);
    }
    rt::Vector2 PathAccessibilitySize() const override { return _controller.Graph().PathAccessibilitySize(); }

private:
    GameController& _controller;
};
}  // namespace

std::unique_ptr<IPlayPositionMatch> GameController::MakePlayPositionMatch(GameController& controller) {
    return std::make_unique<ControllerPlayMatch>(controller);
}

void GameController::FollowInteraction(CardInteractionNode& node) {
    _playPosition.Select(node);
    _views.feedbacks->Initialize(node);
}

bool GameController::IsFreeMoveSelected() const {
    return m_canDeselectCard && _selectedCard == -1 && _freeMove &&
           _selectedCardInfo == _freeMove->CardInfo();
}

void GameController::SelectCard(int32_t index, bool force) {
    if (_isInCannonMode || index < 0 || index >= kHandSize) return;
    if (force) {
        if (index != _selectedCard && _selectedCardInteraction)
            _views.feedbacks->HideInteractionFeedbacks(true);
    } else {
        if (m_canDeselectCard || (index != _selectedCard && _selectedCardInteraction))
            _views.feedbacks->HideInteractionFeedbacks(true);
        if (index == _selectedCard) {
            if (!m_canDeselectCard) return;
            _selectedCard = -1;
            _selectedCardInfo = _freeMove ? _freeMove->CardInfo() : nullptr;
            _selectedCardInteraction = _freeMove ? _freeMove->CardInteraction() : nullptr;
            if (_selectedCardInteraction) FollowInteraction(*_selectedCardInteraction);
            onCardSelected.Invoke(-1);
            return;
        }
    }
    Card* card = _hand[index];
    _selectedCard = index;
    _selectedCardInfo = card ? card->CardInfo() : nullptr;
    _selectedCardInteraction = card ? card->CardInteraction() : nullptr;
    if (_selectedCardInteraction) FollowInteraction(*_selectedCardInteraction);
    onCardSelected.Invoke(index);
}

void GameController::SelectPower(bool force) {
    if (_isInCannonMode) return;
    const int32_t index = kHandSize;
    if (force) {
        if (index != _selectedCard && _selectedCardInteraction)
            _views.feedbacks->HideInteractionFeedbacks(true);
    } else {
        if (m_canDeselectCard || (index != _selectedCard && _selectedCardInteraction))
            _views.feedbacks->HideInteractionFeedbacks(true);
        if (index == _selectedCard) {
            if (!m_canDeselectCard) return;
            _selectedCard = -1;
            _selectedCardInfo = _freeMove ? _freeMove->CardInfo() : nullptr;
            _selectedCardInteraction = _freeMove ? _freeMove->CardInteraction() : nullptr;
            onCardSelected.Invoke(-1);
            return;
        }
    }
    _selectedCard = index;
    _selectedCardInfo = _power ? _power->CardInfo() : nullptr;
    _selectedCardInteraction = _power ? _power->CardInteraction() : nullptr;
    if (_selectedCardInteraction) FollowInteraction(*_selectedCardInteraction);
    onCardSelected.Invoke(index);
}

void GameController::SelectCustomCard(Card* card) {
    if (_selectedCard != kHandSize + 1 && _selectedCardInteraction)
        _views.feedbacks->HideInteractionFeedbacks(true);
    _selectedCard = kHandSize + 1;
    _selectedCardInfo = card ? card->CardInfo() : nullptr;
    _selectedCardInteraction = card ? card->CardInteraction() : nullptr;
    if (_selectedCardInteraction) FollowInteraction(*_selectedCardInteraction);
}

void GameController::UnSelectCard(bool force) {
    if (!force && (_isInCannonMode || (m_canDeselectCard && IsFreeMoveSelected()))) return;
    if (_selectedCardInteraction) _views.feedbacks->HideInteractionFeedbacks(true);
    _views.hud->UnselectCard(_selectedCard);
    _selectedCard = -1;
    if (m_canDeselectCard && _freeMove) {
        _selectedCardInfo = _freeMove->CardInfo();
        _selectedCardInteraction = _freeMove->CardInteraction();
        if (_selectedCardInteraction) FollowInteraction(*_selectedCardInteraction);
    } else {
        _selectedCardInfo = nullptr;
        _selectedCardInteraction = nullptr;
    }
    onCardSelected.Invoke(-1);
}

void GameController::SnapCardAtRestrictedArea(rt::Vector2 offset) {
    if (!_restrictedCardPlayArea) return;
    const rt::Vector2 c = _restrictedCardPlayArea->_center, h = _restrictedCardPlayArea->_halfExtends;
    rt::Vector2 p = _mouseWorldPosition + offset;
    p.x = std::clamp(p.x, c.x - h.x + 0.1f, std::max(c.x - h.x + 0.1f, c.x + h.x - 0.1f));
    p.y = std::clamp(p.y, c.y - h.y + 0.1f, std::max(c.y - h.y + 0.1f, c.y + h.y - 0.1f));
    const rt::Vector2 s = p - offset;
    if ((s - _mouseWorldPosition).SqrMagnitude() < m_tutorialRestrictedAreasnappingDistance)
        _mouseWorldPosition = s;
}

void GameController::UpdateCardPlay() {
    if (TutorialInputHold::Get().DisablesInputs() || _views.input->TutorialDisablesInputs()) {
        UnSelectCard(false);
        _views.feedbacks->HideInteractionFeedbacks(true);
        return;
    }
    if (_gameOver || _hasStartedGameOverAnimationCoroutine || (!m_canDeselectCard && _selectedCard < 0))
        return;
    IObjectView* hero = LocalPlayerController();
    if (_selectedCardInteraction &&
        ((m_canDeselectCard && _cardIsBeingPlayed) || (hero && hero->HasMovedDuringLastUpdate())) &&
        dynamic_cast<PathFindingInteractionNode*>(_selectedCardInteraction)) {
        _views.feedbacks->HideInteractionFeedbacks(true);
        if (_views.input->PointerReleasedThisFrame() && !PointerOverHand()) UnSelectCard(false);
        return;
    }
    if (m_canDeselectCard && !_selectedCardInfo) UnSelectCard(false);
    if ((!_views.camera->IsMovingTooFast() ||
         dynamic_cast<PlayAnywhereInteractionNode*>(_selectedCardInteraction)) &&
        !_isWaitingForCannonFlight) {
        m_mouseScreenPosition = _views.input->PointerScreenPosition();
        _mouseWorldPosition = _views.camera->ScreenToWorld(m_mouseScreenPosition);
    }
    if (_forcedMouseFocusPosition) {
        if (_views.input->PointerHeld())
            _forcedMouseFocusPosition.reset();
        else
            _mouseWorldPosition = *_forcedMouseFocusPosition;
    } else if (!_views.input->PointerHeld() && !_views.input->PointerReleasedThisFrame() &&
               _selectedCard == -1 && hero) {
        _mouseWorldPosition = hero->Position();
    }
    if (_restrictedCardPlayArea && _selectedCardInteraction) {
        if (auto* n = dynamic_cast<PlayAtPositionInteractionNode*>(_selectedCardInteraction))
            SnapCardAtRestrictedArea(Rt(n->m_playArea->GetValue().m_offset));
        else if (auto* a = dynamic_cast<AimAtPositionInteractionNode*>(_selectedCardInteraction))
            SnapCardAtRestrictedArea(Rt(a->m_playArea->GetValue().m_offset));
        else if (auto* d = dynamic_cast<DirectionInteractionNode*>(_selectedCardInteraction))
            SnapCardAtRestrictedArea(Rt(d->m_playAreaOffset->GetValue()));
        else if (auto* t = dynamic_cast<ThrowInteractionNode*>(_selectedCardInteraction))
            SnapCardAtRestrictedArea(Rt(t->m_playArea->GetValue().m_offset));
        else if (auto* p = dynamic_cast<PathFindingInteractionNode*>(_selectedCardInteraction))
            SnapCardAtRestrictedArea(Rt(p->m_restrictedPlayAreaOffset->GetValue()));
    }
    const bool isInCardsContainer = PointerOverHand() && !_forcedMouseFocusPosition;
    const float available = SelectedCardIsPower() ? _manaSpent : _currentMana;
    const bool hasMana = _selectedCardInfo && available >= static_cast<float>(_selectedCardInfo->ManaCost());
    bool canBePlayedHere = false;
    bool verdict = false;
    if (!isInCardsContainer && _selectedCardInfo && _selectedCardInteraction) {
        _mouseWorldPosition = _playPosition.GetAllowedPlayPosition(
            _mouseWorldPosition, canBePlayedHere, *_selectedCardInfo, *_selectedCardInteraction);
        // Where the tutorial's area would refuse the release, the preview shows the spot as unplayable too.
        if (canBePlayedHere && _restrictedCardPlayArea &&
            !_restrictedCardPlayArea->Contains(RestrictedAreaTestedPoint(
                _playPosition, hero, _restrictedCardPlayArea, _mouseWorldPosition, true)))
            canBePlayedHere = false;
        verdict = hasMana && canBePlayedHere;
    }
    _canPlayCard = verdict;
    _playPosition.FollowHero(isInCardsContainer);
    _views.feedbacks->ShowInteractionFeedbacks(_playPosition.Preview(_mouseWorldPosition), isInCardsContainer,
                                               verdict || (hasMana && isInCardsContainer));
    _canPlayCard = !_localPlayerStunned && _canPlayCard && !(SelectedCardIsPower() && _disabledPower);
    if (GameConstants::ONE_CARD_AT_A_TIME && _selectedCardInfo &&
        _selectedCardInfo->GetCardType() != CardType::Vigilance)
        _canPlayCard = _canPlayCard && !_cardIsBeingPlayed;
    if (_disabledInputs) {
        // Said once per blocked stretch, not every frame.
        if (!_loggedInputDisabled) Debug::LogWarning("Input disabled, can't play card!");
        _loggedInputDisabled = true;
        return;
    }
    _loggedInputDisabled = false;
    if (!_views.input->PointerReleasedThisFrame()) return;
    if (isInCardsContainer) {
        _views.feedbacks->HideInteractionFeedbacks(false);
        return;
    }
    if (_canPlayCard) {
        if (PlayCard(_mouseWorldPosition)) {
            if (auto* sounds = Sounds()) sounds->OnCardPlayed();
            UnSelectCard(false);
            return;
        }
        if (auto* sounds = Sounds()) sounds->OnCardCannotBePlayed();
    } else {
        if (auto* sounds = Sounds()) sounds->OnCardCannotBePlayed();
        if (!hasMana && !SelectedCardIsPower()) FireCardPlay(GameplayEvent::NotEnoughMana);
    }
    const std::string name = _selectedCardInfo ? _selectedCardInfo->m_name : std::string();
    Debug::Log(
        fmt::format("Selected card \"{}\" cannot be played. Has enough mana: {}. Is a card being played: {}",
                    name, Bool(hasMana), Bool(_cardIsBeingPlayed)));
    Debug::Log(fmt::format("Mouse position: ({}, {})", _mouseWorldPosition.x, _mouseWorldPosition.y));
    Debug::Log(fmt::format("\"{}\" card is power: {}", name, Bool(SelectedCardIsPower())));
    if (_localPlayerStunned) Debug::Log("Local player is stunned!");
    if (_disabledPower) Debug::Log("Power disabled");
    if (!canBePlayedHere) Debug::Log("\"" + name + "\" card cannot be played here.");
    UnSelectCard(false);
}

bool GameController::PlayCard(rt::Vector2 position) {
    if (!m_canDeselectCard && _selectedCard < 0) return false;
    IObjectView* hero = LocalPlayerController();
    auto testedPoint = [&](bool projectAim) {
        return RestrictedAreaTestedPoint(_playPosition, hero, _restrictedCardPlayArea, position, projectAim);
    };
    if (_restrictedCardPlayArea && !_restrictedCardPlayArea->Contains(testedPoint(true))) return false;
    auto* session = ServicesManager::Get<Core::INetworkingManager>();
    const rt::Vector2 sent{position.x, position.y};
    if (_selectedCard < 0) {
        if (session) session->PlayCard(-1, sent);
        FireCardPlay(GameplayEvent::FreeMovePlayed, {.m_intData = 0});
    } else if (_selectedCard == kHandSize) {
        if (session) session->PlayPower(sent);
        _views.hud->OnPowerPlayed();
        FireCardPlay(GameplayEvent::PowerPlayed);
        _views.hudEffects->StopIconActivated();
    } else if (_selectedCard < kHandSize) {
        if (session) session->PlayCard(_selectedCard, sent);
        _views.hud->OnCardPlayed(_selectedCard);
        FireCardPlay(GameplayEvent::CardPlayed);
        FireCardPlay(GameplayEvent::SpecificCardPlayed, {.m_intData = _selectedCard});
    } else if (_selectedCard == kHandSize + 1) {
        // The cannon shot goes out as a play of hand index 0 while the server has the hero in cannon mode.
        if (session) session->PlayCard(0, sent);
        if (_isInCannonMode) {
            _isWaitingForCannonFlight = true;
            auto* assets = ServicesManager::Get<Core::IAssetManager>();
            Card* fire = assets ? assets->GetCannonFireCard() : nullptr;
            _views.hud->StartCannonLightsAnimation(fire && fire->CardInfo() ? fire->CardInfo()->CardDelay()
                                                                            : 0);
        }
    }
    if (_level.TutorialTriggerAreas().empty()) return true;
    const rt::Vector2 t = testedPoint(_restrictedCardPlayArea.has_value());
    for (const TutorialTriggerAreaGame& area : _level.TutorialTriggerAreas()) {
        if (!area.Contains(t)) continue;
        FireCardPlay(GameplayEvent::CardPlayedInTargetZone, {.m_intData = area._groupId});
        break;
    }
    return true;
}

void GameController::RestrictCardPlayToArea(int32_t areaId) {
    _restrictedCardPlayArea.reset();
    for (const TutorialTriggerAreaGame& area : _level.TutorialTriggerAreas())
        if (area._groupId == areaId) {
            _restrictedCardPlayArea = area;
            break;
        }
}

void GameController::DisableInputs(bool state) {
    Debug::Log(state ? "Disabling input" : "Enabling input");
    _disabledInputs = state;
    if (!(PvE.first && !PvE.second))
        if (auto* session = ServicesManager::Get<Core::INetworkingManager>()) session->SetAIDisabled(state);
}

void GameController::HeroPowerState(bool visible, bool usable) {
    _views.hud->SetPowerCard(visible ? _power : nullptr);
    _views.hud->SetPowerUsable(usable);
    _disabledPower = !usable;
}

bool GameController::NextCardCouldBePlayedAfterNextMove() const {
    if (!_nextCard) return false;
    for (Card* card : _hand) {
        if (!card || !card->CardInfo()) continue;
        if (CardExtension::CanBePlayedWithMana(
                *_nextCard, _currentMana - static_cast<float>(card->CardInfo()->ManaCost())))
            return true;
    }
    return false;
}

void GameController::RefreshNextCardCountDownFillAmount(int32_t selected) {
    if (!_limitedMana || selected > kHandSize - 1 || selected < -1) return;
    bool could = false;
    if (selected == -1) {
        could = NextCardCouldBePlayedAfterNextMove();
    } else {
        Card* card = _hand[selected];
        could = _nextCard && card && card->CardInfo() &&
                CardExtension::CanBePlayedWithMana(
                    *_nextCard, _currentMana - static_cast<float>(card->CardInfo()->ManaCost()));
    }
    _views.hud->SetNextCardCountDownFill(could ? 0.0f : 1.0f);
}

// ---- Targeting context --------------------------------------------------------------------------------

std::optional<LocalHeroState> GameController::LocalHero() const {
    IObjectView* hero = LocalPlayerController();
    if (!hero) return std::nullopt;
    LocalHeroState state;
    const rt::Vector2 p = hero->Position();
    const rt::Vector2 c = hero->Center() ? hero->Center()->Center() : p;
    state.position = {p.x, p.y};
    state.center = {c.x, c.y};
    state.isGrounded = hero->IsGrounded();
    state.hasMovedDuringLastUpdate = hero->HasMovedDuringLastUpdate();
    if (const ::ObjectConfig* config = hero->Config()) {
        state.collisionLayerMask = static_cast<int32_t>(config->CollisionLayerMask());
        state.colliderHeight = config->ColliderSize().y;
    }
    return state;
}

bool GameController::IsOutsideLevelZones(CardModel::Vector2 point, const Area& playArea) const {
    return NoActionAreaUtils::IsOutsideLevelZones(_level.LevelZones(), Rt(point), playArea, nullptr);
}

bool GameController::IsTargetInNoActionArea(const CardInfoNode& cardInfo, CardModel::Vector2 point,
                                            const Area& playArea) const {
    return NoActionAreaUtils::IsTargetInNoActionArea(_level.NoActionAreas(), cardInfo, Rt(point), playArea,
                                                     nullptr);
}

std::optional<CardModel::Vector2> GameController::GetClosestPathNode(CardModel::Vector2 point) const {
    const PlatformNode* node =
        PathFindingUtils::GetClosestNode(Rt(point), _level.Graph().NodesInConstraints(), false);
    if (!node) return std::nullopt;
    return CardModel::Vector2{node->Position().x, node->Position().y};
}

void GameController::GenerateShortestPaths(const ShortestPathsRequest& r) {
    _level.Graph().GenerateShortestPaths(Rt(r.start), r.maxJumpDistance, r.maxXDistance, r.maxYDistance,
                                        _level.Platforms1D(), _level.CreatedWalls(), _level.Platforms2D(), _level.ColliderAreas(),
                                        static_cast<::Layers::LayerMask>(r.collisionLayerMask),
                                        r.objectHeight, r.entireStage);
}

}  // namespace ProjectVantor::Match
