// The dummy client and its notifier link: a platform with no plugin behind it.

#include <string>
#include <tuple>
#include <vector>

#include "Ads/AdsTest.h"
#include "game/Services/Ads/Notifiers/Notifier.h"
#include "game/Services/Ads/Platforms/Dummy/ClientDummy.h"
#include "game/Services/Ads/Platforms/Dummy/ClientNotifier.h"
#include "game/Services/Ads/Platforms/Platform.h"

namespace camp {
namespace {

using Marn::Ads::Platforms::Platform;
using Marn::Ads::Platforms::Dummy::ClientDummy;

class DummyTest : public testing::AdsTest {
protected:
    // The singleton platform with the dummy client in place, before the service is made.
    ClientDummy& useDummy() {
        Platform& platform = Platform::getInstance();
        auto dummy = std::make_unique<ClientDummy>(platform, false, false, "", 10, "", "", "", 0, true, 0);
        // The reference is taken before the move, because the platform owns the client from then
        // on. It is good only while the platform keeps that client.
        ClientDummy& out = *dummy;
        platform.SetClientForTests(std::move(dummy));
        return out;
    }
};

TEST_F(DummyTest, StartingRunsTheStartCallbackBeforeItReturns) {
    // The dummy goes in before Init. InitPlatform then finds a client, logs its error and keeps
    // the dummy, and Init still succeeds.
    useDummy();
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    EXPECT_EQ(logged("InitPlatform = ERROR"), 1) << "a client was there already";
    ads().Starting([this] { ++starts; });
    // No frame is run in between: the dummy calls back inside Starting, while a plugin's report
    // waits for the next drain.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(testing::AdsRequests(fake()).empty()) << "nothing reaches a plugin";
    EXPECT_TRUE(fake().entries(Utils::MarnAds, engine::kConstructorName).empty());
}

TEST_F(DummyTest, ItAnswersFixedValuesOnEveryScreen) {
    ClientDummy& dummy = useDummy();
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    // The dummy's height is already a fraction and is not divided by the screen's height, so three
    // sizes give the same 0.089.
    for (int height : {1080, 1920, 600}) {
        scene().screen().setSize(height, height);
        EXPECT_EQ(ads().BannerGetHeight(), 0.089f);
    }
    EXPECT_FALSE(ads().InterstitialShow(nullptr));
    EXPECT_EQ(ads().RewardGetTimeToShowing(), 0);

    std::vector<float> heard;
    // A client is in place, so this second call makes no new one, but the height callback it
    // brings is still taken up and is the one heard below.
    Platform::getInstance().InitPlatform([&heard](float h) { heard.push_back(h); }, false, false, "", "", "",
                                         "", 0, true, 0);
    scene().screen().setSize(1080, 1920);
    // A reported height is in pixels and is converted: 192 / 1920 = 0.1. It is heard at once,
    // without a frame.
    dummy.OnBannerHeight(192);
    EXPECT_EQ(heard, (std::vector<float>{192.0f / 1920.0f}));
}

TEST_F(DummyTest, ItsAdUnitDataIsWhatTheTestIdsMake) {
    ClientDummy& dummy = useDummy();
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    // The data comes from a component on the object passed in. The template's root carries it; the
    // bare object below does not, and gives an empty result instead of failing.
    const auto data = dummy.GetAdUnitsData(driver.get("_MarnAds"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data.get()->m_kemboAds.m_AppId, "test-android-kembo-app");
    engine::GameObject& bare = scene().createObject("Bare");
    EXPECT_FALSE(dummy.GetAdUnitsData(bare));
}

TEST_F(DummyTest, ItsNotifierLinkPassesEveryNotificationOn) {
    initAndStart();  // the notifiers, registered with the fake as usual
    auto* reward = Marn::Ads::Notifiers::NotifierReward::getInstance();
    ASSERT_NE(reward, nullptr);
    std::vector<std::tuple<bool, std::string, std::string>> heard;
    reward->SetOnRewarded(
        [&heard](bool ok, const std::string& k, const std::string& v) { heard.emplace_back(ok, k, v); }, "k",
        "v");
    // The link is told BANNER but holds the reward notifier. Notifications follow the notifier it
    // was given, not the ad kind.
    Marn::Ads::Platforms::Dummy::ClientNotifier link(*reward, Marn::Ads::Common::Enums::EAdUnitType::BANNER);
    using Network = Marn::Ads::Common::Enums::EAdNetworkType;
    using Price = Marn::Ads::Common::Enums::EAdUnitPrice;
    // Loading and showing leave the reward callback waiting.
    link.OnLoaded(Network::ADMOB, Price::LOW);
    link.OnShowing(Network::ADMOB, Price::LOW);
    EXPECT_TRUE(heard.empty());
    // Closing without a reward answers false with the waiting key and value, and uses the callback
    // up. The OnRewarded after it finds nothing waiting, which is why a second callback is set
    // before the last one.
    link.OnClosed(Network::ADMOB, Price::HIGH);
    link.OnRewarded(Network::FACEBOOK, Price::MEDIUM, true, "K", "V");
    reward->SetOnRewarded(
        [&heard](bool ok, const std::string& k, const std::string& v) { heard.emplace_back(ok, k, v); }, "k2",
        "v2");
    link.OnRewarded(Network::FACEBOOK, Price::MEDIUM, true, "K", "V");
    EXPECT_EQ(heard,
              (std::vector<std::tuple<bool, std::string, std::string>>{{false, "k", "v"}, {true, "K", "V"}}));
    // The single registration is the one initAndStart made; a link that registered itself would
    // make it two.
    EXPECT_EQ(fake().count(Utils::NotifierAdUnitType, "AddNotifier_BANNER"), 1u)
        << "the link registers nowhere";
}

}  // namespace
}  // namespace camp
