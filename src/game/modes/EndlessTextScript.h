#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Text;

/// The endless mode's card: its rule, and the best score in one school.
class EndlessTextScript : public Component {
public:
    Ref<Text> text;
    std::string Scene = "School";

    static void Describe(Fields& fields);
    void Start() override;
};

}  // namespace zt
