/*
 * Follows the bus that brings the family to the map: it drives in, waits while they step out one
 * by one, then drives off and disappears. Each test enters the map anew and uses runUntil to reach
 * the moment it looks at, then counts frames from there, so the checks depend on the order in
 * which the arrival's steps happen. Entering by the switch or by the continue button matters,
 * because the map takes taps at once in the first case and only after the bus has gone in the
 * second.
 */
#include "MapFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "game/Controllers/Map/CharacterController.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using MapArrivalTest = testing::MapTest;

// Compared with == below, so the drive has to land exactly on the point and not merely near it.
constexpr Vector3 kBusStop{-0.7340002f, -0.17f, -1};
constexpr Vector3 kBusAway{-4, 0, 0};

TEST_F(MapArrivalTest, TheBusDrivesInAtOneUnitASecondWithItsSound) {
    EnterMapBySwitch();
    driver.frames(1);  // the map's first frame starts the arrival
    engine::Transform& bus = *map().Bus;
    // Index of the latest sound so far. At least one must have started by now, or the subtraction
    // would wrap around.
    const std::size_t since = driver.sounds().size() - 1;
    EXPECT_EQ(driver.clipsStarted(since).back(), "TheCarDroveUpAndStopped");

    Vector3 before = bus.position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(before, bus.position()), 1.0f / 60, 1e-4);

    const float distance = Vector3::distance(bus.position(), kBusStop);
    const int frames = driver.runUntil([&] { return bus.position() == kBusStop; });
    // One unit a second is 60 steps a unit, with a shorter last step counted whole: a distance of
    // 2.01 takes 121 frames. The 1e-3 keeps float noise on a whole number of steps from adding a
    // frame.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(distance * 60 - 1e-3)));
    before = bus.position();
    driver.frames(10);
    EXPECT_EQ(bus.position(), before) << "it waits at the stop while the family steps out";
}

TEST_F(MapArrivalTest, TheFamilyStepsOutOneASecondUnderCharactersInFrontOfTheBus) {
    EnterMapBySwitch();
    engine::Transform& bus = *map().Bus;
    // A negative result means the condition was not met in time, so the test stops here rather
    // than check a bus still on its way.
    ASSERT_GE(driver.runUntil([&] { return bus.position() == kBusStop; }), 0);
    const auto& models = map().CharactesModelsLeftCoast;
    ASSERT_EQ(models.size(), 3u) << "father, mother and the son, who is the walker";
    engine::Transform* characters = get(kMap).transform().find("Characters");

    for (std::size_t i = 0; i < models.size(); ++i) {
        const MapController::CharacterModel& model = models[i];
        // Read while the figure still rides, because stepping out moves it by 1 from this depth.
        const float zInTheBus = model.Object->position().z;
        // The 59 and 1 frames pin the change to one exact frame: counted from the bus's stop, the
        // three leave on frames 60, 120 and 180.
        driver.frames(59);
        EXPECT_EQ(model.Object->parent(), &bus) << model.Object->gameObject().name() << " still rides";
        driver.frames(1);
        EXPECT_EQ(model.Object->parent(), characters) << model.Object->gameObject().name();
        EXPECT_TRUE(model.Character->gameObject().activeSelf());
        EXPECT_FALSE(model.CharacterSide->gameObject().activeSelf());
        EXPECT_NEAR(model.Object->position().z, zInTheBus + 1, 1e-5);
        EXPECT_EQ(model.Object->localScale(), (Vector3{1, 1, 1}));
        EXPECT_EQ(model.Character->localScale(), (Vector3{0.8f, 0.8f, 0.1f}));
        EXPECT_EQ(model.CharacterSide->localScale(), (Vector3{0.8f, 0.8f, 0.1f}));
        // isEnabled() is read from the component itself, so it can be true on the side figure
        // although that object is inactive.
        EXPECT_TRUE(model.Character->gameObject().getComponent<engine::Animator>()->isEnabled());
        EXPECT_TRUE(model.CharacterSide->gameObject().getComponent<engine::Animator>()->isEnabled());
        EXPECT_TRUE(model.CharacterSide->gameObject().getComponent<engine::AudioSource>()->isEnabled());
    }

    // Side by side, on screen, apart from each other and from the neighbours across the lake.
    std::vector<engine::Bounds> figures;
    for (const auto& model : models) {
        const auto& sprite = *model.Character->gameObject().getComponent<engine::SpriteRenderer>();
        EXPECT_TRUE(OnScreen(sprite)) << model.Object->gameObject().name();
        figures.push_back(sprite.bounds());
    }
    for (const auto& model : map().CharactesModelsRightCoast) {
        figures.push_back(model.Character->gameObject().getComponent<engine::SpriteRenderer>()->bounds());
    }
    // Starting j after i compares each pair once and no figure with itself. Only x counts, so
    // figures one above the other would fail too.
    for (std::size_t i = 0; i < figures.size(); ++i) {
        for (std::size_t j = i + 1; j < figures.size(); ++j) {
            const bool apart =
                figures[i].max().x < figures[j].min().x || figures[j].max().x < figures[i].min().x;
            EXPECT_TRUE(apart) << i << " and " << j << " overlap";
        }
    }
}

TEST_F(MapArrivalTest, TheBusLeavesForTheLeftAndVanishesThenTheFamilyComesToLife) {
    EnterMapByContinue();
    engine::Transform& bus = *map().Bus;
    const std::size_t since = driver.sounds().size();
    // Stops on the frame in which the last figure leaves the bus; the sound of driving off must
    // have started by then.
    ASSERT_GE(driver.runUntil([&] { return map().CharactesModelsLeftCoast.back().Object->parent() != &bus; }),
              0);
    const auto started = driver.clipsStarted(since);
    EXPECT_NE(std::find(started.begin(), started.end(), "TheCarDroveOff"), started.end())
        << "right after the last one has stepped out";
    EXPECT_FALSE(map().isCanTappedOnGarden) << "the continue switch's map waits for the bus";
    // Had the tap been taken, the walker would have turned to its side figure, so an inactive side
    // figure shows that it was dropped.
    tapGround(kGroundLeft);
    EXPECT_FALSE(side().activeSelf());

    const Vector3 before = bus.position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(before, bus.position()), 1.5f / 60, 1e-4);
    const float distance = Vector3::distance(bus.position(), kBusAway);
    const int frames = driver.runUntil([&] { return !bus.gameObject().activeSelf(); });
    // At 1.5 units a second a step is 0.025, so a unit takes 40 frames. The count ends when the
    // bus is hidden, so hiding must come in the same frame as the last step.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(distance * 40 - 1e-3)));
    EXPECT_EQ(bus.position(), kBusAway);
    EXPECT_FALSE(bus.gameObject().getComponent<engine::AudioSource>()->isEnabled());

    EXPECT_TRUE(map().isCanTappedOnGarden);
    for (const auto& character : map().AllCharacters) {
        const bool isWalker = character->gameObject().name() == "NewPanda";
        EXPECT_EQ(character->gameObject().tag(), isWalker ? "Untagged" : "Character");
        // Not every character has to carry a controller; those that do must have it switched on by
        // now.
        if (auto* controller = character->gameObject().getComponent<CharacterController>()) {
            EXPECT_TRUE(controller->isEnabled());
        }
    }
    for (const auto& model : map().CharactesModelsLeftCoast) {
        EXPECT_TRUE(model.Object->gameObject().getComponent<engine::BoxCollider2D>()->isEnabled());
    }
    // The wanderers set off: the left coast's after 3 s, the walker never.
    const Vector2 walkerAt = walker().position().xy();
    const Vector2 fatherAt = get("Father").transform().position().xy();
    // 2.9 s stays just short of the 3 s pause, and the 0.6 s after it goes past the pause with
    // time for a visible step.
    driver.seconds(2.9);
    EXPECT_EQ(get("Father").transform().position().xy(), fatherAt) << "the left coast waits 3 s first";
    driver.seconds(0.6);
    EXPECT_EQ(walker().position().xy(), walkerAt);
    EXPECT_NE(get("Father").transform().position().xy(), fatherAt);
}

TEST_F(MapArrivalTest, AMapMadeByASwitchTakesTapsDuringTheArrival) {
    EnterMapBySwitch();
    EXPECT_TRUE(map().isCanTappedOnGarden) << "from the swap on";
    // The fade sprite catches taps until its collider is off, so an earlier tap would not reach
    // the ground.
    WaitForTaps();
    tapGround(kGroundRight);
    EXPECT_TRUE(side().activeSelf());
    // Shows that the tap was taken during the arrival and not after it.
    EXPECT_FALSE(map().hasArrivalFinished());
}

TEST_F(MapArrivalTest, TheBusBodyBobsUpFirstThenDown) {
    EnterMapBySwitch();
    engine::Transform& body = *map().BusBody;
    const float start = body.localPosition().y;
    // Half a second at 0.035 units a second lifts the body by 0.0175; the next half brings it back
    // down to where it began.
    driver.seconds(0.5);  // the first of these frames starts the arrival
    EXPECT_NEAR(body.localPosition().y - start, 0.035f * 0.5f, 1e-5);
    driver.seconds(0.5);
    EXPECT_NEAR(body.localPosition().y - start, 0, 1e-5);
}

}  // namespace
}  // namespace camp
