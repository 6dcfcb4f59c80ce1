#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Picture;

/// Fills a list with a row for every achievement.
class AchievementScript : public Component {
public:
    /// Its copies go beside it.
    Ref<Object> templateRow;
    AssetRef<Picture> SecretTexture;

    static void Describe(Fields& fields);
    void Start() override;
};

}  // namespace zt
