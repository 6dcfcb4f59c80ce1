/*
 * Lays out a text in a box and draws it. Set parses the text and has Measure size the letters and
 * take lines from them, again at smaller sizes if the text may shrink; only then does PlaceLine
 * give the letters their pens. Ink draws from the result of the last Set, so Set must come first.
 * Letters keep the order of the text, and lines are ranges of indices into them.
 */
#include "engine/ui/Typesetter.h"

#include "engine/base/Strings.h"

namespace zt {
namespace {

// Fractions of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kMiddleHeight = 0.32f;
constexpr float kUnderlineHeight = -0.16f;
constexpr float kStrikeHeight = 0.24f;
constexpr float kRuleThickness = 0.07f;
constexpr float kMarkStep = 0.2f;
// Character spacing is in hundredths of the letter's size.
constexpr float kSpacingUnit = 0.01f;

constexpr float kItalicSlant = 0.2f;
constexpr float kShrinkStep = 0.94f;
// Also keeps a font size of 0 from being divided by.
constexpr float kLeastSize = 0.001f;
constexpr float kGreatestSize = 1000;

// Such a mark belongs to the letter before it and takes no room of its own.
bool IsCombining(char32_t code) {
    return code >= U'\u0300' && code <= U'\u036F';
}

// A plain bar without a picture, for underline and strike. It leaves out the gap, so the bar ends
// with the letter.
Typesetter::Mark Rule(const Typesetter::Letter& letter, Vec2 pen, float height, Color color) {
    const Vec2 corner = pen + Vec2(0, letter.size * height);
    return {.box = {corner, corner + Vec2(letter.advance - letter.gap, letter.size * kRuleThickness)}, .color = color};
}

bool IsInk(const Typesetter::Letter& letter) {
    return letter.code > ' ' && letter.advance > 0;
}

/// Struck-out words that run straight into others would read as one: "<s>150</s>112" would look like 150112. A space's
/// width keeps them apart.
void SetStruckWordsApart(std::vector<Typesetter::Letter>& letters) {
    for (size_t next = 1; next < letters.size(); ++next) {
        Typesetter::Letter& last = letters[next - 1];
        if (!last.style.strike || letters[next].style.strike || !IsInk(last) || !IsInk(letters[next])) continue;
        last.gap = last.size * Fonts::Find(last.glyph.font, U' ').advance;
        // Part of the advance, so that wrapping and placing allow for the gap.
        last.advance += last.gap;
    }
}

}  // namespace

void Typesetter::Set(const Lettering& newLettering, const Box& newBox) {
    // Measure leaves at least one line even for an empty text, so no lines means that nothing was
    // set yet.
    if (!lines.empty() && lettering == newLettering && box.min == newBox.min && box.max == newBox.max) return;
    lettering = newLettering;
    box = newBox;
    // Plain text is escaped and takes the same path, so its tags show as they stand.
    const auto characters = RichText::Parse(lettering.richText ? lettering.text : RichText::Literal(lettering.text));
    float fontSize = lettering.fontSize;
    Measure(characters, fontSize);
    // A text that may shrink breaks a word only once it can shrink no further.
    while (lettering.minFontSize > 0 && fontSize > lettering.minFontSize &&
           (extent.x > box.Size().x || extent.y > box.Size().y || breaksWord)) {
        // From 20 with a least size of 18 it tries 18.8 and then 18. The bound ends the loop, and
        // a text still too large overflows.
        fontSize = std::max(fontSize * kShrinkStep, lettering.minFontSize);
        Measure(characters, fontSize);
    }
    // In a box 100 high, 40 of text starts 100 above the bottom for a fraction of 1, and 40 above
    // it for 0.
    float top = box.min.y + extent.y + (box.Size().y - extent.y) * FractionOf(lettering.align).y;
    for (const Line& line : lines) {
        PlaceLine(line, top - HeightOf(line) / 2 - line.size * kMiddleHeight);
        top -= HeightOf(line);
    }
}

void Typesetter::Ink(Color color, float pixelsPerUnit, const std::function<std::optional<Vec2>(const Letter&)>& place,
                     const std::function<void(const Mark&)>& draw) const {
    // All outlines go first, so that none covers the face of a neighbouring letter.
    for (const bool isOutline : {true, false}) {
        if (isOutline && lettering.outline.a <= 0) continue;
        for (const Letter& letter : letters) {
            const std::optional<Vec2> pen = letter.code < ' ' ? std::nullopt : place(letter);
            if (!pen) continue;
            // The text's own colour is taken opaque, because its alpha is multiplied in below for
            // tagged letters and outlines alike.
            const Color tagged = isOutline ? lettering.outline : letter.style.color.value_or(color.WithAlpha(1));
            const Color ink = tagged.WithAlpha(tagged.a * color.a);
            const int pixels = std::clamp(RoundToInt(letter.size * pixelsPerUnit), 1, Fonts::kMostPixels);
            // A texel falls on exactly one pixel, unless the letter is too large for the atlas.
            const float unit = pixels == Fonts::kMostPixels ? letter.size / Fonts::kMostPixels : 1 / pixelsPerUnit;
            // A glyph without a picture may still be underlined or struck out below.
            if (const Fonts::GlyphPicture picture = Fonts::Rasterise(letter.glyph, pixels, isOutline); picture.page) {
                draw({picture.page,
                      {*pen + picture.box.min * unit, *pen + picture.box.max * unit},
                      picture.uv,
                      ink,
                      letter.style.italic ? kItalicSlant : 0});
            }
            if (isOutline) continue;
            if (letter.style.underline) draw(Rule(letter, *pen, kUnderlineHeight, ink));
            if (letter.style.strike) draw(Rule(letter, *pen, kStrikeHeight, ink));
        }
    }
}

void Typesetter::Measure(const std::vector<RichText::Character>& characters, float fontSize) {
    letters.clear();
    for (const auto& [code, style] : characters) {
        const Font font = style.bold && lettering.font == Font::Comic ? Font::Bold : lettering.font;
        const Fonts::Glyph& glyph = Fonts::Find(font, code < ' ' ? U' ' : code);
        // The size before shrinking. When 20 has shrunk to 18.8, "+4" asks for 24 and gets 22.56,
        // so tagged sizes shrink in proportion.
        const float asked = lettering.fontSize * style.sizeFactor + style.sizeOffset;
        const float size =
            std::clamp(asked * fontSize / std::max(lettering.fontSize, kLeastSize), kLeastSize, kGreatestSize);
        const bool takesRoom = !IsCombining(code) && (code >= ' ' || code == '\t');
        const float advance = takesRoom ? size * (glyph.advance + lettering.characterSpacing * kSpacingUnit) : 0;
        letters.push_back({glyph, style, code, size, advance});
    }
    // Must come before the lines are taken, as it widens letters.
    SetStruckWordsApart(letters);
    lines.clear();
    extent = {};
    breaksWord = false;
    // Runs at least once, so an empty text has the height of one line. TakeLine takes at least one
    // letter while some are left, which ends the loop.
    do {
        const Line& line = lines.emplace_back(TakeLine(lines.empty() ? 0 : lines.back().end, fontSize));
        extent = {std::max(extent.x, line.width), extent.y + HeightOf(line)};
        breaksWord = breaksWord || line.breaksWord;
    } while (lines.back().end < letters.size());
}

Typesetter::Line Typesetter::TakeLine(size_t begin, float fontSize) const {
    if (begin == letters.size()) return {begin, begin, 0, fontSize};
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < letters.size()) {
        const Letter& letter = letters[line.end];
        const bool isSpace = letter.code <= ' ';
        // Spaces may hang over the edge, and marks without an advance stay with their letter.
        const bool overflows = lettering.wrap && !isSpace && letter.advance > 0 && pen + letter.advance > box.Size().x;
        // The first letter is taken even if it is wider than the box.
        if (overflows && line.end > begin) {
            // With letters 10 wide in a box of 100, "hello world" overflows at "d" and falls back
            // to the break after the space: 6 letters, with a width of 50.
            if (atLastBreak) return *atLastBreak;
            line.breaksWord = true;
            return line;
        }
        pen += letter.advance;
        line.size = std::max(line.size, letter.size);
        ++line.end;
        if (letter.code == '\n') break;
        if (isSpace) {
            // The space belongs to this line, so the next begins with a word, but the width still
            // ends at the last visible letter.
            atLastBreak = line;
        } else {
            line.width = pen;
            // Nicknames join their words so.
            if (letter.code == '_') atLastBreak = line;
        }
    }
    return line;
}

void Typesetter::PlaceLine(const Line& line, float baseline) {
    const float left = box.min.x + (box.Size().x - line.width) * FractionOf(lettering.align).x;
    float offset = 0;
    int marksAbove = 0;
    int marksBelow = 0;
    for (Letter& letter : std::span(letters).subspan(line.begin, line.end - line.begin)) {
        letter.pen = {left + (lettering.rightToLeft ? line.width - offset - letter.advance : offset), baseline};
        offset += letter.advance;
        if (IsCombining(letter.code)) {
            // The first mark on either side keeps its own height; further ones get levels 1, 2
            // upwards or -1, -2 downwards, so they do not overlap. The next base letter starts the
            // count again.
            const int level = letter.glyph.reachesAboveBaseline ? marksAbove++ : --marksBelow + 1;
            letter.pen.y += static_cast<float>(level) * letter.size * kMarkStep;
        } else {
            marksAbove = marksBelow = 0;
        }
    }
}

float Typesetter::HeightOf(const Line& line) const {
    // The tallest letter of the line decides, as TakeLine keeps the greatest size.
    return line.size * kLineHeight * lettering.lineSpacing;
}

}  // namespace zt
