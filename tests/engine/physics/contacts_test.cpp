/*
 * Checks which contact events colliders hear as they meet, stay together and part, and in what
 * order. Each object carries a Sensor that writes its calls into one log shared by the test, in
 * the form "A enter B". A test sets positions, runs frames and compares the whole log, so an
 * extra, missing or misplaced event fails it. Pairs are expected in the order the objects were
 * made, the first side of a pair before the second, and clearing the log limits a check to the
 * frames after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

class Sensor final : public Behaviour {
public:
    // Must be set before the first frame with a contact, since the handlers use it unchecked.
    std::vector<std::string>* log = nullptr;
    Collider2D* disableOnEnter = nullptr;
    Collider2D* disableOnStay = nullptr;
    void onTriggerEnter(Collider2D& other) override {
        log->push_back(gameObject().name() + " enter " + other.gameObject().name());
        if (disableOnEnter != nullptr) {
            disableOnEnter->setEnabled(false);
        }
    }
    void onTriggerStay(Collider2D& other) override {
        log->push_back(gameObject().name() + " stay " + other.gameObject().name());
        if (disableOnStay != nullptr) {
            // The pointer is cleared before the collider goes off, so only the first stay disables
            // it. disableOnEnter has no such reset and acts at each enter until the test clears
            // it.
            std::exchange(disableOnStay, nullptr)->setEnabled(false);
        }
    }
    void onTriggerExit(Collider2D& other) override {
        log->push_back(gameObject().name() + " exit " + other.gameObject().name());
    }
};

class ContactTest : public ::testing::Test {
protected:
    // With radius 0.5 on both sides, two bodies touch when their centres are closer than 1: 0.9
    // does, 3 does not.
    GameObject& body(const std::string& name, Vector3 at, bool contacts = true) {
        GameObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        auto& c = o.addComponent<CircleCollider2D>(0.5f);
        c.setTakesContacts(contacts);
        o.addComponent<Sensor>().log = &log;
        return o;
    }
    // Declared before the driver and so destroyed after it, because the sensors hold a pointer to
    // it.
    std::vector<std::string> log;
    testing::Driver driver;
    Scene& scene = driver.scene();
};

TEST_F(ContactTest, EnterStayExitAsTheyMeetAndPart) {
    body("A", {0, 0, 0});
    GameObject& b = body("B", {3, 0, 0});
    driver.frames(1);
    EXPECT_TRUE(log.empty());
    b.transform().setPosition({0.9f, 0, 0});
    // The first frame after the move gives the enters, the second the stays; a pair gets no stay
    // in the frame it meets.
    driver.frames(2);
    b.transform().setPosition({3, 0, 0});
    driver.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter B", "B enter A", "A stay B", "B stay A", "A exit B",
                                             "B exit A"}));
}

TEST_F(ContactTest, DisablingHidingOrDestroyingWhileTouchingSendsExit) {
    body("A", {0, 0, 0});
    GameObject& b = body("B", {0.5f, 0, 0});
    driver.frames(1);
    log.clear();
    b.getComponent<Collider2D>()->setEnabled(false);
    driver.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A exit B", "B exit A"}));

    log.clear();
    b.getComponent<Collider2D>()->setEnabled(true);  // already overlapping: enter again
    driver.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter B", "B enter A"}));

    log.clear();
    b.setActive(false);
    driver.frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"A exit B"});  // the hidden side hears nothing

    b.setActive(true);
    driver.frames(1);
    log.clear();
    scene.destroy(b);  // out of contacts at once; the survivor hears the exit
    driver.frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"A exit B"});
}

TEST_F(ContactTest, OnlyCollidersThatTakePartInContactsTouch) {
    body("A", {0, 0, 0});
    body("Button", {0, 0, 0}, false);
    driver.frames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactTest, EachPairSeesTheEffectsOfTheHandlersBeforeIt) {
    GameObject& a = body("A", {0, 0, 0});
    body("B", {0.2f, 0, 0});
    GameObject& c = body("C", {0.4f, 0, 0});
    // All three overlap, and A meets B first. C goes off in that handler, yet B still gets its
    // side of the pair because B's collider is untouched.
    a.getComponent<Sensor>()->disableOnEnter = c.getComponent<Collider2D>();
    driver.frames(1);
    // C's collider went off inside the first pair's handler: the pairs with C are skipped.
    EXPECT_EQ(log, (std::vector<std::string>{"A enter B", "B enter A"}));
    log.clear();
    a.getComponent<Sensor>()->disableOnEnter = nullptr;
    driver.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A stay B", "B stay A"}));
}

TEST_F(ContactTest, AColliderDisabledByAStayHandlerGetsNoFurtherStayAndExitsNextPass) {
    struct Case {
        const char* name;
        const char* disabled;  // by A's first stay, with B
        std::vector<std::string> thatFrame;
        std::vector<std::string> nextFrame;
    };
    // The pairs run A-B, A-C, B-C. With B off, B loses its own stay at once and B-C is skipped;
    // with C off, B still answers A and both pairs with C are skipped. The exits come one frame
    // later, each in its pair's place, so in the first case the stays of A-C fall between the
    // exits of A-B and B-C.
    const Case cases[] = {
        {"the other side of the same pair",
         "B",
         {"A stay B", "A stay C", "C stay A"},
         {"A exit B", "B exit A", "A stay C", "C stay A", "B exit C", "C exit B"}},
        {"a collider of a later pair",
         "C",
         {"A stay B", "B stay A"},
         {"A stay B", "B stay A", "A exit C", "C exit A", "B exit C", "C exit B"}},
    };
    for (const Case& c : cases) {
        GameObject& a = body("A", {0, 0, 0});
        body("B", {0.2f, 0, 0});
        body("C", {0.4f, 0, 0});
        driver.frames(1);  // all three meet
        log.clear();
        a.getComponent<Sensor>()->disableOnStay = driver.get(c.disabled).getComponent<Collider2D>();
        driver.frames(1);
        EXPECT_EQ(log, c.thatFrame) << c.name;
        log.clear();
        driver.frames(1);
        EXPECT_EQ(log, c.nextFrame) << c.name;
        log.clear();
        // The next case makes objects with the same names, so the old ones go first, and a frame
        // and a clear drop the exits they cause.
        for (const char* name : {"A", "B", "C"}) {
            scene.destroy(driver.get(name));
        }
        driver.frames(1);
        log.clear();
    }
}

TEST_F(ContactTest, ReparentingDoesNotResendEnter) {
    GameObject& a = body("A", {0, 0, 0});
    GameObject& b = body("B", {0.5f, 0, 0});
    driver.frames(1);
    log.clear();
    // A is at the origin, so B's local and world positions are the same and the pair keeps
    // touching.
    b.transform().setParent(&a.transform());
    driver.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A stay B", "B stay A"}));
}

TEST_F(ContactTest, BoxesCapsulesAndPolygonsOverlapByTheirShapes) {
    GameObject& box = scene.createObject("Box");
    box.addComponent<BoxCollider2D>(Vector2{2, 1}).setTakesContacts(true);
    box.addComponent<Sensor>().log = &log;
    GameObject& tri = scene.createObject("Tri");
    tri.transform().setPosition({1.2f, 0, 0});
    tri.addComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}).setTakesContacts(true);
    tri.addComponent<Sensor>().log = &log;
    GameObject& cap = scene.createObject("Cap");
    cap.transform().setPosition({-1.2f, 0.9f, 0});
    // Width 0.5 gives radius 0.25, and the lower end's centre lies at (-1.2, 0.15): 0.2 from the
    // box's left edge at x -1, hence a touch.
    cap.addComponent<CapsuleCollider2D>(Vector2{0.5f, 2}).setTakesContacts(true);
    cap.addComponent<Sensor>().log = &log;
    driver.frames(1);
    // The triangle's corner at x 1.2 lies beyond the box (x up to 1): no contact. The capsule's
    // rounded end reaches into the box's top-left corner.
    EXPECT_EQ(log, (std::vector<std::string>{"Box enter Cap", "Cap enter Box"}));
}

}  // namespace
}  // namespace engine
