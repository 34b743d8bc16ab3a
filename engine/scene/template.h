#pragma once
// Templates: named code that builds an object tree.
//
// Instantiating a template builds a fresh tree from its code, so a template is never changed
// by running code and every reference its code sets points into the new copy. The build
// function receives the root, already named after the template; it adds components and
// children and places them. No hook runs during the build.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Template {
public:
    using Build = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Build build)
        : name_(std::move(name)), build_(std::make_shared<const Build>(std::move(build))) {}

    const std::string& name() const { return name_; }
    bool empty() const { return build_ == nullptr; }
    // An empty template builds nothing: the root stays an empty object.
    void build(GameObject& root) const {
        if (build_) {
            (*build_)(root);
        }
    }

private:
    std::string name_;
    std::shared_ptr<const Build> build_;
};

// Templates that are found by name (the views, the services' objects).
class TemplateRegistry {
public:
    void add(Template t) { templates_[t.name()] = std::move(t); }
    // An empty template when there is none of that name.
    const Template& find(std::string_view name) const;
    bool contains(std::string_view name) const { return templates_.find(name) != templates_.end(); }

private:
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace engine
