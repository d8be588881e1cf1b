// The match's level set-up on the server's accept message (the level builder reads and builds the level;
// the controller sets the mode, mana, waves, HUD and camera from it), the topology events handed to the
// builder, and the lasting level events (fill, scale, the catch-up cannon).
#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "Time.h"
#include "cardmodel/targeting/InteractionNodes.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/events/IGameplayEventManager.h"
#include "engine/events/LevelStartEvent.h"
#include "match/controller/GameController.h"
#include "net/simulation/LinearScaleEvent.h"
#include "net/simulation/ScaleStartToEndEvent.h"

namespace ProjectVantor::Match {

using CobbalEngine::Debug;
using CobbalEngine::Core::GameplayEvent;
using CobbalEngine::Core::ServicesManager;
namespace Core = CobbalEngine::Core;
namespace Editor = GameLevels::Editor;
using DataCommon::NoActionArea;
using AreaType = DataCommon::NoActionArea::Type;

namespace {
// Converts the simulation's vector type to the runtime's, component by component.
rt::Vector2 Rt(Mathematics::Vector2 v) {
    return {v.x, v.y};
}
}  // namespace

// Runs as a coroutine over several frames, so its parameters are taken by value: references could
// dangle after the first yield. Either failure path ends the routine before any sprite is
// imported, and onComplete is called only after the last step.
rt::Routine GameController::InitializeLevel(std::pair<bool, bool> pve, int32_t chapterIndex, int32_t levelId,
                                            std::function<void()> onComplete,
                                            std::function<void()> onFailed) {
    PvE = pve;
    // A caller that passes onFailed handles the failure itself; the session is disconnected only
    // when no such callback was given.
    auto fail = [&] {
        if (onFailed) {
            onFailed();
        } else if (auto* session = ServicesManager::Get<Core::INetworkingManager>()) {
            session->Disconnect();
        }
    };
    LevelInfo* info =
        _level.ChooseLevel(pve, chapterIndex, levelId, TutorialChapterProvider, _isTutorialLevel);
    if (!info) {
        fail();
        co_return;
    }
    _currentLevelInfo = info;
    if (!_level.ReadLayout(*info)) {
        fail();
        co_return;
    }
    // Dereferenced without a test, which relies on ReadLayout having succeeded just above.
    const Editor::Level& layout = *_level.CurrentLevel();
    _views.level->ImportSprites(layout, info->UsesPlaceholderWalls());
    // Gives up one frame before the first poll, then waits as long as the import needs. The
    // background is baked only after the import reports done.
    co_yield nullptr;
    while (!_views.level->ImportDone()) co_yield nullptr;
    _views.level->BakeBackground();

    _cardPlay.m_canDeselectCard = !info->DisableFreeMove();
    _level.BuildLevelItems();
    const EndGameConditions& conditions = info->EndGameConditions();
    _gameMode = conditions.m_gameMode;
    _limitedMana = conditions.m_limitedMana;
    // The mana cap is 10 unless the level limits mana, in which case the level's own m_maxMana
    // replaces it.
    float maxMana = 10;
    if (_limitedMana) {
        maxMana = conditions.m_maxMana;
        // Only limited-mana levels refresh the next card's countdown whenever the selection
        // changes.
        _limitedManaSubscription = _cardPlay.onCardSelected.Subscribe(
            [this](int32_t selected) { _cardPlay.RefreshNextCardCountDownFillAmount(selected); });
    }
    _views.hud->InitMana(maxMana);
    _collectTotal = GameLevels::LevelGeneration::GetScoringPoints(*info);
    if (_gameMode == ::GameMode::Survival) {
        // Waves are counted over the time left after the first wave's delay. With a limit of 120,
        // a delay of 10 and an interval of 30 the span is 110, and 110 / 30 = 3.67 rounds up to 4
        // waves.
        const float span = static_cast<float>(conditions.m_timeLimit) - conditions.m_timeBeforeFirstWave;
        const float interval = conditions.m_timeIntervalBetweenWaves;
        // Written as a negated comparison so that a NaN interval is caught along with zero and
        // negative ones. Without this test the division could yield a value that has no valid
        // int32_t form.
        if (!(interval > 0) || !std::isfinite(span)) {
            // No interval between waves means the first wave is the only one.
            Debug::LogWarning(fmt::format("Level {}: the interval between waves is {}; counting one wave",
                                          info->LevelId(), interval));
            TotalWavesCount = 1;
        } else {
            // A first wave due after the time limit makes the span negative, and the lower bound
            // turns that into 0 waves.
            TotalWavesCount = static_cast<int32_t>(std::max(0.0f, std::ceil(span / interval)));
        }
        RemainingWaves = TotalWavesCount;
    }
    _views.camera->Initialize(_level.LevelZones(), static_cast<int32_t>(layout.m_cameraType),
                              layout.m_cameraOffset);
    if (auto* sounds = ServicesManager::Get<Core::ISoundsManager>())
        sounds->SetLevelArtCodeName(layout.m_levelArtCodeName);
    // What listens while the match runs (the quest catalogues) arms itself.
    CobbalEngine::Core::LevelStartEvent::OnLevelStarted().Invoke(PvSingleOpponent());
    while (BundlesLoading()) co_yield nullptr;
    // Asked for only after the wait on the bundles above.
    if (auto* assets = ServicesManager::Get<Core::IAssetManager>())
        _cardPlay.SetFreeMove(assets->GetFreeMovementCard());
    // Counts the opponents known at this point. Those created later reach the HUD through
    // AddOpponentTracker in the object handlers.
    _views.hud->InitTopBar(PvSingleOpponent(), _collectTotal,
                           static_cast<int32_t>(_raceOpponentsTransforms.size()));
    _views.hud->InitObjectivePanel(PvSingleOpponent(), _collectTotal,
                                   static_cast<int32_t>(_raceOpponentsTransforms.size()));
    // Last step of the set-up, so that onComplete finds the blocking tiles already joined.
    _level.JoinBlockingTiles();
    if (onComplete) onComplete();
}

// ---- Topology events: the level builder switches the items; the controller tells who else must know ----

void GameController::RemovePlatforms2D(const Messages::RemovePlatforms2DEvent& e) {
    _level.RemovePlatforms2D(e.PlatformsGroupID());
}

// Takes the bare group id for callers without an event; the overload below unpacks its event to
// the same builder call.
void GameController::EnablePlatforms2D(uint16_t groupId) {
    _level.EnablePlatforms2D(groupId);
}

void GameController::EnablePlatforms2D(const Messages::EnablePlatforms2DEvent& event) {
    _level.EnablePlatforms2D(event.PlatformsGroupID());
}

void GameController::RemoveColliderAreas(const Messages::RemoveColliderAreasEvent& e) {
    _level.RemoveColliderAreas(e);
}

void GameController::EnableNoActionAreas(const Messages::EnableNoActionAreasEvent& e) {
    _level.EnableNoActionAreas(e);
}

void GameController::RemoveNoActionAreas(const Messages::RemoveNoActionAreasEvent& e) {
    _level.RemoveNoActionAreas(e);
}

void GameController::EnableGoalZones(const Messages::EnableGoalZonesEvent& e) {
    _level.EnableGoalZones(e);
}

void GameController::RemoveGoalZones(const Messages::RemoveGoalZonesEvent&) {
    _level.RemoveGoalZones();
}

void GameController::EnableCannonTriggerAreas(const Messages::EnableCannonTriggerAreasEvent& e) {
    // The builder's answer decides whether the event is fired: when it returns false, listeners
    // hear nothing.
    if (!_level.EnableCannonTriggerAreas(e)) return;
    if (auto* events = ServicesManager::Get<Core::IGameplayEventManager>())
        events->FireEvent(GameplayEvent::CannonBecameActive, {});
}

void GameController::RemoveCannonTriggerAreas(const Messages::RemoveCannonTriggerAreasEvent& e) {
    _level.RemoveCannonTriggerAreas(e.CannonTriggerAreasGroupID());
}

void GameController::RemoveFogBlocker(const Messages::RemoveFogBlockerEvent& e) {
    _level.RemoveFogBlocker(e);
}

void GameController::LockZone(const Messages::LockZoneEvent& e) {
    // The camera is told only when the builder returns a zone; an empty result leaves the camera
    // as it was.
    if (std::optional<LevelZone> locked = _level.LockZone(e)) _views.camera->OnZoneLocked(*locked);
}

void GameController::UpdateBlockingTilesOpacity() {
    // The list passed here holds heroes and certain projectiles, gathered as ObjectLifetime
    // creates them.
    _level.UpdateBlockingTilesOpacity(_listBlockingTileObjectsEnablers);
}

// The level builder calls this through the callback given to it in the constructor, and the card
// play is the one to be told.
void GameController::LevelTopologyHasChanged() {
    _cardPlay.LevelTopologyHasChanged();
}

// Computes the fill from the event's start rather than adding to the last value, so repeated calls
// do not accumulate. From 0.2 at speed 0.5 and time scale 1, one second gives 0.7; two seconds
// give 1.2, clamped to 1. Once the end is reached the fill is 0, while a negative end means no
// end.
void GameController::Fill(const Messages::FillEvent& e, float now) {
    if (!IsLive(e.Target())) return;
    const float end = e.EndTimestamp();
    const float amount =
        end >= 0 && now >= end
            ? 0.0f
            : std::clamp(e.StartFill() + m_currentTimeScale * e.FillSpeed() * (now - e.StartTimestamp()),
                         0.0f, 1.0f);
    ViewAt(e.Target().m_index)->SetFillValue(amount, GetPlayerColor(e.PlayerId()));
}

// Handles two kinds of scaling. A start-to-end event sets the scale from the clock alone and
// leaves the position; a linear one builds on the present scale and also shifts the object around
// its pivot. Other event types and views without a centre are left alone.
void GameController::Scale(const Messages::ScaleEvent& e, float now) {
    if (!IsLive(e.Target())) return;
    const uint32_t i = e.Target().m_index;
    IObjectView* view = ViewAt(i);
    IObjectCenter* center = view->Center();
    if (!center) return;
    if (e.EventType() == Messages::EventType::ScaleStartToEnd) {
        center->SetScale(Rt(static_cast<const Messages::ScaleStartToEndEvent&>(e).Evaluate(now)));
        return;
    }
    if (e.EventType() != Messages::EventType::LinearScale) return;
    const auto& linear = static_cast<const Messages::LinearScaleEvent&>(e);
    const rt::Vector2 s0 = center->GetScale();
    // The present scale goes in as the base, so the result depends on the previous call and on the
    // time scale.
    const Mathematics::Vector2 evaluated = linear.Evaluate(now, {s0.x, s0.y}, m_currentTimeScale);
    const rt::Vector2 s1 = Rt(evaluated);
    center->SetScale(s1);
    // Moves the object by half the change in scale times the pivot. Shrinking x from 2 to 1 with a
    // pivot of 1 shifts it by 0.5, a pivot of -1 by -0.5, and a pivot of 0 leaves it in place.
    const rt::Vector2 shift{(s0.x - s1.x) * linear.PivotX() * 0.5f, (s0.y - s1.y) * linear.PivotY() * 0.5f};
    SetObjectPosition(i, view->Position() + shift, false);
}

void GameController::StartCatchUpCannonMode(const Messages::StartCatchUpCannonModeEvent& e) {
    // While the local id is still 0 no target may match it, or an event for slot 0 would start the
    // local cannon mode.
    if (e.Target().m_index == _localPlayerId && _localPlayerId != 0) {
        const rt::Vector2 hero = ObjectCenter(_localPlayerId);
        std::optional<rt::Vector2> nearest;
        float best = 0;
        // Picks the objective closest to the hero by squared distance, which orders the same as
        // the distance without a square root. On a tie the earlier one stays, and with no usable
        // objective the result remains empty.
        for (IObjectView* objective : _currentObjectives) {
            if (!objective->Config()) continue;
            const rt::Vector2 c = objective->Center() ? objective->Center()->Center() : objective->Position();
            const float d = (c - hero).SqrMagnitude();
            if (!nearest || d < best) nearest = c, best = d;
        }
        _cardPlay.StartCannonMode(nearest);
    }
    // The animation plays for whichever live object is the target, not just the local hero.
    if (IsLive(e.Target()))
        if (auto* animation = ViewAt(e.Target().m_index)->Animation()) animation->CannonStartEvent();
}

// Mirrors the start: the card play leaves cannon mode only for the local hero, the animation stops
// for any live target.
void GameController::StopCatchUpCannonMode(const Messages::StopCatchUpCannonModeEvent& e) {
    if (e.Target().m_index == _localPlayerId && _localPlayerId != 0) {
        _cardPlay.StopCannonMode();
    }
    if (IsLive(e.Target()))
        if (auto* animation = ViewAt(e.Target().m_index)->Animation()) animation->CannonStopEvent();
}

}  // namespace ProjectVantor::Match
