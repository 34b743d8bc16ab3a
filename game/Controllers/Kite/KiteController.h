#pragma once
// The kite workshop. Five example kites fly in, untwisting; the child taps one, the others fly
// back out and the chosen one comes to the middle and grows. Its rails (the places of its frame
// sticks) then blink one at a time, and the child drags the frame stick onto each: the stick
// turns to the rail, slides onto it and the rail turns red. Once every rail is fitted the
// example turns edge-on and the real kite of the same name turns in, and the item panel slides
// in: a material for the sail, two small and two long decorations. The finished kite is handed
// over to the rest of the game (GameCore::Kite) and the view goes back to the map.
//
// Nothing is judged: any example and every item is accepted. The only refusal is a stick
// dropped away from its rail, which glides back.
//
// The operations of the framing live in KiteController.cpp, those of the panel's list, the
// dressing and the hand-over in KiteDressing.cpp.

#include <array>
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
#include "engine/scene/message.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class MainController;

namespace kite {
class ItemController;
class KiteExampleController;
class KitePanelController;
class ItemInScrollController;
class RailController;
}  // namespace kite

class KiteController final : public engine::Behaviour {
public:
    static constexpr int kExamples = 5;

    // A panel icon and what it puts on the kite; an entry is found by its icon's name.
    struct IconMaterial {
        std::string Icon;
        std::string Material;
    };
    struct IconSmallDecorations {
        std::string Icon;
        std::string SmallDecorations;
    };
    struct IconLongDecorations {
        std::string Icon;
        std::string LongDecorations;
    };

    // --- set by the template
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::Transform> RightBorder;
    // Each carries a KiteExampleController and is named like one real kite.
    std::array<engine::Ref<engine::Transform>, kExamples> KitesExamples;
    // The real kites, hidden until the turn; one per example name.
    std::vector<engine::Ref<engine::Transform>> Kites;
    engine::Ref<kite::ItemController> Item;
    engine::Ref<kite::KitePanelController> PanelController;
    std::vector<IconMaterial> Materials;
    std::vector<IconSmallDecorations> SmallDecorations;
    std::vector<IconLongDecorations> LongDecorations;
    engine::Ref<engine::Transform> Arrow;
    engine::Ref<engine::ParticleSystem> Particle;
    // Carries the panel's items; its world y is the list's scroll position.
    engine::Ref<engine::Transform> ObjectForScrolling;
    engine::Ref<engine::AudioSource> Background;
    std::vector<engine::AudioClip> AudioClips;

    // --- the examples and the frame
    std::array<engine::Vector3, kExamples> PositionsKitesExamples{};
    std::array<engine::Vector3, kExamples> HidePositionsKitesExamples{};
    engine::Ref<kite::KiteExampleController> SelectedKite;
    // -1 until an example with a real kite of its name is chosen.
    int curKiteIndex = -1;
    bool isCanClicked = false;
    bool isSelectedKiteExample = false;
    bool isPlayTemplatesOfKitesLeft = false;
    bool isRailBlinking = false;

    // --- the panel's list
    bool isCanScrolling = false;
    engine::Vector3 MouseStartPosition;
    engine::Vector3 MouseStartPositionForSelectedItem;

    // --- the dressing
    bool isCanSelectedItem = false;
    bool isCanSelectedExampele = false;
    bool isLongDicoration = false;
    int countSmallDicoration = 0;
    int countLangDicoration = 0;
    bool isAnimationHint = false;

    engine::Ref<camp::MainController> MainController;

    void onShown() override;
    void onStart() override;

    std::span<const engine::MessageHandler> messages() const override;

    // --- messages
    void SelectedExampleKite(const engine::Ref<engine::GameObject>& example);
    void ItemInPlace();
    void ClickBtnArrow();
    void ClickBtnBack();

    // --- called by the stick
    void MouseUpInItem() { PlayAudio("PutAnObject"); }
    void ItemGoToPanel() { PlayAudio("ReturnSound"); }

    // --- the panel's list (called by its items and its panel)
    void PanelChangePosition(engine::Vector3 point);
    void MouseUp(kite::ItemInScrollController* item);
    void PanelIsHided();

    // --- the dressing
    void SelectedPattern(const std::string& sprite);
    void ItemDown(const std::string& sprite);
    // The first empty "Hint" (or "Hint2") spot of the real kite, in child order; none when full.
    engine::SpriteRenderer* GetFirstFreePlace() const;
    engine::SpriteRenderer* GetFirstFreePlace2() const;
    void ShowHints();
    void ShowHints2();

    // The hand-over: the real kite leaves the view for "Main" and GameCore::Kite.
    void GoNextView();

    // The real kite being built, `Kites[curKiteIndex]`; empty before the choice.
    engine::Ref<engine::Transform> RealKite() const;

    // Once, at once, on the view's own source.
    void PlayAudio(std::string_view clip) { sound_.PlayOnce(clip); }
    void PlayAudio(const engine::AudioClip& clip) { sound_.PlayOnce(clip); }

private:
    // --- the examples
    engine::Routine MoveInPlace(int i);
    engine::Routine RotateInPlace(int i);
    engine::Routine HideExample(int i);
    engine::Routine MoveInPlaceExampleKite(int i);
    engine::Routine ScalingExampelKite(int i);
    int IndexOfExample(const kite::KiteExampleController& example) const;

    // --- the frame
    void ShowRail();
    // Slide-in, blink, target and scale for that rail (the first free one).
    void OfferRail(kite::RailController& rail);
    engine::Routine SlideStickIn();
    engine::Routine ShowAnimation(engine::Ref<engine::SpriteRenderer> renderer);
    engine::Routine RailRoatation(engine::Ref<kite::RailController> rail);
    engine::Routine RotatingKite();

    // --- the list and the dressing
    engine::Routine GoToNormalPosition(float y);
    engine::Routine ShowArrrow();
    engine::Routine ChangeItemsInPanelInstuments();
    engine::Routine ShowHintAnimation(engine::Ref<engine::SpriteRenderer> renderer);
    engine::Routine GoToLongDecorations();
    engine::Routine Finish();
    void Sparkle(const engine::SpriteRenderer& spot);
    void ShowSpots(std::string_view name);
    engine::SpriteRenderer* FirstFreeSpot(std::string_view name) const;
    // The list's bounds for the current stage: the lower one is also its rest place.
    float ListLowerBound() const;
    float ListUpperBound() const;

    SoundByName sound_{*this, AudioClips, MissingClip::EmptiesTheSource};
    // One flight per example: its fly-in, then its way back or to the middle.
    std::array<engine::RoutineSlot, kExamples> flights_{
        engine::RoutineSlot{*this}, engine::RoutineSlot{*this}, engine::RoutineSlot{*this},
        engine::RoutineSlot{*this}, engine::RoutineSlot{*this}};
    engine::RoutineSlot stickSlide_{*this};
    engine::RoutineSlot arrowMove_{*this};
    engine::RoutineSlot listSpring_{*this};
};

}  // namespace camp
