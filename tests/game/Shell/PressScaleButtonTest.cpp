/*
 * Drives the views' press-and-release buttons in a bare scene with a camera, a recording
 * controller and one button. A press shrinks most of these buttons over some frames, the release
 * lets them grow back, and then the button's message reaches the recorder. The tests check how
 * many frames the scaling takes and which messages arrive, and when. The controller's object
 * carries the clone name of the view that the button type belongs to, such as "Picnic(Clone)".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/Controllers/Fishing/FishingButtonController.h"
#include "game/Controllers/Kite/KiteButtonController.h"
#include "game/Controllers/Picnic/PicnicButtonController.h"
#include "game/Controllers/WePutInTheCar/WePutInTheCarButtonsConrtoller.h"

namespace camp {
namespace {

// Stands in for a view's controller: records the messages its buttons send, with the frame.
class RecordingController final : public engine::Behaviour {
public:
    std::vector<std::string> got;
    // Grows in step with got: frames[i] is the frame in which got[i] arrived.
    std::vector<std::int64_t> frames;
    void ClickBtnBack() { note("ClickBtnBack"); }
    void ClickBtnArrow() { note("ClickBtnArrow"); }
    void ClickOnSon() { note("ClickOnSon"); }
    void ClickBtnHidePanel() { note("ClickBtnHidePanel"); }
    std::span<const engine::MessageHandler> messages() const override {
        // Static, because the returned span only points at the table and would dangle if the array
        // ended with the call.
        static const engine::MessageHandler table[] = {
            engine::handler<&RecordingController::ClickBtnBack>("ClickBtnBack"),
            engine::handler<&RecordingController::ClickBtnArrow>("ClickBtnArrow"),
            engine::handler<&RecordingController::ClickOnSon>("ClickOnSon"),
            engine::handler<&RecordingController::ClickBtnHidePanel>("ClickBtnHidePanel"),
        };
        return table;
    }

private:
    void note(const std::string& m) {
        got.push_back(m);
        frames.push_back(scene().frame());
    }
};

class PressScaleButtonTest : public ::testing::Test {
protected:
    PressScaleButtonTest() {
        engine::GameObject& camera = scene.createObject("Camera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<engine::Camera>();
    }
    RecordingController& controller(const std::string& viewName) {
        return scene.createObject(viewName).addComponent<RecordingController>();
    }
    template <class Button>
    engine::GameObject& button(const std::string& name, engine::Vector3 at = {0, 0, 0}) {
        engine::GameObject& b = scene.createObject(name);
        b.transform().setPosition(at);
        b.addComponent<engine::BoxCollider2D>(engine::Vector2{1, 1});
        b.addComponent<Button>();
        return b;
    }
    // Frames until the button's scale equals s (checked before each frame).
    int framesUntilScale(engine::GameObject& b, float s) {
        // A timeout returns -1, which is -0.017 s after the division by 60. That fails all the
        // time checks below, even the shortest, 0.02 s with a tolerance of 0.025 s.
        return driver.runUntil([&] { return b.transform().localScale() == engine::Vector3{s, s, s}; }, 5);
    }

    engine::testing::Driver driver;
    // Refers into driver, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    engine::Scene& scene = driver.scene();
};

TEST_F(PressScaleButtonTest, HoldShrinksToFourFifthsInAboutASixthOfASecondAndReleaseActsWhenGrown) {
    RecordingController& view = controller("Picnic(Clone)");
    engine::GameObject& b = button<PicnicButtonController>("BtnBack");
    driver.press(engine::Vector2{0, 0});
    const int down = framesUntilScale(b, 0.8f);
    // The tolerance is one and a half frames. 0.17 s is 10.2 frames, so counts of 9, 10 and 11
    // pass.
    EXPECT_NEAR(down / 60.0, 0.17, 1.5 / 60);
    driver.frames(10);
    // Still held ten frames after the shrink has ended: holding alone must send nothing.
    EXPECT_TRUE(view.got.empty());
    driver.release();
    const int up = framesUntilScale(b, 1.0f);
    EXPECT_NEAR(up / 60.0, 0.17, 1.5 / 60);
    // runUntil stops before running another frame once the scale is 1, so one more frame is given
    // for the message to arrive.
    driver.frames(1);
    EXPECT_EQ(view.got, std::vector<std::string>{"ClickBtnBack"});
}

TEST_F(PressScaleButtonTest, AReleaseOffTheButtonStillActs) {
    RecordingController& view = controller("Picnic(Clone)");
    button<PicnicButtonController>("BtnBack");
    driver.press(engine::Vector2{0, 0});
    driver.frames(3);
    // (6, 3) lies far outside the 1 by 1 box around the origin, so the pointer is off the button
    // when it is released.
    driver.move(engine::Vector2{6, 3});
    driver.frames(2);
    driver.release();
    driver.frames(20);
    EXPECT_EQ(view.got, std::vector<std::string>{"ClickBtnBack"});
}

TEST_F(PressScaleButtonTest, TwoQuickTapsSendTwoMessagesTheFirstOneFrameAfterTheSecondPress) {
    RecordingController& view = controller("Picnic(Clone)");
    button<PicnicButtonController>("BtnBack");
    driver.press(engine::Vector2{0, 0});
    // Six frames are 0.1 s, less than the 0.17 s of a full shrink, so the release comes while the
    // button is still on its way down.
    driver.frames(6);
    driver.release();
    driver.frames(1);  // growing back, not there yet
    EXPECT_TRUE(view.got.empty());
    // If the scene is at frame 7 here, the first message must carry frame 8. The second press must
    // not swallow the message that the first release still owes.
    const std::int64_t pressedAfter = scene.frame();
    driver.press(engine::Vector2{0, 0});
    driver.frames(1);
    // An assertion that ends the test, since frames[0] below would read past the end of an empty
    // vector.
    ASSERT_EQ(view.got.size(), 1u);
    EXPECT_EQ(view.frames[0], pressedAfter + 1);
    driver.release();
    driver.frames(30);
    EXPECT_EQ(view.got.size(), 2u);
}

TEST_F(PressScaleButtonTest, AButtonAtRestActsInTheFrameOfItsRelease) {
    RecordingController& view = controller("Picnic(Clone)");
    engine::GameObject& b = button<PicnicButtonController>("BtnBack");
    auto* presser = b.getComponent<PicnicButtonController>();
    // No frame runs after this call, so the message has to be sent from within it. With the scale
    // already at 1 there is no growth to wait for.
    presser->onPointerUp();  // as a release with the scale at rest
    EXPECT_EQ(view.got, std::vector<std::string>{"ClickBtnBack"});
}

TEST_F(PressScaleButtonTest, ANameMissingFromTheTableDoesNothing) {
    RecordingController& view = controller("Picnic(Clone)");
    button<PicnicButtonController>("BtnElsewhere");
    driver.tap(engine::Vector2{0, 0});
    // Longer than a shrink and a growth together, about 20 frames, so an empty list cannot just
    // mean that a message is late.
    driver.frames(30);
    EXPECT_TRUE(view.got.empty());
}

TEST_F(PressScaleButtonTest, KiteButtonsAreQuickAndTheArrowTakesOnePress) {
    RecordingController& view = controller("Kite(Clone)");
    engine::GameObject& arrow = button<KiteButtonController>("BtnArrow");
    driver.press(engine::Vector2{0, 0});
    // 0.02 s is 1.2 frames, so at most 2 frames pass. The growth below, 0.07 s or 4.2 frames, may
    // take 3 to 5.
    EXPECT_NEAR(framesUntilScale(arrow, 0.8f) / 60.0, 0.02, 1.5 / 60);
    // The press switches the collider off, and so the second tap further down finds nothing to hit
    // and the count stays at one.
    EXPECT_FALSE(arrow.getComponent<engine::Collider2D>()->isEnabled());
    driver.release();
    EXPECT_NEAR(framesUntilScale(arrow, 1.0f) / 60.0, 0.07, 1.5 / 60);
    driver.frames(1);
    EXPECT_EQ(view.got, std::vector<std::string>{"ClickBtnArrow"});
    driver.tap(engine::Vector2{0, 0});
    driver.frames(20);
    EXPECT_EQ(view.got.size(), 1u);
}

TEST_F(PressScaleButtonTest, AFamilyMemberOfTheBusIsNotShrunkButItsReleaseActs) {
    RecordingController& view = controller("WePutInTheCar(Clone)");
    engine::GameObject& son = button<WePutInTheCarButtonsConrtoller>("Panda");
    son.setTag("Character");
    driver.press(engine::Vector2{0, 0});
    driver.frames(5);
    EXPECT_EQ(son.transform().localScale(), (engine::Vector3{1, 1, 1}));
    driver.release();
    // One frame is enough here: the scale never left 1, so the release has no growth to wait for.
    driver.frames(1);
    EXPECT_EQ(view.got, std::vector<std::string>{"ClickOnSon"});
}

TEST_F(PressScaleButtonTest, FishingButtonsFindTheirViewBeforeTheFirstFrame) {
    engine::GameObject& b = button<FishingButtonController>("BtnHidePanel");
    // No frame has run yet, so a lookup made in the first frame can find this view, while one made
    // as the button was added could not.
    RecordingController& view = controller("Fishing(Clone)");  // made after the button
    driver.tap(engine::Vector2{0, 0});
    driver.frames(30);
    EXPECT_EQ(view.got, std::vector<std::string>{"ClickBtnHidePanel"});
    (void)b;
}

}  // namespace
}  // namespace camp
