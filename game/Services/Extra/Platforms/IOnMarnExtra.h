#pragma once
// Where the quit dialog's answer is carried out: MarnExtra (game/Services/Extra/MarnExtra.h).

#include "game/Services/Extra/Common/Enums.h"

namespace Marn::Extra::Platforms {

class IOnMarnExtra {
public:
    IOnMarnExtra() = default;
    IOnMarnExtra(const IOnMarnExtra&) = delete;
    IOnMarnExtra& operator=(const IOnMarnExtra&) = delete;
    virtual ~IOnMarnExtra() = default;

    virtual void OnAppTryQuit(EButtonResponse _eButtonResponse) = 0;
};

}  // namespace Marn::Extra::Platforms
