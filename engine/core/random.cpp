/*
 * Draws repeatable numbers: a generator supplies raw draws and Random maps them onto ranges. Every
 * draw from Pcg32 advances its state, so a result depends on the seed and on how many draws came
 * before.
 */
#include "engine/core/random.h"

namespace engine {

Pcg32::Pcg32(std::uint64_t seed) {
    state_ = 0;
    next();
    state_ += seed + 0x853c49e6748fea9bULL;
    next();
}

std::uint32_t Pcg32::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by rot; the mask turns a left shift of 32, undefined when rot is 0, into 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Pcg32::nextUnit() {
    // 24 bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1);
}

std::uint32_t Pcg32::nextBelow(std::uint32_t n) {
    if (n <= 1) {
        return 0;
    }
    // Rejection keeps the draw uniform.
    const std::uint32_t threshold = (0u - n) % n;
    for (;;) {
        const std::uint32_t r = next();
        // Leaves a whole multiple of n values: for n = 3 the threshold is 1, so only r = 0 is
        // redrawn.
        if (r >= threshold) {
            return r % n;
        }
    }
}

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Pcg32>(seed)) {}

void Random::seed(std::uint64_t seed) {
    generator_ = std::make_unique<Pcg32>(seed);
}

void Random::setGenerator(std::unique_ptr<RandomGenerator> generator) {
    generator_ = std::move(generator);
}

int Random::range(int a, int b) {
    if (b <= a) {
        return a;
    }
    // Subtracts in 64 bits because b - a can overflow int, while the span itself fits 32 bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + generator_->nextBelow(span));
}

float Random::range(float a, float b) {
    return a + (b - a) * generator_->nextUnit();
}

}  // namespace engine
