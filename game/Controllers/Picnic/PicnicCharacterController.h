#pragma once
// A walking family member of the picnic view: its footsteps on its own source.

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class PicnicCharacterController final : public engine::Behaviour {
public:
    // Loops the clip on the walker's own source and stops it after that many seconds.
    void PlayAudio(const engine::AudioClip& clip, float seconds);

private:
    engine::Routine StopAfter(float seconds);

    SoundByName sound_{*this};
    engine::RoutineSlot stop_{*this};
};

}  // namespace camp
