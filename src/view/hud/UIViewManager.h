// UIViewManager: the in-match HUD, a scene singleton of the game scene that registers itself as the match
// controller's HUD when it starts. The controller pushes every value in; the HUD copies the results of
// HudRules into its widgets (each widget may be absent: that part of the HUD then shows nothing).
//
// It also runs the last steps of the game-over road: record the outcome, end the match session, wait for
// the lobby's match result, open the result screen's context 1 s later. The wait is bounded: after
// kMatchResultTimeout seconds of real time without a result it logs, shows the connection error popup and
// returns to the menus, so a result that never comes cannot hold the player behind the splash. Only the
// HUD's own delayed actions are cancelled at game over; other subsystems' actions keep running.
#pragma once

#include <string>
#include <vector>

#include "Event.h"
#include "GameObject.h"
#include "animation/Animator.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/DelayedActionHandle.h"
#include "engine/core/MonoSingleton.h"
#include "gameplayevents/GameplayEventData.h"
#include "match/controller/MatchViews.h"
#include "ui/Canvas.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "view/hud/GameObjectivePanel.h"
#include "view/hud/ManaBar.h"
#include "view/hud/PvpPlayerHud.h"
#include "view/input/CardDraggable.h"

namespace ProjectVantor::View {

class UIViewManager final : public CobbalEngine::Core::MonoSingleton<UIViewManager>, public Match::IMatchHud {
    RT_OBJECT(UIViewManager, MonoSingleton<UIViewManager>, "UIViewManager")
public:
    static constexpr const char* HP_KEY = "menu_hp";
    static constexpr const char* WAVE_KEY = "menu_game_wave";
    static constexpr const char* DISTANCE_KEY = "menu_game_distance";
    static constexpr const char* GAME_TIMER_KEY = "game_timer_seconds";
    static constexpr float kMatchResultTimeout = 30;  // seconds of real time

    rt::Ref<rt::GameObject> _tempExitButton;
    rt::Ref<CardDraggable> _powerCard, _nextCard;
    std::vector<rt::Ref<CardDraggable>> _cards;  // the hand slots, in slot order
    rt::Ref<rt::GraphicRaycaster> _canvasMatchThresholdGraphicRaycaster;
    rt::Ref<ManaBar> _manaBar;
    rt::Ref<rt::Text> _countdownText;
    rt::Ref<rt::GameObject> m_objectivePanel;
    rt::Ref<rt::GameObject> _pveTimerContainer, _pvpTimerContainer;
    rt::Ref<rt::Text> _pveTimerText, _pvpTimerText;
    rt::Ref<rt::Text> _goalCounter;
    // Optional: the plate behind the goal counter, shown only in the modes that count (an empty plate
    // reads as a missing value).
    rt::Ref<rt::GameObject> _goalCounterPlate;
    rt::Ref<rt::Image> _objectiveHealthImage, _objectiveHealthLostImage;
    rt::Ref<rt::Animator> _objectiveHealthAnimator;
    rt::Ref<rt::GameObject> _connectingSplashScreen;
    std::vector<rt::Ref<PvpPlayerHud>> _pvpPlayerHud;  // 0: local player, 1: opponent
    std::string m_pveResultScreenContextTag = "Contexts/PveResult";
    std::string m_pvpResultScreenContextTag = "Contexts/PvpResult";
    // Where the HUD returns when the match result never comes.
    std::string m_menuContextTag = "Contexts/MainMenu";
    rt::Ref<rt::GameObject> _fireCannonButton, _cardSection, _pveTopHud, _pvpTopHud, _heroPowerRoot;
    rt::Ref<rt::Image> _heroManaFillBar;
    rt::Ref<rt::Text> _currentManaSpentText;
    rt::Ref<rt::Animator> _heroPowerDoor, _timerEndScreenEffect, _cannonLightsAnim;
    rt::Ref<rt::Text> _timerEndText;
    rt::Ref<rt::GameObject> _gameOverCircularCurtainClose, _gameOverWinOrLoseBanner;
    rt::Ref<rt::Text> _gameOverResultText;
    rt::Ref<rt::GameObject> _exitPopup;
    rt::Ref<rt::RectTransform> _playerTracker;
    rt::Ref<rt::Image> _playerTrackerPortrait, _goalImage;
    rt::Ref<rt::Text> _gameModeText;
    rt::Ref<rt::Image> _gameModeIcon;
    std::vector<rt::Ref<rt::Image>> _gameModeSection;  // tinted by the stage's difficulty
    rt::Color _easyLevelColor{135 / 255.0f, 190 / 255.0f, 95 / 255.0f, 1};
    rt::Color _normalLevelColor{231 / 255.0f, 166 / 255.0f, 55 / 255.0f, 1};
    rt::Ref<GameObjectivePanel> m_objectiveScript;
    rt::Ref<rt::Image> _opponentTracker;  // template of the opponent markers
    rt::Ref<rt::Canvas> _topBarCanvas;
    rt::Ref<rt::RectTransform> _objectiveHealthBar;  // the objective bar's root, beside the mode title

    template <class V>
    void Reflect(V& v) {
        MonoSingleton<UIViewManager>::Reflect(v);
        v("_tempExitButton", _tempExitButton);
        v("_powerCard", _powerCard);
        v("_nextCard", _nextCard);
        v("_cards", _cards);
        v("_canvasMatchThresholdGraphicRaycaster", _canvasMatchThresholdGraphicRaycaster);
        v("_manaBar", _manaBar);
        v("_countdownText", _countdownText);
        v("m_objectivePanel", m_objectivePanel);
        v("_pveTimerContainer", _pveTimerContainer);
        v("_pveTimerText", _pveTimerText);
        v("_pvpTimerContainer", _pvpTimerContainer);
        v("_pvpTimerText", _pvpTimerText);
        v("_goalCounter", _goalCounter);
        v("_goalCounterPlate", _goalCounterPlate);
        v("_objectiveHealthImage", _objectiveHealthImage);
        v("_objectiveHealthLostImage", _objectiveHealthLostImage);
        v("_objectiveHealthAnimator", _objectiveHealthAnimator);
        v("_connectingSplashScreen", _connectingSplashScreen);
        v("_pvpPlayerHud", _pvpPlayerHud);
        v("m_pveResultScreenContextTag", m_pveResultScreenContextTag);
        v("m_pvpResultScreenContextTag", m_pvpResultScreenContextTag);
        v("m_menuContextTag", m_menuContextTag);
        v("_fireCannonButton", _fireCannonButton);
        v("_cardSection", _cardSection);
        v("_pveTopHud", _pveTopHud);
        v("_pvpTopHud", _pvpTopHud);
        v("_heroPowerRoot", _heroPowerRoot);
        v("_heroManaFillBar", _heroManaFillBar);
        v("_currentManaSpentText", _currentManaSpentText);
        v("_heroPowerDoor", _heroPowerDoor);
        v("_timerEndScreenEffect", _timerEndScreenEffect);
        v("_cannonLightsAnim", _cannonLightsAnim);
        v("_timerEndText", _timerEndText);
        v("_gameOverCircularCurtainClose", _gameOverCircularCurtainClose);
        v("_gameOverWinOrLoseBanner", _gameOverWinOrLoseBanner);
        v("_gameOverResultText", _gameOverResultText);
        v("_exitPopup", _exitPopup);
        v("_playerTracker", _playerTracker);
        v("_playerTrackerPortrait", _playerTrackerPortrait);
        v("_goalImage", _goalImage);
        v("_opponentTracker", _opponentTracker);
        v("_gameModeText", _gameModeText);
        v("_gameModeIcon", _gameModeIcon);
        v("_gameModeSection", _gameModeSection);
        v("_easyLevelColor", _easyLevelColor);
        v("_normalLevelColor", _normalLevelColor);
        v("m_objectiveScript", m_objectiveScript);
        v("_topBarCanvas", _topBarCanvas);
        v("_objectiveHealthBar", _objectiveHealthBar);
    }

    // IMatchHud.
    void SetMana(float amount, bool limited) override;
    void SetManaSpent(float amount) override;
    void InitMana(float max) override;
    void UpdateGameTimer(int32_t seconds) override;
    void HideConnectingSplashScreen() override;
    void SetCountdownText(int32_t seconds, bool singleOpponent) override;
    void SetPowerCard(const Match::Card* card) override;
    void SetPowerUsable(bool usable) override;
    void SetCard(int32_t index, const Match::Card* card) override;
    void SetNextCard(const Match::Card* card) override;
    void SetNextCardCountDownFill(float fill) override;
    void OnCardPlayed(int32_t index) override;
    void OnPowerPlayed() override;
    void UnselectCard(int32_t index) override;
    void DisableMatchPointerInput() override;
    void UpdateGoalCounter() override;
    void UpdateGoalCounterRace(int32_t distance) override;
    void UpdateObjectiveBar(float ratio, bool animate, bool showLostHealth) override;
    void ShowPvpPlayerHud(bool local, bool show) override;
    void SetHudScore(bool local, int32_t score) override;
    void SetPlayerPictureInHud(bool local, const PlayerConfig* config) override;
    void UpdateRaceTracker(float ratio, float opponentRatio, int32_t opponentIndex) override;
    // Clones the opponent marker template beside it, shows it with the sprite and keeps it.
    void AddOpponentTracker(rt::Sprite* sprite) override;
    void StartCannonLightsAnimation(float duration) override;
    void EnableFireCannonButton(bool enable) override;
    bool IsHeroPowerReady() const override { return _isHeroPowerReady; }
    void ShowGameOverWinOrLoseBanner(Match::GameOverType result, uint8_t winnerId) override;
    void ShowGameOverCircularCurtain() override;
    void SetGameOver(Match::GameOverType result, uint8_t lossReason) override;
    void InitTopBar(bool singleOpponent, int32_t collectTotal, int32_t opponents) override;
    void InitObjectivePanel(bool singleOpponent, int32_t collectTotal, int32_t opponents) override;
    // A named main objective not yet listed: a copy of the panel's goal target with its picture, under the
    // target layout, and the goal description naming the objectives. Empty and repeated names are skipped.
    void AddObjective(const std::string& nameLocKey, rt::Sprite* picture) override;
    const std::vector<std::string>& ObjectiveNames() const { return _objectiveList; }
    // The PvE look of the top bar and the objective panel for a mode, a chapter and the deck's score there.
    void TintTopBar(int32_t chapterIndex, int32_t score);
    void FillObjectivePanel(::GameMode mode, int32_t chapterIndex, int32_t score);
    // The top bar's mode title box shrinks to its text; the objective bar beside it follows.
    void FitModeTitle();

    // Bound to buttons.
    void ExitGameFromUI();
    void OnBackButtonPressed();
    // A dropped game-server link reported to the HUD: the connection error popup handles it, not the HUD.
    void OnMatchDropConnection(bool, std::string) {}

    // The localization key of a loss reason of the current level; empty (with an error line) when there is
    // none.
    static std::string GetLossReasonTextKey(uint8_t lossReason);
    // The localized loss text of a reason of the current level (the not-enough-mana reason with the current
    // mana formatted in); empty when the level has none.
    static std::string LossReasonText(uint8_t lossReason);

    // The offline lobby's match result: the trophy change it reports becomes the match's (taken away after a
    // match that was not won) on the offline lobby's count and in GameOptionsManager.TrophiesGained. It only
    // reads the record.
    void OnOfflineMatchResult(const MobileLobby::GameplayEvents::GameplayEventData& data);

    bool MatchResultReceived() const { return _matchResultReceived; }
    bool WaitingForMatchResult() const { return _waitingForResult; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMatchResultReceived();
    void ProceedToResultScreen();
    void GiveUpWaitingForMatchResult();
    // Schedules a delayed action that belongs to the match (cancelled at game over).
    void AddMatchAction(std::function<void()> action, float delay);
    void CancelMatchActions();
    void SetTimerText(int32_t seconds);

    rt::Ref<rt::GameObject> _timerContainer;
    rt::Ref<rt::Text> _timerText;
    int32_t _currentDistance = -1;
    bool _isHeroPowerReady = false;
    const Match::Card* _powerCardData = nullptr;
    bool _limitedMana = false;
    bool _matchResultReceived = false;
    bool _gameOverDone = false;
    bool _waitingForResult = false;
    double _waitStart = 0;
    float _lostHealthTarget = 0;
    bool _lostHealthMoving = false;
    std::vector<CobbalEngine::Core::DelayedActionHandle> _matchActions;
    std::vector<rt::Ref<rt::Image>> _opponentTrackersIcons;
    std::vector<std::string> _objectiveList;  // the main objectives' names, as listed
    std::vector<rt::Ref<rt::GameObject>> _objectiveGameObjectList;
    rt::Subscription _matchResultSubscription;
};

}  // namespace ProjectVantor::View
