/*
 * Sets the picnic view up, walks the family in, slides the item panel in and out, and at the end
 * walks everyone off and asks for the map. onStart fills the position and scale tables that the
 * walk routines read by member index. Each walk is a routine of its own, so walkers overlap, and
 * the waits in ShowCharacters and HideCharacters set the pace rather than anyone's arrival. SetOut
 * stores each starting point, which WalkOut later takes as its goal, so the walk in has to come
 * first.
 */
#include "game/Controllers/Picnic/PicnicController.h"

#include <utility>

#include "engine/core/mathf.h"
#include "engine/scene/scene.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/Picnic/PicnicCharacterController.h"
#include "game/Controllers/Picnic/PicnicItemController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The panel slides this far in x, at 1 unit per second, after a wait of 0.5 s.
constexpr float kPanelSlide = 0.65f;
constexpr float kPanelSpeed = 1;
constexpr double kPanelWait = 0.5;

// One frame of a motion toward `target` at `speed` units per second; true in the frame it
// arrives.
bool StepToward(Transform& object, Vector3 target, float speed, float deltaTime) {
    // The exact comparison below relies on moveTowards returning the target itself once the
    // distance left fits in one step. At speed 1 and a 0.02 s frame a step is 0.02 units.
    object.setPosition(engine::moveTowards(object.position(), target, speed * deltaTime));
    return object.position() == target;
}

}  // namespace

std::span<const engine::MessageHandler> PicnicController::messages() const {
    namespace m = picnic_message;
    // Static because the returned span only points at the table, which has to outlive the call.
    static const engine::MessageHandler table[] = {
        engine::handler<&PicnicController::SelectTableСloth>(m::kSelectTableСloth),
        engine::handler<&PicnicController::ArrangePlates>(m::kArrangePlates),
        engine::handler<&PicnicController::ArrangeWineglass>(m::kArrangeWineglass),
        engine::handler<&PicnicController::ArrangeWater>(m::kArrangeWater),
        engine::handler<&PicnicController::ArrangeDish>(m::kArrangeDish),
        engine::handler<&PicnicController::ShowHint>(m::kShowHint),
        engine::handler<&PicnicController::HideHint>(m::kHideHint),
        engine::handler<&PicnicController::ItemOnPlace>(m::kItemOnPlace),
        engine::handler<&PicnicController::WantOnPlace>(m::kWantOnPlace),
        engine::handler<&PicnicController::ClickBtnBack>(m::kClickBtnBack),
    };
    return table;
}

// --- set-up

void PicnicController::onCreated() {
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
}

void PicnicController::onStart() {
    PlaceBorders(scene(), LeftBorder, RightBorder, BorderYZ::Kept);
    if (engine::GameObject* main = scene().find("Main")) {
        mainController_ = main->getComponent<MainController>();
    }
    if (mainController_ && Background) {
        Background->setClip(mainController_->GetRandomAudioClip());
        Background->play();
    }
    ShuffleKakes();
    SetSpriteScales();
    SetFirstItems();
    SetPositionsForCharacters();
    SetScalesForCharacters();
    // The position and scale tables must be filled by now, since WalkIn reads them as soon as a
    // walker sets out.
    startRoutine(ShowCharacters());
    // Copies the drinks in their given order without the empty names, so "a", "", "b" becomes "a",
    // "b".
    Watters.clear();
    for (const std::string& drink : WaterForCollection) {
        if (!drink.empty()) {
            Watters.push_back(drink);
        }
    }
}

// Fisher-Yates shuffle in place. It relies on range leaving out its upper bound: with six cakes, i
// = 0 draws j from 0 to 5, and i = 5 can only swap the last cake with itself.
void PicnicController::ShuffleKakes() {
    const int n = static_cast<int>(Cakes.size());
    for (int i = 0; i < n; ++i) {
        const int j = scene().random().range(i, n);
        std::swap(Cakes[static_cast<std::size_t>(i)], Cakes[static_cast<std::size_t>(j)]);
    }
}

// The keys have to match, letter for letter, the names passed to SpriteScale, as SetFirstItems
// does with the three cloths.
void PicnicController::SetSpriteScales() {
    const auto uniform = [](float s) { return Vector3{s, s, s}; };
    SpriteScales = {
        {"Tablecloth_0", uniform(1)},      {"Tablecloth_1", uniform(1)},
        {"Tablecloth_2", uniform(1)},      {"Dishes_0", uniform(0.85f)},
        {"Dishes_1", uniform(0.85f)},      {"Dishes_2", uniform(0.65f)},
        {"Glass_0_Triger", uniform(1.5f)}, {"Glass_1_Triger", uniform(1.5f)},
        {"Glass_2_Triger", uniform(1.5f)}, {"Water_0", uniform(0.7f)},
        {"Water_1", uniform(0.7f)},        {"Water_2", uniform(0.7f)},
    };
}

// Puts one cloth in each panel slot, so the first phase needs no ShowNewEvent. Slot k takes
// Tablecloth_k at the slot's present position; an absent slot is passed over and the others keep
// their own cloth.
void PicnicController::SetFirstItems() {
    constexpr std::string_view kCloths[] = {"Tablecloth_0", "Tablecloth_1", "Tablecloth_2"};
    const auto slots = Slots();
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (slots[k] != nullptr) {
            slots[k]->SetTargetItem(PlateType::TableСloth, ItemSprite(kCloths[k]),
                                    slots[k]->transform().position(), SpriteScale(kCloths[k]));
        }
    }
}

// Seats in the order father, mother, son. Only x and y are used, because WalkIn keeps the walker's
// own z.
void PicnicController::SetPositionsForCharacters() {
    PositionForCharacter = {Vector3{0.65f, 0.11f, 0}, Vector3{-0.2f, 0.13f, 0}, Vector3{-1, 0.13f, 0}};
}

// The second table mirrors the first in x, so each walker faces the other way when leaving: the
// father goes from -1 to 1, the son from 1 to -1.
void PicnicController::SetScalesForCharacters() {
    ScalesForCharacter = {Vector3{-1, 1, 1}, Vector3{-1, 1, 1}, Vector3{1, 1, 1}};
    ScalesForBackCharacter = {Vector3{1, 1, 1}, Vector3{1, 1, 1}, Vector3{-1, 1, 1}};
}

// --- the walk in

engine::Routine PicnicController::ShowCharacters() {
    // The mother sets out at once, the father after 1 s, the son after 2.1 s. The panel routine
    // starts at 3.6 s, and its own wait puts the slide at about 4.1 s.
    StartCharacterPosition = {};
    SetOut(kMother, "CharacterStepsMother", 6);
    co_await engine::seconds(1);
    SetOut(kFather, "CharacterStepsFather", 4.5f);
    co_await engine::seconds(1.1);
    SetOut(kSon, "CharacterStepsPanda", 3);
    co_await engine::seconds(1.5);
    startRoutine(ShowPanelForItems());
}

void PicnicController::SetOut(int index, std::string_view steps, float seconds) {
    const Ref<engine::GameObject>& walker = CharactersSide[static_cast<std::size_t>(index)];
    if (!walker) {
        return;
    }
    // Read before WalkIn moves the walker, as WalkOut needs the original spot to return to.
    StartCharacterPosition[static_cast<std::size_t>(index)] = walker->transform().position();
    walker->setActive(true);
    // Back pressed: the walkers still to come set out silently.
    if (!isClickedBack) {
        PlaySteps(index, steps, seconds);
    }
    startRoutine(WalkIn(index));
}

// A missing walker or one without a PicnicCharacterController just makes no sound; the walk itself
// does not depend on it.
void PicnicController::PlaySteps(int index, std::string_view steps, float seconds) {
    const Ref<engine::GameObject>& walker = CharactersSide[static_cast<std::size_t>(index)];
    if (walker) {
        if (auto* feet = walker->getComponent<PicnicCharacterController>()) {
            feet->PlayAudio(ClipNamed(steps), seconds);
        }
    }
}

engine::Routine PicnicController::WalkIn(int index) {
    const auto i = static_cast<std::size_t>(index);
    const Ref<engine::GameObject> walker = CharactersSide[i];
    if (!walker) {
        co_return;
    }
    walker->transform().setLocalScale(ScalesForCharacter[i]);
    const Vector3 seat{PositionForCharacter[i].x, PositionForCharacter[i].y,
                       walker->transform().position().z};
    // The walker is tested again after each wait, since it may be destroyed while the routine is
    // suspended. The check after the loop tells a lost walker from one that arrived.
    while (walker && !StepToward(walker->transform(), seat, kWalkSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (!walker) {
        co_return;
    }
    // Swaps the walking figure for the seated one, which takes over the exact spot reached, z
    // included. The hidden walker stays at the seat, ready for SetOff.
    walker->setActive(false);
    if (const Ref<engine::GameObject>& seated = Characters[i]) {
        seated->transform().setPosition(walker->transform().position());
        seated->setActive(true);
    }
}

// --- the panel

engine::Routine PicnicController::ShowPanelForItems() {
    co_await engine::seconds(kPanelWait);
    PlayAudio("RodePanelForItems");
    const Ref<engine::GameObject> panel = PanelForItems;
    if (!panel) {
        co_return;
    }
    // The goal is relative to where the panel is now, so slides in and out have to alternate or
    // the panel drifts. From x = 2 it stops at 1.35, after 0.65 s.
    const Vector3 shown = panel->transform().position() - Vector3{kPanelSlide, 0, 0};
    while (panel && !StepToward(panel->transform(), shown, kPanelSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    // Input opens only after the slide, so no item can be dragged while the panel carries it
    // along.
    isCanMovingItems = true;
}

engine::Routine PicnicController::HidePanelForItems() {
    // Closed before the wait, so that nothing can be picked up in the half second before the panel
    // leaves.
    isCanMovingItems = false;
    co_await engine::seconds(kPanelWait);
    PlayAudio("BackpackPanelForItems");
    const Ref<engine::GameObject> panel = PanelForItems;
    if (!panel) {
        co_return;
    }
    const Vector3 away = panel->transform().position() + Vector3{kPanelSlide, 0, 0};
    while (panel && !StepToward(panel->transform(), away, kPanelSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    // Comes after the slide, so the next event does not begin while the panel is still on its way
    // out.
    ShowNewEvent();
}

// --- the end: the walk out and the way to the map

engine::Routine PicnicController::HideCharacters() {
    // The father leaves after 1 s, the mother after 2 s and the son after 2.5 s, when the routine
    // that changes the view also starts.
    co_await engine::seconds(1);
    SetOff(kFather, "CharacterStepsFather", 4.5f);
    co_await engine::seconds(1);
    SetOff(kMother, "CharacterStepsMother", 6);
    co_await engine::seconds(0.5);
    SetOff(kSon, "CharacterStepsPanda", 3);
    startRoutine(NextViewCoutine());
}

// The reverse of the swap in WalkIn: the seated figure is hidden and the walker shown again where
// it stopped, at the seat.
void PicnicController::SetOff(int index, std::string_view steps, float seconds) {
    const auto i = static_cast<std::size_t>(index);
    engine::setActive(Characters[i], false);
    if (!CharactersSide[i]) {
        return;
    }
    CharactersSide[i]->setActive(true);
    PlaySteps(index, steps, seconds);
    startRoutine(WalkOut(index));
}

engine::Routine PicnicController::WalkOut(int index) {
    const auto i = static_cast<std::size_t>(index);
    const Ref<engine::GameObject> walker = CharactersSide[i];
    if (!walker) {
        co_return;
    }
    walker->transform().setLocalScale(ScalesForBackCharacter[i]);
    const Vector3 start = StartCharacterPosition[i];
    while (walker && !StepToward(walker->transform(), start, kWalkSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

engine::Routine PicnicController::NextViewCoutine() {
    // A fixed wait, not tied to WalkOut: in these 2 s the son covers at most about 1.33 units at
    // kWalkSpeed, so a longer way out is cut off by the change of view.
    co_await engine::seconds(2);
    if (mainController_) {
        mainController_->NextViewInstantiate(gameObject(), ViewsType::Map);
    }
}

// --- sounds

void PicnicController::PlayAudio(std::string_view clip) {
    sound_.PlayOnce(clip);
}

// There is no default case, so a PlateType added without a line here stays silent.
void PicnicController::ShowSound(PlateType type) {
    switch (type) {
        case PlateType::TableСloth:
            PlayAudio("TableclothWasSetUp");
            break;
        case PlateType::Plate:
            PlayAudio("SoundPutPlate");
            break;
        case PlateType::Wineglass:
            PlayAudio("SoundPutGlass");
            break;
        case PlateType::Water:
            PlayAudio("SoundPutBottle");
            break;
        case PlateType::Cake:
            PlayAudio("TakeAnObject");
            break;
    }
}

void PicnicController::PlayReturnBottleSound() {
    PlayAudio("SoundPutBottle");
}

// --- back

void PicnicController::ClickBtnBack() {
    // SetOut reads this flag to mute walkers still to come. Routines already running are not
    // stopped here.
    isClickedBack = true;
    PlayAudio("BtnBack");
    if (mainController_) {
        mainController_->GoBackToMap(gameObject());
    }
}

}  // namespace camp
