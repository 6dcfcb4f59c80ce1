/*
 * Registers the group and describes its three settings, of which `Control::IsInteractable` reads
 * `interactable` on the way up from a control.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Registry.h"

namespace zt {

const Registration<CanvasGroup> registration{"CanvasGroup"};

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", &CanvasGroup::alpha).Optional("interactable", &CanvasGroup::interactable);
    fields.Optional("blocksPointer", &CanvasGroup::blocksPointer);
}

}  // namespace zt
