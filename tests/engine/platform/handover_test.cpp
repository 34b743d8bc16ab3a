// The handover queue and the proxies that feed it: work from other threads runs on the frame
// thread, at the next drain, in order of arrival; a call that does not fit, or reaches a proxy
// whose receiver has gone, is answered with its error and runs nothing.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

// The interface name the proxy is made under. The malformed cases expect the log to name a refused
// call as this, a dot and the method, such as com.example.IOnReport.OnWidth.
constexpr const char* kReports = "com.example.IOnReport";

struct Report {
    int thread = 0;
    int n = 0;
    // Taken inside the handler, so it names the thread that ran the handler, not the one that
    // invoked the proxy.
    std::thread::id ranOn;
};

// The receiver of a proxy, as a game object is: the proxy goes when it goes.
class Receiver final : public Behaviour {
public:
    // Plain vectors with no lock: the handlers fill them during the drain, on the same thread the
    // tests read them from. A handler run straight on a worker would race with those reads.
    std::vector<Report> reports;
    std::vector<float> heights;

    void onCreated() override {
        // Each method is declared with its parameter types, and a call that does not match is
        // answered before it is queued. The handlers can therefore index `args` without checking
        // count or type. They capture `this`, so they must not run once the receiver has gone.
        proxy = scene().platform().bridge().makeProxy(
            kReports, {{"Report",
                        {WireType::Int(), WireType::Int()},
                        [this](std::span<const Value> args) {
                            reports.push_back({args[0].asInt(), args[1].asInt(), std::this_thread::get_id()});
                        }},
                       {"OnHeight", {WireType::Float()}, [this](std::span<const Value> args) {
                            heights.push_back(args[0].asFloat());
                        }}});
    }
    // Tests copy this reference before they hand it to a worker or destroy the receiver, so they
    // can still call through it afterwards.
    const ObjectRef& object() const { return proxy.object(); }

    Proxy proxy;
};

class HandoverTest : public ::testing::Test {
protected:
    // Declared first because members are initialised in order of declaration, and the references
    // below are all reached through the driver's scene.
    testing::Driver driver;
    Scene& scene = driver.scene();
    Handover& handover = scene.platform().handover();
    FakePlugin& fake = scene.platform().plugin();
    GameObject& receiverObject = scene.createObject("Receiver");
    Receiver& receiver = receiverObject.addComponent<Receiver>();
    // The fixture is built on the thread that runs the test body and calls `driver.frames`, so
    // this is the id a handler should see.
    const std::thread::id frameThread = std::this_thread::get_id();
};

TEST_F(HandoverTest, ItemsRunAtTheNextDrainInOrderAndOnesPostedMeanwhileWaitForTheNext) {
    std::vector<std::string> ran;
    handover.post([&] { ran.push_back("first"); });
    handover.post([&] {
        ran.push_back("second");
        handover.post([&] { ran.push_back("posted while draining"); });
    });
    // Posting only queues: nothing runs inside `post`, even when it is called on the frame thread.
    EXPECT_TRUE(ran.empty());

    driver.frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // The drain takes what was queued when it began. If it ran until the queue was empty, an item
    // that posts itself again would keep the frame from ending.
    EXPECT_EQ(handover.pending(), 1u);

    driver.frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted while draining"}));
}

TEST_F(HandoverTest, AnItemThatThrowsIsLoggedAndTheRestRun) {
    std::vector<int> ran;
    handover.post([&] { ran.push_back(1); });
    // The exception must not leave the drain: it becomes one error line that carries its text, and
    // the third item still runs in the same frame.
    handover.post([] { throw std::runtime_error("bad report"); });
    handover.post([&] { ran.push_back(3); });
    driver.frames(1);

    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    ASSERT_EQ(driver.logs().size(), 1u);
    EXPECT_EQ(driver.logs()[0].level, log::Level::Error);
    EXPECT_NE(driver.logs()[0].text.find("bad report"), std::string::npos);
}

// Loads scene 6 from its update, once told to.
class Loader final : public Behaviour {
public:
    bool load = false;
    std::function<void()> alsoPost;
    void update() override {
        // The flag is cleared before the load. The loader's object is kept across loads and goes
        // on updating, so a flag left set would load scene 6 again in each frame. `alsoPost` must
        // be set before the flag, as calling an empty std::function throws.
        if (std::exchange(load, false)) {
            alsoPost();
            scene().loadScene(6);
        }
    }
};

TEST_F(HandoverTest, PostsMadeBeforeASceneLoadRunAfterIt) {
    scene.registerScene(5, [](Scene& s) { s.createObject("Five"); });
    scene.registerScene(6, [](Scene& s) { s.createObject("Six"); });
    std::vector<std::string> seen;
    const auto seeWhatIsLoaded = [&] {
        // The lookup happens when the item runs, not when it is posted, so the text recorded tells
        // which scene was loaded at the drain.
        handover.post([&] { seen.push_back(scene.find("Five") != nullptr ? "five" : "six or none"); });
    };

    // Outside a frame the load is at once: the item finds the new scene.
    seeWhatIsLoaded();
    driver.loadScene(5);
    driver.frames(1);
    ASSERT_EQ(seen, (std::vector<std::string>{"five"}));

    // Inside a frame the load is at its end: the item posted before it runs in the next frame.
    GameObject& kept = scene.createObject("Kept");
    // The loader lives on this object, so the object has to outlast the scene it asks to replace.
    scene.keepAcrossLoads(kept);
    Loader& loader = kept.addComponent<Loader>();
    driver.frames(1);
    loader.alsoPost = [&] {
        handover.post([&] { seen.push_back(scene.find("Six") != nullptr ? "six" : "not yet"); });
    };
    loader.load = true;
    driver.frames(1);
    // This frame had drained before the loader's update posted, so the count is still the one from
    // the first half. The load then happens at the frame's end, and the next drain finds "Six".
    EXPECT_EQ(seen.size(), 1u);
    driver.frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"five", "six"}));
}

TEST_F(HandoverTest, FourThreadsOfInvocationsArriveOnceEachInEachThreadsOrderOnTheFrameThread) {
    constexpr int kThreads = 4;
    constexpr int kEach = 250;
    const ObjectRef proxy = receiver.object();
    for (int t = 0; t < kThreads; ++t) {
        fake.onWorker([this, proxy, t] {
            for (int n = 0; n < kEach; ++n) {
                fake.invoke(proxy, "Report", {t, n});
            }
        });
    }
    // Once the workers are joined nothing more can be posted, so the pending count is final: 4
    // threads of 250 make 1000.
    fake.joinWorkers();
    EXPECT_TRUE(receiver.reports.empty()) << "a report ran before the drain";
    EXPECT_EQ(handover.pending(), std::size_t{kThreads} * kEach);

    driver.frames(1);
    ASSERT_EQ(receiver.reports.size(), std::size_t{kThreads} * kEach);
    // For each thread, the `n` its next report should carry. A lost, repeated or swapped report
    // breaks the match: if thread 2 sent 0, 1, 3, the third check compares 3 with 2.
    std::array<int, kThreads> next{};
    for (const Report& r : receiver.reports) {
        // The range is asserted before the value is used as an index into `next`.
        ASSERT_GE(r.thread, 0);
        ASSERT_LT(r.thread, kThreads);
        EXPECT_EQ(r.n, next[static_cast<std::size_t>(r.thread)]++)
            << "thread " << r.thread << " out of order";
        EXPECT_EQ(r.ranOn, frameThread);
    }
    EXPECT_EQ(next, (std::array<int, kThreads>{kEach, kEach, kEach, kEach}));
}

TEST_F(HandoverTest, ReportsKeepArrivingWhileFramesRun) {
    constexpr int kThreads = 4;
    constexpr int kEach = 250;
    const ObjectRef proxy = receiver.object();
    for (int t = 0; t < kThreads; ++t) {
        fake.onWorker([this, proxy, t] {
            for (int n = 0; n < kEach; ++n) {
                fake.invoke(proxy, "Report", {t, n});
                // True for n = 0, 50, 100, 150 and 200: five yields in each worker, which give the
                // frames a chance to run between posts.
                if (n % 50 == 0) {
                    std::this_thread::yield();
                }
            }
        });
    }
    // Frames run while the workers post: each report still arrives once, in its thread's order.
    const std::size_t all = std::size_t{kThreads} * kEach;
    // The limit on frames makes a lost report end in a failed size check instead of a test that
    // never returns. The size can be read here while workers post, because reports are added only
    // inside `driver.frames` on this thread.
    for (int frame = 0; frame < 100000 && receiver.reports.size() < all; ++frame) {
        driver.frames(1);
    }
    fake.joinWorkers();
    // One more drain after the join picks up what came in after the loop's last frame, and would
    // also bring out a report queued twice.
    driver.frames(1);
    ASSERT_EQ(receiver.reports.size(), std::size_t{kThreads} * kEach);
    std::array<int, kThreads> next{};
    for (const Report& r : receiver.reports) {
        EXPECT_EQ(r.n, next[static_cast<std::size_t>(r.thread)]++);
        EXPECT_EQ(r.ranOn, frameThread);
    }
}

struct Malformed {
    const char* name;
    const char* method;
    std::vector<Value> arguments;
    BridgeErrorKind kind;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // struct's bytes.
    friend void PrintTo(const Malformed& m, std::ostream* os) { *os << m.name; }
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one in HandoverTest.
class MalformedReportTest : public HandoverTest, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedReportTest, IsAnsweredWithItsErrorAndQueuesNothing) {
    const Malformed& m = GetParam();
    const ObjectRef proxy = receiver.object();
    // Empty until the worker has its answer, so a call that never answered fails the comparison.
    // The answer is there after the join with no frame run, which shows that the check happens
    // inside the call.
    std::optional<BridgeErrorKind> answered;
    fake.onWorker([&] { answered = fake.invoke(proxy, m.method, m.arguments).errorKind(); });
    fake.joinWorkers();

    EXPECT_EQ(answered, m.kind);
    EXPECT_EQ(handover.pending(), 0u);
    // A frame is run so that anything queued by mistake would reach the receiver and show in its
    // vectors.
    driver.frames(1);
    EXPECT_TRUE(receiver.reports.empty());
    EXPECT_TRUE(receiver.heights.empty());
    ASSERT_EQ(driver.logs().size(), 1u);
    EXPECT_NE(driver.logs()[0].text.find(std::string(kReports) + "." + m.method), std::string::npos);
}

// The kinds split on the name first: "OnWidth" is not declared, so its argument does not matter.
// For declared methods, types are not converted ("168" is no float) and the count must be exact in
// both directions.
INSTANTIATE_TEST_SUITE_P(
    Proxy, MalformedReportTest,
    ::testing::Values(Malformed{"UnknownMethod", "OnWidth", {1.0f}, BridgeErrorKind::NoSuchMethod},
                      Malformed{"AStringForAFloat", "OnHeight", {"168"}, BridgeErrorKind::WrongArguments},
                      Malformed{"AnArgumentMissing", "Report", {1}, BridgeErrorKind::WrongArguments},
                      Malformed{
                          "AnArgumentTooMany", "OnHeight", {1.0f, 2.0f}, BridgeErrorKind::WrongArguments}));

TEST_F(HandoverTest, AProxyWhoseReceiverIsDestroyedAnswersDeadObjectAndNothingRuns) {
    const ObjectRef proxy = receiver.object();
    scene.destroy(receiverObject);
    // `destroy` takes effect at the end of a frame, so one has to pass before the proxy is dead.
    driver.frames(1);

    // The method and argument are valid, so the error can come only from the receiver being gone.
    EXPECT_EQ(fake.invoke(proxy, "OnHeight", {0.5f}).errorKind(), BridgeErrorKind::DeadObject);
    EXPECT_EQ(handover.pending(), 0u);
    EXPECT_FALSE(proxy.isAlive());
}

// Destroys its object's receiver in the frame the plugin reports, after the drain.
class ReportThenGo final : public Behaviour {
public:
    std::function<void()> report;
    void update() override {
        if (report) {
            // Emptied before it is called, so the report is made once. The object stays alive
            // until the frame ends, which is why a report made in this update is still accepted.
            std::exchange(report, nullptr)();
            scene().destroy(gameObject());
        }
    }
};

TEST_F(HandoverTest, AReportQueuedForAReceiverThatGoesBeforeTheDrainIsDropped) {
    std::vector<float> heard;
    GameObject& object = scene.createObject("Short-lived");
    Receiver& shortLived = object.addComponent<Receiver>();
    ReportThenGo& goer = object.addComponent<ReportThenGo>();
    const ObjectRef proxy = shortLived.object();
    driver.frames(1);
    goer.report = [&] {
        fake.onWorker([&] { EXPECT_TRUE(fake.invoke(proxy, "OnHeight", {0.25f}).ok()); });
        // Joining inside the update puts the report in the queue before `destroy` is called on the
        // next line of the caller.
        fake.joinWorkers();
    };
    driver.frames(1);  // reported, then destroyed at this frame's end
    EXPECT_EQ(handover.pending(), 1u);
    // From here `shortLived` and `goer` refer to destroyed components, so the checks use the queue
    // and the log instead. The drop leaves no log line, unlike a malformed call.
    driver.frames(1);  // the drain finds the receiver gone
    EXPECT_EQ(handover.pending(), 0u);
    EXPECT_TRUE(driver.logs().empty());
}

// Records the pause and resume it hears.
class PauseListener final : public Behaviour {
public:
    std::vector<bool> heard;
    void onApplicationPause(bool isPaused) override { heard.push_back(isPaused); }
};

TEST_F(HandoverTest, PauseAndResumeFromAnotherThreadReachLiveBehavioursInTheNextFrame) {
    PauseListener& shown = scene.createObject("Shown").addComponent<PauseListener>();
    GameObject& hiddenObject = scene.createObject("Hidden");
    PauseListener& hidden = hiddenObject.addComponent<PauseListener>();
    hiddenObject.setActive(false);
    driver.frames(1);

    fake.onWorker([&] {
        // Both calls come from one worker, so their order is fixed and the listener must hear true
        // before false.
        scene.reportApplicationPause(true);
        scene.reportApplicationPause(false);
    });
    fake.joinWorkers();
    EXPECT_TRUE(shown.heard.empty());
    driver.frames(1);
    EXPECT_EQ(shown.heard, (std::vector<bool>{true, false}));
    // A behaviour on an inactive object is passed over, not told later.
    EXPECT_TRUE(hidden.heard.empty());
}

TEST(Log, LinesFromManyThreadsArriveWholeAndOnce) {
    testing::Driver driver;
    FakePlugin& fake = driver.scene().platform().plugin();
    for (int t = 0; t < 4; ++t) {
        fake.onWorker([t] {
            for (int n = 0; n < 100; ++n) {
                log::warning("thread " + std::to_string(t) + " line " + std::to_string(n));
            }
        });
    }
    fake.joinWorkers();
    // No frame runs between the join and this count: log lines do not wait for a drain as handover
    // items do.
    ASSERT_EQ(driver.logs().size(), 400u);
    std::array<int, 4> next{};
    for (const testing::LogLine& line : driver.logs()) {
        // "thread " is seven characters long, so index 7 holds the thread's digit. This works for
        // one-digit thread numbers only.
        const int t = line.text[7] - '0';
        ASSERT_GE(t, 0);
        ASSERT_LT(t, 4);
        EXPECT_EQ(line.text, "thread " + std::to_string(t) + " line " + std::to_string(next[t]++));
    }
}

}  // namespace
}  // namespace engine
