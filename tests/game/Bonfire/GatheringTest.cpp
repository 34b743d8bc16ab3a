#include <vector>

#include "BonfireFixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace camp {
namespace {

using engine::GameObject;
using engine::Vector3;

class BonfireGatheringTest : public testing::BonfireTest {
protected:
    // A character of the test's own, standing at `from`: seated and side figure, the side one
    // with its sound source, as the template makes them.
    BonfireController::CharacerModel AddCharacter(const std::string& name, Vector3 from) {
        GameObject& root = get(kView);
        GameObject& seated = scene().createObject(name, &root.transform());
        seated.transform().setPosition(from);
        GameObject& side = scene().createObject(name + "_Side", &root.transform());
        side.transform().setPosition(from);
        side.addComponent<engine::AudioSource>();
        side.setActive(false);
        return {seated.transform(), side.transform()};
    }
};

// Half a second after the play starts, and then every 2 s, the next character walks at a unit a
// second from where it stands to its seat, looping "CharacterStepsMother" if its side figure is
// "Mother_Side" and "CharacterStepsFather" otherwise; there it sits, and the steps stop.
TEST_F(BonfireGatheringTest, TheOthersWalkToTheirSeatsOneEveryTwoSeconds) {
    PlayToTheGuitar();
    BonfireController& v = view();
    const std::int64_t play = scene().frame();
    ASSERT_EQ(v.Characters.size(), 3u);
    const BonfireController::CharacerModel father = v.Characters[1];
    const BonfireController::CharacerModel mother = v.Characters[2];
    ASSERT_EQ(mother.CharacterSide->gameObject().name(), "Mother_Side");

    ASSERT_GE(driver.runUntil([&] { return father.CharacterSide->gameObject().activeSelf(); }, 1), 0);
    EXPECT_EQ(scene().frame() - play, 30);
    const auto* steps = father.CharacterSide->gameObject().getComponent<engine::AudioSource>();
    EXPECT_TRUE(steps->isPlaying());
    EXPECT_TRUE(steps->loop());
    EXPECT_EQ(steps->clip().name(), "CharacterStepsFather");
    EXPECT_GT(FollowMotion(*father.CharacterSide, v.CharacterPositions[1], 1), 0);
    driver.frames(1);
    EXPECT_FALSE(father.CharacterSide->gameObject().activeSelf());
    EXPECT_FALSE(steps->isPlaying());
    EXPECT_TRUE(father.Character->gameObject().activeSelf());
    EXPECT_EQ(father.Character->position(), v.CharacterPositions[1]);

    ASSERT_GE(driver.runUntil([&] { return mother.CharacterSide->gameObject().activeSelf(); }, 3), 0);
    EXPECT_EQ(scene().frame() - play, 150);
    EXPECT_EQ(mother.CharacterSide->gameObject().getComponent<engine::AudioSource>()->clip().name(),
              "CharacterStepsMother");
    EXPECT_GT(FollowMotion(*mother.CharacterSide, v.CharacterPositions[2], 1), 0);
    driver.frames(1);
    EXPECT_TRUE(mother.Character->gameObject().activeSelf());
    EXPECT_EQ(mother.Character->position(), v.CharacterPositions[2]);
}

// With more characters than seats, each of the first eight walks in its turn, 0.5 s, 2.5 s,
// 4.5 s ... after the play starts; those past the eighth have no seat and stay where they are.
TEST_F(BonfireGatheringTest, CharactersPastTheEighthStayWhereTheyAre) {
    PlayToTheLitMatch();
    BonfireController& v = view();
    for (int i = 3; i < 10; ++i) {
        v.Characters.push_back(AddCharacter("Guest" + std::to_string(i), {-1.9f, -0.9f + 0.05f * i, -1}));
    }
    LightTheFire();
    WaitForGuitar();
    const std::int64_t play = scene().frame();
    std::vector<std::int64_t> started(v.Characters.size(), -1);
    for (int f = 0; f < 60 * 16; ++f) {
        driver.frames(1);
        for (std::size_t i = 1; i < v.Characters.size(); ++i) {
            if (started[i] < 0 && v.Characters[i].CharacterSide->gameObject().activeSelf()) {
                started[i] = scene().frame() - play;
            }
        }
    }
    for (std::size_t i = 1; i < BonfireController::kSeats; ++i) {
        EXPECT_EQ(started[i], static_cast<std::int64_t>(30 + 120 * (i - 1))) << i;
        EXPECT_EQ(v.Characters[i].Character->position(), v.CharacterPositions[i]) << i;
        EXPECT_TRUE(v.Characters[i].Character->gameObject().activeSelf()) << i;
    }
    for (std::size_t i = BonfireController::kSeats; i < v.Characters.size(); ++i) {
        EXPECT_EQ(started[i], -1) << i;
        EXPECT_EQ(v.Characters[i].Character->position(), (Vector3{-1.9f, -0.9f + 0.05f * i, -1})) << i;
    }
}

}  // namespace
}  // namespace camp
