/*
 * Lists the fields graphics share; Image calls this before adding its own.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace zt {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", &Graphic::color).Optional("clickThrough", &Graphic::clickThrough);
}

}  // namespace zt
