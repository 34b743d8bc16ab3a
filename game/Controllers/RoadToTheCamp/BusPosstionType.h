#pragma once

#include <cstdint>

namespace camp {

// The lane the bus of the road trip is in, or heading for.
enum class BusPosstionType : std::int32_t {
    Top = 0,
    Bottom = 1,
};

}  // namespace camp
