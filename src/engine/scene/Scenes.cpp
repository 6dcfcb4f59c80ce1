/*
 * Queues requests to load and unload scenes and carries them out in `ApplyPending`. `Advance`
 * first gets a load's blueprint and then, once that is allowed, has `Show` build it under a new
 * holder. The queue and the callers share one `Status`, through which a `SceneLoad` sees its
 * progress.
 */
#include "engine/scene/Scenes.h"

#include <optional>

#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Time.h"

namespace zt {

struct SceneLoad::Status {
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool inBackground = false;
    bool allowed = true;
    bool done = false;
    std::optional<Blueprint> blueprint;
};

namespace {

constexpr float kReady = 0.9f;

std::vector<std::shared_ptr<SceneLoad::Status>> loads;
std::vector<std::string> unloads;
Refs<Object> loaded;  ///< the holders, the active scene's first

SceneLoad Request(std::string_view name, LoadMode mode, bool inBackground) {
    const auto load = std::make_shared<SceneLoad::Status>(
        SceneLoad::Status{.name = std::string(name), .mode = mode, .inBackground = inBackground, .blueprint = {}});
    if (Scenes::Exists(name)) {
        loads.push_back(load);
    } else {
        // Done at once, so that a routine waiting for `Finished` does not wait forever.
        load->done = true;
        Log::Error(format("There is no scene \"{}\".", name));
    }
    return SceneLoad(load);
}

void Show(const Blueprint& blueprint, const std::string& name, LoadMode mode) {
    Object& holder = Lifecycle::CreateHolder(name);
    // Built before the old scenes go, so a blueprint that throws here leaves them loaded.
    blueprint.BuildInto(holder);
    if (mode == LoadMode::Single) {
        for (const Ref<Object>& old : Refs<Object>(loaded)) Lifecycle::DestroyNow(*old);
        loaded.clear();
    }
    loaded.emplace_back(holder);
    // One holder means that this scene is the active one: after a single load, or after an
    // additive one when nothing else was loaded.
    if (loaded.size() == 1) {
        Time::MarkSceneLoad();
        Scenes::ActiveChanged().Raise(name);
    }
    holder.SetActive(true);
    Scenes::Loaded().Raise(name, mode);
}

void Advance(SceneLoad::Status& load) {
    if (!load.blueprint) {
        load.blueprint = Blueprint::OfScene(load.name);
        if (load.inBackground) return;  // a loading screen gets a frame to show that it is ready
    }
    if (!load.allowed) return;
    // Set before `Show`, so that code run by the new scene already finds the load done.
    load.done = true;
    Show(*load.blueprint, load.name, load.mode);
    load.blueprint.reset();
}

void Remove(const std::string& name) {
    // Stops before index 0, so the active scene is never removed here. With three holders it tries
    // 2, then 1, and of two with the same name the later one goes.
    for (size_t i = loaded.size(); i-- > 1;) {
        if (loaded[i]->Name() != name) continue;
        Object& holder = *loaded[i];
        loaded.erase(loaded.begin() + static_cast<ptrdiff_t>(i));
        Lifecycle::DestroyNow(holder);
        return;
    }
}

}  // namespace

float SceneLoad::Progress() const {
    if (IsDone()) return 1;
    return status && status->blueprint ? kReady : 0;
}

float SceneLoad::Fraction() const {
    // 0.9 gives 1, and so does a finished load, whose 1 / 0.9 is clamped.
    return Clamp01(Progress() / kReady);
}

bool SceneLoad::IsDone() const {
    return status && status->done;
}

void SceneLoad::AllowActivation(bool allow) const {
    if (status) status->allowed = allow;
}

Wait SceneLoad::Finished() const {
    return Until([load = *this] { return load.IsDone(); });
}

namespace Scenes {

bool Exists(std::string_view name) {
    return Content::Exists(format("scenes/{}.xml", name));
}

void Load(std::string_view name, LoadMode mode) {
    Request(name, mode, false);
}

SceneLoad LoadAsync(std::string_view name, LoadMode mode) {
    return Request(name, mode, true);
}

void Unload(std::string_view name) {
    unloads.emplace_back(name);
}

const std::string& ActiveName() {
    static const std::string none;
    return ActiveHolder() ? ActiveHolder()->Name() : none;
}

bool IsLoaded(std::string_view name) {
    return std::ranges::count(LoadedNames(), name) > 0;
}

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const Ref<Object>& holder : loaded) {
        if (holder) names.push_back(holder->Name());
    }
    return names;
}

Event<const std::string&>& ActiveChanged() {
    static Event<const std::string&> changed;
    return changed;
}

Event<const std::string&, LoadMode>& Loaded() {
    static Event<const std::string&, LoadMode> event;
    return event;
}

Ref<Object> ActiveHolder() {
    return loaded.empty() ? nullptr : loaded.front();
}

void ApplyPending() {
    // Taken out first, so an unload asked for during a removal waits for the next call.
    for (const std::string& name : std::exchange(unloads, {})) Remove(name);
    // A count of 1 means that only the queue still holds the load, so nobody is left to allow it.
    std::erase_if(loads, [](const auto& load) { return load->done || (!load->allowed && load.use_count() == 1); });
    // A load asked for twice in one frame is done once.
    for (size_t i = 1; i < loads.size(); ++i) {
        // Only neighbours are compared, and the later one goes on. For loads of A, A, B the first
        // A is marked done, then the second A and B are carried out.
        if (loads[i]->mode == LoadMode::Single && loads[i]->allowed && !loads[i - 1]->inBackground &&
            loads[i]->name == loads[i - 1]->name) {
            loads[i - 1]->done = true;
        }
    }
    // Goes over a copy, since showing a scene can run code that requests another load. That one is
    // first advanced by the next call.
    for (const auto& load : std::vector(loads)) {
        try {
            if (!load->done) Advance(*load);
        } catch (const std::exception& exception) {
            load->done = true;
            Log::Write({Log::Kind::Error, exception.what(), ""});
        }
    }
}

void Clear() {
    // Comes first, so that whatever the destroyed objects still request is cleared with the rest.
    Lifecycle::Clear();
    loads.clear();
    unloads.clear();
    loaded.clear();
}

}  // namespace Scenes

}  // namespace zt
