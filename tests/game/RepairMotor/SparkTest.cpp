#include <deque>
#include <memory>

#include "RepairMotorTest.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using engine::GameObject;

// Answers integer draws from a list (0 once it runs out) and counts them.
class ScriptedDraws final : public engine::RandomGenerator {
public:
    ScriptedDraws(std::deque<std::uint32_t> values, int& drawn)
        : values_(std::move(values)), drawn_(&drawn) {}
    float nextUnit() override { return 0.5f; }
    std::uint32_t nextBelow(std::uint32_t n) override {
        ++*drawn_;
        if (values_.empty() || n == 0) {
            return 0;
        }
        const std::uint32_t v = values_.front();
        values_.pop_front();
        return v % n;
    }

private:
    std::deque<std::uint32_t> values_;
    int* drawn_;
};

struct SparkCase {
    const char* name;
    bool spot1;
    bool spot2;
    // What each of three ticks shows: the shown spot (0 none, 1 or 2) and its sprite.
    int shown[3];
    const char* sprite[3];
    friend void PrintTo(const SparkCase& c, std::ostream* os) { *os << c.name; }
};

// One slot with its broken part, built alone; the part's sparks draw from a script:
// r then s each tick, r = 1 for the first spot, s = 1 for the first spark.
class SparkFixture : public testing::GameTest {
protected:
    void Build(bool spot1, bool spot2) {
        scene().build("Slot", [&](GameObject& s) {
            auto& slot = s.addComponent<motor::RepairMotorItemController>();
            GameObject& part = s.addChild("Part");
            part.addComponent<engine::SpriteRenderer>("BatteryBroken");
            part_ = &part.addComponent<motor::BrokenDetailController>();
            part_->Spark1 = "MotorSpark1";
            part_->Spark2 = "MotorSpark2";
            for (int i = 0; i < 2; ++i) {
                if (i == 0 ? spot1 : spot2) {
                    GameObject& spot = part.addChild("Spot" + std::to_string(i + 1));
                    spot.setActive(false);
                    (i == 0 ? part_->PlaceForSpark1 : part_->PlaceForSpark2) =
                        spot.addComponent<engine::SpriteRenderer>("MotorSpark2");
                    spots_[i] = &spot;
                }
            }
            part.setActive(false);
            slot.DetailBroken = part;
            s.addChild("Smoke").setActive(false);
        });
        driver.frames(1);
    }
    // 0 when no spot shows, else the spot's number.
    int Shown() {
        int shown = 0;
        for (int i = 0; i < 2; ++i) {
            if (spots_[i] != nullptr && spots_[i]->activeSelf()) {
                EXPECT_EQ(shown, 0) << "both spots show";
                shown = i + 1;
            }
        }
        return shown;
    }
    std::string SpriteOf(int spot) {
        return spots_[spot - 1]->getComponent<engine::SpriteRenderer>()->sprite();
    }

    motor::BrokenDetailController* part_ = nullptr;
    GameObject* spots_[2] = {nullptr, nullptr};
    int drawn_ = 0;
};

class SparkTest : public SparkFixture, public ::testing::WithParamInterface<SparkCase> {};

TEST_P(SparkTest, EveryThreeTenthsOneSpotShowsADrawnSpark) {
    const SparkCase& c = GetParam();
    Build(c.spot1, c.spot2);
    scene().random().setGenerator(
        std::make_unique<ScriptedDraws>(std::deque<std::uint32_t>{1, 1, 0, 0, 1, 0}, drawn_));
    part_->gameObject().setActive(true);  // as its slot is made broken: at once, then every 0.3 s

    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(Shown(), c.shown[tick]) << "tick " << tick;
        if (c.shown[tick] != 0) {
            EXPECT_EQ(SpriteOf(c.shown[tick]), c.sprite[tick]) << "tick " << tick;
        }
        driver.frames(tick == 2 ? 1 : 17);
        EXPECT_EQ(Shown(), c.shown[tick]) << "still tick " << tick;
        driver.frames(tick == 2 ? 0 : 1);
    }
    // A part with no first spot never draws.
    EXPECT_EQ(drawn_, c.spot1 ? 6 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, SparkTest,
    ::testing::Values(
        SparkCase{"BothSpots", true, true, {1, 2, 1}, {"MotorSpark1", "MotorSpark2", "MotorSpark2"}},
        SparkCase{"OnlyTheFirst", true, false, {1, 0, 1}, {"MotorSpark1", "", "MotorSpark2"}},
        SparkCase{"OnlyTheSecond", false, true, {0, 0, 0}, {"", "", ""}},
        SparkCase{"None", false, false, {0, 0, 0}, {"", "", ""}}));

class BrokenPartTest : public SparkFixture {};

TEST_F(BrokenPartTest, TheSparksGoOnWhileCarriedStopWhenHiddenAndTheSmokeGoesWithThePart) {
    Build(true, true);
    part_->gameObject().setActive(true);
    GameObject& smoke = part_->transform().parent()->find("Smoke")->gameObject();
    EXPECT_TRUE(smoke.activeSelf());
    EXPECT_TRUE(part_->isCanMoved);

    // Carried by something else, it still sparks.
    GameObject& carrier = scene().createObject("Carrier");
    part_->transform().setParent(&carrier.transform());
    const int before = drawn_;
    scene().random().setGenerator(std::make_unique<ScriptedDraws>(std::deque<std::uint32_t>{}, drawn_));
    driver.seconds(0.6);
    EXPECT_EQ(drawn_ - before, 4);

    part_->gameObject().setActive(false);
    driver.seconds(0.6);
    EXPECT_EQ(drawn_ - before, 4);

    const engine::Ref<GameObject> smokeRef = smoke;
    scene().destroy(part_->gameObject());
    driver.frames(1);
    EXPECT_FALSE(smokeRef);
}

}  // namespace
}  // namespace camp
