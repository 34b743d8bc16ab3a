// Making the extras service: once, from its template, with the plugin's extras object made
// with the host's activity and the client proxy; a template that cannot serve makes none.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Extra/ExtraTest.h"
#include "game/Scenes/MainScene.h"

namespace camp {
namespace {

using testing::kMarnExtraClass;

// These tests call Init() directly instead of makeServices(), because its return value is part of
// what they check.
class ExtrasStartTest : public testing::ExtraTest {};

TEST_F(ExtrasStartTest, InitMakesTheServiceAndThePluginObjectOnce) {
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    ASSERT_TRUE(Marn::Extra::MarnExtra::Init());
    Marn::Extra::Platforms::IMarnExtra* made = Marn::Extra::MarnExtra::getInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(logged("Create _MarnExtra ..."), 1);

    const auto constructed = fake().entries(kMarnExtraClass, engine::kConstructorName);
    // Fatal checks on both sizes, since the lines after them index into the entry and its
    // arguments.
    ASSERT_EQ(constructed.size(), 1u);
    ASSERT_EQ(constructed[0].arguments.size(), 2u);
    // The order counts as well: the activity comes first, the client proxy second.
    EXPECT_EQ(constructed[0].arguments,
              (std::vector<engine::Value>{fake().activity(), testing::ExtrasProxy(fake())}));
    EXPECT_EQ(testing::ExtrasProxy(fake()).className(), Marn::Extra::Common::Utils::IOnClient);

    // False here means that nothing new was made, not that there is no service: the first instance
    // stays, and neither the constructor nor the log line comes again. A bad template also gives
    // false, but then getInstance() is null, so a caller needs both to tell the cases apart.
    EXPECT_FALSE(Marn::Extra::MarnExtra::Init());
    EXPECT_EQ(Marn::Extra::MarnExtra::getInstance(), made);
    EXPECT_EQ(fake().count(kMarnExtraClass, engine::kConstructorName), 1u);
    EXPECT_EQ(logged("Create _MarnExtra ..."), 1);

    // The object was made before this load, so finding it a frame later shows that the load did
    // not take it away.
    driver.loadScene(kMainSceneIndex);
    driver.frames(1);
    EXPECT_NE(driver.find("_MarnExtra"), nullptr) << "kept across scene loads";
}

// One way to spoil the templates. The change is a function, so a case can replace the whole
// registry or only one entry.
struct BadTemplateCase {
    const char* name;
    std::function<void(engine::TemplateRegistry&)> change;
    friend void PrintTo(const BadTemplateCase& c, std::ostream* os) { *os << c.name; }
};

class ExtrasBadTemplateTest : public ExtrasStartTest,
                              public ::testing::WithParamInterface<BadTemplateCase> {};

TEST_P(ExtrasBadTemplateTest, ATemplateThatCannotServeMakesNoServiceAndSaysSo) {
    // The change has to come before Init(), which builds the service from the registry.
    GetParam().change(scene().templates());
    EXPECT_FALSE(Marn::Extra::MarnExtra::Init());
    EXPECT_EQ(Marn::Extra::MarnExtra::getInstance(), nullptr);
    // Exactly one error: the failure is reported, and reported once.
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(logged("Create _MarnExtra ..."), 0);
    // The plugin's object is not constructed either, so a failed start leaves nothing behind on
    // the Java side.
    EXPECT_EQ(fake().count(kMarnExtraClass, engine::kConstructorName), 0u);
    // The look-up comes a frame later, so this says nothing about whether an object exists for a
    // moment inside Init().
    driver.frames(1);
    EXPECT_EQ(driver.find("_MarnExtra"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Templates, ExtrasBadTemplateTest,
                         ::testing::Values(BadTemplateCase{"Missing",
                                                           [](engine::TemplateRegistry& registry) {
                                                               // An empty registry, so a look-up by any name finds
                                                               // nothing.
                                                               registry = engine::TemplateRegistry{};
                                                           }},
                                           BadTemplateCase{
                                               "NotAMarnExtra",
                                               [](engine::TemplateRegistry& registry) {
                                                   // Here the name is found, but the root it builds
                                                   // carries only an Extra component and not the
                                                   // service's own, so the look-up by name alone is not
                                                   // enough to succeed.
                                                   registry.add(engine::Template{
                                                       "_MarnExtra", [](engine::GameObject& root) {
                                                           root.addComponent<Marn::Extra::Extra>();
                                                       }});
                                               }}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace camp
