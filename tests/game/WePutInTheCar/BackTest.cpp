#include "BusViewTest.h"

namespace camp {
namespace {

// The back button works in every phase; afterwards the view plays nothing more, though its
// routines run on until it is gone (the door opens just after a back late in the drive-up).
class BusBackTest : public testing::BusViewTest, public ::testing::WithParamInterface<const char*> {
protected:
    bool Reached(std::string_view phase) {
        if (phase == "drive-up") {
            // A second into the drive-up, some 0.6 s before the bus stops.
            return view().isEffectOfRiding && scene().frame() >= madeAt + 60;
        }
        if (phase == "walk-out") {
            return inView("Family/MotherSide").activeSelf();
        }
        return view().isFamalyInOutHouse;  // the arrow waits for the son
    }
};

TEST_P(BusBackTest, TheBackButtonLeadsToTheMenuAndSilencesTheView) {
    WePutInTheCarConrtoller& v = OpenView();
    ASSERT_GE(driver.runUntil([&] { return Reached(GetParam()); }, 60), 0);
    ASSERT_GE(driver.runUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }), 0);

    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap("BtnBack"));
    // The button grows back to full size before it acts.
    ASSERT_GE(driver.runUntil([&] { return v.isBtnBackCliced; }, 1), 0);
    EXPECT_FALSE(v.isCanPlaySounds);
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 10), 0);
    EXPECT_TRUE(get("Main/MainMenu").activeSelf());
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"BtnBack"});
}

INSTANTIATE_TEST_SUITE_P(Phases, BusBackTest, ::testing::Values("drive-up", "walk-out", "arrow"));

}  // namespace
}  // namespace camp
