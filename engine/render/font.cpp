/*
 * Turns UTF-8 text into an 8-bit coverage map with glyphs rasterised by FreeType. A constructor
 * starts the library and opens a face; without a face, measuring gives 0 and rendering an empty
 * result. render measures the text for its size, then places glyph after glyph, and both it and
 * measure fetch glyphs through a store keyed by character and line height. Both change that store
 * and the face's current size without locking, so calls on one Font must not overlap between
 * threads.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

// Glyphs of every size kept before the store is emptied (sizes change as things scale).
constexpr std::size_t kMaxGlyphs = 6000;

FT_Face asFace(void* face) {
    return static_cast<FT_Face>(face);
}

// Decodes one UTF-8 character and moves past it.
char32_t nextCodepoint(std::string_view text, std::size_t& i) {
    // The cast matters where char is signed: a byte such as 0xC3 would be negative and pass the
    // ASCII test below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        // A stray continuation byte or an impossible lead byte uses up one byte, so callers
        // looping on i still move forward.
        ++i;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k <= static_cast<std::size_t>(extra); ++k) {
        if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
            // Stops at the byte that broke the sequence, which is then decoded afresh: E2 82 41
            // gives U+FFFD and then 'A'.
            i += k;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3, then 3 << 6 | 0x29 makes 0xE9.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// The views point into the caller's text and must not outlive it. There is one more line than
// there are newlines, so "a\n" gives "a" and an empty line, and empty text gives one empty line.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) {
            return out;
        }
        start = nl + 1;
    }
}

}  // namespace

struct Font::Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle != nullptr) {
            FT_Done_FreeType(handle);
        }
    }
};

bool Font::startLibrary() {
    if (FT_Init_FreeType(&library_->handle) != 0) {
        // Left null so that the Library destructor does not release a library that never started.
        library_->handle = nullptr;
        log::error("FreeType could not start: text is not drawn");
        return false;
    }
    return true;
}

Font::Font() : library_(std::make_unique<Library>()) {
    if (!startLibrary()) {
        return;
    }
    const std::span<const unsigned char> data = builtInFontData();
    FT_Face face = nullptr;
    // FreeType reads from this memory while the face is open instead of copying it, so the bytes
    // must outlive the face.
    if (FT_New_Memory_Face(library_->handle, data.data(), static_cast<FT_Long>(data.size()), 0, &face) != 0) {
        log::error("the built-in font (assets/fonts/DejaVuSans-Bold.ttf, " + std::to_string(data.size()) +
                   " bytes) could not be loaded: text is not drawn");
        return;
    }
    face_ = face;
}

Font::Font(const std::vector<std::filesystem::path>& files) : library_(std::make_unique<Library>()) {
    if (!startLibrary()) {
        return;
    }
    std::string tried;
    for (const auto& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(library_->handle, file.c_str(), 0, &face) == 0) {
            face_ = face;
            return;
        }
        tried += (tried.empty() ? "" : ", ") + file.string();
    }
    log::error("no font could be loaded from " + (tried.empty() ? std::string("an empty list") : tried) +
               ": text is not drawn");
}

// This body runs before library_ is destroyed, so the face is released while its library still
// exists.
Font::~Font() {
    if (face_ != nullptr) {
        FT_Done_Face(asFace(face_));
    }
}

// Needs a loaded face, which the callers check. The descender is negative below the baseline, so
// subtracting it gives the full height: with ascender 1900, descender -500 and a line of 24, the
// baseline lies 24 * 1900 / 2400 = 19 pixels down.
int Font::ascent(int lineHeight) const {
    const FT_Face face = asFace(face_);
    const double span = static_cast<double>(face->ascender - face->descender);
    return static_cast<int>(std::lround(lineHeight * face->ascender / span));
}

// The reference lasts until a later call empties the store, so use it up before asking for another
// glyph. Adding entries alone does not move the stored ones.
const Font::Glyph& Font::glyph(char32_t codepoint, int lineHeight) {
    // The line height fills the upper 32 bits and the character the lower 32, so no two pairs
    // share a key.
    const std::uint64_t key = (static_cast<std::uint64_t>(lineHeight) << 32) | codepoint;
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    if (glyphs_.size() >= kMaxGlyphs) {
        glyphs_.clear();
    }
    Glyph g;
    const FT_Face face = asFace(face_);
    if (sizeSet_ != lineHeight) {
        // The em is set so that ascent plus descent fill the line.
        const double span = static_cast<double>(face->ascender - face->descender) / face->units_per_EM;
        // With 2000 units per em, ascender 1900 and descender -500, span is 1.2 and a line of 24
        // gets an em of 20 pixels.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1L, std::lround(lineHeight / span))));
        sizeSet_ = lineHeight;
    }
    // If loading fails, the glyph stays empty with no advance and is still stored, so it takes no
    // room and is not tried again until the store is emptied.
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        // FreeType gives the advance in 64ths of a pixel; the shift drops the fraction, so 840
        // becomes 13.
        g.advance = static_cast<int>(slot->advance.x >> 6);
        g.coverage.width = static_cast<int>(bm.width);
        g.coverage.height = static_cast<int>(bm.rows);
        g.coverage.alpha.resize(static_cast<std::size_t>(bm.width) * bm.rows);
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            for (unsigned y = 0; y < bm.rows; ++y) {
                // Rows lie pitch bytes apart, which can be more than the width; copying row by row
                // packs them as TextCoverage::at expects.
                const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
                std::copy(src, src + bm.width,
                          g.coverage.alpha.begin() + static_cast<std::ptrdiff_t>(y) * bm.width);
            }
        }
    }
    return glyphs_.emplace(key, std::move(g)).first->second;
}

int Font::measure(std::string_view text, int lineHeight) {
    if (face_ == nullptr || lineHeight <= 0) {
        return 0;
    }
    int widest = 0;
    for (std::string_view line : lines(text)) {
        int width = 0;
        for (std::size_t i = 0; i < line.size();) {
            width += glyph(nextCodepoint(line, i), lineHeight).advance;
        }
        widest = std::max(widest, width);
    }
    return widest;
}

TextCoverage Font::render(std::string_view text, int lineHeight) {
    TextCoverage out;
    if (face_ == nullptr || lineHeight <= 0 || text.empty()) {
        return out;
    }
    const std::vector<std::string_view> rows = lines(text);
    out.width = measure(text, lineHeight);
    out.height = lineHeight * static_cast<int>(rows.size());
    // Text of newlines alone has rows but no width; a fresh result drops the height set above.
    if (out.width <= 0) {
        return TextCoverage{};
    }
    out.alpha.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    const int baseline = ascent(lineHeight);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string_view line = rows[r];
        // Centres the line: 31 pixels within a widest line of 50 start at 9.
        int pen = (out.width - measure(line, lineHeight)) / 2;
        const int base = static_cast<int>(r) * lineHeight + baseline;
        for (std::size_t i = 0; i < line.size();) {
            const Glyph& g = glyph(nextCodepoint(line, i), lineHeight);
            for (int gy = 0; gy < g.coverage.height; ++gy) {
                // top counts upwards from the baseline while rows count downwards: baseline 19 and
                // top 14 put the glyph's first row at 5.
                const int y = base - g.top + gy;
                if (y < 0 || y >= out.height) {
                    continue;
                }
                for (int gx = 0; gx < g.coverage.width; ++gx) {
                    const int x = pen + g.left + gx;
                    // The width is a sum of advances, and a glyph's pixels can reach beyond its
                    // advance, so what falls outside is cut off.
                    if (x < 0 || x >= out.width) {
                        continue;
                    }
                    std::uint8_t& dst = out.alpha[static_cast<std::size_t>(y) * out.width + x];
                    // Where neighbouring glyphs overlap, the larger coverage wins; a sum could
                    // overflow 8 bits.
                    dst = std::max(dst, g.coverage.at(gx, gy));
                }
            }
            pen += g.advance;
        }
    }
    return out;
}

}  // namespace engine
