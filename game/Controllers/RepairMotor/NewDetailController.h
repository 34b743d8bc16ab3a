#pragma once
// A spare part in the panel. Once prepared it is dragged onto the outline of its place: close
// enough it is fitted and the slot shows its intact part; otherwise it is back in the panel
// at once. Its first child is the image, small in the panel and full size while held.

#include <string>

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"

namespace camp {
class RepairMotorController;
}

namespace camp::motor {

class NewDetailController final : public engine::Behaviour {
public:
    // --- state
    engine::Ref<RepairMotorController> RepairMotor;
    engine::Ref<engine::Transform> Detail;  // the image, the first child
    engine::Vector3 NormalScale{1, 1, 1};   // the image's full size
    engine::Vector3 NewScale{1, 1, 1};      // its size in the panel
    std::string TargetName;
    bool isBusy = false;
    bool IsCanMove = false;
    float PosZToDrag = 0;
    engine::Vector3 ItemStartPos;  // its place in the panel while the panel is up

    void onCreated() override;
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    void SetDetail(const std::string& sprite, engine::Vector3 scale, const std::string& targerItem);
    // The image's local scale (1, 1, 1 without an image).
    engine::Vector3 ImageScale() const;

private:
    engine::Routine Scaling();
    // Back in the panel at once, at the panel scale.
    void PutBack();

    engine::RoutineSlot grow_{*this};
};

}  // namespace camp::motor
