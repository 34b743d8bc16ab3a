#pragma once
// The main menu on the scene object "MainMenu": four buttons that slide into place one after
// another each time the menu is shown, and slide back out when Play is pressed, after which
// the trip begins with the backpack view. The menu is never made from a template and never
// destroyed; the shell only hides and shows it.
//
// While the extras service does not exist yet, the rate value counts as 0 and the exit, rate
// and site buttons only play their sounds.

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class MainMenuController final : public engine::Behaviour {
public:
    // --- set by the template
    engine::Ref<engine::Transform> LeftBorder;  // "BtnExit" is its child
    engine::Ref<engine::Transform> RightBorder;

    // --- looked up when the menu is created
    engine::Ref<engine::GameObject> btnPlay, btnExit, btnRate, btnMarn;
    // World positions at creation, before the borders move: where Play sends the buttons back.
    engine::Vector3 btnPlayStartPosition, btnExitStartPosition, btnRateStartPosition, btnMarnStartPosition;
    // Where the buttons slide in to; fixed once, before the first frame.
    engine::Vector3 btnPlayFinishPosition, btnExitFinishPosition, btnRateFinishPosition,
        btnMarnFinishPosition;
    float btnPlayWidth = 0;

    // --- set by the template
    float ButtonsSpeed = 16;  // slide-in of Play, rate and site, world units per second

    // The slide-ins run while it is true; false once Play has been accepted.
    bool isMoving = true;
    engine::Ref<camp::MainController> MainController;

    // --- set by the template
    engine::AudioClip AudioButtonEstimate, AudioButtonExit, AudioButtonGoToSite, AudioButtonToEnterTheGame;

    // Play is accepted only while it is true.
    bool isCanClickedStartGame = false;

    void onCreated() override;
    void onShown() override;
    void onStart() override;
    void onHidden() override;
    std::span<const engine::MessageHandler> messages() const override;

    // --- the buttons
    void ClickBtnGoToGameAction();
    void ClickBtnExit();
    void ClickBtnRate();
    void ClickBtnMarn();

    // Sets the clip on the menu's own source and plays it once.
    void PlayAudio(const engine::AudioClip& clip) { sound_.PlayOnce(clip); }

    // --- the services' callbacks
    void OnMarnAdsStart();
    void OnRateDialog(int rateValue);

private:
    void RestoreSounds();
    void StartSlideIn();

    engine::Routine MoveButtons();
    engine::Routine MoveButtonIn(engine::Ref<engine::GameObject> button, engine::Vector3 finish, float speed);
    engine::Routine MoveButtonBack(engine::Ref<engine::GameObject> button, engine::Vector3 start,
                                   float speed);
    engine::Routine MovePlayHomeAndStartTheTrip();
    engine::Routine CutPlaySound();

    SoundByName sound_{*this};
    bool areFinishPositionsFixed_ = false;
};

}  // namespace camp
