/*
 * Checks the font against real text measurements and against files that cannot be opened, with the
 * fixture gathering logged errors so that a test can look for them or print them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/font.h"

namespace engine {
namespace {

// Captures what the font says.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = log::setSink([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) {
                errors += std::string(text) + "\n";
            }
        });
    }
    // The sink installed in SetUp captures this fixture, so the previous one goes back before the
    // fixture is destroyed; otherwise a later log line would write into a dead string.
    void TearDown() override { log::setSink(std::move(previous_)); }

    std::string errors;

private:
    log::Sink previous_;
};

TEST_F(FontTest, TheGamesFontIsBuiltInAndNeedsNoFontInstalled) {
    Font font;
    ASSERT_TRUE(font.isLoaded()) << errors;
    EXPECT_TRUE(errors.empty());
    EXPECT_GT(font.measure("Play", 40), 40);
    const TextCoverage text = font.render("Play", 40);
    EXPECT_EQ(text.height, 40);
}

TEST_F(FontTest, FontFilesThatDoNotLoadAreNamedInTheError) {
    Font font({"/nowhere/First.ttf", "/nowhere/Second.ttf"});
    EXPECT_FALSE(font.isLoaded());
    EXPECT_NE(errors.find("/nowhere/First.ttf"), std::string::npos) << errors;
    EXPECT_NE(errors.find("/nowhere/Second.ttf"), std::string::npos) << errors;
    EXPECT_EQ(font.measure("Play", 40), 0) << "an empty font measures nothing";
    EXPECT_EQ(font.render("Play", 40).width, 0);
}

}  // namespace
}  // namespace engine
