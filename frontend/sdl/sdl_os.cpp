/*
 * Turns SDL's screen saver off and on with the engine's own keep-awake setting.
 */
#include "frontend/sdl/sdl_os.h"

#include <SDL.h>

namespace frontend {

void SdlOs::setKeepAwake(bool keepAwake) {
    DesktopOs::setKeepAwake(keepAwake);
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace frontend
