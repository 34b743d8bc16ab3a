/*
 * Checks what the main menu asks of the ads and extras services by reading the requests that reach
 * the fake plugin and the recording OS. The ads tests follow the banner from the service's start
 * to its display, the parameterized ones press each button with and without the extras service,
 * and the rate tests silence the fake's answers to send their own. Whether a test calls a
 * service's Init, and when, decides which requests it sees.
 */
#include <ostream>
#include <string>
#include <vector>

#include "MainMenuTest.h"
#include "engine/platform/recording_os.h"
#include "game/Services/Ads/MarnAds.h"
#include "game/Services/Extra/MarnExtra.h"
#include "game/Services/Extra/Platforms/Android/FakeExtrasPlugin.h"
#include "support/AdsPlugin.h"
#include "support/ExtrasPlugin.h"

namespace camp {
namespace {

using testing::AdsArguments;
using testing::AdsRequestCount;
using testing::AdsRequests;
using testing::ExtrasRequests;
using testing::StartReportWhenFired;

class ServicesTest : public testing::MainMenuTest {
protected:
    engine::FakePlugin& fake() { return testing::FakeOf(scene()); }
};

TEST_F(ServicesTest, WhenTheMenuMakesTheAdsServiceTheBannerWaitsForItsStart) {
    // Has to come before the first frames, in which the menu starts the service; the start report
    // is then held until fire() below.
    StartReportWhenFired(scene());
    driver.frames(5);
    EXPECT_EQ(AdsRequestCount(fake(), "Starting"), 1);
    EXPECT_EQ(AdsRequestCount(fake(), "BannerShow"), 0);

    // The count of 1 shows that exactly one report was waiting; the next frame lets the banner
    // follow.
    ASSERT_EQ(fake().fire(), 1u);
    driver.frames(1);
    const std::vector<std::string> requests = AdsRequests(fake());
    ASSERT_GE(requests.size(), 3u);
    // Read from the end, because earlier requests may precede these three; nothing may come
    // between them.
    EXPECT_EQ(requests.back(), "BannerSetBackground");
    EXPECT_EQ(requests[requests.size() - 2], "BannerShow");
    EXPECT_EQ(requests[requests.size() - 3], "Starting");
    EXPECT_EQ(AdsArguments(fake(), "BannerSetBackground"), (std::vector<std::vector<engine::Value>>{{true}}));
    driver.seconds(1);
    // The count is still 1 a second later, so the banner is not asked for again on later frames.
    EXPECT_EQ(AdsRequestCount(fake(), "BannerShow"), 1);
}

TEST_F(ServicesTest, WhenTheAdsServiceExistsAlreadyTheBannerComesInTheFirstFrame) {
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());  // as the splash does
    // Leaves out what Init itself requested: with 3 requests so far, the comparison starts at the
    // fourth.
    const std::size_t before = AdsRequests(fake()).size();
    driver.frames(1);
    const std::vector<std::string> requests = AdsRequests(fake());
    EXPECT_EQ(
        std::vector<std::string>(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end()),
        (std::vector<std::string>{"BannerShow", "BannerSetBackground"}));
    EXPECT_EQ(AdsArguments(fake(), "BannerSetBackground"), (std::vector<std::vector<engine::Value>>{{true}}));
    driver.seconds(1);
    EXPECT_EQ(AdsRequestCount(fake(), "Starting"), 0);
}

TEST_F(ServicesTest, PauseAndResumeReachThePlugin) {
    // Lets the menu run first; each report then gets a frame of its own, and both must arrive once
    // and in order.
    driver.frames(2);
    scene().reportApplicationPause(true);
    driver.frames(1);
    scene().reportApplicationPause(false);
    driver.frames(1);
    EXPECT_EQ(AdsArguments(fake(), "ApplicationPause"),
              (std::vector<std::vector<engine::Value>>{{true}, {false}}));
}

struct ButtonCase {
    const char* button;
    const char* clip;
    // What the service then asks of the plugin, and of the OS ("" for nothing).
    std::vector<std::string> requests;
    const char* osRequest;
    // GoogleTest prints a failing case through this, giving the button's name instead of the
    // struct's raw bytes.
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.button; }
};

class ExtrasButtonTest : public testing::MainMenuTest, public ::testing::WithParamInterface<ButtonCase> {
protected:
    engine::RecordingOs& os() { return *scene().platform().recordingOs(); }
};

TEST_P(ExtrasButtonTest, WithoutTheExtrasServiceTheButtonOnlyPlaysItsSound) {
    const ButtonCase c = GetParam();
    settle();
    ASSERT_TRUE(driver.tap(c.button));
    driver.seconds(0.5);
    EXPECT_EQ(starts(c.clip), 1);
    EXPECT_TRUE(ExtrasRequests(testing::FakeOf(scene())).empty());
    // Counts cannot be negative, so a sum of 0 means that neither request was made.
    EXPECT_EQ(os().count("openUrl") + os().count("requestQuit"), 0);
}

TEST_P(ExtrasButtonTest, WithTheExtrasServiceTheButtonPlaysItsSoundAndReachesIt) {
    const ButtonCase c = GetParam();
    ASSERT_TRUE(Marn::Extra::MarnExtra::Init());
    settle();
    const std::size_t before = ExtrasRequests(testing::FakeOf(scene())).size();  // the slide-in's rate value
    ASSERT_TRUE(driver.tap(c.button));
    driver.seconds(0.5);
    EXPECT_EQ(starts(c.clip), 1);
    const std::vector<std::string> requests = ExtrasRequests(testing::FakeOf(scene()));
    EXPECT_EQ(
        std::vector<std::string>(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end()),
        c.requests);
    for (const char* what : {"openUrl", "requestQuit"}) {
        // Compares the text, not the pointers. For BtnMarn, openUrl must be counted once and
        // requestQuit not at all.
        EXPECT_EQ(os().count(what), std::string_view(what) == c.osRequest ? 1 : 0) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ExtrasButtonTest,
    ::testing::Values(
        // The fake answers the quit dialog yes: the game quits.
        ButtonCase{"BtnExit", "ButtonExit", {"AppTryQuitShow"}, "requestQuit"},
        // It answers the rate dialog 0: the analytics hear it, no store page opens.
        ButtonCase{"BtnRate", "ButtonEstimate", {"ShowRateDialog", "SendRateDialogAnalitics"}, ""},
        ButtonCase{"BtnMarn", "ButtonGoToSite", {}, "openUrl"}),
    [](const auto& test) { return std::string(test.param.button); });

struct RateCase {
    int answer;
    bool isHidden;
    friend void PrintTo(const RateCase& c, std::ostream* os) { *os << "answer " << c.answer; }
};

class RateButtonTest : public testing::MainMenuTest {
protected:
    // Silenced in the constructor, before a test body can tap the button; otherwise the fake's own
    // answer to the dialog would get in before rateResult.
    RateButtonTest() { Marn::Extra::Platforms::Android::StopAnsweringExtras(testing::FakeOf(scene())); }
    // The plugin's rate result, taken at the next frame.
    void rateResult(int value) {
        // Goes in through the extras proxy, so the tests start MarnExtra before they call this.
        testing::FakeOf(scene()).invoke(testing::ExtrasProxy(testing::FakeOf(scene())), "OnRateDialogResult",
                                        {value});
        driver.frames(1);
    }
};

class RateAnswerTest : public RateButtonTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateAnswerTest, ARateAboveZeroHidesTheRateButton) {
    const RateCase c = GetParam();
    Marn::Extra::MarnExtra::Init();
    settle();
    ASSERT_TRUE(driver.tap("BtnRate"));
    driver.seconds(0.5);
    ASSERT_EQ(testing::FakeOf(scene()).count(testing::kMarnExtraClass, "ShowRateDialog"), 1u);
    // The button must still be there after the tap, which shows that the answer hides it and not
    // the press.
    EXPECT_TRUE(get(testing::kRate).activeSelf());

    rateResult(c.answer);
    EXPECT_EQ(get(testing::kRate).activeSelf(), !c.isHidden);
}

// 0 and 1 lie on either side of the limit: 1 is the smallest answer that hides the button.
INSTANTIATE_TEST_SUITE_P(Answers, RateAnswerTest,
                         ::testing::Values(RateCase{0, false}, RateCase{1, true}, RateCase{5, true}),
                         [](const auto& test) { return "Answer" + std::to_string(test.param.answer); });

TEST_F(RateButtonTest, ARatedGameKeepsTheRateButtonHiddenForTheRestOfTheRun) {
    Marn::Extra::MarnExtra::Init();
    settle();
    driver.tap("BtnRate");
    driver.seconds(0.5);
    rateResult(4);
    ASSERT_FALSE(get(testing::kRate).activeSelf());

    // The round trip makes the menu show itself and slide its buttons in again, which must not
    // bring the rate button back.
    backToTheMenu(playIntoTheBackpack());
    settle();
    EXPECT_FALSE(get(testing::kRate).activeSelf());
    // A hidden button cannot be hit, so the tap reports false.
    EXPECT_FALSE(driver.tap("BtnRate"));
}

}  // namespace
}  // namespace camp
