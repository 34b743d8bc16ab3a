#include "game/Controllers/Map/MapTemplate.h"

#include "game/Scenes/Placeholders.h"

namespace camp {

engine::Template MapTemplate() {
    return PlaceholderTemplate(ViewsType::Map);
}

}  // namespace camp
