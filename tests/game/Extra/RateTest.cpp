// The rate dialog: what each result sends and opens, the callback that waits for it, and the
// store page by the store type.

#include <ostream>
#include <string>
#include <vector>

#include "Extra/ExtraTest.h"

namespace camp {
namespace {

using testing::kMarnExtraClass;

// The constructor sets the package name first, then each test calls makeServices() itself, so a
// test can still change settings in between.
class ExtrasRateTest : public testing::ExtraTest {
protected:
    ExtrasRateTest() {
        tweakAds([](Marn::Ads::Ads& ads) { ads.m_GooglePlay_PackageName = "com.example.pkg"; });
    }
    // Counts the calls since the test began, so a second answer of an analysed result gives 2, not
    // 1. The cast lets it be compared with plain int literals.
    int analytics() { return static_cast<int>(fake().count(kMarnExtraClass, "SendRateDialogAnalitics")); }

    // What the callbacks received, in order. Where a test has two callbacks, one adds 100 to its
    // value, so an entry also tells which of them ran.
    std::vector<int> heard;
};

// The two flags are separate because the two effects have different ranges: 3 is analysed but
// opens nothing, 4 does both, 99 does neither.
struct RateCase {
    int result;
    bool isAnalysed;
    bool opensThePage;
    friend void PrintTo(const RateCase& c, std::ostream* os) { *os << "result " << c.result; }
};

class ExtrasRateResultTest : public ExtrasRateTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ExtrasRateResultTest, TheResultSendsTheAnalyticsOpensTheStorePageAndReachesTheCallbackOnce) {
    const RateCase c = GetParam();
    makeServices();
    extras().ShowRate([this](int v) { heard.push_back(v); });
    // Asking sends this one request and nothing more; the rest of the effects wait for the answer.
    EXPECT_EQ(testing::ExtrasRequests(fake()), (std::vector<std::string>{"ShowRateDialog"}));

    answer("OnRateDialogResult", {c.result});
    const std::vector<std::string> page{"market://details?id=com.example.pkg"};
    EXPECT_EQ(analytics(), c.isAnalysed ? 1 : 0);
    EXPECT_EQ(opened(), c.opensThePage ? page : std::vector<std::string>{});
    // The callback gets the raw result, also for -1 and 1000, where no page opens.
    EXPECT_EQ(heard, std::vector<int>{c.result});

    // The same result again, with nothing waiting: analytics and page all the same, no callback.
    answer("OnRateDialogResult", {c.result});
    // The counts add up over both answers: 1 + 1 = 2 for an analysed result, still 0 for 99 and
    // 1000.
    EXPECT_EQ(analytics(), c.isAnalysed ? 2 : 0);
    EXPECT_EQ(opened().size(), c.opensThePage ? 2u : 0u);
    EXPECT_EQ(heard, std::vector<int>{c.result});
}

// The values sit on both sides of each edge: the page starts opening between 3 and 4, and both
// page and analytics stop between 98 and 99. The values -1 and 1000 lie well outside.
INSTANTIATE_TEST_SUITE_P(Results, ExtrasRateResultTest,
                         ::testing::Values(RateCase{-1, true, false}, RateCase{3, true, false},
                                           RateCase{4, true, true}, RateCase{98, true, true},
                                           RateCase{99, false, false}, RateCase{1000, false, false}),
                         [](const auto& test) {
                             // A test name may hold only letters, digits and underscores, so -1
                             // becomes "Minus1".
                             const int r = test.param.result;
                             return (r < 0 ? "Minus" + std::to_string(-r) : std::to_string(r));
                         });

TEST_F(ExtrasRateTest, OfTwoDialogsAskedOnlyTheSecondCallbackRunsAndOnce) {
    makeServices();
    // If this replaced callback still ran, the list would hold 102.
    extras().ShowRate([this](int v) { heard.push_back(100 + v); });
    extras().ShowRate([this](int v) { heard.push_back(v); });
    answer("OnRateDialogResult", {2});
    // The second answer finds no callback left, so the list stays at one entry.
    answer("OnRateDialogResult", {2});
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(fake().count(kMarnExtraClass, "ShowRateDialog"), 2u);
}

TEST_F(ExtrasRateTest, ADialogAskedInsideTheCallbackIsShownButLosesItsCallback) {
    makeServices();
    extras().ShowRate([this](int v) {
        heard.push_back(v);
        // This request is made while the first answer is still being handed out. It reaches the
        // plugin, which makes the count 2, but the answer 2 adds no 102 to the list: a callback
        // given here is not kept.
        extras().ShowRate([this](int w) { heard.push_back(100 + w); });
    });
    answer("OnRateDialogResult", {1});
    EXPECT_EQ(fake().count(kMarnExtraClass, "ShowRateDialog"), 2u);
    answer("OnRateDialogResult", {2});
    EXPECT_EQ(heard, std::vector<int>{1});
}

struct StoreCase {
    Marn::Ads::StoreType store;
    const char* page;
    friend void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.page; }
};

class ExtrasRateStoreTest : public ExtrasRateTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(ExtrasRateStoreTest, TheStorePageFollowsTheStoreType) {
    const StoreCase c = GetParam();
    // Every case fills in the ids of all three stores, so the page can differ only through the
    // store type and not through which id happens to be set.
    tweakAds([&c](Marn::Ads::Ads& ads) {
        ads.m_storeType = c.store;
        ads.m_GooglePlay_PackageName = "com.example.pkg";
        ads.m_Huawei_AppID = "1234";
        ads.m_Apple_AppID = "987";
    });
    // The Huawei page is built from this host and the app id: host, then "/marketshare/app/C",
    // then 1234.
    tweakExtras([](Marn::Extra::Extra& e) { e.m_huaweiShareHost = "https://gallery.example.org"; });
    makeServices();
    // With no callback the answer must still open the page. The result 5 lies between 4 and 98,
    // which both open it.
    extras().ShowRate(nullptr);
    answer("OnRateDialogResult", {5});
    EXPECT_EQ(opened(), std::vector<std::string>{c.page});
}

// The Apple type gives the same page as Google Play, and its own id 987 appears nowhere in it.
INSTANTIATE_TEST_SUITE_P(
    Stores, ExtrasRateStoreTest,
    ::testing::Values(StoreCase{Marn::Ads::StoreType::GooglePlay, "market://details?id=com.example.pkg"},
                      StoreCase{Marn::Ads::StoreType::Huawei,
                                "https://gallery.example.org/marketshare/app/C1234"},
                      StoreCase{Marn::Ads::StoreType::Apple, "market://details?id=com.example.pkg"}));

}  // namespace
}  // namespace camp
