// Quitting is a request: the run ends after the frame in which the game asked, never inside
// the handler, and a scenario stops there without failing.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/platform.h"
#include "engine/testing/driver.h"
#include "engine/testing/scenario_runner.h"

namespace engine::testing {
namespace {

// Asks the handover queue, in its third frame, to carry a quit request, and counts frames.
class QuitAsker final : public Behaviour {
public:
    int updates = 0;
    bool wentOnAfterAsking = false;
    void update() override {
        if (++updates == 3) {
            Platform& platform = scene().platform();
            platform.handover().post([&platform, this] {
                platform.os().requestQuit();
                wentOnAfterAsking = true;  // the handler returns: no exit inside it
            });
        }
    }
};

TEST(Quit, AQuitAskedInAQueuedItemEndsTheRunAfterThatFrame) {
    Driver driver;
    QuitAsker& asker = driver.scene().createObject("Asker").addComponent<QuitAsker>();
    driver.frames(10);

    EXPECT_TRUE(driver.quitRequested());
    EXPECT_TRUE(asker.wentOnAfterAsking);
    EXPECT_EQ(asker.updates, 4) << "the frame that carried the request runs to its end, and no more";
    EXPECT_EQ(driver.runUntil([] { return false; }, 1), -1);
    EXPECT_EQ(asker.updates, 4);
}

TEST(Quit, AScenarioStopsThereWithoutAFailure) {
    Driver driver;
    driver.scene().createObject("Asker").addComponent<QuitAsker>();
    std::ostringstream out;
    const ScenarioRunner::Result result =
        ScenarioRunner(driver, out).run("frames 10\nexpect active Nowhere\nwait 5\n");

    EXPECT_TRUE(result.ok()) << out.str();
    EXPECT_EQ(result.passed, 0);
    EXPECT_NE(out.str().find("line 1: the game asked to quit; the rest is not run"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("0 passed, 0 failed"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
