#pragma once
// Routines: work that resumes in later frames, written as C++20 coroutines.
//
//     Routine Splash::LoadNext() {
//         co_await WaitForSeconds(1.0f);          // game time: a stopped time scale holds it
//         auto op = SceneManager::LoadSceneAsync(1);
//         op->allowSceneActivation(false);
//         while (op->progress() < 0.9f) co_await WaitForEndOfFrame();
//         ...
//     }
//     StartCoroutine(LoadNext());                 // on a Behaviour
//
// A Routine does nothing until a behaviour starts it; StartCoroutine runs it at once up to its
// first wait. It belongs to that behaviour from then on: it goes on while the behaviour is
// disabled, stops when the behaviour's object is deactivated, and dies with the behaviour (its
// frame is freed and never resumed). What it throws is logged with the owner's name and ends it.
//
// What a routine may await:
//   NextFrame{} (or nullptr)       resume in the next frame, after Update
//   WaitForSeconds(s)              s seconds of scaled game time
//   WaitForSecondsRealtime(s)      s seconds of real time, whatever the time scale
//   WaitForEndOfFrame()            the end of this frame, after rendering
//   WaitUntil(pred), WaitWhile(pred)  checked once a frame, after Update
//   std::shared_ptr<AsyncOperation>   a background load, until it is done
//   another Routine                runs nested, inside this one; resumes this one when it ends
//   RoutineHandle                  a routine started separately, until it has ended
//   any object with `bool keepWaiting()`  checked once a frame, after Update

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class AsyncOperation;
class Behaviour;
struct RoutineState;

// Names a started routine, for StopCoroutine and for waiting on it. Empty when the start failed.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct NextFrame {};
using WaitForNextFrame = NextFrame;

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};

struct WaitForEndOfFrame {};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

namespace detail {

enum class RoutineWait { None, NextFrame, GameTime, RealTime, EndOfFrame, Condition };

// Records the wait of the innermost running frame in the routine's shared state. Everything a
// wait's await_suspend calls is noexcept: one widely used compiler miscompiles coroutines whose
// suspension points may throw.
void SetRoutineWait(RoutineState* state, std::coroutine_handle<> frame, RoutineWait kind, double seconds,
                    std::function<bool()>&& stillWaiting) noexcept;
bool IsRoutineRunning(std::uint64_t id);
bool IsOperationDone(const AsyncOperation& op);

}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // A wait the scheduler resolves; suspends the running frame.
    struct WaitAwaiter {
        RoutineState* state;
        detail::RoutineWait kind;
        double seconds;
        std::function<bool()> stillWaiting;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> frame) noexcept {
            detail::SetRoutineWait(state, frame, kind, seconds, std::move(stillWaiting));
        }
        void await_resume() const noexcept {}
    };

    // A nested routine: runs at once inside this one, hands control back when it ends.
    struct NestedAwaiter {
        Handle child;
        Handle parent;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;  // shared by every frame of one started routine
        Handle parent;                  // the frame awaiting this one (nested routines)
        Handle child;                   // the nested frame this one awaits; owned

        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();

        WaitAwaiter await_transform(NextFrame) { return Wait(detail::RoutineWait::NextFrame); }
        WaitAwaiter await_transform(std::nullptr_t) { return Wait(detail::RoutineWait::NextFrame); }
        WaitAwaiter await_transform(WaitForSeconds w) { return Wait(detail::RoutineWait::GameTime, w.seconds); }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) { return Wait(detail::RoutineWait::RealTime, w.seconds); }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return Wait(detail::RoutineWait::EndOfFrame); }
        WaitAwaiter await_transform(WaitUntil w) {
            return Wait(detail::RoutineWait::Condition, 0.0, [p = std::move(w.predicate)] { return !p(); });
        }
        WaitAwaiter await_transform(WaitWhile w) {
            return Wait(detail::RoutineWait::Condition, 0.0, std::move(w.predicate));
        }
        WaitAwaiter await_transform(const std::shared_ptr<AsyncOperation>& op) {
            return Wait(detail::RoutineWait::Condition, 0.0, [op] { return op && !detail::IsOperationDone(*op); });
        }
        WaitAwaiter await_transform(RoutineHandle h) {
            return Wait(detail::RoutineWait::Condition, 0.0, [h] { return detail::IsRoutineRunning(h.id); });
        }
        template <class T>
            requires requires(T& t) { { t.keepWaiting() } -> std::convertible_to<bool>; }
        WaitAwaiter await_transform(T instruction) {
            auto held = std::make_shared<T>(std::move(instruction));
            return Wait(detail::RoutineWait::Condition, 0.0, [held] { return static_cast<bool>(held->keepWaiting()); });
        }
        NestedAwaiter await_transform(Routine&& nested) { return NestedAwaiter{nested.Release(), {}}; }

    private:
        WaitAwaiter Wait(detail::RoutineWait kind, double seconds = 0.0, std::function<bool()> stillWaiting = {}) {
            return WaitAwaiter{state, kind, seconds, std::move(stillWaiting)};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is dropped with its frame.
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool valid() const { return static_cast<bool>(m_handle); }
    // Hands the frame over (to the scheduler or to a routine that awaits this one).
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

}  // namespace platform
