// The site and more-games links: built from the template and the ads service's app id, sent to
// no plugin, opened by the OS service as they are.

#include <ostream>
#include <string>
#include <vector>

#include "Extra/ExtraTest.h"

namespace camp {
namespace {

class ExtrasLinksTest : public testing::ExtraTest {};

struct SiteCase {
    const char* package;
    const char* page;
    friend void PrintTo(const SiteCase& c, std::ostream* os) { *os << '"' << c.package << '"'; }
};

class ExtrasSiteTest : public ExtrasLinksTest, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(ExtrasSiteTest, TheSitePageIsTheSiteThenGameThenThePackage) {
    const SiteCase c = GetParam();
    tweakAds([&c](Marn::Ads::Ads& ads) { ads.m_GooglePlay_PackageName = c.package; });
    tweakExtras([](Marn::Extra::Extra& e) { e.m_urlYourSite = "https://example.org"; });
    makeServices();
    extras().ShowSite();
    EXPECT_EQ(opened(), std::vector<std::string>{c.page});
    EXPECT_TRUE(testing::ExtrasRequests(fake()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Packages, ExtrasSiteTest,
    ::testing::Values(SiteCase{"com.example.pkg", "https://example.org/game/com.example.pkg"},
                      // An empty field: the application's identifier; a short one as it is.
                      SiteCase{"", "https://example.org/game/org.camptrip.game"},
                      SiteCase{"abcde", "https://example.org/game/abcde"}));

TEST_F(ExtrasLinksTest, MoreGamesIsThePublishersListInTheStore) {
    tweakExtras([](Marn::Extra::Extra& e) { e.m_developerName = "Acme"; });
    makeServices();
    extras().ShowMoreGames();
    EXPECT_EQ(opened(), std::vector<std::string>{"market://search?q=pub:Acme"});
    EXPECT_TRUE(testing::ExtrasRequests(fake()).empty());
}

TEST_F(ExtrasLinksTest, WithoutTheAdsServiceTheSiteAndStoreLinksWarnAndOpenNothing) {
    tweakExtras([](Marn::Extra::Extra& e) { e.m_developerName = "Acme"; });
    ASSERT_TRUE(Marn::Extra::MarnExtra::Init());
    extras().ShowSite();
    extras().ShowRate(nullptr);
    answer("OnRateDialogResult", {5});
    EXPECT_EQ(fake().count(testing::kMarnExtraClass, "SendRateDialogAnalitics"), 1u);
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(logged("GetUrlSite: there is no ads service to take the app id from; no link"), 1);
    EXPECT_EQ(logged("GetUrlRate: there is no ads service to take the app id from; no link"), 1);
    EXPECT_EQ(errors(), 0);

    extras().ShowMoreGames();  // needs no app id
    EXPECT_EQ(opened(), std::vector<std::string>{"market://search?q=pub:Acme"});
}

}  // namespace
}  // namespace camp
