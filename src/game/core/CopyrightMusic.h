#pragma once

#include "engine/audio/Clip.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zt {

/// Swaps the music of the source on its object for its replacement while the option "CopyrightMusic" is off.
class CopyrightMusic : public Component {
public:
    ClipRef uncopyrightMusic;
    bool playOnAwake = true;

    static void Describe(Fields& fields);
    void Awake() override;

private:
    void Choose(bool original, bool play);

    ClipRef origin;
    Subscription watching;
};

}  // namespace zt
