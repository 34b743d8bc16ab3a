#pragma once
// The extras template "_MarnExtra": the extras service (MarnExtra) with this build's settings,
// placeholders all: a made-up site, publisher and gallery host.

#include "engine/scene/template.h"

namespace Marn::Extra {

engine::Template MarnExtraTemplate();

}  // namespace Marn::Extra
