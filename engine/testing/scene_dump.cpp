/*
 * Turns game objects into tab-separated text, reading the scene without changing it. dumpScene
 * walks the roots, dumpTree writes an object before its children, and dumpLine builds the line
 * from the transform and the drawing components. Numbers pass through fixed4 and text through
 * escaped, so neither can break a line into extra fields.
 */
#include "engine/testing/scene_dump.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/ui_image.h"
#include "engine/scene/scene.h"

namespace engine::testing {

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string fixed4(float value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    }
    // Values that would round to zero lose their sign here: -0.00003 gives 0.0000, not -0.0000.
    if (std::fabs(value) < 0.00005f) {
        value = 0;
    }
    // The largest float has 39 digits before the point; with sign, point, decimals and terminator
    // that is 46 bytes.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(value));
    return buffer;
}

std::string dumpLine(const GameObject& o) {
    std::string sprite = "-";
    std::optional<Color> colour;
    // A sprite renderer wins even when its sprite name is empty: the UI image is then not
    // consulted.
    if (const auto* s = o.getComponent<SpriteRenderer>()) {
        sprite = s->sprite().empty() ? "-" : s->sprite();
        colour = s->color();
    } else if (const auto* u = o.getComponent<UiImage>()) {
        sprite = u->sprite().empty() ? "-" : u->sprite();
        colour = u->color();
    }
    const auto* text = o.getComponent<TextMesh>();
    if (!colour && text != nullptr) {
        colour = text->color();
    }
    const Vector3 p = o.transform().position();
    const Vector3 s = o.transform().localScale();
    std::string line = "obj\t" + o.path() + '\t' + (o.activeInHierarchy() ? "1" : "0");
    for (const float v : {p.x, p.y, p.z, s.x, s.y, s.z}) {
        line += '\t' + fixed4(v);
    }
    line += '\t' + sprite;
    if (colour) {
        for (const float v : {colour->r, colour->g, colour->b, colour->a}) {
            line += '\t' + fixed4(v);
        }
    } else {
        // Four dashes, one per colour channel, keep the text in the fifteenth field.
        line += "\t-\t-\t-\t-";
    }
    line += '\t' + (text != nullptr && !text->text().empty() ? escaped(text->text()) : std::string("-"));
    return line;
}

void dumpTree(const GameObject& o, std::ostream& out) {
    // Returning before the loop drops the whole subtree, including children not themselves
    // pending.
    if (o.isDestroyPending()) {
        return;
    }
    out << dumpLine(o) << '\n';
    for (const Transform* child : o.transform().children()) {
        dumpTree(child->gameObject(), out);
    }
}

void dumpScene(const Scene& scene, std::ostream& out) {
    for (const GameObject* root : scene.roots()) {
        dumpTree(*root, out);
    }
}

}  // namespace engine::testing
