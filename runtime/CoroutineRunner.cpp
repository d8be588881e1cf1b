/*
 * Keeps a record for each started routine and steps it when the phase its last yield asked for
 * comes round. Start makes the record and runs its first step at once; Run then scans the records,
 * asks Ready and calls Advance, which drives the innermost enumerator on the record's stack.
 * Stopping only marks a record, because a pass or a step may still be using it; the outermost Run
 * later moves marked records to a spare list for reuse.
 */
#include "CoroutineRunner.h"

#include <exception>
#include <vector>

#include "Log.h"
#include "MonoBehaviour.h"
#include "Time.h"

namespace rt {
namespace {

// Deeper nesting than this is taken for a routine that yields itself.
constexpr size_t kMaxNesting = 64;

// One started routine. The stack holds the nested enumerators with the innermost at the back; wait
// says which of until, operation and yieldFixedStep matters.
struct Record {
    MonoBehaviour* owner = nullptr;
    uint64_t id = 0;
    std::vector<std::shared_ptr<IEnumerator>> stack;
    std::shared_ptr<AsyncOperation> operation;
    YieldValue::Kind wait = YieldValue::Kind::None;
    float until = 0;
    int yieldFrame = 0;
    uint64_t yieldFixedStep = 0;
    bool stopped = false;
    bool advancing = false;  // inside a step: the running routine must outlive a stop from within it
};

struct RunnerState {
    std::vector<std::unique_ptr<Record>> records;
    std::vector<std::unique_ptr<Record>> spare;
    uint64_t nextId = 0;
    uint64_t fixedSteps = 0;
    int running = 0;  // nesting of Run
};

RunnerState& State() {
    static auto* state = new RunnerState();
    return *state;
}

}  // namespace

// Finish lowers the owner's routines_ count and drops the owner, so it must run once per record;
// callers check stopped first.
struct CoroutineRunnerAccess {
    static void Finish(Record& r) {
        r.stopped = true;
        // During a step the stack keeps the running enumerator alive, so Advance clears it after
        // MoveNext has returned.
        if (!r.advancing) {
            r.stack.clear();
            r.operation.reset();
        }
        if (r.owner) --r.owner->routines_;
        r.owner = nullptr;
    }

    // Steps the routine until it waits on something or ends.
    static void Advance(Record& r) {
        for (;;) {
            IEnumerator* top = r.stack.back().get();
            bool more = false;
            bool failed = false;
            r.advancing = true;
            try {
                more = top->MoveNext();
            } catch (const std::exception& e) {
                Log::Exception(e);
                failed = true;
            } catch (...) {
                Log::Exception("unknown exception in a routine");
                failed = true;
            }
            r.advancing = false;
            // An exception in a nested enumerator ends the whole stack; the parents are not
            // resumed.
            if (failed && !r.stopped) Finish(r);
            if (r.stopped) {  // it ended badly, or stopped itself (or its owner) from inside
                r.stack.clear();
                r.operation.reset();
                return;
            }
            if (!more) {
                r.stack.pop_back();
                if (r.stack.empty()) {
                    Finish(r);
                    return;
                }
                continue;  // the parent resumes in this same step
            }
            const YieldValue& v = top->Current();
            r.wait = v.kind;
            // Ready compares this with the current frame, so a routine that yields in frame 10 is
            // not resumed by a Frame pass before frame 11, even after a wait of zero seconds.
            r.yieldFrame = Time::GetFrameCount();
            switch (v.kind) {
                case YieldValue::Kind::Enumerator:
                    // With 64 enumerators on the stack, a 65th is refused and the routine ends.
                    if (r.stack.size() >= kMaxNesting) {
                        Log::Error("A routine nested more than 64 routines; it was stopped.");
                        Finish(r);
                        return;
                    }
                    r.stack.push_back(v.enumerator);
                    continue;
                case YieldValue::Kind::Seconds:
                    r.until = Time::GetTime() + v.seconds;
                    return;
                case YieldValue::Kind::Operation:
                    r.operation = v.operation;
                    return;
                case YieldValue::Kind::FixedUpdate:
                    r.yieldFixedStep = State().fixedSteps;
                    return;
                case YieldValue::Kind::None:
                case YieldValue::Kind::EndOfFrame:
                    return;
            }
        }
    }

    static bool Ready(const Record& r, CoroutineRunner::Phase phase) {
        using Kind = YieldValue::Kind;
        switch (phase) {
            case CoroutineRunner::Phase::FixedUpdate:
                // Run raises the counter before asking. A routine that yielded at count 7 resumes
                // in the pass that makes it 8; if it yields the same wait there, it stores 8 and
                // waits for 9.
                return r.wait == Kind::FixedUpdate && State().fixedSteps > r.yieldFixedStep;
            case CoroutineRunner::Phase::EndOfFrame:
                return r.wait == Kind::EndOfFrame;
            case CoroutineRunner::Phase::Frame:
                break;
        }
        if (Time::GetFrameCount() <= r.yieldFrame) return false;
        switch (r.wait) {
            case Kind::None:
                return true;
            case Kind::Seconds:
                return Time::GetTime() >= r.until;
            case Kind::Operation:
                return !r.operation || r.operation->IsDone();
            default:
                return false;
        }
    }
};

Coroutine CoroutineRunner::Start(MonoBehaviour* owner, std::shared_ptr<IEnumerator> routine) {
    if (!owner || !routine) return {};
    auto& s = State();
    std::unique_ptr<Record> r;
    if (!s.spare.empty()) {
        r = std::move(s.spare.back());
        s.spare.pop_back();
        // Saves the stack's buffer across the reset, so a reused record needs no new allocation
        // for it.
        auto stack = std::move(r->stack);
        *r = Record();
        r->stack = std::move(stack);
        r->stack.clear();
    } else {
        r = std::make_unique<Record>();
        r->stack.reserve(4);
    }
    r->owner = owner;
    r->id = ++s.nextId;
    r->stack.push_back(std::move(routine));
    ++owner->routines_;
    Record* raw = r.get();
    // The record is listed before its first step, so that step can already stop it through its
    // owner. The raw pointer stays good if the list grows, since only the unique_ptr moves.
    s.records.push_back(std::move(r));
    Coroutine handle{raw->id};
    CoroutineRunnerAccess::Advance(*raw);
    // The handle is non-zero even if the routine already ended in its first step; Stop then finds
    // no match and does nothing.
    return handle;
}

void CoroutineRunner::Stop(MonoBehaviour* owner, Coroutine handle) {
    // The owner's count spares a scan of the list when it has no routines.
    if (!owner || !handle || owner->routines_ == 0) return;
    for (auto& r : State().records)
        if (!r->stopped && r->id == handle.id && r->owner == owner) {
            CoroutineRunnerAccess::Finish(*r);
            return;
        }
}

void CoroutineRunner::StopAll(MonoBehaviour* owner) {
    if (!owner || owner->routines_ == 0) return;
    for (auto& r : State().records)
        if (!r->stopped && r->owner == owner) CoroutineRunnerAccess::Finish(*r);
}

void CoroutineRunner::Run(Phase phase) {
    auto& s = State();
    if (phase == Phase::FixedUpdate) ++s.fixedSteps;
    ++s.running;
    size_t n = s.records.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        // Refers to the record itself, not to its list element, because a step may start routines
        // and reallocate the list.
        Record& r = *s.records[i];
        if (!r.stopped && CoroutineRunnerAccess::Ready(r, phase)) {
            // Releases the finished operation before the step; Advance stores a new one if the
            // routine waits on another.
            r.operation.reset();
            CoroutineRunnerAccess::Advance(r);
        }
    }
    // A Run called from inside a step must not compact, as the outer pass still indexes this list.
    if (--s.running > 0) return;
    size_t kept = 0;
    // Compacts in place, keeping the start order of live routines.
    for (size_t i = 0; i < s.records.size(); ++i) {
        if (s.records[i]->stopped)
            s.spare.push_back(std::move(s.records[i]));
        else
            s.records[kept++] = std::move(s.records[i]);
    }
    s.records.resize(kept);
}

size_t CoroutineRunner::Count() {
    size_t n = 0;
    for (auto& r : State().records) n += r->stopped ? 0 : 1;
    return n;
}

// nextId is not reset, so a handle from before cannot match a routine started later.
void CoroutineRunner::Reset() {
    // Owners are gone by now (their destruction stopped their routines); drop whatever is left.
    auto& s = State();
    s.records.clear();
    s.spare.clear();
    s.fixedSteps = 0;
}

}  // namespace rt
