// The plugin answering from threads of its own, as the desktop's fake does: nothing of the game
// runs before the frame's drain, and then everything runs on the frame thread, in order.

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "Extra/ExtraTest.h"

namespace camp {
namespace {

using Marn::Extra::EButtonResponse;

// Callbacks report through note(), which puts their text in the game's log and their thread in a
// list. The log gives one order for callbacks and the game's own lines together.
class WorkerAnswersTest : public testing::ExtraTest {
protected:
    void note(const std::string& what) {
        engine::log::info(what);
        threads.push_back(std::this_thread::get_id());
    }
    // The log but for the services' notes of their making.
    std::vector<std::string> linesAfterTheStart() const {
        // Only a line that is both of level Info and starts with "Create " is dropped. "Create
        // _MarnExtra ..." goes, while an error with the same start would stay and fail the
        // comparison.
        std::vector<std::string> out;
        for (const auto& line : driver.logs()) {
            if (line.level != engine::log::Level::Info || line.text.rfind("Create ", 0) != 0) {
                out.push_back(line.text);
            }
        }
        return out;
    }

    std::vector<std::thread::id> threads;
    // Taken as the fixture is built, on the thread that also runs the test body and its frames.
    const std::thread::id frameThread = std::this_thread::get_id();
};

TEST_F(WorkerAnswersTest, AnswersFromAWorkerWaitForTheDrainThenRunInOrderOnTheFrameThread) {
    makeServices();
    extras().PopupsShow([this](EButtonResponse r) { note("popup " + std::to_string(static_cast<int>(r))); },
                        "t", "m", "ok");
    extras().ShowRate([this](int v) { note("rate " + std::to_string(v)); });

    // Fetched before the worker starts, which uses it by reference; the join below comes before it
    // goes out of scope.
    const engine::ObjectRef proxy = testing::ExtrasProxy(fake());
    fake().onWorker([&] {
        fake().invoke(proxy, "OnPopupsResponse", {0});
        fake().invoke(proxy, "OnRateDialogResult", {5});
        fake().invoke(proxy, "OnAppTryQuit", {1});
    });
    // Joining first makes the empty log mean something: all three answers have been given by now,
    // so they are being held and are not merely late.
    fake().joinWorkers();
    EXPECT_TRUE(linesAfterTheStart().empty()) << "handed over, not yet run";
    EXPECT_TRUE(opened().empty());

    driver.frames(1);
    EXPECT_EQ(linesAfterTheStart(),
              (std::vector<std::string>{"popup 0", "rate 5", "pressed the button Continue"}));
    // Two entries for three log lines, because the quit answer has no callback here and its line
    // is the game's own.
    EXPECT_EQ(threads, (std::vector<std::thread::id>(2, frameThread)));
    EXPECT_EQ(opened().size(), 1u) << "a rating of 5 opens the store page";
}

TEST_F(WorkerAnswersTest, TheDesktopsFakeAnswersTheFourDialogsZeroFromAWorkerSoExitQuits) {
    // From here the fake answers each request by itself, so this test invokes nothing on the
    // proxy.
    Marn::Extra::Platforms::Android::AnswerExtrasWith(fake(), engine::ReactionTiming::FromWorker);
    makeServices();
    // The offsets 0, 10 and 20 tell the callbacks apart: all three are answered 0, which gives 0,
    // 10 and 20.
    std::vector<int> heard;
    extras().ShowRate([&heard](int v) { heard.push_back(v); });
    extras().PopupsShow([&heard](EButtonResponse r) { heard.push_back(10 + static_cast<int>(r)); }, "t", "m",
                        "ok");
    extras().CheckPermissionCamera(
        [&heard](EButtonResponse r) { heard.push_back(20 + static_cast<int>(r)); });
    // This dialog takes no callback, so its answer shows only in the quit request. An answer of 1
    // means Continue, as in the test above.
    extras().AppTryQuit();
    fake().joinWorkers();
    driver.frames(1);
    std::sort(heard.begin(), heard.end());  // one worker each: any order
    EXPECT_EQ(heard, (std::vector<int>{0, 10, 20}));
    EXPECT_TRUE(driver.quitRequested());
    EXPECT_EQ(extras().GetRateValue(), 0);
}

}  // namespace
}  // namespace camp
