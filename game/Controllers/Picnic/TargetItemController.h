#pragma once
// A cake on a table dish or a drink bottle on the table, while the family is served.
//
// A cake keeps the wants that concern its picture: the plate points and names of the members
// who ask for it now, in the order they asked. A bottle is wanted once, by one member, for
// that member's glass. Dropped near a wanting plate (under 0.25) or glass (under 0.4), it
// reports to PicnicController, which eats or pours it; any other drop takes it home, where the
// controller plays "SoundPutBottle". A poured bottle turns upright again and goes home when
// the controller says so (GoBack2).
//
// The item takes a press only while isCanMoving holds, and the drag and the release only of
// a press it took.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "game/Controllers/Picnic/PicnicTypes.h"
#include "game/Controllers/SoundByName.h"

namespace camp {
class PicnicController;
}

namespace camp::picnic {

// The picture of one cake a member asks for.
struct Cake {
    std::string Sprite1;
};

// A member's three cakes, in the order the member asks for them.
struct TargetItemsForCharacters {
    std::vector<Cake> Cakes;
};

// A cake dropped on the plate of a member who wants it.
struct ItemOnPlaceModel {
    engine::Ref<engine::GameObject> CurrentItem;
    engine::Ref<engine::SpriteRenderer> Spr;
    std::string CharacterName;
    engine::Vector3 TargetPlate;
};

// A bottle dropped on the glass of the member who asked for it.
struct WantOnPlaceModel {
    engine::Vector3 Target;
    engine::Ref<engine::GameObject> Obj;
    engine::Ref<engine::GameObject> Stakan;
    std::string CharacterName;
};

class TargetItemController final : public engine::Behaviour {
public:
    // Drop distances, in x and y, strictly below.
    static constexpr float kPlateReach = 0.25f;
    static constexpr float kGlassReach = 0.4f;

    engine::Ref<PicnicController> picnic;
    engine::Vector3 startPostion;  // home
    TypeWant type = TypeWant::Cake;
    // The wanting members' plate points and names, in step.
    std::vector<engine::Vector3> targetPositions;
    std::vector<std::string> CharactersName;
    // A bottle's glass point; zero while nobody wants the bottle.
    engine::Vector3 targetPosition;
    engine::Ref<engine::GameObject> Stakan;
    std::string CharacterName;
    std::string normalSprite;
    std::string openSprite;
    bool isCanMoving = false;
    bool isMoving = false;
    bool isWatterPoured = false;

    void onCreated() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // A member wants a cake with this picture; only a cake showing it takes the want.
    void SetTargetItem(TypeWant wanted, const std::string& sprite, engine::Vector3 platePoint,
                       const std::string& characterName);
    // A member wants the drink with this picture; only the bottle showing it takes the want.
    void SetTargetItem(TypeWant wanted, const std::string& sprite, engine::Vector3 glassPoint,
                       const std::string& open, const engine::Ref<engine::GameObject>& glass,
                       const std::string& characterName);
    // Another copy of this cake was served to that member at that plate: the want goes.
    void CheckPosition(engine::Vector3 platePoint, std::string_view characterName);
    // Poured: turns upright and goes home.
    void GoBack2();

    // On the item's own source, by clip name from the controller's clips; once, or looped
    // until StopAudio.
    void PlayAudio(std::string_view clip, bool isLooping = false);
    void StopAudio();

    engine::SpriteRenderer* Sprite() const { return gameObject().getComponent<engine::SpriteRenderer>(); }
    bool IsGoingHome() const { return wayHome_.isRunning(); }

private:
    void Drop();
    void GoHomeMissed();
    engine::Routine GoBack();
    engine::Routine TurnUpright();

    bool isHeld_ = false;  // this item took the pointer's current press
    SoundByName sound_{*this};
    engine::RoutineSlot wayHome_{*this};
};

}  // namespace camp::picnic
