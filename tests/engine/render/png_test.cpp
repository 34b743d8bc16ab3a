/*
 * Writes images to disk and reads them back, and checks that failures come back as a non-empty
 * message or an empty optional.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/png.h"

namespace engine {
namespace {

TEST(Png, AWrittenImageReadsBackPixelForPixel) {
    Image image(7, 3, {10, 20, 30, 255});
    // Full red under alpha 64 would not survive being stored multiplied by its alpha.
    image.at(6, 2) = {255, 0, 128, 64};
    const auto path = std::filesystem::temp_directory_path() / "camptrip-png-test.png";
    ASSERT_EQ(writePng(image, path), "");
    const auto back = readPng(path);
    // Removed before the assertions, so that a failing one leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->width(), 7);
    ASSERT_EQ(back->height(), 3);
    EXPECT_EQ(back->at(0, 0), (Rgba8{10, 20, 30, 255}));
    EXPECT_EQ(back->at(6, 2), (Rgba8{255, 0, 128, 64}));
}

TEST(Png, AnUnwritablePathOrAnEmptyImageIsAnErrorAndNotAFile) {
    EXPECT_NE(writePng(Image(2, 2), "/nonexistent-dir/shot.png"), "");
    EXPECT_NE(writePng(Image(), std::filesystem::temp_directory_path() / "camptrip-empty.png"), "");
    EXPECT_FALSE(readPng("/nonexistent-dir/shot.png").has_value());
}

}  // namespace
}  // namespace engine
