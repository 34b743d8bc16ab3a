/*
 * Presses the back button in four phases of the butterfly game and follows the view until it is
 * gone and the map shows. The fixture opens the view, Reach brings it to the phase, and one shared
 * test body does the rest.
 */
#include <string>

#include "ButterfliesFixture.h"

namespace camp {
namespace {

// The back button, at any moment, a catch included: "BtnBack", then the kept map again by the
// quick return, without the finish sound.
class ButterfliesBackTest : public testing::ButterfliesTest,
                            public ::testing::WithParamInterface<const char*> {
protected:
    // "standing" matches no branch and leaves the view as opened, and so would a misspelt phase.
    // The string_view makes == compare text and not pointers.
    void Reach(std::string_view phase) {
        if (phase == std::string_view("walking")) {
            ClearTheGround();
            TapGround({1.2f, 0.3f});
        } else if (phase == std::string_view("catching")) {
            TapButterfly(AskedFor());
            ASSERT_GE(driver.runUntil([&] { return view().isTimer; }, 30), 0);
            driver.frames(40);  // the net is out
        } else if (phase == std::string_view("finishing")) {
            for (int i = 0; i < 5; ++i) {
                CatchTheAskedFor();
            }
            driver.frames(60);
        }
    }
};

TEST_P(ButterfliesBackTest, TheBackButtonLeadsToTheKeptMap) {
    OpenView();
    Reach(GetParam());
    // Taken after Reach, so sounds from the way there do not count and "BtnBack" must be the first
    // new one.
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap("BtnBack"));
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 10), 0);
    EXPECT_EQ(driver.clipsStarted(since).front(), "BtnBack");
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_EQ(StartsOf("FinishSound_1", since) + StartsOf("FinishSound_2", since), 0);
    // Checks again after three seconds, in case a finish sound starts late.
    driver.seconds(3);
    EXPECT_EQ(StartsOf("FinishSound_1", since) + StartsOf("FinishSound_2", since), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Phases, ButterfliesBackTest,
                         ::testing::Values("standing", "walking", "catching", "finishing"));

}  // namespace
}  // namespace camp
