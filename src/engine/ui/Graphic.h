#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zt {

class Painter;

/// Something that is drawn in its object's rectangle.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Lets the pointer reach what lies behind.
    bool clickThrough = false;

    static void Describe(Fields& fields);
    virtual void Paint(const Painter& painter) const = 0;
};

}  // namespace zt
