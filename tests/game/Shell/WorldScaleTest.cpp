#include <string>

#include "engine/render/camera.h"
#include "game/Core/ViewsType.h"
#include "support/GameTest.h"

namespace camp {
namespace {

// Every view is seen at the one world scale: a camera of orthographic size 1, a screen two
// units high. Each view type is entered through the host, the way the game enters it.
class WorldScaleTest : public testing::GameTest, public ::testing::WithParamInterface<ViewsType> {
protected:
    // Runs until the view the host made (or showed) has had a frame, the fade still going.
    void Enter(ViewsType type) {
        engine::GameObject& menu = get("Main/MainMenu");
        if (type == ViewsType::MainMenu) {
            shell().NextViewInstantiate(menu, ViewsType::GatheringThings);
            ASSERT_GE(driver.runUntil([&] { return find("GatheringThings(Clone)") != nullptr; }, 10), 0);
            shell().Back(get("GatheringThings(Clone)"));
            ASSERT_GE(driver.runUntil([&] { return menu.activeSelf(); }, 10), 0);
        } else {
            const std::string view = std::string(ToString(type)) + "(Clone)";
            shell().NextViewInstantiate(menu, type);
            ASSERT_GE(driver.runUntil([&] { return find(view) != nullptr; }, 10), 0) << view;
        }
        driver.frames(1);
    }
};

TEST_P(WorldScaleTest, TheCameraShowsTheViewAtOrthographicSizeOne) {
    const engine::Camera& camera = *scene().mainCamera();
    EXPECT_EQ(camera.orthographicSize(), 1.0f) << "at load";
    Enter(GetParam());
    EXPECT_EQ(camera.orthographicSize(), 1.0f);
    const engine::Bounds view = ViewRect();
    EXPECT_NEAR(view.size.y, 2.0f, 1e-5);
    EXPECT_NEAR(view.size.x, 2.0f * 1920 / 1080, 1e-4);
    if (GetParam() != ViewsType::Map) {
        EXPECT_EQ(camera.transform().position(), (engine::Vector3{0, 0, -10}));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryView, WorldScaleTest, ::testing::ValuesIn(kAllViews),
                         [](const auto& view) { return std::string(ToString(view.param)); });

}  // namespace
}  // namespace camp
