#include "BBQTest.h"

namespace camp {
namespace {

using engine::Vector2;

// The back button works in every phase, in the middle of whatever moves: "BtnBack", then the
// quick return to the kept map, with no finish sound.
class BBQBackTest : public testing::BBQTest, public ::testing::WithParamInterface<const char*> {
protected:
    void Reach(std::string_view phase) {
        if (phase == "walking in") {
            OpenView();
            ASSERT_GE(driver.runUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }, 5),
                      0);
            ASSERT_TRUE(inView("Family/MotherSide").activeSelf());
            return;
        }
        OpenViewAndWaitForTheHint();
        if (phase == "hint") {
            return;
        }
        StartFrying();
        if (phase == "frying") {
            // A shaker at work, one product flying into the bin, another held.
            bbq::ItemOnGrill* asking = AskingFor({"Salt", "Pepper", "Brush"});
            ASSERT_NE(asking, nullptr);
            UseTool(asking->CurrentTargetItemName, *asking);
            DragProduct(Products()[0] == asking ? *Products()[1] : *Products()[0],
                        position("Basket").xy() + Vector2{0, 0.3f});
            ASSERT_TRUE(driver.press(std::string(kView) + "/" + ShelfItem(2)));
            driver.frames(3);
            driver.move({0.5f, 0.3f});
            driver.frames(2);
            driver.release();
            driver.frames(1);  // gliding home
        }
    }
};

TEST_P(BBQBackTest, TheBackButtonReturnsToTheMapWithoutTheFinishSound) {
    Reach(GetParam());
    const std::size_t since = driver.sounds().size();
    ASSERT_TRUE(driver.tap(std::string(kView) + "/LeftBorder/BtnBack"));
    // The button grows back before it acts; the quick return begins with the sound.
    ASSERT_GE(driver.runUntil([&] { return shell().isChangingLevel; }, 1), 0);
    const std::vector<std::string> clips = ClipsOn(kView, since);
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.back(), "BtnBack");

    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
    for (const engine::SoundEvent& e : driver.sounds().since(since)) {
        EXPECT_FALSE(e.object == "Main" && e.kind == engine::SoundEvent::Kind::Start) << e.clip;
    }
    driver.seconds(2);
    EXPECT_EQ(find(kView), nullptr);
    EXPECT_TRUE(get(kMap).activeSelf());
    for (const engine::testing::LogLine& line : driver.logs()) {
        EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, BBQBackTest, ::testing::Values("walking in", "hint", "frying"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace camp
