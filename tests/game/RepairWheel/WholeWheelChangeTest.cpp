#include "RepairWheelTest.h"

namespace camp {
namespace {

using WholeWheelChangeTest = testing::RepairWheelTest;

// What the view said, in order: each clip once per run of starts, the shell's magic clips as one.
std::vector<std::string> Said(const std::vector<std::string>& clips) {
    std::vector<std::string> out;
    for (const std::string& clip : clips) {
        const std::string said = clip.rfind("MagicSound", 0) == 0 ? "Magic" : clip;
        if (out.empty() || out.back() != said) {
            out.push_back(said);
        }
    }
    return out;
}

TEST_F(WholeWheelChangeTest, PlayedThroughTheViewSaysEachStepAndHandsBackToTheRoad) {
    OpenViewForTaps();
    ASSERT_TRUE(steps.PlayThrough());
    ASSERT_TRUE(steps.Until([&] { return find("RoadToTheCamp(Clone)") != nullptr; }, 10));

    std::vector<std::string> expected = {
        // The panel in; the jack icon; the jack under the bus and the raise.
        "RodePanelForItems", "JackOrWhrechShow", "BackpackPanelForItems", "JackBecameUnderTheCar",
        "SoundRaisesTheJack", "Magic",
        // The panel back with the wrench, which flies in; its tap in use and the glide home.
        "RodePanelForItems", "TakeAnObject", "BackpackPanelForItems", "TakeAnObject", "PutAnObject"};
    for (int bolt = 0; bolt < 4; ++bolt) {
        // The bolt panel's own clip waits for a silent source, which it never finds.
        expected.insert(expected.end(),
                        {"TakeAnObject", "PutAnObject", "SoundSpinsTheKey", "SoundBoldInPanel"});
    }
    expected.insert(expected.end(), {"HideJackKey", "BackpackPanelForItems", "TookOffTheWheel", "Magic"});
    for (int bolt = 0; bolt < 4; ++bolt) {
        expected.insert(expected.end(), {"TakeAnObject", "PutAnObject"});
    }
    // The fourth bolt's drop replaces the panel's clip in the same frame.
    expected.insert(expected.end() - 1, "BackpackPanelForItems");
    for (int bolt = 0; bolt < 4; ++bolt) {
        expected.insert(expected.end(), {"TakeAnObject", "PutAnObject", "SoundTheKeyUntwists"});
    }
    expected.insert(expected.end(), {"HideJackKey", "SoundRaisesTheJack", "Magic", "HideJackKey"});
    EXPECT_EQ(Said(ViewClips()), expected);

    EXPECT_FALSE(steps.IsOpen());
    EXPECT_TRUE(GameCore::IsRepairedBus);
}

}  // namespace
}  // namespace camp
