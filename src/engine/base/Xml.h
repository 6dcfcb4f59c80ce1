#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"

namespace zt {

/// A fault in a content file. Its message starts with the file and line.
class ContentError : public Error {
public:
    using Error::Error;
};

struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view message) const;

    /// Runs `function`, and blames this line for any failure that names none yet.
    template <class Function>
    decltype(auto) Blame(Function&& function) const {
        try {
            return function();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& exception) {
            Fail(exception.what());
        }
    }
};

struct XmlAttribute {
    std::string name;
    std::string value;
    SourceLine where;
};

/// An XML element that knows where it was written. Document types and their entities are never read.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    SourceLine where;

    /// The root element. Throws `ContentError`, naming `file`.
    static XmlElement Parse(std::string_view document, std::string file);
    /// The root element of a content file.
    static XmlElement Load(const std::string& file);

    const XmlAttribute* Find(std::string_view attribute) const;
    /// Fails when the attribute is missing.
    const std::string& Require(std::string_view attribute) const;
    std::string ValueOr(std::string_view attribute, std::string_view fallback) const;
    /// Replaces the attribute of that name, or adds it.
    void Set(XmlAttribute attribute);
    /// Fails on any attribute but these.
    void Allow(std::initializer_list<std::string_view> known) const;
};

}  // namespace zt
