#include "game/Controllers/RepairMotor/RepairMotorTemplate.h"

#include "game/Scenes/RepairPlaceholder.h"

namespace camp {

engine::Template RepairMotorTemplate() {
    return RepairPlaceholderTemplate(ViewsType::RepairMotor);
}

}  // namespace camp
