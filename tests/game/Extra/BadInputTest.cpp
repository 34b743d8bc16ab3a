// What the extras side does with what it cannot use: no plugin class, answers of the wrong
// shape, settings that would make a link no system should open or a shell would split.

#include <memory>
#include <string>
#include <vector>

#include "Extra/ExtraTest.h"
#include "engine/platform/desktop_os.h"
#include "engine/platform/stub_opener.h"

namespace camp {
namespace {

using Marn::Extra::EButtonResponse;

// Each test breaks one thing the extras service relies on and then counts the errors logged and
// what still gets through. Changes to the plugin class, the templates or the OS come before
// makeServices(), since a template's tweak runs only when the object is built from it. Failures
// set on a single plugin method can come later.
class ExtrasBadInputTest : public testing::ExtraTest {};

TEST_F(ExtrasBadInputTest, WithoutThePluginsClassOneErrorAndTheExitButtonStillQuits) {
    // With the class gone, the service is still made and its construction logs the single error.
    // The calls below must add none, so the count is still 1 after the frame.
    scene().platform().bridge().forget(testing::kMarnExtraClass);
    makeServices();
    EXPECT_EQ(errors(), 1) << "the construction's";
    EXPECT_EQ(extras().GetRateValue(), 0);
    std::vector<int> heard;
    extras().ShowRate([&heard](int v) { heard.push_back(v); });
    extras().PopupsShow(nullptr, "t", "m", "ok");
    extras().ShowToastShort("x");
    driver.frames(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(errors(), 1);

    // The quit dialog cannot be shown, and a failed request counts as yes. The ads plugin is told
    // and the quit requested inside the call, with no frame run in between.
    extras().AppTryQuit();
    EXPECT_EQ(testing::AdsRequestCount(fake(), "AppQuit"), 1);
    EXPECT_TRUE(scene().platform().os().isQuitRequested());
}

TEST_F(ExtrasBadInputTest, AMissingMethodIsOneErrorNamingItAndReadsAsNotRated) {
    makeServices();
    fake().fail(testing::kMarnExtraClass, "GetRateValue", "no rating here");
    EXPECT_EQ(extras().GetRateValue(), 0);
    ASSERT_EQ(errors(), 1);
    bool named = false;
    for (const auto& line : driver.logs()) {
        // Lines of every level are searched; the assertion above has already fixed the number of
        // errors at one.
        named = named || line.text.find("GetRateValue") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

TEST_F(ExtrasBadInputTest, APopupAnswerOfTheWrongShapeIsRefusedAtTheProxy) {
    makeServices();
    std::vector<int> heard;
    extras().PopupsShow([&heard](EButtonResponse r) { heard.push_back(static_cast<int>(r)); }, "t", "m",
                        "ok");
    const engine::ObjectRef proxy = testing::ExtrasProxy(fake());
    // The proxy takes exactly one int: a string, an empty list and a long are each turned down,
    // even where the value would read as 0.
    EXPECT_FALSE(fake().invoke(proxy, "OnPopupsResponse", {"0"}).ok());
    EXPECT_FALSE(fake().invoke(proxy, "OnPopupsResponse", {}).ok());
    EXPECT_FALSE(fake().invoke(proxy, "OnPopupsResponse", {0L}).ok());
    driver.frames(1);
    EXPECT_TRUE(heard.empty());

    // The refused answers did not use up the waiting callback, so a well-formed 1 still reaches
    // it.
    answer("OnPopupsResponse", {1});
    EXPECT_EQ(heard, std::vector<int>{1});
}

TEST_F(ExtrasBadInputTest, ASiteThatIsNoWebAddressOpensNothingAndIsAnError) {
    tweakExtras([](Marn::Extra::Extra& e) { e.m_urlYourSite = "javascript:alert(1)"; });
    makeServices();
    extras().ShowSite();
    EXPECT_TRUE(opened().empty());
    ASSERT_EQ(errors(), 1);
    for (const auto& line : driver.logs()) {
        if (line.level == engine::log::Level::Error) {
            // rfind with position 0 can match only at the start, so this checks the prefix and
            // leaves the rest of the message free.
            EXPECT_EQ(line.text.rfind("ShowSite: the link was not opened: ", 0), 0u) << line.text;
        }
    }
}

TEST_F(ExtrasBadInputTest, APublisherNameWithShellSyntaxReachesTheOpenerAsOneArgument) {
    engine::testing::StubOpener stub;
    ASSERT_FALSE(stub.dir().empty());
    // This OS runs the stub as its opener, so the link is read from stub.given() and not from
    // opened(), which lists the recording OS's requests.
    scene().platform().setOs(std::make_unique<engine::DesktopOs>(
        engine::DesktopOsOptions{.opener = stub.opener().string(), .appIdentifier = "org.camptrip.test"}));
    tweakExtras([](Marn::Extra::Extra& e) { e.m_developerName = "Acme;touch x"; });
    makeServices();
    extras().ShowMoreGames();
    const auto given = stub.given();
    ASSERT_TRUE(given.has_value()) << "the opener never ran";
    // The first value is the number of arguments, the second the link. A shell would have cut it
    // at the semicolon, and an unquoted space would have made two arguments.
    EXPECT_EQ(given->first, "1");
    EXPECT_EQ(given->second, "market://search?q=pub:Acme;touch x");
}

}  // namespace
}  // namespace camp
