#include <cmath>
#include <set>

#include "HideAndSeekFixture.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

class HideAndSeekHiderTest : public testing::HideAndSeekTest {
protected:
    // Opens the view with the place of the table given to hider 0, then runs to the search.
    CharacterControllerHideSeek& OpenWithPlaceForHider0(int place) {
        HideAndSeekController& v = OpenView();
        auto& places = v.PositionForCharacters;
        for (auto& p : places) {
            if (p.PositionHide == testing::kHidePlaces[static_cast<std::size_t>(place)].first) {
                std::swap(p, places[0]);
            }
        }
        EXPECT_GE(driver.runUntil([&] { return v.isCanClickedForMoveCharated; }, 15), 0);
        return hider(0);
    }
    bool IsMagic(const std::string& clip) {
        for (const auto& c : shell().MagicClips) {
            if (c.name() == clip) {
                return true;
            }
        }
        return false;
    }
};

// Hidden 5 s, then out every 4 to 7 s for 2 to 4 s, whole seconds, as long as nobody finds it.
// The hider of place 5 peeks where it hides, so it never moves.
TEST_F(HideAndSeekHiderTest, HidersPeekOutEveryFourToSevenSecondsForTwoToFour) {
    HideAndSeekController& v = OpenForTheSearch();
    const std::int64_t hidAt = scene().frame() - 50;  // the fade-out's 50 frames
    struct Watch {
        Vector3 last;
        std::int64_t since;
        std::vector<std::int64_t> in, out;  // frames spent hidden, then out
    };
    std::vector<Watch> watches;
    for (std::size_t i = 0; i < v.Characters.size(); ++i) {
        watches.push_back({hider(i).transform().position(), hidAt, {}, {}});
    }
    for (int f = 0; f < 60 * 40; ++f) {
        driver.frames(1);
        for (std::size_t i = 0; i < watches.size(); ++i) {
            Watch& w = watches[i];
            const Vector3 now = hider(i).transform().position();
            if (now == w.last) {
                continue;
            }
            const bool wentOut = now == hider(i).ShowPosition;
            EXPECT_TRUE(wentOut || now == hider(i).HidePosition) << i;
            (wentOut ? w.in : w.out).push_back(scene().frame() - w.since);
            EXPECT_EQ(hider(i).transform().localScale(), (Vector3{1, 1, 1}));
            w.last = now;
            w.since = scene().frame();
        }
    }
    const std::set<std::int64_t> first{540, 600, 660, 720};  // 5 s and 4 to 7 s
    const std::set<std::int64_t> later{241, 301, 361, 421};  // a frame, then 4 to 7 s
    const std::set<std::int64_t> out{120, 180, 240};         // 2 to 4 s
    for (std::size_t i = 0; i < watches.size(); ++i) {
        SCOPED_TRACE(hider(i).gameObject().name());
        const Watch& w = watches[i];
        if (testing::PlaceAt(hider(i).HidePosition) == 5) {
            EXPECT_TRUE(w.in.empty() && w.out.empty()) << "place 5 peeks where it hides";
            continue;
        }
        ASSERT_FALSE(w.in.empty());
        EXPECT_TRUE(first.contains(w.in[0])) << w.in[0];
        for (std::size_t k = 1; k < w.in.size(); ++k) {
            EXPECT_TRUE(later.contains(w.in[k])) << w.in[k];
        }
        for (std::int64_t o : w.out) {
            EXPECT_TRUE(out.contains(o)) << o;
        }
    }
}

struct ExitCase {
    int place;
    const char* exit;  // the exit object's name, or "" for none
};

class HideAndSeekHiderExitTest : public HideAndSeekHiderTest,
                                 public ::testing::WithParamInterface<ExitCase> {};

// A find: the burst at the front figure's head, a sparkle, the followers' boat shown, one more
// found; then the walk out to the exit of the place at 1 u/s, tagged "Character" there and 2
// nearer, or, from place 1, 1.5 nearer and following at once.
TEST_P(HideAndSeekHiderExitTest, AFoundHiderWalksToTheExitOfItsPlaceThenFollowsTheChild) {
    const ExitCase c = GetParam();
    CharacterControllerHideSeek& h = OpenWithPlaceForHider0(c.place);
    HideAndSeekController& v = view();
    ASSERT_EQ(testing::PlaceAt(h.HidePosition), c.place);
    const Vector3 at = h.transform().position();
    const Vector3 head = h.Character->position() + Vector3{0, 0.3f, 0};
    const std::size_t since = driver.sounds().size();

    TapHider(h);
    EXPECT_FALSE(h.isHide);
    EXPECT_EQ(v.countFoundedCharacter, 1);
    EXPECT_EQ(v.Particle->transform().position().xy(), head.xy());
    EXPECT_TRUE(v.Particle->isPlaying());
    const std::vector<std::string> clips = ViewClips(since);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_TRUE(IsMagic(clips[0])) << clips[0];
    EXPECT_TRUE(v.BoatForCharacters->gameObject().activeSelf());
    EXPECT_TRUE(h.CharacterSide->gameObject().activeSelf());
    EXPECT_FALSE(h.Character->gameObject().activeSelf());

    if (std::string_view(c.exit).empty()) {
        EXPECT_EQ(h.gameObject().tag(), "Character");
        EXPECT_FLOAT_EQ(h.transform().position().z, at.z - 1.5f);
        ASSERT_GE(driver.runUntil([&] { return h.isFollow; }, 0.1), 0);
    } else {
        const engine::Transform& exit = inView("Exits/" + std::string(c.exit)).transform();
        EXPECT_NE(h.gameObject().tag(), "Character");
        Vector2 last = h.transform().position().xy();
        while (h.transform().position().xy() != exit.position().xy()) {
            driver.frames(1);
            const Vector2 now = h.transform().position().xy();
            EXPECT_LE(Vector2::distance(now, last), 1.0f / 60 + 1e-5f);
            last = now;
            ASSERT_LT(scene().frame() - startedAt, 60 * 40);
        }
        driver.frames(1);  // the walk sees it has arrived
        EXPECT_EQ(h.transform().position().xy(), exit.position().xy());
        EXPECT_EQ(h.gameObject().tag(), "Character");
        EXPECT_FLOAT_EQ(h.transform().position().z, at.z - 2);
        // Its front figure back at the depth it had in the template, then both 2 nearer.
        EXPECT_FLOAT_EQ(h.Character->position().z, h.OldPositionZ - 2);
    }

    // It stands still, showing its front, within a distance of its own of 0.4 to 1.2.
    ASSERT_GE(driver.runUntil([&] { return h.isFollow; }, 1), 0);
    driver.seconds(25);
    const float d = Vector2::distance(h.transform().position().xy(), front().position().xy());
    EXPECT_GE(d, 0.38f);
    EXPECT_LT(d, 1.2f);
    EXPECT_TRUE(h.Character->gameObject().activeSelf());
    EXPECT_FALSE(h.CharacterSide->gameObject().activeSelf());

    // A second press does nothing.
    const std::size_t again = driver.sounds().size();
    TapHider(h);
    EXPECT_EQ(v.countFoundedCharacter, 1);
    EXPECT_TRUE(ViewClips(again).empty());
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, HideAndSeekHiderExitTest,
                         ::testing::Values(ExitCase{0, "ObjectForMovingButterfly2"}, ExitCase{1, ""},
                                           ExitCase{2, "ObjectForMovingKite"},
                                           ExitCase{3, "ObjectForMovingHideAndSeek"},
                                           ExitCase{4, "ObjectForMovingTent"},
                                           ExitCase{5, "ObjectForMovingBus"}),
                         [](const auto& row) { return "Place" + std::to_string(row.param.place); });

// Found while it peeks, a hider's burst is at its peek place and it walks out from there.
TEST_F(HideAndSeekHiderTest, AHiderFoundWhilePeekingLeavesFromItsPeekPlace) {
    CharacterControllerHideSeek& h = OpenWithPlaceForHider0(4);
    ASSERT_GE(driver.runUntil([&] { return h.transform().position() == h.ShowPosition; }, 15), 0);
    const std::size_t since = driver.sounds().size();
    TapHider(h);
    EXPECT_FALSE(h.isHide);
    EXPECT_EQ(view().Particle->transform().position().xy(), (h.ShowPosition.xy() + Vector2{0, 0.3f}));
    EXPECT_EQ(ViewClips(since).size(), 1u);
    driver.seconds(5);
    EXPECT_NE(h.transform().position().xy(), h.HidePosition.xy()) << "it does not go back into hiding";
}

// Two tagged walkers touching: the lower one on the screen is drawn nearest, at z -4, the next
// at -3.5; nothing is sorted while the child's boat crosses.
TEST_F(HideAndSeekHiderTest, TouchingWalkersAreDrawnNearerTheLowerTheyStand) {
    CharacterControllerHideSeek& h = OpenWithPlaceForHider0(1);
    HideAndSeekController& v = view();
    FindAndWaitForFollowing(h);
    // The child walks into its friend from above.
    const Vector3 p = h.transform().position();
    child().setPosition({p.x, p.y + 0.1f, child().position().z});
    driver.frames(2);
    EXPECT_FLOAT_EQ(h.transform().position().z, -4);
    EXPECT_FLOAT_EQ(child().position().z, -3.5f);

    // From below, mid-crossing: nothing changes; once across it sorts again.
    TapPart("Pirs1");
    ASSERT_TRUE(v.IsBoatMoving);
    const float childZ = child().position().z;
    const Vector3 q = h.transform().position();
    h.transform().setPosition({q.x, child().position().y + 0.1f, q.z});
    v.ObjectChangePosition();
    EXPECT_FLOAT_EQ(child().position().z, childZ);
    EXPECT_FLOAT_EQ(h.transform().position().z, q.z);
}

// With one tagged walker alone there is nothing to sort.
TEST_F(HideAndSeekHiderTest, ALoneTaggedWalkerKeepsItsDepth) {
    HideAndSeekController& v = OpenForTheSearch();
    const float childZ = child().position().z;
    v.ObjectChangePosition();
    EXPECT_FLOAT_EQ(child().position().z, childZ);
}

}  // namespace
}  // namespace camp
