#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Object;
class Text;

/// After an endless run: how many notebooks it took, and the best of that school.
class ScoreScript : public Component {
public:
    Ref<Object> scoreText;
    Ref<Text> text;

    static void Describe(Fields& fields);
    void Start() override;
};

}  // namespace zt
