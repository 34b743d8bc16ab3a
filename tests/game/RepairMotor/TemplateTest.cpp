/*
 * Opens the repair-motor view and checks how its objects are placed and wired before any play.
 * Each test reads the scene as it stands one frame after opening and runs no frames of its own.
 * Where something waits off screen, the test may move it by hand to its working place and check
 * that it then shows, so the distances used here must agree with those of the view's own
 * movements.
 */
#include <set>

#include "RepairMotorTest.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/RepairMotor/RepairMotorButtonsController.h"

namespace camp {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using testing::RepairMotorTest;

// What the view's template gives, checked on the view as it stands after its set-up.
class MotorTemplateTest : public RepairMotorTest {
protected:
    void SetUp() override {
        OpenView();
        driver.frames(1);
    }
    // The renderer is dereferenced unchecked, so an object passed in must carry one on itself, not
    // on a child.
    const SpriteRenderer& SpriteOf(const GameObject& o) { return *o.getComponent<SpriteRenderer>(); }
};

TEST_F(MotorTemplateTest, EverySlotHasItsPiecesAndATableEntryForItsIntactPart) {
    const RepairMotorController& v = view();
    ASSERT_GE(v.RepairMotorItemControllers.size(), 4u);
    std::set<std::string> outlines;
    for (const auto& slot : v.RepairMotorItemControllers) {
        // The intact part's sprite name doubles as a key: the same string must be found in the
        // view's scale table and in the sprite catalog.
        const std::string kind = slot->GetSprite();
        EXPECT_TRUE(v.ScalesForNewDetails.contains(kind)) << kind;
        EXPECT_TRUE(scene().sprites().contains(kind)) << kind;
        EXPECT_EQ(slot->DetailBroken->transform().parent(), &slot->transform());
        EXPECT_NE(slot->DetailBroken->getComponent<engine::BoxCollider2D>(), nullptr) << kind;
        EXPECT_NE(slot->Arrow->getComponent<SpriteRenderer>(), nullptr) << kind;
        EXPECT_NE(slot->transform().find("Smoke"), nullptr) << kind;
        // &* turns each handle into a plain pointer, so that the three pieces can share one list.
        for (const GameObject* piece : {&*slot->DetailBroken, &*slot->Shadow, &*slot->DetailNotBroken}) {
            EXPECT_TRUE(scene().sprites().contains(SpriteOf(*piece).sprite())) << piece->name();
            EXPECT_TRUE(OnScreen(SpriteOf(*piece))) << piece->name();
        }
        // insert() reports false in second for a name already there, so two slots with the same
        // target fail here.
        EXPECT_TRUE(outlines.insert(slot->GetTargetName()).second) << slot->GetTargetName();
    }
    // Outline names are the spares' targets: no other object may bear one.
    for (const std::string& name : outlines) {
        // Walks the whole tree under Main with an explicit stack, Main itself included. The slot's
        // own outline accounts for one bearer; a count of 2 means that a spare's target name is
        // ambiguous.
        int bearers = 0;
        std::vector<const engine::Transform*> stack{&get("Main").transform()};
        while (!stack.empty()) {
            const engine::Transform* t = stack.back();
            stack.pop_back();
            bearers += t->gameObject().name() == name ? 1 : 0;
            for (const engine::Transform* c : t->children()) {
                stack.push_back(c);
            }
        }
        EXPECT_EQ(bearers, 1) << name;
    }
}

TEST_F(MotorTemplateTest, TheClosedHoodCoversTheEngineInFrontOfTheParts) {
    const GameObject& hood = view().Hood->gameObject();
    const auto* collider = hood.getComponent<engine::PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(view().Hood->Finger.get(), &view().FingerHint->gameObject());
    EXPECT_TRUE(OnScreen(SpriteOf(hood)));
    for (const auto& slot : view().RepairMotorItemControllers) {
        const engine::Transform& broken = slot->DetailBroken->transform();
        // Smaller z is nearer the viewer. Depth alone would not do: the next check also wants each
        // broken part's position inside the hood's polygon.
        EXPECT_LT(hood.transform().position().z, broken.position().z);
        EXPECT_TRUE(collider->overlapsPoint(broken.position().xy())) << slot->GetSprite();
    }
}

TEST_F(MotorTemplateTest, TheHandWaitsPastTheLeftEdgeNearTheDepthAPartIsHeldAt) {
    const SpriteRenderer& hand = SpriteOf(view().Hand->gameObject());
    EXPECT_TRUE(OffScreen(hand));
    // The hand's right edge has to lie left of the view, but by less than 0.1.
    EXPECT_LT(hand.bounds().max().x, ViewRect().min().x);
    EXPECT_GT(hand.bounds().max().x, ViewRect().min().x - 0.1f);  // no child waits for it
    // A held part comes 2.1 nearer than it lies in its slot. With a part at z -1 that is -3.1, and
    // the hand must be between -3.3 and -2.9 but not at -3.1 itself.
    const float heldZ = brokenSlots().front()->DetailBroken->transform().position().z - 2.1f;
    EXPECT_NEAR(view().Hand->transform().position().z, heldZ, 0.2f);
    EXPECT_NE(view().Hand->transform().position().z, heldZ);
    // Its reach brings it on screen.
    EXPECT_GT(view().Hand->handFinishPosition.x, ViewRect().min().x + 0.5f);
}

TEST_F(MotorTemplateTest, ThePanelWaitsAboveTheScreenWithFourSpares) {
    engine::Transform& p = panel();
    // The z is compared with itself, so this checks x and y only.
    EXPECT_EQ(p.position(), (engine::Vector3{0, 1.4f, p.position().z}));
    EXPECT_TRUE(OffScreen(SpriteOf(p.gameObject())));
    ASSERT_EQ(view().NewItems.size(), 4u);
    for (const auto& spare : view().NewItems) {
        EXPECT_EQ(spare->transform().parent(), &p);
        EXPECT_NE(spare->gameObject().getComponent<engine::BoxCollider2D>(), nullptr);
        // Has to be read before the panel is moved below: the spares are its children and go along
        // with it, while this compares their resting place with the panel up.
        EXPECT_EQ(spare->ItemStartPos, spare->transform().position());
    }
    // Down, it is all on screen.
    p.setPosition({0, 0.65f, p.position().z});
    EXPECT_TRUE(OnScreen(SpriteOf(p.gameObject())));
}

TEST_F(MotorTemplateTest, TheLockWaitsOneUnitRightOfItsPlaceWithTheKeyAsItsFirstChild) {
    engine::Transform& l = lock();
    EXPECT_TRUE(OffScreen(SpriteOf(l.gameObject())));
    ASSERT_GT(l.childCount(), 0);
    // Taken by index, so a child put before the key in the template breaks this even if the key is
    // still there.
    const GameObject& key = l.child(0).gameObject();
    EXPECT_EQ(key.name(), "Key");
    EXPECT_NE(key.getComponent<RepairMotorButtonsController>(), nullptr);
    EXPECT_NE(key.getComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_EQ(l.rotation(), engine::Quaternion::identity());
    const engine::Vector3 at = l.position();
    l.setPosition(at - engine::Vector3{1, 0, 0});
    // Moving the lock one unit left carries the key with it, so both are checked at the place
    // where they are used.
    EXPECT_TRUE(OnScreen(SpriteOf(l.gameObject())));
    EXPECT_TRUE(OnScreen(SpriteOf(key)));
}

TEST_F(MotorTemplateTest, TheBackButtonTheBurstAndTheTenClips) {
    const GameObject& back = inView("LeftBorder/BtnBack");
    EXPECT_NE(back.getComponent<RepairMotorButtonsController>(), nullptr);
    EXPECT_TRUE(OnScreen(SpriteOf(back)));
    EXPECT_TRUE(view().Particle);

    std::set<std::string> names;
    for (const engine::AudioClip& clip : view().AudioClips) {
        EXPECT_GT(clip.length(), 0) << clip.name();
        names.insert(clip.name());
    }
    // Comparing sets ignores the clips' order but fails on a missing or an extra name. A clip
    // listed twice would not show.
    EXPECT_EQ(names, (std::set<std::string>{"HoodOpened", "SoundPrompts", "TakeAnObject", "ReturnSound",
                                            "PutAnObject", "BackpackPanelForItems", "HoodClosed",
                                            "IgnitionKeyWentOut", "CarGotWoundUp", "BtnBack"}));
}

}  // namespace
}  // namespace camp
