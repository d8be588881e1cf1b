// Resumable routines: the enumerator interface, the values a routine yields, and Routine, the C++ coroutine
// type that implements the interface.
//
//     rt::Routine Blink(Light* light) {
//         for (;;) { light->Toggle(); co_yield rt::WaitForSeconds(0.5f); }
//     }
//     behaviour->StartCoroutine(Blink(light));
//
// A routine yields: nullptr (resume next frame), another Routine or enumerator (run it nested; resume when it
// ends), a std::shared_ptr<AsyncOperation> (resume once done), or one of the engine's wait instructions
// below. The engine's runner (MonoBehaviour::StartCoroutine) honours the wait instructions; a runner of the
// system's own may treat them as "next frame".
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "AsyncOperation.h"

namespace rt {

class IEnumerator;

// What a routine yielded at its last step.
struct YieldValue {
    enum class Kind : uint8_t {
        None,         // resume next frame
        Enumerator,   // run `enumerator` nested
        Operation,    // wait until `operation` is done
        Seconds,      // wait `seconds` of scaled game time
        EndOfFrame,   // resume at the end of this frame
        FixedUpdate,  // resume after the next fixed step
    };
    Kind kind = Kind::None;
    float seconds = 0;
    std::shared_ptr<IEnumerator> enumerator;
    std::shared_ptr<AsyncOperation> operation;
};

// The enumerator interface: MoveNext advances one step and is false once the routine has ended; Current is
// what the last step yielded.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual const YieldValue& Current() const {
        static const YieldValue none;
        return none;
    }
    virtual void Reset() {}
};

// The engine's wait instructions.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// Waits on real time (unaffected by the time scale): an enumerator that keeps going until the time is up.
class WaitForSecondsRealtime : public IEnumerator {
public:
    explicit WaitForSecondsRealtime(float seconds);
    bool MoveNext() override;

private:
    double endTime_;
};

class Routine final : public IEnumerator {
public:
    struct promise_type {
        YieldValue current;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) { return Set(YieldValue::Kind::None); }
        std::suspend_always yield_value(WaitForSeconds w) {
            return Set(YieldValue::Kind::Seconds, w.seconds);
        }
        std::suspend_always yield_value(WaitForEndOfFrame) { return Set(YieldValue::Kind::EndOfFrame); }
        std::suspend_always yield_value(WaitForFixedUpdate) { return Set(YieldValue::Kind::FixedUpdate); }
        std::suspend_always yield_value(std::shared_ptr<AsyncOperation> op) {
            YieldValue v;
            if (op) {
                v.kind = YieldValue::Kind::Operation;
                v.operation = std::move(op);
            }
            return Set(std::move(v));
        }
        std::suspend_always yield_value(std::shared_ptr<IEnumerator> e) {
            YieldValue v;
            if (e) {
                v.kind = YieldValue::Kind::Enumerator;
                v.enumerator = std::move(e);
            }
            return Set(std::move(v));
        }
        // Any enumerator by value (a nested Routine, a wait value of the system): boxed once.
        template <class E>
        requires std::is_base_of_v<IEnumerator, std::remove_cvref_t<E>> std::suspend_always yield_value(
            E&& e) {
            return yield_value(
                std::shared_ptr<IEnumerator>(std::make_shared<std::remove_cvref_t<E>>(std::forward<E>(e))));
        }

    private:
        std::suspend_always Set(YieldValue v) {
            current = std::move(v);
            return {};
        }
        std::suspend_always Set(YieldValue::Kind kind, float seconds = 0) {
            current.kind = kind;
            current.seconds = seconds;
            current.enumerator.reset();
            current.operation.reset();
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() override {
        if (handle_) handle_.destroy();
    }

    // Runs the body to its next yield; false once it has returned. An exception thrown by the body is
    // rethrown here, and the routine counts as ended afterwards.
    bool MoveNext() override;
    const YieldValue& Current() const override;
    bool IsValid() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// Handle of a routine started on a behaviour; the empty handle (id 0) names nothing.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace rt
