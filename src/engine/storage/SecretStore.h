#pragma once

#include <optional>
#include <string>

/// Texts that must not lie in the preference file. They are kept in the desktop's secret store where one answers
/// promptly, and otherwise, as always when headless, in a file of the data folder that only its owner can read. Each
/// data folder has secrets of its own. A name is a plain word.
namespace zt::SecretStore {

std::optional<std::string> Get(const std::string& name);
/// Throws `Error` when it can be kept nowhere.
void Set(const std::string& name, const std::string& secret);
void Delete(const std::string& name);

}  // namespace zt::SecretStore
