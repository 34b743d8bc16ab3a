#include "game/Controllers/WePutInTheCar/WePutInTheCarTemplate.h"

#include "game/Scenes/Placeholders.h"

namespace camp {

engine::Template WePutInTheCarTemplate() {
    return PlaceholderTemplate(ViewsType::WePutInTheCar);
}

}  // namespace camp
