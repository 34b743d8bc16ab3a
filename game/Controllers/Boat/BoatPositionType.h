#pragma once

#include <cstdint>

namespace camp::boat {

// The lane of the boat race's boat, top to bottom.
enum class BoatPositionType : std::int32_t {
    Top = 0,
    Middle = 1,
    Bottom = 2,
};

}  // namespace camp::boat
