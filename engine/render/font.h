#pragma once
// Text coverage from a TrueType font (FreeType). Each glyph is rasterised once per pixel size
// and kept; a text is laid out from those glyphs.
//
// Line height is the whole height of a line in pixels (ascent plus descent); lines split at
// '\n' and each is centred on the widest. Text is UTF-8; a broken byte shows as U+FFFD.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The bytes of assets/fonts/DejaVuSans-Bold.ttf, compiled in (cmake/embed_file.cmake); the GUI
// draws with it too.
std::span<const unsigned char> builtInFontData();

struct TextCoverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;  // rows from the top

    std::uint8_t at(int x, int y) const { return alpha[static_cast<std::size_t>(y) * width + x]; }
};

class Font {
public:
    // The game's font, DejaVu Sans Bold (the labels read best in bold), compiled into the
    // engine from assets/fonts/ (its licence lies beside it): nothing to find at run time.
    Font();
    // The first of the files that loads. With none the font is empty: it measures and draws
    // nothing, and an error names every file looked for.
    explicit Font(const std::vector<std::filesystem::path>& files);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool isLoaded() const { return face_ != nullptr; }

    TextCoverage render(std::string_view text, int lineHeight);
    // Width in pixels of the widest line.
    int measure(std::string_view text, int lineHeight);

private:
    struct Glyph {
        int left = 0;
        int top = 0;
        int advance = 0;
        TextCoverage coverage;
    };
    struct Library;

    bool startLibrary();
    const Glyph& glyph(char32_t codepoint, int lineHeight);
    int ascent(int lineHeight) const;

    std::unique_ptr<Library> library_;
    void* face_ = nullptr;  // FT_Face, kept opaque so FreeType stays out of this header
    int sizeSet_ = -1;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace engine
