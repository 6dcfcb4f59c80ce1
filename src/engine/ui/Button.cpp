/*
 * Registers the button for scenes and adds `onClick` to the fields that `Control` describes.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Registry.h"

namespace zt {

const Registration<Button> registration{"Button"};

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("onClick", &Button::onClick);
}

}  // namespace zt
