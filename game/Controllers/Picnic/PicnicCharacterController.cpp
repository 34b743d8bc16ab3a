/*
 * Loops a walker's footsteps and silences them after a delay. The audio source is looked up on the
 * first call, and each call restarts the countdown.
 */
#include "game/Controllers/Picnic/PicnicCharacterController.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

namespace camp {

void PicnicCharacterController::PlayAudio(const engine::AudioClip& clip, float seconds) {
    if (!sound_.Source()) {
        sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
    }
    sound_.Start(clip, true);
    stop_.restart(StopAfter(seconds));
}

engine::Routine PicnicCharacterController::StopAfter(float seconds) {
    co_await engine::seconds(seconds);
    sound_.Silence();
}

}  // namespace camp
