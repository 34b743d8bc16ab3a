#pragma once
// The butterfly garden. Five butterflies fly about at random, each to a new point of the garden
// and a rest there, and a panel shows the one asked for. The child walks to where the ground is
// tapped, or up to a tapped butterfly; standing beside the one asked for, it swings its net,
// and that butterfly's small icon goes into the next of five slots. After the fifth catch the
// child jumps for joy and the view returns to the map.
//
// Taps on the ground and on butterflies do nothing while a catch runs (isTimer); the back
// button always works. One walk runs at a time: a new tap replaces it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"
#include "game/Controllers/Butterflies/MotionScenario.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class MainController;
class ButterflyController;

class ButterfliesController final : public engine::Behaviour {
public:
    static constexpr std::string_view kViewName = "Butterflies(Clone)";
    // Butterflies to catch, and motion scenarios: one per butterfly of the list.
    static constexpr int kCount = 5;

    // --- set by the template
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::Transform> RightBorder;
    // The standing child; its animator has "IsHappy" and "IsNoHappy".
    engine::Ref<engine::GameObject> Character;
    // The walking child, seen from the side; its animator's "Play" swings the net.
    engine::Ref<engine::GameObject> CharacterSide;
    // Off while the net swings.
    engine::Ref<engine::AudioSource> CharacterSizeAudio;
    // The net, shown from the swing until the catch ends.
    engine::Ref<engine::GameObject> Sachok;
    // Index i flies by motion scenario i.
    std::vector<engine::Ref<ButterflyController>> Butterflies;
    // Shows the picture of the butterfly asked for; its parent is the target panel.
    engine::Ref<engine::SpriteRenderer> TargetItemSprite;
    // Sprite names: the pictures, named as the butterflies, and the small icons, "<name>SmallIcon".
    std::vector<std::string> TargetItemSprites;
    std::vector<std::string> TargetItemSpritesSmallIcon;
    // The slots of the caught butterflies; an empty one shows kEmptySlot.
    std::vector<engine::Ref<engine::SpriteRenderer>> TargetItemSpritesCollected;
    engine::Ref<engine::AudioSource> Background;  // the music
    std::vector<engine::AudioClip> AudioClips;
    static constexpr std::string_view kEmptySlot = "ButterflyIcon";

    // --- state
    std::vector<butterflies::MotionScenario> MotionScenarios;
    // The butterflies in the order they are asked for; shuffled when the view is created.
    std::vector<std::string> TargetItemNames{"ButterflyBlue", "ButterflyRed", "ButterflyOrange",
                                             "ButterflyRed2", "ButterflyRed3"};
    // The one asked for now, which is also how many have been caught.
    int CurrentTargetitemIndex = 0;
    engine::Ref<ButterflyController> TmpButterfly;          // tapped last
    engine::Ref<ButterflyController> CurrentDownButterfly;  // tapped last while asked for
    bool isTimer = false;                                   // a catch runs
    bool isMoved = false;                                   // flights may go on
    bool isStarted = false;
    engine::RoutineSlot CurrentCorutineMoveCharacter{*this};

    void onCreated() override;
    void onShown() override;
    void onStart() override;
    void onHidden() override;

    std::span<const engine::MessageHandler> messages() const override;

    // --- messages
    void GarderTapped(engine::Vector3 point);
    void ButterflyMouseDown(const engine::Ref<engine::GameObject>& butterfly);
    void ClickBtnBack();

    void PlayAudio(std::string_view clip) { sound_.PlayOnce(clip); }

private:
    void StartFlights();
    engine::Routine FlyButterfly(int index);
    void RebuildMotionScenarios();

    engine::Routine MoveCharacter(engine::Vector3 point, engine::Ref<ButterflyController> butterfly);
    engine::Routine CatchButterfly(engine::Ref<ButterflyController> butterfly);
    engine::Routine HideAfter(engine::Ref<ButterflyController> butterfly, double seconds);
    void PutIconInNextSlot(const std::string& name);
    engine::Routine FinishGame();
    // The child stands again where it stopped.
    void StandUp();

    // Shows on TargetItemSprite the picture of that name; none of that name: nothing changes.
    void ShowPicture(const std::string& name);
    void SetFlag(const engine::Ref<engine::GameObject>& figure, std::string_view flag, bool value);

    engine::Ref<MainController> mainController_;
    SoundByName sound_{*this, AudioClips};
};

}  // namespace camp
