#include "engine/render/sprite_catalog.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits on blanks; a double-quoted word keeps its blanks (quotes removed).
std::vector<std::string> words(std::string_view line) {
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
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            if (line[i] == '"') {
                quoted = !quoted;
            } else {
                word += line[i];
            }
            ++i;
        }
        out.push_back(std::move(word));
    }
    return out;
}

std::optional<float> number(std::string_view s) {
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

std::optional<Vector2> pair(std::string_view s) {
    const auto comma = s.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto x = number(s.substr(0, comma));
    const auto y = number(s.substr(comma + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return Vector2{*x, *y};
}

std::optional<Color> color(std::string_view s) {
    if (s.empty() || s.front() != '#' || (s.size() != 7 && s.size() != 9)) {
        return std::nullopt;
    }
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        unsigned v = 0;
        const char* first = s.data() + 1 + i * 2;
        const auto [end, ec] = std::from_chars(first, first + 2, v, 16);
        if (ec != std::errc{} || end != first + 2) {
            return std::nullopt;
        }
        c[i] = static_cast<float>(v) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

// Reads the key=value options of a layer. Returns an error text, empty when all is well.
std::string options(const std::vector<std::string>& w, std::size_t from, SpriteLayer& layer) {
    for (std::size_t i = from; i < w.size(); ++i) {
        const auto eq = w[i].find('=');
        if (eq == std::string::npos) {
            return "expected key=value, got '" + w[i] + "'";
        }
        const std::string_view key = std::string_view(w[i]).substr(0, eq);
        const std::string_view value = std::string_view(w[i]).substr(eq + 1);
        if (key == "fill" || key == "line" || key == "color") {
            if (value == "none") {
                (key == "line" ? layer.hasLine : layer.hasFill) = false;
                continue;
            }
            const auto c = color(value);
            if (!c) {
                return "bad colour '" + std::string(value) + "'";
            }
            if (key == "line") {
                layer.line = *c;
                layer.hasLine = true;
            } else {
                layer.fill = *c;
                layer.hasFill = true;
            }
        } else if (key == "width" || key == "radius" || key == "size") {
            const auto v = number(value);
            if (!v || *v < 0) {
                return "bad number '" + std::string(value) + "'";
            }
            (key == "width" ? layer.lineWidth : key == "radius" ? layer.radius : layer.textSize) = *v;
        } else if (key == "at") {
            const auto p = pair(value);
            if (!p) {
                return "bad point '" + std::string(value) + "'";
            }
            layer.at = *p;
        } else {
            return "unknown option '" + std::string(key) + "'";
        }
    }
    return {};
}

std::string parseLayer(const std::vector<std::string>& w, SpriteLayer& layer) {
    const std::string& kind = w[0];
    if (kind == "label") {
        if (w.size() < 2) {
            return "label needs a text";
        }
        layer.kind = SpriteLayer::Kind::Label;
        layer.text = w[1];
        layer.fill = Color{0.2f, 0.2f, 0.2f, 1};
        return options(w, 2, layer);
    }
    if (kind == "polygon" || kind == "triangle") {
        layer.kind = SpriteLayer::Kind::Polygon;
        std::size_t i = 1;
        for (; i < w.size() && w[i].find('=') == std::string::npos; ++i) {
            const auto p = pair(w[i]);
            if (!p) {
                return "bad point '" + w[i] + "'";
            }
            layer.points.push_back(*p);
        }
        if (layer.points.size() < 3 || (kind == "triangle" && layer.points.size() != 3)) {
            return kind + " needs " + (kind == "triangle" ? "three points" : "at least three points");
        }
        return options(w, i, layer);
    }
    if (kind == "rect" || kind == "roundrect" || kind == "ellipse") {
        layer.kind = kind == "rect"        ? SpriteLayer::Kind::Rect
                     : kind == "roundrect" ? SpriteLayer::Kind::RoundRect
                                           : SpriteLayer::Kind::Ellipse;
        if (w.size() < 5) {
            return kind + " needs x0 y0 x1 y1";
        }
        float v[4];
        for (int k = 0; k < 4; ++k) {
            const auto n = number(w[static_cast<std::size_t>(k) + 1]);
            if (!n) {
                return "bad number '" + w[static_cast<std::size_t>(k) + 1] + "'";
            }
            v[k] = *n;
        }
        layer.min = {v[0], v[1]};
        layer.max = {v[2], v[3]};
        return options(w, 5, layer);
    }
    return "unknown layer '" + kind + "'";
}

// The same look at k times its size: outline widths and corner radii are world units.
SpriteLook scaledLook(const SpriteLook& other, std::string name, float k) {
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
    std::string name = look.name;
    looks_[std::move(name)] = std::move(look);
}

const SpriteLook& SpriteCatalog::find(std::string_view name) const {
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
    return defaults_.emplace(std::string(name), std::move(look)).first->second;
}

std::vector<std::string> SpriteCatalog::load(std::string_view text) {
    std::vector<std::string> problems;
    SpriteLook* current = nullptr;
    // Sprites made like another, resolved once the whole text is read.
    struct Like {
        std::string name;
        std::string other;
        float scale = 1;
        int lineNumber = 0;
    };
    std::vector<Like> likes;
    bool inLike = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNumber;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto w = words(line);
        auto problem = [&](const std::string& what) {
            problems.push_back("line " + std::to_string(lineNumber) + ": " + what);
        };
        if (w[0] == "sprite") {
            current = nullptr;
            inLike = false;
            if (w.size() >= 3 && w[2] == "like") {
                inLike = true;
                std::optional<float> k = 1.0f;
                if (w.size() == 6 && w[4] == "scale") {
                    k = number(w[5]);
                } else if (w.size() != 4) {
                    k.reset();
                }
                if (!k || *k <= 0) {
                    problem("expected: sprite <Name> like <Other> [scale <k>]");
                    continue;
                }
                likes.push_back({w[1], w[3], *k, lineNumber});
                continue;
            }
            if (w.size() != 4 && w.size() != 7) {
                problem("expected: sprite <Name> <width> <height> [pivot <px> <py>]");
                continue;
            }
            const auto width = number(w[2]);
            const auto height = number(w[3]);
            if (!width || !height || *width <= 0 || *height <= 0) {
                problem("bad size");
                continue;
            }
            SpriteLook look;
            look.name = w[1];
            look.size = {*width, *height};
            if (w.size() == 7) {
                const auto px = number(w[5]);
                const auto py = number(w[6]);
                if (w[4] != "pivot" || !px || !py) {
                    problem("expected: pivot <px> <py>");
                    continue;
                }
                look.pivot = {*px, *py};
            }
            looks_[look.name] = look;
            current = &looks_[w[1]];
            current->layers.clear();
            continue;
        }
        if (inLike) {
            problem("a sprite made like another takes no layers");
            continue;
        }
        if (current == nullptr) {
            problem("layer outside a sprite");
            continue;
        }
        SpriteLayer layer;
        if (const std::string error = parseLayer(w, layer); !error.empty()) {
            problem(error);
            continue;
        }
        current->layers.push_back(std::move(layer));
    }

    // A like may name another like: resolve in rounds until nothing more can be.
    for (bool progress = true; progress && !likes.empty();) {
        progress = false;
        for (auto it = likes.begin(); it != likes.end();) {
            const bool otherWaits =
                std::any_of(likes.begin(), likes.end(), [&](const Like& l) { return l.name == it->other; });
            const auto other = looks_.find(it->other);
            if (otherWaits || other == looks_.end()) {
                ++it;
                continue;
            }
            SpriteLook look = scaledLook(other->second, it->name, it->scale);
            looks_[it->name] = std::move(look);
            it = likes.erase(it);
            progress = true;
        }
    }
    for (const Like& like : likes) {
        problems.push_back("line " + std::to_string(like.lineNumber) + ": no sprite '" + like.other +
                           "' to be like");
    }
    return problems;
}

}  // namespace engine
