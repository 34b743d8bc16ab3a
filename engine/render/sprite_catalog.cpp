/*
 * Turns a line-based text format into sprite looks kept by name, and hands them out by name,
 * making up a labelled box for a name it does not hold. load cuts the text into lines, and each
 * passes requireText, then words, then a parse function; a failure throws Bad, which load catches
 * per line, so the lines after it are still read. Layer lines go to the sprite opened last. Lines
 * that make one sprite like another are queued in likes_ and resolved once the text is read, so
 * the other sprite may come later in the text or in a later load.
 */
#include "engine/render/sprite_catalog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace engine {

namespace {

// What is wrong with the line being read; caught once per line.
struct Bad {
    // Holds the reason alone; load puts the source and the position in front of it when it
    // catches.
    std::string what;
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// The text is four characters and a terminator, so 8 bytes are enough: 27 gives "0x1b".
std::string hexByte(unsigned char c) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", c);
    return text;
}

// The length of the UTF-8 sequence at the start of s, or 0 when it is not one.
std::size_t utf8Length(std::string_view s) {
    // Bytes go through unsigned char because a plain char may be signed, and 0xc3 would then
    // compare as negative. The caller must pass at least one byte.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;   // the range of the second byte, narrowed against overlong forms
    unsigned char high = 0xbf;  // and surrogates
    // 0xc0 and 0xc1 are left out because they could only start overlong forms, and a continuation
    // byte (0x80 to 0xbf) cannot start a sequence, so these end at the return of 0.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        // After 0xf4 a second byte above 0x8f would pass U+10FFFF, the last code point.
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the line is refused before
    // byte(1) is read.
    if (s.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf) {
            return 0;
        }
    }
    return length;
}

// Refuses a line that is not text, naming the byte by its value, never copying it.
void requireText(std::string_view line) {
    // The step depends on the character, so the body advances i itself. Columns count bytes from
    // 1: after a two-byte letter at column 1 the next character is at column 3.
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        const std::string column = " at column " + std::to_string(i + 1);
        if (c == 0) {
            throw Bad{"a NUL byte" + column};
        }
        if ((c < 0x20 && c != '\t') || c == 0x7f) {
            throw Bad{"a control byte (" + hexByte(c) + ")" + column};
        }
        if (c < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = utf8Length(line.substr(i));
        if (length == 0) {
            throw Bad{"a byte that is not UTF-8 text (" + hexByte(c) + ")" + column};
        }
        i += length;
    }
}

// Splits on blanks; a double-quoted part keeps its blanks (quotes removed).
std::vector<std::string> words(std::string_view line) {
    // Quotes may open and close inside a word, so a"b c"d becomes the one word ab cd. There is no
    // escape for a quote character. A pair of quotes with nothing between them still yields a
    // word, an empty one.
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        if (i >= line.size()) {
            break;
        }
        std::string word;
        std::size_t openedAt = 0;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            if (line[i] == '"') {
                quoted = !quoted;
                // Set at closing quotes too, but it is read only while a quote is still open, and
                // then the last one seen is the opening one.
                openedAt = i;
            } else {
                word += line[i];
            }
            ++i;
        }
        if (quoted) {
            throw Bad{"the quote at column " + std::to_string(openedAt + 1) + " is not closed"};
        }
        out.push_back(std::move(word));
    }
    return out;
}

// Where a number may lie; `what` names it in errors.
struct Range {
    const char* what;
    float min;
    float max;
    bool minIncluded = true;
};

// Zero is refused for a size but accepted for a length, so "width=0" passes where a sprite of
// width 0 does not. Fractions may be negative, which lets points lie outside the sprite's box.
constexpr Range kSize{"a size", 0, SpriteCatalog::kMaxSpriteSize, false};
constexpr Range kLength{"a length", 0, SpriteCatalog::kMaxSpriteSize};
constexpr Range kFraction{"a fraction", -SpriteCatalog::kMaxFraction, SpriteCatalog::kMaxFraction};
constexpr Range kTextSize{"a text size", 0, SpriteCatalog::kMaxFraction};

std::string shown(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// The whole of s must be the number: "1.5x" stops before the x and is refused, and so are an empty
// string, leading blanks and a leading plus.
float number(std::string_view s, const Range& range) {
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) {
        throw Bad{"bad number '" + std::string(s) + "'"};
    }
    // from_chars accepts "inf" and "nan". A NaN has to be caught here, since it compares false
    // with both bounds and would pass the range test below.
    if (!std::isfinite(v)) {
        throw Bad{"'" + std::string(s) + "' is not a finite number"};
    }
    if (v > range.max || v < range.min || (v == range.min && !range.minIncluded)) {
        throw Bad{"'" + std::string(s) + "' is out of range for " + range.what + " (" +
                  (range.minIncluded ? "" : "above ") + shown(range.min) + " to " + shown(range.max) + ")"};
    }
    return v;
}

// Splits at the first comma, so "0.5,-0.2" gives (0.5, -0.2), while in "1,2,3" the second part
// "2,3" fails in number.
Vector2 point(std::string_view s) {
    const auto comma = s.find(',');
    if (comma == std::string_view::npos) {
        throw Bad{"bad point '" + std::string(s) + "'"};
    }
    return {number(s.substr(0, comma), kFraction), number(s.substr(comma + 1), kFraction)};
}

// Takes # with six or eight hex digits. With six, the loop runs three times and alpha keeps its
// initial 1: "#ff8000" gives 1, 128/255 (about 0.502), 0, 1.
Color color(std::string_view s) {
    if (s.empty() || s.front() != '#' || (s.size() != 7 && s.size() != 9)) {
        throw Bad{"bad colour '" + std::string(s) + "'"};
    }
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        unsigned v = 0;
        const char* first = s.data() + 1 + i * 2;
        const auto [end, ec] = std::from_chars(first, first + 2, v, 16);
        // A pair such as "8g" parses as 8 but stops after one digit; comparing the end catches it.
        if (ec != std::errc{} || end != first + 2) {
            throw Bad{"bad colour '" + std::string(s) + "'"};
        }
        c[i] = static_cast<float>(v) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

// Reads the key=value options of a layer.
void options(const std::vector<std::string>& w, std::size_t from, SpriteLayer& layer) {
    for (std::size_t i = from; i < w.size(); ++i) {
        // The first = splits the word. Options apply in order, so a later one overrides an earlier
        // one with the same key.
        const auto eq = w[i].find('=');
        if (eq == std::string::npos) {
            throw Bad{"expected key=value, got '" + w[i] + "'"};
        }
        const std::string_view key = std::string_view(w[i]).substr(0, eq);
        const std::string_view value = std::string_view(w[i]).substr(eq + 1);
        // "color" is another word for "fill". "none" clears only the flag and leaves the stored
        // colour as it was; naming a colour sets the flag again.
        if (key == "fill" || key == "line" || key == "color") {
            if (value == "none") {
                (key == "line" ? layer.hasLine : layer.hasFill) = false;
            } else if (key == "line") {
                layer.line = color(value);
                layer.hasLine = true;
            } else {
                layer.fill = color(value);
                layer.hasFill = true;
            }
        } else if (key == "width") {
            layer.lineWidth = number(value, kLength);
        } else if (key == "radius") {
            layer.radius = number(value, kLength);
        } else if (key == "size") {
            layer.textSize = number(value, kTextSize);
        } else if (key == "at") {
            layer.at = point(value);
        } else {
            throw Bad{"unknown option '" + std::string(key) + "'"};
        }
    }
}

// Needs at least one word, which load ensures by skipping blank lines. Anything wrong throws
// before the layer is returned, so a half-read layer never reaches a sprite.
SpriteLayer parseLayer(const std::vector<std::string>& w) {
    SpriteLayer layer;
    const std::string& kind = w[0];
    if (kind == "label") {
        if (w.size() < 2) {
            throw Bad{"label needs a text"};
        }
        layer.kind = SpriteLayer::Kind::Label;
        layer.text = w[1];
        // Set before the options are read, so that a fill given on the line replaces it.
        layer.fill = Color{0.2f, 0.2f, 0.2f, 1};
        options(w, 2, layer);
        return layer;
    }
    if (kind == "polygon" || kind == "triangle") {
        layer.kind = SpriteLayer::Kind::Polygon;
        std::size_t i = 1;
        // Points run until the first word with an = in it; i then marks where the options start.
        for (; i < w.size() && w[i].find('=') == std::string::npos; ++i) {
            layer.points.push_back(point(w[i]));
        }
        if (layer.points.size() < 3 || (kind == "triangle" && layer.points.size() != 3)) {
            throw Bad{kind + " needs " + (kind == "triangle" ? "three points" : "at least three points")};
        }
        options(w, i, layer);
        return layer;
    }
    if (kind == "rect" || kind == "roundrect" || kind == "ellipse") {
        layer.kind = kind == "rect"        ? SpriteLayer::Kind::Rect
                     : kind == "roundrect" ? SpriteLayer::Kind::RoundRect
                                           : SpriteLayer::Kind::Ellipse;
        if (w.size() < 5) {
            throw Bad{kind + " needs x0 y0 x1 y1"};
        }
        layer.min = {number(w[1], kFraction), number(w[2], kFraction)};
        layer.max = {number(w[3], kFraction), number(w[4], kFraction)};
        options(w, 5, layer);
        return layer;
    }
    throw Bad{"unknown layer '" + kind + "'"};
}

// Four words without a pivot, seven with one: "sprite Box 2 1" or "sprite Box 2 1 pivot 0.5 0".
// Without one, the pivot stays as SpriteLook initialises it.
SpriteLook parseSprite(const std::vector<std::string>& w) {
    if (w.size() != 4 && w.size() != 7) {
        throw Bad{"expected: sprite <Name> <width> <height> [pivot <px> <py>]"};
    }
    SpriteLook look;
    look.name = w[1];
    look.size = {number(w[2], kSize), number(w[3], kSize)};
    if (w.size() == 7) {
        if (w[4] != "pivot") {
            throw Bad{"expected: pivot <px> <py>"};
        }
        look.pivot = {number(w[5], kFraction), number(w[6], kFraction)};
    }
    return look;
}

// "sprite <Name> like <Other> [scale <k>]": the other's name and the scale.
std::pair<std::string, float> parseLike(const std::vector<std::string>& w) {
    if (w.size() == 4) {
        return {w[3], 1.0f};
    }
    if (w.size() == 6 && w[4] == "scale") {
        // kSize as the range keeps the scale above zero, so the scaled sprite cannot collapse to
        // nothing.
        return {w[3], number(w[5], kSize)};
    }
    throw Bad{"expected: sprite <Name> like <Other> [scale <k>]"};
}

// The same look at k times its size: outline widths and corner radii are world units too.
SpriteLook scaledLook(const SpriteLook& other, std::string name, float k) {
    // Copies everything first, then changes what is in world units. Positions and text sizes are
    // fractions of the sprite and stay as they are: with k = 2, a width of 0.1 becomes 0.2 while a
    // point at 0.5,0.5 does not move.
    SpriteLook look = other;
    look.name = std::move(name);
    look.size = other.size * k;
    look.isDefault = false;
    for (SpriteLayer& layer : look.layers) {
        layer.lineWidth *= k;
        layer.radius *= k;
    }
    return look;
}

}  // namespace

SpriteCatalog::SpriteCatalog() = default;

void SpriteCatalog::add(SpriteLook look) {
    // Taken out before look is moved into the map. A look already held under that name is
    // replaced.
    std::string name = look.name;
    looks_[std::move(name)] = std::move(look);
}

const SpriteLook& SpriteCatalog::find(std::string_view name) const {
    // Real looks are searched before made-up ones, so a sprite added after its placeholder was
    // made takes over from then on.
    if (const auto it = looks_.find(name); it != looks_.end()) {
        return it->second;
    }
    if (const auto it = defaults_.find(name); it != defaults_.end()) {
        return it->second;
    }
    SpriteLook look;
    look.name = std::string(name);
    look.isDefault = true;
    SpriteLayer box;
    box.kind = SpriteLayer::Kind::Rect;
    box.fill = Color{0.75f, 0.75f, 0.75f, 1};
    box.line = Color{0.45f, 0.45f, 0.45f, 1};
    box.hasLine = true;
    look.layers.push_back(box);
    SpriteLayer label;
    label.kind = SpriteLayer::Kind::Label;
    label.text = look.name;
    label.fill = Color{0.2f, 0.2f, 0.2f, 1};
    label.textSize = 0.18f;
    look.layers.push_back(label);
    // Kept, so the placeholder is built once per name and the returned reference points to a
    // stored look, not to the local one.
    return defaults_.emplace(std::string(name), std::move(look)).first->second;
}

std::vector<std::string> SpriteCatalog::load(std::string_view text, std::string_view source) {
    std::vector<std::string> problems;
    // The sprite that layers go to; none after a bad sprite line, so its layers are not
    // given to the sprite before it.
    SpriteLook* current = nullptr;
    bool inLike = false;  // layers after a like line are refused
    int lineNumber = 0;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        // When there is no newline left, nl is npos and substr takes the rest; text is then
        // emptied, which ends the loop.
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNumber;
        // Drops the carriage return of a CRLF ending, which requireText would otherwise refuse as
        // a control byte.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        try {
            requireText(line);
            if (const std::string_view content = trim(line); content.empty() || content.front() == '#') {
                continue;
            }
            const auto w = words(line);  // columns in problems count from the line's start
            if (w[0] == "sprite") {
                // Cleared before parsing, because parseSprite may throw and skip the assignment
                // below.
                current = nullptr;
                // Also set before parsing, so the layers under a malformed like line are refused
                // as well.
                inLike = w.size() >= 3 && w[2] == "like";
                if (inLike) {
                    auto [other, scale] = parseLike(w);
                    likes_.push_back({w[1], std::move(other), scale,
                                      std::string(source) + ":" + std::to_string(lineNumber)});
                    addFrom(source, w[1]);
                    continue;
                }
                SpriteLook look = parseSprite(w);
                // A copy, since look is moved from before addFrom needs the name. Assigning
                // replaces an earlier sprite of that name with all its layers.
                const std::string name = look.name;
                current = &(looks_[name] = std::move(look));
                addFrom(source, name);
            } else if (inLike) {
                throw Bad{"a sprite made like another takes no layers"};
            } else if (current == nullptr) {
                throw Bad{"layer outside a sprite"};
            } else {
                // A bad layer throws before push_back, so the sprite keeps its other layers and
                // later ones still reach it.
                current->layers.push_back(parseLayer(w));
            }
        } catch (const Bad& bad) {
            problems.push_back(std::string(source) + ":" + std::to_string(lineNumber) + ": " + bad.what);
        }
    }
    resolveLikes();
    return problems;
}

void SpriteCatalog::addFrom(std::string_view source, std::string_view name) {
    // Creates the list at a source's first name. Names stay in the order they first appeared, and
    // loading a source again adds no duplicates.
    std::vector<std::string>& names = bySource_[std::string(source)];
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.emplace_back(name);
    }
}

const std::vector<std::string>& SpriteCatalog::namesFrom(std::string_view source) const {
    // Gives the returned reference something lasting to point to when the source is unknown.
    static const std::vector<std::string> kNone;
    const auto it = bySource_.find(source);
    return it != bySource_.end() ? it->second : kNone;
}

void SpriteCatalog::expect(std::vector<std::string> names, std::vector<float> scales) {
    expected_ = std::move(names);
    expectedScales_ = std::move(scales);
    // Goes up on each call, even with equal lists, so a reader that remembers the version it last
    // saw can tell that there is something new.
    ++expectedVersion_;
}

void SpriteCatalog::resolveLikes() {
    // In rounds, so that a like of a like waits for the first; a like of itself never resolves.
    for (bool progress = true; progress;) {
        progress = false;
        for (auto it = likes_.begin(); it != likes_.end();) {
            // Waiting even when looks_ already has the other keeps this from copying a look about
            // to be replaced. With A like B and B like C, and C known, the first round passes over
            // A and makes B, and the second makes A. Two sprites each like the other stay queued.
            const bool otherWaits =
                std::any_of(likes_.begin(), likes_.end(), [&](const Like& l) { return l.name == it->other; });
            const auto other = looks_.find(it->other);
            if (otherWaits || other == looks_.end()) {
                ++it;
                continue;
            }
            // A copy made now: later changes to the other sprite do not reach this one.
            looks_[it->name] = scaledLook(other->second, it->name, it->scale);
            it = likes_.erase(it);
            progress = true;
        }
    }
}

// Reads the queue without emptying it, so a like reported here can still resolve in a later load.
std::vector<std::string> SpriteCatalog::waitingLikes() const {
    std::vector<std::string> problems;
    for (const Like& like : likes_) {
        problems.push_back(like.where + ": no sprite '" + like.other + "' to be like");
    }
    return problems;
}

}  // namespace engine
