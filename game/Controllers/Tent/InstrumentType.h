#pragma once

#include <cstdint>

namespace camp {

// The instrument's role in the tent's top view: a pole first, then a peg, at last the hammer.
enum class InstrumentType : std::int32_t {
    Hammer = 0,
    Kol = 1,
    Peg = 2,
};

}  // namespace camp
