// The fake plugin: scripted answers, reactions at once, from a worker or when fired, and one
// record in one order of everything that crossed the bridge, with the thread of each.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

constexpr const char* kPlugin = "com.example.Plugin";
constexpr const char* kClient = "com.example.IOnClient";
using Kind = FakeRecordEntry::Kind;

class FakePluginTest : public ::testing::Test {
protected:
    FakePluginTest() {
        fake.define(
            FakeClass(kPlugin)
                .constructor({WireType::Object(std::string(kActivityClass)), WireType::Object(kClient)})
                .method("Starting", {})
                .method("Register", {WireType::Object(kClient)})
                .method("GetRate", {}, WireType::Int()));
        // The handlers only note what they were given. OnRate also notes its thread, so a test can
        // tell where a report was handled from where it was made.
        client =
            bridge.makeProxy(kClient, {{"OnStarting", {}, [this](std::span<const Value>) { ++starts; }},
                                       {"OnRate", {WireType::Int()}, [this](std::span<const Value> args) {
                                            rates.push_back(args[0].asInt());
                                            rateThread = std::this_thread::get_id();
                                        }}});
    }

    // The client is argument 1 of the construction, which is what constructionArgument(1) picks
    // out. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    ObjectRef makePlugin() {
        const BridgeResult made = bridge.New(kPlugin, {fake.activity(), client.object()});
        EXPECT_TRUE(made.ok()) << made.error().describe();
        return made.value().asObject();
    }

    testing::Driver driver;
    Bridge& bridge = driver.scene().platform().bridge();
    FakePlugin& fake = driver.scene().platform().plugin();
    Proxy client;
    int starts = 0;
    std::vector<int> rates;
    std::thread::id rateThread;
    // The tests run the frames themselves, so this is the frame thread too.
    const std::thread::id testThread = std::this_thread::get_id();
};

TEST_F(FakePluginTest, AReactionAtOnceIsRecordedAfterItsCallAndItsWorkWaitsForTheDrain) {
    fake.react(kPlugin, "Starting",
               {ProxySource::constructionArgument(1), "OnStarting", {}, ReactionTiming::AtOnce});
    const ObjectRef plugin = makePlugin();

    bridge.Call(plugin, "Starting", {});
    EXPECT_EQ(starts, 0) << "a report ran inside the call";
    driver.frames(1);
    EXPECT_EQ(starts, 1);

    const std::vector<FakeRecordEntry> record = fake.record();
    // The report stands after the call that set it off, and running its handler in the frame adds
    // no fourth entry.
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].kind, Kind::Construction);
    EXPECT_EQ(record[0].member, kConstructorName);
    EXPECT_EQ(record[0].arguments, (std::vector<Value>{fake.activity(), client.object()}));
    EXPECT_EQ(record[1].kind, Kind::Call);
    EXPECT_EQ(record[1].member, "Starting");
    EXPECT_EQ(record[2].kind, Kind::ProxyInvocation);
    EXPECT_EQ(record[2].className, kClient);
    EXPECT_EQ(record[2].member, "OnStarting");
    for (const FakeRecordEntry& e : record) {
        EXPECT_EQ(e.thread, testThread);
    }
}

TEST_F(FakePluginTest, AReactionFromAWorkerIsRecordedOnItsThreadAndRunsOnTheFrameThread) {
    fake.react(kPlugin, "Register",
               {ProxySource::callArgument(0), "OnRate", {4}, ReactionTiming::FromWorker});
    const ObjectRef plugin = makePlugin();
    bridge.Call(plugin, "Register", {client.object()});
    // Waits until the worker has handed its report over; without it the frame below could run
    // first and find nothing to do. Handing over does not run the handler, so rates is still
    // empty.
    fake.joinWorkers();
    EXPECT_TRUE(rates.empty());

    driver.frames(1);
    EXPECT_EQ(rates, (std::vector<int>{4}));
    EXPECT_EQ(rateThread, testThread);
    const std::vector<FakeRecordEntry> reports = fake.entries(kClient, "OnRate");
    ASSERT_EQ(reports.size(), 1u);
    // The record keeps the thread that made the report, not the one that ran the handler.
    EXPECT_NE(reports[0].thread, testThread);
    EXPECT_EQ(reports[0].arguments, (std::vector<Value>{4}));
}

TEST_F(FakePluginTest, AFiredReactionWaitsForTheTest) {
    fake.react(kPlugin, "Register", {ProxySource::callArgument(0), "OnRate", {7}, ReactionTiming::WhenFired});
    const ObjectRef plugin = makePlugin();
    bridge.Call(plugin, "Register", {client.object()});
    bridge.Call(plugin, "Register", {client.object()});
    driver.frames(3);
    EXPECT_TRUE(rates.empty());
    EXPECT_EQ(fake.reactionsWaiting(), 2u);

    EXPECT_EQ(fake.fire(), 2u);
    // Firing only hands the reports over; the handlers still need a frame to run.
    driver.frames(1);
    EXPECT_EQ(rates, (std::vector<int>{7, 7}));
    EXPECT_EQ(fake.fire(), 0u);
}

TEST_F(FakePluginTest, StoppingAMembersReactionsKeepsItsAnswerAndWhatWasSetOffAlready) {
    fake.answer(kPlugin, "GetRate", 5);
    fake.react(kPlugin, "GetRate",
               {ProxySource::constructionArgument(1), "OnRate", {1}, ReactionTiming::WhenFired});
    fake.react(kPlugin, "Register", {ProxySource::callArgument(0), "OnRate", {2}, ReactionTiming::AtOnce});
    const ObjectRef plugin = makePlugin();
    // Sets off one report of 1 that waits to be fired, before the reaction is stopped.
    bridge.Call(plugin, "GetRate", {});

    fake.stopReacting(kPlugin, "GetRate");
    EXPECT_EQ(bridge.Call(plugin, "GetRate", {}).value(), Value(5));
    bridge.Call(plugin, "Register", {client.object()});
    // The GetRate call after stopReacting left nothing waiting. Register's report of 2 was handed
    // over at once and the fired 1 after it, which gives the order 2, 1 below.
    EXPECT_EQ(fake.fire(), 1u) << "the one set off before";
    driver.frames(1);
    EXPECT_EQ(rates, (std::vector<int>{2, 1})) << "the other member still reacts";
}

TEST_F(FakePluginTest, AFailedConstructionMakesNoObject) {
    fake.fail(kPlugin, kConstructorName, "no activity");
    // Called directly because makePlugin expects success. The failed attempt still enters the
    // record under kConstructorName.
    const BridgeResult made = bridge.New(kPlugin, {fake.activity(), client.object()});
    EXPECT_EQ(made.errorKind(), BridgeErrorKind::PluginFailure);
    EXPECT_EQ(fake.count(kPlugin, kConstructorName), 1u);
}

TEST_F(FakePluginTest, ResetJoinsTheWorkersAndForgetsScriptsAndRecordButNotTheClasses) {
    fake.answer(kPlugin, "GetRate", 5);
    fake.react(kPlugin, "Register",
               {ProxySource::callArgument(0), "OnRate", {1}, ReactionTiming::FromWorker});
    const ObjectRef plugin = makePlugin();
    bridge.Call(plugin, "Register", {client.object()});

    // No joinWorkers before this: the reset has to wait for the worker itself, so that the report
    // is already pending at the check below. The reset leaves that report in the handover.
    fake.reset();
    EXPECT_TRUE(fake.record().empty());
    EXPECT_EQ(driver.scene().platform().handover().pending(), 1u) << "the worker had not been joined";
    // The answer of 5 is gone and int's zero comes back, while the object made before the reset
    // still takes calls.
    EXPECT_EQ(bridge.Call(plugin, "GetRate", {}).value(), Value(0));
    bridge.Call(plugin, "Register", {client.object()});
    fake.joinWorkers();
    // No frame has run, so the first report is still pending; a 2 would mean Register reacted
    // again.
    EXPECT_EQ(driver.scene().platform().handover().pending(), 1u) << "the reaction survived the reset";
}

TEST_F(FakePluginTest, AfterShutdownAWorkerRunsNothing) {
    fake.shutdown();
    bool ran = false;
    fake.onWorker([&] { ran = true; });
    // ran is captured by reference, so a worker must have ended before it is read and goes out of
    // scope.
    fake.joinWorkers();
    EXPECT_FALSE(ran);
}

TEST_F(FakePluginTest, ABoundedRecordKeepsTheLatestEntries) {
    const ObjectRef plugin = makePlugin();
    fake.keepLatest(3);
    for (int i = 0; i < 10; ++i) {
        bridge.Call(plugin, "GetRate", {});
    }
    bridge.Call(plugin, "Starting", {});
    const std::vector<FakeRecordEntry> record = fake.record();
    // The construction, ten GetRate calls and Starting make twelve entries, and the last three are
    // two GetRate calls and Starting.
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].member, "GetRate");
    EXPECT_EQ(record[2].member, "Starting");
}

}  // namespace
}  // namespace engine
