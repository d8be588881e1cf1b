/*
 * Runs the steps that last: a group of steps, a timed wait, a wait for a screen and a wait for
 * gameplay events. Their begin methods start a coroutine or register listeners, and completion
 * comes later from the routine or the handler. The coroutines hold the step by rt::Ref and fetch
 * the pointer again after a yield, so a step that has gone by then is left alone. A group begins
 * its children together and ends through its blocking step, once the tutorial menus have closed.
 */
#include "TutorialFlowSteps.h"

#include <algorithm>

#include "engine/core/CoroutineManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/WaitForSeconds.h"
#include "engine/events/IGameplayEventManager.h"
#include "tutorialdefinitions/TutorialEventKinds.h"
#include "ui/TutorialDialog.h"
#include "ui/TutorialHighlight.h"
#include "ui/TutorialPointer.h"

using namespace CobbalEngine::Core;

namespace {

// A menu with no instance counts as closed, otherwise a tutorial that does not use all three menus
// would wait for ever.
bool Closed(const AbstractMenu* menu) {
    return !menu || menu->State() == MENU_STATE::Closed;
}

bool TutorialMenusClosed() {
    return Closed(TutorialDialog::Instance()) && Closed(TutorialHighlight::Instance()) &&
           Closed(TutorialPointer::Instance());
}

// Looks at the menus once per pass and completes the group when all three are closed.
rt::Routine CompleteOnceMenusClosed(rt::Ref<CompositeStep> step) {
    for (;;) {
        if (TutorialMenusClosed()) break;
        co_yield nullptr;
    }
    // One more pass goes by after the menus are seen closed, so the completion does not fall in
    // the same pass as that check, even when they were closed from the start.
    co_yield nullptr;
    if (CompositeStep* s = step.Get()) s->CompleteTutorialStep();
}

// Runs from the runner's next pass, so the end time is fixed then.
rt::Routine CompleteAfter(rt::Ref<WaitForSecondsStep> step, float seconds) {
    co_yield std::shared_ptr<rt::IEnumerator>(std::make_shared<WaitForSeconds>(seconds));
    if (WaitForSecondsStep* s = step.Get()) s->CompleteTutorialStep();
}

// A tutorial resumed while the game still boots: the boot's own first screen comes first, and a screen the
// tutorial asked for before it would be torn down under the tutorial's highlights and pointers.
constexpr const char* kBootContext = "Contexts/Boot";

// No manager or an empty context name also counts as booting, as no screen is known yet.
bool StillBooting(IContextManager* contexts) {
    const std::string current = contexts ? contexts->CurrentContext() : std::string();
    return current.empty() || current == kBootContext;
}

// Waits until the current context is the step's own, looking once per pass. With requestAfterBoot
// set, it first waits for the boot and any running transition to end, then asks for the context
// itself.
rt::Routine WaitForContext(rt::Ref<WaitForContextStep> step, bool recovery, bool requestAfterBoot) {
    for (;;) {
        // The raw pointer is good for this pass only; after the yield the step may be gone.
        WaitForContextStep* s = step.Get();
        if (!s) co_return;
        auto* contexts = ServicesManager::Get<IContextManager>();
        if (requestAfterBoot && contexts && !StillBooting(contexts) && !contexts->InContextTransition()) {
            // Cleared so that the request goes out once and the match below can take effect,
            // possibly in this same pass.
            requestAfterBoot = false;
            contexts->RequestImmediateContextChange(s->m_contextTag);
        }
        if (!requestAfterBoot && contexts && contexts->CurrentContext() == s->m_contextTag) {
            // The history is rebuilt before the completion, because completing may move the run on
            // to a step that uses it. The entries are added in list order, so the last one listed
            // is the last one added.
            if (recovery && !s->m_previousContextsStack.empty()) {
                contexts->ClearContextHistory();
                for (const std::string& c : s->m_previousContextsStack)
                    contexts->AddToPreviousContextsStack(c);
            }
            s->CompleteTutorialStep();
            co_return;
        }
        co_yield nullptr;
    }
}

}  // namespace

// One such child is enough for the whole group; empty entries are ignored, and a group without
// children gives false.
bool CompositeStep::IsServerStep() const {
    return std::any_of(m_tutorialSteps.begin(), m_tutorialSteps.end(),
                       [](const auto& s) { return s && s->IsServerStep(); });
}

bool CompositeStep::IsTrackedStep() const {
    return std::any_of(m_tutorialSteps.begin(), m_tutorialSteps.end(),
                       [](const auto& s) { return s && s->IsTrackedStep(); });
}

// True when m_blockingStep is not among m_tutorialSteps, compared by pointer; an empty list gives
// true.
bool CompositeStep::IsInList() const {
    return std::none_of(m_tutorialSteps.begin(), m_tutorialSteps.end(),
                        [&](const auto& s) { return s.Get() == m_blockingStep.Get(); });
}

void CompositeStep::OnBeginTutorialStep(bool) {
    // Drops the subscription of an earlier begin. The new one is made before the children begin,
    // because a blocking child may complete inside its own begin and that signal would otherwise
    // be missed.
    _blockingCompleted.Reset();
    if (AbstractTutorialStep* blocking = m_blockingStep.Get()) {
        rt::Ref<CompositeStep> self(this);
        _blockingCompleted = blocking->onTutorialStepCompleted.Subscribe([self] {
            if (CompositeStep* s = self.Get()) s->CloseAndCompleteTutorials();
        });
    }
    // Children are begun from a snapshot: a child may complete, and the run move on, inside its begin.
    std::vector<rt::Ref<AbstractTutorialStep>> children = m_tutorialSteps;
    // Children begin with false even when the group is begun as a recovery, so a context wait
    // inside a group does not bring its screen back by itself.
    for (const auto& child : children)
        if (AbstractTutorialStep* c = child.Get()) c->BeginTutorialStep(false);
}

// Runs when the blocking step completes. The subscription goes first, so a repeated signal cannot
// enter here again, then the other children are completed; the blocking one is left out, being the
// source of the signal.
void CompositeStep::CloseAndCompleteTutorials() {
    _blockingCompleted.Reset();
    std::vector<rt::Ref<AbstractTutorialStep>> children = m_tutorialSteps;
    for (const auto& child : children)
        if (AbstractTutorialStep* c = child.Get(); c && c != m_blockingStep.Get()) c->CompleteTutorialStep();
    // Stops a wait still running from an earlier call, so that two routines do not both complete
    // the group.
    _waitForMenus.StopCoroutine();
    _waitForMenus =
        CoroutineManager::StartCoroutine(CompleteOnceMenusClosed(rt::Ref<CompositeStep>(this)), this);
}

void WaitForSecondsStep::OnBeginTutorialStep(bool) {
    CoroutineManager::StartCoroutine(CompleteAfter(rt::Ref<WaitForSecondsStep>(this), m_waitTime), this);
}

// Has three ways to go: a recovered checkpoint asks for its screen at once or after the boot,
// m_requestContextChange queues a normal change, and otherwise the step just waits for the player
// to get there.
void WaitForContextStep::OnBeginTutorialStep(bool isCheckpointRecovery) {
    auto* contexts = ServicesManager::Get<IContextManager>();
    // Comes before the requests below, which it would otherwise remove from the queue.
    if (contexts && m_clearTransitionQueue) contexts->ClearTransitionQueue();
    // Only the checkpoint a resumed run starts at brings its screen back; a later wait of that run waits for
    // the player as in any run (asking for it at once took the player out of the card's details the lesson
    // had just opened, before the upgrade it teaches).
    _isCheckpointRecovery = isCheckpointRecovery && m_isCheckpoint;
    bool requestAfterBoot = false;
    if (contexts) {
        if (_isCheckpointRecovery) {
            // During the boot the request is left to the routine, which sends it once the boot
            // context is gone.
            if (StillBooting(contexts))
                requestAfterBoot = true;
            else
                contexts->RequestImmediateContextChange(m_contextTag);
        } else if (m_requestContextChange) {
            // The intermediate context is requested before the target, so it is passed through on
            // the way. Empty text and "Untagged" both mean there is none.
            if (!m_viaContext.empty() && m_viaContext != "Untagged")
                contexts->RequestContextChange(m_viaContext);
            contexts->RequestContextChange(m_contextTag);
        }
    }
    // Started even without a context manager: the routine looks the service up again on every
    // pass.
    CoroutineManager::StartCoroutine(
        WaitForContext(rt::Ref<WaitForContextStep>(this), _isCheckpointRecovery, requestAfterBoot), this);
}

// A single ContextChanged entry makes the whole step untracked; an empty list gives true.
bool WaitForGameplayEventStep::ShouldBeTracked() const {
    return std::none_of(m_gameplayEvents.begin(), m_gameplayEvents.end(), [](const TutorialTrigger& t) {
        return t.m_gameplayEvent == GameplayEvent::ContextChanged;
    });
}

void WaitForGameplayEventStep::OnBeginTutorialStep(bool) {
    auto* bus = ServicesManager::Get<IGameplayEventManager>();
    if (!bus) return;
    for (const TutorialTrigger& entry : m_gameplayEvents) {
        // Each entry gets a plain and a blocking listener, so the step hears the event whichever
        // way it is sent.
        bus->RegisterEventListener(entry.m_gameplayEvent,
                                   GameplayEventListener(this, &WaitForGameplayEventStep::HandleEvent));
        bus->RegisterBlockingEventListener(
            entry.m_gameplayEvent,
            BlockingEventListener(this, &WaitForGameplayEventStep::HandleBlockingEvent));
    }
}

// Mirrors the registration in begin, with listeners built from the same object and methods.
// m_gameplayEvents must hold the same entries as it did then, or a listener stays behind.
void WaitForGameplayEventStep::OnCompleteTutorialStep() {
    auto* bus = ServicesManager::Get<IGameplayEventManager>();
    if (!bus) return;
    for (const TutorialTrigger& entry : m_gameplayEvents) {
        bus->UnregisterEventListener(entry.m_gameplayEvent,
                                     GameplayEventListener(this, &WaitForGameplayEventStep::HandleEvent));
        bus->UnregisterBlockingEventListener(
            entry.m_gameplayEvent,
            BlockingEventListener(this, &WaitForGameplayEventStep::HandleBlockingEvent));
    }
}

void WaitForGameplayEventStep::HandleEvent(GameplayEvent gameplayEvent, GameplayEventData eventData) {
    // A copy, because completing the step can set off code that changes or releases the list while
    // the loop is running.
    const std::vector<TutorialTrigger> entries = m_gameplayEvents;
    for (const TutorialTrigger& entry : entries) {
        if (entry.m_gameplayEvent != gameplayEvent) continue;
        const bool byText = gameplayEvent == GameplayEvent::ContextChanged ||
                            gameplayEvent == GameplayEvent::ContextChangeRequested;
        // Context events are matched by text. For other events the kind alone is enough if
        // WaitMatchesOnKind says so; otherwise the numbers must agree, so an entry with 7 needs an
        // event carrying 7.
        if (byText ? entry.m_textId == eventData.m_stringData
                   : TutorialEventKinds::WaitMatchesOnKind(gameplayEvent) ||
                         entry.m_numericId == eventData.m_intData)
            CompleteTutorialStep();
    }
}

void WaitForGameplayEventStep::HandleBlockingEvent(GameplayEvent gameplayEvent, GameplayEventData eventData,
                                                   std::function<void()> onComplete) {
    // Copied for the same reason as in HandleEvent.
    const std::vector<TutorialTrigger> entries = m_gameplayEvents;
    for (const TutorialTrigger& entry : entries) {
        if (entry.m_gameplayEvent != gameplayEvent) continue;
        const bool texts = entry.m_textId == eventData.m_stringData;
        const bool numbers = entry.m_numericId == eventData.m_intData;
        const bool changed = entry.m_gameplayEvent == GameplayEvent::ContextChanged;
        const bool requested = entry.m_gameplayEvent == GameplayEvent::ContextChangeRequested;
        if (changed ? texts : numbers) CompleteTutorialStep();
        if (requested ? texts : numbers) CompleteTutorialStep();
    }
    // Called whether or not an entry matched, and after any completion, so the sender of the event
    // gets its answer in both cases.
    if (onComplete) onComplete();
}
