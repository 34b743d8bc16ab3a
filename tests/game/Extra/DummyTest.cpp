// The dummy client: a platform with no plugin behind it, answering at once or never.

#include <string>
#include <vector>

#include "Extra/ExtraTest.h"
#include "game/Services/Extra/Platforms/Dummy/ClientDummy.h"
#include "game/Services/Extra/Platforms/Platform.h"

namespace camp {
namespace {

using Marn::Extra::EButtonResponse;
using Marn::Extra::Platforms::Platform;
using Marn::Extra::Platforms::Dummy::ClientDummy;

// Runs the service against ClientDummy in place of the plugin's client. The constructor sets the
// package name and the client factory before makeServices(), which builds from both. The factory
// hands the client the IOnPlatform it reports to, so the tests can answer through dummy()
// directly, with no proxy and no frame.
class ExtrasDummyTest : public testing::ExtraTest {
protected:
    ExtrasDummyTest() {
        tweakAds([](Marn::Ads::Ads& ads) { ads.m_GooglePlay_PackageName = "com.example.pkg"; });
        Platform::MakeForTests([](Marn::Extra::Platforms::IOnPlatform& onPlatform) {
            return std::make_unique<ClientDummy>(onPlatform);
        });
        makeServices();
    }
    // The cast to a reference throws if another client is installed, so a test cannot go on with
    // the wrong one.
    ClientDummy& dummy() { return dynamic_cast<ClientDummy&>(Platform::getInstance().client()); }
    std::vector<int> heard;
};

TEST_F(ExtrasDummyTest, TheRateDialogIsAnsweredZeroInsideTheCallAndNothingOpens) {
    EXPECT_EQ(extras().GetRateValue(), 0);
    extras().ShowRate([this](int v) { heard.push_back(v); });
    // No frame has run since ShowRate, so the callback was called before it returned.
    EXPECT_EQ(heard, std::vector<int>{0});
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(testing::ExtrasRequests(fake()).empty());
    EXPECT_EQ(fake().count(testing::kMarnExtraClass, engine::kConstructorName), 0u) << "no plugin object";
}

TEST_F(ExtrasDummyTest, OnePopupBlocksEveryLaterOneAndItsAnswersReachThePlatformUnchanged) {
    extras().PopupsShow([this](EButtonResponse r) { heard.push_back(static_cast<int>(r)); }, "t", "m", "ok");
    // The added 100 tells the callbacks apart: had this one been kept, the answer 7 would be heard
    // as 107.
    extras().PopupsShow([this](EButtonResponse r) { heard.push_back(100 + static_cast<int>(r)); }, "t", "m",
                        "ok");
    driver.frames(2);
    EXPECT_TRUE(heard.empty()) << "never answered by itself";
    // 7 is no button's number; it comes through the enum unchanged, as nothing on the way limits
    // the range.
    dummy().OnPopupsResponse(7);
    EXPECT_EQ(heard, std::vector<int>{7});
}

TEST_F(ExtrasDummyTest, ItsQuitAnswerQuits) {
    os().setSystemLanguage(engine::kEnglishLanguage);
    extras().AppTryQuit();
    // The dummy answers yes within the call, so the ads plugin has been told and the quit
    // requested without a frame.
    EXPECT_EQ(testing::AdsRequestCount(fake(), "AppQuit"), 1);
    EXPECT_TRUE(scene().platform().os().isQuitRequested());
}

TEST_F(ExtrasDummyTest, ItBuildsTheLinksAsThePluginClientDoes) {
    EXPECT_EQ(dummy().GetUrlSite("https://example.org"), "https://example.org/game/com.example.pkg");
    EXPECT_EQ(dummy().GetUrlRate(""), "market://details?id=com.example.pkg");
    EXPECT_EQ(dummy().GetUrlMoreGames("Acme"), "market://search?q=pub:Acme");
}

}  // namespace
}  // namespace camp
