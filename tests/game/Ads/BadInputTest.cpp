// What goes wrong on the plugin's side: a missing class or method, a malformed report, a report
// for a service that has gone. Each is said once, answers as nothing, and the game goes on.

#include <string>
#include <vector>

#include "Ads/AdsTest.h"
#include "MainMenu/MainMenuTest.h"
#include "game/Services/Ads/MarnSupport.h"

namespace camp {
namespace {

using Level = engine::log::Level;

using BadInputTest = testing::AdsTest;

TEST_F(BadInputTest, WithoutThePluginsClassOneErrorAndEveryRequestAnswersNothing) {
    // The class has to be gone before initAndStart, because Init is where the plugin object is
    // constructed; forgetting it afterwards would leave a working object behind.
    bridge().forget(Utils::MarnAds);
    initAndStart();
    // These answers are planted to show that they are not reached: with no plugin object, the
    // calls below give false and 0 instead of true and 5.
    fake().answer(Utils::MarnAds, "InterstitialShow", true);
    fake().answer(Utils::MarnAds, "RewardGetTimeToShowing", 5);
    EXPECT_FALSE(ads().InterstitialShow(nullptr));
    EXPECT_EQ(ads().RewardGetTimeToShowing(), 0);
    EXPECT_EQ(ads().BannerGetHeight(), 0.0f);
    ads().BannerShow();
    ads().AppQuit();
    driver.frames(2);

    // Five requests and the start itself were made, yet only the failed construction is logged.
    // Calls on the missing object stay silent, so a lost plugin does not fill the log.
    const auto errors = logsAt(Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "bridge: com.marnads.marnplugin.MarnAds.<init>: class not found");
    EXPECT_EQ(fake().count(Utils::NotifierAdUnitType, "AddNotifier_REWARD"), 1u) << "the registry is there";
}

// The errors come in log order: the failed constructor is errors[0] and the registry's getInstance
// is errors[1]. That second line covers the banner, interstitial and reward registrations
// together, not one line for each.
TEST_F(BadInputTest, WithoutTheRegistryClassOneMoreErrorAndNoRegistration) {
    bridge().forget(Utils::MarnAds);
    bridge().forget(Utils::NotifierAdUnitType);
    initAndStart();
    const auto errors = logsAt(Level::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1].text,
              "bridge: com.marnads.marnplugin.core.NotifierAdUnitType.getInstance: class not found");
}

TEST_F(BadInputTest, AMissingMethodIsOneErrorAndAnswersZero) {
    // The class is replaced by one with the full twelve-argument constructor but only BannerShow
    // as a method. Construction therefore succeeds, and it is the later lookup of BannerGetHeight
    // that fails. The argument types must stay in step with what Init passes, or the test would
    // exercise a missing constructor instead.
    fake().define(
        engine::FakeClass(std::string(Utils::MarnAds))
            .constructor({engine::WireType::Object(std::string(engine::kActivityClass)),
                          engine::WireType::Object(std::string(Utils::IOnClient)), engine::WireType::Bool(),
                          engine::WireType::Bool(), engine::WireType::String(), engine::WireType::Int(),
                          engine::WireType::String(), engine::WireType::String(), engine::WireType::String(),
                          engine::WireType::Int(), engine::WireType::Bool(), engine::WireType::Int()})
            .method("BannerShow", {}));
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    // Whatever Init logged is dropped here, so the count below covers just the two calls that
    // follow.
    driver.clearLogs();
    EXPECT_EQ(ads().BannerGetHeight(), 0.0f);
    // BannerShow is defined, so it adds no error; the failed lookup before it does not disable the
    // object.
    ads().BannerShow();
    const auto errors = logsAt(Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "bridge: com.marnads.marnplugin.MarnAds.BannerGetHeight: no such method");
}

TEST_F(BadInputTest, MalformedReportsAreRefusedAtTheProxyAndQueueNothing) {
    initAndStart();
    // This callback and the start callback both raise starts, and no start report is fired, so
    // starts staying at 0 shows that neither of them ran.
    ads().RewardShow([this](bool, const std::string&, const std::string&) { ++starts; }, "k", "v");
    driver.clearLogs();
    // The height is given as text where a number is expected.
    EXPECT_EQ(report(clientProxy(), "OnBannerHeight", {"168"}).errorKind(),
              engine::BridgeErrorKind::WrongArguments);
    // An integer is refused too: the height must arrive as a float, and the bridge does not widen
    // 168 to 168.0f.
    EXPECT_EQ(report(clientProxy(), "OnBannerHeight", {168}).errorKind(),
              engine::BridgeErrorKind::WrongArguments);
    // OnRewarded takes five arguments: network, price, flag, key and value. The value is left out
    // here.
    EXPECT_EQ(report(notifierProxy("_REWARD"), "OnRewarded", {4, 2, true, "K"}).errorKind(),
              engine::BridgeErrorKind::WrongArguments);
    EXPECT_EQ(report(notifierProxy("_REWARD"), "OnGone", {}).errorKind(),
              engine::BridgeErrorKind::NoSuchMethod);
    // Pending is checked before the frame runs, since a drain would empty the queue and hide a
    // report that had been let through.
    EXPECT_EQ(scene().platform().handover().pending(), 0u);
    driver.frames(1);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(logsAt(Level::Error).size(), 4u);
}

TEST_F(BadInputTest, ANotificationAfterTheServiceHasGoneRunsNothingAndSaysSo) {
    initAndStart();
    bool ran = false;
    ads().RewardShow([&ran](bool, const std::string&, const std::string&) { ran = true; }, "k", "v");
    const engine::ObjectRef reward = notifierProxy("_REWARD");
    report(reward, "OnClosed", {4, 2});  // queued before the service goes
    scene().destroy(driver.get("_MarnAds"));
    driver.frames(1);  // the report runs first, then the destroy: it still reaches the notifier
    EXPECT_TRUE(ran);

    // The first OnClosed already used up the callback, so ran staying false proves little by
    // itself. The warning below is what shows that the report was dropped for want of a notifier.
    ran = false;
    driver.clearLogs();
    // The proxy still accepts the call; that the notifier is gone is only noticed when the queued
    // work runs at the drain.
    EXPECT_TRUE(report(reward, "OnClosed", {4, 2}).ok()) << "the plugin keeps its client";
    driver.frames(1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Marn::Ads::MarnAds::getInstance(), nullptr);
    const auto warnings = logsAt(Level::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text, "ClientNotifier: OnClosed for a notifier that is gone; dropped");
}

TEST_F(BadInputTest, BeforeInitTheRequestsSendNothing) {
    // With no service made, BannerShow still answers true while InterstitialShow answers false, so
    // a true from BannerShow does not mean that a request was sent.
    EXPECT_TRUE(Marn::Ads::MarnSupport::BannerShow());
    EXPECT_FALSE(Marn::Ads::MarnSupport::InterstitialShow(nullptr));
    Marn::Ads::MarnSupport::RewardShow(nullptr, "k", "v");
    Marn::Ads::MarnSupport::RewardShowIgnore(nullptr, "k", "v");
    EXPECT_TRUE(testing::AdsRequests(fake()).empty());
}

// The menu, with no plugin class at all.
class NoPluginMenuTest : public testing::MainMenuTest {
protected:
    // The base fixture is complete by now, and the class is removed before the test body runs its
    // first frames.
    NoPluginMenuTest() { scene().platform().bridge().forget(Utils::MarnAds); }
};

TEST_F(NoPluginMenuTest, TheMenuPlaysOnAfterOneError) {
    driver.frames(3);
    int errors = 0;
    for (const auto& line : driver.logs()) {
        errors += line.level == Level::Error ? 1 : 0;
    }
    // The errors are counted before the play-through, so this covers the menu's start and not what
    // is logged later.
    EXPECT_EQ(errors, 1);
    settle();
    playIntoTheBackpack();
}

}  // namespace
}  // namespace camp
