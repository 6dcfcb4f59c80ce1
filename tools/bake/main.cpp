// Bakes the navigation meshes that scenes name into the content folder. A mesh whose geometry is unchanged is kept.

#include <cstdio>
#include <set>

#include "engine/app/Application.h"
#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Lifecycle.h"

namespace zt {
namespace {

/// `done` holds the names that this run has seen: scenes may share a mesh, if they agree on its geometry.
void Bake(const NavSurface& surface, std::set<std::string>& done) {
    const Path file = Content::Folder() / surface.BakedFile();
    const NavGeometry geometry = surface.Geometry();
    const bool isShared = !done.insert(surface.baked).second;
    if (geometry.IsBakedIn(ReadFile(file).value_or(""))) return;
    if (isShared) throw Error(format("another scene bakes \"{}\" from other geometry", surface.baked));
    WriteFile(file, geometry.Bake());
    fmt::print("Baked {}\n", surface.BakedFile());
}

void BakeScene(const std::string& scene, std::set<std::string>& done) {
    Object& holder = Lifecycle::CreateHolder(scene);
    Blueprint::OfScene(scene).BuildInto(holder);
    for (const Ref<NavSurface>& surface : holder.GetAllInChildren<NavSurface>(Inactive::Include)) {
        if (!surface->baked.empty()) Bake(*surface, done);
    }
}

int BakeAll() {
    const TemporaryFolder dataFolder;
    Application::Begin({.dataFolder = dataFolder.Location(), .headless = true});
    std::set<std::string> done;
    int status = EXIT_SUCCESS;
    for (const std::string& scene : Content::List("scenes", ".xml")) {
        try {
            BakeScene(scene, done);
        } catch (const std::exception& exception) {
            fmt::print(stderr, "{}: {}\n", scene, exception.what());
            status = EXIT_FAILURE;
        }
        Lifecycle::Clear();
    }
    Application::End();
    return status;
}

}  // namespace
}  // namespace zt

int main() {
    return zt::BakeAll();
}
