#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

/// The places where the player puts the school's notebooks down, each with a cover not shown yet, until all are home.
class EndingNotebook : public Component {
public:
    static constexpr float kReach = 10;

    Ref<Object> player;
    std::vector<PictureRef> NotebooksSprites;
    std::vector<bool> Done;  ///< by cover: shown in this round
    int Max = 0;             ///< placed
    Ref<Object> _1, _2;      ///< on and off once the last place is taken

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

private:
    void Place(Object& place);
    PictureRef DrawCover();
};

}  // namespace zt
