#pragma once
// The logo splash, the first scene: it starts the services and shows the logo over its
// background in the portrait or the landscape layout, fades them out and loads the main scene.
//
// - Start: mc_this is set, Init() makes the ads service and asks for the plugin's start, the
//   layout is chosen by the screen's orientation (upright portrait: the portrait canvas, any
//   other: the landscape one), and IEShowLogo fades the chosen canvas.
// - The plugin's start report runs OnMarnAdsStart whenever it comes, also after the main scene
//   has loaded: it uses nothing of the splash, which is gone by then.
// - The fades do not wait for the report. A splash run again asks for no second start.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/Services/Preloader/MarnPreloaderCanvas.h"

namespace Marn::Preloader {

class MarnPreloader : public engine::Behaviour {
public:
    // The template fills these.
    MarnPreloaderCanvas mc_canvasPort;
    MarnPreloaderCanvas mc_canvasLand;

    // The splash under way; empty once its scene is gone.
    static inline engine::Ref<MarnPreloader> mc_this;

    void onStart() override;

    // Makes the ads service and, when this call made it, asks the plugin to start.
    static void Init();
    // The plugin has started: the extras service is made and the frame thread's locale set.
    static void OnMarnAdsStart();
    // The fades of the canvas in use, then the load of the main scene.
    engine::Routine IEShowLogo(MarnPreloaderCanvas _canvasPort);

    static void ResetForTests() { mc_this = nullptr; }
};

}  // namespace Marn::Preloader
