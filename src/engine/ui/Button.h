/*
 * Turns the `Activate` hook, which `Control::Press` calls, into a signal for listeners.
 */
#pragma once

#include "engine/ui/Control.h"

namespace zt {

class Button : public Control {
public:
    Signal<> onClick;

    static void Describe(Fields& fields);

private:
    void Activate() override { onClick.Raise(); }
};

}  // namespace zt
