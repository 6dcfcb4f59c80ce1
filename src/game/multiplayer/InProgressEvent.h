#pragma once

#include <array>
#include <string>
#include <vector>

namespace zt {

/// A pickup that is already taken, by its object's name and where it lay.
struct InProgressItem {
    std::array<int, 2> Position{};  ///< x and z, rounded half to even.
    std::string Name;
};

/// What the master tells a player who enters a running game. It travels as JSON, one key a field by its name.
struct InProgressEvent {
    static constexpr int kNotebookCount = 9;

    int Notebooks = 0;
    int Exits = 0;
    std::string Settings;  ///< The running game's settings as JSON.
    int CurrentActor_Tovin = -1;
    int CurrentActor_HasPingPriority = -1;
    std::vector<bool> NotebooksCollected;  ///< In the school's order of notebooks.
    std::vector<float> NotebooksTimers = std::vector<float>(kNotebookCount);
    std::string DisabledItems = "[]";  ///< A JSON list of `InProgressItem`.
    /// Seconds that each swinging door stays locked by a player, by its index among its kind; 0 when it is not.
    std::vector<float> LockedDoors;
    std::vector<float> LockedDarkDoors;
    std::vector<int> BrokenWindows;  ///< Indexes.

    std::string ToJson() const;
    /// Throws for a text that is not such a snapshot.
    static InProgressEvent FromJson(const std::string& text);

    static std::string ItemsToJson(const std::vector<InProgressItem>& items);
    static std::vector<InProgressItem> ItemsFromJson(const std::string& text);
};

}  // namespace zt
