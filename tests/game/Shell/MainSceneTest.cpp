/*
 * Checks what stands in the main scene straight after loading, before any switch has been
 * requested: the objects under Main, the camera, the borders and the fade sprite with its
 * collider. The tests only read the loaded scene, apart from the last one, which activates the
 * continue button so that its renderer can be measured.
 */
#include "support/GameTest.h"

#include "engine/render/camera.h"

namespace camp {
namespace {

using MainSceneTest = testing::GameTest;

TEST_F(MainSceneTest, LoadsWithTheShellTheMenuAndNothingInstantiated) {
    engine::GameObject& main = get("Main");
    ASSERT_EQ(main.transform().childCount(), 2);
    EXPECT_EQ(main.transform().child(0).gameObject().name(), "MainMenu");
    EXPECT_EQ(main.transform().child(1).gameObject().name(), "Particles");
    EXPECT_TRUE(get("Main/MainMenu").activeInHierarchy());
    EXPECT_FALSE(get("BtnContinue").activeSelf());
    EXPECT_EQ(scene().mainCamera()->transform().position(), (engine::Vector3{0, 0, -10}));
    EXPECT_FALSE(shell().BackgroundBlackBoxCollider->isEnabled());
    EXPECT_EQ(fadeAlpha(), 0.0f);
}

TEST_F(MainSceneTest, BordersGoToTheScreensEdges) {
    // At orthographic size 1, half the view's width equals the aspect ratio: 1920 / 1080 = 1.778.
    // The left border belongs at x = -1.778 and the right one at 1.778.
    const float xL = -1920.0f / 1080.0f;
    EXPECT_NEAR(get("LeftBorder").transform().position().x, xL, 1e-4);
    EXPECT_NEAR(get("RightBorder").transform().position().x, -xL, 1e-4);
}

TEST_F(MainSceneTest, TheFadeSpriteAndItsColliderCoverTheViewAndTheContinueButtonSitsOnScreen) {
    const engine::Bounds view = ViewRect();
    const engine::Bounds fade = shell().BackgroundBlack->bounds();
    for (const engine::Vector2 corner : {view.min().xy(), view.max().xy()}) {
        EXPECT_TRUE(fade.contains(corner));
        EXPECT_TRUE(shell().BackgroundBlackBoxCollider->overlapsPoint(corner));
    }
    get("BtnContinue").setActive(true);
    EXPECT_TRUE(OnScreen(*get("BtnContinue").getComponent<engine::SpriteRenderer>()));
}

}  // namespace
}  // namespace camp
