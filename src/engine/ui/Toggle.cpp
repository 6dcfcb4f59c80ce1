/*
 * Holds a bool that an activation flips, and copies it to the tick each frame, so changes made by
 * code show too.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Registry.h"

namespace zt {

const Registration<Toggle> registration{"Toggle"};

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Property("value", &Toggle::Value, &Toggle::SetField).Optional("onValueChanged", &Toggle::onValueChanged);
    fields.Optional("tick", &Toggle::tick);
}

void Toggle::LateUpdate() {
    Control::LateUpdate();
    if (tick) tick->SetActive(IsOn());
}

}  // namespace zt
