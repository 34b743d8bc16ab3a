/*
 * Plays the picnic until the last want is served and checks what follows: the walk out, the finish
 * sound and return to the map, the back button during the walk, and a second visit. ServeToTheEnd
 * is the shared start, and the frame it returns is the zero point for the timings in the first
 * test. Sounds are looked up in the driver's log from a mark, so a mark has to be taken before the
 * events it should catch.
 */
#include <memory>

#include "PicnicFixture.h"

namespace camp {
namespace {

using engine::Vector3;

class PicnicEndTest : public testing::PicnicTest {
protected:
    // Served to the end; returns the frame the last bubble closed in.
    std::int64_t ServeToTheEnd() {
        OpenView();
        // Goes in before the table is laid, so the first asks already draw from it. Once the five
        // values are used up, a drink draw answers 49, a cake.
        ScriptDrinks({0, 49, 25, 49, 49});
        LayTheTable();
        ServeEveryone();
        EXPECT_FALSE(bubble(0).activeSelf() || bubble(1).activeSelf() || bubble(2).activeSelf());
        // Still the closing frame: ServeWanted stops in it, and the remaining turns skip closed
        // bubbles without running a frame.
        return scene().frame();
    }
    int FinishSounds(std::size_t since = 0) {
        return static_cast<int>(StartFrames("FinishSound_1", since).size() +
                                StartFrames("FinishSound_2", since).size());
    }
};

// Family index, footsteps clip and seconds, frames after the last bubble closed, walking scale.
struct SetOff {
    int member;
    const char* clip;
    int stepsFrames;
    int atFrame;
    Vector3 scale;
};
constexpr SetOff kSetOffs[] = {
    {PicnicController::kFather, "CharacterStepsFather", 270, 60, {1, 1, 1}},
    {PicnicController::kMother, "CharacterStepsMother", 360, 120, {1, 1, 1}},
    {PicnicController::kSon, "CharacterStepsPanda", 180, 150, {-1, 1, 1}},
};

TEST_F(PicnicEndTest, TheLastBubbleToCloseSendsTheFamilyBackTheWayTheyCameAndAskOnceForTheMap) {
    const std::size_t since = mark();
    const std::int64_t closed = ServeToTheEnd();
    std::array<Vector3, 3> seats{};
    for (int m = 0; m < 3; ++m) {
        seats[static_cast<std::size_t>(m)] = seated(m).transform().position();
    }
    // The mother's footsteps sounded on the way in too, so the walk out is searched for from here.
    const std::size_t end = mark();
    // The walk out starts from the seat: one step off it in the frame the father sets off.
    ASSERT_GE(driver.runUntil([&] { return walker(PicnicController::kFather).activeSelf(); }, 2), 0);
    EXPECT_NEAR(Vector3::distance(walker(PicnicController::kFather).transform().position(), seats[0]),
                (1.0f / 1.5f) / 60, 1e-5f);
    // The father set off at frame 60, so 180 more reach 240, past the son's start at 150 and short
    // of the map request at 270.
    driver.seconds(3);
    for (const SetOff& s : kSetOffs) {
        SCOPED_TRACE(s.clip);
        const auto steps = FirstStart(s.clip, end);
        ASSERT_TRUE(steps);
        EXPECT_EQ(steps->frame - closed, s.atFrame);
        EXPECT_EQ(steps->object, kWalkers[s.member]);
        EXPECT_FALSE(seated(s.member).activeSelf());
        EXPECT_TRUE(walker(s.member).activeSelf());
        EXPECT_EQ(walker(s.member).transform().localScale(), s.scale);
    }
    // Each walks back from its seat to where it set out from, and stays there.
    ASSERT_GE(driver.runUntil(
                  [&] {
                      for (int m = 0; m < 3; ++m) {
                          if (walker(m).transform().position() !=
                              view().StartCharacterPosition[static_cast<std::size_t>(m)]) {
                              return false;
                          }
                      }
                      return true;
                  },
                  5),
              0);
    EXPECT_TRUE(walker(0).activeSelf());

    // 4.5 s after the close the view asks for the map: the shell waits 0.5 s, then celebrates.
    ASSERT_GE(driver.runUntil([&] { return FinishSounds(end) > 0; }, 5), 0);
    // Read from the log, because the sound may have started while the test was still waiting for
    // the walkers.
    const std::int64_t finish = StartFrames("FinishSound_1", end).empty()
                                    ? StartFrames("FinishSound_2", end).front()
                                    : StartFrames("FinishSound_1", end).front();
    EXPECT_EQ(finish - closed, 270 + 30);
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 10), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
    driver.seconds(3);
    EXPECT_EQ(FinishSounds(since), 1);
}

TEST_F(PicnicEndTest, BackDuringTheWalkOutLeavesByTheQuickReturnAndTheWalkOutsRequestComesToNothing) {
    const std::size_t since = mark();
    ServeToTheEnd();
    // 210 frames after the close, 60 before the walk out would ask for the map.
    driver.seconds(3.5);
    ASSERT_TRUE(driver.tap("BtnBack"));
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
    // Runs past that moment, so a request that outlived the view would be heard or seen.
    driver.seconds(4);
    EXPECT_EQ(FinishSounds(since), 0);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_FALSE(shell().isChangingLevel);
}

TEST_F(PicnicEndTest, EnteringAgainGivesAFreshTableWithANewShuffle) {
    ServeToTheEnd();
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr && fadeAlpha() < 1e-4f; }, 15), 0);
    shell().NextViewInstantiate(get(kMap), ViewsType::Picnic);
    ASSERT_GE(driver.runUntil([&] { return find(kView) != nullptr; }, 5), 0);
    auto script = std::make_unique<testing::ScriptedRandom>(std::vector<std::uint32_t>{0, 1, 1, 1, 1, 1});
    testing::ScriptedRandom& random = *script;
    // The set-up draws in the view's first frame, so the script must be in place before that frame
    // runs. The scene now owns the generator; the reference above still points to it.
    scene().random().setGenerator(std::move(script));
    driver.frames(1);

    // One draw below 3, then the shuffle with bounds falling from 6 to 1. Its first draw is the
    // script's second value, 1, which brings Cake_1 to the front.
    EXPECT_EQ(std::vector<std::uint32_t>(random.bounds.begin(), random.bounds.begin() + 7),
              (std::vector<std::uint32_t>{3, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(view().Cakes[0].Sprite1, "Cake_1");
    EXPECT_EQ(view().PlaceForTableСloth->sprite(), "PicnicTableTop");
    EXPECT_EQ(slot(0).Type, PlateType::TableСloth);
    EXPECT_TRUE(slot(0).gameObject().activeSelf());
    EXPECT_FALSE(view().Plate1->activeSelf());
    EXPECT_FALSE(view().PlaceForDish1->activeSelf());
    EXPECT_FALSE(bubble(0).activeSelf());
    EXPECT_EQ(view().CurrentFatherItemIndex, 0);
    EXPECT_EQ(view().Watters.size(), 3u);
    EXPECT_TRUE(served("PlaceForDish1/Cake1").CharactersName.empty());
    EXPECT_EQ(served("PlaceForDish1/Cake1").Sprite()->sprite(), "Cake_0") << "the eaten cakes are back";
}

}  // namespace
}  // namespace camp
