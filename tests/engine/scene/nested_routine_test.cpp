/*
 * Routines that co_await other routines are run to check when the steps go on and how the whole
 * chain ends. Teller's routines log lines stamped with the frame number, and the fixture builds
 * the same stamps from the frame the test began in. A routine starts inside startRoutine and runs
 * up to its first wait; after that driver.frames moves it on. The endings tried are running out,
 * being stopped, the owner being hidden and a step throwing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// A story told as nested steps: co_await Step() runs Step as part of the routine.
class Teller final : public Behaviour {
public:
    std::vector<std::string> log;

    void Say(const std::string& line) { log.push_back(line + " @" + std::to_string(scene().frame())); }

    // The name is taken by value so that the coroutine keeps its own copy across waits. With
    // frames at 0 it does not wait at all and ends in the same frame it began.
    Routine Step(std::string name, int frames) {
        Say(name + " begins");
        for (int i = 0; i < frames; ++i) {
            co_await nextFrame();
        }
        Say(name + " ends");
    }
    Routine Story() {
        co_await Step("one", 2);
        co_await Step("instant", 0);
        co_await Step("two", 1);
        Say("the end");
    }
    Routine Forever(std::string name) {
        for (;;) {
            Say(name);
            co_await nextFrame();
        }
    }
    Routine StoryWithAnEndlessStep() {
        co_await Forever("step");
        Say("never");
    }
    Routine Failing(bool beforeTheFirstWait) {
        // With true it throws before it has waited at all; with false it throws when it resumes in
        // the next frame.
        if (!beforeTheFirstWait) {
            co_await nextFrame();
        }
        throw std::runtime_error("broken step");
    }
    Routine StoryWithAFailingStep(bool beforeTheFirstWait) {
        co_await Failing(beforeTheFirstWait);
        Say("after the failure");
    }
    Routine StoryThatCatchesItsStepsFailure() {
        try {
            co_await Failing(true);
        } catch (const std::runtime_error& e) {
            Say(std::string("caught ") + e.what());
        }
    }
    Routine HidesThenSteps() {
        gameObject().setActive(false);
        // The code after setActive(false) runs on to this point, but the step must not start: not
        // even its first line may be logged.
        co_await Step("hidden", 1);
        Say("never");
    }
    Routine Ticker(std::string name) { return Forever(std::move(name)); }
    Routine HidingStep() {
        gameObject().setActive(false);
        co_await nextFrame();
    }
    Routine StoryWhoseStepHides() {
        co_await HidingStep();
        Say("never");
    }
};

class NestedRoutineTest : public ::testing::Test {
protected:
    testing::Driver driver;
    Scene& scene = driver.scene();
    GameObject& object = scene.createObject("Teller");
    Teller& teller = object.addComponent<Teller>();
    std::string at(std::int64_t offset) const { return " @" + std::to_string(begin + offset); }
    // Declared after scene, which it reads; expected stamps are relative to it, so the driver may
    // start at any frame number.
    std::int64_t begin = scene.frame();
};

TEST_F(NestedRoutineTest, EachStepStartsAtOnceAndTheStoryGoesOnInTheFrameItEnds) {
    const RoutineHandle story = teller.startRoutine(teller.Story());
    // Step one waits two frames and step two waits one, so the story is over in frame 3; the
    // fourth shows that nothing more is logged.
    driver.frames(4);
    EXPECT_EQ(teller.log,
              (std::vector<std::string>{"one begins" + at(0), "one ends" + at(2), "instant begins" + at(2),
                                        "instant ends" + at(2), "two begins" + at(2), "two ends" + at(3),
                                        "the end" + at(3)}));
    EXPECT_FALSE(story.isRunning());
    EXPECT_EQ(scene.scheduler().runningCount(), 0u);
}

TEST_F(NestedRoutineTest, StoppingTheStoryStopsItsStep) {
    const RoutineHandle story = teller.startRoutine(teller.StoryWithAnEndlessStep());
    driver.frames(1);
    teller.stopRoutine(story);
    driver.frames(2);
    EXPECT_EQ(teller.log, (std::vector<std::string>{"step" + at(0), "step" + at(1)}));
    EXPECT_EQ(scene.scheduler().runningCount(), 0u);
}

TEST_F(NestedRoutineTest, HidingTheOwnerEndsStoryAndStepWithoutTheStoryGoingOn) {
    teller.startRoutine(teller.StoryWithAnEndlessStep());
    teller.startRoutine(teller.Ticker("other"));
    object.setActive(false);
    // Shown again with no frame in between, and still neither routine comes back: hiding ends
    // them, it does not pause them.
    object.setActive(true);
    driver.frames(2);
    EXPECT_EQ(teller.log, (std::vector<std::string>{"step" + at(0), "other" + at(0)}));
    EXPECT_EQ(scene.scheduler().runningCount(), 0u);
}

TEST_F(NestedRoutineTest, HidingTheObjectBeforeAStepOrInsideItEndsTheStoryThere) {
    teller.startRoutine(teller.HidesThenSteps());
    // Lets the second story start from a shown owner; the first one stays ended although its owner
    // is back.
    object.setActive(true);
    teller.startRoutine(teller.StoryWhoseStepHides());
    driver.frames(2);
    EXPECT_TRUE(teller.log.empty());
    EXPECT_EQ(scene.scheduler().runningCount(), 0u);
}

TEST_F(NestedRoutineTest, AFailingStepEndsTheStoryToo) {
    for (const bool beforeTheFirstWait : {true, false}) {
        SCOPED_TRACE(beforeTheFirstWait ? "before the first wait" : "after a wait");
        teller.log.clear();
        driver.clearLogs();
        // Before the first wait the exception comes out of the story's co_await and ends the
        // story; after it, it ends the step and with it the story. Either way it is logged.
        const RoutineHandle story = teller.startRoutine(teller.StoryWithAFailingStep(beforeTheFirstWait));
        // The early failure has already ended the story inside startRoutine; the late one comes in
        // this frame.
        driver.frames(1);
        EXPECT_FALSE(story.isRunning());
        ASSERT_EQ(driver.logs().size(), 1u);
        EXPECT_EQ(driver.logs()[0].text, "Teller: routine threw: broken step");
        driver.frames(1);
        EXPECT_TRUE(teller.log.empty());
        EXPECT_EQ(scene.scheduler().runningCount(), 0u);
    }
}

TEST_F(NestedRoutineTest, AStepsFailureBeforeItsFirstWaitCanBeCaughtAtTheCoAwait) {
    teller.startRoutine(teller.StoryThatCatchesItsStepsFailure());
    // No frame has run: the step threw and was caught within startRoutine, and a caught failure is
    // not logged.
    EXPECT_EQ(teller.log, std::vector<std::string>{"caught broken step" + at(0)});
    EXPECT_TRUE(driver.logs().empty());
}

}  // namespace
}  // namespace engine
