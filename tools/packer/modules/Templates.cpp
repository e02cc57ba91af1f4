/*
 * Expands the `t:` elements of an XML document into plain XML. Expander walks the source in
 * document order and writes to a second tree: copyChildren() sorts the nodes, copyElement() copies
 * plain elements and fills in their attributes, and expand() replaces a use with the children of
 * its definition. Each expansion has a Use on the stack, linked to the one around it; this chain
 * decides which parameters are visible and reveals a template that uses itself. Definitions are
 * handles into the source document, which must therefore outlive the walk.
 */
#include "packer/modules/Templates.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace packer {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view prefix = "t:";

const std::map<std::string, std::function<double(double, double)>> operators{
    {"+", std::plus()}, {"-", std::minus()}, {"*", std::multiplies()}, {"/", std::divides()}};

/// One use of a template, while its children are being written.
struct Use {
    // The `t:define` element, whose attributes are the parameters and whose children are the body.
    pugi::xml_node definition;
    // The place of use, whose children stand in for `t:content`.
    pugi::xml_node element;
    // Defaults, overlaid by the arguments given at the place of use.
    std::map<std::string, std::string> values;
    /// The use within whose template `element` stands, if any.
    const Use* outer;
};

class Expander {
public:
    explicit Expander(Path file) : file_(std::move(file)) {}

    // A definition counts from the point where the walk meets it, and a later one of the same name
    // replaces it. The children that `t:content` brings in are copied with the outer use, so their
    // `$(...)` see the parameters of the place where they were written. Outside a template
    // `t:content` is looked up like any other template. Text is copied as it stands; only
    // attributes are filled in.
    void copyChildren(pugi::xml_node from, pugi::xml_node to, const Use* use) {
        for (const pugi::xml_node child : from.children()) {
            const std::string_view name = child.name();
            if (child.type() != pugi::node_element)
                to.append_copy(child);
            else if (!name.starts_with(prefix))
                copyElement(child, to, use);
            else if (name == "t:define")
                definitions_[std::string(prefix) + child.attribute("name").value()] = child;
            else if (name == "t:content" && use)
                copyChildren(use->element, to, use->outer);
            else
                expand(child, to, use);
        }
    }

private:
    void copyElement(pugi::xml_node element, pugi::xml_node to, const Use* use) {
        pugi::xml_node copy = to.append_child(element.name());
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string value = fill(attribute.value(), use);
            // An attribute that becomes empty by filling is left out, which lets a template have
            // optional attributes: `class="$(style)"` vanishes when style is empty, while a
            // literal `class=""` stays.
            const bool emptied = value.empty() && *attribute.value();
            // The namespace declaration can go because no `t:` element reaches the output.
            if (!emptied && attribute.name() != "xmlns:t"sv)
                copy.append_attribute(attribute.name()) = value.c_str();
        }
        copyChildren(element, copy, use);
    }

    void expand(pugi::xml_node element, pugi::xml_node to, const Use* outer) {
        const auto found = definitions_.find(element.name());
        if (found == definitions_.end())
            fail(element, "no such template has been defined");
        Use use{found->second, element, {}, outer};
        // Without this check a template that uses itself would recurse without end. A use inside
        // the content of another use of the same template is allowed, as content is copied with
        // the chain of its own place.
        for (const Use* enclosing = outer; enclosing; enclosing = enclosing->outer) {
            if (enclosing->definition == use.definition)
                fail(element, "the template uses itself");
        }

        // Defaults are taken as written: a `$(...)` inside one is not evaluated.
        for (const pugi::xml_attribute parameter : use.definition.attributes())
            use.values[parameter.name()] = parameter.value();
        // `name` on a definition names the template, so it is no parameter, and an argument called
        // `name` is refused.
        use.values.erase("name");
        for (const pugi::xml_attribute argument : element.attributes()) {
            if (!use.values.contains(argument.name()))
                fail(element, "unknown parameter \"" + std::string(argument.name()) + '"');
            // Arguments are filled in from the outer use, so they can pass on its parameters but
            // not refer to those of this template.
            use.values[argument.name()] = fill(argument.value(), outer);
        }
        copyChildren(use.definition, to, &use);
    }

    std::string fill(std::string text, const Use* use) const {
        // Without a use there are no parameters, and the text comes back unchanged. With w = 120,
        // `x$(w / 2)` has its opening at 1 and its end at 8; the five characters between give
        // `60`, and the text becomes `x60`.
        for (std::size_t start = 0; use && (start = text.find("$(", start)) != text.npos;) {
            const std::size_t end = text.find(')', start);
            if (end == text.npos)
                fail(use->element, "\"$(\" is not closed");
            const std::string value = evaluate(text.substr(start + 2, end - start - 2), *use);
            text.replace(start, end + 1 - start, value);
            // Going on behind the inserted value keeps a `$(` inside it from being evaluated in
            // turn.
            start += value.size();
        }
        return text;
    }

    std::string evaluate(const std::string& expression, const Use& use) const {
        // A lone parameter gives its text unchanged, so it need not be a number.
        if (use.values.contains(expression))
            return use.values.at(expression);

        // Words are parted by white space and worked off from left to right without precedence: `2
        // + 3 * 4` gives 20, and `w/2` is one unknown word.
        std::istringstream words(expression);
        const auto nextNumber = [&] {
            std::string word;
            words >> word;
            const std::string text = use.values.contains(word) ? use.values.at(word) : word;
            double number = 0;
            // from_chars must stop at the string's closing zero: `12px` stops at the `p` and is
            // refused. A missing operand gives an empty word and ends here too.
            if (text.empty() || *std::from_chars(text.data(), text.data() + text.size(), number).ptr)
                fail(use.element, '"' + word + "\" is neither a number nor a parameter that holds one");
            return number;
        };
        double result = nextNumber();
        for (std::string sign; words >> sign;) {
            if (!operators.contains(sign))
                fail(use.element, "unknown operator \"" + sign + '"');
            result = operators.at(sign)(result, nextNumber());
        }
        // The stream's default format gives six significant digits and no needless zeros: `1 / 3`
        // becomes 0.333333 and `120 / 2` becomes 60.
        return (std::ostringstream() << result).str();
    }

    [[noreturn]] void fail(pugi::xml_node element, const std::string& text) const {
        throw std::runtime_error(file_.string() + ": <" + element.name() + ">: " + text);
    }

    Path file_;
    // Keyed by the element name that uses the template, prefix included, such as `t:door`.
    std::map<std::string, pugi::xml_node> definitions_;
};

} // namespace

std::string expandTemplates(const Path& file) {
    pugi::xml_document expanded;
    // The document from readXml() is a temporary that lives until this statement ends, which is as
    // long as the expander needs its nodes.
    Expander(file).copyChildren(readXml(file), expanded, nullptr);
    return toText(expanded, pugi::format_raw);
}

} // namespace packer
