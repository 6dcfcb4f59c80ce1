#pragma once

#include "engine/scene/Component.h"
#include "game/session/player/AimTarget.h"

namespace zt {

/// The party's hidden candle, which can be blown out from wherever it is seen. That is where the party goes wrong.
class FT_Candle : public Component {
public:
    Ref<Object> Candle;
    Ref<Object> Flame;  ///< goes out when it is blown

    static void Describe(Fields& fields);
    void Update() override;

private:
    AimTarget aim{*this};
};

}  // namespace zt
