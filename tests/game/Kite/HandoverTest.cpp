#include "KiteViewTest.h"
#include "game/Controllers/Map/MapController.h"
#include "support/KiteSupport.h"

namespace camp {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

int CountClipsStartingWith(const std::vector<std::string>& clips, std::string_view prefix) {
    int n = 0;
    for (const std::string& c : clips) {
        n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return n;
}

// The dressing ends: 2.5 s after the second long decoration the kite leaves the view for
// "Main" and GameCore::Kite, any earlier kite goes, and the view asks for the map.
class KiteHandoverTest : public testing::KiteViewTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KiteHandoverTest, TheFinishedKiteIsHandedOverAndTheMapFliesIt) {
    const bool hasAnEarlierKite = GetParam();
    if (hasAnEarlierKite) {
        testing::MakeFinishedKite(scene(), "BoxKite");
    }
    ReachTheLongDecorations();
    engine::Transform& kite = realKite("DiamondKite");
    TapItem(1);
    const std::size_t since = driver.sounds().size();
    TapItem(2);
    const int handedOver = driver.runUntil([&] { return GameCore::Kite.get() == &kite; }, 4);
    EXPECT_EQ(handedOver, 150) << "2.5 s after the last decoration";

    // By the end of that frame the earlier kite is gone.
    EXPECT_EQ(find("Main/BoxKite"), nullptr);
    EXPECT_EQ(kite.parent(), &get("Main").transform());
    EXPECT_TRUE(kite.gameObject().activeSelf());
    EXPECT_EQ(kite.position(), (Vector3{0, 0, -7}));
    EXPECT_EQ(kite.rotation(), Quaternion::identity());
    EXPECT_EQ(kite.localScale(), (Vector3{1, 1, 1}));
    for (int i = 0; i < kite.childCount(); ++i) {
        EXPECT_NEAR(kite.child(i).position().z, i < 2 ? -8 : -9, 1e-5) << kite.child(i).gameObject().name();
    }
    EXPECT_EQ(kite.child(0).child(0).gameObject().getComponent<engine::SpriteRenderer>()->sprite(),
              "SailStripes");

    // One switch to the map, with the finish effects of a game; the kite outlives the view.
    ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 6), 0);
    EXPECT_EQ(CountClipsStartingWith(driver.clipsStarted(since), "FinishSound_"), 1);
    ASSERT_TRUE(GameCore::Kite);
    EXPECT_EQ(GameCore::Kite.get(), &kite);

    // The map shows it small, up and left of the walker, and flies it once the walker walks.
    engine::GameObject& map = get(kMapView);
    ASSERT_GE(driver.runUntil([&] { return map.activeSelf(); }, 1), 0);
    MapController& m = *map.getComponent<MapController>();
    EXPECT_TRUE(kite.gameObject().activeSelf());
    EXPECT_EQ(kite.localScale(), (Vector3{0.4f, 0.4f, 0.4f}));
    const Vector3 side = m.CharacterSide->position();
    EXPECT_EQ(kite.position().xy(), (Vector2{side.x - 1, side.y + 1}));
    ASSERT_GE(driver.runUntil([&] { return m.isCanTappedOnGarden; }, 5), 0);
    engine::sendMessage(map, "GarderTapped", side + Vector3{1.5f, 0, 0});
    const Vector3 before = kite.position();
    driver.frames(1);
    EXPECT_NEAR(Vector3::distance(before, kite.position()), 1.0f / 60, 1e-4) << "it flies after the walker";
}

INSTANTIATE_TEST_SUITE_P(FirstOrSecondKite, KiteHandoverTest, ::testing::Bool());

}  // namespace
}  // namespace camp
