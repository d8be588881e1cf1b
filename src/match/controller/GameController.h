// GameController: the controller of one match, a scene singleton of the game scene. It keeps the object
// table (ObjectTable: slots, generations, the alive list and the destruction queue), the player slots and
// the local player, hand, power and mana, the card play of the local player (CardPlay: the selection, its
// validation at the pointer and the play sent), the match clock synchronised with the server, and the level
// model that level construction fills and topology events change. Each frame EventPlayback plays the events
// whose time has come by that clock and hands each to the controller's handler of its kind; a handler
// addresses an object only while the object table says its handle is live, so an event never reaches a later
// object of the same slot. Everything runs on the main thread. Bad input (unknown kinds, stale handles,
// out-of-range ids) is logged or ignored, never trusted.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Color.h"
#include "Coroutine.h"
#include "Event.h"
#include "RectTransform.h"
#include "engine/core/MonoSingleton.h"
#include "engine/events/GameplayEvent.h"
#include "engine/events/GameplayEventData.h"
#include "gamedata/GameAreas.h"
#include "gamedata/LevelZone.h"
#include "gamedata/PlayAreas.h"
#include "gamedata/QuadraticBezier.h"
#include "match/cardplay/CardPlay.h"
#include "match/cardplay/PlayPositionRules.h"
#include "match/controller/MatchViews.h"
#include "match/controller/ObjectiveMarkers.h"
#include "match/level/Level.h"
#include "match/level/LevelBuilder.h"
#include "match/level/Platform.h"
#include "match/objects/ObjectTable.h"
#include "match/pathfinding/GraphManager.h"
#include "match/playback/EventPlayback.h"
#include "net/simulation/LinearScaleEvent.h"
#include "net/simulation/LinearTrajectoryEvent.h"
#include "net/simulation/ManaEvent.h"
#include "net/simulation/PhysicsTrajectoryEvent.h"
#include "net/simulation/PlayerHandEvent.h"
#include "net/simulation/QuadraticBezierTrajectoryEvent.h"
#include "net/simulation/RotateAroundTrajectoryEvent.h"
#include "net/simulation/ScaleStartToEndEvent.h"
#include "net/simulation/SimulationEvents.h"
#include "net/simulation/TrajectoryEvent.h"

class LevelInfo;
namespace rt {
class Camera;
}
class ChapterInfo;
class GameVariables;

namespace Kyr::Mobile::Messaging::ClientGameServer {
struct MsgSimulationEventBatchBegin;
}

namespace ProjectVantor::Match {

class GameController final : public CobbalEngine::Core::MonoSingleton<GameController>,
                             private PlaybackHandlers {
    RT_OBJECT(GameController, MonoSingleton<GameController>, "GameController")
public:
    static constexpr int32_t kHandSize = CardPlay::kHandSize;
    // The start time of a clock that has not started (the lowest finite float).
    static constexpr float kClockNotStarted = -3.4028235e38f;

    using SinglePlatform2DGroup = LevelBuilder::SinglePlatform2DGroup;

    GameController();
    ~GameController() override;

    // The presentation the controller talks to; empty members keep their no-op implementation.
    void SetViews(const MatchViews& views);
    const MatchViews& Views() const { return _views; }

    // Match start on the server's acknowledgement: subscribes to the session's batches and the batch
    // headers, resets the object table and the playback list.
    void Initialize();
    // The server has acknowledged the match: the level is built and the game server takes commands.
    bool IsInitialized() const { return _initialized; }
    // Level construction, started on the accept message. pve = (not PvP, against the bot). onComplete runs
    // once the level is built (the session then sends its ready message); onFailed when the level cannot be
    // found or read (by default the session is told to disconnect, which ends the match through its error
    // path).
    rt::Routine InitializeLevel(std::pair<bool, bool> pve, int32_t chapterIndex, int32_t levelId,
                                std::function<void()> onComplete, std::function<void()> onFailed = {});
    // Where tutorial levels come from; unset: the chapter of the tutorial manager's current collection.
    std::function<ChapterInfo*()> TutorialChapterProvider;

    // Session batches: an instant batch is played at once; a prediction is held until the next frame.
    void OnServerMessageReceived(const EventList& events);
    void OnPredictionReceived(const EventList& events);
    void OnMsgSimulationEventBatchBeginReceived(
        const Kyr::Mobile::Messaging::ClientGameServer::MsgSimulationEventBatchBegin&);
    void SyncTime(float serverTime);
    void ChangeTimeScale(float timeScale);
    void SimulationUpdate();
    void Simulate(float time);

    // The local player's card play: selection, validation at the pointer and the play sent.
    CardPlay& Cards() { return _cardPlay; }
    const CardPlay& Cards() const { return _cardPlay; }
    void RefreshLimitedMana();

    // Objective feedback, every frame: the edge markers of off-screen objectives (merged per kind where
    // they crowd a border) and of limited-mana pickups, and the objective bar of the game mode.
    void UpdateLocationMarkers();
    void UpdateObjectiveArrows(const CameraBox& box);
    void UpdateLimitedManaRemainingObjectsArrow(const CameraBox& box);
    void UpdateGameModeObjectiveBar();
    void UpdateObjectiveBar();
    void UpdateObjectiveBarDistance(bool objectiveBarTracksPlayer);
    void UpdateObjectiveBarCatch();
    // Pickup markers of a limited-mana match: shown only while no hand card is affordable.
    void AddLimitedManaRemainingObjectArrow(IObjectView& view, std::shared_ptr<ILocationMarker> marker);
    const std::vector<int32_t>& LevelObjectivesTypes() const { return _levelObjectivesTypes; }

    // Game over.
    GameOverType GetGameOverResult(const Messages::GameOverEvent& event) const;
    rt::Routine OnCameraZoomedOnPlayerDuringGameOver();

    // Level topology: a change the paths depend on, a group of 2D platforms switched on, the tiles' opacity.
    void LevelTopologyHasChanged();
    void EnablePlatforms2D(uint16_t groupId);
    void UpdateBlockingTilesOpacity();

    // The match's simulation objects by slot.
    const ObjectTable& Objects() const { return _objectTable; }
    void SetObjectPosition(uint32_t index, rt::Vector2 position, bool resetAfterDesync);
    rt::Color GetPlayerColor(uint32_t playerId) const;

    // State.
    uint32_t LocalPlayerId() const { return _localPlayerId; }
    IObjectView* LocalPlayerController() const;
    IObjectView* RemotePlayerController() const;
    bool GameOver() const { return _gameOver; }
    // The game-over event that ended the match; null before it.
    const Messages::GameOverEvent* GameOverEventPlayed() const { return _gameOverEvent.get(); }
    float SimulationTime() const { return _simulationTime; }
    float SimulationStartTime() const { return _simulationStartTime; }
    float CurrentTimeScale() const { return m_currentTimeScale; }
    float CurrentMana() const { return _currentMana; }
    void SetCurrentMana(float value);
    float ManaSpent() const { return _manaSpent; }
    void SetManaSpent(float value);
    const std::array<Card*, kHandSize>& Hand() const { return _hand; }
    Card* NextCard() const { return _nextCard; }
    Card* Power() const { return _power; }
    const GameVariables* Variables() const { return _gameVariables; }
    bool CardIsBeingPlayed() const { return _cardIsBeingPlayed; }
    bool LocalPlayerStunned() const { return _localPlayerStunned; }
    bool IsInCannonMode() const { return _cardPlay.IsInCannonMode(); }
    std::pair<bool, bool> PvE{true, false};
    bool IsPvP() const { return !PvE.first; }
    bool PvSingleOpponent() const { return !PvE.first || PvE.second; }
    bool ConnectionLost = false;
    int32_t RemainingWaves = 0;
    int32_t TotalWavesCount = 0;
    LevelInfo* CurrentLevelInfo() const { return _currentLevelInfo; }
    void SetCurrentLevelInfo(LevelInfo* info) { _currentLevelInfo = info; }
    // The level of the match: its layout and the items built from it.
    LevelBuilder& Level() { return _level; }
    const LevelBuilder& Level() const { return _level; }
    const std::optional<GameLevels::Editor::Level>& CurrentLevel() const { return _level.CurrentLevel(); }
    void SetCurrentLevel(GameLevels::Editor::Level level) { _level.SetCurrentLevel(std::move(level)); }
    bool IsTutorialLevel() const { return _isTutorialLevel; }
    ::GameMode GameMode() const { return _gameMode; }
    // The level set-up takes the mode from the level's end conditions; for a HUD set up without a layout.
    void SetGameMode(::GameMode mode) { _gameMode = mode; }
    bool LimitedMana() const { return _limitedMana; }
    int32_t CollectTotal() const { return _collectTotal; }
    int32_t CollectCount() const { return _collectCount; }
    GraphManager& Graph() { return _level.Graph(); }
    const std::vector<Platform1D*>& Platforms1D() const { return _level.Platforms1D(); }
    const std::vector<Platform1D*>& CreatedWalls() const { return _level.CreatedWalls(); }
    const std::vector<Platform2D*>& Platforms2D() const { return _level.Platforms2D(); }
    const std::vector<ColliderArea*>& ColliderAreas() const { return _level.ColliderAreas(); }
    const std::vector<DataCommon::NoActionArea>& NoActionAreas() const { return _level.NoActionAreas(); }
    const std::vector<LaserDoor>& LaserDoors() const { return _level.LaserDoors(); }
    const std::vector<BlockingTile>& BlockingTiles() const { return _level.BlockingTiles(); }
    const std::vector<GoalZone>& GoalZones() const { return _level.GoalZones(); }
    const std::vector<LevelZone>& LevelZones() const { return _level.LevelZones(); }
    const std::vector<LevelZone>& AutoLockZones() const { return _level.AutoLockZones(); }
    const std::vector<TutorialTriggerAreaGame>& TutorialTriggerAreas() const {
        return _level.TutorialTriggerAreas();
    }
    const std::vector<WaterAreaGame>& WaterAreas() const { return _level.WaterAreas(); }
    const std::unordered_map<uint16_t, std::vector<SinglePlatform2DGroup>>& Platforms2DGroupIDDict() const {
        return _level.Platforms2DGroupIDDict();
    }
    const std::unordered_map<uint16_t, std::vector<CannonTriggerAreaGame>>& CannonTriggerAreaGroupIDDict()
        const {
        return _level.CannonTriggerAreaGroupIDDict();
    }
    const std::unordered_map<uint16_t, std::vector<std::shared_ptr<IZoneVisual>>>& FogBlockersIDDict() const {
        return _level.FogBlockersIDDict();
    }
    size_t NoActionAreaVisualCount() const { return _level.NoActionAreaVisualCount(); }
    size_t ObjectiveCount() const { return _currentObjectives.size(); }
    const EventPlayback& Playback() const { return _playback; }
    size_t PlaybackCount() const { return _playback.Events().size(); }
    bool HasPendingPrediction() const { return _playback.HasPendingPrediction(); }
    size_t BezierCurveCount() const { return _quadraticBezierTrajectoriesDict.size(); }

    // Settings of the scene object.
    float m_horizontalThresholdPercent = 0.15f;
    float m_verticalThresholdPercent = 0.25f;
    std::string m_localId;
    // The HUD's top and bottom bars, kept clear of the objective markers.
    rt::Ref<rt::RectTransform> _topBarTransform, _bottomBarTransform;

    template <class V>
    void Reflect(V& v) {
        MonoSingleton::Reflect(v);
        v("m_horizontalThresholdPercent", m_horizontalThresholdPercent);
        v("m_verticalThresholdPercent", m_verticalThresholdPercent);
        v("m_tutorialRestrictedAreasnappingDistance", _cardPlay.m_tutorialRestrictedAreasnappingDistance);
        v("m_canDeselectCard", _cardPlay.m_canDeselectCard);
        v("m_localId", m_localId);
        v("_topBarTransform", _topBarTransform);
        v("_bottomBarTransform", _bottomBarTransform);
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Instant handlers.
    void GameStarted(const Messages::GameStartEvent& event);
    rt::Routine PlayerHandCo(std::shared_ptr<const Messages::PlayerHandEvent> event);
    rt::Routine PlayerPowerCo(std::shared_ptr<const Messages::PlayerPowerEvent> event);
    rt::Routine InitLocalPlayerEnum();
    rt::Routine QueueForDestructionInDelay(float delay, uint32_t index, uint32_t generation);
    IObjectView* ViewAt(uint32_t index) const { return _objectTable.ViewAt(index); }
    bool IsLive(DataModel::ObjectHandle handle) const { return _objectTable.IsLive(handle); }
    rt::Routine DelayGameOver(float delay);
    rt::Routine HideCardPlayedVisualCo(float delay, uint16_t cardPlayCount);
    bool BundlesLoading() const;

    // PlaybackHandlers: what the playback asks of the match, and the handlers of the event kinds.
    bool ContentLoading() const override { return BundlesLoading(); }
    bool LocalHeroExists() const override { return LocalPlayerController() != nullptr; }
    void PredictedExistingObject(const Messages::ObjectLifetimeEvent& event) override;
    void DestroyMissingObject(uint32_t index);
    void ReturnSlotToPool(uint32_t index);
    rt::Vector2 ObjectCenter(uint32_t index) const;

    // Lifetime, spawning and movement.
    void ObjectLifetime(const Messages::ObjectLifetimeEvent& event, float now) override;
    void ObjectSpawned(const Messages::ObjectSpawnedEvent& event) override;
    void Trajectory(const Messages::TrajectoryEvent& event, float now) override;
    void Teleport(const Messages::TeleportEvent& event) override;
    void HomingTrajectory(const Messages::HomingTrajectoryEvent& event, float now) override;
    void RotateAroundTrajectory(const Messages::RotateAroundTrajectoryEvent& event, float now) override;
    void StickToObject(const Messages::StickToObjectEvent& event, float now) override;
    void QuadraticBezierTrajectory(const Messages::QuadraticBezierTrajectoryEvent& event, float now) override;

    // Status, card and visual events.
    void CardPlayed(const std::shared_ptr<const Messages::CardPlayedEvent>& event) override;
    void CardPlayed(const Messages::CardPlayedEvent& event);
    void ShowCardPlayedVisual(const Messages::CardPlayedEvent& event, Card* card);
    void HideCardPlayedVisual(uint16_t cardPlayCount);
    void CardPlayedVisualEventHandler(const Messages::CardPlayedVisualEvent& event) override;
    void InterruptAction(const Messages::InterruptActionEvent& event) override;
    void Health(const Messages::HealthEvent& event) override;
    void Armor(const Messages::ArmorEvent& event) override;
    void Mana(const Messages::ManaEvent& event, float now) override;
    void Stun(const Messages::StunEvent& event, float now) override;
    void PointCollected(const Messages::PointCollectedEvent& event) override;
    void IsObjective(const Messages::IsObjectiveEvent& event) override;
    IObjectView* PlayerSlotFor(uint32_t index) const;
    void AddObjectiveMarker(IObjectView& view, std::shared_ptr<ILocationMarker> marker);
    // Returns the object's objective and pickup markers to their pool and forgets them.
    void ForgetObjectiveMarkers(IObjectView* view);
    float BarWorldHeight(const rt::RectTransform* bar, const rt::Camera& camera) const;

    // Topology.
    void RemovePlatforms2D(const Messages::RemovePlatforms2DEvent& event) override;
    void RemoveColliderAreas(const Messages::RemoveColliderAreasEvent& event) override;
    void EnableNoActionAreas(const Messages::EnableNoActionAreasEvent& event) override;
    void RemoveNoActionAreas(const Messages::RemoveNoActionAreasEvent& event) override;
    void EnableGoalZones(const Messages::EnableGoalZonesEvent& event) override;
    void EnableCannonTriggerAreas(const Messages::EnableCannonTriggerAreasEvent& event) override;
    void RemoveFogBlocker(const Messages::RemoveFogBlockerEvent& event) override;
    void LockZone(const Messages::LockZoneEvent& event) override;
    void Fill(const Messages::FillEvent& event, float now) override;
    void Scale(const Messages::ScaleEvent& event, float now) override;
    void StartCatchUpCannonMode(const Messages::StartCatchUpCannonModeEvent& event) override;
    void StopCatchUpCannonMode(const Messages::StopCatchUpCannonModeEvent& event) override;
    void SetGameOver(const std::shared_ptr<const Messages::GameOverEvent>& event) override;
    void EnablePlatforms2D(const Messages::EnablePlatforms2DEvent& event) override;
    void RemoveGoalZones(const Messages::RemoveGoalZonesEvent& event) override;
    void RemoveCannonTriggerAreas(const Messages::RemoveCannonTriggerAreasEvent& event) override;
    // Animation, pose and look of one object.
    void Animation(const Messages::AnimationEvent& event) override;
    void InverseKinematic(const Messages::IkEvent& event) override;
    void LookAt(const Messages::LookAtEvent& event) override;
    void Visibility(const Messages::VisibilityEvent& event) override;
    void SpineEvent(const Messages::SpineEvent& event) override;
    void FlipEvent(const Messages::FlipEvent& event) override;
    void FxBehaviour(const Messages::FxBehaviourEvent& event) override;
    // The boss and the level's streams.
    void QuadSwitch(const Messages::QuadSwitchEvent& event) override;
    void BossPartDamaging(const Messages::Ch3BossPartDamagingEvent& event) override;
    void BossWeaponAction(const Messages::BossCh3WeaponActionEvent& event) override;
    void ToggleStream(const Messages::ToggleStreamEvent& event) override;

    // This match as its card play and the card-play rules read it.
    class CardPlayReads;
    static std::unique_ptr<CardPlayReads> MakeCardPlayReads(GameController& controller);

    // Views and services.
    MatchViews _views;
    std::unique_ptr<CardPlayReads> _cardPlayReads;
    CardPlay _cardPlay;
    ObjectTable _objectTable;
    std::vector<IObjectView*> _objectGenerics;
    std::unordered_map<uint8_t, std::weak_ptr<IObjectView>> _teslaTowerPerPlayer;
    std::unordered_map<uint32_t, rt::Vector2> _previousRotationCenter;
    // Keyed by the packed target handle and the bits of the start time: one curve per event.
    std::map<std::pair<uint32_t, uint32_t>, QuadraticBezier> _quadraticBezierTrajectoriesDict;
    std::unordered_map<uint16_t, Card*> _cardPlayCountDict;
    struct CardPlayedVisualEntry {
        std::shared_ptr<ICardPlayedVisual> visual;
        Card* card = nullptr;
        std::shared_ptr<const Messages::CardPlayedEvent> event;
    };
    std::unordered_map<uint16_t, CardPlayedVisualEntry> _cardPlayedVisuals;
    std::shared_ptr<const Messages::CardPlayedEvent> _lastCardPlayedEvent;  // of the current dispatch
    std::set<std::tuple<uint8_t, uint8_t, uint32_t>> _pointsCollected;      // player, points, start bits

    uint32_t _localPlayerId = 0;
    std::shared_ptr<IObjectView> _player1Controller, _player2Controller;
    rt::Color _localPlayerColor{0.43529412f, 0.8f, 0.16078432f, 1};
    rt::Color _enemyPlayerColor{0.85882354f, 0.21568628f, 0.12941177f, 1};
    bool _localPlayerStunned = false;

    std::array<Card*, kHandSize> _hand{};
    Card* _nextCard = nullptr;
    Card* _power = nullptr;
    bool _cardIsBeingPlayed = false;
    float _currentMana = 0, _manaSpent = 0;
    bool _limitedMana = false, _haveEnoughManaToPlayOneHandCard = false;

    float _simulationStartTime = kClockNotStarted;
    float _simulationTime = 0;
    float m_currentTimeScale = 1;
    EventPlayback _playback;
    float _gameTotalTime = 0;
    int32_t _lastTimer = 0;
    bool _updateTimer = false;
    bool _loggedClientAhead = false;
    bool _initialized = false;

    LevelInfo* _currentLevelInfo = nullptr;
    bool _isTutorialLevel = false;
    GameVariables* _gameVariables = nullptr;
    ::GameMode _gameMode{};
    int32_t _collectTotal = 0, _collectCount = 0;
    float _lastRemainingWavesUpdateSimulationTime = 0;

    bool _gameOver = false;
    std::shared_ptr<const Messages::GameOverEvent> _gameOverEvent;
    bool _hasStartedGameOverAnimationCoroutine = false;

    // The level and its items, built from the layout and switched by topology events.
    LevelBuilder _level;
    // The objects by whose distance the blocking tiles turn opaque.
    std::vector<IObjectView*> _listBlockingTileObjectsEnablers;

    // Objectives.
    std::vector<IObjectView*> _currentObjectives;
    std::vector<std::shared_ptr<ILocationMarker>> _levelObjectiveMarkers;
    IHealthView* _objectiveHealth = nullptr;
    IObjectView* _destinationTransform = nullptr;
    std::vector<IObjectView*> _raceOpponentsTransforms;
    std::vector<float> _currentOpponentSqrDistances;
    float _totalDistance = 0, _currentSqrDistance = 0;
    std::vector<int32_t> _levelObjectivesTypes;
    std::unordered_map<int32_t, std::vector<std::shared_ptr<ILocationMarker>>> _levelObjectivesPerType;
    std::vector<std::pair<IObjectView*, std::shared_ptr<ILocationMarker>>> _limitedManaRemainingObjectsArrow;
    std::vector<ILocationMarker*> _kindMarkers;
    MarkerGroupingScratch _markerScratch;

    float _inactiveTimer = 0;
    int32_t _inactiveSeconds = 0;
    bool _tutoDisplayOpponentHud = false;

    std::vector<rt::Subscription> _sessionSubscriptions;
    rt::Subscription _limitedManaSubscription;
};

}  // namespace ProjectVantor::Match
