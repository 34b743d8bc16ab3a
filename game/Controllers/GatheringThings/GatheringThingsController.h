#pragma once
// The backpack view. Father, mother and son walk in one after another; a thought cloud above
// each shows the item he wants, and the child drags it from the room into the bag. Three items
// per member; after the son's third the trip moves on to the bus.
//
// A member's turn: walk-in, then the cloud, the idle figure and the bag sliding out; one drop
// at a time, each followed by a change of icon; then the change of member, whose first action
// makes the next member's first item the bag's target. The bag takes only its current target,
// also while members walk.
//
// Routines that touch the same thing run one at a time: one character walk (walk-in or walk
// back), one bag slide, one fade per sprite of the cloud, one hint. Starting another stops the
// one running, so two motions never pull one object toward two targets for ever.

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/template.h"
#include "game/Controllers/SoundByName.h"
#include "game/Enums/CharacterType.h"

namespace camp {

class MainController;

namespace backpack {
class BagController;
class TargetController;
}  // namespace backpack

class GatheringThingsController final : public engine::Behaviour {
public:
    // --- set by the view's template
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::Transform> RightBorder;
    // Holds the walking member's figures; its first child is the father's side figure.
    engine::Ref<engine::Transform> Character;
    engine::Ref<engine::GameObject> Bag;
    // The thought cloud; its child "Item" is the icon of the wanted item.
    engine::Ref<engine::GameObject> cloud;
    std::vector<engine::Ref<engine::GameObject>> AllItems;
    // Idle and side-walking figures, index 0 father, 1 mother, 2 son.
    std::array<engine::Template, 3> Family;
    std::array<engine::Template, 3> FamilySide;
    engine::Ref<engine::ParticleSystem> Particle;
    std::vector<engine::AudioClip> AudioClips;

    // --- run-time state
    std::vector<engine::Ref<engine::GameObject>> ItemsForFindFather;
    std::vector<engine::Ref<engine::GameObject>> ItemsForFindMother;
    std::vector<engine::Ref<engine::GameObject>> ItemsForFindSon;
    CharacterType currentCharacter = CharacterType::Father;
    int currentItemIndex = 0;
    int curIndexFamily = 0;
    // The sprite name of the item wanted now.
    std::string TargetSprite;
    // The cloud icon's scale by the wanted item's sprite name.
    std::map<std::string, engine::Vector3, std::less<>> SpriteSizeTargetItem;
    float CharacterSize = 0;
    engine::Vector3 BagStartPosition;
    engine::Vector3 StartCharacterPostion;
    // The wanted item has been pressed: the hint stops.
    bool isScaling = false;
    bool isBtnClickedBack = false;
    bool isCanMovingCharacter = false;
    // Empty until the member's idle figure is first made.
    engine::Ref<engine::GameObject> CurrentIdleCharacter;
    engine::Ref<engine::GameObject> CurrentMoveingSideCharacter;
    engine::Ref<engine::GameObject> item;
    engine::Ref<engine::SpriteRenderer> itemSprite;
    engine::Ref<backpack::TargetController> targetController;
    engine::Ref<engine::SpriteRenderer> cloudSprite;
    engine::Ref<backpack::BagController> bagController;
    engine::Ref<engine::SpriteRenderer> bagSprite;
    engine::Ref<camp::MainController> MainController;

    void onCreated() override;
    void onShown() override;
    void onStart() override;
    void onHidden() override;
    void onDestroyed() override;
    std::span<const engine::MessageHandler> messages() const override;

    // --- called by the items and the bag
    void StartMovingItems(engine::Ref<engine::GameObject> pressed);
    void ItemStartMoving();
    void ShowParticleSystem(engine::Vector2 position);
    void TheThingCameUpAction();
    void ItemTapped(const std::string& name);
    void ItemMouseUpFaled();
    void PlaySoundRaturnItem();
    void ClickBtnBackToMainMenuOfGatheringThingsViewAction();

    // The current member's three items.
    const std::vector<engine::Ref<engine::GameObject>>& ItemsFor(CharacterType member) const;

    // --- sound by name, on the view's own source
    void PlaySound(std::string_view name) { sound_.PlayOnce(name); }
    // Loops the clip and stops it after the given time.
    void PlaySoundLoop(std::string_view name, float seconds) { sound_.PlayLooped(name, seconds); }

private:
    engine::Routine MoveCharacterLeft();
    engine::Routine MoveCharacterRight();
    engine::Routine HintTargetItem(std::string name);
    engine::Routine BlendIconIn();
    engine::Routine ShowCloudAnimation(std::string sprite);
    engine::Routine Fade(engine::Ref<engine::SpriteRenderer> sprite, float alpha);
    engine::Routine MoveToNextCharacter(CharacterType next);
    engine::Routine MoveBagOut();
    engine::Routine MoveBagBack();
    engine::Routine DelayForFinish();

    void ShowCloud();
    void ChangeCharacter(CharacterType next);
    void ShowIdleFigure();
    void SetIconScale(std::string_view sprite);
    void ShowOnIcon(const std::string& sprite);
    void Subscribe();
    void Unsubscribe();

    void StartCharacterRoutine(engine::Routine routine);
    void StopCharacterRoutine();
    void StartHint(std::string name);
    // One fade per sprite: the cloud's shares its slot with the change of icon.
    void StartFade(const engine::Ref<engine::SpriteRenderer>& sprite, float alpha);

    SoundByName sound_{*this, AudioClips};
    engine::RoutineSlot characterRoutine_{*this};
    engine::RoutineSlot bagRoutine_{*this};
    engine::RoutineSlot hintRoutine_{*this};
    engine::RoutineSlot cloudRoutine_{*this};
    engine::RoutineSlot iconRoutine_{*this};
    bool subscribed_ = false;
};

}  // namespace camp
