// The plugin's reports and notifications: each runs on the frame thread at the drain after it
// came, reaches the callback waiting for it at most once, and one with nothing waiting does
// nothing.

#include <string>
#include <tuple>
#include <vector>

#include "Ads/AdsTest.h"
#include "game/Services/Ads/Notifiers/Notifier.h"
#include "game/Services/Ads/Platforms/Android/ClientNotifier.h"
#include "game/Services/Ads/Platforms/Dummy/AdUnitsDummy.h"

namespace camp {
namespace {

using engine::Value;
using Reward = std::tuple<bool, std::string, std::string>;

class ReportsTest : public testing::AdsTest {
protected:
    // The height fractions in these tests rest on this screen being 1920 pixels high.
    ReportsTest() : AdsTest(portrait()) {}
    static engine::testing::DriverOptions portrait() {
        engine::testing::DriverOptions o;
        o.screenWidth = 1080;
        o.screenHeight = 1920;
        return o;
    }
    // Every callback made here appends to the same list, so a second run shows up as an extra
    // entry.
    Marn::Ads::dg_OnRewardedNotifier recordReward() {
        return [this](bool ok, const std::string& key, const std::string& value) {
            rewards.emplace_back(ok, key, value);
        };
    }
    std::vector<Reward> rewards;
};

TEST_F(ReportsTest, TheStartCallbackRunsOnceAtTheDrainAfterTheReport) {
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    // The early report is accepted but not remembered: the Starting below still has to wait for a
    // report of its own.
    ASSERT_TRUE(report(clientProxy(), "OnStarting").ok());
    driver.frames(1);  // before Starting: nothing waits for it

    ads().Starting([this] { ++starts; });
    ASSERT_EQ(fake().fire(), 1u);
    // The plugin may call from a thread of its own, so its call only queues the work, and the
    // callback runs later on the frame thread.
    EXPECT_EQ(starts, 0) << "not inside the plugin's call";
    driver.frames(1);
    EXPECT_EQ(starts, 1);

    // The first report used the callback up, so this one finds nothing to run.
    report(clientProxy(), "OnStarting");
    driver.frames(2);
    EXPECT_EQ(starts, 1);
}

struct HeightCase {
    float pixels;
    float fraction;
};

class BannerHeightTest : public ReportsTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(BannerHeightTest, PixelsBecomeAFractionOfTheScreensHeight) {
    const HeightCase c = GetParam();
    std::vector<float> heard;
    // The callback goes in with Init and is kept until the first height arrives.
    ASSERT_TRUE(Marn::Ads::MarnAds::Init([&heard](float h) { heard.push_back(h); }));
    // 168 pixels on a screen of 1920 become 168 / 1920 = 0.0875.
    report(clientProxy(), "OnBannerHeight", {c.pixels});
    EXPECT_TRUE(heard.empty());
    driver.frames(1);
    EXPECT_EQ(heard, (std::vector<float>{c.fraction}));
    report(clientProxy(), "OnBannerHeight", {c.pixels});
    driver.frames(1);
    EXPECT_EQ(heard.size(), 1u) << "the callback waited once";

    // Asking for the height takes another path than the report, but must convert the pixels in the
    // same way.
    fake().answer(Utils::MarnAds, "BannerGetHeight", c.pixels);
    EXPECT_EQ(ads().BannerGetHeight(), c.fraction);
}

// A height of 0 is a proper report: the callback still hears it once.
INSTANTIATE_TEST_SUITE_P(Heights, BannerHeightTest,
                         ::testing::Values(HeightCase{168.0f, 168.0f / 1920.0f}, HeightCase{0.0f, 0.0f}));

TEST_F(ReportsTest, OnlyTheLatestInterstitialCallbackRunsAndANullOneDropsTheWaitingOne) {
    initAndStart();
    fake().answer(Utils::MarnAds, "InterstitialShow", true);
    int first = 0;
    int second = 0;
    EXPECT_TRUE(ads().InterstitialShow([&first] { ++first; }));
    // A null callback replaces the waiting one like any other, so the close below has nothing to
    // run. The request itself is still sent and gives the plugin's answer.
    EXPECT_TRUE(ads().InterstitialShow(nullptr));
    report(clientProxy(), "OnInterstitialClosed");
    driver.frames(1);
    EXPECT_EQ(first, 0);

    ads().InterstitialShow([&first] { ++first; });
    // The second request takes the only waiting place, and the first callback is dropped without
    // being called.
    ads().InterstitialShow([&second] { ++second; });
    report(clientProxy(), "OnInterstitialClosed");
    // Both closes are queued before the drain. The first one takes the callback and the second
    // finds none, so second ends at 1.
    report(clientProxy(), "OnInterstitialClosed");
    driver.frames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ReportsTest, ARewardAskedBeforeTheStartIsSentButItsCallbackNeverRuns) {
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    // The request goes to the plugin at once, but its callback is not kept for later: after the
    // start, neither the close nor the reward finds anything waiting.
    ads().RewardShow(recordReward(), "k", "v");
    EXPECT_EQ(testing::AdsArguments(fake(), "RewardShow"),
              (std::vector<std::vector<Value>>{{false, "k", "v"}}));
    // Starting accepts a null callback. The reward proxy is looked up only after this call.
    ads().Starting(nullptr);
    report(notifierProxy("_REWARD"), "OnClosed", {4, 2});
    report(notifierProxy("_REWARD"), "OnRewarded", {4, 2, true, "k", "v"});
    driver.frames(1);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(ReportsTest, AClosedRewardGivesBackItsOwnKeyAndValueOnce) {
    initAndStart();
    ads().RewardShow(recordReward(), "k", "v");
    // OnClosed carries just a network and a price, so the key and value handed back are the ones
    // given to RewardShow, with false for no reward.
    report(notifierProxy("_REWARD"), "OnClosed", {4, 2});
    report(notifierProxy("_REWARD"), "OnClosed", {4, 2});
    driver.frames(1);
    EXPECT_EQ(rewards, (std::vector<Reward>{{false, "k", "v"}}));
    EXPECT_EQ(Marn::Ads::Notifiers::NotifierReward::getInstance()->m_key, "");
}

TEST_F(ReportsTest, ARewardedAdGivesThePluginsFlagKeyAndValue) {
    initAndStart();
    // The ignoring request uses the same plugin method as the plain one, with true as its first
    // argument, and its callback waits in the same way.
    ads().RewardShowIgnore(recordReward(), "k", "v");
    EXPECT_EQ(testing::AdsArguments(fake(), "RewardShow"),
              (std::vector<std::vector<Value>>{{true, "k", "v"}}));
    // Here the plugin's own key and value win: the callback gets "K2" and "V2", not the "k" and
    // "v" of the request. The second report is dropped because the first used the callback up.
    report(notifierProxy("_REWARD"), "OnRewarded", {4, 2, true, "K2", "V2"});
    report(notifierProxy("_REWARD"), "OnRewarded", {4, 2, false, "K3", "V3"});
    driver.frames(1);
    EXPECT_EQ(rewards, (std::vector<Reward>{{true, "K2", "V2"}}));
}

TEST_F(ReportsTest, NotificationsOnTheBannerAndInterstitialProxiesChangeNothing) {
    initAndStart();
    // A reward callback is left waiting so that a notification sent to the wrong notifier would be
    // seen.
    ads().RewardShow(recordReward(), "k", "v");
    for (const char* kind : {"_BANNER", "_INTERSTITIAL"}) {
        const engine::ObjectRef proxy = notifierProxy(kind);
        EXPECT_TRUE(report(proxy, "OnLoaded", {3, 0}).ok());
        EXPECT_TRUE(report(proxy, "OnFailedToLoad", {99, 1, "no fill"}).ok());
        EXPECT_TRUE(report(proxy, "OnShowing", {4, 2}).ok());
        EXPECT_TRUE(report(proxy, "OnClicked", {5, 1}).ok());
        // OnClosed and OnRewarded are the two that would finish a reward; on these proxies they
        // must leave it alone.
        EXPECT_TRUE(report(proxy, "OnClosed", {99, 2}).ok());
        EXPECT_TRUE(report(proxy, "OnRewarded", {4, 2, true, "K", "V"}).ok());
    }
    // Even on the reward's own proxy, loading and showing do not end the wait.
    report(notifierProxy("_REWARD"), "OnLoaded", {3, 0});
    report(notifierProxy("_REWARD"), "OnShowing", {3, 0});
    driver.frames(1);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(Marn::Ads::Notifiers::NotifierReward::getInstance()->m_key, "k") << "still waiting";
}

// Writes down every notification it hears, as it heard it.
class RecordingNotifier final : public Marn::Ads::Notifiers::Notifier {
public:
    std::vector<std::string> heard;
    void OnLoaded(EAdNetworkType n, EAdUnitPrice p) override { note("OnLoaded", n, p); }
    void OnFailedToLoad(EAdNetworkType n, EAdUnitPrice p, const std::string& why) override {
        note("OnFailedToLoad " + why, n, p);
    }
    void OnShowing(EAdNetworkType n, EAdUnitPrice p) override { note("OnShowing", n, p); }
    void OnClicked(EAdNetworkType n, EAdUnitPrice p) override { note("OnClicked", n, p); }
    void OnClosed(EAdNetworkType n, EAdUnitPrice p) override { note("OnClosed", n, p); }
    void OnRewarded(EAdNetworkType n, EAdUnitPrice p, bool ok, const std::string& k,
                    const std::string& v) override {
        // std::to_string has no overload for bool, so the flag is written as 1 or 0.
        note("OnRewarded " + std::to_string(ok) + " " + k + " " + v, n, p);
    }

private:
    // The enumerations are written as plain integers, so values without a name stay visible:
    // network 99 and price -5 give "OnLoaded 99 -5".
    void note(const std::string& what, EAdNetworkType n, EAdUnitPrice p) {
        heard.push_back(what + " " + std::to_string(static_cast<int>(n)) + " " +
                        std::to_string(static_cast<int>(p)));
    }
};

TEST_F(ReportsTest, ANotificationReachesItsNotifierUnchangedNumbersOutsideTheEnumerationsToo) {
    // The notifier is registered directly, without the ads service, so the registration counted
    // below can only be this one.
    auto& notifier = scene().createObject("Listener").addComponent<RecordingNotifier>();
    auto& client = Marn::Ads::Platforms::Android::ClientNotifier::Register(
        notifier, Marn::Ads::Common::Enums::EAdUnitType::REWARD);
    EXPECT_EQ(fake().count(Utils::NotifierAdUnitType, "AddNotifier_REWARD"), 1u);
    // Numbers outside the enumerations are passed through as they are, neither refused nor mapped
    // to a known value.
    report(client.proxy(), "OnLoaded", {99, -5});
    report(client.proxy(), "OnFailedToLoad", {0, 1, "no fill"});
    report(client.proxy(), "OnShowing", {1, 2});
    report(client.proxy(), "OnClicked", {2, 0});
    report(client.proxy(), "OnClosed", {-99, 7});
    report(client.proxy(), "OnRewarded", {5, 2, true, "K", "V"});
    // All six are still queued; one frame then hands them over in the order they came.
    EXPECT_TRUE(notifier.heard.empty());
    driver.frames(1);
    EXPECT_EQ(notifier.heard,
              (std::vector<std::string>{"OnLoaded 99 -5", "OnFailedToLoad no fill 0 1", "OnShowing 1 2",
                                        "OnClicked 2 0", "OnClosed -99 7", "OnRewarded 1 K V 5 2"}));
}

TEST_F(ReportsTest, TestDataMadeOnAnIPhoneHasNoHuaweiSet) {
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    // The component is found by its name and then cast, so the pointer must be checked before use:
    // either step can give null.
    auto* dummy = dynamic_cast<Marn::Ads::Platforms::Dummy::AdUnitsDummy*>(
        driver.get("_MarnAds").getComponent("AdUnitsDummy"));
    ASSERT_NE(dummy, nullptr);
    EXPECT_NE(dummy->SetData()->GetHuAds(), nullptr);
    // The device kind is read at each SetData call, so the same component gives different data
    // after the switch, with no new Init.
    os().setDeviceKind(engine::DeviceKind::IPhone);
    const auto onIPhone = dummy->SetData();
    // On an iPhone the Huawei set is absent as a whole, so callers must test the pointer before
    // reading from it.
    EXPECT_EQ(onIPhone->GetHuAds(), nullptr);
    EXPECT_EQ(onIPhone->m_admobAds.m_AppId, "test-ios-admob-app");
    EXPECT_EQ(onIPhone->m_facebookAds.GetAppId(), "");
}

}  // namespace
}  // namespace camp
