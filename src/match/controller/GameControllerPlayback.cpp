// The controller's side of the playback: the prediction's objects kept to it, the per-frame simulation
// update by the match clock, and the handlers that create, move and remove objects and change their status.
#include <fmt/format.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "Time.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardInfoNode.h"
#include "content/levels/GameOptionsManager.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/events/IGameplayEventManager.h"
#include "gamedata/ObjectConfig.h"
#include "gamedata/ObjectConfigKinds.h"
#include "match/controller/GameController.h"
#include "net/core/KyEnum.h"
#include "net/simulation/LinearScaleEvent.h"
#include "net/simulation/LinearTrajectoryEvent.h"
#include "net/simulation/ManaEvent.h"
#include "net/simulation/PhysicsTrajectoryEvent.h"
#include "net/simulation/QuadraticBezierTrajectoryEvent.h"
#include "net/simulation/RotateAroundTrajectoryEvent.h"
#include "net/simulation/ScaleStartToEndEvent.h"

namespace ProjectVantor::Match {

using CobbalEngine::Debug;
using CobbalEngine::Core::GameplayEvent;
using CobbalEngine::Core::GameplayEventData;
using CobbalEngine::Core::ServicesManager;
namespace Core = CobbalEngine::Core;
using Messages::EventType;

namespace {
// This and Pv below convert between the runtime's and the simulation's vector types without
// changing the values.
rt::Vector2 RtPlayback(Mathematics::Vector2 v) {
    return {v.x, v.y};
}
Mathematics::Vector2 Pv(rt::Vector2 v) {
    return {v.x, v.y};
}
// The length of one simulation step. Handlers that move or heal gradually multiply it by
// m_currentTimeScale, so slow motion slows them too.
float Step() {
    return rt::Time::GetFixedDeltaTime();
}
// Gives a float's exact bit pattern for use in a key. Two stamps match only if they are bit for
// bit the same, with no tolerance.
uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}
// Does nothing when no event manager is registered, so handlers can call it without a test.
void FirePlayback(GameplayEvent e, const GameplayEventData& data = {}) {
    if (auto* events = ServicesManager::Get<Core::IGameplayEventManager>()) events->FireEvent(e, data);
}
// Can be null, so callers test the result before looking anything up.
Core::IAssetManager* Assets() {
    return ServicesManager::Get<Core::IAssetManager>();
}
// Without an options manager the answer is false.
bool IsFTUE() {
    auto* options = GameOptionsManager::Instance();
    return options && options->IsFTUETutorial();
}
}  // namespace

// An empty slot gives the zero vector rather than an error, so callers that must tell the two
// apart check the slot first.
rt::Vector2 GameController::ObjectCenter(uint32_t index) const {
    IObjectView* view = ViewAt(index);
    if (!view) return {};
    if (IObjectCenter* center = view->Center()) return center->Center();
    return view->Position();
}

// Takes in the new prediction first, then destroys the objects it does not contain. The order
// matters: the list to keep comes from the playback, which must already hold the new events. After
// a lost connection nothing is taken in.
void GameController::OnPredictionReceived(const EventList& incoming) {
    if (ConnectionLost) return;
    _playback.Receive(incoming, *this);
    _objectTable.KeepAliveOnly(_playback.PredictionObjects(),
                               [this](uint32_t index) { DestroyMissingObject(index); });
}

void GameController::PredictedExistingObject(const Messages::ObjectLifetimeEvent& lifetime) {
    if (!IsLive(lifetime.Target())) return;
    const uint32_t index = lifetime.Target().m_index;
    const rt::Vector2 p = RtPlayback(lifetime.StartPosition());
    // Corrects only clear drift. The limit is squared, so it stands for 0.5 units: being 0.4 off
    // gives 0.16 and is left alone, 0.6 off gives 0.36 and snaps to the predicted place with the
    // desync flag set.
    if ((p - ViewAt(index)->Position()).SqrMagnitude() > 0.25f) SetObjectPosition(index, p, true);
}

// Removes an object the prediction has dropped, much as the end of ObjectLifetime does. The view
// leaves the objective and generic lists at once, while its slot may stay filled for a closing
// animation.
void GameController::DestroyMissingObject(uint32_t index) {
    IObjectView* view = ViewAt(index);
    if (!view) return;
    Debug::LogError("Object \"" + view->Name() + "\" not found in prediction. Destroying object.");
    // The answer tells whether a closing animation plays; if so the slot is freed 5 seconds later
    // instead of at the next drain.
    const bool animated = view->Destroyed();
    view->PostSound(ObjectSound::Destroyed);
    if (view->IsProjectile()) {
        std::erase(_listBlockingTileObjectsEnablers, view);
        view->ProjectileOnDeath();
    }
    if (animated)
        StartCoroutine(QueueForDestructionInDelay(5, index, _objectTable.GenerationAt(index)));
    else
        _objectTable.QueueForDestruction(index);
    ForgetObjectiveMarkers(view);
    std::erase(_objectGenerics, view);
}

// Runs one frame of the match: set the clock, take over a pending prediction, update the timer,
// play the events, test the tutorial areas, then empty the destruction queue. The queue comes last
// so that the handlers of this frame still find their views.
void GameController::SimulationUpdate() {
    if (ConnectionLost) return;
    _simulationTime = static_cast<float>(rt::Time::GetRealtimeSinceStartup()) - _simulationStartTime;
    // Curves of Bezier events the new list no longer carries are done.
    if (_playback.TakePending(Step(), *this) && !_quadraticBezierTrajectoriesDict.empty()) {
        // Collects keys built just as QuadraticBezierTrajectory builds them, from target handle
        // and start stamp. A different form here would drop curves that are still running.
        std::set<std::pair<uint32_t, uint32_t>> keep;
        for (const EventPtr& e : _playback.Events())
            if (e && e->EventType() == EventType::QuadraticBezierTrajectory)
                keep.insert({e->Target().m_handle, Bits(e->StartTimestamp())});
        std::erase_if(_quadraticBezierTrajectoriesDict, [&](const auto& kv) { return !keep.contains(kv.first); });
    }
    // Not started until the start stamp: a header may legitimately move a started clock below 0.
    if (_simulationStartTime <= kClockNotStarted) _simulationTime = 0;
    // The countdown runs only for levels with a time limit, while _updateTimer is set and both
    // clock and total are above 0.
    if (_currentLevelInfo && _currentLevelInfo->EndGameConditions().m_hasTimeLimit && _updateTimer &&
        _simulationTime > 0 && _gameTotalTime > 0) {
        // The cast drops the fraction: 90 - 30.4 = 59.6 shows as 59. Comparing with the last shown
        // second keeps HUD and sound calls to one per change.
        const int32_t s = static_cast<int32_t>(_gameTotalTime - _simulationTime);
        if (s != _lastTimer) {
            _views.hud->UpdateGameTimer(s);
            if (auto* sounds = ServicesManager::Get<Core::ISoundsManager>()) sounds->SetTimeLeft(s);
            _lastTimer = s;
        }
    }
    Simulate(_simulationTime);
    if (!_level.TutorialTriggerAreas().empty()) {
        // The hero's hit box is needed for the overlap, so a hero without a config skips the
        // areas.
        if (IObjectView* hero = LocalPlayerController(); hero && hero->Config()) {
            const rt::Vector2 c = ObjectCenter(_localPlayerId);
            const rt::Vector2 half = hero->Config()->HitBoxSize() * 0.5f;
            for (const TutorialTriggerAreaGame& area : _level.TutorialTriggerAreas()) {
                // Widens the area slightly so that boxes which just touch still count despite
                // rounding.
                const rt::Vector2 h = area._halfExtends + rt::Vector2{0.0001f, 0.0001f};
                // Two boxes overlap when, on both axes, the centres are no further apart than the
                // half sizes added. A hero half width of 0.5 and an area half width of 2 meet up
                // to 2.5001. The event fires again on each update while the hero stays inside.
                if (std::fabs(c.x - area._center.x) <= half.x + h.x &&
                    std::fabs(c.y - area._center.y) <= half.y + h.y)
                    FirePlayback(GameplayEvent::ZoneReached, {.m_intData = area._groupId});
            }
        }
    }
    _objectTable.DrainDestructionQueue([this](uint32_t index) { ReturnSlotToPool(index); });
}

// Empties a slot and clears what the controller keeps about its view. An empty slot is a no-op, so
// a second call does no harm.
void GameController::ReturnSlotToPool(uint32_t index) {
    // Taking the view out of the table leaves this local pointer as an owner, so the view stays
    // valid while the lists are cleaned.
    std::shared_ptr<IObjectView> view = _objectTable.Take(index);
    if (!view) return;
    // These lists hold raw pointers. One left behind would later refer to a pooled view, which may
    // by then show another object.
    std::erase(_listBlockingTileObjectsEnablers, view.get());
    std::erase(_objectGenerics, view.get());
    std::erase(_raceOpponentsTransforms, view.get());
    ForgetObjectiveMarkers(view.get());
    if (_destinationTransform == view.get()) _destinationTransform = nullptr;
    // The boss's health is recognised by its pointer, since that is all the objective bar stores.
    if (_objectiveHealth && view->Health() == _objectiveHealth) _objectiveHealth = nullptr;
    if (_player1Controller == view) _player1Controller.reset();
    if (_player2Controller == view) _player2Controller.reset();
    // Must come last: once pooled, the view may be handed out again.
    view->ReturnToPool();
}

void GameController::Simulate(float t) {
    _playback.Play(t, Step(), *this);
}

// Remembers the shared event before handling it, so that ShowCardPlayedVisual can keep this one
// instead of making a copy.
void GameController::CardPlayed(const std::shared_ptr<const Messages::CardPlayedEvent>& e) {
    _lastCardPlayedEvent = e;
    CardPlayed(*e);
}

// Like the handlers that follow, it drops events for objects that are no longer live, and allows
// for views without an animation controller.
void GameController::Animation(const Messages::AnimationEvent& e) {
    if (IsLive(e.Target()))
        if (auto* a = ViewAt(e.Target().m_index)->Animation()) a->AnimationEvent(e);
}

void GameController::InverseKinematic(const Messages::IkEvent& e) {
    if (IsLive(e.Target()))
        if (auto* a = ViewAt(e.Target().m_index)->Animation()) a->IkEvent(e);
}

void GameController::LookAt(const Messages::LookAtEvent& e) {
    if (IsLive(e.Target())) ViewAt(e.Target().m_index)->SetLookAtPosition(RtPlayback(e.Position()));
}

// Passes the local player's id along with the visibility, so the view has both to decide what to
// show.
void GameController::Visibility(const Messages::VisibilityEvent& e) {
    if (IsLive(e.Target())) ViewAt(e.Target().m_index)->SetVisibility(e.Visibility(), _localPlayerId);
}

void GameController::SpineEvent(const Messages::SpineEvent& e) {
    if (IsLive(e.Target()))
        if (auto* a = ViewAt(e.Target().m_index)->Animation()) a->SpineEvent(e);
}

void GameController::FlipEvent(const Messages::FlipEvent& e) {
    if (IsLive(e.Target()))
        if (auto* a = ViewAt(e.Target().m_index)->Animation()) a->FlipEvent(e);
}

void GameController::FxBehaviour(const Messages::FxBehaviourEvent& e) {
    if (IsLive(e.Target())) ViewAt(e.Target().m_index)->ProjectileFxBehaviour(e);
}

// Only the quadrant switch asks for a live target; the two boss handlers below go straight to the
// boss view.
void GameController::QuadSwitch(const Messages::QuadSwitchEvent& e) {
    if (IsLive(e.Target())) _views.boss->ChangeQuadrant(e);
}

void GameController::BossPartDamaging(const Messages::Ch3BossPartDamagingEvent& e) {
    _views.boss->ChangePartState(e);
}

void GameController::BossWeaponAction(const Messages::BossCh3WeaponActionEvent& e) {
    _views.boss->Action(e);
}

void GameController::ToggleStream(const Messages::ToggleStreamEvent& stream) {
    const auto size = stream.Size();
    // The event gives the centre of the stream but the level view takes its bottom-left corner. A
    // 4 by 2 stream at (10, 5) starts at (8, 4). Converting to float first keeps the half in odd
    // sizes, so 3 becomes 1.5.
    const rt::Vector2 bottomLeft =
        RtPlayback(stream.Position()) - rt::Vector2{static_cast<float>(size.x), static_cast<float>(size.y)} / 2;
    _views.level->ToggleStream(stream.Enable(), bottomLeft, {size.x, size.y}, static_cast<int32_t>(stream.Type()),
                               static_cast<int32_t>(stream.Direction()));
}

// The common way for the handlers to move an object. An animation controller, when there is one,
// takes the position in place of the view; an empty slot is ignored.
void GameController::SetObjectPosition(uint32_t index, rt::Vector2 p, bool resetAfterDesync) {
    IObjectView* view = ViewAt(index);
    if (!view) return;
    // Has to run before the position changes, because the movement is the difference from the old
    // place. With a time scale of 0 the projectile is not told of a move.
    if (view->IsProjectile() && m_currentTimeScale != 0) view->ProjectileWasMoved(p - view->Position(), p);
    if (IAnimationController* animation = view->Animation()) {
        animation->SetObjectPosition(p, resetAfterDesync);
        return;
    }
    view->SetPosition(p);
}

// Lets a closing animation play before the slot is freed. Index and generation are taken by value,
// as the view itself may be gone when the wait ends.
rt::Routine GameController::QueueForDestructionInDelay(float delay, uint32_t index, uint32_t generation) {
    co_yield rt::WaitForSeconds(delay);
    // A slot reused meanwhile holds a newer object that this delay must not remove.
    _objectTable.QueueForDestructionIfStill(index, generation);
}

// Covers an object's whole life: the first call creates it, later calls drain or refill its
// health, and the call at or after the end removes it. An instant event, whose start equals its
// end, is created and goes on to the removal step in the same call.
void GameController::ObjectLifetime(const Messages::ObjectLifetimeEvent& e, float now) {
    using Messages::ObjectType;
    const uint32_t i = e.Target().m_index;
    const uint32_t g = e.Target().m_generation;
    // Guards the table accesses below against an index beyond its slots.
    if (i >= ObjectTable::kObjectCount) return;
    const float s = e.StartTimestamp(), end = e.EndTimestamp();
    // A negative end stands for no end, so such an object stays open.
    const bool open = end < 0 || now < end;
    const bool instant = s == end;
    const ObjectType kind = e.ObjectType();
    // An event that has already ended creates nothing, unless it is instant. The table decides by
    // index and generation whether this object is new to the slot.
    const bool create = (open || instant) && _objectTable.IsNewObject(i, g, kind == ObjectType::Player);
    if (create) {
        // A hero waits for the local id: nothing is recorded until its view can be made.
        if (kind == ObjectType::Player && _localPlayerId == 0) return;
        if (kind != ObjectType::Player && kind != ObjectType::ObjectGeneric && kind != ObjectType::Projectile)
            return;
        // The slot's earlier object goes, and with it its entry in the alive list (one entry per slot).
        ReturnSlotToPool(i);
        _objectTable.RemoveAlive(i);
        // Set after the old object has been cleared away, so that from here on the slot belongs to
        // the new one.
        _objectTable.SetGeneration(i, g);
        auto* assets = Assets();
        std::shared_ptr<IObjectView> view = _views.pools->GetFromPool(kind);
        // Projectiles are looked up by their own config type, other kinds through the general
        // lookup; without an asset manager there is no config.
        const ObjectConfig* config =
            assets ? (kind == ObjectType::Projectile
                          ? static_cast<ObjectConfig*>(
                                assets->GetObjectConfigByUniqueIDHash<ProjectileConfig>(e.ConfigGUIDHash()))
                          : assets->GetObjectConfigByUniqueIDHash(e.ConfigGUIDHash()))
                   : nullptr;
        const rt::Vector2 start = RtPlayback(e.StartPosition());
        const rt::Vector2 customSize = RtPlayback(e.CustomColliderSize());
        // Null means no custom collider. Otherwise it points at a local, which is valid only until
        // this handler returns.
        const rt::Vector2* custom = e.HasCustomCollider() ? &customSize : nullptr;
        // A player may go on without this config because its branch below looks up a PlayerConfig
        // of its own; the other kinds dereference the config and cannot.
        if (!view || (kind != ObjectType::Player && !config)) {
            // Nothing to show: the slot stays empty and the new view goes straight back.
            if (view) view->ReturnToPool();
            return;
        }
        // From here the table keeps the view; the lists filled below store raw pointers, which
        // ReturnSlotToPool takes out again.
        _objectTable.Place(i, view, e.PlayerID());
        if (kind == ObjectType::Projectile) {
            view->Init(*config, GetPlayerColor(e.PlayerID()), i, e.PlayerID(), start, custom, e.Level());
            const bool ftue = IsFTUE();
            // Chooses the projectiles that take part in the blocking tile opacity. Outside PVP,
            // and not during the FTUE, owners from 2 up qualify; in PVP only 2 and 3 do. So a
            // projectile of owner 4 counts in other modes but not in PVP, and one of owner 1 in
            // neither.
            if ((_gameMode != ::GameMode::PVP && !ftue && e.PlayerID() >= 2) ||
                (_gameMode == ::GameMode::PVP && (e.PlayerID() == 2 || e.PlayerID() == 3)))
                _listBlockingTileObjectsEnablers.push_back(view.get());
        } else if (kind == ObjectType::ObjectGeneric) {
            view->Init(*config, GetPlayerColor(e.PlayerID()), i, e.PlayerID(), start, custom, e.Level());
            // The first tower of a player is remembered weakly. A later one draws its line to it
            // if it still exists, and takes its place in the map only if it does not.
            if (config->IsTeslaTower()) {
                auto found = _teslaTowerPerPlayer.find(e.PlayerID());
                std::shared_ptr<IObjectView> other =
                    found != _teslaTowerPerPlayer.end() ? found->second.lock() : nullptr;
                if (other)
                    view->InitTeslaLine(*other);
                else
                    _teslaTowerPerPlayer[e.PlayerID()] = view;
            }
            // A generic object can carry a hero's config, and its animation is then set up like a
            // hero's. The flag is false in plain PvE and otherwise true outside tutorial levels.
            if (dynamic_cast<const PlayerConfig*>(config))
                if (auto* animation = view->Animation())
                    animation->InitPlayer(PvE.first && !PvE.second ? false : !_isTutorialLevel);
            // In a race, NPCs are the opponents. Both lists grow together because
            // UpdateObjectiveBarDistance reads them by the same index, and the largest float
            // forces the first update.
            if (_gameMode == ::GameMode::Race && config->ObjectLayer() == Layers::Layer::NPC) {
                _raceOpponentsTransforms.push_back(view.get());
                _currentOpponentSqrDistances.push_back(3.4028235e38f);
                if (_views.hud) _views.hud->AddOpponentTracker(config->CircleSprite().Get());
            }
            _objectGenerics.push_back(view.get());
        } else {
            const uint8_t n = static_cast<uint8_t>(i);
            const auto* playerConfig =
                assets ? assets->GetObjectConfigByUniqueIDHash<PlayerConfig>(e.ConfigGUIDHash()) : nullptr;
            // Heroes live in slots 2 and 3, kept as player 1 and player 2. A player object in
            // another slot gets no InitPlayer call here.
            if (n == 2 || n == 3) {
                (n == 3 ? _player2Controller : _player1Controller) = view;
                view->InitPlayer(playerConfig, n == _localPlayerId ? _localPlayerColor : _enemyPlayerColor, n,
                                 start, n == _localPlayerId, e.Level());
                // Heroes count for the blocking tile opacity in every mode, unlike projectiles.
                _listBlockingTileObjectsEnablers.push_back(view.get());
            }
            _views.hud->SetPlayerPictureInHud(n == _localPlayerId, playerConfig);
        }
        // A lasting object is finished for this call once it has the current time scale. An
        // instant one skips this and continues to the removal below.
        if (!instant) {
            if (auto* animation = view->Animation()) animation->SetTimescale(m_currentTimeScale);
            if (view->IsProjectile()) view->ProjectileSetTimescale(m_currentTimeScale);
            return;
        }
    } else if (!instant && IsLive(e.Target())) {
        IObjectView* view = ViewAt(i);
        // Health changes by a rate per second times this scaled step, so it pauses when the time
        // scale is 0.
        const float step = Step() * m_currentTimeScale;
        if (kind == ObjectType::ObjectGeneric || kind == ObjectType::Projectile) {
            IHealthView* health = view->Health();
            // Waits until the clock is above 0 and the view has spawned, so an object does not
            // lose health while still appearing.
            if (now > 0 && view->HasSpawned() && health) {
                float h = health->HealthRatio();
                // A loss takes precedence: regeneration is looked at only when the loss rate is 0.
                // At 0.5 with a loss of 0.1 per second and a step of 0.02, the ratio becomes
                // 0.498, and it stops at 0.
                if (e.LifeRatioLostPerSecond() != 0)
                    h = std::max(0.0f, h - e.LifeRatioLostPerSecond() * step);
                else if (e.LifeRegenRatioPerSecond() != 0)
                    h = std::min(1.0f, h + e.LifeRegenRatioPerSecond() * step);
                health->SetHealthRatio(h, false, nullptr);
            }
        } else if (kind == ObjectType::Player && e.LifeRegenRatioPerSecond() != 0) {
            // Heroes are reached through their player slots, and an index other than 2 or 3 finds
            // none. They only regenerate here, up to a ratio of 1.
            IObjectView* player = i == 2   ? _player1Controller.get()
                                  : i == 3 ? _player2Controller.get()
                                           : nullptr;
            IHealthView* health = player ? player->Health() : nullptr;
            if (now > 0 && health) {
                const float h = std::min(1.0f, health->HealthRatio() + e.LifeRegenRatioPerSecond() * step);
                health->SetHealthRatio(h, false, nullptr);
                // The sound manager follows the local hero's health only.
                if (i == _localPlayerId)
                    if (auto* sounds = ServicesManager::Get<Core::ISoundsManager>())
                        sounds->SetPlayerHealthRatio(h);
            }
        }
    }
    // Heroes are not removed by their lifetime event; only generic objects and projectiles go on
    // to the end step.
    if (kind != ObjectType::ObjectGeneric && kind != ObjectType::Projectile) return;
    // Goes on only if the end is above 0, has been reached or is instant, and the target is still
    // live. A negative end fails the first test and so keeps its object.
    if (!(end > 0) || !(instant || now >= end) || !IsLive(e.Target())) return;
    IObjectView* view = ViewAt(i);
    // Asked before the slot is queued, because the answer decides between waiting 5 seconds and
    // freeing the slot at the next drain.
    const bool animated = view->Destroyed();
    _objectTable.RemoveAlive(i);
    view->PostSound(ObjectSound::Destroyed);
    if (kind == ObjectType::Projectile) {
        if (view->IsProjectile()) {
            // A dying projectile stops affecting the blocking tiles at once, even if its view
            // stays for an animation.
            std::erase(_listBlockingTileObjectsEnablers, view);
            view->ProjectileOnDeath();
        } else {
            Debug::LogWarning(
                "Object of type Projectile doesn't have a Projectile component on it. Gameobject: " +
                view->Name());
        }
    }
    // Tutorial levels report the end of an object by its config hash.
    if (_isTutorialLevel) FirePlayback(GameplayEvent::CardDestroyed, {.m_intData = e.ConfigGUIDHash()});
    if (animated)
        StartCoroutine(QueueForDestructionInDelay(5, i, _objectTable.GenerationAt(i)));
    else
        _objectTable.QueueForDestruction(i);
    // The view is still valid here, since queued slots are emptied only at the end of
    // SimulationUpdate.
    ForgetObjectiveMarkers(view);
    std::erase(_objectGenerics, view);
}

void GameController::ObjectSpawned(const Messages::ObjectSpawnedEvent& e) {
    if (IsLive(e.Target())) ViewAt(e.Target().m_index)->OnSpawned();
}

// Takes the position from the event itself, not from where the view stands now. Physics and linear
// paths also tell the animation and, for generic objects, turn the particles to face the
// horizontal direction; other kinds only move.
void GameController::Trajectory(const Messages::TrajectoryEvent& e, float now) {
    if (!IsLive(e.Target())) return;
    const uint32_t i = e.Target().m_index;
    IObjectView* view = ViewAt(i);
    if (e.EventType() == EventType::PhysicsTrajectory) {
        const auto& physics = static_cast<const Messages::PhysicsTrajectoryEvent&>(e);
        if (auto* a = view->Animation()) a->PhysicsTrajectoryEvent(physics, now);
        if (view->IsGeneric()) view->FlipParticleSystemXForDirection(physics.InitialVelocity().x);
    } else if (e.EventType() == EventType::LinearTrajectory) {
        const auto& linear = static_cast<const Messages::LinearTrajectoryEvent&>(e);
        if (auto* a = view->Animation()) a->LinearTrajectoryEvent(linear, now);
        if (view->IsGeneric()) view->FlipParticleSystemXForDirection(linear.Velocity().x);
    }
    SetObjectPosition(i, RtPlayback(e.Evaluate(now, m_currentTimeScale)), false);
}

// Jumps straight to the end position, without the desync flag, because the move is part of the
// simulation.
void GameController::Teleport(const Messages::TeleportEvent& e) {
    if (IsLive(e.Target())) SetObjectPosition(e.Target().m_index, RtPlayback(e.EndPosition()), false);
}

// Steps an object towards its target for a positive speed, and away from it for zero or less. Each
// call builds on the present position, so the path depends on the calls before it.
void GameController::HomingTrajectory(const Messages::HomingTrajectoryEvent& e, float now) {
    const auto target = e.HomingTarget();
    // The object itself must be live, but for the target it is enough that its slot still holds a
    // view.
    if (!IsLive(e.Target()) || !ViewAt(target.m_index)) return;
    const uint32_t i = e.Target().m_index;
    IObjectView* view = ViewAt(i);
    IObjectView* aimView = ViewAt(target.m_index);
    rt::Vector2 p = view->Position();
    // Aiming can start from the centre and go to a centre, as the event asks. The step is still
    // applied to the object's position, so the offset between the two is kept.
    if (e.MoveObjectCenter() && view->Center()) p = view->Center()->Center();
    rt::Vector2 a = aimView->Position();
    if (e.AimTargetCenter() && aimView->Center()) a = aimView->Center()->Center();
    a += RtPlayback(e.Offset());
    rt::Vector2 d = e.Speed() > 0 ? a - p : p - a;
    // An object fleeing from the very spot it stands on has no direction, so straight up is taken.
    // Homing in on the same spot means it has arrived, and it stops below.
    if (e.Speed() <= 0 && d.SqrMagnitude() == 0) d = {0, 1};
    // The animation hears only of card plays CardPlayed has recorded. It is told before the zero
    // test, so it is also told when the object has arrived.
    if (auto found = _cardPlayCountDict.find(e.CardPlayCount()); found != _cardPlayCountDict.end())
        if (auto* animation = view->Animation()) animation->HomingTrajectory(e, found->second, now, d);
    // Must come before the division by the length, which would otherwise be by zero.
    if (d.SqrMagnitude() == 0) return;
    const rt::Vector2 n = d / d.Magnitude();
    const rt::Vector2 P = view->Position();
    const float step = Step() * m_currentTimeScale;
    rt::Vector2 next;
    if (e.EventType() == EventType::ConstrainedHomingTrajectory) {
        const rt::Vector2 u = RtPlayback(
            static_cast<const Messages::ConstrainedHomingTrajectoryEvent&>(e).ConstraintDirection());
        const rt::Vector2 velocity = n * std::fabs(e.Speed());
        // Keeps only the part of the velocity along the constraint. Heading (0.6, 0.8) at speed 10
        // with constraint (1, 0) and a step of 0.02 moves 0.12 along x and nothing along y.
        next = P + u * ((velocity.x * u.x + velocity.y * u.y) * step);
    } else {
        // The step is limited to the remaining distance so the object does not overshoot. At speed
        // 10 and a step of 0.02 it would move 0.2, but with 0.05 left it moves 0.05.
        next = P + n * std::min(std::fabs(e.Speed()) * step, d.Magnitude());
    }
    SetObjectPosition(i, next, false);
}

// Places an object at an offset around another one's centre. Both must be live, as the centre is
// read anew on each call.
void GameController::RotateAroundTrajectory(const Messages::RotateAroundTrajectoryEvent& e, float now) {
    if (!IsLive(e.Target()) || !IsLive(e.CenterTarget())) return;
    const uint32_t i = e.Target().m_index;
    const rt::Vector2 o = RtPlayback(e.Evaluate(now, m_currentTimeScale));
    rt::Vector2 m = ObjectCenter(e.CenterTarget().m_index) + RtPlayback(e.CenterOffset());
    // With a follow speed the centre of rotation trails the real one. At speed 5 and a step of
    // 0.02 it moves at most 0.1, so if the target jumps by 1 the circle follows over several
    // steps.
    if (e.FollowSpeed() > 0) {
        auto found = _previousRotationCenter.find(i);
        // Within the first step of the event the real centre is used, so that a centre left in
        // this slot by an earlier rotation does not drag the new one.
        if (found != _previousRotationCenter.end() && std::fabs(now - e.StartTimestamp()) >= Step()) {
            const rt::Vector2 q = found->second;
            const rt::Vector2 delta = m - q;
            // A centre that has not moved needs no step, and the test avoids dividing by a zero
            // length.
            if (delta.SqrMagnitude() != 0)
                m = q + delta / delta.Magnitude() *
                            std::min(e.FollowSpeed() * Step() * m_currentTimeScale, delta.Magnitude());
        }
        // Stored per slot for the next call, which continues from here.
        _previousRotationCenter[i] = m;
    }
    IObjectView* view = ViewAt(i);
    // The computed point is a centre, so it is set as one where the view can take it; only views
    // without a centre get it as their position.
    if (IObjectCenter* center = view->Center())
        center->SetCenter(m + o);
    else
        SetObjectPosition(i, m + o, false);
    if (auto found = _cardPlayCountDict.find(e.CardPlayCount()); found != _cardPlayCountDict.end())
        if (auto* animation = view->Animation())
            animation->RotateAroundTrajectoryEvent(e, found->second, now);
}

// Holds an object to the centre of another. The last term is the gap between its own position and
// centre, so that its centre lands on the spot: with the position 1 below the centre and a target
// at (5, 5), the position becomes (5, 4).
void GameController::StickToObject(const Messages::StickToObjectEvent& e, float now) {
    if (!IsLive(e.Target()) || !IsLive(e.ObjectToStickTo())) return;
    const uint32_t i = e.Target().m_index;
    IObjectView* view = ViewAt(i);
    const rt::Vector2 position = ObjectCenter(e.ObjectToStickTo().m_index) + RtPlayback(e.StickOffset()) +
                                 (view->Position() - ObjectCenter(i));
    SetObjectPosition(i, position, false);
    // Only the existence of the card play matters here; the card itself is not passed on.
    if (_cardPlayCountDict.contains(e.CardPlayCount()))
        if (auto* animation = view->Animation()) animation->TrajectoryEvent(e, now);
}

// Moves an object along a curve whose progress is kept between calls. The first call creates the
// curve and each call advances it, so unlike Trajectory the result depends on how often it is
// called.
void GameController::QuadraticBezierTrajectory(const Messages::QuadraticBezierTrajectoryEvent& e, float now) {
    if (!IsLive(e.Target())) return;
    const uint32_t i = e.Target().m_index;
    // The start stamp is part of the key so that a second curve for the same object starts afresh
    // instead of continuing the first.
    const std::pair<uint32_t, uint32_t> key{e.Target().m_handle, Bits(e.StartTimestamp())};
    auto found = _quadraticBezierTrajectoriesDict.find(key);
    if (found == _quadraticBezierTrajectoriesDict.end())
        found = _quadraticBezierTrajectoriesDict
                    .emplace(key, QuadraticBezier(e.ControlPoint1(), e.ControlPoint2(), e.ControlPoint3(),
                                                  e.MoveFactor()))
                    .first;
    QuadraticBezier& curve = found->second;
    // At the end of the curve the object is no longer moved, though the entry stays until the
    // event ends or the new prediction drops it.
    if (!curve.ReachedEndOfCurve()) {
        // The distance uses the size of the speed, so its sign has no effect, and it is scaled by
        // the time scale.
        curve.MoveAlongBezierCurve(std::fabs(e.Speed()) * Step() * m_currentTimeScale, Pv(ObjectCenter(i)));
        const rt::Vector2 point = RtPlayback(curve.GetCurrentPointOnCurve());
        IObjectView* view = ViewAt(i);
        if (IObjectCenter* center = view->Center())
            center->SetCenter(point);
        else
            SetObjectPosition(i, point, false);
        if (auto* animation = view->Animation()) animation->QuadraticBezierEvent(e, now);
    }
    // The event's last call: its curve is done.
    if (e.EndTimestamp() >= 0 && now >= e.EndTimestamp()) _quadraticBezierTrajectoriesDict.erase(key);
}

// Maps a slot index to the hero kept for it. Slot 3 counts as a hero only against a single
// opponent; otherwise null sends the caller down the path for ordinary objects.
IObjectView* GameController::PlayerSlotFor(uint32_t index) const {
    if (index == 2) return _player1Controller.get();
    if (index == 3 && PvSingleOpponent()) return _player2Controller.get();
    return nullptr;
}

// Records the play, tells the animation, and shows the card and plays its sound when the
// conditions allow.
void GameController::CardPlayed(const Messages::CardPlayedEvent& e) {
    const uint32_t index = e.Target().m_index;
    // Playing the power starts the count of spent mana again, for the local player only.
    if (index == _localPlayerId && e.IsPower()) SetManaSpent(0);
    auto* assets = Assets();
    Card* card = assets ? assets->GetCardByUniqueIDHash(e.CardGUIDHash()) : nullptr;
    IObjectView* view = ViewAt(index);
    if (view)
        if (auto* animation = view->Animation()) animation->CardPlayedEvent(e, card);
    // Recorded even when the card is null. The trajectory and visual handlers look plays up by
    // this count and treat a missing entry as unknown, so it must be set before they run.
    _cardPlayCountDict[e.CardPlayCount()] = card;
    // Slots 0 and 1 are recorded above but get no card visual and no sound.
    if (index < 2) return;
    const CardModel::CardInfoNode* info = card ? card->CardInfo() : nullptr;
    // Both the event and the card must allow the visual; a card without info shows none.
    if (e.DisplayCardPlayedVisual() && info && info->DisplayCardPlayedVisual()) ShowCardPlayedVisual(e, card);
    // Plays that are handled while the clock is still at 0 stay silent.
    if (_simulationTime > 0 && view) view->PostSound(ObjectSound::CardPlayed, card);
}

// Shows the played card and files it under its play count, by which HideCardPlayedVisual later
// finds it. The view is needed for the position, so without one the method logs and stops.
void GameController::ShowCardPlayedVisual(const Messages::CardPlayedEvent& e, Card* card) {
    const uint32_t index = e.Target().m_index;
    const CardModel::CardInfoNode* info = card ? card->CardInfo() : nullptr;
    const std::string name = info ? info->m_name : std::string();
    IObjectView* view = ViewAt(index);
    if (!view) {
        Debug::LogError(
            fmt::format("ShowCardPlayedVisual for card {}({}) on an object that doesn't exist. Object "
                        "index: {}",
                        card ? card->GetName() : "", name, index));
        return;
    }
    // Marks the local player as busy, which the card play reads through CardIsBeingPlayed.
    // Vigilance cards leave the flag alone here and again when they are hidden.
    if (info && info->GetCardType() != CardModel::CardType::Vigilance && index == _localPlayerId)
        _cardIsBeingPlayed = true;
    std::shared_ptr<ICardPlayedVisual> visual = _views.pools->GetCardPlayedVisual();
    if (auto* animation = view->Animation()) animation->CardShowEvent(e, card);
    std::shared_ptr<const Messages::CardPlayedEvent> event = _lastCardPlayedEvent;
    // Uses the stored event only if it is the very one being handled. Otherwise a copy is made,
    // because the entry outlives this call and needs an event that does too.
    if (!event || event.get() != &e) event = std::make_shared<const Messages::CardPlayedEvent>(e);
    if (visual)
        visual->RefreshVisuals(view->Position(), RtPlayback(e.Position()), card, GetPlayerColor(e.PlayerId()),
                               e);
    auto found = _cardPlayedVisuals.find(e.CardPlayCount());
    // A play count holds one visual. The older one is returned to the pool before its entry is
    // overwritten, as nothing would refer to it afterwards.
    if (found != _cardPlayedVisuals.end()) {
        const CardPlayedVisualEntry& old = found->second;
        const auto* oldInfo = old.card ? old.card->CardInfo() : nullptr;
        Debug::LogWarning(
            fmt::format("Card played visual for card {}({}) played by {} overrides the one for {}({}) "
                        "played by {}",
                        card ? card->GetName() : "", name, index, old.card ? old.card->GetName() : "",
                        oldInfo ? oldInfo->m_name : "", old.event ? old.event->Target().m_index : 0));
        if (old.visual) old.visual->ReturnToPool();
    }
    _cardPlayedVisuals[e.CardPlayCount()] = {visual, card, event};
    // A card without delay is hidden by a timer started here. For the others the hiding is left to
    // the visual event or to an interruption.
    if (info && info->CardDelay() == 0)
        StartCoroutine(
            HideCardPlayedVisualCo(info->MinimumCardPlayedVisualDisplayDuration(), e.CardPlayCount()));
}

// Ends a card's display once. A timer, a visual event and an interruption may each ask for it;
// whoever comes first removes the entry and the rest find nothing.
void GameController::HideCardPlayedVisual(uint16_t cardPlayCount) {
    auto found = _cardPlayedVisuals.find(cardPlayCount);
    if (found == _cardPlayedVisuals.end()) return;
    // Moved out and erased before the animation is called, so the entry is already gone if that
    // call leads back here.
    CardPlayedVisualEntry entry = std::move(found->second);
    _cardPlayedVisuals.erase(found);
    const auto* info = entry.card ? entry.card->CardInfo() : nullptr;
    if (entry.event) {
        const uint32_t index = entry.event->Target().m_index;
        // Mirrors the condition in ShowCardPlayedVisual, except that a card without info also
        // clears the flag.
        if ((!info || info->GetCardType() != CardModel::CardType::Vigilance) && index == _localPlayerId)
            _cardIsBeingPlayed = false;
        if (IObjectView* view = ViewAt(index))
            if (auto* animation = view->Animation()) animation->CardHideEvent(*entry.event, entry.card);
    }
    if (entry.visual) entry.visual->ReturnToPool();
}

// Carries the play count, not a pointer, so a card hidden during the wait simply is not found.
rt::Routine GameController::HideCardPlayedVisualCo(float delay, uint16_t cardPlayCount) {
    co_yield rt::WaitForSeconds(delay);
    HideCardPlayedVisual(cardPlayCount);
}

// Needs both the recorded play and a visual still on display; if either is gone the event is
// ignored.
void GameController::CardPlayedVisualEventHandler(const Messages::CardPlayedVisualEvent& e) {
    auto card = _cardPlayCountDict.find(e.CardPlayCount());
    auto shown = _cardPlayedVisuals.find(e.CardPlayCount());
    if (card == _cardPlayCountDict.end() || shown == _cardPlayedVisuals.end()) return;
    if (IObjectView* view = ViewAt(e.Target().m_index))
        if (auto* animation = view->Animation(); animation && shown->second.visual)
            animation->CardPlayedVisualEventHandler(e, card->second, shown->second.visual.get());
    if (!e.HideVisual()) return;
    const auto* info = card->second ? card->second->CardInfo() : nullptr;
    // The card's delay counts towards its minimum display time. With a minimum of 2 and a delay of
    // 0.5 it stays 1.5 longer; with nothing left, or no info, it is hidden at once.
    const float d = info ? info->MinimumCardPlayedVisualDisplayDuration() - info->CardDelay() : 0;
    if (d <= 0)
        HideCardPlayedVisual(e.CardPlayCount());
    else
        StartCoroutine(HideCardPlayedVisualCo(d, e.CardPlayCount()));
}

// Interrupts the hero in slot 2 or 3 if it is live. The card visual is hidden whether or not the
// target still lives, and a play count of 0 means there is none to hide.
void GameController::InterruptAction(const Messages::InterruptActionEvent& e) {
    if (IsLive(e.Target())) {
        const uint32_t index = e.Target().m_index;
        if (index == 3 && _player2Controller)
            _player2Controller->InterruptAction();
        else if (index == 2 && _player1Controller)
            _player1Controller->InterruptAction();
    }
    if (e.CardPlayCount() != 0) HideCardPlayedVisual(e.CardPlayCount());
}

// Heroes are handled first through their player slots, other objects after a live test. In both
// cases the old ratio is compared or saved before the new one is set, because sounds and flags
// depend on the change.
void GameController::Health(const Messages::HealthEvent& e) {
    const uint32_t index = e.Target().m_index;
    if (IObjectView* player = PlayerSlotFor(index)) {
        IHealthView* bar = player->Health();
        if (!bar) return;
        // Read before the update so that the armour step below can tell whether health changed.
        const float h0 = bar->HealthRatio();
        bar->SetHealthRatio(e.NewHealthRatio(), true, &e);
        if (index == _localPlayerId)
            if (auto* sounds = ServicesManager::Get<Core::ISoundsManager>())
                sounds->SetPlayerHealthRatio(e.NewHealthRatio());
        const float a = e.NewArmorRatio(), r = bar->ArmorRatio(), h1 = bar->HealthRatio();
        // The flag is true only when armour alone took the hit: health stays at 0.8 while armour
        // falls from 0.5 to 0.3. If health changed as well it is false.
        bar->SetArmorRatio(a, h0 == h1 && a < r, &e);
        if (a < r) player->PostSound(ObjectSound::ArmorHit);
        return;
    }
    if (!IsLive(e.Target())) return;
    IObjectView* view = ViewAt(index);
    IHealthView* bar = view->Health();
    if (!bar) return;
    // An unchanged ratio plays neither sound, for example when only the armour was hit.
    if (e.NewHealthRatio() < bar->HealthRatio())
        view->PostSound(ObjectSound::Hit);
    else if (e.NewHealthRatio() > bar->HealthRatio())
        view->PostSound(ObjectSound::Healed);
    bar->SetHealthRatio(e.NewHealthRatio(), true, &e);
    if (view->IsProjectile()) view->ProjectileOnHit();
    // Objects that show no armour bar skip armour altogether, sound included.
    if (bar->ShowArmorBar()) {
        if (e.NewArmorRatio() < bar->ArmorRatio()) view->PostSound(ObjectSound::ArmorHit);
        bar->SetArmorRatio(e.NewArmorRatio(), false, &e);
    }
}

// Applies to heroes alone; for other objects no player slot is found and the event has no effect.
void GameController::Armor(const Messages::ArmorEvent& e) {
    if (IObjectView* player = PlayerSlotFor(e.Target().m_index))
        if (IHealthView* bar = player->Health())
            bar->InitArmor(e.ArmorRegenRatioPerSecond(), e.ArmorRefreshTime());
}

// Follows the local player's mana only. A lasting event is evaluated at the current time, and an
// instant one sets the value directly.
void GameController::Mana(const Messages::ManaEvent& e, float now) {
    if (e.Target().m_index != _localPlayerId) return;
    if (e.StartTimestamp() != e.EndTimestamp()) {
        SetCurrentMana(e.Evaluate(now));
        return;
    }
    SetCurrentMana(e.Mana());
    // A spent amount of 0 is not passed on, so it leaves the count as it is; CardPlayed resets it
    // when the power is played.
    if (e.ManaSpent() != 0) SetManaSpent(e.ManaSpent());
}

void GameController::Stun(const Messages::StunEvent& e, float now) {
    const float end = e.EndTimestamp();
    // Worked out anew on each call, so the flag clears by itself at the end time. A negative end
    // keeps the player stunned.
    if (e.Target().m_index == _localPlayerId) _localPlayerStunned = end < 0 || now < end;
    IObjectView* view = ViewAt(e.Target().m_index);
    IAnimationController* animation = view ? view->Animation() : nullptr;
    if (!animation) return;
    animation->StartStunIfNotPlayingVFX();
    // Comes after the start call, so an event handled at or past its end finishes stopped. An end
    // of -1 does not stop the animation.
    if (now >= end && end != -1) animation->StopStunned();
}

void GameController::PointCollected(const Messages::PointCollectedEvent& e) {
    // A lasting event is dispatched every frame: count each collection once.
    if (!_pointsCollected.insert({e.PlayerId(), e.PointsNumber(), Bits(e.StartTimestamp())}).second) return;
    const bool local = e.PlayerId() == _localPlayerId;
    if (local) {
        // The event carries the running total, so it is assigned, not added.
        _collectCount = e.PointsNumber();
        // Plain PvE updates the goal counter on the HUD; other matches report a collected flag to
        // the player's resources instead.
        if (PvE.first && !PvE.second)
            _views.hud->UpdateGoalCounter();
        else if (auto* resources = ServicesManager::Get<Core::IPlayerResourcesManager>())
            resources->CollectFlag();
        if (auto* options = GameOptionsManager::Instance()) options->LocalPlayerScore = e.PointsNumber();
    }
    if (PvSingleOpponent()) {
        _views.hud->SetHudScore(local, e.PointsNumber());
        FirePlayback(GameplayEvent::FlagCaptured);
    }
    FirePlayback(GameplayEvent::PointCollected);
}

// Registers an object as an objective of a plain PvE match: it gets a marker, becomes the boss,
// destination or escort the objective bar follows, and may be listed on the panel.
void GameController::IsObjective(const Messages::IsObjectiveEvent& e) {
    if (!(PvE.first && !PvE.second) || !IsLive(e.Target())) return;
    IObjectView* view = ViewAt(e.Target().m_index);
    // Repeated events for the same object stop here. Without this test each one would add another
    // marker and another opponent entry.
    if (std::find(_currentObjectives.begin(), _currentObjectives.end(), view) != _currentObjectives.end())
        return;
    std::shared_ptr<ILocationMarker> marker = _views.pools->GetLocationMarker();
    if (marker && view->Config()) marker->SetSprite(*view->Config());
    // Called even without a marker, so the objective still counts and the two lists stay in step.
    AddObjectiveMarker(*view, marker);
    const uint8_t owner = _objectTable.OwnerAt(e.Target().m_index);
    // Objects of the local player or of owner 1 get the friendly arrow colour, the rest the
    // enemy's.
    const bool ours = owner == _localPlayerId || owner == 1;
    if (marker) marker->SetArrowColor(ours ? _localPlayerColor : _enemyPlayerColor);
    // Only a boss that is not the local player's drives the health bar.
    if (_gameMode == ::GameMode::BossFight && owner != _localPlayerId) {
        _objectiveHealth = view->Health();
    } else if (_gameMode == ::GameMode::Catch || _gameMode == ::GameMode::Race) {
        _destinationTransform = view;
    } else if (_gameMode == ::GameMode::Escort) {
        // The player's own object is the one being escorted, and anything else is where it must
        // go. The escorted object joins the opponents' list because UpdateObjectiveBarDistance
        // reads it from there.
        if (owner == _localPlayerId) {
            _raceOpponentsTransforms.push_back(view);
            _currentOpponentSqrDistances.push_back(3.4028235e38f);
            if (_views.hud && view->Config())
                _views.hud->AddOpponentTracker(view->Config()->CircleSprite().Get());
        } else {
            _destinationTransform = view;
        }
    }
    // The objective panel lists the stage's main objectives by name, drawn by their square picture or,
    // without one, the stage's progression icon.
    GameOptionsManager* options = GameOptionsManager::Instance();
    if (_gameMode == ::GameMode::PVP || (options && options->IsFTUETutorial())) return;
    const ObjectConfig* config = view->Config();
    // Side objectives keep their marker from above but are not listed on the panel.
    if (!config || e.ObjectiveCategory() == Messages::ObjectiveCategory::SideObjective) return;
    rt::Sprite* picture = config->RectangleSprite().Get();
    // The picture may still be null here if the level has no icon either; the entry is added all
    // the same.
    if (!picture && _currentLevelInfo) picture = _currentLevelInfo->ProgressionBarIcon().Get();
    _views.hud->AddObjective(config->ObjectiveNameLocKey(), picture);
}

}  // namespace ProjectVantor::Match
