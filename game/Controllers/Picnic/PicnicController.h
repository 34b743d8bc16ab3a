#pragma once
// The picnic table view. The family walks up to the table; from a panel of three slots that
// slides in from the right the child lays a tablecloth, three plates, three glasses, three
// drink bottles and three cake dishes, phase after phase; then a speech bubble over each
// member asks for that member's three cakes and one drink, one at a time. When the last
// bubble closes the family walks off and the view returns to the map.
//
// The controller tells the story; the panel's slots and dishes (PicnicItemController) and
// the served cakes and bottles (picnic::TargetItemController) do their own dragging and drop
// tests and report here by message. Set-up, walks, panel and end: PicnicController.cpp;
// laying the table: PicnicLaying.cpp; serving: PicnicServing.cpp.

#include <array>
#include <map>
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
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "game/Controllers/Picnic/PicnicTypes.h"
#include "game/Controllers/Picnic/TargetItemController.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class MainController;
class PicnicItemController;
namespace picnic {
struct LayingPhase;
}

class PicnicController final : public engine::Behaviour {
public:
    // The family, by index into Characters and CharactersSide.
    static constexpr int kFather = 0;
    static constexpr int kMother = 1;
    static constexpr int kSon = 2;

    // Walks in and out, units per second.
    static constexpr float kWalkSpeed = 1.0f / 1.5f;

    // One of the six cakes; only Sprite1, the whole cake, takes part.
    struct Cake {
        std::string Sprite1;
        std::string Sprite2;
        std::string Sprite3;
    };

    // --- set by the template
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::Transform> RightBorder;
    engine::Ref<engine::AudioSource> Background;
    std::vector<engine::AudioClip> AudioClips;
    engine::Ref<engine::GameObject> PanelForItems;
    engine::Ref<PicnicItemController> PanelForItemsPlace0;
    engine::Ref<PicnicItemController> PanelForItemsPlace1;
    engine::Ref<PicnicItemController> PanelForItemsPlace2;
    std::vector<std::string> ItemSprites;
    engine::Ref<engine::SpriteRenderer> PlaceForTableСloth;
    engine::Ref<engine::GameObject> Plate1, Plate2, Plate3;
    engine::Ref<engine::GameObject> Wineglass1, Wineglass2, Wineglass3;
    engine::Ref<engine::GameObject> Water1, Water2, Water3;
    engine::Ref<engine::GameObject> PlaceForDish1, PlaceForDish2, PlaceForDish3;
    std::array<Cake, 6> Cakes;
    std::vector<engine::Ref<picnic::TargetItemController>> CakeControllers;
    std::vector<engine::Ref<picnic::TargetItemController>> Waters;
    std::vector<std::string> WaterForCollection;  // closed bottles, in the order drinks are asked
    std::vector<std::string> AllWatersSprites;    // open bottles: the open form of X is X + "_0"
    std::array<engine::Ref<engine::GameObject>, 3> Characters;      // seated
    std::array<engine::Ref<engine::GameObject>, 3> CharactersSide;  // walking
    engine::Ref<engine::GameObject> Speek, Speek2, Speek3;
    engine::Ref<engine::SpriteRenderer> SpeekSpriteRenderer, SpeekSpriteRenderer2, SpeekSpriteRenderer3;
    engine::Ref<engine::SpriteRenderer> SpeekItemSpriteRenderer, SpeekItemSpriteRenderer2,
        SpeekItemSpriteRenderer3;
    engine::Ref<engine::GameObject> Hint;
    engine::Template PlateForDish;
    // The panel's items take input only while this holds.
    bool isCanMovingItems = false;

    // --- built by the view
    std::map<std::string, engine::Vector3, std::less<>> SpriteScales;
    std::array<engine::Vector3, 3> PositionForCharacter;
    std::array<engine::Vector3, 3> ScalesForCharacter;
    std::array<engine::Vector3, 3> ScalesForBackCharacter;
    std::array<engine::Vector3, 3> StartCharacterPosition;
    std::vector<std::string> Watters;  // the drinks still to ask for, next first
    std::string currentEventName;
    picnic::TargetItemsForCharacters ItemsForFather, ItemsForMother, ItemsForSon;
    int CurrentFatherItemIndex = 0;
    int CurrentMotherItemIndex = 0;
    int CurrentSonItemIndex = 0;
    bool isFatherWater = false;
    bool isMotherWater = false;
    bool isSonWater = false;
    bool isAnimationHint = false;  // the ghost's blink goes on
    bool isClickedBack = false;

    void onCreated() override;
    void onStart() override;
    std::span<const engine::MessageHandler> messages() const override;

    // --- laying the table (PicnicLaying.cpp)
    void ShowNewEvent();
    void SelectTableСloth(const std::string& tableСloth);
    void ArrangePlates(const ArrangeModel& model);
    void ArrangeWineglass(const ArrangeModel& model);
    void ArrangeWater(const ArrangeModel& model);
    void ArrangeDish(const ArrangeDishModel& model);
    void ShowHint(const HintModel& model);
    void HideHint();
    void ReturnToPlaceItem();

    // --- serving (PicnicServing.cpp)
    void SetSpeekItem();
    void SetNewItem(std::string_view charName);
    void ItemOnPlace(const picnic::ItemOnPlaceModel& model);
    void WantOnPlace(const picnic::WantOnPlaceModel& model);
    void CheckOnFinish();

    // --- sounds
    void PlayAudio(std::string_view clip);
    void ShowSound(PlateType type);
    void PlayReturnBottleSound();
    // The view's clip of that name (empty when there is none), for the items' own sources.
    engine::AudioClip ClipNamed(std::string_view clip) const { return sound_.ClipNamed(clip); }

    // --- back
    void ClickBtnBack();

private:
    // One family member's share of the serving.
    struct Member {
        std::string_view name;
        engine::Ref<engine::GameObject> plate;
        engine::Ref<engine::GameObject> glass;
        engine::Ref<engine::GameObject> bubble;
        engine::Ref<engine::SpriteRenderer> bubbleRenderer;
        engine::Ref<engine::SpriteRenderer> iconRenderer;
        picnic::TargetItemsForCharacters* items;
        int* count;
        bool* isWater;
    };
    // Each renderer fades one way at a time: the fade started last wins.
    struct BubbleFades {
        explicit BubbleFades(engine::Behaviour& owner) : bubble(owner), icon(owner) {}
        engine::RoutineSlot bubble;
        engine::RoutineSlot icon;
    };
    // Set-up and walks (PicnicController.cpp).
    void ShuffleKakes();
    void SetSpriteScales();
    void SetFirstItems();
    void SetPositionsForCharacters();
    void SetScalesForCharacters();
    engine::Routine ShowCharacters();
    void SetOut(int index, std::string_view steps, float seconds);
    engine::Routine WalkIn(int index);
    engine::Routine ShowPanelForItems();
    engine::Routine HidePanelForItems();
    engine::Routine HideCharacters();
    void SetOff(int index, std::string_view steps, float seconds);
    engine::Routine WalkOut(int index);
    engine::Routine NextViewCoutine();
    void PlaySteps(int index, std::string_view steps, float seconds);

    // Laying (PicnicLaying.cpp).
    void LoadPhase(const picnic::LayingPhase& phase);
    void ArrangeOnTable(const ArrangeModel& model, const picnic::LayingPhase& phase);
    void LoadCakes();
    void PrintTableCloth(const std::string& tableCloth);
    engine::Routine DealyForShowCake(engine::Ref<engine::GameObject> tableDish,
                                     engine::Ref<engine::GameObject> placedDish);
    engine::Routine AnimationHint();
    engine::Routine HideHintLater();
    std::array<PicnicItemController*, 3> Slots() const;

    // Serving (PicnicServing.cpp).
    Member MemberAt(int index);
    int IndexOf(std::string_view charName) const;
    void AskForCake(int index, int cake);
    void AskForDrink(int index);
    void CheckTargetPosition(const picnic::ItemOnPlaceModel& model);
    void FadeBubble(int index, float alpha);
    engine::Routine StartAnimation(picnic::ItemOnPlaceModel model);
    engine::Routine PourAndDrink(picnic::WantOnPlaceModel model);
    engine::Routine GoToTargetItem(engine::Ref<engine::Transform> bottle, engine::Vector3 target);
    engine::Routine BottleToTurn(engine::Ref<engine::Transform> bottle);
    engine::Routine PrintWater(engine::Ref<engine::GameObject> bottle, engine::Ref<engine::GameObject> glass);
    engine::Routine DelayForDringWatter(engine::Ref<engine::GameObject> bottle,
                                        engine::Ref<engine::GameObject> glass, std::string charName);
    engine::Routine Fade(engine::Ref<engine::SpriteRenderer> renderer, float value);

    // The first non-empty entry of ItemSprites with that name; empty when there is none.
    std::string ItemSprite(std::string_view name) const;
    engine::Vector3 SpriteScale(std::string_view key) const;

    engine::Ref<MainController> mainController_;
    SoundByName sound_{*this, AudioClips};
    engine::RoutineSlot hintBlink_{*this};
    std::array<BubbleFades, 3> fades_{BubbleFades{*this}, BubbleFades{*this}, BubbleFades{*this}};
};

}  // namespace camp
