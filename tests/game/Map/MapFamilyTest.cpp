/*
 * Looks at the family around the walker: who is drawn in front, where the wanderers may go, when
 * they pause and whose steps are heard. The depth sort runs through the static ObjectCollision
 * event, raised by hand in one test and by touching colliders in another. Where exact places
 * matter the wanderers are first stopped through isMovingCharacter, since their own walking would
 * change the heights being sorted.
 */
#include <string>
#include <vector>

#include "MapFixture.h"
#include "engine/audio/audio_source.h"
#include "game/Scenes/Placeholders.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using MapFamilyTest = testing::MapTest;

TEST_F(MapFamilyTest, TheDepthSortGivesZFromMinusSixByHeightEqualHeightsKeepingTheListsOrder) {
    EnterArrivedMap();
    map().isMovingCharacter = false;  // the family holds still
    const auto& all = map().AllCharacters;
    ASSERT_EQ(all.size(), 5u);
    // Two characters share -0.6 so that a tie is tested, and the heights are out of order so that
    // the list's order alone can't give the right result.
    const float ys[] = {-0.2f, -0.6f, -0.4f, -0.6f, -0.8f};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Vector3 p = all[i]->position();
        // A depth of 7 is outside the sort's results, so a character it skipped would stand out.
        all[i]->setPosition({p.x, ys[i], 7});
    }
    // Each rank adds 0.5 to -6: the lowest character gets -6, the two at -0.6 get -5.5 and -5 in
    // list order, and the highest gets -4.
    MapController::ObjectCollision.raise();
    // By y: [4] -0.8, [1] -0.6, [3] -0.6, [2] -0.4, [0] -0.2.
    const float expected[] = {-4.0f, -5.5f, -4.5f, -5.0f, -6.0f};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_FLOAT_EQ(all[i]->position().z, expected[i]) << all[i]->gameObject().name();
        EXPECT_FLOAT_EQ(all[i]->position().y, ys[i]);
    }
}

TEST_F(MapFamilyTest, TwoCharactersTouchingResortEveryFrameOfTheContact) {
    EnterArrivedMap();
    map().isMovingCharacter = false;
    engine::Transform& rabbit = get("Rabbit").transform();
    engine::Transform& bear = get("Bear").transform();
    // The two stand 0.05 apart in x and 0.04 in y, close enough for their colliders to touch.
    rabbit.setPosition({8.5f, -0.6f, 0});
    bear.setPosition({8.55f, -0.56f, 0});
    driver.frames(1);
    EXPECT_LT(rabbit.position().z, bear.position().z) << "the lower one is nearer";
    const float sorted = rabbit.position().z;
    // Sets the depth back to 0 while the contact lasts. A sort made only when the contact begins
    // would leave it there.
    rabbit.setPosition({8.5f, -0.6f, 0});
    driver.frames(1);
    EXPECT_FLOAT_EQ(rabbit.position().z, sorted) << "sorted again while they touch";

    // The walker is not tagged: touching it sorts nobody.
    bear.setPosition({12, -0.5f, 0});
    // With the bear far away, this frame lets the old contact end, so that it can't sort the
    // rabbit again below.
    driver.frames(1);
    walker().setPosition({8.55f, -0.6f, walker().position().z});
    rabbit.setPosition({8.5f, -0.6f, 0});
    driver.frames(2);
    // Still the 0 set by hand, so no sort has run.
    EXPECT_EQ(rabbit.position().z, 0.0f);
}

TEST_F(MapFamilyTest, WanderersStayInTheirCoastsAreaAndStepAFixedAmountPerFrame) {
    EnterArrivedMap();
    const char* left[] = {"Father", "Mother"};
    const char* right[] = {"Rabbit", "Bear"};
    // Goes past the left coast's 3 s pause, so that its wanderers are under way as well.
    driver.seconds(3.1);
    std::vector<Vector2> last;
    for (const char* n : right) {
        last.push_back(get(n).transform().position().xy());
    }
    // 1200 frames are 20 s, enough for several walks. Only the right coast's pair is checked step
    // by step; the left pair is checked by where it ends up.
    for (int frame = 0; frame < 1200; ++frame) {
        driver.frames(1);
        for (std::size_t i = 0; i < 2; ++i) {
            const Vector2 p = get(right[i]).transform().position().xy();
            // An upper limit, because a wanderer may also stand still or make a shorter last step.
            EXPECT_LE(Vector2::distance(p, last[i]), 0.015f + 1e-5f);
            last[i] = p;
        }
    }
    for (const char* n : left) {
        const Vector2 p = get(n).transform().position().xy();
        EXPECT_GE(p.x, -1.46f - 1) << n;  // still on the way from the bus, or in the area
        EXPECT_LE(p.x, 2.07f + 1e-4f) << n;
    }
    for (const char* n : right) {
        const Vector2 p = get(n).transform().position().xy();
        EXPECT_GE(p.x, 7.45f - 1) << n;
        EXPECT_LE(p.x, 9.996f + 1e-4f) << n;
        EXPECT_LE(p.y, -0.002f + 1e-4f) << n;
    }
}

TEST_F(MapFamilyTest, ShownAgainTheWanderersStartWithAPause) {
    EnterArrivedMap();
    tapPart("Fishing");
    // The walk to the spot comes before its view opens, so this wait gets 40 s.
    ASSERT_GE(driver.runUntil([&] { return find("Main/Fishing(Clone)") != nullptr; }, 40), 0);
    shell().GoBackToMap(get("Main/Fishing(Clone)"));
    ASSERT_GE(driver.runUntil([&] { return get(kMap).activeSelf(); }), 0);
    std::vector<Vector2> at;
    const char* everyone[] = {"Father", "Mother", "Rabbit", "Bear"};
    for (const char* n : everyone) {
        at.push_back(get(n).transform().position().xy());
        EXPECT_TRUE(get(std::string(n) + "_Front").activeSelf()) << n;
    }
    // All four, on both coasts, must stay exactly where they were for 1.9 s after the map is shown
    // again.
    driver.seconds(1.9);
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_EQ(get(everyone[i]).transform().position().xy(), at[i]) << everyone[i];
    }
}

// Which step sounds each coast switch leaves on, with the walker's own ("Panda_Side") first on
// and then off.
TEST_F(MapFamilyTest, StepSoundsFollowTheWalkersCoastAndLeaveTheWalkersOwnAlone) {
    EnterArrivedMap();
    MapController& m = map();
    auto steps = [&](const char* side) { return get(side).getComponent<engine::AudioSource>()->isEnabled(); };
    auto set = [&](bool on) {
        for (const char* side : {"Panda_Side", "Father_Side", "Rabbit_Side"}) {
            get(side).getComponent<engine::AudioSource>()->setEnabled(on);
        }
    };
    struct Case {
        const char* name;
        // A pointer to the member function lets one loop run all three switches on the same map.
        void (MapController::*switchTo)();
        bool father, rabbit;
        // False means that the switch turns the walker's sound on, whatever it was before.
        bool pandaKeeps;  // Panda_Side left as it was
    };
    const Case cases[] = {
        {"left coast", &MapController::ShowSoundCharactersInLeftCoast, true, false, false},
        {"right coast", &MapController::ShowSoundCharactersInRightCoast, false, true, true},
        {"all off", &MapController::HideAllSoundSteps, false, false, true},
    };
    for (const Case& c : cases) {
        // Starting from all on and from all off tells a sound that was left alone from one that
        // was set: a kept sound follows the start value, a set one does not.
        for (bool before : {true, false}) {
            set(before);
            (m.*c.switchTo)();
            EXPECT_EQ(steps("Father_Side"), c.father) << c.name;
            EXPECT_EQ(steps("Rabbit_Side"), c.rabbit) << c.name;
            EXPECT_EQ(steps("Panda_Side"), c.pandaKeeps ? before : true) << c.name << " from " << before;
        }
    }
}

}  // namespace
}  // namespace camp
