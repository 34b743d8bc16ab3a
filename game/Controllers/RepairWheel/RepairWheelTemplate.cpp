#include "game/Controllers/RepairWheel/RepairWheelTemplate.h"

#include "game/Scenes/Placeholders.h"

namespace camp {

engine::Template RepairWheelTemplate() { return PlaceholderTemplate(ViewsType::RepairWheel); }

}  // namespace camp
