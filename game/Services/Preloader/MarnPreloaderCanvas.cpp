/*
 * Switches one splash layout's object on or off; an empty reference is ignored.
 */
#include "game/Services/Preloader/MarnPreloaderCanvas.h"

namespace Marn::Preloader {

void MarnPreloaderCanvas::SetActive(bool _isActive) {
    if (engine::GameObject* o = mh_obj.get()) {
        o->setActive(_isActive);
    }
}

}  // namespace Marn::Preloader
