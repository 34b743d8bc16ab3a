#pragma once
// The extras side of the services bridge as the game calls it: rate dialog, site link, quit.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Marn::Extra {

using dg_onRateDialog = std::function<void(int)>;

class IMarnExtra {
public:
    virtual ~IMarnExtra() = default;
    virtual int GetRateValue() = 0;
    // Stores the callback in place of any pending one and shows the rate dialog; the answer
    // comes once, in the frame loop.
    virtual void ShowRate(dg_onRateDialog _onRateDialog) = 0;
    virtual void ShowSite() = 0;
    virtual void AppTryQuit() = 0;
};

// The extras service: the component of the "_MarnExtra" object.
class Extra : public engine::Behaviour, public IMarnExtra {
public:
    int GetRateValue() override;
    void ShowRate(dg_onRateDialog _onRateDialog) override;
    void ShowSite() override;
    void AppTryQuit() override;
    void update() override;

private:
    dg_onRateDialog mDel_onRateDialog;
    bool m_isRateAsked = false;
};

class MarnExtra final : public Extra {
public:
    // Makes the extras service from the template "_MarnExtra" unless it exists.
    static bool Init();
    // The extras service, or nullptr until Init has run.
    static IMarnExtra* getInstance();

private:
    static inline engine::Ref<Extra> mi_marnExtra;
};

}  // namespace Marn::Extra
