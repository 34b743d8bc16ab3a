/*
 * Checks the picnic view as OpenView leaves it, before any item is touched: the cakes shuffled,
 * the borders and panel placed against the camera's edges, the slots filled with cloths. Each test
 * opens its own view and afterwards only reads it. The random draws are scripted in a callback
 * handed to OpenView, so they are in place by the time the view draws.
 */
#include <memory>

#include "PicnicFixture.h"
#include "engine/render/camera.h"

namespace camp {
namespace {

using engine::Vector3;

class PicnicSetUpTest : public testing::PicnicTest {};

TEST_F(PicnicSetUpTest, EachVisitShufflesTheSixCakesDrawingEachPlaceFromThoseNotPlacedYet) {
    testing::ScriptedRandom* random = nullptr;
    // Draw k at place i swaps places i and i + k; the first draw picks the music.
    OpenView([&] {
        auto script =
            std::make_unique<testing::ScriptedRandom>(std::vector<std::uint32_t>{1, 5, 0, 2, 1, 1, 0});
        // The raw pointer is taken before the move, because the scene owns the script afterwards
        // and this unique_ptr is left null.
        random = script.get();
        scene().random().setGenerator(std::move(script));
    });
    ASSERT_GE(random->bounds.size(), 7u);
    EXPECT_EQ(std::vector<std::uint32_t>(random->bounds.begin(), random->bounds.begin() + 7),
              (std::vector<std::uint32_t>{3, 6, 5, 4, 3, 2, 1}));
    std::vector<std::string> order;
    for (const PicnicController::Cake& c : view().Cakes) {
        order.push_back(c.Sprite1);
    }
    // Traced from Cake_0 to Cake_5 in order: 5 swaps places 0 and 5, 0 leaves place 1, 2 swaps 2
    // and 4, 1 swaps 3 and 4, 1 swaps 4 and 5, 0 leaves the last.
    EXPECT_EQ(order, (std::vector<std::string>{"Cake_5", "Cake_1", "Cake_4", "Cake_2", "Cake_0", "Cake_3"}));
    EXPECT_EQ(view().Cakes[0].Sprite2, "Cake_5_0") << "an entry moves as a whole";
    EXPECT_EQ(view().Background->clip().name(), "BackgroundMusic_2");
    EXPECT_TRUE(view().Background->isPlaying());
}

TEST_F(PicnicSetUpTest, TheBordersGoToTheScreensEdgesKeepingTheirHeightAndDepth) {
    OpenView();
    const float left = scene().mainCamera()->screenEdgeX(engine::ScreenEdge::Left);
    EXPECT_EQ(view().LeftBorder->position(), (Vector3{left, 0, 0}));
    EXPECT_EQ(view().RightBorder->position(), (Vector3{-left, 0, 0}));
    // The panel waits just past the right edge.
    const engine::Bounds panel = view().PanelForItems->getComponent<engine::SpriteRenderer>()->bounds();
    // At or past the edge nothing of the panel shows, yet a slide of 0.65 to the left would bring
    // its left side onto the screen.
    EXPECT_GE(panel.min().x, -left);
    EXPECT_LT(panel.min().x - 0.65f, -left);
}

TEST_F(PicnicSetUpTest, TheSlotsHoldTheThreeClothsAimedAtTheTablesMiddleAndTheDrinksQueueUp) {
    OpenView();
    const char* cloths[] = {"Tablecloth_0", "Tablecloth_1", "Tablecloth_2"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(slot(k).gameObject().activeSelf());
        EXPECT_EQ(slot(k).Type, PlateType::TableСloth);
        EXPECT_EQ(picture(k).getComponent<engine::SpriteRenderer>()->sprite(), cloths[k]);
        EXPECT_EQ(picture(k).transform().localScale(), (Vector3{1, 1, 1}));
        EXPECT_EQ(slot(k).targetPosition, (Vector3{0, -0.3f, -2}));
    }
    EXPECT_FALSE(view().isCanMovingItems);
    EXPECT_TRUE(view().currentEventName.empty());
    EXPECT_EQ(view().Watters, view().WaterForCollection);
    EXPECT_EQ(view().SpriteScales.at("Dishes_2"), (Vector3{0.65f, 0.65f, 0.65f}));
    EXPECT_EQ(view().SpriteScales.at("Glass_1_Triger"), (Vector3{1.5f, 1.5f, 1.5f}));
}

}  // namespace
}  // namespace camp
