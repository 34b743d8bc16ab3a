// Stands in for the window when camptrip is built without the SDL front end.

#include <iostream>

#include "frontend/sdl/window.h"

namespace frontend {

int runWindow(engine::Scene& /*scene*/, const WindowOptions& /*options*/,
              const std::function<void()>& /*start*/) {
    std::cerr << "camptrip: built without a window; run with --headless\n";
    return 1;
}

}  // namespace frontend
