#pragma once
// The fishing view. A game runs in fixed phases:
//   1. the scene zooms in and the equipment panel slides in;
//   2. the child picks a ship, a rod, a hook and a bucket and presses the completion button;
//   3. the panels slide away and the scene zooms out;
//   4. one training cast, with no clock running;
//   5. a countdown "3", "2", "1";
//   6. casts for 60 seconds while the fish swim below the ship; each hooked fish is reeled in,
//      drops into the bucket and raises the count;
//   7. when the clock has run out, back to the map.
// The back button returns to the map in every phase.
//
// The view as a whole, its scenery, the phases and the clock: FishingController.cpp.
// The equipment panels: FishingEquipment.cpp. Casting, hooking and the bucket: FishingCasting.cpp.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"
#include "game/Controllers/Fishing/FishingModels.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class MainController;
class FishController;
class FishingControlController;

class FishingController final : public engine::Behaviour {
public:
    static constexpr int kChoicesShown = 4;
    static constexpr int kGameSeconds = 60;

    // --- set by the template (the controller reassigns only TmpShip)
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::Transform> RightBorder;
    // The scene objects that zoom in and out together.
    engine::Ref<engine::Transform> ItemForScaling;
    engine::Ref<engine::Transform> Panel;
    engine::Ref<engine::Transform> Panel2;
    engine::Ref<engine::Transform> BtnComplete;
    std::vector<fishing::ItemIconAndItem> ItemIconsAdnItem;
    std::array<engine::Ref<engine::SpriteRenderer>, kChoicesShown> ItemsInPanel2;
    // Sprite names: the rods, the hooks, buckets 2 to 4 and every bucket front; bucket 1.
    std::vector<std::string> Images;
    std::vector<std::string> BasketImage;
    std::vector<fishing::Ship> Ships;
    engine::Ref<engine::Transform> TmpShip;
    // Two world points: 0 at the rod, 1 at the hook.
    engine::Ref<engine::LineRenderer> Leska;
    std::vector<engine::Ref<FishController>> Fishes;
    engine::Ref<engine::Transform> ParentForFish;
    engine::Ref<FishingControlController> Control;
    engine::Ref<engine::TextMesh> TextTime;
    engine::Ref<engine::TextMesh> ResultTime;
    engine::Ref<engine::TextMesh> CountFishCollected;
    engine::Ref<engine::GameObject> GameResults;
    engine::Ref<engine::TextMesh> CountdownTime;
    engine::Ref<engine::Transform> Wave;
    std::vector<engine::Ref<engine::Transform>> Skys;
    std::vector<engine::AudioClip> AudioClips;
    engine::Ref<engine::AudioSource> Background;

    // --- state
    int TimeCount = kGameSeconds;  // seconds left on the clock
    fishing::Ship CurrentShip;
    bool isTraining = false;
    bool isZoomIn = false;  // the fish read it for their depth
    bool IsCanFreeHook = false;
    std::string NameForTapped;
    bool isMovingShip = false;
    bool isMoveSkys = true;

    // --- state of the equipment panels
    bool isCanSelectedItem = false;
    bool isCanShowOrHidePanel = false;  // set when the view starts
    bool IsPanelShow = false;           // the second panel has been opened once
    bool IsShowAfterHide = false;       // reopen it once it has slid back
    bool isCanShowPanel = true;
    bool isCanHidePanel = true;
    engine::Ref<engine::SpriteRenderer> tmpSelected;  // the category icon last tapped
    std::string OldSpriteSelected;                    // its sprite before it was marked
    float PositionXPanel2Show = 0;
    float PositionXPanel2Hide = 0;

    void onCreated() override;
    void onStart() override;

    std::span<const engine::MessageHandler> messages() const override;

    // --- sent by the view's objects
    void ClickBtnBack();
    void ClickBtnHidePanel();
    void Selected(engine::Ref<engine::SpriteRenderer> renderer);
    void SelectedItem(engine::Ref<engine::SpriteRenderer> renderer);
    void Tapped(engine::Vector3 fingerPosition);

    // --- called by the fish and the tap area
    // Ends the game once a fish has landed after the clock ran out.
    void CheckOnFinish();
    void PlaySoundFinishg();

    // Once, at once, on the view's effects source; a name without a clip leaves it silent.
    void PlayAudio(std::string_view clip);

    // --- the equipment (FishingEquipment.cpp)
    void PrintSelectedItem(std::string_view name);
    // The current ship shows a rod, a hook and a bucket.
    bool CheckSelected() const;

    // --- the ship and the fish
    void StartMovingShip();
    void StartMovingFish();

    // --- casting (FishingCasting.cpp)
    void ThrowheFishingRod(engine::Vector3 fingerPosition);

    // The rod's tip with its depth less 1, where the hook rests and every cast starts.
    engine::Vector3 RodPoint() const;

private:
    // --- the view as a whole (FishingController.cpp)
    void ZoomIn();
    engine::Routine ScalingZoomIn();
    engine::Routine MovingZoomIn();
    void Reduce();
    engine::Routine ScalingReduce();
    engine::Routine MovingReduce();
    engine::Routine MovingShip();
    engine::Routine ShowWave();
    engine::Routine MoveSkys();
    engine::Routine HidePanels();
    engine::Routine CountdownTimeCoroutina();
    engine::Routine PrintTime();
    engine::Routine EndOfTheClock();
    engine::Routine ShowFinish();
    void LeaveForTheMap();

    // --- the equipment panels (FishingEquipment.cpp)
    void ShowPanel();
    engine::Routine ShowPaneLForItem();
    engine::Routine HidePaneLForItem();
    void SetNewItemsInPanel2();
    engine::Routine ShowPaneLForItem2();
    void HidePanel2();
    engine::Routine HidePanel2Corotuine();
    engine::Routine ShowBtnComplete();
    engine::Routine HideBtnComplete();
    void ChangeShip(std::string_view hullName);
    const fishing::ItemIconAndItem* CategoryOf(std::string_view icon) const;
    const std::string* SpriteIn(const std::vector<std::string>& sprites, std::string_view name) const;

    // --- casting (FishingCasting.cpp)
    engine::Routine ShowLeska2(engine::Vector3 fingerPosition);
    // Moves the line's end one frame toward `target`, the line's start off the rod toward
    // `home`, and the hook onto the line's end.
    void StepLine(engine::Vector3 target, engine::Vector3 home, float startSpeed);
    // Sends a fish from the hook to the bucket, shrinking it on the way, and counts it.
    engine::Routine GoToBusketFish(engine::Ref<engine::Transform> fish);
    // Shrinks a landed fish, then brings it back into the water from the left edge.
    engine::Routine ScalingFish(engine::Ref<engine::Transform> fish);
    // Takes the hook's fish off it, if it holds one, and sends it to the bucket.
    bool LandFishOnTheHook();
    void AddFishToTheCount();

    void SetLine(int point, engine::Vector3 at);
    engine::Vector3 LinePoint(int point) const;

    engine::Ref<MainController> mainController_;
    SoundByName sound_{*this, AudioClips, MissingClip::EmptiesTheSource};
    engine::RoutineSlot zoomScale_{*this};
    engine::RoutineSlot zoomMove_{*this};
    engine::RoutineSlot shipBob_{*this};
    engine::RoutineSlot panel_{*this};        // the main panel, in or out
    engine::RoutineSlot btnComplete_{*this};  // the completion button, in or out
    engine::RoutineSlot cast_{*this};         // the running cast
};

}  // namespace camp
