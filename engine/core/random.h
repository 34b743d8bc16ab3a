#pragma once
// The game's one random source.
//
// range(int a, int b) draws from [a, b): the upper bound is excluded; with b <= a it returns a.
// range(float a, float b) draws a + (b - a) * u with u in [0, 1], both ends included, so the
// bounds may come in either order. Neither has undefined behaviour for any input.
// Seeded and deterministic; tests replace the generator with a scripted one.

#include <cstdint>
#include <memory>

namespace engine {

// Where the numbers come from. nextUnit() is in [0, 1] inclusive; nextBelow(n) in [0, n).
class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;
    virtual float nextUnit() = 0;
    virtual std::uint32_t nextBelow(std::uint32_t n) = 0;
};

// PCG32: small, fast, and the same sequence on every machine.
class Pcg32 final : public RandomGenerator {
public:
    explicit Pcg32(std::uint64_t seed);
    float nextUnit() override;
    std::uint32_t nextBelow(std::uint32_t n) override;
    std::uint32_t next();

private:
    std::uint64_t state_ = 0;
};

class Random {
public:
    explicit Random(std::uint64_t seed = 1);

    int range(int a, int b);
    float range(float a, float b);
    float value() { return generator_->nextUnit(); }

    void seed(std::uint64_t seed);
    void setGenerator(std::unique_ptr<RandomGenerator> generator);

private:
    std::unique_ptr<RandomGenerator> generator_;
};

}  // namespace engine
