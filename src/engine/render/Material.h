#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/render/Picture.h"

namespace zt {

/// `Standard` shades faces by their direction and `Diffuse` does not; `Unlit` also ignores the ambient colour and
/// lights.
enum class Shader { Standard, Diffuse, Unlit };

inline constexpr auto kShaderNames = std::to_array<std::string_view>({"Standard", "Diffuse", "Unlit"});
constexpr const auto& EnumNames(Shader) {
    return kShaderNames;
}

/// A look that many renderers share. It is declared in assets/materials, or is simply the name of a picture.
struct Material {
    std::string name;
    /// None for the plain colour.
    PictureRef picture;
    Color color;
    Vec2 tiling{1};
    Vec2 offset{0};
    Shader shader = Shader::Standard;
    bool twoSided = false;

    static std::shared_ptr<Material> Load(std::string_view name);
    /// Later loads start afresh from the content.
    static void ForgetAll();
    const std::string& Name() const { return name; }
};

using MaterialRef = AssetRef<Material>;

}  // namespace zt
