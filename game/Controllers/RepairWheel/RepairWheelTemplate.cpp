#include "game/Controllers/RepairWheel/RepairWheelTemplate.h"

#include "game/Scenes/RepairPlaceholder.h"

namespace camp {

engine::Template RepairWheelTemplate() {
    return RepairPlaceholderTemplate(ViewsType::RepairWheel);
}

}  // namespace camp
