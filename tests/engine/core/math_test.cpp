/*
 * Pins down the numeric conventions that callers of the vector, colour, quaternion, rounding and
 * random code rely on. Vector and colour equality is tolerant, so tests that need an exact result
 * compare single floats. Angles are in degrees, ties round to even, and random ranges differ
 * between integers and floats in whether the upper bound can come up. A scripted generator stands
 * in where a test must know the drawn value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Vector, EqualityToleratesSquaredDifferenceBelowOneInTenBillion) {
    // The difference of 0.000009 squares to 8.1e-11, below the limit of 1e-10; the 0.00002 on the
    // next line squares to 4e-10, above it.
    EXPECT_EQ((Vector3{1, 2, 3}), (Vector3{1.000009f, 2, 3}));
    EXPECT_NE((Vector3{1, 2, 3}), (Vector3{1.00002f, 2, 3}));
    EXPECT_EQ((Color{0, 0, 0, 1}), (Color{0, 0, 0, 0.999995f}));
    EXPECT_NE((Color{0, 0, 0, 1}), (Color{0, 0, 0, 0.9999f}));
}

TEST(Vector, MoveTowardsStepsAtMostTheStepAndLandsExactly) {
    Vector3 p{0, 0, 0};
    const Vector3 target{1, 0, 0};
    int steps = 0;
    // The steps reach 0.3, 0.6 and 0.9; the fourth has 0.1 left to go and must stop at the target
    // instead of passing it. This comparison is tolerant, hence the separate check of x
    // afterwards.
    while (!(p == target)) {
        p = moveTowards(p, target, 0.3f);
        ++steps;
    }
    EXPECT_EQ(steps, 4);
    EXPECT_FLOAT_EQ(p.x, 1.0f);  // exactly, not within tolerance
    EXPECT_EQ(moveTowards(Vector3{0, 0, 0}, Vector3{0, 0.1f, 0}, 5).y, 0.1f);
}

TEST(Color, StoredUnclampedAndLerpClampsT) {
    const Color c{2, -1, 0.5f, 1.5f};
    EXPECT_FLOAT_EQ(c.r, 2);
    EXPECT_FLOAT_EQ(c.g, -1);
    const Color mid = lerp(Color{0, 0, 0, 0}, Color{0, 0, 0, 1}, 2.0f);
    EXPECT_FLOAT_EQ(mid.a, 1.0f);
    // Without the clamp, t = 2 goes on past the end: 0 + (1 - 0) * 2 = 2.
    EXPECT_FLOAT_EQ(lerpUnclamped(Color{0, 0, 0, 0}, Color{0, 0, 0, 1}, 2.0f).a, 2.0f);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Rotate (1, 0, 0) by z 90 -> (0, 1, 0); then x 90 -> (0, 0, 1); then y 90 -> (1, 0, 0).
    const Vector3 v = Quaternion::euler(90, 90, 90) * Vector3{1, 0, 0};
    // The result depends on the order: turning by y, then x, then z would end at (-1, 0, 0).
    EXPECT_NEAR(v.x, 1, 1e-5);
    EXPECT_NEAR(v.y, 0, 1e-5);
    EXPECT_NEAR(v.z, 0, 1e-5);
    const Vector3 z = Quaternion::euler(0, 0, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(z.y, 1, 1e-5);
}

TEST(Quaternion, EqualityIsSignSensitiveAndAnglesAreNotWrapped) {
    const Quaternion q = Quaternion::euler(0, 0, 30);
    // All four signs flipped describe the same rotation, yet the two compare unequal, so equality
    // cannot serve as a test for the same orientation.
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_EQ(q, q);
    EXPECT_NE(q, negated);
    // 370 degrees is the same rotation as 10 but the other quaternion sign.
    EXPECT_NE(Quaternion::euler(0, 0, 370), Quaternion::euler(0, 0, 10));
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 0, 19)), 19, 1e-3);
}

TEST(Quaternion, LerpMovesTowardTheTargetAndEndsOnIt) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::euler(0, 0, -19);
    const Quaternion half = Quaternion::lerp(a, b, 0.5f);
    // The angle between two rotations carries no sign, so halfway to -19 reads as 9.5.
    EXPECT_NEAR(Quaternion::angle(a, half), 9.5, 0.1);
    EXPECT_EQ(Quaternion::lerp(a, b, 1.0f), b);
}

TEST(Rounding, OneDecimalTiesToEven) {
    struct Case {
        float in;
        float out;
    };
    // 0.25 and 0.75 are exact in binary and thus real ties: 2.5 tenths go to 2 and 7.5 tenths to
    // 8.
    for (const Case& c :
         {Case{0.25f, 0.2f}, Case{0.75f, 0.8f}, Case{1.04f, 1.0f}, Case{-0.25f, -0.2f}, Case{2.96f, 3.0f}}) {
        EXPECT_FLOAT_EQ(roundToOneDecimal(c.in), c.out) << c.in;
    }
}

TEST(Rounding, TwoDecimalsTiesToEvenAndMirrorsTheSign) {
    struct Case {
        float in;
        float out;
    };
    // 0.125 is 12.5 hundredths and goes to 12, 0.375 is 37.5 and goes to 38. 2.675f times 100 in
    // float arithmetic would come out as exactly 267.5 and round to 268, so this case needs the
    // scaling done in higher precision.
    const Case cases[] = {
        {0.125f, 0.12f},   {0.375f, 0.38f},     {0.625f, 0.62f},    {-0.125f, -0.12f},
        {-0.375f, -0.38f}, {2.675f, 2.67f},  // just below the tie as a float
        {0.995f, 1.0f},                      // just above it
        {12.344f, 12.34f}, {-12.346f, -12.35f}, {199.999f, 200.0f}, {0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(roundToTwoDecimals(c.in), c.out) << c.in;
    }
    // A small negative value rounds to zero and keeps its sign, as the one-decimal rounding does.
    EXPECT_TRUE(std::signbit(roundToTwoDecimals(-0.004f)));
    // Negative zero equals zero in a comparison, so the sign bit is what has to be read.
    EXPECT_TRUE(std::signbit(roundToOneDecimal(-0.04f)));
}

TEST(Quaternion, ZDegreesReadsTheZAngleAndAHalfTurnAsPlus180) {
    struct Case {
        Quaternion q;
        float z;
    };
    // Results lie in (-180, 180]: 181 becomes 181 - 360 = -179, and both -180 and 540 become 180.
    const Case cases[] = {
        {Quaternion::identity(), 0},
        {Quaternion::euler(0, 0, 90), 90},
        {Quaternion::euler(0, 0, -90), -90},
        {Quaternion::euler(0, 0, 179.5f), 179.5f},
        {Quaternion::euler(0, 0, 180), 180},
        {Quaternion::euler(0, 0, -180), 180},
        {Quaternion::euler(0, 0, 181), -179},
        {Quaternion::euler(0, 0, 270), -90},
        {Quaternion::euler(0, 0, -270), 90},
        {Quaternion::euler(0, 0, 540), 180},
        {Quaternion::euler(0, 0, -0.25f), -0.25f},
        {Quaternion{0, 0, 1, 0}, 180},
        {Quaternion{-0.0f, 0, 1, -0.0f}, 180},             // signed zeros give atan2 its -180
        {Quaternion{0, 0, -0.7071068f, -0.7071068f}, 90},  // the negation of a quarter turn
        {Quaternion::euler(30, 40, 60), 60},               // tilts about x and y leave z as it was given
        {Quaternion::euler(-20, 170, -100), -100},
    };
    for (const Case& c : cases) {
        const float z = c.q.zDegrees();
        EXPECT_NEAR(z, c.z, 1e-3) << c.q;
        // A value such as 180.0005 would pass the tolerance above, so the bounds are checked on
        // their own.
        EXPECT_GT(z, -180.0f) << c.q;
        EXPECT_LE(z, 180.0f) << c.q;
    }
}

// Replays a fixed list of values, one per draw, and starts over at its end. Both kinds of draw
// advance the same position.
class ScriptedGenerator final : public RandomGenerator {
public:
    // The list must not be empty, since the position is taken modulo its size.
    explicit ScriptedGenerator(std::vector<float> units) : units_(std::move(units)) {}
    float nextUnit() override { return units_[i_++ % units_.size()]; }
    std::uint32_t nextBelow(std::uint32_t n) override {
        // A unit of 0.5 with n = 4 gives 2; the result stays below n as long as the unit is below
        // 1.
        return static_cast<std::uint32_t>(units_[i_++ % units_.size()] * static_cast<float>(n));
    }

private:
    std::vector<float> units_;
    std::size_t i_ = 0;
};

TEST(Random, IntegerRangeExcludesTheUpperBound) {
    Random r(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        sawLow = sawLow || v == 0;
    }
    EXPECT_TRUE(sawLow);
    // An empty or reversed integer range has nothing to draw from and returns its first argument.
    EXPECT_EQ(r.range(3, 3), 3);
    EXPECT_EQ(r.range(5, 2), 5);
}

TEST(Random, FloatRangeIncludesBothBoundsInEitherOrder) {
    Random r;
    r.setGenerator(std::make_unique<ScriptedGenerator>(std::vector<float>{0.0f, 1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(r.range(2.0f, 4.0f), 2.0f);
    EXPECT_FLOAT_EQ(r.range(2.0f, 4.0f), 4.0f);
    // Reversed bounds: a + (b - a) * u.
    EXPECT_FLOAT_EQ(r.range(4.7f, -1.4f), 4.7f + (-1.4f - 4.7f) * 0.5f);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
    }
}

}  // namespace
}  // namespace engine
