#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace zt {

class Rect;

/// The parent of on-screen controls, which puts them where the player left them in the layout editor.
class MBPlacement : public Component {
public:
    struct Placement {
        Vec2 position{};  ///< anchored, in canvas units
        Vec2 size{};      ///< the scale
    };

    void Awake() override;
    void OnEnable() override;

    /// Stores where a control stands now, under its name.
    static void Store(const Rect& control);
    /// The stored placement; the scene's when there is none, or it cannot be read.
    Placement GetSizeAndPosition(const std::string& name) const;
    Placement GetDefault(const std::string& name) const;
    void RefreshPlacement() const;
    /// Also forgets what was stored.
    void DefaultPlacement() const;

private:
    Refs<Rect> Controls() const;

    std::map<std::string, Placement> defaultPositions;
};

}  // namespace zt
