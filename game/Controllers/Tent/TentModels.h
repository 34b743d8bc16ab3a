#pragma once
// Plain data the tent view's controller fills from its position tables when the top view opens.
// Positions are world positions; angles are degrees about the view axis.

#include <string>
#include <utility>

#include "engine/core/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace camp {

// One tent pole.
struct KolModel {
    KolModel(float rotation, engine::Vector3 moveInTentPosition, engine::Vector3 kolMoveToTent)
        : Rotation(rotation), MoveInTentPosition(moveInTentPosition), KolMoveToTent(kolMoveToTent) {}

    float Rotation;                      // the pole's final angle, and its ghost's
    engine::Vector3 MoveInTentPosition;  // its place in the tent, and its ghost's place
    engine::Vector3 KolMoveToTent;       // where it travels first
};

// One peg.
struct PegModel {
    explicit PegModel(engine::Vector3 startTargerPosition) : StartTargerPosition(startTargerPosition) {}

    engine::Vector3 StartTargerPosition;  // drop target, ghost place and hammer target
};

// One hammer step.
struct HummerModel {
    HummerModel(engine::Vector3 startTargerPosition, engine::Ref<engine::Transform> kol)
        : StartTargerPosition(startTargerPosition), Kol(std::move(kol)) {}

    engine::Vector3 StartTargerPosition;  // where the finger points for this peg
    engine::Ref<engine::Transform> Kol;   // the peg the hammer drives in
};

// One ghost: where it blinks, with which sprite, at which angle.
struct TentHintModel {
    TentHintModel(engine::Vector3 position, std::string sprite, float rotationZ)
        : Position(position), Sprite(std::move(sprite)), RotationZ(rotationZ) {}

    engine::Vector3 Position;  // x and y used
    std::string Sprite;
    float RotationZ;
};

}  // namespace camp
