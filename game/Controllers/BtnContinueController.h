#pragma once

#include "game/Controllers/PressScaleButton.h"

namespace camp {

// The shell's continue button: whatever its name, the release calls ClickBtnContinue.
class BtnContinueController final : public PressScaleButton {
public:
    BtnContinueController() : PressScaleButton({"Main", {}, Lookup::AtCreation}) {}

protected:
    void Act(const std::string& btnname) override;
};

}  // namespace camp
