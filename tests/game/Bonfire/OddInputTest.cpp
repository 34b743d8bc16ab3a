#include "BonfireFixture.h"

namespace camp {
namespace {

using engine::Vector2;

class BonfireOddInputTest : public testing::BonfireTest {
protected:
    // Quick taps all over the scene, a frame apart: the piles, the ring, the box, the match's
    // way, the guitar's place.
    void TapAllOver() {
        const Vector2 points[] = {{-1.4f, -0.7f}, {1.2f, -0.7f},  kFirePlace,     {-1.15f, -0.3f},
                                  {-1.0f, -0.2f}, {-1.2f, -0.5f}, {1.04f, -0.4f}, {0, 0.5f}};
        for (const Vector2 p : points) {
            ASSERT_TRUE(driver.tap(p));
            driver.frames(1);
        }
    }
};

// A child tapping everywhere at every stage holds nothing up: the view still plays through to
// the guitar, lights one fire and makes one stream of notes.
TEST_F(BonfireOddInputTest, TapsAllOverAtEveryStageHoldNothingUp) {
    BonfireController& v = OpenView();
    TapAllOver();
    WaitForRocks();
    TapAllOver();
    PlaceAllStones();
    TapAllOver();
    for (int l = 1; l <= BonfireController::kLogs; ++l) {
        DropAt(Log(l), kFirePlace);
        TapAllOver();
    }
    WaitForFingerHint();
    TapAllOver();
    // A swipe the wrong way first, then the right one.
    Swipe({-0.6f, 0});
    Swipe({0.6f, 0});
    TapAllOver();
    Swipe({0.6f, 0});
    WaitForLitMatch();
    TapAllOver();
    LightTheFire();
    TapAllOver();
    WaitForGuitar();
    for (int i = 0; i < 20; ++i) {
        TapGuitar();
    }
    WaitForHint();
    for (int i = 0; i < 20; ++i) {
        TapGuitar();
    }
    EXPECT_LE(v.CurrentIndexSounds, 2) << "a note counts once";
    EXPECT_EQ(CountOf("SetFireToMatch", madeSounds), 1);
    EXPECT_EQ(CountOf("LeftTheStones", madeSounds), 2);
    driver.seconds(3);
    EXPECT_TRUE(v.Fire->activeSelf());
    EXPECT_TRUE(v.BtnNext->activeSelf());
    for (const auto& place : v.StoneExample) {
        EXPECT_TRUE(place->isEnabled());
    }
}

// Showing the view again (the shell never hides a view it keeps, but the view says what it
// does) restarts the note stream with a new list, the old notes destroyed.
TEST_F(BonfireOddInputTest, ShownAgainTheNoteStreamStartsAfresh) {
    PlayToTheGuitar();
    BonfireController& v = view();
    driver.seconds(1.6);
    ASSERT_TRUE(v.NotesObjects);
    const std::vector<engine::Ref<engine::GameObject>> before = *v.NotesObjects;
    ASSERT_GE(before.size(), 2u);
    get(kView).setActive(false);
    driver.frames(1);
    get(kView).setActive(true);
    driver.frames(1);
    for (const auto& note : before) {
        EXPECT_FALSE(note);
    }
    ASSERT_TRUE(v.NotesObjects);
    EXPECT_EQ(v.NotesObjects->size(), 1u);
    driver.seconds(0.75);
    EXPECT_EQ(v.NotesObjects->size(), 2u);
}

// Shown again during the stones, the ring's outline pulses again.
TEST_F(BonfireOddInputTest, ShownAgainDuringTheStonesTheOutlinePulsesAgain) {
    OpenView();
    WaitForRocks();
    BonfireController& v = view();
    get(kView).setActive(false);
    driver.frames(1);
    const float alpha = v.StoneExampleDottedLine->color().a;
    driver.frames(1);
    EXPECT_EQ(v.StoneExampleDottedLine->color().a, alpha) << "hidden, nothing runs";
    get(kView).setActive(true);
    driver.frames(2);
    EXPECT_NE(v.StoneExampleDottedLine->color().a, alpha);
}

}  // namespace
}  // namespace camp
