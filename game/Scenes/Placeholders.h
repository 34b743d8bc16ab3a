#pragma once
// Stand-in views for the views not built yet: a labelled panel that moves the trip on when
// tapped, and that tests can tell to call any of the shell's entries.

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/Core/MapViewBase.h"
#include "game/Core/ViewsType.h"

namespace camp {

class MainController;

class PlaceholderViewController : public engine::Behaviour {
public:
    // Where a tap on the panel leads: a view by NextViewInstantiate, or none for GoBackToMap.
    explicit PlaceholderViewController(std::optional<ViewsType> next) : next_(next) {}

    void onCreated() override;
    void onPointerUp() override;

    void GoTo(ViewsType type);
    void BackToMap();
    void Back();

private:
    std::optional<ViewsType> next_;
    MainController* main_ = nullptr;
};

// The map's stand-in: it has the two flags and the camera follow the shell drives.
class PlaceholderMapController final : public MapViewBase {
public:
    engine::Routine MoveCamera() override;
    int cameraFollowsStarted = 0;
};

engine::Template PlaceholderTemplate(ViewsType type);

}  // namespace camp
