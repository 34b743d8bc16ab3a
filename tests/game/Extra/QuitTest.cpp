// The quit dialog: asked in the device's language, carried out by the service on any answer
// that comes, asked for or not; a failed request counts as yes.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Extra/ExtraTest.h"

namespace camp {
namespace {

using engine::Value;
using testing::AdsRequestCount;
using testing::ExtrasArguments;

class ExtrasQuitTest : public testing::ExtraTest {};

TEST_F(ExtrasQuitTest, TheDialogIsAskedForInTheDevicesLanguage) {
    makeServices();
    for (int language : {10, 0, 41, 42}) {
        os().setSystemLanguage(language);
        extras().AppTryQuit();
    }
    EXPECT_EQ(ExtrasArguments(fake(), "AppTryQuitShow"),
              (std::vector<std::vector<Value>>{{10}, {0}, {41}, {42}}));
    EXPECT_FALSE(driver.quitRequested()) << "nothing answered yet";
}

// The OS of a desktop that does nothing, noting what the ads plugin had heard when the quit
// came: so the order of the two shows.
class QuitWatchingOs final : public engine::OsServices {
public:
    explicit QuitWatchingOs(engine::FakePlugin& fake) : fake_(fake) {}
    std::string openUrl(std::string_view /*url*/) override { return {}; }
    void requestQuit() override {
        appQuitsBeforeTheQuit.push_back(AdsRequestCount(fake_, "AppQuit"));
        OsServices::requestQuit();
    }
    void setKeepAwake(bool /*keepAwake*/) override {}
    void setThreadLocale(std::string_view /*tag*/) override {}
    int systemLanguage() const override { return engine::kEnglishLanguage; }
    std::string appIdentifier() const override { return "org.camptrip.test"; }
    engine::DeviceKind deviceKind() const override { return engine::DeviceKind::Other; }

    std::vector<int> appQuitsBeforeTheQuit;

private:
    engine::FakePlugin& fake_;
};

TEST_F(ExtrasQuitTest, YesTellsTheAdsPluginThenQuitsAlsoWhenNobodyAsked) {
    auto watching = std::make_unique<QuitWatchingOs>(fake());
    QuitWatchingOs& watched = *watching;
    scene().platform().setOs(std::move(watching));
    makeServices();
    answer("OnAppTryQuit", {0});  // never asked for
    EXPECT_EQ(watched.appQuitsBeforeTheQuit, std::vector<int>{1});
    EXPECT_TRUE(driver.quitRequested());
    EXPECT_EQ(errors(), 0);
}

class ExtrasQuitAnswerTest : public ExtrasQuitTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExtrasQuitAnswerTest, AnyOtherAnswerLogsAndTheGameGoesOn) {
    makeServices();
    extras().AppTryQuit();
    answer("OnAppTryQuit", {GetParam()});
    EXPECT_EQ(logged("pressed the button Continue"), 1);
    EXPECT_FALSE(driver.quitRequested());
    EXPECT_EQ(AdsRequestCount(fake(), "AppQuit"), 0);
    driver.frames(1);
    EXPECT_FALSE(driver.hasStopped());
}

INSTANTIATE_TEST_SUITE_P(Answers, ExtrasQuitAnswerTest, ::testing::Values(1, 2, 3, 7, -1));

TEST_F(ExtrasQuitTest, AFailedRequestQuitsAtOnce) {
    makeServices();
    fake().fail(testing::kMarnExtraClass, "AppTryQuitShow", "the plugin is gone");
    extras().AppTryQuit();
    EXPECT_EQ(AdsRequestCount(fake(), "AppQuit"), 1);
    EXPECT_TRUE(scene().platform().os().isQuitRequested());
}

TEST_F(ExtrasQuitTest, WithoutTheAdsServiceYesWarnsAndStillQuits) {
    ASSERT_TRUE(Marn::Extra::MarnExtra::Init());
    answer("OnAppTryQuit", {0});
    EXPECT_EQ(logged("AppTryQuit: there is no ads service to tell that the app quits"), 1);
    EXPECT_TRUE(driver.quitRequested());
}

}  // namespace
}  // namespace camp
