#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"

namespace zt {

/// An INI document. Names and values are the exact characters of their lines: no quotes, escapes, trimming or comments
/// within a line. Every search finds the first match.
class IniStorage {
public:
    /// The "#" lines that stood before an element, without the "#".
    using Comments = std::vector<std::string>;

    struct Pair {
        std::string Name;
        std::string value;
        Comments comments;
    };

    struct Group {
        std::string Name;
        std::vector<Pair> pairs;
        Comments comments;

        std::optional<std::string> GetString(std::string_view key) const;
        /// A pair of that name keeps its place and its comments, and takes the value.
        void Set(Pair pair);
    };

    /// The pairs before the first header.
    Group global;
    /// A repeated header starts a second group of that name.
    std::vector<Group> groups;
    Comments endComments;

    static IniStorage Parse(std::string_view text);
    /// None when the file cannot be read.
    static std::optional<IniStorage> Load(const Path& path);

    /// Null when there is none. The empty name means the global pairs.
    const Group* GetGroup(std::string_view name) const;
    /// A missing group is appended.
    Group& ForceGroup(std::string_view name);

    /// `split` sets comments and groups apart with empty lines.
    std::vector<std::string> ToLines(bool comments = true, bool split = true) const;
    bool Save(const Path& path) const;
};

/// Flat "key=value" files with no groups or comments. A value ends at a second "=".
namespace INIConfigure {

bool INI_Exists(const Path& path);
/// Empty for a missing key. A missing file is created. Throws `Error`.
std::string GetValue(const Path& path, std::string_view key);
/// Throws `Error`, also for a missing file.
void SetValue(const Path& path, std::string_view key, std::string_view value);

}  // namespace INIConfigure

}  // namespace zt
