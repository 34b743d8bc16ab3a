/*
 * Takes a spare from the panel to its outline and back. SetDetail must run first, since the
 * pointer handlers do nothing until it sets IsCanMove. A press enlarges the image and sends the
 * panel away, a drag follows the pointer, and the release brings the panel back before it either
 * fits the spare or returns it.
 */
#include "game/Controllers/RepairMotor/NewDetailController.h"

#include "engine/core/mathf.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/Controllers/RepairMotor/RepairMotorController.h"
#include "game/Controllers/RepairMotor/RepairMotorItemController.h"
#include "game/Controllers/RepairMotor/RepairMotorMessages.h"

namespace camp::motor {

namespace {
constexpr float kDragLift = 0.1f;  // nearer the camera than the panel while held
constexpr float kPressLift = 0.01f;
constexpr float kGrowRate = 1.0f;     // scale per second
constexpr float kFitDistance = 0.4f;  // in x and y only
}  // namespace

void NewDetailController::onCreated() {
    if (engine::GameObject* view = scene().find(kViewObject)) {
        RepairMotor = view->getComponent<RepairMotorController>();
    }
    // A spare at depth 5 is dragged at 4.9; the depth is fixed here, so repeated drags do not
    // bring it nearer.
    PosZToDrag = transform().position().z - kDragLift;
}

void NewDetailController::onStart() {
    ItemStartPos = transform().position();
}

void NewDetailController::SetDetail(const std::string& sprite, engine::Vector3 scale,
                                    const std::string& targerItem) {
    if (transform().childCount() > 0) {
        Detail = transform().child(0);
        if (auto* image = Detail->gameObject().getComponent<engine::SpriteRenderer>()) {
            image->setSprite(sprite);
        }
    }
    // The spare's own local scale serves as the full size of its image.
    NormalScale = transform().localScale();
    NewScale = scale;
    if (Detail) {
        Detail->setLocalScale(NewScale);
    }
    TargetName = targerItem;
    isBusy = true;
    IsCanMove = true;
}

engine::Vector3 NewDetailController::ImageScale() const {
    return transform().childCount() > 0 ? transform().child(0).localScale() : engine::Vector3::one();
}

void NewDetailController::onPointerDown() {
    if (!IsCanMove) {
        return;
    }
    grow_.restart(Scaling());
    const engine::Vector3 p = transform().position();
    // The lift does not add up over several tries, because PutBack restores ItemStartPos, depth
    // included.
    transform().setPosition({p.x, p.y, p.z - kPressLift});
    if (!RepairMotor) {
        return;
    }
    RepairMotor->HidePanelFromNewItems();
    if (engine::GameObject* outline = scene().find(TargetName)) {
        RepairMotor->ShowHintDetail(*outline);
    }
}

engine::Routine NewDetailController::Scaling() {
    // The growth ends early if the image goes away, and it does not start without one.
    const engine::Ref<engine::Transform> image = Detail;
    while (image && image->localScale() != NormalScale) {
        image->setLocalScale(
            engine::moveTowards(image->localScale(), NormalScale, kGrowRate * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

void NewDetailController::onPointerDrag() {
    if (!IsCanMove) {
        return;
    }
    const engine::Vector3 touch = scene().pointer().worldPosition();
    transform().setPosition({touch.x, touch.y, PosZToDrag});
}

void NewDetailController::onPointerUp() {
    if (!IsCanMove) {
        return;
    }
    // The panel jumps up and slides down again, fitted or not, and carries its spares; the
    // one let go stays where the child left it, so that a quick drag is judged there too.
    const engine::Vector3 dropped = transform().position();
    if (RepairMotor) {
        RepairMotor->ShowPanelFromNewItems();
    }
    transform().setPosition(dropped);
    // A fitted spare keeps this cleared and takes no more input; PutBack sets it again for the
    // next try.
    IsCanMove = false;
    engine::GameObject* outline = scene().find(TargetName);
    if (outline == nullptr) {
        PutBack();
        return;
    }
    // Depth is left out because the held spare is lifted. Offsets of 0.3 and 0.2 give about 0.36
    // and fit; 0.3 and 0.3 give about 0.42 and go back.
    const engine::Vector2 gap = outline->transform().position().xy() - transform().position().xy();
    if (gap.magnitude() < kFitDistance) {
        gameObject().setActive(false);
        if (engine::Transform* slot = outline->transform().parent()) {
            if (auto* item = slot->gameObject().getComponent<RepairMotorItemController>()) {
                item->OpenNotBrokenDetail();
            }
        }
        return;
    }
    PutBack();
    if (RepairMotor) {
        RepairMotor->ItemIsPutBy();
    }
}

void NewDetailController::PutBack() {
    if (Detail) {
        Detail->setLocalScale(NewScale);
    }
    // This world position matches the panel only while the panel is up, so the release calls
    // ShowPanelFromNewItems first; the slide down starts a frame later and takes the spare along.
    transform().setPosition(ItemStartPos);
    IsCanMove = true;
    // A growth still running would enlarge the image again in the panel.
    grow_.stop();
}

}  // namespace camp::motor
