#pragma once

#include <array>

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class FT_Button;

/// A wall of the party that gives way to the right four digits.
class FT_ButtonManager : public Component {
public:
    static constexpr std::array<int, 4> kCode{1, 2, 6, 3};

    Ref<Object> Wall;
    Ref<AudioSource> audioDevice;  ///< the session's
    ClipRef WOW;
    std::array<Ref<FT_Button>, kCode.size()> Buttons;

    static void Describe(Fields& fields);
    void Update() override;
};

}  // namespace zt
