#pragma once

#include "engine/base/Xml.h"
#include "engine/scene/Object.h"

namespace zt {

/// A scene or prefab file with its prefabs, includes and macros expanded: only <Object> elements and components are
/// left. Every fault throws a `ContentError` that names the file and line.
class Blueprint {
public:
    /// Turns an element into the <Object> or <Prefab> element that it stands for.
    using Macro = XmlElement (*)(const XmlElement& element);

    static Blueprint OfScene(std::string_view name);
    static Blueprint OfPrefab(std::string_view name);
    /// `scene` is a <Scene> element.
    explicit Blueprint(const XmlElement& scene);

    /// Makes the objects under an inactive holder and fills their fields. Nothing wakes. A failure destroys the holder.
    void BuildInto(Object& holder) const;

    /// Teaches scenes a new element, from a static in the file that expands it.
    struct MacroRegistration {
        MacroRegistration(std::string_view element, Macro macro) noexcept;
    };

private:
    XmlElement top;
};

}  // namespace zt
