#include "game/Controllers/RoadToTheCamp/RoadToTheCampTemplate.h"

#include "game/Scenes/Placeholders.h"

namespace camp {

engine::Template RoadToTheCampTemplate() {
    return PlaceholderTemplate(ViewsType::RoadToTheCamp);
}

}  // namespace camp
