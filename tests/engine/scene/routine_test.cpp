/*
 * Checks when routines run, wait and end, with Worker supplying one small routine for each kind of
 * wait. A start runs the routine up to its first wait, and later steps run as the driver advances
 * frames. The tests read the outcome from Worker's log and from the frame number it stores on
 * resuming. Hiding or destroying the owning object ends its routines, and showing it again does
 * not revive them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

class Worker final : public Behaviour {
public:
    std::vector<std::string> log;
    // Stays at -1 until the timed wait in Steps is over, so a wait that never ends can't be
    // mistaken for a frame number.
    std::int64_t resumedAt = -1;

    Routine Steps() {
        log.push_back("first");
        co_await nextFrame();
        log.push_back("second");
        co_await seconds(0.1);
        resumedAt = scene().frame();
        log.push_back("third");
    }
    Routine WaitZero() {
        co_await seconds(0);
        log.push_back("after zero");
    }
    Routine Forever(std::string name) {
        for (;;) {
            log.push_back(name);
            co_await nextFrame();
        }
    }
    Routine Inner() {
        co_await seconds(0.05);
        log.push_back("inner done");
    }
    Routine Outer() {
        // Inner runs to its own wait inside startRoutine, before Outer suspends on the returned
        // handle.
        co_await startRoutine(Inner());
        log.push_back("outer resumed at " + std::to_string(scene().frame()));
    }
    Routine HideSelfThenContinue() {
        // Hiding the object doesn't unwind the running step: control returns here, and the routine
        // ends at the next co_await.
        gameObject().setActive(false);
        log.push_back("still running until the wait");
        co_await nextFrame();
        log.push_back("never");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    testing::Driver driver;
    Scene& scene = driver.scene();
    GameObject& object = scene.createObject("Worker");
    Worker& worker = object.addComponent<Worker>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndTenthOfASecondIsSixFrames) {
    const std::int64_t startFrame = scene.frame();
    worker.startRoutine(worker.Steps());
    EXPECT_EQ(worker.log, std::vector<std::string>{"first"});
    driver.frames(1);
    EXPECT_EQ(worker.log.back(), "second");
    // One frame for nextFrame() plus six for 0.1 s gives the resume at startFrame + 7.
    driver.frames(6);
    EXPECT_EQ(worker.resumedAt, startFrame + 7);
    EXPECT_EQ(worker.log.back(), "third");
}

TEST_F(RoutineTest, TenthOfASecondIsSixFramesFromAnyFrame) {
    // Starting far from frame zero shows that accumulated rounding in the clock does not stretch
    // the wait to seven frames or cut it to five.
    driver.frames(1000);  // drifted clock
    worker.startRoutine(worker.Steps());
    const std::int64_t begin = scene.frame();
    driver.frames(7);
    EXPECT_EQ(worker.resumedAt, begin + 7);
}

TEST_F(RoutineTest, ZeroSecondWaitYieldsOneFrame) {
    worker.startRoutine(worker.WaitZero());
    // A zero wait still suspends, so nothing is logged inside the start call.
    EXPECT_TRUE(worker.log.empty());
    driver.frames(1);
    EXPECT_EQ(worker.log, std::vector<std::string>{"after zero"});
}

TEST_F(RoutineTest, HidingStopsRoutinesForGood) {
    worker.startRoutine(worker.Forever("tick"));
    driver.frames(2);
    object.setActive(false);
    object.setActive(true);
    driver.frames(3);
    // Three entries: one from the start and one from each of the two frames before the hide. The
    // three frames after showing the object add none.
    EXPECT_EQ(worker.log.size(), 3u);
    EXPECT_EQ(scene.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndStoppingAnEndedRoutineDoesNothing) {
    const RoutineHandle a = worker.startRoutine(worker.Forever("a"));
    const RoutineHandle b = worker.startRoutine(worker.Forever("b"));
    driver.frames(1);
    worker.stopRoutine(a);
    EXPECT_FALSE(a.isRunning());
    EXPECT_TRUE(b.isRunning());
    driver.frames(1);
    // Both an already stopped handle and a default one, which names no routine, are accepted
    // without effect on "b".
    worker.stopRoutine(a);
    worker.stopRoutine(RoutineHandle{});
    // Resumes in start order: a then b; after the stop only b.
    EXPECT_EQ(worker.log, (std::vector<std::string>{"a", "b", "a", "b", "b"}));
}

TEST_F(RoutineTest, WaitingForAnotherRoutineResumesInTheFrameItEnds) {
    worker.startRoutine(worker.Outer());
    const std::int64_t begin = scene.frame();
    // Inner's 0.05 s is three frames. Outer is woken in that same third frame, so it logs begin +
    // 3 and not begin + 4.
    driver.frames(3);
    ASSERT_EQ(worker.log.size(), 2u);
    EXPECT_EQ(worker.log[0], "inner done");
    EXPECT_EQ(worker.log[1], "outer resumed at " + std::to_string(begin + 3));
}

TEST_F(RoutineTest, ARoutineThatHidesItsObjectRunsToItsNextWaitAndEnds) {
    worker.startRoutine(worker.HideSelfThenContinue());
    driver.frames(2);
    EXPECT_EQ(worker.log, std::vector<std::string>{"still running until the wait"});
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveObject) {
    object.setActive(false);
    const RoutineHandle h = worker.startRoutine(worker.Steps());
    EXPECT_FALSE(h.isRunning());
    EXPECT_TRUE(worker.log.empty());
    // The refused start leaves a log line, and the handle it returns can still be queried.
    ASSERT_FALSE(driver.logs().empty());
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    const RoutineHandle h = worker.startRoutine(worker.Forever("x"));
    scene.destroy(object);
    driver.frames(1);
    EXPECT_FALSE(h.isRunning());
}

}  // namespace
}  // namespace engine
