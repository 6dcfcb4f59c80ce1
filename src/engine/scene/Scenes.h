#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace zt {

enum class LoadMode { Single, Additive };

/// A background load. Copies name the same load; one that is held back is dropped with its last copy.
class SceneLoad {
public:
    struct Status;

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<Status> status) : status(std::move(status)) {}

    explicit operator bool() const { return status != nullptr; }
    /// Stays at exactly 0.9 while the scene is held back, and is 1 once it is shown.
    float Progress() const;
    /// The progress as a loading bar shows it: full at 0.9.
    float Fraction() const;
    /// Also after a load that failed.
    bool IsDone() const;
    void AllowActivation(bool allow) const;
    Wait Finished() const;

private:
    std::shared_ptr<Status> status;
};

/// Loads and unloads take effect between frames. A faulty or unknown scene logs an error and changes nothing.
namespace Scenes {

inline constexpr std::string_view kFirstScene = "Loading";

bool Exists(std::string_view name);
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
SceneLoad LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Removes a scene that was added on top of the active one.
void Unload(std::string_view name);

const std::string& ActiveName();
bool IsLoaded(std::string_view name);
/// The active scene first.
std::vector<std::string> LoadedNames();

/// Raised with the new name once the old scene is gone, before anything in the new one wakes.
Event<const std::string&>& ActiveChanged();
/// Raised after the scene's creation callbacks, before its starts.
Event<const std::string&, LoadMode>& Loaded();

// The engine's side.

Ref<Object> ActiveHolder();
void ApplyPending();
/// Destroys every object and forgets every load.
void Clear();

}  // namespace Scenes

}  // namespace zt
