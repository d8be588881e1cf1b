// Construction, match start, the per-frame order, instant batches, the clock, hand and power, waves,
// inactivity and the game-over sequence of the match controller.
#include "match/controller/GameController.h"

#include <fmt/format.h>
#include <cmath>

#include "Time.h"
#include "bundles/BundlesAssetManager.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardExtension.h"
#include "cardmodel/CardInfoNode.h"
#include "content/levels/GameOptionsManager.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/events/IGameplayEventManager.h"
#include "gamedata/GameVariables.h"
#include "input/Input.h"
#include "net/core/KyEnum.h"
#include "net/messaging/ClientGameServer.h"
#include "session/errors/ConnectionErrorPopup.h"

namespace ProjectVantor::Match {

using CobbalEngine::Debug;
using CobbalEngine::Core::GameplayEvent;
using CobbalEngine::Core::GameplayEventData;
using CobbalEngine::Core::ServicesManager;
namespace Core = CobbalEngine::Core;

namespace {
// The simulation clock is this value minus _simulationStartTime, so the start and each later
// correction must read the same source.
float RealTime() {
    return static_cast<float>(rt::Time::GetRealtimeSinceStartup());
}
// The result can be null when no such service is registered, which is why callers test it before
// use.
template <class S>
S* Service() {
    return ServicesManager::Get<S>();
}
// Without an event manager the event is dropped silently, so nothing that the match depends on may
// hang on this call alone.
void Fire(GameplayEvent e, const GameplayEventData& data = {}) {
    if (auto* events = Service<Core::IGameplayEventManager>()) events->FireEvent(e, data);
}
// The table is indexed by the enum's value, so its order must follow ::GameMode, and the bound of
// 10 must follow its length. A value outside it is reported as a number, for example 12 as "12".
std::string GameModeName(::GameMode mode) {
    static constexpr const char* kNames[] = {"None", "FindAndCollect", "Destroy",   "Escort", "Catch",
                                             "Race", "Survival",       "BossFight", "Puzzle", "PVP"};
    const auto i = static_cast<int32_t>(mode);
    return i >= 0 && i < 10 ? kNames[i] : std::to_string(i);
}
GameOptionsManager* Options() {
    return GameOptionsManager::Instance();
}

}  // namespace

// The completed set is stored first and then shared, so level, card play and this controller work
// with the same views. Other methods use the hud, camera and input without a null test and rely on
// this having run.
void GameController::SetViews(const MatchViews& views) {
    _views = views.WithDefaults();
    _level.SetView(*_views.level);
    _cardPlay.SetViews(_views);
}

void GameController::OnDestroy() {
    // The handlers capture this, so their subscriptions are dropped before the rest of the
    // teardown.
    _sessionSubscriptions.clear();
    // A duplicate instance leaves the flag alone, because it belongs to the instance that is still
    // running the match.
    if (!_isDuplicate) Session::ConnectionErrorPopup::SetIsInMatch(false);
    MonoSingleton::OnDestroy();
}

// Brings the controller to a clean state for a match: the subscriptions are renewed, then the
// object table, playback, play counts and hand are emptied. The initialized flag is raised last,
// when all of that is in place.
void GameController::Initialize() {
    Session::ConnectionErrorPopup::SetIsInMatch(true);
    _gameVariables = nullptr;
    if (auto* assets = Service<Core::IAssetManager>()) _gameVariables = assets->GetGameVariables();
    // Cleared before subscribing again, so a second Initialize does not leave two handlers
    // answering the same message.
    _sessionSubscriptions.clear();
    if (auto* session = Service<Core::INetworkingManager>()) {
        _sessionSubscriptions.push_back(session->onPredictionReceived().Subscribe(
            [this](const EventList& events) { OnPredictionReceived(events); }));
        _sessionSubscriptions.push_back(session->onMessageReceived().Subscribe(
            [this](const EventList& events) { OnServerMessageReceived(events); }));
    }
    // This handler list is static and needs no session object, so the batch header is subscribed
    // to even when the networking service is missing.
    _sessionSubscriptions.push_back(
        Kyr::Mobile::Messaging::ClientGameServer::MessageHandlers::OnMsgSimulationEventBatchBeginReceived()
            .Subscribe(
                [this](const Kyr::Mobile::Messaging::ClientGameServer::MsgSimulationEventBatchBegin& header) {
                    OnMsgSimulationEventBatchBeginReceived(header);
                }));
    if (auto* sounds = Service<Core::ISoundsManager>()) {
        sounds->Reset();
        // Set after Reset so that the reset cannot wipe it. Without game variables the overtime is
        // 0.
        sounds->SetPVPOvertime(_gameVariables ? _gameVariables->m_pvpOvertime : 0);
    }
    _objectTable.Reset();
    _playback.Reset();
    _cardPlayCountDict.clear();
    _hand.fill(nullptr);
    _initialized = true;
}

bool GameController::BundlesLoading() const {
    // The cast gives null when there is no asset manager or it is of another type. Neither counts
    // as loading, so the waits on this method end at once.
    auto* bundles = dynamic_cast<::BundlesAssetManager*>(Service<Core::IAssetManager>());
    return bundles && !bundles->LoadingOfBundlesForGameCompleted();
}

// Id 2 owns _player1Controller and any other known id owns _player2Controller. Id 0 means the
// local player is not known yet and gives null, which callers use to wait.
IObjectView* GameController::LocalPlayerController() const {
    if (_localPlayerId == 0) return nullptr;
    return _localPlayerId == 2 ? _player1Controller.get() : _player2Controller.get();
}

// The mirror of the local lookup: for local id 2 it gives _player2Controller. It has no case for
// an unknown id, so with id 0 it gives _player1Controller.
IObjectView* GameController::RemotePlayerController() const {
    return _localPlayerId == 2 ? _player2Controller.get() : _player1Controller.get();
}

void GameController::SetCurrentMana(float value) {
    // An unchanged value stops here and spares the hud a redraw and the hand another check.
    if (value == _currentMana) return;
    _currentMana = value;
    _views.hud->SetMana(value, _limitedMana);
    if (_limitedMana) RefreshLimitedMana();
}

void GameController::SetManaSpent(float value) {
    _manaSpent = value;
    _views.hud->SetManaSpent(value);
}

rt::Color GameController::GetPlayerColor(uint32_t playerId) const {
    // The condition groups as (local id or id 1), so player 1 gets the local colour whoever the
    // local player is.
    return playerId == _localPlayerId || playerId == 1 ? _localPlayerColor : _enemyPlayerColor;
}

void GameController::Update() {
    SimulationUpdate();
    // The simulation step above runs regardless. What follows needs a local hero, a connection and
    // loaded bundles, so neither the wave countdown nor the inactivity timer advances without
    // them.
    if (!LocalPlayerController() || ConnectionLost || BundlesLoading()) return;
    _cardPlay.Update();
    UpdateLocationMarkers();
    UpdateBlockingTilesOpacity();
    UpdateGameModeObjectiveBar();
    // The client counts the waves down by itself from the level's times. With 3 waves, 10 s before
    // the first and 20 s between them, the counter drops to 2 at 10, to 1 at 30 and to 0 at 50,
    // each at the first frame that reaches the time.
    if (_gameMode == ::GameMode::Survival && _currentLevelInfo) {
        const EndGameConditions& conditions = _currentLevelInfo->EndGameConditions();
        std::optional<float> due;
        if (RemainingWaves == TotalWavesCount)
            due = conditions.m_timeBeforeFirstWave;
        else if (RemainingWaves >= 1)
            due = _lastRemainingWavesUpdateSimulationTime + conditions.m_timeIntervalBetweenWaves;
        // The second test of RemainingWaves matters when the total is 0: the counter then equals
        // the total and gets a due time, but must not drop below zero.
        if (due && RemainingWaves >= 1 && _simulationTime >= *due) {
            --RemainingWaves;
            // Stores the time of this frame, not the due time, so the next interval runs from when
            // the drop was noticed. At most one wave is taken off in a frame.
            _lastRemainingWavesUpdateSimulationTime = _simulationTime;
            _views.hud->UpdateGoalCounter();
        }
    }
    if (rt::Input::GetTouchCount() > 0 || rt::Input::GetMouseButton(0)) {
        _inactiveTimer = 0;
        _inactiveSeconds = 0;
        return;
    }
    _inactiveTimer += rt::Time::GetDeltaTime();
    const int32_t seconds = static_cast<int32_t>(_inactiveTimer);
    // Passes once per whole second, so the event is not repeated in the many frames that share a
    // second. Going from 9.99 to 10.01 fires with 10, the frames up to 10.99 fire nothing, and the
    // next event comes at 20.
    if (seconds > _inactiveSeconds) {
        _inactiveSeconds = seconds;
        if (seconds % 10 == 0) Fire(GameplayEvent::InactiveTime, {.m_intData = seconds});
    }
}

// Handles events that arrive outside the simulation batches. The static casts trust EventType to
// name the event's real class. Hand and power events are passed on as shared pointers because
// their coroutines may still be waiting after this list is gone.
void GameController::OnServerMessageReceived(const EventList& events) {
    for (const EventPtr& event : events) {
        if (!event) continue;
        switch (event->EventType()) {
            case Messages::EventType::GameStarted:
                GameStarted(static_cast<const Messages::GameStartEvent&>(*event));
                break;
            case Messages::EventType::CardPlayed:
                CardPlayed(std::static_pointer_cast<const Messages::CardPlayedEvent>(event));
                break;
            case Messages::EventType::Mana:
                Mana(static_cast<const Messages::ManaEvent&>(*event), 0);
                break;
            case Messages::EventType::PlayerHand:
                StartCoroutine(
                    PlayerHandCo(std::static_pointer_cast<const Messages::PlayerHandEvent>(event)));
                break;
            case Messages::EventType::PlayerPower:
                StartCoroutine(
                    PlayerPowerCo(std::static_pointer_cast<const Messages::PlayerPowerEvent>(event)));
                break;
            default:
                // An unexpected type is logged and skipped, and the remaining events of the list
                // are still handled.
                Debug::LogError(fmt::format(
                    "An invalid simulation event was received as part of an instant message. Event type "
                    "was {}",
                    Kyr::Mobile::Core::EnumName(event->EventType())));
        }
    }
}

// The start stamp selects the stage: -1000 runs the pre-game tutorial step and returns, another
// non-zero value just updates the countdown, and exactly 0 starts the match clock.
void GameController::GameStarted(const Messages::GameStartEvent& event) {
    const float t = event.StartTimestamp();
    _views.hud->HideConnectingSplashScreen();
    if (auto* options = Options()) options->LocalPlayerScore = 0;
    GameplayEventData data;
    data.m_stringData = _isTutorialLevel ? "Tutorial" : (PvE.first && !PvE.second) ? "PvE" : "PvP";
    if (_currentLevelInfo) {
        data.m_intData = _currentLevelInfo->LevelId();
        const EndGameConditions& conditions = _currentLevelInfo->EndGameConditions();
        data.m_extraData.push_back(GameModeName(conditions.m_gameMode));
        if (conditions.m_limitedMana) data.m_extraData.push_back("LimitedMana");
    }
    if (t == -1000) {
        auto* events = Service<Core::IGameplayEventManager>();
        // Captures nothing and looks the session up when it runs, so it can be called later
        // without depending on this method's locals.
        auto endTutorial = [] {
            if (auto* session = Service<Core::INetworkingManager>()) session->EndPreGameTutorial();
        };
        if (events)
            events->FireBlockingEvent(GameplayEvent::StageBeforeIntro, data, endTutorial);
        else
            endTutorial();
        return;
    }
    if (auto* sounds = Service<Core::ISoundsManager>()) sounds->StartLevelMusic();
    const int32_t chapterIndex = Options() ? Options()->ChapterIndex : 0;
    if (chapterIndex >= 0) {
        // The stamp is cut to whole seconds and its sign dropped: -3.7 gives 3 and 5 gives 5.
        const int32_t n =
            std::max(0, static_cast<int32_t>(t) < 0 ? -static_cast<int32_t>(t) : static_cast<int32_t>(t));
        if (auto* sounds = Service<Core::ISoundsManager>()) sounds->SetCountdownTime(n);
        _views.hud->SetCountdownText(n, PvSingleOpponent());
    }
    if (t == 0) {
        // From here SyncTime has a clock to correct; before this point it ignores the batch
        // headers.
        _simulationStartTime = RealTime();
        _gameTotalTime = event.EndTimestamp();
        _updateTimer = true;
        Fire(GameplayEvent::StageAfterIntro, data);
    }
}

// Cards are looked up in the asset manager, so the hand waits until the bundles are loaded. The
// event is taken by value, which keeps it alive across those frames.
rt::Routine GameController::PlayerHandCo(std::shared_ptr<const Messages::PlayerHandEvent> event) {
    while (BundlesLoading()) co_yield nullptr;
    auto* assets = Service<Core::IAssetManager>();
    const auto hashes = event->CardGUIDHashes();
    // The decoder already cuts the size to the hashes carried; never read past them either way.
    const size_t size = std::min<size_t>(event->HandSize(), hashes.size());
    // Goes through all slots, not just those received, so a shorter hand clears the rest: with
    // three hashes, slots 0 to 2 are looked up and later ones become null.
    for (int32_t i = 0; i < kHandSize; ++i) {
        Card* card =
            static_cast<size_t>(i) < size && assets ? assets->GetCardByUniqueIDHash(hashes[i]) : nullptr;
        _hand[i] = card;
        _views.hud->SetCard(i, card);
    }
    _nextCard = assets ? assets->GetCardByUniqueIDHash(event->NextCardGUIDHash()) : nullptr;
    _views.hud->SetNextCard(_nextCard);
    // Runs after the slots are filled because it reads the new hand.
    if (_limitedMana) RefreshLimitedMana();
}

rt::Routine GameController::PlayerPowerCo(std::shared_ptr<const Messages::PlayerPowerEvent> event) {
    while (BundlesLoading()) co_yield nullptr;
    // The event's target is what tells the client its own player id. It must be set before
    // InitLocalPlayerEnum starts, since that one waits for a controller that stays null while the
    // id is 0.
    _localPlayerId = event->Target().m_index;
    auto* assets = Service<Core::IAssetManager>();
    _power = assets ? assets->GetCardByUniqueIDHash(event->PowerGUIDHash()) : nullptr;
    // The power is remembered even when it is disabled; only its place on the hud is left out.
    if (!_cardPlay.PowerDisabled()) _views.hud->SetPowerCard(_power);
    StartCoroutine(InitLocalPlayerEnum());
}

// The id can be known before the hero's object has been created, so the camera is attached once
// the lookup succeeds.
rt::Routine GameController::InitLocalPlayerEnum() {
    while (!LocalPlayerController()) co_yield nullptr;
    _views.camera->SetLocalPlayer(*LocalPlayerController());
}

void GameController::RefreshLimitedMana() {
    // An empty first slot is taken as a hand that has not arrived, and the hud keeps its present
    // state.
    if (!_limitedMana || !_hand[0]) return;
    bool any = false;
    for (Card* card : _hand)
        if (card && CardModel::CardExtension::CanBePlayedWithMana(*card, _currentMana)) any = true;
    if (any) {
        // The fill drops to 0 only when some hand card is affordable and the card play expects the
        // next card to be playable after the next move; in the other cases it is 1.
        _views.hud->SetNextCardCountDownFill(_cardPlay.NextCardCouldBePlayedAfterNextMove() ? 0.0f : 1.0f);
        _haveEnoughManaToPlayOneHandCard = true;
    } else {
        _views.hud->SetNextCardCountDownFill(1);
        _haveEnoughManaToPlayOneHandCard = false;
    }
}

void GameController::OnMsgSimulationEventBatchBeginReceived(
    const Kyr::Mobile::Messaging::ClientGameServer::MsgSimulationEventBatchBegin& header) {
    // The clock and the time scale travel in the same header, so both are brought up to date at
    // the start of each batch.
    SyncTime(header.currentServerSimulationTime);
    ChangeTimeScale(header.currentServerSimulationTimeScale);
}

// Moves the client clock forward to the server's but never back. With real time 100 and start 40
// the client reads 60; a server time of 60.5 gives d = 0.5, the start becomes 39.5 and the client
// reads 60.5.
void GameController::SyncTime(float serverTime) {
    if (ConnectionLost) return;
    // Before the start stamp the client has no clock to compare (its start is the lowest float, which would
    // read as a client ahead by 3.4e38 s): such a header neither moves it nor counts as a run of headers
    // that find the client ahead, so the first real desynchronisation after the start is still logged.
    if (_simulationStartTime <= kClockNotStarted) return;
    const float client = RealTime() - _simulationStartTime;
    const float d = serverTime - client;
    if (client > serverTime) {
        // Logged once per run of headers that find the client ahead, not at batch rate.
        if (d <= -0.2f && !_loggedClientAhead)
            Debug::LogError(
                fmt::format("Time syncronization error! Client ahead of server. Ignoring sync data. "
                            "Client time: {}, Server time: {}",
                            client, serverTime));
        // Falling back under the 0.2 s threshold rearms the log, so a later run of large leads is
        // reported again. A lead of 0.1 s is ignored without a message.
        _loggedClientAhead = d <= -0.2f;
        return;
    }
    _loggedClientAhead = false;
    if (d == 0) return;
    // An earlier start makes the elapsed time longer, which is why the difference is subtracted.
    _simulationStartTime -= d;
    Debug::Log(
        fmt::format("TimeSync: {} time difference corrected. Server time: {}, New client time: {}, Original "
                    "client time: {}",
                    d, serverTime, RealTime() - _simulationStartTime, client));
}

// Tells only the objects alive at this moment; an object created later has to take its scale from
// m_currentTimeScale.
void GameController::ChangeTimeScale(float timeScale) {
    if (timeScale == m_currentTimeScale) return;
    m_currentTimeScale = timeScale;
    for (auto it = _objectTable.AliveObjectsIndexes().rbegin();
         it != _objectTable.AliveObjectsIndexes().rend(); ++it) {
        IObjectView* view = ViewAt(*it);
        if (!view) continue;
        if (auto* animation = view->Animation()) animation->SetTimescale(timeScale);
        // A projectile gets the scale for its flight in addition to the one for its animation, if
        // it has any.
        if (view->IsProjectile()) view->ProjectileSetTimescale(timeScale);
    }
}

// The order of the tests decides the result. For local id 2, winner 2 is a win and winner 3 a
// loss; winner 255 is a loss when only PvE.first is set and a draw otherwise.
GameOverType GameController::GetGameOverResult(const Messages::GameOverEvent& event) const {
    // An unknown local id (0) never wins, even when the neutral side (0) is the winner.
    if (_localPlayerId != 0 && event.WinnerId() == _localPlayerId) return GameOverType::Won;
    if (PvE.first && !PvE.second) return GameOverType::Lost;
    if (event.WinnerId() != 255) return GameOverType::Lost;
    return GameOverType::Draw;
}

// Takes effect once per match, and later calls return at the guard. The event is dereferenced here
// and kept for the closing coroutines, so it must not be null.
void GameController::SetGameOver(const std::shared_ptr<const Messages::GameOverEvent>& played) {
    if (_gameOver) return;
    _gameOver = true;
    _gameOverEvent = played;
    const Messages::GameOverEvent& event = *played;
    const GameOverType result = GetGameOverResult(event);
    if (auto* sounds = Service<Core::ISoundsManager>())
        sounds->GameOver(result == GameOverType::Won    ? GameplayEvent::StageWon
                         : result == GameOverType::Lost ? GameplayEvent::StageLost
                                                        : GameplayEvent::StageDraw);
    _views.hud->DisableMatchPointerInput();
    _views.input->ResetDraggedCard();
    _cardPlay.EndMatch();
    for (Platform1D* p : _level.Platforms1D()) p->HideGlows();
    for (Platform2D* p : _level.Platforms2D()) p->HideGlows();
    if (IObjectView* local = LocalPlayerController()) {
        local->HideActionVisuals();
        local->HideCanvasUI();
    }
    // The comparison keeps the local hero visible should both lookups give the same object.
    if (IObjectView* remote = RemotePlayerController(); remote && remote != LocalPlayerController())
        remote->SetActive(false);
    _views.hud->ShowGameOverWinOrLoseBanner(result, event.WinnerId());
    _views.camera->EnableGameOverFollowMode();
    _views.hud->ShowGameOverCircularCurtain();
    GameplayEventData data;
    data.m_stringData = PvE.first && !PvE.second ? "PvE" : "PvP";
    data.m_intData = _currentLevelInfo ? _currentLevelInfo->LevelId() : 0;
    Fire(GameplayEvent::StageEndedBeforeCameraClose, data);
    if (GameOptionsManager* options = GameOptionsManager::Instance(); options && options->IsFTUETutorial())
        if (auto* tutorials = Service<Core::ITutorialManager>()) tutorials->CloseAllTutorialUI();
    // The next match loads its bundles again.
    if (auto* bundles = dynamic_cast<::BundlesAssetManager*>(Service<Core::IAssetManager>())) {
        bundles->m_bundlesForGameLoadingStarted = false;
        bundles->m_bundlesForGameLoadingCompleted = false;
    }
}

// Plays the ending after the camera has closed in: one event, a wait for the hero to land, the win
// or lose animation, then the result screen after a delay. The flag lets it run once, and without
// a stored game-over event it does nothing.
rt::Routine GameController::OnCameraZoomedOnPlayerDuringGameOver() {
    if (_hasStartedGameOverAnimationCoroutine || !_gameOverEvent) co_return;
    _hasStartedGameOverAnimationCoroutine = true;
    GameplayEventData data;
    data.m_stringData = PvSingleOpponent() ? "PvP" : "PvE";
    data.m_intData = _currentLevelInfo ? _currentLevelInfo->LevelId() : 0;
    Fire(GameplayEvent::StageEndedAfterCameraClose, data);
    const float waitStart = rt::Time::GetTime();
    bool reported = false;
    // Waits for as long as the hero is missing or in the air. The 10 s limit does not end the
    // wait; it just writes one warning.
    for (;;) {
        IObjectView* hero = LocalPlayerController();
        if (hero && hero->IsGrounded()) break;
        if (!reported && rt::Time::GetTime() - waitStart > 10) {
            Debug::LogWarning("Game over is waiting for the local hero to land (more than 10 s so far)");
            reported = true;
        }
        co_yield nullptr;
    }
    IObjectView* hero = LocalPlayerController();
    if (auto* animation = hero ? hero->Animation() : nullptr) {
        // A hero still inside a cannon is taken out first, so that the closing animation does not
        // start from the cannon state. A draw plays the losing animation.
        if (animation->InCannon()) animation->CannonStopPlayer();
        if (GetGameOverResult(*_gameOverEvent) == GameOverType::Won)
            animation->Win();
        else
            animation->Lose();
    }
    StartCoroutine(DelayGameOver(5));
}

// Runs 5 s after the animation starts when called from above. It works the result out again from
// the stored event, so _gameOverEvent has to be set already.
rt::Routine GameController::DelayGameOver(float delay) {
    co_yield rt::WaitForSeconds(delay);
    const GameOverType result = GetGameOverResult(*_gameOverEvent);
    const GameplayEvent announced = result == GameOverType::Won    ? GameplayEvent::StageWon
                                    : result == GameOverType::Lost ? GameplayEvent::StageLost
                                                                   : GameplayEvent::StageDraw;
    GameplayEventData data;
    data.m_intData = _currentLevelInfo ? _currentLevelInfo->LevelId() : 0;
    const uint8_t lossReason = _gameOverEvent->LossReason();
    IMatchHud* hud = _views.hud;
    // Against a single opponent the event is fired and the result shown at once. In other matches
    // the result is handed to a blocking event as its callback.
    if (PvSingleOpponent()) {
        data.m_stringData = _isTutorialLevel ? "Tutorial" : "PvP";
        Fire(announced, data);
        hud->SetGameOver(result, lossReason);
        co_return;
    }
    data.m_stringData = _isTutorialLevel ? "Tutorial" : "PvE";
    // Captures by value because the callback may run after this coroutine has ended and its locals
    // are gone. The hud itself is held by plain pointer and must still exist then.
    auto showResult = [hud, result, lossReason] { hud->SetGameOver(result, lossReason); };
    if (auto* events = Service<Core::IGameplayEventManager>())
        events->FireBlockingEvent(announced, data, showResult);
    else
        showResult();
}

}  // namespace ProjectVantor::Match
