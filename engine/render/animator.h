#pragma once
// Named boolean parameters that drive a figure's animation. The engine keeps the values;
// presentation may show them (a walking figure bobs while "IsWalk"-like flags are set).

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Animator final : public Component {
public:
    void setBool(std::string_view name, bool value) { params_[std::string(name)] = value; }
    // False for a parameter never set.
    bool getBool(std::string_view name) const {
        const auto it = params_.find(name);
        return it != params_.end() && it->second;
    }
    const std::map<std::string, bool, std::less<>>& parameters() const { return params_; }

private:
    std::map<std::string, bool, std::less<>> params_;
};

}  // namespace engine
