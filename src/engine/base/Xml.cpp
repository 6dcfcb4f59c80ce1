/*
 * Parses XML with pugixml and copies the tree into elements that own their strings and know their
 * source lines. `Convert` walks the tree in document order, which lets one `LineCounter` find the
 * lines in a single pass. Faults in the text, and those found by `Require` and `Allow`, end in
 * `SourceLine::Fail`, which throws with file and line.
 */
#include "engine/base/Xml.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/Content.h"
#include "engine/base/Strings.h"

namespace zt {
namespace {

// Bounds the recursion of `Convert`, so that a deeply nested document ends in an error and not in
// a stack overflow. The root has depth 0.
constexpr int kDeepest = 64;

/// Turns offsets, asked for in rising order, into lines.
class LineCounter {
public:
    LineCounter(std::string_view document, std::string file)
        : document(document), current{std::make_shared<const std::string>(std::move(file)), 1} {}

    // Counts on from where the last call stopped. An offset behind that point gets the current
    // line, and one past the end stops at the end.
    SourceLine At(ptrdiff_t offset) {
        for (; position < std::min(offset, std::ssize(document)); ++position)
            current.line += document[position] == '\n';
        return current;
    }

private:
    std::string_view document;
    SourceLine current;
    ptrdiff_t position = 0;
};

XmlElement Convert(pugi::xml_node node, LineCounter& lines, int depth) {
    // The element's own line is asked for before those of its attributes and children, which keeps
    // the offsets rising.
    XmlElement element{node.name(), node.text().get(), {}, {}, lines.At(node.offset_debug())};
    if (depth > kDeepest) element.where.Fail("the elements are nested too deeply");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // Names point into the parser's one copy of the document, so their distance is an offset.
        const SourceLine where = lines.At(node.offset_debug() + (attribute.name() - node.name()));
        if (element.Find(attribute.name())) where.Fail(format("\"{}\" is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (const pugi::xml_node child : node.children()) {
        // Character data is no child here; it is read through `node.text()` above.
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, lines, depth + 1));
    }
    return element;
}

}  // namespace

void SourceLine::Fail(std::string_view message) const {
    // A default `SourceLine` has no file, and its message starts with "?:0:".
    throw ContentError(format("{}:{}: {}", file ? *file : "?", line, message));
}

XmlElement XmlElement::Parse(std::string_view document, std::string file) {
    LineCounter lines(document, std::move(file));
    pugi::xml_document parsed;
    // The parser works on its own copy, so `document` keeps the line breaks that `lines` counts.
    const auto result = parsed.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) lines.At(result.offset).Fail(result.description());
    return Convert(parsed.document_element(), lines, 0);
}

XmlElement XmlElement::Load(const std::string& file) {
    return Parse(Content::Read(file), file);
}

const XmlAttribute* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    // The pointer leads into `attributes`, so a `Set` that adds an attribute can leave it
    // dangling.
    return found == attributes.end() ? nullptr : &*found;
}

const std::string& XmlElement::Require(std::string_view attribute) const {
    const XmlAttribute* found = Find(attribute);
    if (!found) where.Fail(format("<{}> needs \"{}\"", name, attribute));
    return found->value;
}

std::string XmlElement::ValueOr(std::string_view attribute, std::string_view fallback) const {
    const XmlAttribute* found = Find(attribute);
    return found ? found->value : std::string(fallback);
}

void XmlElement::Set(XmlAttribute attribute) {
    // A replaced attribute keeps its place in the list but takes the line of the new one.
    const auto found = std::ranges::find(attributes, attribute.name, &XmlAttribute::name);
    (found == attributes.end() ? attributes.emplace_back() : *found) = std::move(attribute);
}

void XmlElement::Allow(std::initializer_list<std::string_view> known) const {
    for (const XmlAttribute& attribute : attributes) {
        if (std::ranges::find(known, attribute.name) != known.end()) continue;
        // Blames the line of the attribute itself, which can differ from that of its element.
        attribute.where.Fail(format("<{}> has no \"{}\"", name, attribute.name));
    }
}

}  // namespace zt
