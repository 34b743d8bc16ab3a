#pragma once
// Turns sprite looks and texts into premultiplied bitmaps at a size in pixels.
//
// A look's layers are drawn in order: shapes from their signed distance, anti-aliased over
// half a pixel, except plain rectangles, whose edges fall on whole pixels so that rectangles
// side by side leave no seam (the sprite's own outline is smoothed when drawn); outlines on
// the inside of their shape's edge; labels from the font, shrunk to fit the sprite's width
// when they would overflow it.

#include <string_view>

#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/sprite_catalog.h"

namespace engine {

// A part of a bitmap: its top-left pixel and its size.
struct BakeArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

Bitmap bakeLook(const SpriteLook& look, int width, int height, Font& font);
// Only `area` of the look baked at width x height: the same pixels as that part of the whole.
Bitmap bakeLook(const SpriteLook& look, int width, int height, Font& font, BakeArea area);

// White text whose alpha is its coverage (drawn tinted by the text's colour).
Bitmap bakeText(std::string_view text, int lineHeight, Font& font);

// True for a look that is one plain filled rectangle over its whole box: it is drawn as a
// solid quad, never baked.
bool isSolidLook(const SpriteLook& look);

}  // namespace engine
