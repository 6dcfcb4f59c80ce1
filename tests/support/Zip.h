#pragma once

#include "engine/storage/Package.h"

namespace zt {

/// An archive of these files, whatever their names.
std::string Zip(const Package::Files& files);

}  // namespace zt
