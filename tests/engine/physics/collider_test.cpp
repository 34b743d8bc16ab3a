/*
 * Checks the shape a box or polygon collider takes from the sprite on its object when it is given
 * no size or points, and when it keeps that shape. The fixture registers two sprites whose boxes
 * differ enough that a point can lie in one and not in the other. A test places an object with its
 * sprite first, adds the collider after, then checks world bounds, point hits or the pointer
 * target. Where a collider is replaced, a frame is run before the final state is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

class ColliderFitTest : public ::testing::Test {
protected:
    ColliderFitTest() {
        SpriteLook lid;
        lid.name = "Lid";
        lid.size = {2, 1};
        // The pivot is a fraction of the size: 0.25 of width 2 puts the left edge 0.5 from it.
        lid.pivot = {0.25f, 0};
        scene.sprites().add(lid);
        SpriteLook tall;
        tall.name = "Tall";
        tall.size = {0.5f, 3};
        scene.sprites().add(tall);
    }
    // The renderer goes on before the object is returned, so a collider added by the test finds a
    // sprite to fit. An empty name leaves the object without a renderer.
    GameObject& spriteAt(const std::string& sprite, Vector3 at) {
        GameObject& o = scene.createObject("Object");
        o.transform().setPosition(at);
        if (!sprite.empty()) {
            o.addComponent<SpriteRenderer>(sprite);
        }
        return o;
    }

    testing::Driver driver;
    Scene& scene = driver.scene();
};

void expectBounds(const Collider2D& c, Vector2 min, Vector2 max, const std::string& what) {
    EXPECT_EQ(c.worldShape().min, min) << what;
    EXPECT_EQ(c.worldShape().max, max) << what;
}

TEST_F(ColliderFitTest, BoxAndPointlessPolygonFitTheSpriteBoxPivotIncluded) {
    struct Case {
        std::string sprite;
        Vector2 min;
        Vector2 max;
    };
    // Objects at (1, 1): "Lid" hangs 0.5 left of its pivot and 1.5 right, all above it.
    const Case cases[] = {
        {"Lid", {0.5f, 1}, {2.5f, 2}},
        {"Tall", {0.75f, -0.5f}, {1.25f, 2.5f}},
    };
    // Box and polygon sit on separate objects, so each must fit by itself. "Tall" sets no pivot
    // and is expected centred: at (1, 1), half of 0.5 gives x 0.75 to 1.25 and half of 3 gives y
    // -0.5 to 2.5.
    for (const Case& c : cases) {
        GameObject& withBox = spriteAt(c.sprite, {1, 1, 0});
        expectBounds(withBox.addComponent<BoxCollider2D>(), c.min, c.max, "box " + c.sprite);
        GameObject& withPolygon = spriteAt(c.sprite, {1, 1, 0});
        auto& polygon = withPolygon.addComponent<PolygonCollider2D>();
        EXPECT_EQ(polygon.points().size(), 4u);
        expectBounds(polygon, c.min, c.max, "polygon " + c.sprite);
    }
    // No sprite to fit: empty, touching nothing, not a guessed box.
    GameObject& bare = spriteAt("", {1, 1, 0});
    // Stands where the bare object stands, so a collider with a guessed area there would overlap
    // it.
    GameObject& other = spriteAt("Tall", {1, 1, 0});
    const auto& otherBox = other.addComponent<BoxCollider2D>();
    const auto& box = bare.addComponent<BoxCollider2D>();
    const auto& polygon = bare.addComponent<PolygonCollider2D>();
    EXPECT_EQ(box.size(), (Vector2{0, 0}));
    EXPECT_TRUE(polygon.points().empty());
    for (const Collider2D* empty :
         {static_cast<const Collider2D*>(&box), static_cast<const Collider2D*>(&polygon)}) {
        EXPECT_FALSE(empty->overlapsPoint({1, 1}));
        const WorldShape& a = empty->worldShape();
        const WorldShape& b = otherBox.worldShape();
        EXPECT_FALSE(geometry::outlinesOverlap(a.points, a.radius, b.points, b.radius));
    }
}

TEST_F(ColliderFitTest, APolygonFitsTheSpriteItFindsAndFollowsTheTransform) {
    GameObject& hood = spriteAt("Lid", {0, 0, 0});
    hood.transform().setLocalScale({1, -1, 1});
    auto& first = hood.addComponent<PolygonCollider2D>();
    EXPECT_TRUE(first.overlapsPoint({1.4f, -0.9f}));  // a negative y scale hangs it below
    EXPECT_FALSE(first.overlapsPoint({1.4f, 0.1f}));

    // Changing the sprite keeps the old outline; a new collider fits the new sprite.
    hood.getComponent<SpriteRenderer>()->setSprite("Tall");
    // x 1.4 is far outside "Tall", which reaches 0.25, so a hit means the outline is still the one
    // from "Lid".
    EXPECT_TRUE(first.overlapsPoint({1.4f, -0.9f}));
    scene.destroy(first);
    driver.frames(1);
    auto& second = hood.addComponent<PolygonCollider2D>();
    EXPECT_FALSE(second.overlapsPoint({1.4f, -0.9f}));
    // "Tall" spans y -1.5 to 1.5 with either sign of scale; the flipped "Lid" spans y -1 to 0 and
    // could not hold this point.
    EXPECT_TRUE(second.overlapsPoint({0.2f, 1.4f}));
}

// Inside a frame, as a behaviour refits its object after a change of sprite: the lookup finds
// the new polygon at once, and after the frame it is the only one and takes the pointer.
class Refit final : public Behaviour {
public:
    void update() override {
        // Without this guard the update of a later frame would swap the polygon again and
        // overwrite both pointers.
        if (refitted != nullptr) {
            return;
        }
        gameObject().getComponent<SpriteRenderer>()->setSprite("Tall");
        scene().destroy(*gameObject().getComponent<PolygonCollider2D>());
        refitted = &gameObject().addComponent<PolygonCollider2D>();
        // Looked up in the same update as the destroy, so the old polygon must already be passed
        // over.
        found = gameObject().getComponent<PolygonCollider2D>();
    }
    PolygonCollider2D* refitted = nullptr;
    PolygonCollider2D* found = nullptr;
};

TEST_F(ColliderFitTest, APolygonRefittedWithinAFrameReplacesTheOldOne) {
    GameObject& hood = spriteAt("Lid", {0, 0, 0});
    hood.addComponent<PolygonCollider2D>();
    auto& refit = hood.addComponent<Refit>();
    driver.frames(1);
    ASSERT_NE(refit.refitted, nullptr);
    EXPECT_EQ(refit.found, refit.refitted);
    EXPECT_EQ(hood.getComponents<PolygonCollider2D>().size(), 1u);
    expectBounds(*refit.refitted, {-0.25f, -1.5f}, {0.25f, 1.5f}, "refitted");
    EXPECT_EQ(scene.physics().pointerTargetAt({0.1f, -1.2f}), refit.refitted);  // in "Tall" only
    EXPECT_EQ(scene.physics().pointerTargetAt({1.4f, 0.9f}), nullptr);          // in "Lid" only
}

TEST_F(ColliderFitTest, GivenPointsAreKeptEvenOverASprite) {
    GameObject& o = spriteAt("Lid", {0, 0, 0});
    const std::vector<Vector2> triangle{{0, 0}, {1, 0}, {0, 1}};
    auto& polygon = o.addComponent<PolygonCollider2D>(triangle);
    EXPECT_EQ(polygon.points(), triangle);
    // Fitting "Lid" would give (-0.5, 0) to (1.5, 1), so these bounds can only come from the
    // points.
    expectBounds(polygon, {0, 0}, {1, 1}, "triangle");
}

}  // namespace
}  // namespace engine
