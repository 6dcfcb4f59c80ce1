#pragma once

#include <functional>

#include "engine/ui/Fonts.h"
#include "engine/ui/RichText.h"

namespace zt {

/// Breaks a text into lines and places its letters in a box. It keeps the result until something changes.
class Typesetter {
public:
    struct Letter {
        Fonts::Glyph glyph;
        RichText::Style style;
        char32_t code = 0;
        float size = 0;
        /// With `gap`.
        float advance = 0;
        /// Room kept after the letter, which its lines through and under leave out.
        float gap = 0;
        /// On the baseline.
        Vec2 pen{};
    };

    /// A letter, its outline or a line through or under it.
    struct Mark {
        PictureRef picture;
        Box box;
        Box uv;
        Color color;
        float slant = 0;
    };

    void Set(const Lettering& newLettering, const Box& newBox);

    /// One for each character that `RichText::Parse` gives.
    const std::vector<Letter>& Letters() const { return letters; }
    Vec2 Extent() const { return extent; }

    /// Gives the marks from the back to the front. `place` says where a letter is drawn, or that it is left out.
    void Ink(Color color, float pixelsPerUnit, const std::function<std::optional<Vec2>(const Letter&)>& place,
             const std::function<void(const Mark&)>& draw) const;

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        float size = 0;           ///< of its largest letter
        bool breaksWord = false;  ///< It ends inside a word that is too long for a line.
    };

    void Measure(const std::vector<RichText::Character>& characters, float fontSize);
    Line TakeLine(size_t begin, float fontSize) const;
    void PlaceLine(const Line& line, float baseline);
    float HeightOf(const Line& line) const;

    Lettering lettering;
    Box box;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    Vec2 extent{};
    bool breaksWord = false;  ///< Some line ends inside a word.
};

}  // namespace zt
