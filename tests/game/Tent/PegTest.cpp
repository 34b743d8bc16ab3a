#include "TentFixture.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using TentPegTest = testing::TentTest;

// The rotations the pegs take on the panel, 37.011 and not 37 for the first.
TEST_F(TentPegTest, EachPegComesTurnedToItsAngleWithItsGhostOnItsTarget) {
    TentController& v = OpenView();
    OpenTopView();
    PlaceAllKols();
    const float angles[] = {37.011f, -45, 127, -135};
    for (int p = 0; p < TentController::kPegs; ++p) {
        SCOPED_TRACE(p);
        ASSERT_EQ(v.countPegInTent, p);
        EXPECT_NEAR(instrument().rotation().zDegrees(), angles[p], 1e-3);
        EXPECT_EQ(instrument().localScale(), Vector3::one());
        EXPECT_EQ(item().TartgetItem, v.PegModels[static_cast<std::size_t>(p)].StartTargerPosition);
        EXPECT_EQ(v.Hint->transform().position().xy(), PegTarget(p));
        EXPECT_NEAR(v.Hint->transform().rotation().zDegrees(), angles[p], 1e-3);
        const std::size_t since = driver.sounds().size();
        PlacePeg();
        EXPECT_TRUE(v.Pegs[static_cast<std::size_t>(p)]->activeSelf());
        const auto clips = ViewClips(since);
        ASSERT_GE(clips.size(), 2u);
        EXPECT_EQ(clips[1], "TakeAnObject");
    }
}

struct DropCase {
    float distance;
    bool taken;
};

class TentPegDropTest : public testing::TentTest, public ::testing::WithParamInterface<DropCase> {};

// The peg's own place against its target, strictly nearer than 0.6. The target is moved to the
// origin so that the distance is exactly what the case says.
TEST_P(TentPegDropTest, APegIsTakenOnlyNearerThanPointSixToItsTarget) {
    const DropCase c = GetParam();
    TentController& v = OpenView();
    OpenTopView();
    PlaceAllKols();
    ASSERT_TRUE(driver.press(kInstrument));
    driver.frames(1);
    item().SetTargetItem({0, 0, v.ItemPosZ});
    instrument().setPosition({c.distance, 0, v.ItemPosZ});
    const std::size_t since = driver.sounds().size();
    driver.release();
    driver.frames(1);
    EXPECT_EQ(v.Pegs[0]->activeSelf(), c.taken);
    EXPECT_EQ(v.countPegInTent, c.taken ? 1 : 0);
    // Taken or not, the panel comes back: with the next peg, or with this one.
    const std::vector<std::string> taken{"TakeAnObject", "RodePanelForItems"};
    const std::vector<std::string> refused{"RodePanelForItems"};
    EXPECT_EQ(ViewClips(since), c.taken ? taken : refused);
}

INSTANTIATE_TEST_SUITE_P(Distances, TentPegDropTest,
                         ::testing::Values(DropCase{0, true}, DropCase{0.59f, true}, DropCase{0.5999f, true},
                                           DropCase{0.6f, false}, DropCase{0.61f, false}),
                         [](const auto& row) {
                             return "At" +
                                    std::to_string(static_cast<int>(row.param.distance * 10000 + 0.5f));
                         });

// The peg rides 0.13 left of and above the finger, and the drop test takes the peg's place.
TEST_F(TentPegTest, ThePegsPlaceCountsNotTheFingers) {
    TentController& v = OpenView();
    OpenTopView();
    PlaceAllKols();
    const Vector2 target = PegTarget(0);
    // The peg 0.55 right of its target is taken, though the finger is 0.68 away.
    const Vector2 peg = target + Vector2{0.55f, 0};
    ASSERT_GT(Vector2::distance(peg - Offset(), target), 0.6f);
    DropInstrumentAt(peg);
    EXPECT_EQ(v.countPegInTent, 1);
    // The finger right on the target puts the peg 0.18 off it: still taken.
    WaitForPanel();
    DropInstrumentAt(PegTarget(1) - Offset() * -1.0f);
    EXPECT_EQ(v.countPegInTent, 2);
}

TEST_F(TentPegTest, TheFourthPegTurnsTheInstrumentIntoTheHammer) {
    TentController& v = OpenView();
    OpenTopView();
    PlaceAllKols();
    for (int p = 0; p < 3; ++p) {
        PlacePeg();
    }
    const std::size_t since = driver.sounds().size();
    PlacePeg();
    EXPECT_EQ(ViewClips(since),
              (std::vector<std::string>{"BackpackPanelForItems", "TakeAnObject", "BackpackPanelForItems"}));
    EXPECT_TRUE(v.Pegs[3]->activeSelf());
    EXPECT_EQ(v.countPegInTent, 3);
    EXPECT_EQ(item().InstType, InstrumentType::Hammer);
    EXPECT_TRUE(item().CurrentSpriteRenderer->sprite().empty());
    EXPECT_FALSE(v.Hint->activeSelf());
    // A fresh collider of the platform's default size for an object with no sprite: empty, so
    // the hammer takes no press and the holds go past it.
    EXPECT_EQ(item().CurrentBoxCollider->size(), (Vector2{0, 0}));
    EXPECT_TRUE(item().CurrentBoxCollider->isEnabled());
    const float x = panel().position().x;
    driver.frames(1);
    EXPECT_GT(panel().position().x, x) << "the panel leaves";
}

}  // namespace
}  // namespace camp
