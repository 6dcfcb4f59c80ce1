#pragma once

#include "engine/base/Xml.h"
#include "engine/scene/Codec.h"

namespace zt {

/// An attribute of a content file, written as a field of that type would be. A fault names its line.
template <class V>
V AttributeOr(const XmlElement& element, std::string_view name, V fallback) {
    const XmlAttribute* attribute = element.Find(name);
    return attribute ? attribute->where.Blame([&] { return Codec<V>::Parse(attribute->value); }) : fallback;
}

}  // namespace zt
