#include <cmath>
#include <memory>

#include "HideAndSeekFixture.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"

namespace camp {
namespace {

using engine::Vector3;

using HideAndSeekCountdownTest = testing::HideAndSeekTest;

// The shuffle of the six places replayed from the recorded draws: the last run of bounds 6 down
// to 1, draw k at step i swapping places i and i + k.
std::vector<std::pair<Vector3, Vector3>> Replay(const testing::RecordingRandom& random) {
    const auto& d = random.draws;
    for (std::size_t end = d.size(); end >= 6; --end) {
        bool run = true;
        for (std::size_t i = 0; i < 6; ++i) {
            run = run && d[end - 6 + i].first == 6 - i;
        }
        if (!run) {
            continue;
        }
        std::vector<std::pair<Vector3, Vector3>> places(testing::kHidePlaces.begin(),
                                                        testing::kHidePlaces.end());
        for (std::size_t i = 0; i < 6; ++i) {
            std::swap(places[i], places[i + d[end - 6 + i].second]);
        }
        return places;
    }
    return {};
}

TEST_F(HideAndSeekCountdownTest, HiderIGetsPlaceIOfTheShuffledSixAndOnePlaceStaysEmpty) {
    for (std::uint64_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        auto script = std::make_unique<testing::RecordingRandom>(seed);
        testing::RecordingRandom& random = *script;
        scene().random().setGenerator(std::move(script));
        HideAndSeekController& v = OpenView();
        EXPECT_FALSE(v.BoatForCharacters->gameObject().activeSelf()) << "the followers' boat is hidden";

        const auto places = Replay(random);
        ASSERT_EQ(places.size(), 6u);
        ASSERT_EQ(v.PositionForCharacters.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(v.PositionForCharacters[i].PositionHide, places[i].first) << i;
            EXPECT_EQ(v.PositionForCharacters[i].PositionShow, places[i].second) << i;
        }

        ASSERT_GE(driver.runUntil([&] { return v.isCanClickedForMoveCharated; }, 15), 0);
        for (std::size_t i = 0; i < v.Characters.size(); ++i) {
            EXPECT_TRUE(hider(i).isHide) << i;
            EXPECT_EQ(hider(i).HidePosition, places[i].first) << i;
            EXPECT_EQ(hider(i).ShowPosition, places[i].second) << i;
            EXPECT_EQ(hider(i).transform().position(), places[i].first) << i;
        }
        EXPECT_EQ(hiderAtPlace(testing::PlaceAt(places[5].first)), nullptr) << "the sixth place stays empty";

        shell().GoBackToMap(get(kView));
        ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    }
}

// 4 s after the start the black comes to the camera and rises by 0.01 a frame; the countdown
// runs a second a digit, the hiders hide under the black with their colliders on, and the black
// falls by 0.02 a frame; only then may the child walk and the camera follow.
TEST_F(HideAndSeekCountdownTest, TheBlackRisesOverTheCountdownWhileTheHidersHideThenFalls) {
    HideAndSeekController& v = OpenView();
    engine::SpriteRenderer& black = *v.ImageBlack;
    engine::TextMesh& digits = *v.CountdownTime;
    camera().transform().setPosition({-0.5f, 0.1f, -10});

    ASSERT_GE(driver.runUntil([&] { return black.color().a > 0; }, 5), 0);
    EXPECT_EQ(scene().frame() - startedAt, 240) << "4 s at 60 fps";
    EXPECT_EQ(black.transform().position().xy(), (engine::Vector2{-0.5f, 0.1f}));
    EXPECT_NEAR(black.color().a, 0.01f, 1e-5f);
    for (const auto& h : v.Characters) {
        EXPECT_FALSE(h->CurrentCollaider->isEnabled()) << h->gameObject().name();
    }

    // The fade-in: 0.01 a frame, 100 steps, black kept.
    float last = black.color().a;
    int steps = 1;
    while (black.color().a < 1 - 1e-4f) {
        driver.frames(1);
        EXPECT_NEAR(black.color().a - last, 0.01f, 1e-5f);
        last = black.color().a;
        ++steps;
        ASSERT_LT(steps, 200);
    }
    EXPECT_EQ(steps, 100);
    EXPECT_EQ(black.color().r + black.color().g + black.color().b, 0);

    const std::size_t since = driver.sounds().size();
    driver.frames(1);
    EXPECT_TRUE(digits.gameObject().activeSelf());
    EXPECT_EQ(ViewClips(since), std::vector<std::string>{"TimeCountdownSound"});
    EXPECT_EQ(digits.text(), "3");
    driver.frames(59);
    EXPECT_EQ(digits.text(), "3");
    driver.frames(1);
    EXPECT_EQ(digits.text(), "2");
    driver.frames(60);
    EXPECT_EQ(digits.text(), "1");
    EXPECT_FALSE(hider(0).isHide);
    driver.frames(60);

    // Hidden, tappable, still under the black.
    EXPECT_FALSE(digits.gameObject().activeSelf());
    for (std::size_t i = 0; i < v.Characters.size(); ++i) {
        EXPECT_TRUE(hider(i).isHide);
        EXPECT_TRUE(hider(i).isCanMoving);
        EXPECT_EQ(hider(i).transform().position(), v.PositionForCharacters[i].PositionHide);
        EXPECT_TRUE(hider(i).CurrentCollaider->isEnabled());
    }
    EXPECT_FALSE(v.isCanClickedForMoveCharated);

    // The fade-out: 0.02 a frame, 50 steps; the search begins on its last.
    // Its first step falls in the frame the hiders hide.
    EXPECT_NEAR(black.color().a, 0.98f, 1e-5f);
    steps = 1;
    last = black.color().a;
    while (!v.isCanClickedForMoveCharated) {
        EXPECT_FALSE(v.isMovingCamera);
        driver.frames(1);
        if (black.color().a != last) {
            EXPECT_NEAR(last - black.color().a, 0.02f, 1e-5f);
            ++steps;
        }
        last = black.color().a;
        ASSERT_LT(steps, 100);
    }
    EXPECT_EQ(steps, 50);
    EXPECT_NEAR(black.color().a, 0, 1e-5f);
    EXPECT_TRUE(v.isMovingCamera);
}

// Before the search no tap moves anything: not the ground, not a pier, not the boat (the piers
// would take unhidden hiders aboard). The hiders take taps once hidden, in the fade-out (8.9 s).
TEST_F(HideAndSeekCountdownTest, TapsBeforeTheSearchBeginsMoveNothing) {
    for (double at : {1.0, 4.6, 7.0, 8.9}) {
        SCOPED_TRACE(at);
        HideAndSeekController& v = OpenView();
        WaitForTaps();
        driver.runUntil([&] { return static_cast<double>(scene().frame() - startedAt) / 60 >= at; }, 10);
        ASSERT_FALSE(v.isCanClickedForMoveCharated);
        const Vector3 was = child().position();
        const Vector3 cameraWas = camera().transform().position();
        TapGround({-0.5f, -0.3f});
        TapPart("Pirs1");
        TapPart("BoatForMoving");
        const bool hidden = hider(0).isHide;
        TapWhereTheHiderIs(hider(0));
        driver.frames(10);
        EXPECT_EQ(child().position(), was);
        EXPECT_EQ(camera().transform().position(), cameraWas);
        EXPECT_FALSE(v.isSwimming);
        EXPECT_FALSE(v.IsBoatMoving);
        EXPECT_EQ(v.countFoundedCharacter, hidden ? 1 : 0);

        shell().GoBackToMap(get(kView));
        ASSERT_GE(driver.runUntil([&] { return find(kView) == nullptr; }, 5), 0);
    }
}

}  // namespace
}  // namespace camp
