#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class Image;
class Text;

/// The code of a private room, which a friend types to join: shown or masked, copied, and covered for streaming.
class SimpleCodeDetails : public Component {
public:
    Ref<Animator> CopyAnimator;
    Ref<Text> CodeText;
    bool IsHidden = false;
    /// One "*" a character of the code.
    std::string Censored;
    /// The eye, open and shut.
    PictureRef T_1;
    PictureRef T_2;
    Ref<Image> EyeImage;
    /// Hide what a stream should not show.
    Refs<Object> CoverUps;
    bool Coverups = false;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void ToggleHideButton();
    void CopyCode();
    void SetCoverup();
    void SetCoverup(bool Enabled);
    static std::string CensorText(const std::string& text);

private:
    std::string RoomName() const;
};

}  // namespace zt
