#pragma once
// Routines: work that takes time, written as C++20 coroutines that read like its steps.
//
//     engine::Routine Fade(...) {
//         while (sprite.color() != target) {
//             ...
//             co_await engine::nextFrame();
//         }
//         co_await engine::seconds(0.5);
//     }
//     RoutineHandle h = startRoutine(Fade(...));
//
// Order of execution:
// - startRoutine runs the routine at once, inside the call, up to its first wait.
// - A routine waits for one of three things only:
//     nextFrame()     resumes in the next frame's routine phase;
//     seconds(s)      resumes in the first frame at which the game time since the wait began
//                     is at least s (within kTimeEpsilon). A wait of 0 s still yields a frame;
//     another routine, in one of two forms:
//       a RoutineHandle  resumes as soon as that routine has ended (or been stopped), in the
//                        same frame; at once if it has ended already;
//       a Routine        (co_await Step()) a nested step: Step starts at once, owned by the same
//                        behaviour, and the awaiting routine resumes in the frame Step ends, at
//                        once if it ends without waiting. The step is part of the routine that
//                        awaits it: stopping that routine stops the step first, and a step that
//                        is stopped or fails ends that routine too. An exception before the
//                        step's first wait reaches the awaiting routine at its co_await.
// - Every frame, waiting routines whose wait is over resume in the order they were started.
//   A routine started during that phase first resumes in the next frame.
// - A routine belongs to the behaviour that started it and stops for good when that
//   behaviour's object is hidden or destroyed. stopRoutine stops it by handle; stopping an
//   ended or empty handle does nothing. A routine that stops itself, or hides its own object,
//   runs on to its next wait and ends there.
// - An exception that escapes a routine ends that routine: the scheduler catches it, logs an
//   error naming the owner's path, and the routine counts as ended (its waiters go on; a
//   routine awaiting it as its nested step ends too). The frame goes on; startRoutine itself
//   never throws it. Only a nested step's exception before its first wait travels on, to the
//   awaiting routine's co_await, as from a call. The same policy holds for hooks
//   (engine/scene/hooks.h).
// - Resuming allocates nothing; starting allocates the coroutine frame and one small record.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Scheduler;
struct RoutineState;

struct NextFrame {};
struct WaitSeconds {
    double seconds = 0;
};

inline NextFrame nextFrame() {
    return {};
}
inline WaitSeconds seconds(double s) {
    return {s};
}

// A started routine. Empty when default-made or when the start did not happen.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // True while the routine has neither ended nor been stopped.
    bool isRunning() const;

private:
    friend class Scheduler;
    friend struct RoutinePromise;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    std::weak_ptr<RoutineState> state_;
};

class Routine;

template <class>
inline constexpr bool kAlwaysFalse = false;

struct RoutinePromise {
    RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct FrameAwaiter {
        RoutinePromise& promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
    };
    struct SecondsAwaiter {
        RoutinePromise& promise;
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
    };
    struct RoutineAwaiter {
        RoutinePromise& promise;
        RoutineHandle awaited;
        bool await_ready() const noexcept { return !awaited.isRunning(); }
        void await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter {
        RoutinePromise& promise;
        std::coroutine_handle<RoutinePromise> nested;
        bool await_ready() const noexcept { return false; }
        // False when the step ended without waiting: the awaiting routine goes straight on.
        bool await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };

    FrameAwaiter await_transform(NextFrame) { return {*this}; }
    SecondsAwaiter await_transform(WaitSeconds w) { return {*this, w.seconds}; }
    RoutineAwaiter await_transform(RoutineHandle h) { return {*this, std::move(h)}; }
    NestedAwaiter await_transform(Routine&& nested);
    template <class T>
    void await_transform(T&&) {
        static_assert(
            kAlwaysFalse<T>,
            "a routine waits only for engine::nextFrame(), engine::seconds(s), a RoutineHandle or a "
            "nested step made on the spot: co_await Step(), not co_await someRoutineVariable");
    }
};

// The return type of a routine. It does nothing until handed to Behaviour::startRoutine.
class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

private:
    friend struct RoutinePromise;
    friend class Scheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle release() { return std::exchange(handle_, {}); }
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

inline Routine RoutinePromise::get_return_object() {
    return Routine{Routine::Handle::from_promise(*this)};
}

inline RoutinePromise::NestedAwaiter RoutinePromise::await_transform(Routine&& nested) {
    return {*this, nested.release()};
}

enum class RoutineWait { None, NextFrame, Seconds, Routine };

struct RoutineState {
    Routine::Handle coroutine;
    Behaviour* owner = nullptr;
    Scheduler* scheduler = nullptr;
    RoutineWait wait = RoutineWait::None;
    std::int64_t waitFrame = 0;
    double waitStart = 0;
    double waitSeconds = 0;
    std::weak_ptr<RoutineState> awaited;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    std::weak_ptr<RoutineState> self;
    // A nested step and the routine that awaits it point at each other.
    std::weak_ptr<RoutineState> parent;
    std::weak_ptr<RoutineState> nested;
    int running = 0;  // depth of resumes on the stack
    bool stopRequested = false;
    bool finished = false;
    bool completed = false;  // ran to its end, not stopped and not failed
};

class Clock;

// Runs the routines of one scene. Owned by the Scene; game code uses Behaviour::startRoutine.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(&clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    RoutineHandle start(Behaviour& owner, Routine routine);
    // The co_await of a nested step: starts it for `parent`; false when it ended at once.
    bool startNested(RoutineState& parent, Routine::Handle step);
    void stop(const RoutineHandle& handle);
    void stopOwnedBy(const Behaviour& owner);
    void stopAll();

    // The routine phase of a frame.
    void resumeDue();

    std::size_t runningCount() const;
    const Clock& clock() const { return *clock_; }

private:
    std::shared_ptr<RoutineState> adopt(Behaviour& owner, Routine routine);
    // Resumes a routine; an exception that ended it is logged with its owner's path.
    void resume(const std::shared_ptr<RoutineState>& state);
    // The same, handing the exception that ended it to the caller.
    std::exception_ptr resumeOnce(const std::shared_ptr<RoutineState>& state);
    void stop(RoutineState& state);
    void finish(RoutineState& state);
    bool isDue(const RoutineState& state) const;

    const Clock* clock_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
