/*
 * Exercises a slot that holds at most one routine of its owning behaviour, where each restart
 * replaces whatever the slot held. Hinter supplies the routines and a log; since a routine's first
 * step runs inside the restart call, the log records starts as well as resumes. The tests compare
 * that log with an exact expected order, so the placement of each frames() call between restarts
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/routine_slot.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

class Hinter final : public Behaviour {
public:
    std::vector<std::string> log;
    RoutineSlot hint{*this};
    RoutineSlot other{*this};

    Routine Ticks(std::string name) {
        for (;;) {
            log.push_back(name);
            co_await nextFrame();
        }
    }
    // Waits for the slot's routine and, when it ends, fills the slot with one of its own.
    Routine Refiller() {
        // The first step only parks here, so the handle must already name a running routine;
        // whatever stops that routine also wakes this one.
        co_await hint.handle();
        hint.restart(Ticks("refill"));
    }
};

class RoutineSlotTest : public ::testing::Test {
protected:
    testing::Driver driver;
    Scene& scene = driver.scene();
    GameObject& object = scene.createObject("Hinter");
    Hinter& hinter = object.addComponent<Hinter>();
};

TEST_F(RoutineSlotTest, StartingInASlotStopsTheRoutineRunningThereAndNoOther) {
    hinter.hint.restart(hinter.Ticks("a"));
    hinter.other.restart(hinter.Ticks("x"));
    const RoutineHandle first = hinter.hint.handle();
    driver.frames(1);
    hinter.hint.restart(hinter.Ticks("b"));
    EXPECT_FALSE(first.isRunning());
    EXPECT_TRUE(hinter.hint.isRunning());
    driver.frames(1);
    // The second "a", "x" pair comes from the first frame. The restart then logs "b" at once, and
    // in the second frame "x" precedes "b" because resumes follow start order.
    EXPECT_EQ(hinter.log, (std::vector<std::string>{"a", "x", "a", "x", "b", "x", "b"}));
}

TEST_F(RoutineSlotTest, StopEndsTheSlotsRoutineAndDoesNothingOnAnEmptyOrEndedSlot) {
    hinter.hint.stop();
    hinter.hint.restart(hinter.Ticks("a"));
    hinter.hint.stop();
    hinter.hint.stop();
    EXPECT_FALSE(hinter.hint.isRunning());
    driver.frames(2);
    EXPECT_EQ(hinter.log, std::vector<std::string>{"a"});
}

TEST_F(RoutineSlotTest, AWaiterThatRefillsTheSlotDuringARestartIsOverruledByTheLaterStart) {
    hinter.hint.restart(hinter.Ticks("a"));
    hinter.startRoutine(hinter.Refiller());
    // Stopping "a" wakes Refiller within this call, before "b" is put in the slot.
    hinter.hint.restart(hinter.Ticks("b"));
    driver.frames(1);
    // "refill" ran its first step inside the restart and was stopped there; one routine is left.
    EXPECT_EQ(hinter.log, (std::vector<std::string>{"a", "refill", "b", "b"}));
    EXPECT_EQ(scene.scheduler().runningCount(), 1u);
}

TEST_F(RoutineSlotTest, TheSlotsRoutineStopsWithItsOwnersHide) {
    hinter.hint.restart(hinter.Ticks("a"));
    object.setActive(false);
    EXPECT_FALSE(hinter.hint.isRunning());
    object.setActive(true);
    // On an inactive object nothing starts, as with startRoutine.
    object.setActive(false);
    hinter.hint.restart(hinter.Ticks("b"));
    EXPECT_FALSE(hinter.hint.isRunning());
}

}  // namespace
}  // namespace engine
