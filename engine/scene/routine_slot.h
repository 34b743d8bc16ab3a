#pragma once
// A place for one routine at a time: the hint of a view, the fade of one sprite, the running
// switch. Starting a routine in a slot stops the one running there, so two routines never pull
// one thing toward two targets.
//
//     RoutineSlot hint_{*this};            // a member of the behaviour that owns the routines
//     hint_.restart(HintTargetItem(name)); // stops the running hint, starts the new one
//     hint_.stop();
//
// - restart stops the slot's routine, if it runs, then starts the new one as
//   Behaviour::startRoutine does (at once, up to its first wait; nothing on an inactive object).
//   A routine woken by that stop that fills the slot again is stopped too: the latest start wins.
// - stop on an empty or ended slot does nothing.
// - The routines belong to the owner given at construction and stop with its hide or destroy.

#include "engine/scene/routine.h"

namespace engine {

class Behaviour;

class RoutineSlot {
public:
    explicit RoutineSlot(Behaviour& owner) : owner_(&owner) {}
    RoutineSlot(const RoutineSlot&) = delete;
    RoutineSlot& operator=(const RoutineSlot&) = delete;

    // The new routine's handle, to be awaited if need be.
    const RoutineHandle& restart(Routine routine);
    void stop();
    bool isRunning() const { return handle_.isRunning(); }
    const RoutineHandle& handle() const { return handle_; }

private:
    Behaviour* owner_;
    RoutineHandle handle_;
};

}  // namespace engine
