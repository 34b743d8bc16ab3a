#include <set>

#include "HideAndSeekFixture.h"
#include "engine/render/sprite_renderer.h"
#include "support/KiteSupport.h"

namespace camp {
namespace {

using engine::Vector2;

class HideAndSeekCrossingTest : public testing::HideAndSeekTest {
protected:
    Vector2 pris1() { return view().Pris1->position().xy(); }
    Vector2 pris2() { return view().Pris2->position().xy(); }
    engine::Transform& boat() { return view().Boat->transform(); }
    engine::Transform& ferry() { return view().BoatForCharacters->transform(); }
    float pierWidth() { return view().Pirs2->bounds().size.x; }
    Vector2 pirs2() { return view().Pirs2->transform().position().xy(); }

    // Runs until the object stands at the point (x and y), checking it never moves faster than
    // `speed` on the way.
    void MovesAtMostTo(const engine::Transform& t, Vector2 to, float speed, double seconds = 20) {
        Vector2 last = t.position().xy();
        const int ran = driver.runUntil(
            [&] {
                const Vector2 now = t.position().xy();
                EXPECT_LE(Vector2::distance(now, last), speed / 60 + 1e-4f) << t.gameObject().name();
                last = now;
                return now == to;
            },
            seconds);
        ASSERT_GE(ran, 0) << t.gameObject().name() << " never reached " << to;
    }
    bool WaterLoops() {
        const auto* source = get(kView).getComponent<engine::AudioSource>();
        return source->isPlaying() && source->loop() && source->clip().name() == "WaterNoise";
    }
};

// With nobody found: to pier 2 and back. The child walks to the near landing point, steps into
// the boat, sails with it over "WaterNoise", and steps off; the followers' boat, hidden, goes
// across all the same; the child may cross back as soon as it is off.
TEST_F(HideAndSeekCrossingTest, TheChildFerriesAcrossAndBackWithNobodyFound) {
    HideAndSeekController& v = OpenForTheSearch();
    engine::Transform& kite = testing::MakeFinishedKite(scene());
    const float kiteZ = kite.position().z;
    const float z = child().position().z;

    TapPart("BoatForMoving");  // tagged "NearPirs1": to pier 2
    EXPECT_TRUE(v.IsBoatMoving);
    EXPECT_TRUE(v.isSwimming);
    EXPECT_FALSE(v.isCanDownInCharacter);
    EXPECT_EQ(boat().gameObject().tag(), "NearPirs2");
    EXPECT_FLOAT_EQ(kite.position().z, kiteZ - 1);
    EXPECT_FLOAT_EQ(child().position().z, z - 3);
    EXPECT_TRUE(side().gameObject().activeSelf());
    EXPECT_EQ(v.ObjectForCameraMoving.get(), &child());

    MovesAtMostTo(child(), pris1() + Vector2{0.05f, 0.05f}, 1);
    EXPECT_FALSE(WaterLoops());
    MovesAtMostTo(child(), boat().position().xy() + Vector2{0, -0.05f}, 0.25f);
    driver.frames(1);
    EXPECT_TRUE(WaterLoops());
    EXPECT_EQ(child().parent(), &boat());
    EXPECT_TRUE(front().gameObject().activeSelf());
    const Vector2 moored{pirs2().x, pirs2().y - pierWidth() / 2.4f};
    MovesAtMostTo(boat(), moored, 0.5f);
    driver.frames(1);
    EXPECT_FALSE(get(kView).getComponent<engine::AudioSource>()->isPlaying());
    EXPECT_NE(child().parent(), &boat());
    MovesAtMostTo(child(), pris2() + Vector2{0, 0.05f}, 1);
    driver.frames(1);
    EXPECT_FLOAT_EQ(child().position().z, z);
    EXPECT_TRUE(front().gameObject().activeSelf());
    EXPECT_FALSE(side().gameObject().activeSelf());
    EXPECT_FALSE(v.Boat->flipX());
    EXPECT_FALSE(v.BoatChildren->flipX());
    EXPECT_FALSE(v.IsBoatMoving);
    EXPECT_FALSE(v.isSwimming);
    EXPECT_TRUE(v.isCanDownInCharacter);
    EXPECT_FALSE(ferry().gameObject().activeSelf());
    EXPECT_EQ(ferry().position().xy(), (Vector2{pirs2().x + 0.3f, pirs2().y + pierWidth() / 1.7f}));

    // Back: the boat's tag says pier 2 now.
    TapPart("BoatForMoving");
    EXPECT_EQ(boat().gameObject().tag(), "NearPirs1");
    EXPECT_FLOAT_EQ(kite.position().z, kiteZ - 2);
    MovesAtMostTo(child(), pris2() + Vector2{0.05f, 0}, 1);
    driver.frames(1);
    EXPECT_FLOAT_EQ(child().position().z, z - 3);
    MovesAtMostTo(child(), boat().position().xy(), 0.5f);
    driver.frames(1);
    EXPECT_TRUE(WaterLoops());
    MovesAtMostTo(boat(), {-2.834f, -0.373f}, 0.5f);
    MovesAtMostTo(child(), pris1() + Vector2{0, 0.03f}, 1);
    driver.frames(1);
    EXPECT_TRUE(v.Boat->flipX());
    EXPECT_TRUE(v.BoatChildren->flipX());
    EXPECT_FALSE(v.isSwimming);
    EXPECT_FLOAT_EQ(child().position().z, z);
    ASSERT_GE(driver.runUntil([&] { return ferry().position().xy() == Vector2{-3.009f, 0.072f}; }, 10), 0);
}

// The pier tapped alone decides the way: "Pirs1" crosses to pier 2 from wherever the child
// stands, twice running too, and each crossing ends.
TEST_F(HideAndSeekCrossingTest, APierTapDecidesTheWayWhereverTheBoatLies) {
    HideAndSeekController& v = OpenForTheSearch();
    for (int crossing = 0; crossing < 2; ++crossing) {
        SCOPED_TRACE(crossing);
        TapPart("Pirs1");
        ASSERT_TRUE(v.IsBoatMoving);
        EXPECT_EQ(boat().gameObject().tag(), "NearPirs2");
        ASSERT_GE(RunUntilCrossed(), 0);
        EXPECT_EQ(child().position().xy(), (pris2() + Vector2{0, 0.05f}));
    }
}

// Three followers cross: they take the seats in the order they arrive, one seat each; the boat
// waits for the third; they step off one after another; then hiders may be found again, and
// the piers answer 0.5 s later. Crossing the same way again starts with every seat free.
TEST_F(HideAndSeekCrossingTest, FollowersSitAsTheyArriveSailWhenAllSitAndStepOffOneByOne) {
    HideAndSeekController& v = OpenForTheSearch();
    std::vector<CharacterControllerHideSeek*> followers;
    for (int place : {4, 1, 2}) {
        if (CharacterControllerHideSeek* h = hiderAtPlace(place)) {
            FindAndWaitForFollowing(*h);
            followers.push_back(h);
        }
    }
    ASSERT_GE(followers.size(), 2u);
    driver.seconds(25);  // all stand by the child

    for (const char* pier : {"Pirs1", "Pirs1", "Pirs2"}) {
        SCOPED_TRACE(pier);
        const Vector2 ferryWas = ferry().position().xy();
        TapPart(pier);
        ASSERT_TRUE(v.isSwimming);
        std::set<int> seatsTaken;
        std::vector<std::int64_t> offAt(followers.size(), -1);
        std::int64_t allSeatedAt = -1;
        std::int64_t movedAt = -1;
        const int ran = driver.runUntil(
            [&] {
                int seated = 0;
                for (std::size_t i = 0; i < followers.size(); ++i) {
                    CharacterControllerHideSeek& f = *followers[i];
                    if (f.transform().parent() == &ferry() && f.Character->gameObject().activeSelf()) {
                        ++seated;
                    }
                    if (offAt[i] < 0 && f.isCanMoving) {
                        offAt[i] = scene().frame();
                    }
                }
                if (allSeatedAt < 0 && seated == static_cast<int>(followers.size())) {
                    allSeatedAt = scene().frame();
                }
                if (movedAt < 0 && ferry().position().xy() != ferryWas) {
                    movedAt = scene().frame();
                }
                return !v.isSwimming && !v.IsBoatMoving;
            },
            60);
        ASSERT_GE(ran, 0);
        EXPECT_GE(allSeatedAt, 0);
        if (ferryWas != ferry().position().xy()) {
            EXPECT_GE(movedAt, allSeatedAt) << "the boat waits until all sit";
        }
        EXPECT_EQ(v.tmpCountCharactersInBoat, static_cast<int>(followers.size()));
        EXPECT_EQ(v.currentPositionInBoatForCharacters, static_cast<int>(followers.size()))
            << "one seat each, none past the last";
        std::set<std::int64_t> distinct(offAt.begin(), offAt.end());
        EXPECT_EQ(distinct.size(), followers.size()) << "one after another";
        EXPECT_FALSE(distinct.contains(-1));
        for (CharacterControllerHideSeek* f : followers) {
            EXPECT_EQ(f->transform().parent(), v.ParentForCharacters.get());
        }
        EXPECT_TRUE(v.isCanDownInCharacter);
    }
}

// The flags after the last follower is off: hiders findable at once, the piers 0.5 s later.
TEST_F(HideAndSeekCrossingTest, HidersAreFindableWhenTheLastFollowerIsOffAndPiersAnswerHalfASecondLater) {
    HideAndSeekController& v = OpenForTheSearch();
    CharacterControllerHideSeek* h = hiderAtPlace(4);
    if (h == nullptr) {
        h = &hider(0);
    }
    FindAndWaitForFollowing(*h);
    driver.seconds(10);
    TapPart("Pirs1");
    std::int64_t findable = -1;
    std::int64_t piersAnswer = -1;
    ASSERT_GE(driver.runUntil(
                  [&] {
                      if (findable < 0 && v.isCanDownInCharacter) {
                          findable = scene().frame();
                          EXPECT_TRUE(h->isCanMoving) << "the last follower is off";
                      }
                      if (piersAnswer < 0 && !v.isSwimming) {
                          piersAnswer = scene().frame();
                      }
                      return !v.isSwimming && !v.IsBoatMoving;
                  },
                  60),
              0);
    EXPECT_EQ(piersAnswer - findable, 30);
    TapPart("Pirs2");
    EXPECT_EQ(v.Boat->gameObject().tag(), "NearPirs1");
}

// While the child's boat crosses, a hider cannot be found, and an exit walk under way ends
// where the hider stands: it boards as a follower.
TEST_F(HideAndSeekCrossingTest, NoFindsMidCrossingAndAnExitWalkEndsWhenACrossingStarts) {
    HideAndSeekController& v = OpenForTheSearch();
    CharacterControllerHideSeek* walker = hiderAtPlace(4);
    CharacterControllerHideSeek* other = nullptr;
    for (const auto& h : v.Characters) {
        if (h.get() != walker) {
            other = h.get();
            break;
        }
    }
    ASSERT_NE(other, nullptr);
    if (walker != nullptr) {
        TapHider(*walker);
        driver.frames(3);
    }
    TapPart("Pirs1");
    ASSERT_TRUE(v.IsBoatMoving);
    TapHider(*other);
    EXPECT_TRUE(other->isHide);
    if (walker != nullptr) {
        driver.frames(2);
        EXPECT_EQ(walker->gameObject().tag(), "Character");
        EXPECT_FALSE(walker->isCanMoving);
        EXPECT_EQ(walker->transform().parent(), &ferry());
    }
    ASSERT_GE(RunUntilCrossed(60), 0);
    EXPECT_EQ(v.countFoundedCharacter, walker != nullptr ? 1 : 0);
}

}  // namespace
}  // namespace camp
