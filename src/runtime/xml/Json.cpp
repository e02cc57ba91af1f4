/*
 * Turns JSON text into Values and back. Reading builds a complete nlohmann tree first and then
 * copies it node by node, while writing recurses over the Value and joins the finished parts. Text
 * that cannot be read ends in an Error with the id Parse.
 */
#include "runtime/xml/Json.h"

#include "runtime/core/Error.h"
#include "runtime/core/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace runtime {
namespace {

using nlohmann::json;

constexpr std::size_t MAX_BYTES = 4 << 20;
constexpr int MAX_DEPTH = 64;

Value convert(const json& node, int depth) {
    // The root is at depth 0, so a value inside 64 containers still passes and one inside 65
    // throws.
    if (depth > MAX_DEPTH)
        throw Error("Bad JSON: the text is nested too deeply", ErrorId::Parse);

    if (node.is_boolean())
        return node.get<bool>();
    // Integers become doubles too, so those beyond 2^53 may be rounded.
    if (node.is_number())
        return node.get<double>();
    if (node.is_string())
        return node.get<std::string>();
    if (node.is_array()) {
        Value::List list;
        for (const json& element : node)
            list.push_back(convert(element, depth + 1));
        return list;
    }
    if (node.is_object()) {
        Value::Map map;
        for (const auto& [key, member] : node.items())
            map[key] = convert(member, depth + 1);
        return map;
    }
    return {};
}

std::string quote(const std::string& text) {
    // By default dump() throws at invalid UTF-8; here U+FFFD takes its place.
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

Value parseJson(std::string_view text) {
    if (text.size() > MAX_BYTES)
        throw Error("Bad JSON: the text is too large", ErrorId::Parse);
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded())
        throw Error("Bad JSON: the text is not well-formed", ErrorId::Parse);
    return convert(root, 0);
}

std::string toJson(const Value& value) {
    if (value.isFlag() || (value.isNumber() && std::isfinite(value.toNumber())))
        return value.toText();
    if (value.isText())
        return quote(value.toText());

    // Relies on list() and map() being empty for other kinds. An empty list still gives "[]".
    std::vector<std::string> parts;
    for (const Value& element : value.list())
        parts.push_back(toJson(element));
    for (const auto& [key, member] : value.map())
        parts.push_back(quote(key) + ":" + toJson(member));

    if (value.isList())
        return "[" + join(parts, ",") + "]";
    return value.isMap() ? "{" + join(parts, ",") + "}" : "null";
}

} // namespace runtime
