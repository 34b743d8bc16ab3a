#pragma once
// The screen-border objects of the shell, the menu and the views ("LeftBorder", "RightBorder"),
// which controls that hug an edge are children of.
//
//     PlaceBorders(scene(), LeftBorder, RightBorder);             // y and z set to 0
//     PlaceBorders(scene(), LeftBorder, {}, BorderYZ::Kept);       // left only, y and z kept
//
// - The left border goes to the world x of the screen's left edge, through the scene's main
//   camera where it stands now; the right border, when given, to the mirror of that x.
// - Without a camera, or for an empty or dead border, nothing moves.

#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace camp {

// What a border's y and z become: 0, or what the template gave them.
enum class BorderYZ { Zeroed, Kept };

void PlaceBorders(const engine::Scene& scene, const engine::Ref<engine::Transform>& left,
                  const engine::Ref<engine::Transform>& right = {}, BorderYZ yz = BorderYZ::Zeroed);

}  // namespace camp
