#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"

/// The built content, by names such as "scenes/School.xml".
namespace zt::Content {

/// Found from the running program, in a build folder or an installation.
const Path& Folder();

bool Exists(std::string_view name);
/// Throws `Error` when there is no such file.
std::string Read(std::string_view name);
/// Reads it when called, on any thread: it takes along what `Mount` could change. It throws as `Read` does.
std::function<std::string()> Reader(std::string_view name);
/// At most its first `size` bytes.
std::string ReadStart(std::string_view name, size_t size);
/// The names under `folder` that end in `extension`, without either, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Lays files, by name, over the built-in ones for the rest of the run.
void Mount(std::map<std::string, std::string> files);
void UnmountAll();

}  // namespace zt::Content
