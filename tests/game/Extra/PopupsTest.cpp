// Popups, the camera check, the permission requests and toasts, as the plugin gets them and as
// their answers come back.

#include <string>
#include <vector>

#include "Extra/ExtraTest.h"

namespace camp {
namespace {

using engine::Value;
using Marn::Extra::EButtonResponse;
using testing::ExtrasArguments;

// Each test asks through extras(), replies with answer(), which also runs the frame that delivers
// the reply, and then looks at the strings sent or at what was heard. noting(tag) records tag x
// 100 plus the answer, so 201 means that the second callback got answer 1. The tests pin two
// different rules for a request made while another waits: a popup is refused, a camera check takes
// the earlier one's place.
class ExtrasPopupsTest : public testing::ExtraTest {
protected:
    ExtrasPopupsTest() { makeServices(); }
    // A callback that notes what it got, after the tag.
    Marn::Extra::dg_OnPopups noting(int tag) {
        return [this, tag](EButtonResponse r) { heard.push_back(tag * 100 + static_cast<int>(r)); };
    }
    std::vector<int> heard;
};

TEST_F(ExtrasPopupsTest, OneTwoAndThreeButtonsSendThreeFourAndFiveStringsInOrder) {
    extras().PopupsShow(noting(1), "t", "m", "yes");
    // Each popup has to be answered before the next is asked for, or the next would not be sent.
    answer("OnPopupsResponse", {0});
    extras().PopupsShow(noting(2), "t", "m", "yes", "no");
    answer("OnPopupsResponse", {1});
    extras().PopupsShow(noting(3), "t", "m", "yes", "no", "later");
    answer("OnPopupsResponse", {2});
    EXPECT_EQ(ExtrasArguments(fake(), "PopupsShow"),
              (std::vector<std::vector<Value>>{
                  {"t", "m", "yes"}, {"t", "m", "yes", "no"}, {"t", "m", "yes", "no", "later"}}));
    EXPECT_EQ(heard, (std::vector<int>{100, 201, 302}));
}

// The refusal is silent: the second caller gets no answer and no notice. Answer 7 goes to the
// first callback as 100 + 7 = 107 and frees the place, the 0 after it finds nobody, and the third
// popup is sent again.
TEST_F(ExtrasPopupsTest, APopupWhileOneWaitsIsNotSentAndItsCallbackNeverRuns) {
    extras().PopupsShow(noting(1), "first", "m", "ok");
    extras().PopupsShow(noting(2), "second", "m", "ok");
    EXPECT_EQ(ExtrasArguments(fake(), "PopupsShow").size(), 1u);

    answer("OnPopupsResponse", {7});  // no button's number: passed on as it came
    answer("OnPopupsResponse", {0});  // nothing waits now
    EXPECT_EQ(heard, std::vector<int>{107});

    extras().PopupsShow(noting(3), "third", "m", "ok");
    EXPECT_EQ(ExtrasArguments(fake(), "PopupsShow").back(), (std::vector<Value>{"third", "m", "ok"}));
}

// It is the stored callback that marks a popup as waiting. Without one the popup is still sent,
// but the next is not held back, and the answer that follows goes to the second callback.
TEST_F(ExtrasPopupsTest, APopupWithoutACallbackLeavesNothingWaiting) {
    extras().PopupsShow(nullptr, "first", "m", "ok");
    extras().PopupsShow(noting(2), "second", "m", "ok");
    EXPECT_EQ(ExtrasArguments(fake(), "PopupsShow").size(), 2u);
    answer("OnPopupsResponse", {1});
    EXPECT_EQ(heard, std::vector<int>{201});
}

// The place is freed only after the callback returns, so a popup asked for inside it is refused.
// The second answer proves it: had the inner popup been kept, 203 would follow the 3. Code that
// wants a follow-up popup must ask after the callback has ended.
TEST_F(ExtrasPopupsTest, APopupAskedInsideThePopupCallbackIsRefused) {
    extras().PopupsShow(
        [this](EButtonResponse r) {
            heard.push_back(static_cast<int>(r));
            extras().PopupsShow(noting(2), "inside", "m", "ok");
        },
        "first", "m", "ok");
    answer("OnPopupsResponse", {3});
    answer("OnPopupsResponse", {3});
    EXPECT_EQ(heard, std::vector<int>{3});
    EXPECT_EQ(ExtrasArguments(fake(), "PopupsShow").size(), 1u);
}

// Both checks reach the plugin, but only the latest callback is kept. The first answer gives 200
// and uses it up, so the second answer is dropped.
TEST_F(ExtrasPopupsTest, ASecondCameraCheckReplacesTheFirst) {
    extras().CheckPermissionCamera(noting(1));
    extras().CheckPermissionCamera(noting(2));
    answer("OnCheckPermissionCamera", {0});
    answer("OnCheckPermissionCamera", {0});
    EXPECT_EQ(heard, std::vector<int>{200});
    EXPECT_EQ(fake().count(testing::kMarnExtraClass, "CheckPermissionCamera"), 2u);
}

TEST_F(ExtrasPopupsTest, ToastsSendTheirTimeCodeBeforeTheText) {
    extras().ShowToastShort("short one");
    extras().ShowToastLong("long one");
    // The code is 1 for the short toast and 0 for the long one.
    EXPECT_EQ(ExtrasArguments(fake(), "ToastShow"),
              (std::vector<std::vector<Value>>{{1, "short one"}, {0, "long one"}}));
}

TEST_F(ExtrasPopupsTest, PermissionRequestsAreSentAndTheirAnswersDoNothing) {
    extras().CheckPermissionCamera(noting(1));
    extras().ShowRequestPermissionCamera();
    extras().ShowRequestPermissionMicrophone();
    // These answers arrive under names of their own, so they cannot be taken for the answer to the
    // camera check.
    answer("OnShowRequestPermissionCamera", {0});
    answer("OnShowRequestPermissionMicrophone", {1});
    EXPECT_TRUE(heard.empty()) << "the camera check still waits for its own answer";
    EXPECT_EQ(testing::ExtrasRequests(fake()),
              (std::vector<std::string>{"CheckPermissionCamera", "ShowRequestPermissionCamera",
                                        "ShowRequestPermissionMicrophone"}));
    // The check's callback was left in place all along and now gets its answer, 100 + 1.
    answer("OnCheckPermissionCamera", {1});
    EXPECT_EQ(heard, std::vector<int>{101});
    EXPECT_EQ(errors(), 0);
}

}  // namespace
}  // namespace camp
