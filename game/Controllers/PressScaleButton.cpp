/*
 * Shrinks and grows the button with two routines that stop each other through a pair of flags. A
 * press clears isCanIncreaseBtns and a release clears isCanDecreaseBtns, so the opposite routine
 * ends at its next test. Each routine sets the other's flag again when it ends, and the growing
 * one then calls Act.
 */
#include "game/Controllers/PressScaleButton.h"

#include "engine/core/mathf.h"
#include "engine/scene/scene.h"

namespace camp {

namespace {
constexpr engine::Vector3 kPressed{0.8f, 0.8f, 0.8f};
constexpr engine::Vector3 kRest{1, 1, 1};
}  // namespace

void PressScaleButton::onCreated() {
    if (setup_.lookup == Lookup::AtCreation) {
        LookUpController();
    }
}

void PressScaleButton::onStart() {
    if (setup_.lookup == Lookup::BeforeFirstFrame) {
        LookUpController();
    }
}

void PressScaleButton::LookUpController() {
    controller_ = scene().find(setup_.controllerName);
    isCanDecreaseBtns = true;
    isCanIncreaseBtns = true;
}

void PressScaleButton::onPointerDown() {
    if (!TakesPress()) {
        return;
    }
    OnPressed();
    isCanDecreaseBtns = true;
    isCanIncreaseBtns = false;
    startRoutine(DecreaseBtnScale());
}

// TakesPress is not asked here. On a button already at full scale the loop makes no pass, and Act
// runs inside this handler.
void PressScaleButton::onPointerUp() {
    isCanDecreaseBtns = false;
    isCanIncreaseBtns = true;
    startRoutine(IncreaseBtnScale(gameObject().name()));
}

engine::Routine PressScaleButton::DecreaseBtnScale() {
    // The exact comparison can end the loop because moveTowards stops on the target and does not
    // step past it.
    while (transform().localScale() != kPressed && isCanDecreaseBtns) {
        transform().setLocalScale(
            engine::moveTowards(transform().localScale(), kPressed, setup_.shrinkRate * scene().deltaTime()));
        co_await engine::nextFrame();
    }
    isCanIncreaseBtns = true;
}

engine::Routine PressScaleButton::IncreaseBtnScale(std::string btnname) {
    while (transform().localScale() != kRest && isCanIncreaseBtns) {
        transform().setLocalScale(
            engine::moveTowards(transform().localScale(), kRest, setup_.growRate * scene().deltaTime()));
        co_await engine::nextFrame();
    }
    isCanDecreaseBtns = true;
    Act(btnname);
}

void PressScaleButton::Act(const std::string& btnname) {
    for (const ButtonAction& row : setup_.table) {
        if (row.button == btnname) {
            // An empty argument selects the message form that carries no text.
            if (row.argument.empty()) {
                engine::sendMessage(controller_, row.message);
            } else {
                engine::sendMessage(controller_, row.message, std::string(row.argument));
            }
            return;
        }
    }
}

}  // namespace camp
