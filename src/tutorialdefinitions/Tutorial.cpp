/*
 * Drives a tutorial from its triggers to its end. Gameplay events reach HandleEvent or
 * HandleBlockingEvent, which test trigger data and conditions and call StartTutorial; from there
 * each step's completion event calls DoNextTutorialStep until EndTutorial. _isCurrentlyActive
 * keeps triggers from starting a second run and a stopped run from advancing. A blocking event's
 * callback is kept in _onCompleteTutorial and released when the run ends or is stopped.
 * StartTutorialAtStep looks for the ids that CopyStepsAndGenerateStepsIds assigns, so the copying
 * comes first.
 */
#include "Tutorial.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "StringHash.h"
#include "TutorialEventKinds.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/events/IGameplayEventManager.h"
#include "playerrecord/Player.h"

using namespace CobbalEngine::Core;
using CobbalEngine::Debug;

namespace {

IPlayerResourcesManager* Player() {
    return ServicesManager::Get<IPlayerResourcesManager>();
}
IAnalyticsEventsManager* Analytics() {
    return ServicesManager::Get<IAnalyticsEventsManager>();
}
bool GameContextIsCurrent() {
    auto* contexts = ServicesManager::Get<IContextManager>();
    return contexts && contexts->IsGameContext();
}
IGameplayEventManager* Bus() {
    return ServicesManager::Get<IGameplayEventManager>();
}

// Stage events must match both the text and the numeric id, context events the text alone. Other
// events match by kind where TriggerMatchesOnKind says so, otherwise by numeric id: a trigger with
// id 5 then ignores an event carrying 6.
bool TriggerDataMatches(const TutorialTrigger& t, const GameplayEventData& d) {
    switch (t.m_gameplayEvent) {
        case GameplayEvent::StageBeforeIntro:
        case GameplayEvent::StageAfterIntro:
        case GameplayEvent::StageWon:
        case GameplayEvent::StageLost:
        case GameplayEvent::StageDraw:
            return t.m_textId == d.m_stringData && t.m_numericId == d.m_intData;
        case GameplayEvent::ContextChanged:
        case GameplayEvent::ContextChangeRequested:
            return t.m_textId == d.m_stringData;
        default:
            return TutorialEventKinds::TriggerMatchesOnKind(t.m_gameplayEvent) ||
                   t.m_numericId == d.m_intData;
    }
}

// A game mode by its member name; none for any other text.
std::optional<GameMode> GameModeNamed(std::string_view name) {
    // The position is cast to the enum value, so the order has to follow GameMode: "Race" sits at
    // index 5 and becomes the mode with value 5.
    static constexpr std::array<std::string_view, 10> names = {
        "None", "FindAndCollect", "Destroy",   "Escort", "Catch",
        "Race", "Survival",       "BossFight", "Puzzle", "PVP"};
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<GameMode>(i);
    return std::nullopt;
}

// No deck counts as not holding the card, so with a player but no deck HasCardInCurrentDeck fails
// and DoesntHaveCardInCurrentDeck passes.
bool DeckHolds(IPlayerResourcesManager& player, const std::string& cardId) {
    const auto* deck = player.GetCurrentDeck();
    if (!deck) return false;
    const int32_t hash = rt::StringHash(cardId);
    return std::find(deck->m_cardIdHashCodes.begin(), deck->m_cardIdHashCodes.end(), hash) !=
           deck->m_cardIdHashCodes.end();
}

// Some condition kinds test both an id and a referenced tutorial; each is tested only when set.
bool TutorialsCompleted(IPlayerResourcesManager& player, const TutorialCondition& c, bool wanted) {
    // With neither an id nor a reference nothing is tested, and the result is true for either
    // value of wanted. With both set, both tutorials must agree with it.
    if (c.m_id != 0 && player.IsTutorialCompleted(c.m_id) != wanted) return false;
    if (const Tutorial* t = c.m_tutorial.Get(); t && player.IsTutorialCompleted(t->m_tutorialId) != wanted)
        return false;
    return true;
}

// Pass, fail, or a kind this runner does not know (skipped).
enum class Outcome { Pass, Fail, Skip };

// Kinds that read the event data or the stage options come first, because they work without a
// player. The other known kinds ask the player service and fail when there is none.
Outcome Evaluate(const TutorialCondition& c, const GameplayEventData& data) {
    IPlayerResourcesManager* player = Player();
    GameOptionsManager* options = GameOptionsManager::Instance();
    auto result = [](bool b) { return b ? Outcome::Pass : Outcome::Fail; };
    switch (c.m_condition) {
        case Condition::WinCondition: {
            if (data.m_extraData.empty()) return Outcome::Fail;
            auto mode = GameModeNamed(data.m_extraData.front());
            return result(mode && *mode == c.m_gameMode);
        }
        case Condition::LimitedMana:
            return result(std::find(data.m_extraData.begin(), data.m_extraData.end(), "LimitedMana") !=
                          data.m_extraData.end());
        case Condition::ChapterId:
            return result(options && options->ChapterIndex == c.m_id);
        case Condition::StageId:
            return result(options && options->LevelId == c.m_id);
        case Condition::PreviousStageId:
            return result(options && options->PreviousLevelId == c.m_id);
        default:
            break;
    }
    if (static_cast<int32_t>(c.m_condition) < 0 || static_cast<int32_t>(c.m_condition) > 20)
        return Outcome::Skip;
    if (!player) return Outcome::Fail;
    switch (c.m_condition) {
        case Condition::FogSectionUnlock:
            return result(player->HasUnlockedMapSection(c.m_id));
        case Condition::TutorialCompleted:
            return result(TutorialsCompleted(*player, c, true));
        case Condition::PlayerLevel:
            return result(player->GetCurrentPlayerLevel() >= c.m_id);
        case Condition::StageCompleted:
            return result(player->IsLevelDone(c.m_id));
        case Condition::ChapterCompleted:
            // A chapter is looked up by a single level number: id 2 asks for level 30.
            return result(player->IsLevelDone(c.m_id * 15));
        case Condition::ArenaReached:
            return result(player->GetTopArena() >= c.m_id);
        case Condition::PvPChestsOpenedGreaterOrEqualTo:
            return result(player->GetOpenedPvPChestsCount() >= c.m_id);
        case Condition::FogSectionTimerStarted: {
            const auto* section = player->GetMapSection(c.m_id);
            return result(section && section->m_isFogTimerStarted);
        }
        case Condition::StageNotCompleted:
            return result(!player->IsLevelDone(c.m_id));
        case Condition::FreeChestLocked:
            return result(player->IsFreeChestLocked());
        case Condition::FreeChestUnlocked:
            return result(!player->IsFreeChestLocked());
        case Condition::HasCardInCurrentDeck:
            return result(DeckHolds(*player, c.m_textId));
        case Condition::HasUnlockedCardAtLevel: {
            const auto* cards = player->GetUnlockedGadgets();
            if (!cards) return Outcome::Fail;
            const int32_t hash = rt::StringHash(c.m_textId);
            return result(std::any_of(cards->begin(), cards->end(), [&](const auto& card) {
                // The level must be equal: a card at level 4 does not meet a condition for level
                // 3, unlike PlayerLevel, which accepts any higher value.
                return card.m_idHashCode == hash && card.m_level == c.m_id;
            }));
        }
        case Condition::PvPChestsOpenedEqualTo:
            return result(player->GetOpenedPvPChestsCount() == c.m_id);
        case Condition::DoesntHaveCardInCurrentDeck:
            return result(!DeckHolds(*player, c.m_textId));
        case Condition::TutorialNotCompleted:
            return result(TutorialsCompleted(*player, c, false));
        default:
            return Outcome::Skip;
    }
}

}  // namespace

// Copies through JSON: what WriteJson puts out carries over, and the rest has the values of a
// newly created object. Returns null when the type cannot be created; otherwise the object table
// takes ownership and the caller gets a plain pointer.
rt::Object* CopyTutorialAsset(const rt::Object& original) {
    const rt::TypeInfo& type = original.GetType();
    if (!type.create) return nullptr;
    std::unique_ptr<rt::Object> made(type.create());
    if (!made) return nullptr;
    std::vector<const rt::Object*> externals;
    rt::JsonWriteContext writing;
    // The write fills this list and the read resolves references through it, so both contexts must
    // point at the same one and the write must come first.
    writing.externals = &externals;
    rt::Json fields = rt::Json::object();
    original.WriteJson(fields, writing);
    rt::JsonReadContext reading;
    reading.source = original.GetName();
    reading.externals = &externals;
    made->ReadJson(fields, reading);
    made->SetName(original.GetName() + "(Clone)");
    rt::Object* raw = rt::ObjectTable::Adopt(std::move(made));
    if (auto* asset = dynamic_cast<rt::ScriptableObject*>(raw)) asset->OnEnable();
    return raw;
}

Tutorial* Tutorial::CreateRuntimeCopy() const {
    return dynamic_cast<Tutorial*>(CopyTutorialAsset(*this));
}

// A run-time copy keeps its stopwatch and subscribers apart from the shared asset. The id comes
// from the position, empty entries included: in tutorial 300, index 0 becomes 301 and index 2
// becomes 303 even if index 1 is empty. An entry that cannot be copied keeps its original asset
// and id.
void Tutorial::CopyStepsAndGenerateStepsIds() {
    for (size_t i = 0; i < m_tutorialSteps.size(); ++i) {
        const AbstractTutorialStep* step = m_tutorialSteps[i].Get();
        if (!step) continue;
        auto* copy = dynamic_cast<AbstractTutorialStep*>(CopyTutorialAsset(*step));
        if (!copy) continue;
        copy->m_stepId = m_tutorialId + static_cast<int32_t>(i) + 1;
        m_tutorialSteps[i] = copy;
    }
}

// A completed tutorial counts as not done while its stored version is below the threshold: version
// 2 with a threshold of 3 is not done. Having no player service also means not done.
bool Tutorial::IsDone() const {
    IPlayerResourcesManager* player = Player();
    return player && player->IsTutorialCompleted(m_tutorialId) &&
           player->GetTutorialVersion(m_tutorialId) >= m_forceRestartTutorialUnderVersion;
}

void Tutorial::RegisterEventListeners() {
    if (IsDone()) return;
    IGameplayEventManager* bus = Bus();
    if (!bus) return;
    for (const TutorialTrigger& trigger : m_tutorialTriggers) {
        bus->RegisterEventListener(trigger.m_gameplayEvent,
                                   GameplayEventListener(this, &Tutorial::HandleEvent));
        // Both kinds of listener are registered, because only the blocking one receives a callback
        // to hold until the run ends.
        bus->RegisterBlockingEventListener(trigger.m_gameplayEvent,
                                           BlockingEventListener(this, &Tutorial::HandleBlockingEvent));
    }
    _armed = true;
}

void Tutorial::UnregisterEventListeners() {
    _armed = false;
    IGameplayEventManager* bus = Bus();
    if (!bus) return;
    for (const TutorialTrigger& trigger : m_tutorialTriggers) {
        bus->UnregisterEventListener(trigger.m_gameplayEvent,
                                     GameplayEventListener(this, &Tutorial::HandleEvent));
        bus->UnregisterBlockingEventListener(trigger.m_gameplayEvent,
                                             BlockingEventListener(this, &Tutorial::HandleBlockingEvent));
    }
}

void Tutorial::RegisterTrackingEventListeners() {
    _groupTracking =
        _raiseTrackingEvent.Subscribe([this](TutorialState s) { RaiseTutorialGroupEventLog(s); });
}

void Tutorial::UnregisterTrackingEventListeners() {
    _groupTracking.Reset();
}

void Tutorial::HandleEvent(GameplayEvent gameplayEvent, GameplayEventData eventData) {
    // A completion held for the blocking event of the current run stays until the run stops.
    if (_isCurrentlyActive) return;
    _onCompleteTutorial = nullptr;
    if (EventWasTriggered(gameplayEvent, eventData) &&
        StartConditionsAreTrue(m_tutorialStartConditions, m_dontRequireAllConditions, eventData))
        StartTutorial(-1);
}

void Tutorial::HandleBlockingEvent(GameplayEvent gameplayEvent, GameplayEventData eventData,
                                   std::function<void()> onComplete) {
    if (!_isCurrentlyActive && EventWasTriggered(gameplayEvent, eventData) &&
        StartConditionsAreTrue(m_tutorialStartConditions, m_dontRequireAllConditions, eventData)) {
        // Stored before the start, because a tutorial with no steps ends inside StartTutorial and
        // would otherwise leave the callback unreleased.
        _onCompleteTutorial = std::move(onComplete);
        StartTutorial(-1);
        return;
    }
    // An event that starts nothing here is answered at once; keeping its callback would hold up
    // whoever waits for it.
    if (onComplete) onComplete();
}

const TutorialTrigger* Tutorial::EventWasTriggered(GameplayEvent gameplayEvent,
                                                   const GameplayEventData& eventData) const {
    for (const TutorialTrigger& trigger : m_tutorialTriggers) {
        if (trigger.m_gameplayEvent != gameplayEvent || !TriggerDataMatches(trigger, eventData)) continue;
        if (ConditionsAreTrue(trigger.m_conditions, trigger.m_dontRequireAllConditions, eventData))
            return &trigger;
    }
    return nullptr;
}

bool Tutorial::StartConditionsAreTrue(const std::vector<TutorialCondition>& conditions,
                                      bool dontRequireAllConditions,
                                      const GameplayEventData& eventData) const {
    if (IsDone()) return false;
    return ConditionsAreTrue(conditions, dontRequireAllConditions, eventData);
}

// A single failure makes the result false. If none failed, the flag matters only when nothing
// passed either: an empty or wholly skipped list is true with the flag clear and false with it
// set.
bool Tutorial::ConditionsAreTrue(const std::vector<TutorialCondition>& conditions,
                                 bool dontRequireAllConditions, const GameplayEventData& eventData) {
    bool anyPassed = false;
    for (const TutorialCondition& condition : conditions) {
        switch (Evaluate(condition, eventData)) {
            case Outcome::Fail:
                return false;
            case Outcome::Pass:
                anyPassed = true;
                break;
            case Outcome::Skip:
                break;
        }
    }
    return !dontRequireAllConditions || anyPassed;
}

// stepIndex is the entry before the first one to run, since DoNextTutorialStep increments before
// it reads. -1 starts at entry 0 as a fresh run; 2 starts at entry 3 in recovery mode.
void Tutorial::StartTutorial(int32_t stepIndex) {
    Debug::Log("Starting tutorial " + GetName());
    if (IAnalyticsEventsManager* analytics = Analytics())
        for (const auto& step : m_tutorialSteps)
            if (const AbstractTutorialStep* s = step.Get(); s && s->IsTrackedStep())
                analytics->AddTutorialStep(m_tutorialId, m_isOptional, s->m_stepId);
    if (!_raiseTrackingEvent.Empty()) _raiseTrackingEvent.Invoke(kTutorialStarted);
    _isCurrentlyActive = true;
    _begunInAMatch = GameContextIsCurrent();
    _currentTutorialStep = stepIndex;
    _recoveryMode = stepIndex >= 0;
    if (IPlayerResourcesManager* player = Player()) player->StartTutorial(m_tutorialId);
    DoNextTutorialStep();
}

void Tutorial::StartTutorialAtStep(int32_t stepId) {
    for (size_t i = 0; i < m_tutorialSteps.size(); ++i) {
        const AbstractTutorialStep* step = m_tutorialSteps[i].Get();
        if (step && step->m_stepId == stepId) {
            // In tutorial 300, id 303 is found at index 2 and passes 1. The first entry passes -1,
            // so that run is not in recovery mode. An unknown id starts nothing.
            StartTutorial(static_cast<int32_t>(i) - 1);
            return;
        }
    }
}

// Refuses unless the given step is the very object now running, so a late call from an earlier
// step changes nothing. The step left behind is detached but not completed here.
bool Tutorial::GoOnAtTheCheckpointAfter(const AbstractTutorialStep& step) {
    const auto current = static_cast<size_t>(_currentTutorialStep);
    if (!_isCurrentlyActive || _currentTutorialStep < 0 || current >= m_tutorialSteps.size() ||
        m_tutorialSteps[current].Get() != &step)
        return false;
    size_t next = current + 1;
    // From entry 1 with the next checkpoint at entry 4, next stops at 4 and the index is set to 3
    // for the increment to come. With no checkpoint left, next reaches the size and the run ends.
    while (next < m_tutorialSteps.size() &&
           !(m_tutorialSteps[next] && m_tutorialSteps[next]->m_isCheckpoint))
        ++next;
    Debug::Log("Tutorial: " + WithoutCloneSuffix(GetName()) + " | Step " + std::to_string(current) +
               " already served; going on at step " + std::to_string(next));
    _recoveryMode = true;
    _currentTutorialStep = static_cast<int32_t>(next) - 1;
    DoNextTutorialStep();
    return true;
}

void Tutorial::DetachFromStep() {
    _stepCompleted.Reset();
    _stepTracking.Reset();
}

void Tutorial::DoNextTutorialStep() {
    if (!_isCurrentlyActive) return;
    // Detached first, because a step may be completed more than once and a second completion of
    // the old step must not advance the run again.
    DetachFromStep();
    for (;;) {
        ++_currentTutorialStep;
        if (_currentTutorialStep >= static_cast<int32_t>(m_tutorialSteps.size())) {
            EndTutorial();
            return;
        }
        if (m_tutorialSteps[static_cast<size_t>(_currentTutorialStep)]) break;
        // An empty entry cannot run; the run goes on with the next step rather than stopping for ever.
        Debug::LogError("Tutorial: " + WithoutCloneSuffix(GetName()) + " | Step " +
                        std::to_string(_currentTutorialStep) + " is empty");
    }
    AbstractTutorialStep* step = m_tutorialSteps[static_cast<size_t>(_currentTutorialStep)].Get();
    if (_begunInAMatch && step->NeedsMatchSession() && !GameContextIsCurrent()) {
        // A lesson of a match that ended before it got there (the cards played won it first): it stops rather
        // than speak in the menus and wait there for what only that match could bring; its trigger stays armed.
        Debug::Log("Tutorial: " + WithoutCloneSuffix(GetName()) + " | Its match is over before step " +
                   std::to_string(_currentTutorialStep) + " : " + step->PlainName() + "; it stops");
        // Disable drops both sets of listeners, so they are registered again only after it.
        Disable();
        RegisterEventListeners();
        RegisterTrackingEventListeners();
        return;
    }
    rt::Ref<Tutorial> self(this);
    _stepCompleted = step->onTutorialStepCompleted.Subscribe([self] {
        if (Tutorial* t = self.Get()) t->DoNextTutorialStep();
    });
    _stepTracking = step->onTutorialStepCompletedTracking.Subscribe([self](int32_t id, int64_t ms) {
        if (Tutorial* t = self.Get()) t->RaiseTutorialStepEventLog(id, ms);
    });
    Debug::Log("Tutorial: " + WithoutCloneSuffix(GetName()) + " | Begin step " +
               std::to_string(_currentTutorialStep) + " : " + step->PlainName());
    // Stays last: the step may complete inside this call, which re-enters this method and moves
    // the index on. _recoveryMode is not cleared between steps, so later steps of a resumed run
    // receive true as well.
    step->BeginTutorialStep(_recoveryMode);
}

void Tutorial::ReleaseBlockingEvent() {
    // The member is emptied before the call, so the callback runs once even if it leads back here,
    // and a callback stored meanwhile is kept.
    if (auto done = std::exchange(_onCompleteTutorial, nullptr)) done();
}

void Tutorial::EndTutorial() {
    DetachFromStep();
    if (m_markAsDoneWhenCompleted) MarkASDone();
    // Raised while the group tracking subscription still exists, since the next line removes it.
    if (!_raiseTrackingEvent.Empty()) _raiseTrackingEvent.Invoke(kTutorialFinished);
    UnregisterTrackingEventListeners();
    ReleaseBlockingEvent();
    _isCurrentlyActive = false;
    GameplayEventData data;
    data.m_intData = m_tutorialId;
    // Fired last, when the run is inactive and its blocking event released, so a tutorial
    // triggered by this completion starts from a settled state.
    if (IGameplayEventManager* bus = Bus()) bus->FireEvent(GameplayEvent::TutorialCompleted, data);
}

void Tutorial::MarkASDone() {
    IPlayerResourcesManager* player = Player();
    if (!player || player->IsTutorialCompleted(m_tutorialId)) return;
    Debug::Log("MarkAsDone tutorial: " + GetName());
    // Saved because the flag is cleared before the calls below; with it clear, a step that
    // completes meanwhile cannot advance the run.
    const bool wasRunning = _isCurrentlyActive;
    _isCurrentlyActive = false;
    UnregisterEventListeners();
    player->SetCheckpointTutorialStep(-1);
    player->CompleteTutorial(this);
    if (wasRunning) {
        // Stopped from outside its own end: the run's step no longer advances it, and a blocking event
        // that started it is let go.
        DetachFromStep();
        ReleaseBlockingEvent();
    }
    // Completions are sent from here only by a tutorial that ends its group, after
    // CompleteTutorial has been told of this one.
    if (m_endOfTutorialGroup) {
        if (m_endOfTutorialType)
            if (auto* manager = ServicesManager::Get<ITutorialManager>()) manager->MarkAsDone(m_tutorialType);
        player->SendCompletedTutorials();
    }
}

void Tutorial::Disable() {
    if (!_isCurrentlyActive) return;
    AbstractTutorialStep* running = nullptr;
    if (_currentTutorialStep >= 0 && _currentTutorialStep < static_cast<int32_t>(m_tutorialSteps.size()))
        running = m_tutorialSteps[static_cast<size_t>(_currentTutorialStep)].Get();
    // The running step is detached first, so its completion cleans up without advancing anything.
    DetachFromStep();
    _currentTutorialStep = 0;
    // The run still counts as active here, so a trigger event fired by the step's cleanup cannot
    // start it again.
    if (running) running->CompleteTutorialStep();
    _isCurrentlyActive = false;
    UnregisterEventListeners();
    UnregisterTrackingEventListeners();
    ReleaseBlockingEvent();
}

void Tutorial::RaiseTutorialGroupEventLog(TutorialState state) {
    if (IAnalyticsEventsManager* analytics = Analytics())
        analytics->TriggerTutorialGroupEvent(m_tutorialId, state);
}

void Tutorial::RaiseTutorialStepEventLog(int32_t stepId, int64_t duration) {
    // The state is fixed because a step's tracking event is raised only on completion; a step
    // stopped by Disable is detached first and logs nothing here.
    if (IAnalyticsEventsManager* analytics = Analytics())
        analytics->SendTutorialStepEventLog(stepId, duration, kTutorialFinished);
}
