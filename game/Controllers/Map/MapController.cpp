// The camp map's hub: creation, showing and hiding, the arrival of the bus, the activity spots,
// the back button and the map's sounds.

#include "game/Controllers/Map/MapController.h"

#include <array>

#include "engine/core/mathf.h"
#include "engine/render/animator.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Map/CharacterController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/GameCore.h"

namespace camp {

namespace {

// The z counts too: the arrival loop compares the whole vector, and the drive-off target is worked
// out from the bus's z.
constexpr engine::Vector3 kBusStop{-0.7340002f, -0.17f, -1};
constexpr engine::Vector3 kFigureScale{0.8f, 0.8f, 0.1f};

// Which view a spot's view object opens, by the view object's name.
struct ViewByName {
    std::string_view name;
    ViewsType view;
};
// Keys are the names of the view objects, not the names sent by a tap: the tap "Butterfly" leads
// to a view object that must be called "Butterflies" to match here.
constexpr ViewByName kViews[] = {
    {"Bonfire", ViewsType::Bonfire},
    {"Tent", ViewsType::Tent},
    {"Kite", ViewsType::Kite},
    {"Boat", ViewsType::Boat},
    {"Butterflies", ViewsType::Butterflies},
    {"BBQ", ViewsType::BBQ},
    {"Picnic", ViewsType::Picnic},
    {"Fishing", ViewsType::Fishing},
    {"HideAndSeek", ViewsType::HideAndSeek},
};

// Gives null both for an unset reference and for an object without a source, so callers need only
// one check.
engine::AudioSource* SourceOf(const engine::Ref<engine::Transform>& t) {
    return t ? t->gameObject().getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

std::span<const engine::MessageHandler> MapController::messages() const {
    // Static, because the returned span only points at the table and must stay valid after the
    // call.
    static const engine::MessageHandler table[] = {
        engine::handler<&MapController::TappedInView>("TappedInView"),
        engine::handler<&MapController::GarderTapped>("GarderTapped"),
        engine::handler<&MapController::TappedOnPirs1>("TappedOnPirs1"),
        engine::handler<&MapController::TappedOnPirs2>("TappedOnPirs2"),
        engine::handler<&MapController::ClickBtnBack>("ClickBtnBack"),
    };
    return table;
}

// --- lifecycle

void MapController::onCreated() {
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
    if (Boat && Boat->childCount() >= 2) {
        BoatSpriteRenderer = Boat->child(0).gameObject().getComponent<engine::SpriteRenderer>();
        BoatForegroundSpriteRenderer = Boat->child(1).gameObject().getComponent<engine::SpriteRenderer>();
    }
    isLeftCoast = true;
    depthOrder_.reserve(AllCharacters.size());
    // The event is static and outlives this map, so onDestroyed has to remove the handler again,
    // or a later raise would call into a destroyed controller.
    ObjectCollision.add<&MapController::ObjectCollisionAction>(this);
}

void MapController::onShown() {
    ShowKite();
    PlaceBorders(scene(), LeftBorder);
    // isStart is still false on the first showing, which leaves the opening to onStart and the
    // bus; from the second showing on, the restart steps run.
    if (isStart) {
        ShowingSteps();
    }
    isStart = true;
}

void MapController::onStart() {
    if (engine::GameObject* main = scene().find("Main")) {
        MainController = main->getComponent<camp::MainController>();
    }
    isMovingCamera = true;
    isMovingCharacter = true;
    if (CharacterSide) {
        ObjectForCameraMoving = CharacterSide->gameObject();
    }
    ComputeEdgesAndPlaceCamera();
    startRoutine(MoveSkys());
    // The camera routine is not started here; the arrival starts it once the bus has gone.
    startRoutine(ArrivalOfTheBus());
}

void MapController::lateUpdate() {
    // After every other per-frame move, so the border sits where the camera ended up.
    PlaceBorders(scene(), LeftBorder);
}

void MapController::onHidden() {
    if (GameCore::Kite && GameCore::Kite->gameObject().activeSelf()) {
        GameCore::Kite->gameObject().setActive(false);
    }
    isMovingCamera = false;
    isMovingCharacter = false;
    runningWalk_.stop();
}

void MapController::onDestroyed() {
    ObjectCollision.remove<&MapController::ObjectCollisionAction>(this);
}

// What each showing after the first restarts, in this order.
void MapController::ShowingSteps() {
    // An activity opened during the arrival cut it short; it is not replayed, only completed.
    if (!hasArrivalFinished_) {
        // Has to come before StartWandering, so that characters still in the bus are set down
        // before their wandering starts.
        FinishArrivalAtOnce();
    }
    StartWandering();
    if (sound_.Source()) {
        // Emptied so that the loop below, which plays each enabled source, does not repeat the
        // last effect.
        sound_.Source()->setClip({});
    }
    if (AudioBird) {
        AudioBird->setEnabled(true);
    }
    if (isLeftCoast) {
        ShowSoundCharactersInLeftCoast();
    } else {
        ShowSoundCharactersInRightCoast();
    }
    if (sound_.Source()) {
        sound_.Source()->setEnabled(true);
    }
    startRoutine(MoveSkys());
    ObjectCollision.raise();
    // Undoes the host's fade-out from when the map was left.
    for (engine::AudioSource* source : scene().findObjectsOfType<engine::AudioSource>()) {
        // Sources that are switched off stay silent, so the bird, step and effects sources have to
        // be set before this loop.
        if (source->isEnabled()) {
            source->setVolume(1);
            source->play();
        }
    }
    startRoutine(MoveCamera());
}

// Expects the left-coast models to have left the bus already. The "NewPanda" model gets its
// collider enabled but no wandering routine; a model without a root is skipped.
void MapController::StartWandering() {
    for (const CharacterModel& model : CharactesModelsLeftCoast) {
        if (!model.Object) {
            continue;
        }
        if (auto* collider = model.Object->gameObject().getComponent<engine::BoxCollider2D>()) {
            collider->setEnabled(true);
        }
        if (model.Object->gameObject().name() != "NewPanda") {
            startRoutine(MoveCharactersRightCoast(model));
        }
    }
    for (const CharacterModel& model : CharactesModelsRightCoast) {
        startRoutine(MoveCharacters(model));
    }
}

// --- the arrival of the bus

engine::Routine MapController::ArrivalOfTheBus() {
    // Set before the two riding routines start, since both loops end as soon as it is false.
    isEffectOfRiding = true;
    isUp = true;
    startRoutine(FlipBusDirection());
    startRoutine(BobBusBody());
    const engine::Ref<engine::AudioSource> busSound = SourceOf(Bus);
    if (busSound) {
        busSound->setClip(ClipNamed("TheCarDroveUpAndStopped"));
        busSound->play();
    }
    // Exact comparison works because moveTowards never overshoots and returns the target itself on
    // the last step.
    while (Bus && Bus->position() != kBusStop) {
        co_await engine::nextFrame();
        Bus->setPosition(engine::moveTowards(Bus->position(), kBusStop, 1.0f * scene().deltaTime()));
    }

    for (std::size_t i = 0; i < CharactesModelsLeftCoast.size(); ++i) {
        // The wait comes before each step-out, the first included, so three characters take three
        // seconds.
        co_await engine::seconds(1);
        StepOut(CharactesModelsLeftCoast[i]);
        // Counted right after StepOut with no wait between, so an arrival cut off at any point
        // leaves the exact number of models already set down.
        steppedOut_ = i + 1;
    }

    if (busSound) {
        busSound->setClip(ClipNamed("TheCarDroveOff"));
        busSound->play();
    }
    // The leave target's x comes from the bus's z (-1 once it has stopped): (-4, 0, 0).
    const engine::Vector3 away{Bus ? Bus->position().z - 3 : -4.0f, 0, 0};
    // The target was fixed before the loop because the bus's z changes on the way. From the stop
    // to (-4, 0, 0) is about 3.42 units, so at 1.5 per second the drive lasts about 2.3 seconds.
    while (Bus && Bus->position() != away) {
        co_await engine::nextFrame();
        Bus->setPosition(engine::moveTowards(Bus->position(), away, 1.5f * scene().deltaTime()));
    }
    engine::setActive(Bus, false);
    if (busSound) {
        busSound->setEnabled(false);
    }
    isEffectOfRiding = false;
    // From here on a later showing no longer completes the arrival itself.
    hasArrivalFinished_ = true;

    startRoutine(MoveCamera());
    StartWandering();
    TagCharacters();
}

// Changes the bobbing direction every half second until the ride ends or the bus is hidden.
engine::Routine MapController::FlipBusDirection() {
    while (isEffectOfRiding && Bus && Bus->gameObject().activeInHierarchy()) {
        isUp = !isUp;
        co_await engine::seconds(0.5);
    }
}

engine::Routine MapController::BobBusBody() {
    while (isEffectOfRiding && Bus && Bus->gameObject().activeInHierarchy()) {
        if (BusBody) {
            const float step = 0.035f * scene().deltaTime();
            // isUp set means a step down. At 0.035 units per second and half a second per
            // direction, the body travels about 0.0175 units each way.
            BusBody->translate({0, isUp ? -step : step, 0}, engine::Space::Self);
        }
        co_await engine::nextFrame();
    }
}

// Must run once per model, because each run adds 1 to the root's world z. It puts the root under
// "Characters" and shows the front figure in place of the side one.
void MapController::StepOut(const CharacterModel& model) {
    engine::setActive(model.Character, true);
    engine::setActive(model.CharacterSide, false);
    if (model.Object) {
        model.Object->setParent(transform().find("Characters"));
        engine::Vector3 p = model.Object->position();
        p.z += 1;
        model.Object->setPosition(p);
        model.Object->setLocalScale({1, 1, 1});
    }
    // The hidden side figure is prepared as well, so it has the right size and a running animator
    // when the pose changes.
    for (const engine::Ref<engine::Transform>& figure : {model.Character, model.CharacterSide}) {
        if (!figure) {
            continue;
        }
        figure->setLocalScale(kFigureScale);
        if (auto* animator = figure->gameObject().getComponent<engine::Animator>()) {
            animator->setEnabled(true);
        }
    }
    if (engine::AudioSource* steps = SourceOf(model.CharacterSide)) {
        steps->setEnabled(true);
    }
}

void MapController::FinishArrivalAtOnce() {
    engine::setActive(Bus, false);
    if (engine::AudioSource* busSound = SourceOf(Bus)) {
        busSound->setEnabled(false);
    }
    isEffectOfRiding = false;
    // Starts at the first model still in the bus: with two already out, steppedOut_ is 2 and the
    // loop begins at index 2, so nobody is moved in depth twice.
    for (std::size_t i = steppedOut_; i < CharactesModelsLeftCoast.size(); ++i) {
        StepOut(CharactesModelsLeftCoast[i]);
    }
    steppedOut_ = CharactesModelsLeftCoast.size();
    TagCharacters();
    hasArrivalFinished_ = true;
}

// Called only when the arrival ends, either way. CharacterController reacts to the tag
// "Character", so this is what lets contacts between these characters raise the depth sort.
void MapController::TagCharacters() {
    for (const engine::Ref<engine::Transform>& character : AllCharacters) {
        if (!character || character->gameObject().name() == "NewPanda") {
            continue;
        }
        character->gameObject().setTag("Character");
        if (auto* controller = character->gameObject().getComponent<CharacterController>()) {
            controller->setEnabled(true);
        }
    }
}

// --- the activity spots

void MapController::TappedInView(const std::string& name) {
    // Refuses taps while a walk to an activity is under way, since WalkToActivity sets
    // IsBoatMoving and clears isCanTappedOnGarden.
    if (IsBoatMoving || !isCanTappedOnGarden) {
        return;
    }
    // The walk to a tapped ground point moves the same root, so it is stopped before another walk
    // can begin.
    runningWalk_.stop();
    isMovingCharacter = false;
    PlayAudio(ClipNamed("SceneSelectionSound"));

    struct Spot {
        std::string_view name;
        const engine::Transform* at;
        engine::Vector2 offset;
        const engine::Ref<engine::GameObject>* view;
    };
    // Each offset is added to the spot's position to give the place where the walker stops: a tent
    // at (2, 1) sends it to (3.1, 0.7).
    const std::array<Spot, 9> spots{{
        {"Bonfire", Bonfire ? &Bonfire->transform() : nullptr, {0, -0.4f}, &BonfireView},
        {"Tent", Tent.get(), {1.1f, -0.3f}, &TentView},
        {"Kite", Kite.get(), {0.2f, 0.2f}, &KiteView},
        {"Boat", BoatForView.get(), {-0.9f, 0}, &BoatView},
        {"Butterfly", Butterfly.get(), {-1, -0.1f}, &ButterflyView},
        {"BBQ", BBQ.get(), {0, -0.5f}, &BBQView},
        {"Picnic", Picnic.get(), {0.65f, 0.2f}, &PicnicView},
        {"Fishing", Fishing.get(), {0, -0.5f}, &FishingView},
        {"HideAndSeek", HideAndSeek.get(), {0, -1}, &HideAndSeekView},
    }};
    // An unknown name or a spot without a transform starts no walk, though the sound has been
    // played and the earlier walk stopped by then.
    for (const Spot& spot : spots) {
        if (spot.name == name && spot.at != nullptr) {
            const engine::Vector3 at = spot.at->position();
            startRoutine(WalkToActivity({at.x + spot.offset.x, at.y + spot.offset.y, 0}, *spot.view));
            return;
        }
    }
}

// Takes its arguments by value because the routine goes on after TappedInView has returned and its
// local table is gone.
engine::Routine MapController::WalkToActivity(engine::Vector3 target, engine::Ref<engine::GameObject> view) {
    runningWalk_.stop();
    isCanTappedOnGarden = false;
    if (Character) {
        // A negative x scale faces left: a target at x 1 with the figure at x 3 gives -0.8.
        FaceSide(target.x < Character->position().x ? -0.8f : 0.8f);
    }
    ShowSidePose();
    IsBoatMoving = true;

    // Only x and y are passed on, since the walker keeps its own z. The last argument makes it
    // stand still while the picnic detour runs.
    co_await WalkWalkerTo(target.xy(), 1, true);

    // Ground taps on activities stay blocked after this, because isCanTappedOnGarden is not set
    // back here.
    IsBoatMoving = false;
    ShowFrontPose();
    if (view && MainController) {
        // The view is chosen by its object's name; without a match, a view or a main controller
        // nothing opens, but the camera and sounds below still stop.
        for (const ViewByName& row : kViews) {
            if (row.name == view->name()) {
                MainController->NextViewInstantiate(gameObject(), row.view);
                break;
            }
        }
    }
    isMovingCamera = false;
    if (AudioBird) {
        AudioBird->setEnabled(false);
    }
    HideAllSoundSteps();
}

// --- back button and sounds

void MapController::ClickBtnBack() {
    // Started before the main controller is told to go back, so the click is already playing when
    // the map is left.
    PlayAudio(ClipNamed("BtnBack"));
    if (MainController) {
        MainController->Back(gameObject());
    }
    // The effects source stays on, so the click is heard until the host fades it.
    if (AudioBird) {
        AudioBird->setEnabled(false);
    }
    HideAllSoundSteps();
}

}  // namespace camp
