#include <gtest/gtest.h>

#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

class Banner : public Behaviour {
public:
    std::string_view typeName() const override { return "Banner"; }
};
class WideBanner final : public Banner {};  // declares none: answers to "Banner"
class Store final : public Behaviour {
public:
    std::string_view typeName() const override { return "Store"; }
};
class Unnamed final : public Behaviour {};

TEST(ComponentName, FindsTheFirstComponentOfThatTypeName) {
    testing::Driver driver;
    GameObject& o = driver.scene().createObject("Services");
    o.addComponent<Unnamed>();
    o.addComponent<SpriteRenderer>();
    auto& wide = o.addComponent<WideBanner>();
    auto& store = o.addComponent<Store>();
    auto& banner = o.addComponent<Banner>();

    EXPECT_EQ(o.getComponent("Store"), &store);
    EXPECT_EQ(o.getComponent("Banner"), &wide);
    EXPECT_EQ(o.getComponent("WideBanner"), nullptr);  // no demangled class names
    EXPECT_EQ(o.getComponent("banner"), nullptr);      // byte for byte
    EXPECT_EQ(o.getComponent(""), nullptr);            // undeclared names are not a match

    // A component waiting to be destroyed is no longer found, as with getComponent<T>.
    driver.scene().destroy(wide);
    EXPECT_EQ(o.getComponent("Banner"), &banner);
    driver.frames(1);
    EXPECT_EQ(o.getComponent("Banner"), &banner);
}

}  // namespace
}  // namespace engine
