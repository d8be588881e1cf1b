// AbstractTutorialStep: the base of every tutorial step asset. Begin reports a checkpoint, announces a server
// step to the game server during a match, starts the step's stopwatch and hands over to the step kind;
// completion stops the stopwatch, lets the kind clean up and raises the completion events. A step may be
// completed more than once (each call repeats all of it) and before it was ever begun (no time elapsed).
// A step that acts on the running match, begun in the game context before the match session is ready,
// waits for the session first (its checkpoint is reported at once); a completion or a new begin ends that
// wait, and so does leaving the game context. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Event.h"
#include "ScriptableObject.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/UpperLayer.h"

// Whether the running match's session has joined the game server and built the level. Registered by the
// tutorial; with none, always ready.
struct MatchSessionReadiness : CobbalEngine::Core::UpperLayer<MatchSessionReadiness> {
    virtual bool Ready() { return true; }
};

class AbstractTutorialStep : public rt::ScriptableObject {
    RT_OBJECT(AbstractTutorialStep, rt::ScriptableObject, "ProjectVantor.Tutorial.AbstractTutorialStep")
public:
    std::string m_comment;
    int32_t m_stepId = 0;
    bool m_isCheckpoint = false;

    rt::Event<> onTutorialStepCompleted;
    // Step id and milliseconds from the begin to the completion; raised for tracked steps only.
    rt::Event<int32_t, int64_t> onTutorialStepCompletedTracking;

    virtual bool IsServerStep() const { return false; }
    virtual bool IsTrackedStep() const { return false; }
    // True for the kinds that act on the match (its controller, its level or its game server).
    virtual bool NeedsMatchSession() const { return IsServerStep(); }

    // Waiting for the match session before its begin.
    bool IsWaitingForMatchSession() const { return _waitForMatchSession.IsRunning(); }

    void BeginTutorialStep(bool isCheckpointRecovery);
    void CompleteTutorialStep();

    // The asset's name without the "(Clone)" of a run-time copy.
    std::string PlainName() const;
    // Milliseconds since the last begin (0 when never begun); stops growing once completed.
    int64_t ElapsedMilliseconds() const;

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("m_comment", m_comment);
        v("m_stepId", m_stepId);
        v("m_isCheckpoint", m_isCheckpoint);
    }

protected:
    virtual void OnBeginTutorialStep(bool isCheckpointRecovery) { (void)isCheckpointRecovery; }
    virtual void OnCompleteTutorialStep() {}

private:
    void BeginNow(bool isCheckpointRecovery);
    static rt::Routine WaitForMatchSession(rt::Ref<AbstractTutorialStep> step, bool isCheckpointRecovery);

    CobbalEngine::Core::CoroutineHandle _waitForMatchSession;
    double _beganAt = -1;    // real seconds since start; -1: never begun
    double _stoppedAt = -1;  // -1 while running
};

// The name with a trailing "(Clone)" removed.
std::string WithoutCloneSuffix(std::string name);
