#include "game/Controllers/GatheringThings/GatheringThingsTemplate.h"

#include "game/Scenes/Placeholders.h"

namespace camp {

engine::Template GatheringThingsTemplate() {
    return PlaceholderTemplate(ViewsType::GatheringThings);
}

}  // namespace camp
