#pragma once

#include "engine/audio/AudioSource.h"
#include "game/session/Item.h"

namespace zt {

class Animator;
class Image;
class Text;

/// The prize box, in a scene that is added on top of another. Any click opens it.
class MysteryScript : public Component {
public:
    Ref<Animator> animator;
    Ref<Image> prize;
    /// Names the prize once the box is open.
    Ref<Text> prizeName;
    ClipRef openSound;
    std::string currentScene = "MysteryRoom";

    bool opened = false;
    Item randomizer = Item::Nothing;  ///< the prize

    /// Only now is the prize kept.
    void UnloadMysteryRoom() const;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
};

}  // namespace zt
