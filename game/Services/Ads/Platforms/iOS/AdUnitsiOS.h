#pragma once
// The ad unit data of an iPhone build: the four networks, nothing added. Nothing here makes or
// reads one; it stands ready for an iPhone client.

#include "game/Services/Ads/Platforms/AdUnitsData.h"

namespace Marn::Ads::Platforms::iOS {

class AdUnitsiOS final : public AdUnitsData {
public:
    std::string_view typeName() const override { return "AdUnitsiOS"; }
};

}  // namespace Marn::Ads::Platforms::iOS
