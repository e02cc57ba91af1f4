#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

/// A reference to an element that keeps its document alive; copies refer to the same element.
/// The null element has no name, attributes, text or children, so lookups can be chained without tests.
class XmlElement {
public:
    XmlElement() = default;

    /// The root element of a UTF-8 text, which may begin with a byte-order mark. Throws an Error for a text that is
    /// not well-formed, absurdly large or nested absurdly deep.
    static XmlElement parse(std::string_view text);
    /// The empty root of a new document.
    static XmlElement create(std::string_view name);

    explicit operator bool() const;
    std::string name() const;
    /// The element's own text, without that of its child elements.
    std::string text() const;

    bool has(std::string_view attribute) const;
    /// `fallback` only when the attribute is absent.
    std::string attribute(std::string_view name, std::string_view fallback = {}) const;
    std::optional<std::string> findAttribute(std::string_view name) const;
    /// The attribute through runtime::toNumber; `fallback` only when it is absent.
    double number(std::string_view attribute, double fallback = 0) const;
    std::vector<std::pair<std::string, std::string>> attributes() const;
    void setAttribute(std::string_view name, std::string_view value);

    XmlElement parent() const;
    /// The first child element of that name.
    XmlElement child(std::string_view name) const;
    std::vector<XmlElement> children(std::string_view name) const;
    std::vector<XmlElement> children() const;
    /// The first child element of that name whose attribute is present and has that value.
    XmlElement findChild(std::string_view name, std::string_view attribute, std::string_view value) const;

    XmlElement appendChild(std::string_view name);
    /// Puts a copy of `replacement` in this element's place and gives the copy. References to this element stay
    /// valid, but it no longer has a parent.
    XmlElement replaceWith(const XmlElement& replacement);

    /// The element with all its content, without a declaration or indentation.
    std::string toString() const;
    /// The same name, attributes (in any order), text and children.
    bool sameContent(const XmlElement& other) const;
    /// The very same element.
    bool operator==(const XmlElement& other) const;

private:
    struct Document;
    struct Node;

    XmlElement(std::shared_ptr<Document> document, const Node& node);
    Node node() const;

    std::shared_ptr<Document> document_;
    void* node_ = nullptr;
};

} // namespace runtime
