#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Area.h"
#include "engine/ui/Lettering.h"

namespace zt {

/// Glyphs: their measures, which hold at any size, and their pictures, which are made for one size in pixels.
namespace Fonts {

struct Glyph {
    Font font = Font::Comic;
    unsigned index = 0;
    float advance = 0;  ///< a fraction of the font size
    bool reachesAboveBaseline = true;
};

struct GlyphPicture {
    /// None for a glyph with no ink.
    PictureRef page;
    /// In pixels from the pen.
    Box box;
    Box uv;
};

inline constexpr int kMostPixels = 256;

/// From the fallback font when `font` lacks the character.
const Glyph& Find(Font font, char32_t code);
/// `outlined` gives the wider shape that is drawn behind the glyph. A picture stays good for as long as it is held,
/// even when the atlas, having grown too large, starts afresh.
GlyphPicture Rasterise(const Glyph& glyph, int pixels, bool outlined);
void DropPictures();

}  // namespace Fonts

}  // namespace zt
