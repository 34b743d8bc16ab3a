#pragma once
// What each sprite looks like. There is no artwork: a sprite is a box of a size in world units
// with a pivot, drawn as a few vector layers, read from a looks file:
//
//   # comment
//   sprite <Name> <width> <height> [pivot <px> <py>]
//   sprite <Name> like <Other> [scale <k>]
//     rect      <x0> <y0> <x1> <y1> [fill=#rrggbb[aa]] [line=#rrggbb[aa]] [width=<w>]
//     roundrect <x0> <y0> <x1> <y1> [radius=<r>] [fill=..] [line=..] [width=..]
//     ellipse   <x0> <y0> <x1> <y1> [fill=..] [line=..] [width=..]
//     polygon   <x>,<y> <x>,<y> <x>,<y> ... [fill=..] [line=..] [width=..]
//     label     "<text>" [color=#..] [size=<s>] [at=<x>,<y>]
//
// Layer coordinates are fractions of the sprite's box: (0, 0) is its bottom left corner and
// (1, 1) its top right. `width` (outline) and `radius` are in world units; a label's `size` is
// its height as a fraction of the sprite's height (default 0.3), centred on `at` (default the
// middle). The pivot is a fraction of the box too (default 0.5 0.5).
// A sprite made `like` another shares its look under its own name: the same pivot and layers,
// its size and outline widths and radii times k (default 1; a size). It takes no layers of its
// own. The other may come from any text loaded into the catalog, before or after: a like waits
// until it is there, and `waitingLikes()` names those still waiting.
// A sprite with no entry gets the default look: a 1 x 1 grey box labelled with its name.
//
// Numbers are finite: sizes lie in (0, kMaxSpriteSize] world units, outline widths and radii
// in [0, kMaxSpriteSize], fractions (coordinates, pivots, label sizes) within kMaxFraction of
// zero. A text is UTF-8 without NUL or control bytes (tab aside), a line may end in CRLF, and
// a quote opened on a line closes on it.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"

namespace engine {

struct SpriteLayer {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Label };
    Kind kind = Kind::Rect;
    Vector2 min;  // Rect, RoundRect, Ellipse
    Vector2 max{1, 1};
    std::vector<Vector2> points;  // Polygon
    Color fill = Color::white();
    bool hasFill = true;
    Color line = Color::black();
    bool hasLine = false;
    float lineWidth = 0.03f;
    float radius = 0.1f;
    std::string text;  // Label
    float textSize = 0.3f;
    Vector2 at{0.5f, 0.5f};
};

struct SpriteLook {
    std::string name;
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    std::vector<SpriteLayer> layers;
    bool isDefault = false;
};

class SpriteCatalog {
public:
    static constexpr float kMaxSpriteSize = 1000;
    static constexpr float kMaxFraction = 100;

    SpriteCatalog();

    // The look of that sprite, or the default look (labelled with the name) when it has none.
    const SpriteLook& find(std::string_view name) const;
    bool contains(std::string_view name) const { return looks_.find(name) != looks_.end(); }
    void add(SpriteLook look);

    // Adds the looks of one looks file, named `source` in the problems it returns, one each
    // ("<source>:<line>: <what>"); a bad line is skipped, the rest still loads. A problem never
    // repeats a byte that is not text.
    std::vector<std::string> load(std::string_view text, std::string_view source = "looks");
    // The sprites made like one that no loaded text has defined, one problem each
    // ("<source>:<line>: no sprite '<Other>' to be like"): ask once every text is loaded.
    std::vector<std::string> waitingLikes() const;

    std::size_t size() const { return looks_.size(); }

    // The sprites that the texts loaded as `source` define (made like another too), in order.
    const std::vector<std::string>& namesFrom(std::string_view source) const;

    // The sprites about to be shown (the next screen's, while the current one fades out), so
    // that a renderer bakes them ahead, each at each of `scales` times its own size (a screen
    // that opens zoomed out shows its looks smaller). Each call replaces the list and counts
    // up the version.
    void expect(std::vector<std::string> names, std::vector<float> scales = {1.0f});
    const std::vector<std::string>& expected() const { return expected_; }
    const std::vector<float>& expectedScales() const { return expectedScales_; }
    std::uint64_t expectedVersion() const { return expectedVersion_; }

private:
    struct Like {
        std::string name;
        std::string other;
        float scale = 1;
        std::string where;  // "<source>:<line>"
    };
    // Gives every waiting like whose other is there its look, a like of a like after it.
    void resolveLikes();
    void addFrom(std::string_view source, std::string_view name);

    std::map<std::string, SpriteLook, std::less<>> looks_;
    std::vector<Like> likes_;
    mutable std::map<std::string, SpriteLook, std::less<>> defaults_;
    std::map<std::string, std::vector<std::string>, std::less<>> bySource_;
    std::vector<std::string> expected_;
    std::vector<float> expectedScales_{1.0f};
    std::uint64_t expectedVersion_ = 0;
};

}  // namespace engine
