#pragma once
// The behaviour of every on-screen button: a press shrinks it toward 0.8, the release grows it
// back toward 1, and when the growing ends (or a new press cuts it short) the button tells its
// view's controller what was pressed, by the button object's own name.
//
// Both routines test their condition before each step, and their first step runs inside the
// press or release handler. A release always leads to the action, wherever the pointer is.
// A name missing from the button's table does nothing.

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"

namespace camp {

// One row of a button table: the button object's name and the message it sends, with an
// optional text argument.
struct ButtonAction {
    std::string_view button;
    std::string_view message;
    std::string_view argument = {};
};

class PressScaleButton : public engine::Behaviour {
public:
    bool isCanDecreaseBtns = false;
    bool isCanIncreaseBtns = false;

    void onCreated() override;
    void onStart() override;
    void onPointerDown() override;
    void onPointerUp() override;

    // The object of the view controller this button talks to (empty before the lookup).
    const engine::Ref<engine::GameObject>& controllerObject() const { return controller_; }

protected:
    enum class Lookup { AtCreation, BeforeFirstFrame };
    struct Setup {
        std::string_view controllerName;  // the view object's name, "Picnic(Clone)"
        std::span<const ButtonAction> table;
        Lookup lookup = Lookup::AtCreation;
        float shrinkRate = 2;  // local scale per second
        float growRate = 2;
    };
    explicit PressScaleButton(Setup setup) : setup_(setup) {}

    // What the grow routine does at its end. By default: the table's message to the controller.
    virtual void Act(const std::string& btnname);
    // Whether a press shrinks this button; a press that does not leaves both flags as they are.
    virtual bool TakesPress() { return true; }
    // Runs on every accepted press before the shrink starts.
    virtual void OnPressed() {}

    engine::Routine DecreaseBtnScale();
    engine::Routine IncreaseBtnScale(std::string btnname);

private:
    void LookUpController();

    Setup setup_;
    engine::Ref<engine::GameObject> controller_;
};

}  // namespace camp
