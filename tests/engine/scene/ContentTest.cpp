#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Lifecycle.h"
#include "support/Stage.h"

namespace zt {
namespace {

using BuiltContent = Stage;

/// A prefab may point into the scene around it, so it is checked where it is used. One that nothing uses must stand
/// alone.
TEST_F(BuiltContent, EverySceneAndPrefabResolves) {
    std::string everything;
    for (const std::string& name : Content::List("scenes", ".xml")) {
        Log::Guarded([&] { Blueprint::OfScene(name).BuildInto(Lifecycle::CreateHolder(name)); });
        everything += Content::Read(format("scenes/{}.xml", name));
    }
    const std::vector<std::string> prefabs = Content::List("prefabs", ".xml");
    for (const std::string& name : prefabs) everything += Content::Read(format("prefabs/{}.xml", name));
    for (const std::string& name : Content::List("maps", ".xml"))
        everything += Content::Read(format("maps/{}.xml", name));
    for (const std::string& name : prefabs) {
        if (!Contains(everything, format("\"{}\"", name))) Log::Guarded([&] { PrefabTemplate(name); });
    }
}

}  // namespace
}  // namespace zt
