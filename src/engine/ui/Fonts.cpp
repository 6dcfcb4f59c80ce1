/*
 * Turns characters into glyphs and glyphs into pictures, with FreeType. `Find` picks the font and
 * index for a character and remembers them for good. `Rasterise` renders a glyph at a size and
 * packs it into shared atlas pages, and its results last only until the atlas is emptied. Fonts
 * are opened on first use and stay open.
 */
#include "engine/ui/Fonts.h"

#include <unordered_map>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftstroke.h>

#include "engine/base/Content.h"
#include "engine/base/Strings.h"

namespace zt::Fonts {
namespace {

// The values of `Font` index this array, so the order of both must agree.
constexpr std::array kFiles{"comic.otf", "comic_bold.otf", "sans.ttf", "mono.ttf"};
constexpr Font kFallback = Font::Sans;
constexpr int kPageSide = 1024;
constexpr int kMostPages = 6;
constexpr int kGap = 2;  ///< pixels between glyphs, so that filtering does not mix them
constexpr float kOutlinePerPixel = 0.085f;
constexpr float kSubpixels = 64;

struct Faces {
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    // FreeType reads an open face from these bytes and makes no copy, so they must stay in place
    // and unchanged.
    std::array<std::string, kFiles.size()> files;
    /// They belong to the library.
    std::array<FT_Face, kFiles.size()> faces{};
};

/// Glyphs are set in rows on the newest page.
struct Atlas {
    std::unordered_map<uint64_t, GlyphPicture> pictures;
    PictureRef page;
    int pageCount = 0;
    glm::ivec2 pen{};
    int rowHeight = 0;
};

Atlas atlas;

FT_Face FaceOf(Font font) {
    static Faces open;
    if (FT_Library library = nullptr; !open.library && FT_Init_FreeType(&library) == 0) open.library.reset(library);
    const auto index = static_cast<size_t>(font);
    FT_Face& face = open.faces.at(index);
    if (face) return face;
    const std::string& file = open.files.at(index) = Content::Read(format("fonts/{}", kFiles.at(index)));
    if (FT_New_Memory_Face(open.library.get(), reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0,
                           &face) != 0) {
        throw Error(format("The font {} cannot be read.", kFiles.at(index)));
    }
    return face;
}

// Finds room for a glyph and moves the pen past it. At x = 1000 a glyph 30 wide does not fit, as
// 1000 + 30 + 2 is over 1024, so a row starts below the tallest glyph of the last one.
glm::ivec2 Reserve(glm::ivec2 size) {
    if (atlas.pen.x + size.x + kGap > kPageSide)
        atlas.pen = {kGap, atlas.pen.y + std::exchange(atlas.rowHeight, 0) + kGap};
    if (!atlas.page || atlas.pen.y + size.y + kGap > kPageSide) {
        // When the last page is full, everything goes at once, the remembered pictures too, and
        // glyphs are rendered again as they are needed.
        if (atlas.pageCount == kMostPages) atlas = {};
        atlas.page = Picture::Mask(kPageSide, kPageSide);
        atlas.pen = {kGap, kGap};
        atlas.rowHeight = 0;
        ++atlas.pageCount;
    }
    atlas.rowHeight = std::max(atlas.rowHeight, size.y);
    return std::exchange(atlas.pen, atlas.pen + glm::ivec2(size.x + kGap, 0));
}

GlyphPicture Store(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& bitmap = rendered.bitmap;
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    // A space, for one, has no pixels and takes no room in the atlas.
    if (size.x == 0 || size.y == 0) return {};
    std::vector<uint8_t> opacities;
    // FreeType's first row is the top one, while the page is filled from the bottom. Rows are
    // `pitch` bytes apart, which may be more than their width.
    for (ptrdiff_t row = size.y - 1; row >= 0; --row) {
        const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        opacities.insert(opacities.end(), first, first + size.x);
    }
    const glm::ivec2 place = Reserve(size);
    atlas.page->WriteAlpha(place.x, place.y, size.x, size.y, opacities);
    // `top` is the height of the upper edge over the baseline: with 20 and 24 rows, the lower edge
    // lies at -4.
    const Vec2 corner(rendered.left, rendered.top - size.y);
    return {atlas.page,
            {corner, corner + Vec2(size)},
            {Vec2(place) / float{kPageSide}, Vec2(place + size) / float{kPageSide}}};
}

GlyphPicture Render(const Glyph& glyph, int pixels, bool outlined) {
    FT_Face face = FaceOf(glyph.font);
    FT_Set_Pixel_Sizes(face, 0, pixels);
    FT_Glyph shape = nullptr;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT) != 0 || FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};
    if (FT_Stroker stroker = nullptr; outlined && FT_Stroker_New(face->glyph->library, &stroker) == 0) {
        const float radius = std::max(1.0f, static_cast<float>(pixels) * kOutlinePerPixel);
        // The stroker takes 64ths of a pixel: at 32 pixels the radius is 2.72, passed as 174.
        // Below about 12 pixels the minimum of 1 applies.
        FT_Stroker_Set(stroker, RoundToInt(radius * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_Stroke(&shape, stroker, 1);
        FT_Stroker_Done(stroker);
    }
    const bool isBitmap = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    // Taken over only now, because stroking and the conversion each replace `shape` and free the
    // old one. If the conversion fails, this frees the outline instead.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owned(shape, FT_Done_Glyph);
    return isBitmap ? Store(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphPicture{};
}

}  // namespace

const Glyph& Find(Font font, char32_t code) {
    static std::unordered_map<uint64_t, Glyph> known;
    // The key holds the font that was asked for, even if the glyph comes from the fallback.
    // References handed out stay valid, since an `unordered_map` does not move its elements.
    const auto [entry, isNew] = known.try_emplace(uint64_t{code} * kFiles.size() + static_cast<size_t>(font));
    if (!isNew) return entry->second;
    if (FT_Get_Char_Index(FaceOf(font), code) == 0) font = kFallback;
    FT_Face face = FaceOf(font);
    const unsigned index = FT_Get_Char_Index(face, code);
    // Unscaled metrics are in font units, so dividing by the units per em gives an advance for any
    // size: 1000 of 2000 is half the font size.
    FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const float advance = static_cast<float>(metrics.horiAdvance) / static_cast<float>(face->units_per_EM);
    return entry->second = {font, index, advance, metrics.horiBearingY > 0};
}

GlyphPicture Rasterise(const Glyph& glyph, int pixels, bool outlined) {
    const uint64_t shape =
        (uint64_t{glyph.index} * kFiles.size() + static_cast<size_t>(glyph.font)) * 2 + (outlined ? 1 : 0);
    // Distinct only while `pixels` lies between 0 and `kMostPixels`; a larger size would run into
    // the next shape's keys.
    const uint64_t key = shape * (kMostPixels + 1) + pixels;
    if (const auto known = atlas.pictures.find(key); known != atlas.pictures.end()) return known->second;
    GlyphPicture picture = Render(glyph, pixels, outlined);
    // Stored only after `Render`, which may empty the atlas and would take an earlier entry with
    // it.
    return atlas.pictures[key] = std::move(picture);
}

void DropPictures() {
    // Pages, pen and remembered pictures go together; open faces and the glyphs known to `Find`
    // stay.
    atlas = {};
}

}  // namespace zt::Fonts
