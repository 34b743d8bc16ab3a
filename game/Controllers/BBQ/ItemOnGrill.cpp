/*
 * Drives one product by flags that three routines and the pointer events share. Timer() empties
 * the bar and burns the product if isMoveingPreggressBar is still set at the end.
 * RefreshProgressBar() clears that flag when a tool arrives, and ProggressBarPlay() picks the next
 * step: the flip sign the first time, the finished sign the second. Flip() mirrors the product,
 * switches to the second task and starts a new timer. GoBack() brings a released product home and
 * shows again the signs that the press hid.
 */
#include "game/Controllers/BBQ/ItemOnGrill.h"

#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/Controllers/BBQ/BBQController.h"
#include "game/Controllers/BBQ/BBQMotion.h"
#include "game/Controllers/BBQ/PlateController.h"

namespace camp::bbq {

namespace {

using engine::Vector3;

// Held, a product sits a little left of and above the finger, so the child sees it.
constexpr Vector3 kHoldOffset{-0.3f, 0.1f, 0};
constexpr float kGoBackSpeed = 2;  // world units per second
constexpr float kFlipSpeed = 2;    // x scale per second
constexpr double kAfterFlip = 2;   // seconds before the second task shows
constexpr float kIconStepAtFlip = 0.1f;
constexpr float kFillZBehindBar = 1.5f;

void SetX(engine::Transform& t, float x) {
    const Vector3 p = t.position();
    t.setPosition({x, p.y, p.z});
}

}  // namespace

void ItemOnGrill::onCreated() {
    if (engine::GameObject* view = scene().find("BBQ(Clone)")) {
        view_ = view->getComponent<BBQController>();
    }
    // Both children have to be there. With fewer than two the icon stays unset, and ShowsSign()
    // then answers false for any sign.
    if (transform().childCount() > 1) {
        Icon = transform().child(1).gameObject();
        IconSpriteRender = Icon->getComponent<engine::SpriteRenderer>();
    }
    AudioSource = gameObject().addComponent<engine::AudioSource>();
    BoxCollider = gameObject().getComponent<engine::BoxCollider2D>();
}

void ItemOnGrill::onShown() {
    // Shown again: a timer that had been running runs again.
    if (SomeProgressBar && SomeProgressBar->activeSelf()) {
        // The bar starts from full again, since Timer() refills it. A product paused by
        // RefreshProgressBar() has its fill hidden and so does not start here.
        timer_.restart(Timer());
    }
}

void ItemOnGrill::onStart() {
    isCanMoving = true;
    // A product placed while play is already on starts itself; one placed earlier waits for
    // GrillController::StartFrying.
    if (view_ && view_->isPlay) {
        StartFrying();
    }
}

std::string ItemOnGrill::Sprite() const {
    const auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
    return sprite != nullptr ? sprite->sprite() : std::string{};
}

// --- tasks and the timer

void ItemOnGrill::SetStaks(const TaskModel& t1, const TaskModel& t2) {
    Task1 = t1;
    Task2 = t2;
    if (IconSpriteRender) {
        IconSpriteRender->setSprite(t1.Icon);
    }
    CurrentTargetItemName = t1.ItemName;
    isCanShowIcon = true;
}

void ItemOnGrill::StartFrying() {
    SomeProgressBar.reset();
    const engine::GameObject* fill = TakeFill();
    // A missing or hidden fill means no frying: the timer does not start and home is not taken.
    if (fill == nullptr || !fill->activeSelf()) {
        return;
    }
    timer_.restart(Timer());
    StartPosition = transform().position();
}

// A full run lasts about 19.5 s: 194 steps of 0.009 leave 0.004 of the 1.75, and the 195th takes
// the scale to -0.005, which ends the loop. The loop looks at the scale and the flag, not at
// whether the bar is visible, so a press that hides the bar does not pause the timer.
engine::Routine ItemOnGrill::Timer() {
    ShowIcon(true);
    SetFillFull();
    ShowFill(true);
    ShowBar(true);
    if (AudioSource && view_) {
        AudioSource->setClip(view_->GetSound("SoundTickingTheStopwatch"));
        AudioSource->setLoop(true);
        AudioSource->play();
    }
    // 195 steps of 0.1 s from full.
    while (SomeProgressBar && SomeProgressBar->transform().localScale().x > 0 && isMoveingPreggressBar) {
        engine::Transform& fill = SomeProgressBar->transform();
        const Vector3 s = fill.localScale();
        fill.setLocalScale({s.x - kBarStep, s.y, s.z});
        co_await engine::seconds(0.1);
    }
    if (AudioSource) {
        AudioSource->setLoop(false);
        AudioSource->stop();
    }
    // The loop also ends when a tool clears the flag; only a timer that ran out may burn the
    // product.
    if (isMoveingPreggressBar) {
        Burn();
    }
}

void ItemOnGrill::Burn() {
    ShowBar(false);
    if (IconSpriteRender && view_) {
        IconSpriteRender->setSprite(view_->GetSprite("Basket"));
    }
    isCanMoving = true;
    isBasket = true;
    // While isTurn is set onPointerDrag() ignores the product, so it has to go for the burnt
    // product to be dragged to the bin.
    isTurn = false;
    // Burnt on the flip sign, too, it shows the bin sign again when it is back home.
    isCanShowIcon = true;
}

void ItemOnGrill::RefreshProgressBar() {
    isCanShowIcon = false;
    // Timer() sees this at its next step, stops the ticking and leaves without Burn().
    isMoveingPreggressBar = false;
    SetFillFull();
    ShowFill(false);
    ShowBar(false);
    ShowIcon(false);
}

void ItemOnGrill::ProggressBarPlay() {
    // A product binned in a pause is on its way into the bin: it has no next step.
    if (isBasket) {
        return;
    }
    SetColliderEnabled(true);
    // isTurned is still false on the first call, which goes on to the flip sign below. That call
    // sets it, so the second call ends here with the finished sign.
    if (ShowsSign("Complete") || isTurned) {
        if (IconSpriteRender && view_) {
            IconSpriteRender->setSprite(view_->GetSprite("Complete"));
        }
        ShowIcon(true);
        isFinished = true;
        isCanMoving = true;
        return;
    }
    // A first task done before frying: home is where the product stands, not the origin.
    if (StartPosition == Vector3{}) {
        StartPosition = transform().position();
    }
    transform().setPosition(StartPosition);
    isTurned = true;
    isTurn = true;
    isCanMoving = true;
    if (IconSpriteRender && view_) {
        IconSpriteRender->setSprite(view_->GetSprite("Turn"));
    }
    ShowIcon(true);
    // A product whose first task came before frying has no fill yet, and the fill calls below do
    // nothing without one.
    TakeFill();
    SetFillFull();
    ShowFill(true);
    ShowBar(true);
    isMoveingPreggressBar = true;
    if (SomeProgressBar && SomeProgressBar->activeSelf()) {
        timer_.restart(Timer());
    }
}

// --- the pointer

void ItemOnGrill::onPointerDown() {
    if (StartPosition == Vector3{}) {
        StartPosition = transform().position();
    }
    ShowIcon(false);
    ShowFill(false);
    ShowBar(false);
    if (isTurn && !ShowsSign("Complete") && !isStartAnimationTurn) {
        isStartAnimationTurn = true;
        // The flip sign's timer is still running. Refilled, it has about 19.5 s left, while a flip
        // from x scale 1 takes 1 s and the wait after it 2 s, so it cannot burn the product in
        // between.
        SetFillFull();
        startRoutine(Flip());
        return;
    }
    if (!isCanMoving) {
        return;
    }
    DragPositionZ = -8.5f;
    if ((isBasket || isFinished) && view_) {
        ShowIcon(false);
        view_->TakeItem(view_->CountItemOnDish);
    }
}

void ItemOnGrill::onPointerDrag() {
    if (isTurn || !(isFinished || isBasket || isCanMoving)) {
        return;
    }
    const Vector3 finger = scene().pointer().worldPosition();
    transform().setPosition({finger.x + kHoldOffset.x, finger.y + kHoldOffset.y, DragPositionZ});
}

void ItemOnGrill::onPointerUp() {
    if (!isCanMoving || !view_) {
        return;
    }
    isCanMoving = false;
    // The bin comes before the plate, so a product over both is binned. isCanMoving stays false
    // and the collider goes off, which keeps it from being picked up again.
    if (view_->IsBasketTriggered) {
        isBasket = true;
        view_->ItemFoToBasket(gameObject());
        view_->PutItem();
        SetColliderEnabled(false);
        return;
    }
    if (TriggeredPlaceController) {
        const bool taken = TriggeredPlaceController->SetItem(*this);
        if (AudioSource) {
            AudioSource->setLoop(false);
            AudioSource->stop();
        }
        view_->PutItem();
        if (!taken) {
            // The pause before the finished sign left this false, and GoBack() would bring the
            // product home without its icon.
            isCanShowIcon = true;
            goBack_.restart(GoBack());
        }
        return;
    }
    if (isBasket) {
        view_->PutItem();
        goBack_.restart(GoBack());
        return;
    }
    if (isFinished) {
        view_->PutItem();
        goBack_.restart(GoBack());
        ShowIcon(true);
        return;
    }
    if (isTurn) {
        return;  // the flip sets it free again
    }
    goBack_.restart(GoBack());
}

engine::Routine ItemOnGrill::GoBack() {
    view_->ReturnItem();
    // The target takes the product's own z, so the glide runs in x and y at the held depth; the
    // exact home, z included, is set after the loop. view_ is used unchecked here because
    // onPointerUp(), the only caller, has tested it.
    while (!StepToward(transform(), WithZ(StartPosition, transform().position().z),
                       kGoBackSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    transform().setPosition(StartPosition);
    if (isCanShowIcon && view_->isStartGame) {
        ShowIcon(true);
        if (isBasket) {
            // A burnt product keeps the bin sign alone. Otherwise the bar returns only if the
            // timer is meant to run, so a finished product shows just its icon.
            ShowBar(false);
        } else if (isMoveingPreggressBar) {
            ShowFill(true);
            ShowBar(true);
        }
    }
    isCanMoving = true;
}

// --- the flip

engine::Routine ItemOnGrill::Flip() {
    if (AudioSource && view_) {
        AudioSource->setLoop(false);
        AudioSource->setClip(view_->GetSound("SoundFlipsTheFood"));
        AudioSource->play();
    }
    const Vector3 s = transform().localScale();
    // Only x changes sign: scale (1, 1, 1) goes to (-1, 1, 1), a distance of 2 at 2 per second.
    // The loop ends on exact equality, so it relies on moveTowards landing on the target.
    const Vector3 flipped{-s.x, s.y, s.z};
    for (;;) {
        transform().setLocalScale(
            engine::moveTowards(transform().localScale(), flipped, kFlipSpeed * scene().deltaTime()));
        if (transform().localScale() == flipped) {
            break;
        }
        co_await engine::nextFrame();
    }

    isCanShowIcon = false;
    CurrentTargetItemName = Task2 ? Task2->ItemName : std::string{};
    if (Icon) {
        Icon->transform().translate({kIconStepAtFlip, 0, 0}, engine::Space::World);
    }
    // The second tool's name is already set, but with the collider off nothing can touch the
    // product during the wait. isTurn is still set too, so it cannot be dragged.
    SetColliderEnabled(false);
    co_await engine::seconds(kAfterFlip);

    isCanShowIcon = true;
    SetColliderEnabled(true);
    isTurn = false;
    ShowFill(true);
    ShowBar(true);
    ShowIcon(true);

    // The product is mirrored now: mirror its signs back, and put them where they were.
    if (IconSpriteRender) {
        // The icon is a child and inherits the negative x scale; flipping its sprite as well makes
        // the picture read the right way round.
        IconSpriteRender->setFlipX(true);
        if (Task2) {
            IconSpriteRender->setSprite(Task2->Icon);
        }
        engine::Transform& icon = IconSpriteRender->transform();
        // The shift is one icon width to the right: at x 2 with a width of 0.5 it goes to 2.5.
        SetX(icon, icon.position().x + IconSpriteRender->bounds().size.x);
    }
    if (ProgressBar) {
        if (auto* bar = ProgressBar->getComponent<engine::SpriteRenderer>()) {
            bar->setFlipX(true);
        }
        if (SomeProgressBar) {
            engine::Transform& fill = SomeProgressBar->transform();
            const Vector3 at = fill.position();
            fill.setPosition({at.x, at.y, ProgressBar->transform().position().z + kFillZBehindBar});
            if (auto* fillSprite = SomeProgressBar->getComponent<engine::SpriteRenderer>()) {
                fillSprite->setFlipX(true);
                // Its width when full, as the new timer is about to fill it.
                SetFillFull();
                // The fill moves left by its own width, opposite to the icon. Measured on a partly
                // emptied bar, the shift would be too short.
                SetX(fill, fill.position().x - fillSprite->bounds().size.x);
            }
        }
    }

    isMoveingPreggressBar = true;
    // Replaces the flip sign's timer, so the second task starts with a full bar.
    timer_.restart(Timer());
    isCanMoving = true;
}

// --- plates

void ItemOnGrill::onTriggerEnter(engine::Collider2D& other) {
    RecordPlate(other);
}

// Enter comes once per contact. A product that becomes finished while already touching a plate is
// recorded here instead.
void ItemOnGrill::onTriggerStay(engine::Collider2D& other) {
    RecordPlate(other);
}

void ItemOnGrill::RecordPlate(engine::Collider2D& other) {
    if (isFinished && other.gameObject().name() == "Plate") {
        TriggeredPlaceController = other.gameObject().getComponent<PlateController>();
    }
}

void ItemOnGrill::onTriggerExit(engine::Collider2D& other) {
    // Only the recorded plate clears the record: leaving one plate after another has been recorded
    // keeps the newer one.
    if (TriggeredPlaceController && &TriggeredPlaceController->gameObject() == &other.gameObject()) {
        TriggeredPlaceController.reset();
    }
}

// --- signs

engine::GameObject* ItemOnGrill::TakeFill() {
    // A known fill is kept. StartFrying() resets it first, which is what makes this take the bar's
    // current child.
    if (!SomeProgressBar && ProgressBar && ProgressBar->transform().childCount() > 0) {
        SomeProgressBar = ProgressBar->transform().child(0).gameObject();
    }
    return SomeProgressBar.get();
}

void ItemOnGrill::SetFillFull() {
    if (SomeProgressBar) {
        engine::Transform& fill = SomeProgressBar->transform();
        const Vector3 s = fill.localScale();
        fill.setLocalScale({kFullBar, s.y, s.z});
    }
}

void ItemOnGrill::ShowIcon(bool shown) {
    engine::setActive(Icon, shown);
}

void ItemOnGrill::ShowBar(bool shown) {
    engine::setActive(ProgressBar, shown);
}

void ItemOnGrill::ShowFill(bool shown) {
    engine::setActive(SomeProgressBar, shown);
}

void ItemOnGrill::SetColliderEnabled(bool enabled) {
    if (BoxCollider) {
        BoxCollider->setEnabled(enabled);
    }
}

bool ItemOnGrill::ShowsSign(const char* sign) const {
    // Compares sprite names, so the sign on show serves as state: changing the icon elsewhere
    // changes the answer.
    return IconSpriteRender && view_ && IconSpriteRender->sprite() == view_->GetSprite(sign);
}

}  // namespace camp::bbq
