/*
 * Writes the school's characters, notebooks and items as XML and reads them back. GetCharacterXML
 * puts the text together by hand, while GetXMLContent walks the parsed tree with the small
 * helpers, so a renamed element or attribute must change on both sides. A list that is absent
 * reads as empty, but an entry without a required child is an error. Vectors that are read pass
 * the range check in ToVector3.
 */
#include "game/saves/SaveXML.h"

#include <span>

#include "engine/base/Xml.h"
#include "engine/scene/Codec.h"

namespace zt::SchoolSaves {
namespace {

// Written into the root and compared on reading, so a changed value would make existing documents
// fail.
constexpr std::string_view kNamespace = "http://www.example.com/zentrope/save";

std::string Escaped(std::string_view text) {
    // The ampersand must go first: were "<" replaced before it, the result "&lt;" would turn into
    // "&amp;lt;".
    std::string escaped = Replace(Replace(Replace(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
    std::ranges::replace_if(
        escaped, [](unsigned char byte) { return byte > 127; }, '?');
    return escaped;
}

std::string VectorElement(std::string_view name, Vec3 vector) {
    return format("<{0}><float>{1}</float><float>{2}</float><float>{3}</float></{0}>", name, vector.x, vector.y,
                  vector.z);
}

// The first match wins. The pointer leads into the parent's own children, so it is good only while
// the parent lives.
const XmlElement* FindChild(const XmlElement& parent, std::string_view name) {
    const auto child = std::ranges::find(parent.children, name, &XmlElement::name);
    return child == parent.children.end() ? nullptr : &*child;
}

const XmlElement& RequireChild(const XmlElement& parent, std::string_view name) {
    const XmlElement* child = FindChild(parent, name);
    if (!child) parent.where.Fail(format("<{}> lacks <{}>", parent.name, name));
    return *child;
}

// The span borrows from the root, which must outlive it.
std::span<const XmlElement> Entries(const XmlElement& root, std::string_view list) {
    const XmlElement* found = FindChild(root, list);
    return found ? std::span(found->children) : std::span<const XmlElement>();
}

bool ReadFlag(const XmlElement& element) {
    return Codec<bool>::Parse(Trim(element.text));
}

// Only the order of the children counts, not their names. Their number is checked by ToVector3.
Vec3 ReadVector(const XmlElement& element) {
    std::vector<float> numbers;
    for (const XmlElement& number : element.children) numbers.push_back(Codec<float>::Parse(number.text));
    return ToVector3(numbers);
}

SaveXML::Character ReadCharacter(const XmlElement& element) {
    SaveXML::Character character{element.Require("GB_Name"), ReadVector(RequireChild(element, "Position"))};
    if (const XmlElement* rotation = FindChild(element, "Rotation")) character.Rotation = ReadVector(*rotation);
    const XmlElement* active = FindChild(element, "Active");
    // An empty element counts as absent and leaves Active unset, instead of failing in the parser.
    if (active && !active->text.empty()) character.Active = ReadFlag(*active);
    return character;
}

}  // namespace

std::string GetCharacterXML(const SaveXML& document) {
    std::string text =
        format("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SaveXML xmlns=\"{}\">\n<Characters>\n", kNamespace);
    // The names bind by position, so they must follow the order of the members in
    // SaveXML::Character.
    for (const auto& [name, position, rotation, active] : document.Characters) {
        text += format("<Character GB_Name=\"{}\">{}{}{}</Character>\n", Escaped(name),
                       VectorElement("Position", position), rotation ? VectorElement("Rotation", *rotation) : "",
                       active ? format("<Active>{}</Active>", *active) : "");
    }
    text += "</Characters>\n<Notebooks>\n";
    for (const auto& [name, isUp] : document.Notebooks) {
        text += format("<Notebook GB_Name=\"{}\"><IsUp>{}</IsUp></Notebook>\n", Escaped(name), isUp);
    }
    text += "</Notebooks>\n<Items>\n";
    for (const auto& [id, position, isUp] : document.Items) {
        text += format("<Item GB_IID=\"{}\">{}<IsUp>{}</IsUp></Item>\n", id, VectorElement("Position", position), isUp);
    }
    return text + "</Items>\n</SaveXML>\n";
}

SaveXML GetXMLContent(std::string_view text) {
    // Without any "<", find gives npos, for which substr would throw std::out_of_range. The
    // minimum turns that into an empty text for the parser.
    const XmlElement root = XmlElement::Parse(text.substr(std::min(text.find('<'), text.size())), "the save");
    if (root.name != "SaveXML" || root.ValueOr("xmlns", "") != kNamespace) root.where.Fail("this is another document");
    SaveXML document;
    for (const XmlElement& entry : Entries(root, "Characters")) document.Characters.push_back(ReadCharacter(entry));
    for (const XmlElement& entry : Entries(root, "Notebooks")) {
        document.Notebooks.push_back({entry.Require("GB_Name"), ReadFlag(RequireChild(entry, "IsUp"))});
    }
    for (const XmlElement& entry : Entries(root, "Items")) {
        // A lacking or unreadable id becomes 0, as it is for information only; the position and
        // the flag are required.
        document.Items.push_back({ParseInt(entry.ValueOr("GB_IID", "")).value_or(0),
                                  ReadVector(RequireChild(entry, "Position")), ReadFlag(RequireChild(entry, "IsUp"))});
    }
    return document;
}

Vec3 ToVector3(const std::vector<float>& numbers) {
    constexpr float kFurthest = 1e5f;
    // A comparison with NaN is false, so NaN is refused along with infinity. 99999 passes and
    // 100000 does not.
    const auto isSane = [](float number) { return std::abs(number) < kFurthest; };
    if (numbers.size() != 3 || !std::ranges::all_of(numbers, isSane)) throw Error("A saved vector is out of range.");
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<float> ToFloat(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

}  // namespace zt::SchoolSaves
