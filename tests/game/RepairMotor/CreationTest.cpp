/*
 * Checks the state of the motor repair view once it has been created and its first frame has run
 * the set-up: slots broken, spares prepared, borders placed, the finger pulsing. Some tests open
 * the game's own view through the fixture; where other numbers of slots and spares or another part
 * name are needed, BuildSmallView puts a bare controller into the same scene. Either way the
 * set-up happens in the frame after creation, so a test that needs its result runs one frame
 * before reading it.
 */
#include <set>

#include "RepairMotorTest.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using testing::RepairMotorTest;

class MotorCreationTest : public RepairMotorTest {};

TEST_F(MotorCreationTest, CreationMarksTheBusRepairedAndListensForTheParts) {
    // The flags are static, so both get known values first; the view has to leave the wheel's at
    // false.
    GameCore::isRefurbishedWheel = false;
    GameCore::isRefurbishedMotor = true;  // the road trip's choice, before the view is made
    RepairMotorController& v = OpenView();
    EXPECT_TRUE(GameCore::IsRepairedBus);
    EXPECT_FALSE(GameCore::isRefurbishedWheel);
    EXPECT_EQ(GameCore::StartMovingBroken.size(), 1u);
    EXPECT_EQ(GameCore::ReplacedDetail.size(), 1u);
    EXPECT_EQ(v.ScalesForNewDetails.size(), 9u);
    EXPECT_EQ(v.ScalesForNewDetails.at("Wires"), (engine::Vector3{0.53f, 0.5f, 0.5f}));
    EXPECT_FALSE(v.Particle->isPlaying());
}

TEST_F(MotorCreationTest, TheSetUpBreaksFourSlotsAndPreparesASpareForEach) {
    RepairMotorController& v = OpenView();
    driver.frames(1);

    const std::vector<motor::RepairMotorItemController*> broken = brokenSlots();
    ASSERT_EQ(broken.size(), 4u);
    std::set<std::string> outlines;
    for (motor::RepairMotorItemController* slot : broken) {
        EXPECT_FALSE(slot->DetailNotBroken->activeSelf());
        EXPECT_TRUE(slot->DetailBroken->activeSelf());
        EXPECT_FALSE(slot->Shadow->activeSelf());
        EXPECT_TRUE(slot->gameObject().transform().find("Smoke")->gameObject().activeSelf());
        EXPECT_TRUE(part(*slot).isCanMoved);
        outlines.insert(slot->GetTargetName());
    }
    for (const auto& slot : v.RepairMotorItemControllers) {
        if (!slot->IsBroken) {
            EXPECT_TRUE(slot->DetailNotBroken->activeSelf());
            EXPECT_FALSE(slot->DetailBroken->activeSelf());
            EXPECT_FALSE(slot->gameObject().transform().find("Smoke")->gameObject().activeSelf());
        }
    }

    // Each spare shows the intact part of one broken slot, at the table's scale, and targets its
    // outline.
    std::set<std::string> targets;
    for (const auto& spare : v.NewItems) {
        ASSERT_TRUE(spare->isBusy);
        EXPECT_TRUE(spare->IsCanMove);
        motor::RepairMotorItemController* slot = nullptr;
        // Matched by target name, because the spares need not be in the order of the slots.
        for (motor::RepairMotorItemController* s : broken) {
            if (s->GetTargetName() == spare->TargetName) {
                slot = s;
            }
        }
        ASSERT_NE(slot, nullptr) << spare->TargetName;
        EXPECT_EQ(spare->Detail->gameObject().getComponent<engine::SpriteRenderer>()->sprite(),
                  slot->GetSprite());
        EXPECT_EQ(spare->Detail->localScale(), v.ScalesForNewDetails.at(slot->GetSprite()));
        EXPECT_EQ(spare->NewScale, v.ScalesForNewDetails.at(slot->GetSprite()));
        EXPECT_EQ(spare->NormalScale, engine::Vector3::one());
        targets.insert(spare->TargetName);
    }
    // Each target was already found among the broken slots; equal sets add that no broken slot's
    // outline is left without a spare.
    EXPECT_EQ(targets, outlines);
}

TEST_F(MotorCreationTest, TheBordersGoToTheScreensEdges) {
    RepairMotorController& v = OpenView();
    driver.frames(1);
    // The world x under the left edge of the screen. The right edge is taken as its mirror image,
    // which holds with the camera at x = 0.
    const float left = scene().mainCamera()->screenToWorld({0, 0, 0}).x;
    EXPECT_FLOAT_EQ(v.LeftBorder->position().x, left);
    EXPECT_FLOAT_EQ(v.RightBorder->position().x, -left);
    EXPECT_EQ(v.LeftBorder->position().y, 0);
    EXPECT_EQ(v.RightBorder->position().y, 0);
}

TEST_F(MotorCreationTest, TheFingerPulsesFromOneToSevenTenthsAndBackInThreeSeconds) {
    RepairMotorController& v = OpenView();
    driver.frames(1);  // the set-up: the pulse's first step
    const engine::Transform& finger = *v.FingerHint;
    // 0.2 a second at 60 fps, about 0.0033 a frame; the 0.3 down to 0.7 takes 90 steps.
    const float step = 0.2f / 60;
    EXPECT_NEAR(finger.localScale().x, 1 - step, 1e-5);

    // Down at 0.2 a second for 1.5 s, then up again, all three axes alike.
    float lowest = 1;
    int turnedAt = -1;
    float last = finger.localScale().x;
    // 180 further frames after the step made in the set-up make 181 steps, one more than a whole
    // pulse, hence the tolerance of two steps at the end.
    for (int frame = 1; frame <= 180; ++frame) {
        driver.frames(1);
        const engine::Vector3 s = finger.localScale();
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.x, s.z);
        EXPECT_NEAR(std::abs(s.x - last), step, 1e-5) << frame;
        // Catches the first rise and no later one. Without a turn turnedAt stays -1 and misses the
        // 90 expected below.
        if (turnedAt < 0 && s.x > last) {
            turnedAt = frame;
        }
        lowest = std::min(lowest, s.x);
        last = s.x;
    }
    EXPECT_NEAR(lowest, 0.7f, step);
    EXPECT_NEAR(turnedAt, 90, 1);
    EXPECT_NEAR(last, 1, 2 * step);  // a whole pulse in 3 s
}

// A small view of its own: a controller with `slots` slots (each intact part drawn as
// `sprite`, its image first at `imageScale`) and `spares` spare holders.
struct SmallView {
    RepairMotorController* view = nullptr;
};

// Builds the objects directly in the scene and wires them to the controller by hand. The set-up
// has not run on return; the caller runs a frame for that.
SmallView BuildSmallView(engine::Scene& scene, int slots, int spares, const std::string& sprite,
                         engine::Vector3 imageScale) {
    SmallView out;
    scene.build("Small", [&](engine::GameObject& root) {
        auto& view = root.addComponent<RepairMotorController>();
        out.view = &view;
        for (int i = 0; i < slots; ++i) {
            engine::GameObject& s = root.addChild("Slot" + std::to_string(i));
            auto& slot = s.addComponent<motor::RepairMotorItemController>();
            engine::GameObject& intact = s.addChild("Intact");
            intact.addComponent<engine::SpriteRenderer>(sprite);
            slot.DetailNotBroken = intact;
            engine::GameObject& broken = s.addChild("Broken");
            // Hidden at first, so that a broken part seen later has been shown by the set-up.
            broken.setActive(false);
            slot.DetailBroken = broken;
            slot.Shadow = s.addChild("Shadow" + std::to_string(i));
            view.RepairMotorItemControllers.emplace_back(slot);
        }
        for (int i = 0; i < spares; ++i) {
            engine::GameObject& holder = root.addChild("Spare" + std::to_string(i));
            view.NewItems.emplace_back(holder.addComponent<motor::NewDetailController>());
            engine::GameObject& image = holder.addChild("Image");
            image.transform().setLocalScale(imageScale);
            // Without a sprite, so the one found later was put there by the set-up.
            image.addComponent<engine::SpriteRenderer>();
        }
    });
    return out;
}

// The slots and spares given, then the slots broken and spares prepared that are expected: broken
// is the smaller of 4 and slots, prepared the smaller of broken and spares.
struct DrawCase {
    int slots;
    int spares;
    int broken;
    int prepared;
    friend void PrintTo(const DrawCase& c, std::ostream* os) {
        *os << c.slots << " slots, " << c.spares << " spares";
    }
};

class SetUpDrawTest : public MotorCreationTest, public ::testing::WithParamInterface<DrawCase> {};

// Four picks, each of a slot not yet broken; with fewer slots the picks stop once all are
// broken, and spares beyond the ones free are not prepared.
TEST_P(SetUpDrawTest, FourPicksBreakDistinctSlotsAndPrepareTheFreeSpares) {
    const DrawCase& c = GetParam();
    const SmallView small = BuildSmallView(scene(), c.slots, c.spares, "Battery", engine::Vector3::one());
    driver.frames(1);

    int broken = 0;
    for (const auto& slot : small.view->RepairMotorItemControllers) {
        broken += slot->IsBroken ? 1 : 0;
        EXPECT_EQ(slot->DetailBroken->activeSelf(), slot->IsBroken);
    }
    int prepared = 0;
    for (const auto& spare : small.view->NewItems) {
        prepared += spare->isBusy ? 1 : 0;
    }
    EXPECT_EQ(broken, c.broken);
    EXPECT_EQ(prepared, c.prepared);
}

// With 3 slots the picks run out after 3, and one of the 4 spares stays free; with 6 slots and 2
// spares, 4 slots break but 2 of them get a spare.
INSTANTIATE_TEST_SUITE_P(Slots, SetUpDrawTest,
                         ::testing::Values(DrawCase{6, 4, 4, 4}, DrawCase{4, 4, 4, 4}, DrawCase{3, 4, 3, 3},
                                           DrawCase{1, 4, 1, 1}, DrawCase{6, 2, 4, 2}));

TEST_F(MotorCreationTest, APartTheTableDoesNotNameKeepsTheImageAtItsOwnScale) {
    // Three different values, so that neither a scale of one nor swapped axes could pass.
    const engine::Vector3 own{0.8f, 0.75f, 1};
    // Four slots and four spares, so the four picks use up the spares and the loop may demand that
    // each is busy.
    const SmallView small = BuildSmallView(scene(), 4, 4, "Teapot", own);
    driver.frames(1);
    for (const auto& spare : small.view->NewItems) {
        EXPECT_TRUE(spare->isBusy);
        EXPECT_EQ(spare->NewScale, own);
        EXPECT_EQ(spare->Detail->localScale(), own);
        EXPECT_EQ(spare->Detail->gameObject().getComponent<engine::SpriteRenderer>()->sprite(), "Teapot");
    }
}

}  // namespace
}  // namespace camp
