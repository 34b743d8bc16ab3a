/*
 * Looks templates up by name, answering a miss with one shared empty template.
 */
#include "engine/scene/template.h"

namespace engine {

const Template& TemplateRegistry::find(std::string_view name) const {
    static const Template kEmpty;
    const auto it = templates_.find(name);
    return it == templates_.end() ? kEmpty : it->second;
}

}  // namespace engine
