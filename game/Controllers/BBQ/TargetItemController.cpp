/*
 * Drags a tool and runs its task when it is let go. A press stores home, the trigger callbacks
 * remember the product that accepts the tool, and the release locks the tool and starts one
 * routine in work_: shaker, brush or straight home. The working routines end in GoBack, directly
 * or through Abandon, and GoBack alone lifts the lock, so a new path must end there too or the
 * tool stays dead.
 */
#include "game/Controllers/BBQ/TargetItemController.h"

#include <string_view>

#include "engine/core/quaternion.h"
#include "engine/input/pointer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/Controllers/BBQ/BBQController.h"
#include "game/Controllers/BBQ/BBQMotion.h"
#include "game/Controllers/BBQ/ItemOnGrill.h"

namespace camp::bbq {

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kGoBackSpeed = 3;  // world units per second
// The shaker stands a little left of and above the product, and tilts in turns of fixed
// angles per frame: down to -160 degrees, shaking up to -120 and down again, then upright.
constexpr Vector3 kShakerOverProduct{-0.06f, 0.3f, 0};
// Must divide 160 evenly: 50 turns of 3.2 reach -160, and 50 more bring the shaker upright. The
// tilting loops wait for the exact rotation and would run past it with another step.
constexpr float kTilt = 3.2f;   // degrees a frame
// From -160 to -120 is 25 turns, and 25 back.
constexpr float kShake = 1.6f;  // degrees a frame
constexpr float kDown = -160;
constexpr float kShakeUp = -120;
// Turns of a fixed angle add up with rounding error: "past" an angle allows for it.
constexpr float kAngleSlack = 0.01f;
// The brush comes down 0.1 above the product, a little nearer, and strokes twice.
constexpr float kBrushNearer = 0.3f;
constexpr float kBrushOverProduct = 0.1f;
constexpr float kBrushSpeed = 1 / 1.5f;  // world units per second
constexpr float kStroke = 0.15f;
// Two strokes there and back cover 4 x 0.15 = 0.6 units, about 0.9 s at the brush's speed.
constexpr int kStrokes = 2;

bool IsTool(std::string_view name) {
    return name == "Salt" || name == "Pepper" || name == "Brush";
}

}  // namespace

void TargetItemController::onCreated() {
    if (engine::GameObject* view = scene().find("BBQ(Clone)")) {
        view_ = view->getComponent<BBQController>();
    }
    isCanMoving = true;
    AudioSource = gameObject().addComponent<engine::AudioSource>();
}

void TargetItemController::onPointerDown() {
    if (!isCanMoving) {
        return;
    }
    // Home is read before the drag moves the tool. The lock keeps a press on the way back from
    // storing a point in mid-air as home.
    StartPostion = transform().position();
    DragPositionZ = -8;
}

void TargetItemController::onPointerDrag() {
    if (!isCanMoving) {
        return;
    }
    const Vector3 finger = scene().pointer().worldPosition();
    if (IsTool(gameObject().name())) {
        transform().setPosition({finger.x, finger.y, DragPositionZ});
    } else {
        transform().setPosition({finger.x - 0.3f, finger.y + 0.1f, DragPositionZ});
    }
}

void TargetItemController::onTriggerEnter(engine::Collider2D& other) {
    auto* product = other.gameObject().getComponent<ItemOnGrill>();
    // The product must be asking for this very tool by name; the latest one entered replaces an
    // earlier one.
    if (product != nullptr && product->CurrentTargetItemName == gameObject().name() && isCanMoving &&
        !product->isBasket) {
        isTriggered = true;
        TriggeredObject = product;
    }
}

void TargetItemController::onTriggerExit(engine::Collider2D& other) {
    // Only leaving the remembered product counts: having entered A and then B, the tool leaves A
    // and still holds B.
    if (TriggeredObject && &TriggeredObject->gameObject() == &other.gameObject()) {
        isTriggered = false;
        TriggeredObject.reset();
    }
}

void TargetItemController::onPointerUp() {
    if (!isCanMoving) {
        return;
    }
    isCanMoving = false;
    // A copy, since moving away from the product can fire onTriggerExit, which empties
    // TriggeredObject while the task still needs it.
    const engine::Ref<ItemOnGrill> O = TriggeredObject;
    // The basket flag is tested again because it may have changed since the product was entered.
    if (!isTriggered || !O || O->isBasket || !view_) {
        work_.restart(GoBack({}));
        return;
    }
    view_->TargetItemInPlace(*O);
    if (IsShaker()) {
        work_.restart(ShakerAnimation(O));
    } else if (gameObject().name() == "Brush") {
        work_.restart(BrushAnimation(O));
    } else {
        // A tool of another name has no animation, but the product still gets its next step once
        // the tool is home.
        work_.restart(GoBack(O));
    }
}

bool TargetItemController::IsShaker() const {
    return gameObject().name() == "Salt" || gameObject().name() == "Pepper";
}

engine::Routine TargetItemController::ShakerAnimation(engine::Ref<ItemOnGrill> O) {
    engine::Transform& t = transform();
    while (O) {
        // Read anew each frame, so the shaker follows a product that moves. It travels 1 unit per
        // second and keeps its own z.
        const Vector3 over = O->transform().position() + kShakerOverProduct;
        if (StepToward(t, WithZ(over, t.position().z), scene().deltaTime())) {
            break;
        }
        co_await engine::nextFrame();
    }

    const Quaternion down = Quaternion::euler(0, 0, kDown);
    while (O && t.localRotation() != down) {
        t.rotate({0, 0, -kTilt});
        co_await engine::nextFrame();
    }
    if (!O) {
        co_await Abandon();
        co_return;
    }
    ShowParticles(true);
    Play(gameObject().name() == "Salt" ? "SoundOfSalt" : "SoundPunch");

    // With the slack, a sum of -120.004 counts as reached instead of taking one more turn to about
    // -118.4.
    while (O && t.localRotation().zDegrees() < kShakeUp - kAngleSlack) {
        t.rotate({0, 0, kShake});
        co_await engine::nextFrame();
    }
    t.setLocalRotation(Quaternion::euler(0, 0, kShakeUp));
    while (O && t.localRotation().zDegrees() > kDown + kAngleSlack) {
        t.rotate({0, 0, -kShake});
        co_await engine::nextFrame();
    }
    // Snapping to the exact angle drops the rounding error, so that the turns back up can meet
    // upright exactly.
    t.setLocalRotation(Quaternion::euler(0, 0, kDown));
    ShowParticles(false);

    if (!O) {
        co_await Abandon();
        co_return;
    }
    // Runs to the end even if the product goes meanwhile; GoBack tests it again.
    while (t.localRotation() != Quaternion::identity()) {
        t.rotate({0, 0, kTilt});
        co_await engine::nextFrame();
    }
    co_await GoBack(O);
}

engine::Routine TargetItemController::BrushAnimation(engine::Ref<ItemOnGrill> O) {
    engine::Transform& t = transform();
    // A brush dragged at -8 works at -7.7, and this z is kept all the way to the product.
    const float z = t.position().z + kBrushNearer;
    t.setPosition(WithZ(t.position(), z));
    const float step = kBrushSpeed * scene().deltaTime();
    while (O) {
        const Vector3 over = O->transform().position() + Vector3{0, kBrushOverProduct, 0};
        if (StepToward(t, WithZ(over, z), step)) {
            break;
        }
        co_await engine::nextFrame();
    }
    if (!O) {
        co_await Abandon();
        co_return;
    }
    Play("SoundIsSmearedWithOil");

    // The strokes are laid around this fixed point and end on it; they no longer follow the
    // product.
    const Vector3 point = t.position();
    for (int i = 0; i < kStrokes; ++i) {
        for (const Vector3 to : {point + Vector3{kStroke, 0, 0}, point}) {
            while (!StepToward(t, to, step)) {
                co_await engine::nextFrame();
            }
        }
    }
    co_await GoBack(O);
}

engine::Routine TargetItemController::Abandon() {
    ShowParticles(false);
    transform().setLocalRotation(Quaternion::identity());
    // With no product passed on, GoBack skips the product's next step.
    co_await GoBack({});
}

engine::Routine TargetItemController::GoBack(engine::Ref<ItemOnGrill> O) {
    engine::Transform& t = transform();
    // The way home is flown at z -8, in front; the home z is restored only on arrival.
    while (!StepToward(t, WithZ(StartPostion, -8), kGoBackSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    t.setPosition(StartPostion);
    if (O && view_) {
        // Cleared before the view is told, so the product no longer asks for the tool it has just
        // had.
        O->CurrentTargetItemName.clear();
        view_->TargetItemGoBack(O);
    }
    isCanMoving = true;
}

void TargetItemController::ShowParticles(bool shown) {
    if (transform().childCount() == 0) {
        return;
    }
    // The particles must be the tool's first child; a tool without children shows none.
    engine::GameObject& particles = transform().child(0).gameObject();
    particles.setActive(shown);
    if (shown) {
        if (auto* system = particles.getComponent<engine::ParticleSystem>()) {
            system->play();
        }
    }
}

void TargetItemController::Play(const char* clip) {
    if (AudioSource && view_) {
        AudioSource->setLoop(false);
        AudioSource->setClip(view_->GetSound(clip));
        AudioSource->play();
    }
}

}  // namespace camp::bbq
