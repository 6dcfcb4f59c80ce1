/*
 * Hands out shared materials by name. A lookup that finds the map empty first reads the
 * declarations under materials into it, and a name that none declares gets a material made on the
 * spot, kept in the same map. Callers who ask for one name therefore share one object until the
 * map is cleared.
 */
#include "engine/render/Material.h"

#include <map>

#include "engine/base/Content.h"
#include "engine/scene/Attributes.h"

namespace zt {
namespace {

using Library = std::map<std::string, std::shared_ptr<Material>, std::less<>>;

Library loaded;

Material ReadMaterial(const XmlElement& element) {
    element.Allow({"name", "picture", "color", "tiling", "offset", "shader", "twoSided"});
    Material material{.name = element.Require("name")};
    if (const XmlAttribute* picture = element.Find("picture")) {
        material.picture = picture->where.Blame([&] { return PictureRef(picture->value); });
    }
    material.color = AttributeOr(element, "color", material.color);
    material.tiling = AttributeOr(element, "tiling", material.tiling);
    material.offset = AttributeOr(element, "offset", material.offset);
    material.shader = AttributeOr(element, "shader", material.shader);
    material.twoSided = AttributeOr(element, "twoSided", material.twoSided);
    return material;
}

Library ReadLibrary() {
    Library library;
    for (const std::string& file : Content::List("materials", ".xml")) {
        for (const XmlElement& element : XmlElement::Load(format("materials/{}.xml", file)).children) {
            const auto material = std::make_shared<Material>(ReadMaterial(element));
            // `emplace` leaves an earlier entry alone and returns false, so a repeated name fails
            // at its second element, even across files.
            if (!library.emplace(material->name, material).second) element.where.Fail("that name is taken");
        }
    }
    return library;
}

}  // namespace

std::shared_ptr<Material> Material::Load(std::string_view name) {
    if (loaded.empty()) loaded = ReadLibrary();
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    // An undeclared name is taken as a picture's, with the defaults for the rest.
    const Material plain{.name = std::string(name), .picture = PictureRef(name)};
    return loaded[plain.name] = std::make_shared<Material>(plain);
}

void Material::ForgetAll() {
    // Materials already handed out live on with their holders, but a later load of the same name
    // gives a different object.
    loaded.clear();
}

}  // namespace zt
