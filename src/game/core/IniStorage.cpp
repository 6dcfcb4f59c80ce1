/*
 * Reads and writes INI text in two ways. IniStorage parses a whole file into groups of pairs with
 * the comments above them, and ToLines and Save turn that back into text. INIConfigure works on
 * the raw lines: it finds one key, whatever group it stands in, and SetValue writes the other
 * lines back with their text unchanged. Both share the line helpers, which accept any line ending
 * and write "\n".
 */
#include "game/core/IniStorage.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zt {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> LinesOf(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines = Split(Replace(Replace(text, "\r\n", "\n"), "\r", "\n"), '\n');
    // A final line break leaves an empty piece after it, which is no line. WriteLines puts that
    // break back.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void WriteLines(const Path& path, const std::vector<std::string>& lines) {
    WriteFile(path, lines.empty() ? "" : Join(lines, "\n") + "\n");
}

std::vector<std::string> RequireLines(const Path& path) {
    const auto text = ReadFile(path);
    if (!text) throw Error(format("\"{}\" cannot be read.", path.string()));
    return LinesOf(*text);
}

// A line without "=" is its own key, since find then gives npos and substr takes everything.
std::string KeyOf(const std::string& line) {
    return line.substr(0, line.find('='));
}

}  // namespace

std::optional<std::string> IniStorage::Group::GetString(std::string_view key) const {
    const auto found = std::ranges::find(pairs, key, &Pair::Name);
    return found == pairs.end() ? std::nullopt : std::optional(found->value);
}

void IniStorage::Group::Set(Pair pair) {
    // Only the value of a known name is replaced; its place and its comments stay, and those of
    // the new pair are dropped.
    const auto found = std::ranges::find(pairs, pair.Name, &Pair::Name);
    if (found == pairs.end()) return pairs.push_back(std::move(pair));
    found->value = std::move(pair.value);
}

IniStorage IniStorage::Parse(std::string_view text) {
    IniStorage document;
    Group* current = &document.global;
    // Where each name of each group is, so that a file of many pairs is read in one pass.
    std::unordered_map<const Group*, std::unordered_map<std::string, size_t>> places;
    // Comments wait here for the next pair or group to claim them. What is left at the end of the
    // text becomes endComments.
    Comments pending;
    for (std::string& line : LinesOf(text)) {
        const size_t equals = line.find('=');
        if (line.starts_with('#')) {
            pending.push_back(line.substr(1));
        } else if (line == "[]") {
            current = &document.global;
        } else if (line.starts_with('[') && line.ends_with(']')) {
            // A group moves when the list grows; only the last one is still being read.
            places.erase(document.groups.empty() ? nullptr : &document.groups.back());
            document.groups.push_back({line.substr(1, line.size() - 2), {}, std::exchange(pending, {})});
            current = &document.groups.back();
        } else if (equals != std::string::npos && equals > 0) {
            // The value has to be taken before the resize below cuts it off the line.
            std::string value = line.substr(equals + 1);
            line.resize(equals);
            // A repeated name keeps the first pair's place and comments, and takes the value.
            const auto [place, isNew] = places[current].try_emplace(std::move(line), current->pairs.size());
            if (isNew) {
                current->pairs.push_back({place->first, std::move(value), std::exchange(pending, {})});
            } else {
                current->pairs.at(place->second).value = std::move(value);
                pending.clear();
            }
        }
    }
    document.endComments = std::move(pending);
    return document;
}

std::optional<IniStorage> IniStorage::Load(const Path& path) {
    const auto text = ReadFile(path);
    return text ? std::optional(Parse(*text)) : std::nullopt;
}

// The pointer lasts only until a group is added, which may move them all. An empty name means the
// global pairs, and an unknown one gives null.
const IniStorage::Group* IniStorage::GetGroup(std::string_view name) const {
    if (name.empty()) return &global;
    const auto found = std::ranges::find(groups, name, &Group::Name);
    return found == groups.end() ? nullptr : &*found;
}

IniStorage::Group& IniStorage::ForceGroup(std::string_view name) {
    if (name.empty()) return global;
    const auto found = std::ranges::find(groups, name, &Group::Name);
    // A missing group is added at the end, which can invalidate references from earlier calls.
    return found != groups.end() ? *found : groups.emplace_back(Group{.Name = std::string(name)});
}

std::vector<std::string> IniStorage::ToLines(bool comments, bool split) const {
    std::vector<std::string> lines;
    const auto writeComments = [&](const Comments& texts, bool gap) {
        if (!comments) return;
        if (split && gap) lines.emplace_back();
        for (const std::string& text : texts) lines.push_back("#" + text);
    };
    const auto writePairs = [&](const Group& group) {
        for (const Pair& pair : group.pairs) {
            writeComments(pair.comments, !pair.comments.empty() && !lines.empty());
            lines.push_back(pair.Name + "=" + pair.value);
        }
    };
    // The global pairs have no header, so they must come before the first group or they would be
    // read back as part of it.
    writePairs(global);
    for (const Group& group : groups) {
        writeComments(group.comments, true);
        lines.push_back("[" + group.Name + "]");
        writePairs(group);
    }
    writeComments(endComments, !lines.empty());
    return lines;
}

bool IniStorage::Save(const Path& path) const {
    try {
        WriteLines(path, ToLines());
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool INIConfigure::INI_Exists(const Path& path) {
    // The error code keeps a path that cannot be examined from throwing; it just counts as no
    // file.
    std::error_code ignored;
    return path.string().ends_with(".ini") && std::filesystem::is_regular_file(path, ignored);
}

std::string INIConfigure::GetValue(const Path& path, std::string_view key) {
    // A missing file is created empty, so that the read below finds one and the answer is ""
    // instead of an error.
    if (!std::filesystem::exists(path)) WriteFile(path, "");
    const std::vector<std::string> lines = RequireLines(path);
    const auto found = std::ranges::find(lines, key, KeyOf);
    // The added "=" ensures that there is a second piece: a line "volume" becomes "volume=" and
    // gives "".
    return found == lines.end() ? "" : Split(*found + "=", '=')[1];
}

void INIConfigure::SetValue(const Path& path, std::string_view key, std::string_view value) {
    // Throws when the file cannot be read, so nothing is written over it in that case. A key that
    // is not found gets a new last line.
    std::vector<std::string> lines = RequireLines(path);
    const auto found = std::ranges::find(lines, key, KeyOf);
    (found == lines.end() ? lines.emplace_back() : *found) = format("{}={}", key, value);
    WriteLines(path, lines);
}

}  // namespace zt
