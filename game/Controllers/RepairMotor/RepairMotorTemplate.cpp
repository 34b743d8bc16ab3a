#include "game/Controllers/RepairMotor/RepairMotorTemplate.h"

#include "game/Scenes/Placeholders.h"

namespace camp {

engine::Template RepairMotorTemplate() { return PlaceholderTemplate(ViewsType::RepairMotor); }

}  // namespace camp
