#include "TentFixture.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_catalog.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

struct PoleCase {
    int pole;
    float startAngle;
    int turnFrames;
    float turn;  // degrees a frame
};

class TentPoleTest : public testing::TentTest, public ::testing::WithParamInterface<PoleCase> {};

// Each pole travels to its first stop at 0.05 a frame, turns there a degree a frame, the short
// way, to its angle (sign and all), then slides at 1 a second into the tent, deeper by 1 and
// then by 2.5. A second later it is drawn in the tent and the next one is offered.
TEST_P(TentPoleTest, APoleOnItsGhostTravelsTurnsAndSlidesIntoTheTent) {
    const PoleCase c = GetParam();
    TentController& v = OpenView();
    OpenTopView();
    for (int k = 0; k < c.pole; ++k) {
        PlaceKol();
    }
    const KolModel& kol = v.KolModels[static_cast<std::size_t>(c.pole)];
    EXPECT_NEAR(instrument().rotation().zDegrees(), c.startAngle == -180 ? 180 : c.startAngle, 1e-3);
    EXPECT_EQ(instrument().rotation(), engine::Quaternion::euler(0, 0, c.startAngle));

    // Dragged long enough for the panel to have left.
    std::size_t since = driver.sounds().size();
    DropInstrumentAt(kol.MoveInTentPosition.xy(), 50);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{"BackpackPanelForItems", "TakeAnObject"}));
    EXPECT_FALSE(v.Hint->activeSelf());
    EXPECT_FALSE(item().CurrentBoxCollider->isEnabled());

    // The travel; the turn starts in the frame it lands.
    Vector3 at = instrument().position();
    while (instrument().position().xy() != kol.KolMoveToTent.xy()) {
        driver.frames(1);
        EXPECT_FALSE(item().isTriggeredHint) << "the contact ends with the collider";
        if (instrument().position().xy() != kol.KolMoveToTent.xy()) {
            ASSERT_NEAR(Vector2::distance(at.xy(), instrument().position().xy()), 0.05f, 1e-5);
            EXPECT_EQ(instrument().rotation(), engine::Quaternion::euler(0, 0, c.startAngle));
        }
        at = instrument().position();
    }
    EXPECT_EQ(instrument().position().z, v.ItemPosZ + 1);

    // The turn: counted as the frames in which the pole turns, the first with the landing.
    since = driver.sounds().size();
    int turned = 1;
    float angle = instrument().rotation().zDegrees();
    while (StartOf("TentSupportStopped", since) < 0 && turned < 800) {
        driver.frames(1);
        const float now = instrument().rotation().zDegrees();
        EXPECT_NEAR(std::remainder(now - angle, 360.0f), c.turn, 1e-3) << "frame " << turned;
        angle = now;
        ++turned;
    }
    EXPECT_EQ(turned, c.turnFrames);
    EXPECT_EQ(instrument().rotation(), engine::Quaternion::euler(0, 0, kol.Rotation));

    // Into the tent, deeper, at a unit a second.
    EXPECT_EQ(instrument().position().z, v.ItemPosZ + 3.5f);
    at = instrument().position();
    int frames = 0;
    while (instrument().position().xy() != kol.MoveInTentPosition.xy() && frames < 200) {
        driver.frames(1);
        ++frames;
        if (instrument().position().xy() != kol.MoveInTentPosition.xy()) {
            ASSERT_NEAR(Vector2::distance(at.xy(), instrument().position().xy()), 1.0f / 60, 1e-5);
        }
        at = instrument().position();
    }
    EXPECT_FALSE(v.KolsInTent[static_cast<std::size_t>(c.pole)]->activeSelf());
    driver.seconds(1);
    EXPECT_TRUE(v.KolsInTent[static_cast<std::size_t>(c.pole)]->activeSelf());
    EXPECT_EQ(v.countKolInTent, c.pole + 1);
    EXPECT_TRUE(get(kInstrument).activeSelf()) << "the next instrument is on the panel";
    EXPECT_TRUE(v.Hint->activeSelf()) << "and its ghost is up";
}

INSTANTIATE_TEST_SUITE_P(EveryPole, TentPoleTest,
                         ::testing::Values(PoleCase{0, 0, 43, 1}, PoleCase{1, 0, 51, -1},
                                           PoleCase{2, -180, 51, -1}, PoleCase{3, -180, 47, 1}),
                         [](const auto& row) { return "Pole" + std::to_string(row.param.pole); });

using TentPoleDropTest = testing::TentTest;

// The drop test is the pole's contact with the ghost, not where the finger is.
TEST_F(TentPoleDropTest, APoleTouchingTheGhostIsTakenWithTheFingerOffTheGhost) {
    TentController& v = OpenView();
    OpenTopView();
    const Vector2 ghost = v.Hint->transform().position().xy();
    // Upright, the pole reaches 0.4 up and down from its middle; the ghost leans at 43.
    const Vector2 pole = ghost + Vector2{0, 0.35f};
    const Vector2 finger = pole - Offset();
    ASSERT_FALSE(v.Hint->getComponent<engine::BoxCollider2D>()->overlapsPoint(finger));
    DropInstrumentAt(pole);
    EXPECT_FALSE(v.Hint->activeSelf());
    EXPECT_FALSE(item().isMoved);
    ASSERT_GE(driver.runUntil([&] { return v.countKolInTent == 1; }, 10), 0);
}

TEST_F(TentPoleDropTest, AfterTheFourthPoleThePanelBringsTheFirstPeg) {
    TentController& v = OpenView();
    OpenTopView();
    PlaceAllKols();
    for (const auto& sleeve : v.KolsInTent) {
        EXPECT_TRUE(sleeve->activeSelf());
    }
    EXPECT_EQ(item().InstType, InstrumentType::Peg);
    EXPECT_EQ(item().CurrentSpriteRenderer->sprite(), v.SpritePag);
    EXPECT_EQ(instrument().localScale(), Vector3::one());
    EXPECT_NEAR(instrument().rotation().zDegrees(), 37.011f, 1e-3);
    EXPECT_EQ(instrument().position(), (Vector3{panel().position().x, 0, v.ItemPosZ}));
    EXPECT_EQ(item().TartgetItem.xy(), (Vector2{-0.93f, 0.923f}));
    // A collider fitted to the peg.
    const engine::SpriteLook& peg = scene().sprites().find(v.SpritePag);
    EXPECT_EQ(item().CurrentBoxCollider->size(), peg.size);
    EXPECT_TRUE(item().CurrentBoxCollider->isEnabled());
    EXPECT_TRUE(item().CurrentBoxCollider->takesContacts());
    // Its ghost.
    EXPECT_EQ(v.Hint->transform().position(), (Vector3{-0.93f, 0.923f, -4}));
    EXPECT_EQ(v.Hint->getComponent<engine::SpriteRenderer>()->sprite(), v.SpritePag);
}

}  // namespace
}  // namespace camp
