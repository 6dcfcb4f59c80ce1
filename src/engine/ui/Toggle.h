#pragma once

#include "engine/ui/Control.h"

namespace zt {

class Toggle : public ValueControl<bool> {
public:
    /// Shown while it is on.
    Ref<Object> tick;

    static void Describe(Fields& fields);
    void LateUpdate() override;

    bool IsOn() const { return Value(); }

private:
    void Activate() override { SetValue(!IsOn()); }
};

}  // namespace zt
