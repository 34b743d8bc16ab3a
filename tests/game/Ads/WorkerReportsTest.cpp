// The plugin reporting from threads of its own, as the desktop's fake does: nothing of the game
// runs before the frame's drain, and then everything runs on the frame thread, in order.

#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Ads/AdsTest.h"

namespace camp {
namespace {

class WorkerReportsTest : public testing::AdsTest {
protected:
    // portrait() is static because it runs before the base class is built, when no member of this
    // object may be used yet.
    WorkerReportsTest() : AdsTest(portrait()) {
        Marn::Ads::Platforms::Android::AnswerStartingWith(fake(), engine::ReactionTiming::FromWorker);
    }
    static engine::testing::DriverOptions portrait() {
        engine::testing::DriverOptions o;
        // The height matters to the banner test, which expects the reported height divided by
        // 1920.
        o.screenWidth = 1080;
        o.screenHeight = 1920;
        return o;
    }
    // Both lists grow together, so threads[i] is the thread on which heard[i] ran.
    void note(const std::string& what) {
        heard.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }

    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
    const std::thread::id frameThread = std::this_thread::get_id();
};

TEST_F(WorkerReportsTest, TheStartReportFromAWorkerRunsTheCallbackOnceOnTheFrameThread) {
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    ads().Starting([this] { note("started"); });
    // Once the worker has been joined its report is surely in, so an empty list means that the
    // report waits for a frame, not that it is late.
    fake().joinWorkers();
    EXPECT_TRUE(heard.empty()) << "handed over, not yet run";
    const auto reported = fake().entries(Utils::IOnClient, "OnStarting");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].thread, frameThread);

    driver.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"started"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{frameThread}));
}

TEST_F(WorkerReportsTest, ReportsAndNotificationsFromWorkersArriveInOrderOnTheFrameThread) {
    ASSERT_TRUE(Marn::Ads::MarnAds::Init([this](float h) { note("height " + std::to_string(h)); }));
    // The start and its report are drained first, so that only the three later reports are left
    // for the frame under test.
    ads().Starting(nullptr);
    fake().joinWorkers();
    driver.frames(1);
    // The fake's answer must be set before InterstitialShow asks for it.
    fake().answer(Utils::MarnAds, "InterstitialShow", true);
    ads().InterstitialShow([this] { note("closed"); });
    ads().RewardShow(
        [this](bool ok, const std::string& k, const std::string& v) {
            note("reward " + std::to_string(ok) + " " + k + " " + v);
        },
        "k", "v");

    const engine::ObjectRef client = clientProxy();
    const engine::ObjectRef reward = notifierProxy("_REWARD");
    // The lambda borrows locals by reference, which holds because joinWorkers below ends the
    // worker before they go.
    fake().onWorker([&] {
        fake().invoke(client, "OnBannerHeight", {168.0f});
        fake().invoke(client, "OnInterstitialClosed", {});
        // The callback must get K2 and V2 from this report, not the "k" and "v" given to
        // RewardShow.
        fake().invoke(reward, "OnRewarded", {4, 2, true, "K2", "V2"});
    });
    fake().joinWorkers();
    EXPECT_TRUE(heard.empty());
    driver.frames(1);
    // 168 of 1920 pixels is 0.0875, which to_string writes as 0.087500. The order holds across two
    // different proxies.
    EXPECT_EQ(heard, (std::vector<std::string>{"height " + std::to_string(168.0f / 1920.0f), "closed",
                                               "reward 1 K2 V2"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>(3, frameThread)));
}

TEST_F(WorkerReportsTest, AReportWhileFramesRunIsTakenAtSomeDrainAndOnlyOnce) {
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    ads().Starting([this] { note("started"); });
    // Frames go on while the worker may still be on its way.
    for (int i = 0; i < 5; ++i) {
        driver.frames(1);
    }
    fake().joinWorkers();
    // If the worker reported after the fifth frame, this one takes it; if an earlier frame did,
    // this one must not run the callback again.
    driver.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"started"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{frameThread}));
}

}  // namespace
}  // namespace camp
