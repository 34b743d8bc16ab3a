#pragma once
// The view host: the shell on the main scene's root "Main". It shows one view at a time under
// "Main" and changes views through four entries (NextViewInstantiate, Back, GoBackToMap,
// ClickBtnContinue). Each change fades the scene's sounds, covers the screen with a black
// sprite, replaces the view, places the camera and uncovers the screen again.
//
// The guard: while a switch fades to black (isChangingLevel), the first three entries do
// nothing at all. Otherwise a request stops the running switch wherever it stands and starts
// its own. The continue button overrides any switch.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/template.h"
#include "game/Controllers/SoundByName.h"
#include "game/Core/ViewsType.h"

namespace camp {

class MainController final : public engine::Behaviour {
public:
    // --- set by the main scene
    engine::Ref<engine::SpriteRenderer> BackgroundBlack;
    engine::Ref<engine::GameObject> MainMenu;
    engine::Template GatheringThings, WePutInTheCar, RoadToTheCamp, RepairMotor, RepairWheel, Tent, Picnic,
        Kite, BBQ, Boat, Butterflies, Fishing, Map, HideAndSeek, Bonfire;
    engine::Ref<engine::GameObject> BtnContinue;
    engine::Ref<engine::Transform> RightBorder;
    engine::Ref<engine::Transform> LeftBorder;
    std::vector<engine::AudioClip> Clips;
    std::vector<engine::AudioClip> MagicClips;
    std::vector<engine::Ref<engine::ParticleSystem>> Particles;
    std::vector<engine::AudioClip> ClipsForFinishView;
    engine::Ref<engine::BoxCollider2D> BackgroundBlackBoxCollider;

    // --- run-time state
    // The kept map ("Map(Clone)"); empty until a switch makes one, and again once the menu is entered.
    engine::Ref<engine::GameObject> CurrentMap;
    bool isChangingLevel = false;

    void onCreated() override;
    void onStart() override;

    // --- entries
    void NextViewInstantiate(engine::GameObject& oldView, ViewsType newViewType);
    void Back(engine::GameObject& oldView);
    void GoBackToMap(engine::GameObject& oldView);
    void ClickBtnContinue();

    // --- lent to the views
    engine::AudioClip GetRandomAudioClip();
    engine::AudioClip GetRandomMagicAudioClip();

    void PlaySound(const engine::AudioClip& clip);
    void StopAllSounds();
    engine::Vector2 GetRandomPositionForParticle();

    // The template of a view type; MainMenu has none (an empty template).
    const engine::Template& TemplateOf(ViewsType type) const;

    // How a fade's blend factor runs: each frame the colour moves toward its target by
    // inc + offset, then inc grows by growth.
    struct FadeRate {
        float inc = 0;
        float offset = 0;
        float growth = 0;
    };

private:
    // The three switches, each as its steps: darken, swap, clear again.
    engine::Routine FullSwitch(engine::Ref<engine::GameObject> oldView, std::string oldViewName,
                               ViewsType newViewType);
    engine::Routine QuickReturn(engine::Ref<engine::GameObject> oldView);
    engine::Routine ContinueSwitch();

    static bool IsFinishOfAGame(const std::string& oldViewName, ViewsType newViewType);
    engine::Routine FinishEffects();
    // Lets the renderer bake the next view's looks while the screen fades to black.
    void BakeAheadFor(ViewsType type);
    // Blocks taps and closes the guard for the fade to black.
    void StartDarkening();
    engine::Routine FadeTo(engine::Color target, FadeRate rate);
    // The fade back to clear, which lets taps through again near its end.
    engine::Routine Uncover(FadeRate rate);
    void SwapViews(const engine::Ref<engine::GameObject>& oldView, const std::string& oldViewName,
                   ViewsType newViewType);
    engine::Ref<engine::GameObject> NewView(ViewsType newViewType);
    void ReturnToTheMap(const engine::Ref<engine::GameObject>& oldView);
    void MakeAFreshMap();

    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source);
    void ClearShellClip();
    void HideTheKite();
    void PutCameraAtOrigin();
    void StartMapFollow(engine::GameObject& map);
    void SetFadeColor(engine::Color c);
    engine::Color FadeColor() const;
    bool IsColliderEnabled() const;
    void SetColliderEnabled(bool enabled);

    engine::RoutineSlot runningSwitch_{*this};
    SoundByName sound_{*this};
};

}  // namespace camp
