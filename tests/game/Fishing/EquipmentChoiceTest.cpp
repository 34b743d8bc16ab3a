#include <algorithm>

#include "FishingFixture.h"

namespace camp {
namespace {

using engine::Vector3;
class EquipmentChoiceTest : public testing::FishingTest {
protected:
    // The hull's highest y over the next frames.
    float HighestOver(int frames) {
        float highest = hull().position().y;
        for (int i = 0; i < frames; ++i) {
            driver.frames(1);
            highest = std::max(highest, hull().position().y);
        }
        return highest;
    }
};

// Every choice of the panel: its category, its place, its sound and what it puts on the ship.
struct ChoiceCase {
    const char* category;
    int item;
    const char* sound;
    const char* part;  // "rod", "hook", "bucket" or a hull's name
    const char* sprite;
    const char* front = "";
};

std::ostream& operator<<(std::ostream& os, const ChoiceCase& c) {
    return os << c.category << " " << c.item;
}

class EveryChoiceTest : public testing::FishingTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(EveryChoiceTest, AChoicePlaysItsSoundAndShowsOnTheShipAtOnce) {
    const ChoiceCase& c = GetParam();
    FishingController& v = OpenToThePanel();
    OpenCategory(c.category);
    const std::size_t since = driver.sounds().size();
    TapChoice(c.item);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{c.sound});
    const std::string part = c.part;
    if (part == "rod") {
        EXPECT_TRUE(v.CurrentShip.FishingRod->gameObject().activeSelf());
        EXPECT_EQ(v.CurrentShip.FishingRod->sprite(), c.sprite);
    } else if (part == "hook") {
        EXPECT_TRUE(v.CurrentShip.Hook->gameObject().activeSelf());
        EXPECT_EQ(v.CurrentShip.Hook->sprite(), c.sprite);
    } else if (part == "bucket") {
        EXPECT_TRUE(v.CurrentShip.Bucket->gameObject().activeSelf());
        EXPECT_EQ(v.CurrentShip.Bucket->sprite(), c.sprite);
        EXPECT_EQ(v.CurrentShip.ForegroundBucket->sprite(), c.front);
    } else {
        EXPECT_EQ(v.CurrentShip.ShipItself->gameObject().name(), part);
        EXPECT_TRUE(v.CurrentShip.ShipItself->gameObject().activeSelf());
        EXPECT_EQ(v.TmpShip, &v.CurrentShip.ShipItself->transform());
        EXPECT_EQ(
            std::count_if(v.Ships.begin(), v.Ships.end(),
                          [](const fishing::Ship& s) { return s.ShipItself->gameObject().activeSelf(); }),
            1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sixteen, EveryChoiceTest,
    ::testing::Values(
        ChoiceCase{"Ships", 0, "ShipSelectionSound", "Ship 01", ""},
        ChoiceCase{"Ships", 1, "ShipSelectionSound", "Ship 02", ""},
        ChoiceCase{"Ships", 2, "ShipSelectionSound", "Ship 03", ""},
        ChoiceCase{"Ships", 3, "ShipSelectionSound", "Ship 04", ""},
        ChoiceCase{"Rods", 0, "SoundSelectionRodsAndHooks", "rod", "Fishing rod 01"},
        ChoiceCase{"Rods", 1, "SoundSelectionRodsAndHooks", "rod", "Fishing rod 02"},
        ChoiceCase{"Rods", 2, "SoundSelectionRodsAndHooks", "rod", "Fishing rod 03"},
        ChoiceCase{"Rods", 3, "SoundSelectionRodsAndHooks", "rod", "Fishing rod 04"},
        ChoiceCase{"Hooks", 0, "SoundSelectionRodsAndHooks", "hook", "Hook 01"},
        ChoiceCase{"Hooks", 1, "SoundSelectionRodsAndHooks", "hook", "Hook 02"},
        ChoiceCase{"Hooks", 2, "SoundSelectionRodsAndHooks", "hook", "Hook 03"},
        ChoiceCase{"Hooks", 3, "SoundSelectionRodsAndHooks", "hook", "Hook 04"},
        ChoiceCase{"Buckets", 0, "SoundOfBucketSelection", "bucket", "Bucket 1", "Bucket 1 Top"},
        ChoiceCase{"Buckets", 1, "SoundOfBucketSelection", "bucket", "Bucket 2", "Bucket 2 Top"},
        ChoiceCase{"Buckets", 2, "SoundOfBucketSelection", "bucket", "Bucket 3", "Bucket 3 Top"},
        ChoiceCase{"Buckets", 3, "SoundOfBucketSelection", "bucket", "Bucket 4", "Bucket 4 Top"}),
    [](const auto& row) { return std::string(row.param.category) + std::to_string(row.param.item + 1); });

// The rod brings the line's start to its tip and the hook to the rod point (the tip, 1 nearer),
// a hook chosen or not.
TEST_F(EquipmentChoiceTest, ARodBringsTheLineAndTheHookToItsTipBeforeAnyHookIsChosen) {
    FishingController& v = OpenToThePanel();
    v.PrintSelectedItem("Fishing rod 03 Icon");
    const Vector3 tip = rod().position();
    EXPECT_EQ(line().position(0), tip);
    EXPECT_EQ(hook().position(), (Vector3{tip.x, tip.y, tip.z - 1}));
    EXPECT_EQ(v.RodPoint(), hook().position());
    EXPECT_FALSE(hook().gameObject().activeSelf());
}

// A new ship takes the rod, hook and bucket already chosen, with their looks; a part not
// chosen yet stays as the new ship's template has it. The new hull bobs from its own height.
TEST_F(EquipmentChoiceTest, ANewShipKeepsTheChosenPartsAndBobsFromItsOwnHeight) {
    FishingController& v = OpenToThePanel();
    OpenCategory("Rods");
    TapChoice(3);
    OpenCategory("Buckets");
    TapChoice(2);
    const fishing::Ship old = v.CurrentShip;
    OpenCategory("Ships");
    const float y3 = v.Ships[2].ShipItself->transform().position().y;
    TapChoice(2);
    ASSERT_EQ(v.CurrentShip.ShipItself, v.Ships[2].ShipItself);
    EXPECT_FALSE(old.ShipItself->gameObject().activeSelf());
    EXPECT_TRUE(v.CurrentShip.FishingRod->gameObject().activeSelf());
    EXPECT_EQ(v.CurrentShip.FishingRod->sprite(), "Fishing rod 04");
    EXPECT_TRUE(v.CurrentShip.Bucket->gameObject().activeSelf());
    EXPECT_EQ(v.CurrentShip.Bucket->sprite(), "Bucket 3");
    EXPECT_EQ(v.CurrentShip.ForegroundBucket->sprite(), "Bucket 3 Top");
    EXPECT_FALSE(v.CurrentShip.Hook->gameObject().activeSelf()) << "no hook was chosen";
    // Both put on the new rod; the bob has moved the ship since.
    EXPECT_LT(Vector3::distance(line().position(0), rod().position()), 0.002f);
    EXPECT_LT(Vector3::distance(hook().position(), v.RodPoint()), 1e-5f) << "the hook bobs with the ship";

    EXPECT_TRUE(v.isMovingShip);
    EXPECT_GT(hull().position().y, y3) << "it rises from its own height at once";
    EXPECT_NEAR(HighestOver(30) - y3, 0.013f, 1e-5);
}

TEST_F(EquipmentChoiceTest, TheShipAlreadyShownPlaysItsSoundKeepsAllAndBobsFromWhereItIs) {
    FishingController& v = OpenToThePanel();
    OpenCategory("Hooks");
    TapChoice(1);
    OpenCategory("Ships");
    driver.seconds(0.2);  // on its way up
    // The press comes before the frame's bobbing step: the new bob starts from here.
    const float y = hull().position().y;
    const std::size_t since = driver.sounds().size();
    TapChoice(0);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"ShipSelectionSound"});
    EXPECT_EQ(v.CurrentShip.ShipItself->gameObject().name(), "Ship 01");
    EXPECT_TRUE(hull().gameObject().activeSelf());
    EXPECT_TRUE(v.CurrentShip.Hook->gameObject().activeSelf());
    EXPECT_EQ(v.CurrentShip.Hook->sprite(), "Hook 02");
    EXPECT_NEAR(HighestOver(30), y + 0.013f, 1e-5) << "its low point is where it was";
}

// The completion button slides 0.4 in at a unit a second with the choice that completes rod,
// hook and bucket, once: later choices neither move it nor bring it in again.
TEST_F(EquipmentChoiceTest, TheCompletionButtonSlidesInOnceTheShipHasARodAHookAndABucket) {
    FishingController& v = OpenToThePanel();
    engine::Transform& button = *v.BtnComplete;
    const Vector3 waits = button.position();
    OpenCategory("Rods");
    TapChoice(0);
    OpenCategory("Hooks");
    TapChoice(0);
    EXPECT_FALSE(button.gameObject().activeSelf());
    OpenCategory("Buckets");
    TapChoice(0);
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_TRUE(v.CheckSelected());
    EXPECT_NEAR(waits.x - button.position().x, 2.0f / 60, 1e-5) << "the press's step and the next frame's";
    WaitForTheButton();
    EXPECT_NEAR(button.position().x, waits.x - 0.4f, 1e-5);
    TapChoice(1);
    OpenCategory("Ships");
    TapChoice(3);
    driver.frames(30);
    EXPECT_NEAR(button.position().x, waits.x - 0.4f, 1e-5);
}

// A choice whose sprite the sprite arrays lack, or whose ship the ships lack, changes nothing
// but its sound: the ship keeps bobbing.
TEST_F(EquipmentChoiceTest, AChoiceWhoseSpriteOrShipIsMissingChangesNothingElse) {
    FishingController& v = OpenToThePanel();
    std::erase(v.Images, "Hook 03");
    std::erase_if(v.Ships,
                  [](const fishing::Ship& s) { return s.ShipItself->gameObject().name() == "Ship 02"; });
    OpenCategory("Hooks");
    std::size_t since = driver.sounds().size();
    TapChoice(2);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"SoundSelectionRodsAndHooks"});
    EXPECT_FALSE(v.CurrentShip.Hook->gameObject().activeSelf());

    OpenCategory("Ships");
    since = driver.sounds().size();
    const float y = hull().position().y;
    TapChoice(1);
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"ShipSelectionSound"});
    EXPECT_EQ(v.CurrentShip.ShipItself->gameObject().name(), "Ship 01");
    EXPECT_TRUE(v.isMovingShip);
    driver.frames(3);
    EXPECT_NE(hull().position().y, y) << "still bobbing";
}

}  // namespace
}  // namespace camp
