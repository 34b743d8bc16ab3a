/*
 * Checks what a tap on an activity's spot sets going: the map locks, the walker goes to a stopping
 * place by the spot, the activity's view opens as a clone under Main and the map hides, until
 * GoBackToMap shows it again. The parameterised tests run this for every row of the table at the
 * end of the suite. The MapSpotWalkTest cases take one spot each and add a condition, such as a
 * second tap, an arrival still under way or a renamed view object.
 */
#include <algorithm>
#include <string>

#include "MapFixture.h"
#include "engine/audio/audio_source.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

struct SpotCase {
    const char* spot;
    // From the spot's position to where the walker stops. The expected values are written out
    // here, so moving a stopping place on the map means changing its row too.
    Vector2 offset;
    // Kept apart from spot because the names differ in one row: Butterfly opens Butterflies.
    const char* view;  // the view that opens, "<view>(Clone)"
};

// googletest prints parameters through this operator, so a failure names the spot and not the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const SpotCase& c) {
    return os << c.spot;
}

class MapSpotTest : public testing::MapTest, public ::testing::WithParamInterface<SpotCase> {
protected:
    Vector2 walkTargetOf(const SpotCase& c) { return at(c.spot).xy() + c.offset; }
    bool isViewOpen(const std::string& view) { return find("Main/" + view + "(Clone)") != nullptr; }
};

TEST_P(MapSpotTest, ATapOnASpotWalksThereAndOpensItsView) {
    const SpotCase& c = GetParam();
    EnterArrivedMap();
    const Vector2 target = walkTargetOf(c);
    const std::size_t since = driver.sounds().size();
    tapPart(c.spot);

    const auto started = driver.clipsStarted(since);
    EXPECT_NE(std::find(started.begin(), started.end(), "SceneSelectionSound"), started.end());
    EXPECT_FALSE(map().isCanTappedOnGarden);
    // IsBoatMoving goes up for the walk to any spot in the table, and isMovingCharacter is down
    // although the walker is on its way, so neither flag can be read by its name alone.
    EXPECT_TRUE(map().IsBoatMoving);
    EXPECT_FALSE(map().isMovingCharacter);
    EXPECT_TRUE(side().activeSelf());
    EXPECT_FALSE(front().activeSelf());
    // The stopping place decides the facing, not the spot. With a boat at x 3 the stop is at 2.1,
    // so a walker at 2.5 turns left although the boat is on its right.
    const float facing = target.x < front().transform().position().x ? -0.8f : 0.8f;
    EXPECT_EQ(side().transform().localScale(), (Vector3{facing, 0.8f, 0.1f}));

    ASSERT_GE(walkUntilAt(target, 40), 0);
    EXPECT_TRUE(front().activeSelf());
    EXPECT_FALSE(side().activeSelf());
    EXPECT_FALSE(map().IsBoatMoving);
    // The camera's follow and the birds stop on arrival, before the view opens; a follow still
    // running could pull the camera off the centre the view is shown at.
    EXPECT_FALSE(map().isMovingCamera);
    EXPECT_FALSE(map().AudioBird->isEnabled());

    ASSERT_GE(driver.runUntil([&] { return isViewOpen(c.view); }), 0);
    EXPECT_FALSE(get(kMap).activeSelf());
    EXPECT_EQ(camera().position(), (Vector3{0, 0, -10}));
}

// After the quick return from the activity the host puts the camera at x 0 and restarts the
// follow, which finds the walker only inside its range: every walk target lies inside it, so
// the walker is on screen whichever activity it comes back from. Each spot has its signpost.
TEST_P(MapSpotTest, BackFromItsViewTheWalkerStandsWhollyOnScreen) {
    const SpotCase& c = GetParam();
    EnterArrivedMap();
    const Vector2 target = walkTargetOf(c);
    const float halfWidth = scene().mainCamera()->halfWidth();
    // For instance, with map ends at -10 and 10 and a half width of 3, the stop must lie strictly
    // between -7 and 7.
    EXPECT_GT(target.x, map().MapPositionLeftX + halfWidth);
    EXPECT_LT(target.x, map().MapPositionRightX - halfWidth);
    const std::string sign =
        part(std::string(c.spot) + "/" + c.view).getComponent<engine::SpriteRenderer>()->sprite();
    // A reverse search from position 0 can match only at the very start, so this is a test for the
    // prefix.
    EXPECT_EQ(sign.rfind("MapSign", 0), 0u) << sign;

    tapPart(c.spot);
    ASSERT_GE(driver.runUntil([&] { return isViewOpen(c.view); }, 40), 0);
    // What every activity's back button asks of the shell, built views and stand-ins alike.
    shell().GoBackToMap(get("Main/" + std::string(c.view) + "(Clone)"));
    ASSERT_GE(driver.runUntil([&] { return get(kMap).activeSelf(); }), 0);
    // The follow needs a frame to bring the camera from x 0 to the walker; before that a far spot
    // would be off screen.
    driver.frames(1);
    EXPECT_EQ(walker().position().xy(), target);
    EXPECT_TRUE(OnScreen(*front().getComponent<engine::SpriteRenderer>()));
}

// The last argument names each test after its spot, so the spot names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EverySpot, MapSpotTest,
    ::testing::Values(SpotCase{"Bonfire", {0, -0.4f}, "Bonfire"}, SpotCase{"Tent", {1.1f, -0.3f}, "Tent"},
                      SpotCase{"Kite", {0.2f, 0.2f}, "Kite"}, SpotCase{"Boat", {-0.9f, 0}, "Boat"},
                      SpotCase{"Butterfly", {-1, -0.1f}, "Butterflies"}, SpotCase{"BBQ", {0, -0.5f}, "BBQ"},
                      SpotCase{"Picnic", {0.65f, 0.2f}, "Picnic"}, SpotCase{"Fishing", {0, -0.5f}, "Fishing"},
                      SpotCase{"HideAndSeek", {0, -1}, "HideAndSeek"}),
    [](const auto& row) { return std::string(row.param.spot); });

using MapSpotWalkTest = testing::MapTest;

TEST_F(MapSpotWalkTest, TheWalkToASpotGoesAtOneUnitASecondAndIgnoresASecondTap) {
    EnterArrivedMap();
    const Vector2 tentTarget = at("Tent").xy() + Vector2{1.1f, -0.3f};
    tapPart("Tent");
    Vector3 before = walker().position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(before, walker().position()), 1.0f / 60, 1e-4);

    // Counted after the tap on the tent, so a sound found later could only come from the two taps
    // that should be ignored.
    const std::size_t since = driver.sounds().size();
    tapPart("BBQ");
    tapGround(kGroundRight);
    EXPECT_TRUE(driver.clipsStarted(since).empty());
    ASSERT_GE(walkUntilAt(tentTarget), 0);
    ASSERT_GE(driver.runUntil([&] { return find("Main/Tent(Clone)") != nullptr; }), 0);
    EXPECT_EQ(find("Main/BBQ(Clone)"), nullptr);
}

TEST_F(MapSpotWalkTest, BackFromAnActivityTheWalkerStandsAtTheSpotAndTheCameraFollowsAgain) {
    EnterArrivedMap();
    const Vector2 kiteTarget = at("Kite").xy() + Vector2{0.2f, 0.2f};
    tapPart("Kite");
    ASSERT_GE(driver.runUntil([&] { return find("Main/Kite(Clone)") != nullptr; }, 40), 0);
    const std::size_t since = driver.sounds().size();

    shell().GoBackToMap(get("Main/Kite(Clone)"));
    ASSERT_GE(driver.runUntil([&] { return get(kMap).activeSelf(); }), 0);
    EXPECT_EQ(walker().position().xy(), kiteTarget);
    EXPECT_TRUE(front().activeSelf());
    EXPECT_FALSE(side().activeSelf());
    EXPECT_TRUE(map().isMovingCamera);
    EXPECT_TRUE(map().isCanTappedOnGarden);
    EXPECT_TRUE(map().AudioBird->isEnabled());
    EXPECT_FALSE(get(kMap + std::string("/Bus")).activeSelf());
    driver.frames(1);
    // The camera can match the walker's x exactly because this stopping place lies inside the
    // range of the follow.
    EXPECT_FLOAT_EQ(camera().position().x, kiteTarget.x) << "the follow runs again";

    const auto started = driver.clipsStarted(since);
    // The birds start afresh while the bus's arrival sound does not, so coming back is not played
    // as a second arrival.
    EXPECT_NE(std::find(started.begin(), started.end(), "BirdSong"), started.end());
    EXPECT_EQ(std::find(started.begin(), started.end(), "TheCarDroveUpAndStopped"), started.end());
    EXPECT_FLOAT_EQ(map().AudioBird->volume(), 1);
}

TEST_F(MapSpotWalkTest, AnActivityOpenedDuringTheArrivalFinishesItOnTheReturn) {
    EnterMapBySwitch();
    // Taps are accepted before the arrival has finished, and the test needs that gap; the
    // assertions before and after the walk make sure it is still open.
    WaitForTaps();
    ASSERT_FALSE(map().hasArrivalFinished());
    tapPart("Fishing");
    ASSERT_GE(driver.runUntil([&] { return find("Main/Fishing(Clone)") != nullptr; }, 40), 0);
    ASSERT_FALSE(map().hasArrivalFinished());

    shell().GoBackToMap(get("Main/Fishing(Clone)"));
    ASSERT_GE(driver.runUntil([&] { return get(kMap).activeSelf(); }), 0);
    EXPECT_TRUE(map().hasArrivalFinished());
    EXPECT_FALSE(map().Bus->gameObject().activeSelf());
    EXPECT_FALSE(map().Bus->gameObject().getComponent<engine::AudioSource>()->isEnabled());
    engine::Transform* characters = get(kMap).transform().find("Characters");
    for (const auto& model : map().CharactesModelsLeftCoast) {
        EXPECT_EQ(model.Object->parent(), characters) << model.Object->gameObject().name();
        EXPECT_EQ(model.Character->localScale(), (Vector3{0.8f, 0.8f, 0.1f}));
    }
    EXPECT_EQ(get("Father").tag(), "Character");
    // The family wanders again, and the bus never comes back.
    const Vector3 fatherAt = get("Father").transform().position();
    // The father has to move by himself in this time, which shows that the return also set the
    // family going and did not just put it in place.
    driver.seconds(4);
    EXPECT_NE(get("Father").transform().position().xy(), fatherAt.xy());
    EXPECT_FALSE(map().Bus->gameObject().activeSelf());
}

TEST_F(MapSpotWalkTest, AViewObjectWithAnotherNameOpensNothingAndLocksTheMap) {
    EnterArrivedMap();
    // The view to open is found by the object's name. The new name equals the spot's but not the
    // view's, Butterflies, so the walk ends normally and nothing opens.
    map().ButterflyView->setName("Butterfly");
    tapPart("Butterfly");
    ASSERT_GE(walkUntilAt(at("Butterfly").xy() + Vector2{-1, -0.1f}, 40), 0);
    driver.seconds(3);
    EXPECT_TRUE(get(kMap).activeSelf());
    EXPECT_EQ(find("Main/Butterflies(Clone)"), nullptr);
    // The tap took this flag down and coming back from a view raises it; with no view there is
    // nothing to come back from, so the map stays locked.
    EXPECT_FALSE(map().isCanTappedOnGarden);
}

}  // namespace
}  // namespace camp
