#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Text;

/// The popup of one of the input library's errors.
class PlatformsErrorMessage : public Component {
public:
    Ref<Object> root;
    Ref<Text> text;
    float deleteTimer = 0;  ///< real seconds
    bool isActive = false;

    static void Describe(Fields& fields);
    void Update() override;

    void StartWork(const std::string& message, float seconds);
    void Exit() const;
};

}  // namespace zt
