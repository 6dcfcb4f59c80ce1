#pragma once

#include "engine/render/Sprite.h"

namespace zt {

class WorldText;

/// The tag that twirls in front of a player who passes for one of the staff. It bears the account's name, if any.
class SpinFacultyNametag : public Component {
public:
    Ref<Object> player;
    Ref<Sprite> Front;
    PictureRef Front_Blank;
    Ref<WorldText> Front_Text;
    float Speed = 0;  ///< degrees a second
    Vec3 Offset{0, 0.25f, 0};

    /// Rich text: the name, shown literally, in the colour of the account's tag.
    static std::string HasNameTag(std::string_view username, std::string_view userTag);

    static void Describe(Fields& fields);
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
};

}  // namespace zt
