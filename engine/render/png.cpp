/*
 * Moves images to and from disk through libpng, which reports errors by longjmp. The public
 * functions own the file, the row pointers and the libpng structs; the helpers make the calls that
 * may jump and turn a jump into false. The structs are then destroyed on success and failure
 * alike, before the file closes with its owner.
 */
#include "engine/render/png.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace engine {

namespace {

// unique_ptr does not call its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Each libpng step that may longjmp runs in a frame of its own that keeps no C++ object, so
// the jump never skips a destructor or leaves a changed local behind.
bool readHeader(png_structp png, png_infop info, std::FILE* file, int& width, int& height) {
    // Zero at first, non-zero when libpng jumps back after an error. Each helper sets its own,
    // because a jump into a function that has already returned is undefined.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    // readPng has consumed the signature's 8 bytes; without this libpng would look for them again.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) != 8 || (type != PNG_COLOR_TYPE_RGBA && type != PNG_COLOR_TYPE_RGB)) {
        return false;
    }
    if (type == PNG_COLOR_TYPE_RGB) {
        // Adds an opaque alpha byte to each RGB pixel, so that both accepted formats fill four
        // bytes per pixel of the image's rows.
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    }
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    return true;
}

bool writeRows(png_structp png, png_infop info, std::FILE* file, int width, int height, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are written while a player or a test waits: the fastest deflate, and one cheap
    // filter that still suits flat shapes well.
    png_set_compression_level(png, 1);
    // Runs only: the filtered rows of flat shapes are long runs of zeros.
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

bool readRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::string writePng(const Image& image, const std::filesystem::path& path) {
    if (image.width() <= 0 || image.height() <= 0) {
        return "empty image";
    }
    File file{std::fopen(path.c_str(), "wb")};
    if (!file) {
        return "cannot write " + path.string();
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        // libpng only reads through these pointers.
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(
            reinterpret_cast<const png_byte*>(image.data() + static_cast<std::size_t>(y) * image.width()));
    }
    const bool written =
        info != nullptr && writeRows(png, info, file.get(), image.width(), image.height(), rows.data());
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    // Output is buffered, so a full disk may show up only in the flush. The closer drops fclose's
    // result, which makes this the last chance to report it.
    if (!written || std::fflush(file.get()) != 0) {
        return "cannot write " + path.string();
    }
    return {};
}

std::optional<Image> readPng(const std::filesystem::path& path) {
    File file{std::fopen(path.c_str(), "rb")};
    if (!file) {
        return std::nullopt;
    }
    png_byte signature[8];
    if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    int width = 0;
    int height = 0;
    std::optional<Image> image;
    if (info != nullptr && readHeader(png, info, file.get(), width, height)) {
        // Allocated here rather than in a helper, so no jump can skip its destructor. The rows
        // point straight into it.
        image.emplace(width, height);
        std::vector<png_bytep> rows(static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            rows[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(image->row(y));
        }
        if (!readRows(png, rows.data())) {
            // A file that breaks off part way gives nothing, not a half-filled image.
            image.reset();
        }
    }
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    return image;
}

}  // namespace engine
