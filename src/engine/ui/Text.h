#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Area.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Lettering.h"

namespace zt {

class Typesetter;

/// Rich text in a rectangle, which it may overflow. Assign to `text`; it is set anew only when something has changed.
/// Unlike an image it is click-through at first.
class Text : public Graphic, public Lettering {
public:
    static constexpr bool kShapesLayout = true;

    /// Left, bottom, right, top.
    Vec4 margins{};
    /// How far each character shakes, in canvas units.
    float jitter = 0;
    /// Keeps the rectangle as tall as the text.
    bool fitHeight = false;

    Text();
    ~Text() override;
    static void Describe(Fields& fields);
    void Paint(const Painter& painter) const override;

    /// The room that the text takes at its rectangle's width, margins included.
    Vec2 PreferredSize() const;
    /// The x of the gap before a character of a single line, from the pivot; past the last, of the line's end.
    float OffsetOf(int index) const;
    /// Around the letters that show, in the units of its rectangle from the pivot; none when no letter shows.
    std::optional<Box> Ink() const;

private:
    std::unique_ptr<Typesetter> typesetter;
};

}  // namespace zt
