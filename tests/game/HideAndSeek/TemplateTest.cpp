#include <set>

#include "HideAndSeekFixture.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"

namespace camp {
namespace {

class HideAndSeekTemplateTest : public testing::HideAndSeekTest {
protected:
    void SetUp() override { OpenView(); }
};

// Five or six hiders with names of their own (the crossings look them up by name), a seat each
// in the followers' boat, each a front figure, a side figure that walks, and a collider.
TEST_F(HideAndSeekTemplateTest, FiveDistinctHidersEachWithFiguresAColliderAndASeat) {
    HideAndSeekController& v = view();
    ASSERT_GE(v.Characters.size(), 5u);
    ASSERT_LE(v.Characters.size(), 6u);
    EXPECT_GE(v.PositionsInBoatForCharacters.size(), v.Characters.size());
    std::set<std::string> names;
    for (const auto& h : v.Characters) {
        ASSERT_TRUE(h);
        EXPECT_TRUE(names.insert(h->gameObject().name()).second) << h->gameObject().name();
        ASSERT_GE(h->transform().childCount(), 2);
        EXPECT_EQ(h->Character.get(), &h->transform().child(0));
        EXPECT_EQ(h->CharacterSide.get(), &h->transform().child(1));
        EXPECT_NE(h->CharacterSide->gameObject().getComponent<engine::Animator>(), nullptr);
        ASSERT_TRUE(h->CurrentCollaider);
        EXPECT_TRUE(h->CurrentCollaider->takesContacts());
    }
    std::set<const engine::Transform*> seats;
    for (const auto& s : v.PositionsInBoatForCharacters) {
        ASSERT_TRUE(s);
        EXPECT_EQ(s->parent(), &v.BoatForCharacters->transform());
        EXPECT_TRUE(seats.insert(s.get()).second);
    }
}

// The child: tagged "Character" with a collider that only touches, its side figure at its root's
// x and y (arrival is measured there), the three string anchors on its figures.
TEST_F(HideAndSeekTemplateTest, TheChildsSideFigureStandsAtItsRoot) {
    HideAndSeekController& v = view();
    EXPECT_EQ(child().gameObject().tag(), "Character");
    const auto* body = child().gameObject().getComponent<engine::BoxCollider2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->takesContacts());
    EXPECT_FALSE(body->takesPointer());
    EXPECT_EQ(side().position().xy(), child().position().xy());
    EXPECT_EQ(front().position().xy(), child().position().xy());
    EXPECT_EQ(v.ParentForThread->parent(), &side());
    EXPECT_EQ(v.ParentForThread2->parent(), &front());
    EXPECT_EQ(v.ParentForThread3->parent(), &front());
    EXPECT_EQ(v.CharacterForPositonY.size(), v.Characters.size() + 1);
}

// The parts the view's code names: black over everything at alpha 0, the boat at pier 1, the
// three clips, the back button on the left border, the whole cast on screen at the start.
TEST_F(HideAndSeekTemplateTest, TheNamedPartsAreThere) {
    HideAndSeekController& v = view();
    const engine::Color black = v.ImageBlack->color();
    EXPECT_EQ(black, (engine::Color{0, 0, 0, 0}));
    EXPECT_GE(v.ImageBlack->bounds().size.x, ViewRect().size.x);
    EXPECT_GE(v.ImageBlack->bounds().size.y, ViewRect().size.y);
    EXPECT_EQ(inView("BoatForMoving").tag(), "NearPirs1");
    EXPECT_EQ(&inView("BoatForMoving"), &v.Boat->gameObject());
    EXPECT_EQ(&v.BoatChildren->transform(), &v.Boat->transform().child(0));
    EXPECT_EQ(&v.BoatForCharactersChildren->transform(), &v.BoatForCharacters->transform().child(0));
    EXPECT_EQ(&v.Pirs2->gameObject(), &inView("Pirs2"));
    for (const char* clip : {"TimeCountdownSound", "BtnBack", "WaterNoise"}) {
        EXPECT_TRUE(std::any_of(v.AudioClips.begin(), v.AudioClips.end(), [&](const engine::AudioClip& c) {
            return c.name() == clip;
        })) << clip;
    }
    EXPECT_EQ(inView("LeftBorder/BtnBack").transform().parent(), v.LeftBorder.get());
    EXPECT_FALSE(v.CountdownTime->gameObject().activeSelf());
    EXPECT_FALSE(v.Thread->gameObject().activeSelf());
    for (const auto& h : v.Characters) {
        EXPECT_TRUE(OnScreen(*h->Character->gameObject().getComponent<engine::SpriteRenderer>()))
            << h->gameObject().name();
    }
    EXPECT_TRUE(OnScreen(*front().gameObject().getComponent<engine::SpriteRenderer>()));
}

}  // namespace
}  // namespace camp
