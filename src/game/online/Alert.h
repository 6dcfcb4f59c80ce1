#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Text;

/// A banner with the backend's news, if it has any.
class Alert : public Component {
public:
    Ref<Object> message;
    Ref<Text> text;

    static void Describe(Fields& fields);
    void Start() override;

private:
    Routine Fetch();
};

}  // namespace zt
