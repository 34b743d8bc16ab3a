#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/hooks.h"

namespace engine {

bool RoutineHandle::isRunning() const {
    const auto s = state_.lock();
    return s && !s->finished;
}

void RoutinePromise::FrameAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
    RoutineState& s = *promise.state;
    s.wait = RoutineWait::NextFrame;
    s.waitFrame = s.scheduler->clock().frame();
}

void RoutinePromise::SecondsAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
    RoutineState& s = *promise.state;
    s.wait = RoutineWait::Seconds;
    s.waitFrame = s.scheduler->clock().frame();
    s.waitStart = s.scheduler->clock().time();
    s.waitSeconds = seconds;
}

void RoutinePromise::RoutineAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
    RoutineState& s = *promise.state;
    s.wait = RoutineWait::Routine;
    s.awaited = awaited.state_;
    if (auto target = awaited.state_.lock()) {
        for (const auto& w : target->waiters) {
            if (w.lock().get() == &s) {
                return;
            }
        }
        target->waiters.push_back(s.self);
    }
}

bool RoutinePromise::NestedAwaiter::await_suspend(std::coroutine_handle<>) const {
    return promise.state->scheduler->startNested(*promise.state, nested);
}

Scheduler::~Scheduler() {
    stopAll();
}

std::shared_ptr<RoutineState> Scheduler::adopt(Behaviour& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->coroutine = routine.release();
    state->owner = &owner;
    state->scheduler = this;
    state->self = state;
    state->coroutine.promise().state = state.get();
    routines_.push_back(state);
    return state;
}

RoutineHandle Scheduler::start(Behaviour& owner, Routine routine) {
    const std::shared_ptr<RoutineState> state = adopt(owner, std::move(routine));
    RoutineHandle handle{state};
    resume(state);
    return handle;
}

bool Scheduler::startNested(RoutineState& parent, Routine::Handle step) {
    Routine routine{step};
    if (parent.stopRequested) {
        return true;  // the parent ends at this wait; the step never starts
    }
    const std::shared_ptr<RoutineState> state = adopt(*parent.owner, std::move(routine));
    state->parent = parent.self;
    parent.nested = state;
    // An exception before the step's first wait reaches the parent at its co_await, as from a
    // call; one after it ends the step and the parent, logged like any routine's.
    if (const std::exception_ptr error = resumeOnce(state)) {
        parent.nested.reset();
        std::rethrow_exception(error);
    }
    if (state->finished) {
        parent.nested.reset();
        if (!state->completed) {
            parent.stopRequested = true;  // a step stopped before its first wait ends the parent here
            return true;
        }
        return false;
    }
    parent.wait = RoutineWait::Routine;
    parent.awaited = state;
    state->waiters.push_back(parent.self);
    return true;
}

void Scheduler::resume(const std::shared_ptr<RoutineState>& state) {
    if (const std::exception_ptr error = resumeOnce(state)) {
        log::error(state->owner->gameObject().path() + ": routine threw: " + describeException(error));
    }
}

std::exception_ptr Scheduler::resumeOnce(const std::shared_ptr<RoutineState>& state) {
    RoutineState& s = *state;
    s.wait = RoutineWait::None;
    ++s.running;
    s.coroutine.resume();
    --s.running;
    if (s.coroutine.done()) {
        std::exception_ptr error = s.coroutine.promise().error;
        s.completed = error == nullptr;
        finish(s);
        return error;
    }
    if (s.stopRequested && s.running == 0) {
        finish(s);
    }
    return nullptr;
}

void Scheduler::finish(RoutineState& s) {
    if (s.finished) {
        return;
    }
    s.finished = true;
    // The nested step goes first: it may still refer to this routine's frame.
    if (const auto nested = std::exchange(s.nested, {}).lock()) {
        stop(*nested);
    }
    if (s.coroutine) {
        s.coroutine.destroy();
        s.coroutine = {};
    }
    // Those waiting for this routine go on in the same frame; the routine that awaits this one
    // as its nested step goes on only when the step ran to its end, and ends with it otherwise.
    const auto parent = s.parent.lock();
    auto waiters = std::move(s.waiters);
    for (const auto& w : waiters) {
        if (auto waiter = w.lock(); waiter && !waiter->finished && waiter->running == 0 &&
                                    waiter->wait == RoutineWait::Routine &&
                                    waiter->awaited.lock().get() == &s) {
            if (waiter == parent) {
                waiter->nested.reset();
                if (!s.completed) {
                    stop(*waiter);
                    continue;
                }
            }
            resume(waiter);
        }
    }
}

void Scheduler::stop(RoutineState& s) {
    if (s.finished) {
        return;
    }
    if (s.running > 0) {
        s.stopRequested = true;  // ends at its next wait
        return;
    }
    finish(s);
}

void Scheduler::stop(const RoutineHandle& handle) {
    if (auto s = handle.state_.lock()) {
        stop(*s);
    }
}

void Scheduler::stopOwnedBy(const Behaviour& owner) {
    // Copy: stopping wakes waiters, which may start new routines.
    const auto snapshot = routines_;
    for (const auto& s : snapshot) {
        if (s->owner == &owner) {
            stop(*s);
        }
    }
}

void Scheduler::stopAll() {
    const auto snapshot = routines_;
    for (const auto& s : snapshot) {
        stop(*s);
    }
    routines_.clear();
}

bool Scheduler::isDue(const RoutineState& s) const {
    if (s.finished || s.running > 0) {
        return false;
    }
    switch (s.wait) {
        case RoutineWait::None:
            return false;
        case RoutineWait::NextFrame:
            return clock_->frame() > s.waitFrame;
        case RoutineWait::Seconds:
            return clock_->frame() > s.waitFrame &&
                   clock_->time() - s.waitStart >= s.waitSeconds - kTimeEpsilon;
        case RoutineWait::Routine: {
            const auto awaited = s.awaited.lock();
            return !awaited || awaited->finished;
        }
    }
    return false;
}

void Scheduler::resumeDue() {
    // Index loop over the count at the start: routines started meanwhile wait for the next frame.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        // Hold the record: the resume may start routines and grow the vector.
        const std::shared_ptr<RoutineState> s = routines_[i];
        if (isDue(*s)) {
            resume(s);
        }
    }
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

std::size_t Scheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
