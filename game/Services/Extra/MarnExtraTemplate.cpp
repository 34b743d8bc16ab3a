/*
 * Describes the service object to build: a root with one MarnExtra component and its settings.
 * They have to be in place before InitLocal runs, since that passes the share host on.
 */
#include "game/Services/Extra/MarnExtraTemplate.h"

#include "engine/scene/game_object.h"
#include "game/Services/Extra/MarnExtra.h"

namespace Marn::Extra {

engine::Template MarnExtraTemplate() {
    return engine::Template{"_MarnExtra", [](engine::GameObject& root) {
                                auto& extra = root.addComponent<MarnExtra>();
                                extra.m_urlYourSite = "https://example.org";
                                extra.m_developerName = "Camptrip";
                                extra.m_huaweiShareHost = "https://appgallery.example.org";
                            }};
}

}  // namespace Marn::Extra
