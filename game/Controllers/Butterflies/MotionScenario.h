#pragma once

#include <utility>
#include <vector>

#include "engine/core/vector.h"

namespace camp::butterflies {

// The points one butterfly is to visit, in order. In the garden each scenario holds one.
class MotionScenario {
public:
    explicit MotionScenario(std::vector<engine::Vector3> positions) : Positions(std::move(positions)) {}

    std::vector<engine::Vector3> Positions;
};

}  // namespace camp::butterflies
