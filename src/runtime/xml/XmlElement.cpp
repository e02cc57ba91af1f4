/*
 * Implements a shared handle on one element of a pugixml tree. Each handle that is not null holds
 * the document through a shared pointer and the element as a bare node pointer, which stays good
 * because nodes are freed only with their document. Methods rebuild the pugixml node from that
 * pointer, work on it, and wrap resulting elements with the same document. On the null element
 * they end in pugixml's empty node, which gives empty results and ignores changes.
 */
#include "runtime/xml/XmlElement.h"

#include "runtime/core/Error.h"
#include "runtime/core/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace runtime {

struct XmlElement::Document : pugi::xml_document {};

// The implicit conversion lets methods return {document_, node} straight from a pugixml call,
// while the header stays free of pugixml types.
struct XmlElement::Node : pugi::xml_node {
    Node(pugi::xml_node node) : xml_node(node) {}
};

namespace {

constexpr std::size_t MAX_BYTES = 16 << 20;
constexpr int MAX_DEPTH = 128;

[[noreturn]] void reject(const std::string& reason) {
    throw Error("Bad XML: " + reason, ErrorId::Parse);
}

bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

/// Everything that walks a document by recursion relies on this bound.
struct DepthCheck : pugi::xml_tree_walker {
    // The root has depth 0, so 128 levels pass, text nodes included. Returning false stops the
    // walk and makes traverse() return false.
    bool for_each(pugi::xml_node&) override { return depth() < MAX_DEPTH; }
};

} // namespace

// Anything but an element becomes the null element, which holds no document. That covers a failed
// lookup as well as the document node above the root.
XmlElement::XmlElement(std::shared_ptr<Document> document, const Node& node) {
    if (node.type() == pugi::node_element) {
        document_ = std::move(document);
        node_ = node.internal_object();
    }
}

XmlElement::Node XmlElement::node() const {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node_));
}

XmlElement XmlElement::parse(std::string_view text) {
    if (text.size() > MAX_BYTES)
        reject("the document is too large");

    // Read as a fragment, because only then does the parser keep what stands beside the root for us to refuse.
    const auto document = std::make_shared<Document>();
    // The default flags drop comments, declarations and text of mere white space, so these may
    // surround the root. In "<a/><b/>" or "<a/>x" a second node remains and is refused below. The
    // buffer is copied, so the text need not outlive the call.
    const auto result = document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment,
                                              pugi::encoding_utf8);
    if (!result)
        reject(std::string(result.description()) + " at byte " + std::to_string(result.offset));

    const XmlElement root(document, document->first_child());
    // The root is null when the text is empty or begins with loose characters.
    if (!root || document->first_child() != document->last_child())
        reject("the document is not one element");
    if (DepthCheck check; !document->traverse(check))
        reject("the document is nested too deeply");
    return root;
}

XmlElement XmlElement::create(std::string_view name) {
    const auto document = std::make_shared<Document>();
    // The name is copied because pugixml wants a terminated string, which a string_view does not
    // promise.
    return {document, document->append_child(std::string(name).c_str())};
}

XmlElement::operator bool() const {
    return node_ != nullptr;
}

std::string XmlElement::name() const {
    return node().name();
}

// Joins the direct text and CDATA parts in order: "a<b>x</b>c" gives "ac".
std::string XmlElement::text() const {
    std::string text;
    for (const pugi::xml_node part : node().children()) {
        if (isText(part))
            text += part.value();
    }
    return text;
}

bool XmlElement::has(std::string_view attribute) const {
    return findAttribute(attribute).has_value();
}

std::string XmlElement::attribute(std::string_view name, std::string_view fallback) const {
    return findAttribute(name).value_or(std::string(fallback));
}

// Keeps an absent attribute apart from an empty one, which has(), attribute(), number() and
// findChild() depend on.
std::optional<std::string> XmlElement::findAttribute(std::string_view name) const {
    for (const pugi::xml_attribute attribute : node().attributes()) {
        if (name == attribute.name())
            return attribute.value();
    }
    return std::nullopt;
}

double XmlElement::number(std::string_view attribute, double fallback) const {
    const auto text = findAttribute(attribute);
    return text ? toNumber(*text) : fallback;
}

std::vector<std::pair<std::string, std::string>> XmlElement::attributes() const {
    std::vector<std::pair<std::string, std::string>> list;
    for (const pugi::xml_attribute attribute : node().attributes())
        list.emplace_back(attribute.name(), attribute.value());
    return list;
}

void XmlElement::setAttribute(std::string_view name, std::string_view value) {
    const std::string key(name);
    pugi::xml_attribute attribute = node().attribute(key.c_str());
    if (!attribute)
        attribute = node().append_attribute(key.c_str());
    attribute.set_value(std::string(value).c_str());
}

// Null for the root, whose parent is the document node.
XmlElement XmlElement::parent() const {
    return {document_, node().parent()};
}

XmlElement XmlElement::child(std::string_view name) const {
    return {document_, node().child(std::string(name).c_str())};
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> list;
    for (const pugi::xml_node child : node().children()) {
        if (child.type() == pugi::node_element && name == child.name())
            list.push_back({document_, child});
    }
    return list;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> list;
    for (const pugi::xml_node child : node().children()) {
        if (child.type() == pugi::node_element)
            list.push_back({document_, child});
    }
    return list;
}

XmlElement XmlElement::findChild(std::string_view name, std::string_view attribute, std::string_view value) const {
    for (const XmlElement& candidate : children(name)) {
        // An absent attribute never equals the value, not even an empty one.
        if (candidate.findAttribute(attribute) == value)
            return candidate;
    }
    return {};
}

XmlElement XmlElement::appendChild(std::string_view name) {
    return {document_, node().append_child(std::string(name).c_str())};
}

// The copy goes in first, because this element marks the place. It may come from another document.
// A null replacement inserts nothing, so the element is just taken out and the result is null.
XmlElement XmlElement::replaceWith(const XmlElement& replacement) {
    if (!*this)
        return {};
    const pugi::xml_node copy = node().parent().insert_copy_before(replacement.node(), node());
    // Parked beside the root rather than removed, which would free it under those who still refer to it.
    document_->append_move(node());
    return {document_, copy};
}

std::string XmlElement::toString() const {
    std::ostringstream text;
    node().print(text, "", pugi::format_raw, pugi::encoding_utf8);
    return text.str();
}

// Compares child elements in order and recursively, but each element's own text as one string. So
// "<a>x<b/></a>" and "<a><b/>x</a>" count as the same.
bool XmlElement::sameContent(const XmlElement& other) const {
    const auto sortedAttributes = [](const XmlElement& element) {
        auto list = element.attributes();
        std::ranges::sort(list);
        return list;
    };
    return *this == other ||
           (name() == other.name() && sortedAttributes(*this) == sortedAttributes(other) && text() == other.text() &&
            std::ranges::equal(children(), other.children(), &XmlElement::sameContent));
}

// Compares node pointers, so two null elements are equal and a copy made by replaceWith() differs
// from its source.
bool XmlElement::operator==(const XmlElement& other) const {
    return node_ == other.node_;
}

} // namespace runtime
