/*
 * Drives the picnic view frame by frame and checks how the family walks in and how the item panel
 * follows. A test opens the view, lets time run, then looks back through the recorded sound starts
 * and stops, whose frame numbers are compared with setUpFrame. Walkers sent far away do not arrive
 * while a test runs, which lets footsteps and panel be timed apart from the arrival. Where a test
 * acts halfway through, it takes a mark first, so that clips from before the action do not count.
 */
#include <array>

#include "PicnicFixture.h"

namespace camp {
namespace {

using engine::Vector3;

class PicnicWalkInTest : public testing::PicnicTest {};

// Family index, footsteps clip, seconds of footsteps, frames after the set-up it sets out
// (60 fps), its walking scale.
struct SetOut {
    int member;
    const char* clip;
    // Counted in frames: at 60 a second the mother's 360 are 6 s, the father's 270 are 4.5 s and
    // the son's 180 are 3 s.
    int stepsFrames;
    int atFrame;
    Vector3 scale;
};
constexpr SetOut kSetOuts[] = {
    {PicnicController::kMother, "CharacterStepsMother", 360, 0, {-1, 1, 1}},
    {PicnicController::kFather, "CharacterStepsFather", 270, 60, {-1, 1, 1}},
    {PicnicController::kSon, "CharacterStepsPanda", 180, 126, {1, 1, 1}},
};

TEST_F(PicnicWalkInTest, TheMotherSetsOutFirstThenTheFatherThenTheSonEachWithFootstepsForItsOwnTime) {
    // Far away, nobody arrives (and hides) before the footsteps have run out.
    OpenView([&] { SendWalkersFarAway(); });
    ASSERT_GE(setUpFrame, 0);
    // Where each set out from: the mother has made her first step in the set-up's frame.
    std::array<Vector3, 3> starts{};
    for (int m = 0; m < 3; ++m) {
        starts[static_cast<std::size_t>(m)] = walker(m).transform().position();
    }
    // Her position was read one step late, and she walks towards negative x, so one step of 0.667
    // / 60 = 0.0111 is added back to get the place she started from.
    starts[PicnicController::kMother] += Vector3{(1.0f / 1.5f) / 60, 0, 0};
    // 390 frames, enough to pass the last stop: the mother's steps end at frame 360, the father's
    // at 60 + 270 = 330 and the son's at 126 + 180 = 306.
    driver.seconds(6.5);

    for (const SetOut& s : kSetOuts) {
        SCOPED_TRACE(s.clip);
        const auto steps = FirstStart(s.clip);
        ASSERT_TRUE(steps);
        EXPECT_EQ(steps->object, kWalkers[s.member]);
        EXPECT_TRUE(steps->loop);
        EXPECT_EQ(steps->frame - setUpFrame, s.atFrame);
        EXPECT_EQ(StopFrames(kWalkers[s.member]), (std::vector<std::int64_t>{steps->frame + s.stepsFrames}));
        EXPECT_EQ(walker(s.member).transform().localScale(), s.scale);
        EXPECT_EQ(view().StartCharacterPosition[static_cast<std::size_t>(s.member)],
                  starts[static_cast<std::size_t>(s.member)]);
    }
}

TEST_F(PicnicWalkInTest, EachWalkerWalksAtTwoThirdsOfAUnitASecondAndSitsDownExactlyWhereItStopped) {
    OpenView();
    driver.seconds(0.5);
    const Vector3 before = walker(PicnicController::kMother).transform().position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(before, walker(PicnicController::kMother).transform().position()),
                (1.0f / 1.5f) / 60, 1e-5f);

    ASSERT_GE(
        driver.runUntil(
            [&] { return seated(0).activeSelf() && seated(1).activeSelf() && seated(2).activeSelf(); }, 10),
        0);
    const Vector3 places[] = {{0.65f, 0.11f, 0}, {-0.2f, 0.13f, 0}, {-1, 0.13f, 0}};
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(kNames[m]);
        EXPECT_FALSE(walker(m).activeSelf());
        const Vector3 stop = walker(m).transform().position();
        // The walker can still be read after it is hidden. Its depth is left out here; the next
        // check then holds the seated figure to the full position, depth included.
        EXPECT_EQ(stop.xy(), places[m].xy());
        EXPECT_EQ(seated(m).transform().position(), stop);
    }
}

TEST_F(PicnicWalkInTest, ThePanelSetsOffAtFourPointOneSecondsWhetherOrNotTheFamilyHasArrived) {
    OpenView([&] { SendWalkersFarAway(); });
    const engine::Transform& panel = view().PanelForItems->transform();
    const Vector3 waiting = panel.position();
    std::int64_t still = -1;
    // The flag's first frame is kept in still. If it does not come within 8 s, still stays -1 and
    // the comparison with 39 frames below fails.
    driver.runUntil(
        [&] {
            if (still < 0 && view().isCanMovingItems) {
                still = scene().frame();
            }
            return still >= 0;
        },
        8);
    const auto rode = FirstStart("RodePanelForItems");
    ASSERT_TRUE(rode);
    EXPECT_EQ(rode->frame - setUpFrame, 246);
    EXPECT_EQ(rode->object, kView);
    EXPECT_TRUE(walker(PicnicController::kMother).activeSelf()) << "still on her way";
    // 0.65 at a unit a second.
    EXPECT_NEAR(static_cast<double>(still - rode->frame), 39, 1);
    EXPECT_EQ(panel.position(), (waiting - Vector3{0.65f, 0, 0}));
}

TEST_F(PicnicWalkInTest, APanelItemPressedBeforeThePanelStandsStillNeitherMovesNorHintsNorSounds) {
    OpenView();
    ASSERT_GE(driver.runUntil([&] { return FirstStart("RodePanelForItems").has_value(); }, 6), 0);
    // 18 frames into a slide of about 39, so the press lands while the panel is still moving and
    // the 40 frames of dragging outlast the slide.
    driver.seconds(0.3);
    ASSERT_FALSE(view().isCanMovingItems);
    const std::size_t since = mark();
    const engine::Vector2 grip = slot(1).transform().position().xy();
    driver.press(grip);
    driver.frames(1);
    // Held on through the end of the slide: the press was not taken, so neither is the drag.
    for (int i = 0; i < 40; ++i) {
        driver.move(grip + engine::Vector2{-0.5f, -0.3f} * (static_cast<float>(i) / 40));
        driver.frames(1);
    }
    ASSERT_TRUE(view().isCanMovingItems);
    driver.release();
    driver.frames(30);

    EXPECT_EQ(slot(1).transform().localPosition(), (Vector3{0, 0, -0.1f}));
    EXPECT_FALSE(view().Hint->activeSelf());
    EXPECT_TRUE(ClipsOn(kView, since).empty());
    EXPECT_TRUE(ClipsOn(SlotPath(1), since).empty());
    EXPECT_TRUE(slot(1).isCanMoving);
}

TEST_F(PicnicWalkInTest, BackDuringTheWalkInStartsNoMoreFootstepsAndLetsThoseThatPlayGoOn) {
    OpenView();
    // The switch's tap blocker goes once the screen is nearly clear, before the father sets out.
    ASSERT_GE(driver.runUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }), 0);
    // Guards the premise: the father sets out 60 frames after the set-up, and back has to be
    // pressed before that.
    ASSERT_FALSE(walker(PicnicController::kFather).activeSelf());
    const std::size_t since = mark();
    ASSERT_TRUE(driver.tap("BtnBack"));
    ASSERT_GE(driver.runUntil([&] { return view().isClickedBack; }, 2), 0);
    EXPECT_TRUE(FirstStart("BtnBack", since));

    // The father still sets out, silently.
    ASSERT_GE(driver.runUntil([&] { return walker(PicnicController::kFather).activeSelf(); }, 2), 0);
    // Searched from the start of the run, without the mark, so a start before the press would fail
    // as well.
    EXPECT_FALSE(FirstStart("CharacterStepsFather"));
    EXPECT_TRUE(StopFrames(kWalkers[PicnicController::kMother], since).empty()) << "her steps go on";

    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    EXPECT_FALSE(FirstStart("CharacterStepsPanda"));
    EXPECT_TRUE(get(kMap).activeSelf());
}

}  // namespace
}  // namespace camp
