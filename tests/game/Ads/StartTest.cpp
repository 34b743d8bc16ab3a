// The ads service's making and its one start: what the plugin hears, in which order, with which
// arguments; what a second Init, Starting or InitLocal does; what a broken template does.

#include <string>
#include <vector>

#include "Ads/AdsTest.h"
#include "engine/scene/game_object.h"
#include "game/Services/Ads/Notifiers/Notifier.h"

namespace camp {
namespace {

using engine::Value;
using testing::AdsArguments;
using testing::AdsRequests;
using Kind = engine::FakeRecordEntry::Kind;

// Where a test changes the template or the device kind, it does so before Init, because Init
// builds the service from the template and Starting then sends the configuration. The checks
// afterwards read the fake bridge's record, which keeps the crossings in order.
class AdsStartTest : public testing::AdsTest {
protected:
    // Every crossing of the bridge since the plugin made its registry, as "kind Class.member"
    // with the class's last name.
    std::vector<std::string> crossings() {
        std::vector<std::string> out;
        const auto record = fake().record();
        for (std::size_t i = 1; i < record.size(); ++i) {  // [0]: the registry's own making
            const engine::FakeRecordEntry& e = record[i];
            // The name is cut after the last dot. A class name without a dot stays whole, since
            // rfind then gives npos and npos + 1 wraps round to 0.
            const std::string name = e.className.substr(e.className.rfind('.') + 1) + "." + e.member;
            switch (e.kind) {
                case Kind::StaticRead:
                    out.push_back("read " + name);
                    break;
                case Kind::Construction:
                    out.push_back("new " + name);
                    break;
                // Static and instance calls both come out as the bare name, so a list of crossings
                // cannot tell them apart; reads, constructions and reports carry a prefix.
                case Kind::StaticCall:
                case Kind::Call:
                    out.push_back(name);
                    break;
                case Kind::ProxyInvocation:
                    out.push_back("report " + name);
                    break;
            }
        }
        return out;
    }
};

TEST_F(AdsStartTest, InitMakesTheClientAndStartingSendsTheConfigurationInOrder) {
    // The device kind has to be set before the start: AddNetworkHuAds is in the list below only
    // because this is Android, and the test that leaves the kind alone expects no such call.
    os().setDeviceKind(engine::DeviceKind::Android);
    initAndStart();
    EXPECT_TRUE(os().isKeepingAwake());
    // The whole list is compared, so an extra, lost or swapped crossing fails. Init accounts for
    // the activity read and the constructor. Starting then registers the three notifiers, each
    // through its own getInstance, sends the configuration and calls the plugin's Starting last.
    EXPECT_EQ(crossings(), (std::vector<std::string>{
                               "read Player.currentActivity",
                               "new MarnAds.<init>",
                               "NotifierAdUnitType.getInstance",
                               "NotifierAdUnitType.AddNotifier_BANNER",
                               "NotifierAdUnitType.getInstance",
                               "NotifierAdUnitType.AddNotifier_INTERSTITIAL",
                               "NotifierAdUnitType.getInstance",
                               "NotifierAdUnitType.AddNotifier_REWARD",
                               "MarnAds.ScenarioInit",
                               "MarnAds.SetNetworksParams",
                               "MarnAds.AddNetworkAdmob",
                               "MarnAds.AddNetworkFacebook",
                               "MarnAds.AddNetworkKemboAds",
                               "MarnAds.AddNetworkAppLovin",
                               "MarnAds.AddNetworkHuAds",
                               "MarnAds.CreateBannerXml",
                               "MarnAds.InterstitialSetPeriodShow",
                               "MarnAds.Starting",
                           }));
    // AdsArguments gives one inner list for each call of that name, so an outer list with a single
    // entry also proves that the banner was created once.
    EXPECT_EQ(AdsArguments(fake(), "CreateBannerXml"),
              (std::vector<std::vector<Value>>{{true, 1, true, "#FFEB04"}}));
    EXPECT_EQ(AdsArguments(fake(), "InterstitialSetPeriodShow"), (std::vector<std::vector<Value>>{{60}}));

    const engine::ObjectRef banner = notifierProxy("_BANNER");
    const engine::ObjectRef interstitial = notifierProxy("_INTERSTITIAL");
    const engine::ObjectRef reward = notifierProxy("_REWARD");
    // This stops the test if a notifier was not registered, before className is asked of a missing
    // reference.
    ASSERT_TRUE(banner && interstitial && reward);
    // All three pairs are compared, because one proxy registered for two ad units would still pass
    // the class name check.
    EXPECT_FALSE(banner == interstitial || interstitial == reward || banner == reward);
    EXPECT_EQ(banner.className(), Utils::IOnNotifier);
    EXPECT_EQ(clientProxy().className(), Utils::IOnClient);
}

TEST_F(AdsStartTest, ThePluginIsMadeWithTwelveArgumentsTheLanguageSixth) {
    // These values must be in the template before Init, as the plugin's constructor runs inside
    // Init and no later call repeats its arguments.
    tweakTemplate([](Marn::Ads::Ads& a) {
        a.m_isClienIDUsing = true;
        a.m_isShowRequestPermissionPolicy = false;
        a.m_yourPolicyLink = "https://example.org/policy";
        a.m_marnAdsAccountId = "acct-7";
        a.m_marnAdsToken = "tok-SECRET";
        a.m_GooglePlay_PackageName = "com.example.pkg";
        a.m_contentRating = Marn::Ads::ContentRating::Teen;
        a.m_isTesting = false;
        a.m_storeType = Marn::Ads::StoreType::GooglePlay;
    });
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    const auto made = fake().entries(Utils::MarnAds, engine::kConstructorName);
    // The size is asserted, not just expected, because made[0] is read next.
    ASSERT_EQ(made.size(), 1u);
    // After the activity and the client proxy come the fields in the order they were set above,
    // with the language's 10 slipped in as the sixth argument. The two enums cross as plain
    // numbers: Teen as 1 and GooglePlay as 0.
    EXPECT_EQ(made[0].arguments,
              (std::vector<Value>{fake().activity(), clientProxy(), true, false, "https://example.org/policy",
                                  10, "acct-7", "tok-SECRET", "com.example.pkg", 1, false, 0}));
}

TEST_F(AdsStartTest, TheAccountIdAndTokenReachNoLogLineAndNoTrace) {
    tweakTemplate([](Marn::Ads::Ads& a) {
        // Both values hold the same marker, SECRET, so one search for each line finds a leak of
        // either. Their different beginnings show in the failure message which one it was.
        a.m_marnAdsAccountId = "acct-SECRET";
        a.m_marnAdsToken = "tok-SECRET";
    });
    std::vector<std::string> trace;
    // The trace callback writes into a local vector by reference, so it is taken off again below
    // before that vector goes out of scope.
    bridge().setTrace([&trace](std::string_view line) { trace.emplace_back(line); });
    bridge().forget(Utils::NotifierAdUnitType);  // errors on the way, to be sure they say nothing either
    initAndStart();
    // A report from the plugin and a call that asks it for a value follow the start, so the trace
    // covers traffic in both directions and not just the configuration.
    reportStart();
    ads().BannerGetHeight();
    bridge().setTrace({});

    // Without these two checks the loops below would pass on empty lists and prove nothing.
    ASSERT_FALSE(driver.logs().empty());
    ASSERT_FALSE(trace.empty());
    for (const auto& line : driver.logs()) {
        EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    }
    for (const std::string& line : trace) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    }
}

TEST_F(AdsStartTest, OffAndroidNoHuaweiIdsAreSentWhateverTheSwitchesSay) {
    tweakTemplate([](Marn::Ads::Ads& a) {
        // A network's switch does not decide whether its ids are sent: Admob and Facebook are off
        // here and their AddNetwork calls still go out. HuAds is on and its call does not, because
        // the device is not Android.
        a.m_isAdmob = false;
        a.m_isFacebook = false;
        a.m_isHuAds = true;
    });
    initAndStart();
    const std::vector<std::string> requests = AdsRequests(fake());
    // The first two requests, ScenarioInit and SetNetworksParams, are skipped; positions 2 to 5
    // are the four networks sent on this device.
    EXPECT_EQ(std::vector<std::string>(requests.begin() + 2, requests.begin() + 6),
              (std::vector<std::string>{"AddNetworkAdmob", "AddNetworkFacebook", "AddNetworkKemboAds",
                                        "AddNetworkAppLovin"}));
    // The slice above ends after four networks, so a HuAds call placed behind them would slip past
    // it. Counting over all requests closes that gap.
    EXPECT_EQ(testing::AdsRequestCount(fake(), "AddNetworkHuAds"), 0);
}

TEST_F(AdsStartTest, TestIdsAreSentNetworkByNetworkTheShortSetsWithoutAnAppId) {
    os().setDeviceKind(engine::DeviceKind::Android);
    initAndStart();
    const auto admob = AdsArguments(fake(), "AddNetworkAdmob").at(0);
    // Each network takes ten arguments: the app id, then low, medium and high for banner,
    // interstitial and reward. Index 1 is therefore the low banner and index 9 the high reward.
    EXPECT_EQ(admob, (std::vector<Value>{
                         "test-android-admob-app", "test-android-admob-banner-low",
                         "test-android-admob-banner-medium", "test-android-admob-banner-high",
                         "test-android-admob-interstitial-low", "test-android-admob-interstitial-medium",
                         "test-android-admob-interstitial-high", "test-android-admob-reward-low",
                         "test-android-admob-reward-medium", "test-android-admob-reward-high"}));
    EXPECT_EQ(AdsArguments(fake(), "AddNetworkFacebook").at(0).at(0), Value(""));
    // A network without an app id still fills position 0, so its ad ids do not move up; the low
    // banner stays at index 1 as it does for Admob.
    EXPECT_EQ(AdsArguments(fake(), "AddNetworkFacebook").at(0).at(1),
              Value("test-android-facebook-banner-low"));
    EXPECT_EQ(AdsArguments(fake(), "AddNetworkAppLovin").at(0).at(0), Value(""));
    EXPECT_EQ(AdsArguments(fake(), "AddNetworkHuAds").at(0).at(0), Value(""));
    EXPECT_EQ(AdsArguments(fake(), "AddNetworkHuAds").at(0).at(9), Value("test-android-huawei-reward-high"));
}

TEST_F(AdsStartTest, OutOfTestModeTheTemplatesRealIdsAreSent) {
    // The fixture's template has test mode on, as the tests that leave this field alone get test
    // ids, so it must be turned off here to reach the template's own ids.
    tweakTemplate([](Marn::Ads::Ads& a) { a.m_isTesting = false; });
    initAndStart();
    EXPECT_EQ(AdsArguments(fake(), "AddNetworkKemboAds").at(0).at(0), Value("kembo-app"));
}

// Which of the template's switches lands where on the wire: one switch on at a time.
struct SwitchCase {
    const char* name;
    // A pointer to member lets each case name its switch as data; the test body then sets it with
    // a.*c.field and needs no branch for each switch.
    bool Marn::Ads::Ads::*field;
    const char* request;
    // Counted from 0 within the request's arguments.
    std::size_t position;
};

class SwitchTest : public testing::AdsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, EachSwitchIsSentInItsPlace) {
    const SwitchCase& c = GetParam();
    tweakTemplate([&c](Marn::Ads::Ads& a) {
        // Every switch used by a case below has to be in this list. One left out would keep the
        // template's value and could turn up as a second true in the other cases.
        for (bool Marn::Ads::Ads::*f :
             {&Marn::Ads::Ads::m_isAdmob, &Marn::Ads::Ads::m_isFacebook, &Marn::Ads::Ads::m_isKemboAds,
              &Marn::Ads::Ads::m_isCrossPromotion, &Marn::Ads::Ads::m_isExchange,
              &Marn::Ads::Ads::m_isMarnAdvertising, &Marn::Ads::Ads::m_isHuAds, &Marn::Ads::Ads::m_isAppLovin,
              &Marn::Ads::Ads::m_bannerIsUse, &Marn::Ads::Ads::m_interstitialIsUse,
              &Marn::Ads::Ads::m_rewardIsUse}) {
            a.*f = false;
        }
        // The chosen switch goes on only after the loop, which has just cleared it along with the
        // rest.
        a.*c.field = true;
    });
    initAndStart();
    const std::vector<Value> sent = AdsArguments(fake(), c.request).at(0);
    // All arguments are checked, not only the chosen one, so a switch that lands in two places
    // fails too. For KemboAds, position 2, the request must read false, false, true and then false
    // up to the end.
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i], Value(i == c.position)) << c.request << " argument " << i;
    }
}

// The eight network switches share SetNetworksParams and the three ad unit switches share
// ScenarioInit, each with its own count from 0. The case name becomes part of the test's name, so
// it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchTest,
    ::testing::Values(
        SwitchCase{"Admob", &Marn::Ads::Ads::m_isAdmob, "SetNetworksParams", 0},
        SwitchCase{"Facebook", &Marn::Ads::Ads::m_isFacebook, "SetNetworksParams", 1},
        SwitchCase{"KemboAds", &Marn::Ads::Ads::m_isKemboAds, "SetNetworksParams", 2},
        SwitchCase{"CrossPromotion", &Marn::Ads::Ads::m_isCrossPromotion, "SetNetworksParams", 3},
        SwitchCase{"Exchange", &Marn::Ads::Ads::m_isExchange, "SetNetworksParams", 4},
        SwitchCase{"MarnAdvertising", &Marn::Ads::Ads::m_isMarnAdvertising, "SetNetworksParams", 5},
        SwitchCase{"HuAds", &Marn::Ads::Ads::m_isHuAds, "SetNetworksParams", 6},
        SwitchCase{"AppLovin", &Marn::Ads::Ads::m_isAppLovin, "SetNetworksParams", 7},
        SwitchCase{"Banner", &Marn::Ads::Ads::m_bannerIsUse, "ScenarioInit", 0},
        SwitchCase{"Interstitial", &Marn::Ads::Ads::m_interstitialIsUse, "ScenarioInit", 1},
        SwitchCase{"Reward", &Marn::Ads::Ads::m_rewardIsUse, "ScenarioInit", 2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdsStartTest, OnlyTheFirstInitMakesTheServiceAndOnlyTheFirstStartingStarts) {
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    Marn::Ads::Platforms::IMarnAds* made = Marn::Ads::MarnAds::getInstance();
    // A second Init returns false although a service exists: the result tells whether this call
    // made it, not whether one is there.
    EXPECT_FALSE(Marn::Ads::MarnAds::Init());
    EXPECT_EQ(Marn::Ads::MarnAds::getInstance(), made);
    EXPECT_EQ(logged("Create _MarnAds ..."), 1);
    EXPECT_EQ(fake().count(Utils::MarnAds, engine::kConstructorName), 1u);

    engine::GameObject& service = driver.get("_MarnAds");
    EXPECT_EQ(driver.find("_MarnAds/_MNotifier"), nullptr) << "not before the start";
    ads().Starting([this] { ++starts; });
    // The record's size is taken after the first start, so any crossing made by the second one
    // shows as growth.
    const std::size_t sent = fake().record().size();
    int late = 0;
    ads().Starting([&late] { ++late; });
    EXPECT_EQ(fake().record().size(), sent) << "a second start sends nothing";
    // A second start must not add another _MNotifier either, which the bridge's record alone would
    // not show.
    EXPECT_EQ(service.transform().childCount(), 1);
    EXPECT_EQ(service.transform().child(0).gameObject().name(), "_MNotifier");

    // The plugin's report reaches the callback of the first Starting. The second callback was
    // dropped, not queued or put in the first one's place.
    reportStart();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(late, 0);
}

TEST_F(AdsStartTest, ASecondInitLocalKeepsTheClientAndSaysSo) {
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    // Init has logged lines of its own; clearing them makes the counts below speak of the second
    // InitLocal alone.
    driver.clearLogs();
    // The cast goes from the interface that ads() gives to the concrete class, and being a cast to
    // a reference it throws if the service is of another type.
    dynamic_cast<Marn::Ads::Ads&>(ads()).InitLocal(nullptr);
    EXPECT_EQ(logged("InitPlatform = ERROR"), 1);
    EXPECT_EQ(logsAt(engine::log::Level::Error).size(), 1u);
    EXPECT_EQ(fake().count(Utils::MarnAds, engine::kConstructorName), 1u);
}

TEST_F(AdsStartTest, ASecondRewardNotifierIsNeitherKeptNorRegistered) {
    initAndStart();
    Marn::Ads::Notifiers::NotifierReward* first = Marn::Ads::Notifiers::NotifierReward::getInstance();
    ASSERT_NE(first, nullptr);
    // The extra component goes on the same object as the first. It still carries its own ad unit
    // type, but it neither takes over getInstance nor registers a second time with the plugin.
    auto& second = driver.get("_MarnAds/_MNotifier").addComponent<Marn::Ads::Notifiers::NotifierReward>();
    EXPECT_EQ(second.me_adUnitType, Marn::Ads::Common::Enums::EAdUnitType::REWARD);
    EXPECT_EQ(Marn::Ads::Notifiers::NotifierReward::getInstance(), first);
    EXPECT_EQ(fake().count(Utils::NotifierAdUnitType, "AddNotifier_REWARD"), 1u);
}

struct BrokenTemplate {
    const char* name;
    // True means the template is found but builds an object without the ads component; false means
    // there is no template at all.
    bool isThere;
};

class BrokenTemplateTest : public testing::AdsTest, public ::testing::WithParamInterface<BrokenTemplate> {};

TEST_P(BrokenTemplateTest, InitSaysWhatIsMissingAndMakesNoService) {
    if (GetParam().isThere) {
        scene().templates().add(engine::Template{"_MarnAds", [](engine::GameObject&) {}});
    } else {
        scene().templates() = engine::TemplateRegistry{};
    }
    EXPECT_FALSE(Marn::Ads::MarnAds::Init());
    EXPECT_EQ(Marn::Ads::MarnAds::getInstance(), nullptr);
    EXPECT_EQ(logsAt(engine::log::Level::Error).size(), 1u);
    EXPECT_EQ(logged("Create _MarnAds ..."), 0);
    EXPECT_EQ(driver.find("_MarnAds"), nullptr);
    EXPECT_TRUE(fake().entries(Utils::MarnAds, engine::kConstructorName).empty());
    // The scene is counted after a frame has run. By then even an object built from the bare
    // template must be gone, not merely hidden from a search by name.
    driver.frames(1);
    EXPECT_EQ(scene().objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Templates, BrokenTemplateTest,
                         ::testing::Values(BrokenTemplate{"NoTemplate", false},
                                           BrokenTemplate{"NoAds", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdsStartTest, WithoutTheTestIdsTheStartSaysSoAndGoesOn) {
    scene().templates().add(engine::Template{"_MarnAds", [](engine::GameObject& root) {
                                                 // This template has the ads component and nothing
                                                 // else, so test mode is on with no component to take
                                                 // the test ids from.
                                                 root.addComponent<Marn::Ads::MarnAds>().m_isTesting = true;
                                             }});
    initAndStart();
    EXPECT_EQ(logsAt(engine::log::Level::Error).size(), 1u);
    const std::vector<std::string> requests = AdsRequests(fake());
    // Only the AddNetwork calls drop out; the other five requests keep their usual order. The
    // missing ids are reported by one error for the whole start, not one for each network.
    EXPECT_EQ(requests, (std::vector<std::string>{"ScenarioInit", "SetNetworksParams", "CreateBannerXml",
                                                  "InterstitialSetPeriodShow", "Starting"}));
}

}  // namespace
}  // namespace camp
