/*
 * Colours the run button red or white from its toggle.
 */
#include "game/input/RunControls.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "game/Platforms/VirtualToggleButton.h"

namespace zt {

const Registration<RunControls> registration{"RunControls"};

void RunControls::Describe(Fields& fields) {
    fields.Required("toggleRun", &RunControls::toggleRun).Required("toggler", &RunControls::toggler);
}

void RunControls::LateUpdate() {
    // Written every frame, so a tint set on this image elsewhere does not last.
    toggleRun->color = toggler->isToggled ? kRed : kWhite;
}

}  // namespace zt
