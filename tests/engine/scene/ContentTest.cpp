#include "engine/base/Content.h"
#include "engine/base/Xml.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Lifecycle.h"
#include "support/Stage.h"

namespace zt {
namespace {

using BuiltContent = Stage;

TEST_F(BuiltContent, EverySceneResolves) {
    for (const std::string& name : Content::List("scenes", ".xml")) {
        Log::Guarded([&] { Blueprint::OfScene(name).BuildInto(Lifecycle::CreateHolder(name)); });
    }
}

}  // namespace
}  // namespace zt
