#pragma once
// PNG files of images (screenshots).

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace engine {

// Writes the image as an 8-bit RGBA PNG. Returns an error text, empty when it worked.
std::string writePng(const Image& image, const std::filesystem::path& path);

// Reads an 8-bit RGBA or RGB PNG (as written above); nothing when the file is not one.
std::optional<Image> readPng(const std::filesystem::path& path);

}  // namespace engine
