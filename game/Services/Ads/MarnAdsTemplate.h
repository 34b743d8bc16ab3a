#pragma once
// The ads template "_MarnAds": the ads service (MarnAds) with this build's settings, the real ad
// unit ids (AdUnitsAndroid) and the test ones (AdUnitsDummy).
//
// It carries placeholders only: no account id or token, a made-up package name and made-up
// ids. Test mode is on, so the plugin gets the test ids and its testing flag.

#include "engine/scene/template.h"

namespace Marn::Ads {

engine::Template MarnAdsTemplate();

}  // namespace Marn::Ads
