/*
 * Drives the in-match HUD and carries the player from the end of a match to the result screens.
 * After Start has joined the running match's views, the match calls in with mana, cards, timers
 * and objectives, which are written to widgets that may be absent. SetGameOver records the
 * outcome, then moves on at once if the match result has already arrived, or waits for it while
 * Update watches the timeout. Two flags, one for waiting and one for a received result, let the
 * two events come in either order. Delayed actions go through one list, so that they can be
 * cancelled together when the match ends or the HUD is destroyed.
 */
#include "view/hud/UIViewManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Time.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardInfoNode.h"
#include "cardmodel/Hero.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/events/IGameplayEventManager.h"
#include "engine/utils/IntExtensions.h"
#include "gamedata/ObjectConfigKinds.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "gameplayevents/GameplayEventRecords.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "match/controller/RunningMatch.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "ui/framework/contexts/AndroidBackButtonListener.h"
#include "view/hud/GameOverResultBanner.h"
#include "view/hud/StageDifficultyManager.h"

namespace ProjectVantor::View {

namespace {
using CobbalEngine::Debug;
using CobbalEngine::IntExtensions;
using CobbalEngine::Core::GameplayEvent;
using CobbalEngine::Core::ServicesManager;
using Match::GameOverType;
using Match::RunningMatch;
namespace LobbyEvents = MobileLobby::GameplayEvents;

// Built the same way for registering and removing, so both calls name the same object and method.
LobbyEvents::GameplayEventReader OfflineResultListener(UIViewManager* hud) {
    return LobbyEvents::GameplayEventReader(hud, &UIViewManager::OnOfflineMatchResult);
}

std::string Localize(std::string_view key) {
    auto* l = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    // Without a localization service the key itself is shown.
    return l ? l->GetLocalizedText(key) : std::string(key);
}

// A language file's text with one number in it; a text that is not a format (a stray brace in a translation)
// is shown as it stands rather than ending the match.
template <class Number>
std::string FormatNumber(const std::string& text, std::string_view key, Number number) {
    try {
        // fmt::runtime accepts a format known only while running, so a mismatch throws here
        // instead of failing to compile.
        return fmt::format(fmt::runtime(text), number);
    } catch (const fmt::format_error&) {
        Debug::LogError(fmt::format("The text of \"{}\" is not a format with one number", key));
        return text;
    }
}

void Show(const rt::Ref<rt::GameObject>& go, bool show) {
    if (rt::GameObject* g = go.Get()) g->SetActive(show);
}

// Switches the whole game object that carries the component, so whatever else sits on that object
// goes with it.
template <class C>
void Show(const rt::Ref<C>& component, bool show) {
    if (C* c = component.Get()) c->GetGameObject()->SetActive(show);
}

void SetText(const rt::Ref<rt::Text>& text, std::string value) {
    if (rt::Text* t = text.Get()) t->SetText(std::move(value));
}

bool FtueTutorial() {
    GameOptionsManager* options = GameOptionsManager::Instance();
    return options && options->IsFTUETutorial();
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty string is found at every
// position.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// For " \tGo \n" first is 2 and last is 3, which gives "Go". Text made of blanks alone gives an
// empty string.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

int32_t ChapterIndex() {
    GameOptionsManager* options = GameOptionsManager::Instance();
    // -1 stands for no chapter: StageScore then gives 0, and FillObjectivePanel fills nothing.
    return options ? options->ChapterIndex : -1;
}

// The current deck's difficulty score for the stage being played; 0 outside the campaign.
int32_t StageScore(int32_t chapterIndex) {
    GameOptionsManager* options = GameOptionsManager::Instance();
    if (!options || chapterIndex < 0) return 0;
    return StageDifficultyManager::Instance()->GetScoreForStage(chapterIndex, options->LevelId);
}

CobbalEngine::Core::IAssetManager* Assets() {
    return ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
}

// The circle picture of the current deck's hero; null without a deck, hero or configuration.
rt::Sprite* DeckHeroCircleSprite() {
    auto* resources = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    const auto* deck = resources ? resources->GetCurrentDeck() : nullptr;
    auto* assets = Assets();
    auto* hero = deck && assets ? assets->GetHeroByUniqueIDHash(deck->m_heroIdHashCode) : nullptr;
    const PlayerConfig* config = hero ? hero->GetPlayerConfig() : nullptr;
    return config ? config->CircleSprite().Get() : nullptr;
}
}  // namespace

void UIViewManager::Start() {
    // A duplicate registers nowhere and does not join the match; OnDestroy makes the same test so
    // that it undoes only what was done here.
    if (_isDuplicate) return;
    if (rt::GameObject* exit = _tempExitButton.Get()) rt::Destroy(exit);
    _matchResultReceived = false;
    // The callback holds this object, so the subscription is kept in a member that OnDestroy
    // resets.
    if (auto* resources = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>())
        _matchResultSubscription =
            resources->onMatchResultEventReceived().Subscribe([this] { OnMatchResultReceived(); });
    auto* offlineBus = LobbyEvents::FakeLobbyGameplayEventManager::Instance();
    // Removing before registering keeps a single registration even if this object is already on
    // the bus, so one result is not counted twice.
    offlineBus->RemoveReader(LobbyEvents::GameplayEvent::MatchResult, OfflineResultListener(this));
    offlineBus->RegisterReader(LobbyEvents::GameplayEvent::MatchResult, OfflineResultListener(this));
    Show(m_objectivePanel, false);
    // The PvE timer is the starting choice; InitTopBar switches to the PvP one when there is a
    // single opponent.
    _timerContainer = _pveTimerContainer;
    _timerText = _pveTimerText;
    // Joining comes last, so the flags and timer references are already set when the match starts
    // calling in.
    RunningMatch::JoinViews<Match::IMatchHud>(&Match::MatchViews::hud, this);
}

void UIViewManager::OnDestroy() {
    _matchResultSubscription = {};
    if (!_isDuplicate)
        LobbyEvents::FakeLobbyGameplayEventManager::Instance()->RemoveReader(
            LobbyEvents::GameplayEvent::MatchResult, OfflineResultListener(this));
    // Pending actions are dropped here so that none of them runs after the HUD has gone.
    CancelMatchActions();
    if (!_isDuplicate) RunningMatch::LeaveViews<Match::IMatchHud>(&Match::MatchViews::hud, this);
    MonoSingleton<UIViewManager>::OnDestroy();
}

void UIViewManager::Update() {
    if (_lostHealthMoving) {
        rt::Image* lost = _objectiveHealthLostImage.Get();
        if (!lost) {
            _lostHealthMoving = false;
        } else {
            // The bar covers a share of the remaining distance each frame. With a frame of 0.1 s,
            // t is 0.2 and a fill of 1 heading for 0.5 moves to 0.9. The cap at 1 makes a very
            // long frame land on the target instead of passing it.
            const float t = std::min(1.0f, 2 * rt::Time::GetDeltaTime());
            float fill = lost->GetFillAmount() + (_lostHealthTarget - lost->GetFillAmount()) * t;
            // Steps that shrink with the distance would approach the target without end, so within
            // 0.01 the fill snaps to it and the motion stops.
            if (std::fabs(fill - _lostHealthTarget) < 0.01f)
                fill = _lostHealthTarget, _lostHealthMoving = false;
            lost->SetFillAmount(fill);
        }
    }
    // The wait is measured in real time, so a slowed or paused game clock does not lengthen it.
    if (_waitingForResult && rt::Time::GetRealtimeSinceStartup() - _waitStart >= kMatchResultTimeout)
        GiveUpWaitingForMatchResult();
}

void UIViewManager::AddMatchAction(std::function<void()> action, float delay) {
    // Handles of actions that are no longer active are dropped before adding, which keeps the list
    // from growing all match long.
    std::erase_if(_matchActions, [](const auto& h) { return !h.IsActive(); });
    _matchActions.push_back(CobbalEngine::Core::DelayedActionPool::Add(std::move(action), delay, this));
}

void UIViewManager::CancelMatchActions() {
    // Each action is cancelled before its handle is dropped, because the list is this class's only
    // hold on the pending actions.
    for (const auto& handle : _matchActions) handle.Cancel();
    _matchActions.clear();
}

void UIViewManager::InitMana(float max) {
    if (ManaBar* bar = _manaBar.Get()) bar->Init(max);
}

void UIViewManager::SetMana(float amount, bool limited) {
    // Kept because SetManaSpent later needs it to decide whether the power card is highlighted.
    _limitedMana = limited;
    if (ManaBar* bar = _manaBar.Get()) bar->SetMana(amount, limited);
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it)
        if (CardDraggable* card = it->Get()) card->UpdateManaRaw(amount);
}

void UIViewManager::SetPowerCard(const Match::Card* card) {
    // The pointer is kept but not owned; SetPowerUsable and SetManaSpent read it later, so the
    // card must outlive its use here. A null card hides the power and makes both of them return
    // early.
    _powerCardData = card;
    Show(_heroPowerRoot, card != nullptr);
    if (CardDraggable* power = _powerCard.Get()) {
        power->SetCard(card, true);
        const CardModel::CardInfoNode* info = card ? card->CardInfo() : nullptr;
        // The power is charged by mana spent, not paid from the mana bar, so the widget is given
        // exactly its own cost as the available mana.
        if (info) power->UpdateManaRaw(static_cast<float>(info->ManaCost()));
    }
}

void UIViewManager::SetPowerUsable(bool usable) {
    CardDraggable* power = _powerCard.Get();
    const CardModel::CardInfoNode* info = _powerCardData ? _powerCardData->CardInfo() : nullptr;
    if (!power || !info) return;
    power->SetEnabled(true);
    // For a power costing 4 the widget gets 4 when usable and 0 when not, whatever the mana bar
    // holds.
    power->UpdateManaRaw(usable ? static_cast<float>(info->ManaCost()) : 0);
}

void UIViewManager::SetCard(int32_t index, const Match::Card* card) {
    // An index outside the hand is ignored rather than treated as an error; OnCardPlayed and
    // UnselectCard do the same.
    if (index < 0 || index >= static_cast<int32_t>(_cards.size())) return;
    if (CardDraggable* widget = _cards[index].Get()) widget->SetCard(card);
}

void UIViewManager::SetNextCard(const Match::Card* card) {
    if (CardDraggable* next = _nextCard.Get()) next->SetCard(card);
}

void UIViewManager::SetNextCardCountDownFill(float fill) {
    if (CardDraggable* next = _nextCard.Get()) next->SetCountDownFillAmount(fill);
}

void UIViewManager::OnCardPlayed(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(_cards.size())) return;
    if (CardDraggable* widget = _cards[index].Get()) widget->CardPlayed();
}

void UIViewManager::OnPowerPlayed() {
    if (CardDraggable* power = _powerCard.Get()) power->CardPlayed();
}

void UIViewManager::UnselectCard(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(_cards.size())) return;
    CardDraggable* widget = _cards[index].Get();
    if (!widget) return;
    widget->ResetCardAnimator();
    widget->UpdateUI(true);
}

void UIViewManager::DisableMatchPointerInput() {
    if (rt::GraphicRaycaster* raycaster = _canvasMatchThresholdGraphicRaycaster.Get())
        raycaster->SetEnabled(false);
    // Switching the raycaster off stops new touches but not a drag already under way, so the
    // dragged card is put back explicitly.
    if (CardDraggable* dragged = CardDraggable::CurrentlyDraggedCard()) dragged->ResetToInitialProperties();
    for (const auto& card : _cards)
        if (card) card->SetUnselectable();
    if (_powerCard) _powerCard->SetUnselectable();
}

// Takes the mana spent towards the hero power and compares it with the power's cost. The text and
// the fill follow every call, while the door, the highlight and the event react only to a change
// of readiness.
void UIViewManager::SetManaSpent(float amount) {
    const CardModel::CardInfoNode* info = _powerCardData ? _powerCardData->CardInfo() : nullptr;
    if (!info) return;
    const HudRules::PowerCharge charge = HudRules::Power(amount, static_cast<float>(info->ManaCost()));
    SetText(_currentManaSpentText, std::to_string(charge.spentText));
    if (rt::Image* fill = _heroManaFillBar.Get()) fill->SetFillAmount(charge.fill);
    // Without this return, each further bit of mana spent on a charged power would announce it as
    // ready again.
    if (charge.ready == _isHeroPowerReady) return;
    _isHeroPowerReady = charge.ready;
    if (rt::Animator* door = _heroPowerDoor.Get()) door->SetBool("IsOpened", charge.ready);
    CardDraggable* power = _powerCard.Get();
    const std::optional<Match::MatchStatus> match = RunningMatch::Status();
    // Limited mana may be known from the last SetMana call or from the match itself; either is
    // enough.
    const bool limited = _limitedMana || (match && match->limitedMana);
    if (power && limited) power->SetHighLightState(charge.ready);
    // Losing readiness resets the card's animation and sends no event; PowerReady is fired only on
    // the change to ready.
    if (!charge.ready) {
        if (power) power->ResetCardAnimator();
        return;
    }
    if (auto* events = ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>())
        events->FireEvent(GameplayEvent::PowerReady, {});
}

void UIViewManager::SetCountdownText(int32_t seconds, bool singleOpponent) {
    rt::Text* text = _countdownText.Get();
    // Switching the object off here and on again below makes each visible step a fresh activation,
    // not just a change of text.
    if (text) text->GetGameObject()->SetActive(false);
    // The objective panel stays up while more than three seconds remain: at 4 it is shown, at 3 it
    // goes. A match with one opponent or a first-time tutorial leaves the panel alone.
    if (!singleOpponent && !FtueTutorial()) Show(m_objectivePanel, seconds > 3);
    const HudRules::CountdownStep step = HudRules::Countdown(seconds);
    if (!text) return;
    text->SetText(step.text);
    text->GetGameObject()->SetActive(step.visible);
    if (!step.hideLater) return;
    // The action copies the reference instead of holding this object, and does nothing if the text
    // has been destroyed meanwhile.
    rt::Ref<rt::Text> ref = _countdownText;
    AddMatchAction(
        [ref] {
            if (rt::Text* t = ref.Get()) t->GetGameObject()->SetActive(false);
        },
        1);
}

void UIViewManager::SetTimerText(int32_t seconds) {
    SetText(_timerText, IntExtensions::ToShortTimeString(seconds));
}

void UIViewManager::UpdateGameTimer(int32_t seconds) {
    SetTimerText(seconds);
    const HudRules::TimerStep step = HudRules::TimerEnd(seconds);
    rt::Animator* effect = _timerEndScreenEffect.Get();
    // Activation comes before the triggers below, because an animator on an inactive object does
    // not play them.
    if (effect) effect->GetGameObject()->SetActive(step.effectShown);
    switch (step.text) {
        case HudRules::EndText::FormattedSeconds:
            SetText(_timerEndText, FormatNumber(Localize(GAME_TIMER_KEY), GAME_TIMER_KEY, seconds));
            break;
        case HudRules::EndText::Number:
            SetText(_timerEndText, std::to_string(seconds));
            break;
        case HudRules::EndText::Zero:
            SetText(_timerEndText, "0");
            break;
        // The previous text stays as it is on these steps.
        case HudRules::EndText::Unchanged:
            break;
    }
    if (!effect) return;
    // Empty names are unused places in the step's list of triggers.
    for (std::string_view trigger : step.triggers)
        if (!trigger.empty()) effect->SetTrigger(trigger);
}

void UIViewManager::HideConnectingSplashScreen() {
    Show(_connectingSplashScreen, false);
}

void UIViewManager::InitTopBar(bool singleOpponent, int32_t, int32_t) {
    Show(singleOpponent ? _pvpTopHud : _pveTopHud, true);
    // From here on SetTimerText and SetGameOver work on the timer of the bar that is shown,
    // without asking about the mode again.
    _timerContainer = singleOpponent ? _pvpTimerContainer : _pveTimerContainer;
    _timerText = singleOpponent ? _pvpTimerText : _pveTimerText;
    const std::optional<Match::MatchStatus> match = RunningMatch::Status();
    const LevelInfo* level = match ? match->levelInfo : nullptr;
    if (!singleOpponent && match) {
        const ::GameMode counted = match->gameMode;
        // Four modes count something towards a goal and show the plate; in other modes it is
        // hidden.
        Show(_goalCounterPlate, counted == ::GameMode::FindAndCollect || counted == ::GameMode::Destroy ||
                                    counted == ::GameMode::Survival || counted == ::GameMode::BossFight);
        switch (match->gameMode) {
            case ::GameMode::None:
                // Takes back the bar that was shown at the top of this method.
                Show(_pveTopHud, false);
                break;
            case ::GameMode::FindAndCollect:
            case ::GameMode::Destroy:
            case ::GameMode::Survival:
                UpdateGoalCounter();
                break;
            case ::GameMode::Escort:
            case ::GameMode::Catch:
                // These modes follow a position instead of a count, so the player marker that
                // UpdateRaceTracker moves replaces the goal picture.
                Show(_goalImage, false);
                Show(_playerTracker, true);
                Show(_objectiveHealthLostImage, false);
                break;
            case ::GameMode::Race:
                Show(_goalImage, false);
                Show(_playerTracker, true);
                break;
            case ::GameMode::BossFight:
                // Only the label is written for a boss, with no number.
                SetText(_goalCounter, Localize(HP_KEY));
                break;
            case ::GameMode::Puzzle:
                Show(_objectiveHealthBar, false);
                break;
            default:
                break;
        }
        const ::GameMode mode = match->gameMode;
        const HudRules::ObjectiveKeys keys = HudRules::Objective(static_cast<int32_t>(mode));
        // A mode without a title key keeps the text already on the widget and needs no fitting.
        if (!keys.title.empty()) {
            SetText(_gameModeText, Localize(keys.title));
            FitModeTitle();
        }
        const int32_t chapter = ChapterIndex();
        TintTopBar(chapter, StageScore(chapter));
        if (rt::Image* icon = _gameModeIcon.Get(); icon && Assets())
            icon->SetSprite(Assets()->GetGameModeIcon(mode));
        if (rt::Image* portrait = _playerTrackerPortrait.Get()) portrait->SetSprite(DeckHeroCircleSprite());
        rt::Sprite* progressionIcon = level ? level->ProgressionBarIcon().Get() : nullptr;
        if (rt::Image* opponent = _opponentTracker.Get()) opponent->SetSprite(progressionIcon);
        if (rt::Image* goal = _goalImage.Get()) {
            // Without a progression icon the goal picture is hidden. Setting the sprite does not
            // show a picture that the mode hid above.
            if (progressionIcon)
                goal->SetSprite(progressionIcon);
            else
                Show(_goalImage, false);
        }
        // Comes after the mode switch, so the level's wish overrides a marker that the mode has
        // just shown.
        if (level && level->DoNotDisplayPlayerProgressionIcon()) Show(_playerTracker, false);
        // Each PvE mode starts with an empty bar, even if UpdateGoalCounter has just set a ratio.
        UpdateObjectiveBar(0, false, false);
    }
    // Stands outside the PvE branch, so it covers both bars. Without a match or level the timer is
    // hidden.
    const bool timed = level && level->EndGameConditions().m_hasTimeLimit;
    Show(_timerContainer, timed);
    if (timed) SetTimerText(level->EndGameConditions().m_timeLimit);
}

void UIViewManager::FitModeTitle() {
    rt::Text* title = _gameModeText.Get();
    auto* box = title ? title->GetGameObject()->GetComponent<rt::RectTransform>() : nullptr;
    if (!box) return;
    const rt::Canvas* canvas = _topBarCanvas.Get();
    // The canvas scale goes into the fit because the title's width is measured in local units
    // while the bar below is moved in world position. Without a canvas the scale counts as 1.
    const float scaleX = canvas ? canvas->GetTransform()->GetLocalScale().x : 1;
    const HudRules::TitleFit fit =
        HudRules::FitTitle(box->GetRect().width, title->GetPreferredWidth(), scaleX);
    // No shift means the title needs no more room, so both the box and the bar stay untouched.
    if (fit.barShiftX == 0) return;
    box->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Horizontal, fit.width);
    if (rt::RectTransform* bar = _objectiveHealthBar.Get())
        bar->SetPosition(bar->GetPosition() + rt::Vector3(fit.barShiftX, 0, 0));
}

void UIViewManager::TintTopBar(int32_t chapterIndex, int32_t score) {
    const rt::Color tint = HudRules::EasyStage(chapterIndex, score) ? _easyLevelColor : _normalLevelColor;
    for (const auto& image : _gameModeSection)
        if (image) image->SetColor(tint);
}

void UIViewManager::InitObjectivePanel(bool singleOpponent, int32_t, int32_t) {
    const std::optional<Match::MatchStatus> match = RunningMatch::Status();
    if (singleOpponent || !match) return;
    // Outside the campaign the chapter is -1 and the score 0, and FillObjectivePanel decides what
    // that means.
    const int32_t chapter = ChapterIndex();
    FillObjectivePanel(match->gameMode, chapter, StageScore(chapter));
}

void UIViewManager::FillObjectivePanel(::GameMode mode, int32_t chapterIndex, int32_t score) {
    // Tested before the chapter, so that a match without a mode hides the panel even outside the
    // campaign.
    if (mode == ::GameMode::None) {
        Show(m_objectivePanel, false);
        return;
    }
    GameObjectivePanel* panel = m_objectiveScript.Get();
    if (chapterIndex < 0 || !panel) return;
    const HudRules::ObjectiveKeys keys = HudRules::Objective(static_cast<int32_t>(mode));
    if (rt::Text* title = panel->m_goalTitle.Get()) {
        title->SetText(Trimmed(Localize(keys.title)));
        if (auto* box = title->GetGameObject()->GetComponent<rt::RectTransform>()) {
            // Width is set before height, because the preferred height of wrapping text depends on
            // the width it has.
            box->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Horizontal, title->GetPreferredWidth());
            box->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Vertical, title->GetPreferredHeight());
        }
        // A score of 6 takes the first, green colour and a score of 5 the second, orange one.
        // Channels are written as 0 to 255 values and scaled to 0 to 1.
        title->SetColor(score > 5 ? rt::Color(135 / 255.0f, 190 / 255.0f, 95 / 255.0f, 1)
                                  : rt::Color(231 / 255.0f, 166 / 255.0f, 55 / 255.0f, 1));
    }
    // Both texts serve as templates: AddObjective reads them back and fills in {0}, {1} and so on.
    // The panel therefore has to be filled before objectives are added.
    SetText(panel->m_objectiveString, Trimmed(Localize(keys.description)));
    SetText(panel->m_objectiveString2, Trimmed(Localize(keys.description2)));
    if (rt::Image* icon = panel->m_goalIcon.Get(); icon && Assets())
        icon->SetSprite(Assets()->GetGameModeIconWithColor(mode, score));
}

// Called once per goal; each call adds a target picture and rebuilds the whole description from
// the names gathered so far.
void UIViewManager::AddObjective(const std::string& nameLocKey, rt::Sprite* picture) {
    if (nameLocKey.empty()) return;
    const std::string name = Trimmed(Localize(nameLocKey));
    // Duplicates are judged by the localized name, so two keys with the same text give one
    // objective.
    if (name.empty() || std::find(_objectiveList.begin(), _objectiveList.end(), name) != _objectiveList.end())
        return;
    _objectiveList.push_back(name);
    GameObjectivePanel* panel = m_objectiveScript.Get();
    if (!panel) return;
    rt::Image* target = panel->m_goalTarget.Get();
    rt::Text* layout = panel->m_targetLayout.Get();
    if (target && layout) {
        // The panel's own target picture serves as the pattern; the copies are placed under the
        // layout text and activated one by one.
        rt::GameObject* copy = rt::Instantiate(target->GetGameObject(), layout->GetTransform());
        if (copy) {
            copy->SetName(name);
            copy->GetTransform()->SetLocalScale({1, 1, 1});
            copy->SetActive(true);
            if (auto* image = copy->GetComponent<rt::Image>()) image->SetSprite(picture);
            _objectiveGameObjectList.emplace_back(copy);
        }
    }
    std::string description;
    // The template is read anew each time and the result goes to another text, so the placeholders
    // remain for the next call.
    if (_objectiveList.size() == 1) {
        description = panel->m_objectiveString ? panel->m_objectiveString->GetText() : std::string();
        ReplaceAll(description, "{0}", name);
    } else {
        // Two or more: the second form names each of them, and the targets stand 400 apart.
        description = panel->m_objectiveString2 ? panel->m_objectiveString2->GetText() : std::string();
        const float x = target ? target->GetTransform()->GetLocalPosition().x : 0;
        for (size_t k = 0; k < _objectiveList.size(); ++k) {
            // With names A and B, "{0} and {1}" becomes "A and B".
            ReplaceAll(description, "{" + std::to_string(k) + "}", _objectiveList[k]);
            // The picture list can be shorter than the name list, since a name is stored even when
            // no copy could be made.
            if (k < _objectiveGameObjectList.size() && _objectiveGameObjectList[k]) {
                rt::Transform* t = _objectiveGameObjectList[k]->GetTransform();
                rt::Vector3 p = t->GetLocalPosition();
                // Measured from the pattern's own x: with x at 50 the first target goes to -150
                // and the second to 250. All targets are placed again, so the first one moves
                // aside when the second arrives.
                p.x = x - 200 + 400 * static_cast<float>(k);
                t->SetLocalPosition(p);
            }
        }
    }
    SetText(panel->m_goalDescription, description);
}

void UIViewManager::UpdateGoalCounter() {
    const std::optional<Match::MatchStatus> match = RunningMatch::Status();
    if (!match) return;
    if (match->gameMode == ::GameMode::Survival) {
        // Waves are reported as remaining, so the finished ones are the difference: 10 in total
        // with 3 remaining gives 7, shown as "7/10".
        const int32_t w = match->totalWaves, done = w - match->remainingWaves;
        SetText(_goalCounter, fmt::format("{}\n{}/{}", Localize(WAVE_KEY), done, w));
        UpdateObjectiveBar(HudRules::Ratio(static_cast<float>(done), static_cast<float>(w)), true, false);
        return;
    }
    // Every mode but Survival uses the collected count: 2 of 5 shows "2/5".
    const int32_t c = match->collectCount, t = match->collectTotal;
    const float collected = HudRules::Ratio(static_cast<float>(c), static_cast<float>(t));
    UpdateObjectiveBar(collected, true, false);
    SetText(_goalCounter, fmt::format("{}/{}", c, t));
    // The sound service follows the same ratio as the bar; Survival has returned by now and does
    // not report one.
    if (auto* sounds = ServicesManager::Get<CobbalEngine::Core::ISoundsManager>())
        sounds->SetItemsCollectedRatio(collected);
}

void UIViewManager::UpdateGoalCounterRace(int32_t distance) {
    // An unchanged distance returns here, so repeated calls do not localize and set the same text
    // again.
    if (distance == _currentDistance) return;
    _currentDistance = distance;
    SetText(_goalCounter, fmt::format("{}\n{}", Localize(DISTANCE_KEY), distance));
}

void UIViewManager::UpdateObjectiveBar(float ratio, bool animate, bool showLostHealth) {
    rt::Image* health = _objectiveHealthImage.Get();
    // An unchanged ratio neither sets the trigger nor touches the fill, so repeated calls do not
    // replay the animation.
    if (health && health->GetFillAmount() != ratio) {
        if (animate)
            if (rt::Animator* a = _objectiveHealthAnimator.Get()) a->SetTrigger("Health changed");
        health->SetFillAmount(ratio);
    }
    // With showLostHealth, a drop from 0.8 to 0.6 moves the health bar at once, while Update lets
    // the lost-health bar slide down behind it. Without it, any slide in progress stops and the
    // lost-health bar jumps to the same ratio.
    _lostHealthTarget = ratio;
    _lostHealthMoving = showLostHealth;
    if (!showLostHealth)
        if (rt::Image* lost = _objectiveHealthLostImage.Get()) lost->SetFillAmount(ratio);
}

void UIViewManager::ShowPvpPlayerHud(bool local, bool show) {
    // Place 0 holds the local player's panel and place 1 the opponent's, as in the two methods
    // below.
    const size_t i = local ? 0 : 1;
    if (i < _pvpPlayerHud.size() && _pvpPlayerHud[i]) _pvpPlayerHud[i]->GetGameObject()->SetActive(show);
}

void UIViewManager::SetHudScore(bool local, int32_t score) {
    const size_t i = local ? 0 : 1;
    if (i < _pvpPlayerHud.size() && _pvpPlayerHud[i]) _pvpPlayerHud[i]->SetScore(score);
}

void UIViewManager::SetPlayerPictureInHud(bool local, const PlayerConfig* config) {
    const size_t i = local ? 0 : 1;
    // Without a configuration the panel keeps its picture and its visibility.
    if (!config || i >= _pvpPlayerHud.size() || !_pvpPlayerHud[i]) return;
    PvpPlayerHud* panel = _pvpPlayerHud[i].Get();
    // In the first-time tutorial both sides use the player picture of their configuration.
    rt::Sprite* picture =
        local || FtueTutorial() ? config->PlayerHudPicture().Get() : config->OpponentHudPicture().Get();
    if (panel->_playerPicture) panel->_playerPicture->SetSprite(picture);
    // Setting the picture also shows the panel, so no separate ShowPvpPlayerHud call is needed.
    panel->GetGameObject()->SetActive(true);
}

void UIViewManager::UpdateRaceTracker(float ratio, float opponentRatio, int32_t opponentIndex) {
    const std::optional<Match::MatchStatus> match = RunningMatch::Status();
    const ::GameMode mode = match ? match->gameMode : ::GameMode::None;
    if (mode != ::GameMode::Race && mode != ::GameMode::Catch && mode != ::GameMode::Escort) return;
    const rt::Image* health = _objectiveHealthImage.Get();
    // Ratios are laid along the width of the health picture: 300 wide at ratio 0.5 puts a marker
    // at x 150. Without the picture the width is 0 and markers stay at the start.
    const float w = health ? health->GetRectTransform()->GetRect().width : 0;
    if (rt::RectTransform* player = _playerTracker.Get()) player->SetLocalPosition({w * ratio, 0, 0});
    // The index counts the trackers in the order AddOpponentTracker made them. An index out of
    // range, such as -1, moves the player's marker only.
    if (opponentIndex < 0 || opponentIndex >= static_cast<int32_t>(_opponentTrackersIcons.size())) return;
    if (rt::Image* marker = _opponentTrackersIcons[opponentIndex].Get())
        marker->GetTransform()->SetLocalPosition({w * opponentRatio, 0, 0});
}

void UIViewManager::AddOpponentTracker(rt::Sprite* sprite) {
    rt::Image* original = _opponentTracker.Get();
    if (!original) return;
    // The copy shares the original's parent, so its local position is measured from the same
    // origin.
    rt::GameObject* copy = rt::Instantiate(original->GetGameObject(), original->GetTransform()->GetParent());
    if (!copy) return;
    copy->SetActive(true);
    auto* image = copy->GetComponent<rt::Image>();
    if (image) image->SetSprite(sprite);
    // Added even when the copy has no image, so the following trackers keep the index that matches
    // their order.
    _opponentTrackersIcons.emplace_back(image);
}

void UIViewManager::EnableFireCannonButton(bool enable) {
    // The cannon button and the cards take turns: one is shown exactly when the other is hidden.
    Show(_fireCannonButton, enable);
    Show(_cardSection, !enable);
    // SetManaSpent moves the door only when readiness changes, so the door is told its state again
    // when the cards return.
    if (!enable)
        if (rt::Animator* door = _heroPowerDoor.Get()) door->SetBool("IsOpened", _isHeroPowerReady);
}

void UIViewManager::StartCannonLightsAnimation(float duration) {
    rt::Animator* lights = _cannonLightsAnim.Get();
    if (!lights) return;
    // The parameter receives the inverse of the time, so 4 seconds gives 0.25. A duration of 0
    // cannot be inverted and leaves the earlier value in place.
    if (duration != 0) lights->SetFloat("Duration", 1 / duration);
    lights->SetTrigger("StartLights");
}

void UIViewManager::ShowGameOverWinOrLoseBanner(GameOverType result, uint8_t winnerId) {
    // The banner object is activated before its component is initialized or its text is set.
    Show(_gameOverWinOrLoseBanner, true);
    // A banner of its own shows the outcome with the local player's portrait and colour.
    if (rt::GameObject* banner = _gameOverWinOrLoseBanner.Get())
        if (auto* own = banner->GetComponent<GameOverResultBanner>()) {
            own->Init(result, winnerId);
            return;
        }
    switch (result) {
        case GameOverType::Won:
            SetText(_gameOverResultText, Localize("gameover_result_won"));
            break;
        case GameOverType::Lost:
            SetText(_gameOverResultText, Localize("gameover_result_lose"));
            break;
        case GameOverType::Draw:
            SetText(_gameOverResultText, Localize("gameover_result_draw"));
            break;
    }
}

void UIViewManager::ShowGameOverCircularCurtain() {
    Show(_gameOverCircularCurtainClose, true);
}

// Each failure logs its own error and gives an empty key. LossReasonText turns that into an empty
// text, which the result screens take as no reason to show.
std::string UIViewManager::GetLossReasonTextKey(uint8_t lossReason) {
    const std::optional<Match::MatchStatus> match = RunningMatch::Status();
    if (!match) {
        Debug::LogError("GetLossReasonTextKey: GameController.Instance is null. Returning an empty string");
        return {};
    }
    const LevelInfo* level = match->levelInfo;
    if (!level) {
        Debug::LogError(
            "GetLossReasonTextKey: GameController.Instance.CurrentLevelInfo is null. Returning an empty "
            "string");
        return {};
    }
    // Count is the end mark of the enumeration, not a reason. Other values without a key are
    // caught by the null result below.
    if (lossReason == static_cast<uint8_t>(LossReason::Count)) {
        Debug::LogError("LossReason is invalid (equal to LossReason.Count). Returning an empty string");
        return {};
    }
    const std::string* key = level->EndGameConditions().LossReasonKey(static_cast<LossReason>(lossReason));
    if (!key) {
        Debug::LogError("LossReason exceeds the lossReasonKeys array length. Returning an empty string");
        return {};
    }
    return *key;
}

std::string UIViewManager::LossReasonText(uint8_t lossReason) {
    const std::string key = GetLossReasonTextKey(lossReason);
    if (key.empty()) return {};
    std::string text = Localize(key);
    const std::optional<Match::MatchStatus> match = RunningMatch::Status();
    // Only this reason's text takes a number, the player's mana. Other texts are never treated as
    // formats, so braces in them stay as written.
    if (lossReason == static_cast<uint8_t>(LossReason::NotEnoughManaToPlayAnyCard) && match)
        text = FormatNumber(text, key, match->mana);
    return text;
}

void UIViewManager::SetGameOver(GameOverType result, uint8_t lossReason) {
    // The first outcome stands; a later call, such as the match ending after the player has left,
    // changes nothing.
    if (_gameOverDone) return;
    _gameOverDone = true;
    GameOptionsManager* options = GameOptionsManager::Instance();
    const std::optional<Match::MatchStatus> match = RunningMatch::Status();
    const LevelInfo* level = match ? match->levelInfo : nullptr;
    auto* resources = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    if (options && resources && result == GameOverType::Won) {
        const int32_t id = options->LevelId;
        const bool ftue = options->IsFTUETutorial();
        // A PvE win marks the level as done; any other win counts as a PvP win, with the tutorial
        // level marked as well.
        if (options->PvE.first && !options->PvE.second) {
            // The question has to come before SetLevelDone, which would make every win look like a
            // repeat.
            if (!resources->IsLevelDone(id)) options->PreviousLevelJustCompleted = true;
            // Tutorial levels are stored under the negated id, so tutorial level 3 becomes -3 and
            // does not mix with campaign level 3.
            resources->SetLevelDone(ftue ? -id : id);
        } else {
            if (ftue) resources->SetLevelDone(-id);
            resources->WinPvp();
        }
    }
    if (level && level->EndGameConditions().m_hasTimeLimit) Show(_timerContainer, false);
    if (options) {
        options->GameOverResult = result;
        // The text is made now, while the match can still supply the level and the mana. It is
        // stored after a win too; the result screens decide whether to show it.
        options->LossReasonText = LossReasonText(lossReason);
    }
    if (auto* services = ServicesManager::Instance())
        services->UnregisterService<CobbalEngine::Core::INetworkingManager>();
    // Must come before ProceedToResultScreen, which queues the change of screen in the same list
    // and would otherwise have it cancelled.
    CancelMatchActions();
    // The result may arrive before the match is over here; then there is nothing to wait for.
    if (_matchResultReceived) {
        ProceedToResultScreen();
        return;
    }
    Show(_connectingSplashScreen, true);
    // Starts the wait that OnMatchResultReceived ends or that Update gives up on after the
    // timeout.
    _waitingForResult = true;
    _waitStart = rt::Time::GetRealtimeSinceStartup();
}

void UIViewManager::OnOfflineMatchResult(const LobbyEvents::GameplayEventData& data) {
    // Data of another event type gives null and is ignored.
    const auto* result = dynamic_cast<const LobbyEvents::MatchResultEvent*>(&data);
    if (!result) return;
    // The result screens show the signed change, as after an online match.
    const int32_t change = result->m_success ? result->m_trophyDelta : -result->m_trophyDelta;
    if (GameOptionsManager* options = GameOptionsManager::Instance()) options->TrophiesGained = change;
    // The options already hold the change by now, so the result screens get it even without an
    // offline lobby.
    if (!MobileLobby::FakeMobileLobby::HasInstance()) return;
    MobileLobby::FakeMobileLobby& lobby = MobileLobby::FakeMobileLobby::Instance();
    // The new total is stored before the change is announced, so it is current when the event goes
    // out.
    lobby.SetTrophyCount(lobby.GetTrophyCount() + change);
    lobby.IncreaseTrophyCountEvent(change);
}

void UIViewManager::OnMatchResultReceived() {
    // If SetGameOver is already waiting, the screen follows now. Otherwise the arrival is only
    // noted, for SetGameOver to find.
    if (_waitingForResult) {
        ProceedToResultScreen();
        return;
    }
    _matchResultReceived = true;
}

void UIViewManager::ProceedToResultScreen() {
    _waitingForResult = false;
    // Also marks the match as settled, so a later ExitGameFromUI returns without doing anything.
    _matchResultReceived = true;
    GameOptionsManager* options = GameOptionsManager::Instance();
    // Without options the PvP screen is used, as it is when the second PvE flag is set.
    const bool pvpScreen = !options || options->PvP() || options->PvE.second;
    const std::string context = pvpScreen ? m_pvpResultScreenContextTag : m_pveResultScreenContextTag;
    // The change of context waits one second. The lambda carries its own copy of the tag, so it
    // does not depend on this object.
    AddMatchAction(
        [context] {
            if (auto* contexts = ServicesManager::Get<CobbalEngine::Core::IContextManager>())
                contexts->RequestContextChange(context);
            // The level moves to PreviousLevelId, which the result screen still needs to decide
            // where continuing leads, and -1 marks that no level is being played.
            if (GameOptionsManager* o = GameOptionsManager::Instance())
                o->PreviousLevelId = o->LevelId, o->LevelId = -1;
        },
        1);
    // Runs at once, ahead of the delayed request, so the old contexts are gone from the history
    // when the result screen opens.
    if (auto* contexts = ServicesManager::Get<CobbalEngine::Core::IContextManager>())
        contexts->ClearContextHistory();
}

void UIViewManager::GiveUpWaitingForMatchResult() {
    // Cleared first, so that Update does not give up again on the next frame and a late result no
    // longer opens a result screen.
    _waitingForResult = false;
    Debug::LogWarning(fmt::format("No match result after {} s; returning to the menus", kMatchResultTimeout));
    Show(_connectingSplashScreen, false);
    Session::ConnectionErrorPopup::Show(
        Session::ConnectionErrorPopup::ConnectionError::LobbyConnectionFailed);
    if (auto* contexts = ServicesManager::Get<CobbalEngine::Core::IContextManager>()) {
        contexts->ClearContextHistory();
        // Unlike the normal path this goes to the menu without a delay, as there is no result to
        // show.
        contexts->RequestContextChange(m_menuContextTag);
    }
    if (GameOptionsManager* o = GameOptionsManager::Instance())
        o->PreviousLevelId = o->LevelId, o->LevelId = -1;
}

void UIViewManager::ExitGameFromUI() {
    // Guards against a second press and against leaving after the result has arrived.
    if (_matchResultReceived) return;
    // Set before SetGameOver is called below, so that it goes straight to the result screen
    // instead of waiting for a result.
    _matchResultReceived = true;
    // Leaving goes on without this match's result: what the last one left for the result screens must not
    // show as this one's. The loss is announced as the match's own end announces it, so that a lobby that
    // learns of matches from the client (the offline one) counts it.
    if (GameOptionsManager* options = GameOptionsManager::Instance()) {
        options->TrophiesGained = 0;
        options->MatchResultRewards.clear();
        options->NewPvpChest.clear();
    }
    // A match that is already over is not reported as lost a second time.
    if (const std::optional<Match::MatchStatus> match = RunningMatch::Status(); match && !match->gameOver) {
        CobbalEngine::Core::GameplayEventData data;
        data.m_intData = match->levelInfo ? match->levelInfo->LevelId() : 0;
        // The tutorial is tested first, so a tutorial with a single opponent is reported as
        // "Tutorial", not "PvP".
        data.m_stringData = match->tutorialLevel ? "Tutorial" : match->singleOpponent ? "PvP" : "PvE";
        if (auto* events = ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>())
            events->FireEvent(CobbalEngine::Core::GameplayEvent::StageLost, data);
    }
    // The ExitStage reason lets the level supply its own words for leaving early.
    SetGameOver(GameOverType::Lost, static_cast<uint8_t>(LossReason::ExitStage));
}

void UIViewManager::OnBackButtonPressed() {
    // The first-time tutorial has no exit popup of its own: its Menu button asks, as the back key does,
    // whether to quit the tutorial, rather than being a button that does nothing.
    if (FtueTutorial()) {
        if (auto* popup = ExitTutorialPopup::Instance()) popup->Open();
        return;
    }
    // The same button opens and closes the popup, judged by the popup's own active flag and not by
    // its parents'.
    if (rt::GameObject* popup = _exitPopup.Get()) popup->SetActive(!popup->IsActiveSelf());
}

}  // namespace ProjectVantor::View
