#pragma once
// Drifting clouds: each frame every cloud moves a fixed step right, and one past the bound
// jumps back to the left, keeping its y and z.
//
//     constexpr SkyDrift kSkies{.wrapAboveX = 2.3f, .restartX = -1.937f, .wrap = SkyWrap::AfterTheStep};
//     while (isMoveSkys) {
//         DriftSkies(Skys, kSkies);
//         co_await engine::nextFrame();
//     }
//
// - The step is per frame, with no frame time: the clouds drift faster at higher frame rates.
// - SkyWrap::InsteadOfTheStep: a cloud whose x is greater than the bound jumps instead of
//   stepping (so it shows once past the bound). SkyWrap::AfterTheStep: the cloud steps, and
//   jumps in the same frame when that takes it past the bound.
// - x is read and written in the space named: world, or the cloud's parent.
// - Empty or dead entries are skipped.

#include <span>

#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace camp {

enum class SkyWrap { InsteadOfTheStep, AfterTheStep };
enum class SkySpace { World, Local };

struct SkyDrift {
    float stepPerFrame = 0.001f;
    float wrapAboveX = 0;  // a cloud whose x is greater than this...
    float restartX = 0;    // ...is put back at this x
    SkyWrap wrap = SkyWrap::InsteadOfTheStep;
    SkySpace space = SkySpace::World;
};

// One frame of the drift.
void DriftSkies(std::span<const engine::Ref<engine::Transform>> skies, const SkyDrift& drift);

}  // namespace camp
