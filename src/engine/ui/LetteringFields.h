/*
 * Adds a text's settings, all optional, to the field list of a class derived from Lettering.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Lettering.h"

namespace zt {

/// Lists the fields of a component that is a `Lettering`.
template <class Owner>
void DescribeLettering(Fields& fields) {
    const auto add = [&]<class Value>(std::string_view name, Value Lettering::*member) {
        // Turns a pointer to a base member into one of Owner, the type being described. It
        // compiles only where Lettering is an unambiguous, non-virtual base of Owner.
        fields.Optional(name, static_cast<Value Owner::*>(member));
    };
    add("text", &Lettering::text);
    add("font", &Lettering::font);
    add("fontSize", &Lettering::fontSize);
    add("minFontSize", &Lettering::minFontSize);
    add("align", &Lettering::align);
    add("wrap", &Lettering::wrap);
    add("richText", &Lettering::richText);
    add("rightToLeft", &Lettering::rightToLeft);
    add("characterSpacing", &Lettering::characterSpacing);
    add("lineSpacing", &Lettering::lineSpacing);
    add("outline", &Lettering::outline);
}

}  // namespace zt
