// What nearly every source includes, compiled once. Sources still include what they use.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
