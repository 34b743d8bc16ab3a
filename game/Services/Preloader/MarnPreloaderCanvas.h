#pragma once
// One layout of the logo splash: its object, the logo image and the background image under it.

#include "engine/render/ui_image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace Marn::Preloader {

class MarnPreloaderCanvas {
public:
    // The template fills these.
    engine::Ref<engine::GameObject> mh_obj;
    engine::Ref<engine::UiImage> mh_logo;
    engine::Ref<engine::UiImage> mh_fon;

    // Shows or hides mh_obj.
    void SetActive(bool _isActive);
};

}  // namespace Marn::Preloader
